# Compiles the help document with chmcmd:
#   cmake -DSOURCE=dir -DWORK=dir -DCHMCMD=path -DPYTHON3=path -DOUTPUT=file -P make-help.cmake
# The pages are written in UTF-8 and handed to the compiler in code page 932,
# the code page a Japanese help viewer reads them in (the project file says
# Language=0x411).

foreach(var SOURCE WORK CHMCMD PYTHON3 OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "make-help.cmake: ${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# The pages of other languages, in folders of their own, are not compiled.
file(GLOB files LIST_DIRECTORIES false RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(name IN LISTS files)
    if(name MATCHES "\\.(html|hhc|hhk|hhp|css)$")
        execute_process(
            COMMAND iconv -f UTF-8 -t CP932 "${SOURCE}/${name}"
            OUTPUT_FILE "${WORK}/${name}"
            RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "make-help.cmake: ${name} does not convert to code page 932")
        endif()
    else()
        file(COPY "${SOURCE}/${name}" DESTINATION "${WORK}")
    endif()
endforeach()

execute_process(
    COMMAND "${CHMCMD}" --verbosity 1 tosvika.hhp
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE log
    ERROR_VARIABLE log)
if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK}/tosvika.chm" OR log MATCHES "[Ee]rror")
    message(FATAL_ERROR "chmcmd failed (${rc}):\n${log}")
endif()
# chmcmd writes the time it ran into the document: the same pages must give
# the same bytes, so that the package is reproducible.
execute_process(
    COMMAND "${PYTHON3}" "${CMAKE_CURRENT_LIST_DIR}/chm-without-dates.py" "${WORK}/tosvika.chm"
    COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(outdir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${outdir}")
file(COPY_FILE "${WORK}/tosvika.chm" "${OUTPUT}")
