# Takes pages back out of the compiled help with chmls and checks that they
# read as Japanese in code page 932, the code page the help declares.
#   cmake -DCHMLS=path -DCHM=file -DWORK=dir -P help_pages.cmake

set(pages
    "index.html|新ヌボテル"
    "rules.html|ドミロ"
    "table.html|得点表"
    "buttons.html|ｹﾞｰﾑ開始"
    "options.html|ストップしたときの点数"
    "records.html|削除"
    "toc.hhc|記録の保存と呼び出し")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(entry IN LISTS pages)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 page)
    list(GET parts 1 words)
    execute_process(COMMAND "${CHMLS}" extract "${CHM}" "/${page}" "${WORK}/${page}"
                    OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK}/${page}")
        message(FATAL_ERROR "${page} is not in ${CHM}")
    endif()
    execute_process(COMMAND iconv -f CP932 -t UTF-8 "${WORK}/${page}"
                    OUTPUT_VARIABLE text RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${page} is not code page 932")
    endif()
    string(FIND "${text}" "${words}" at)
    if(at LESS 0)
        message(FATAL_ERROR "${page} does not read \"${words}\"")
    endif()
    if(page MATCHES "html$" AND NOT text MATCHES "charset=Shift_JIS")
        message(FATAL_ERROR "${page} does not declare its code page")
    endif()
endforeach()
message(STATUS "All pages read in code page 932.")
