# Removes what `cmake --install BUILD --prefix PREFIX` puts in place, below
# $DESTDIR as the install did. The files are found by installing once more
# into a scratch folder, so the list is always that of this build, whatever
# was installed before or wherever the install's manifest went.
#
#     cmake -DBUILD=build/release [-DPREFIX=/usr/local] -P desktop/uninstall.cmake
if(NOT BUILD)
    message(FATAL_ERROR "usage: cmake -DBUILD=DIR [-DPREFIX=DIR] -P uninstall.cmake")
endif()
get_filename_component(BUILD "${BUILD}" ABSOLUTE)
if(NOT PREFIX)
    file(STRINGS ${BUILD}/CMakeCache.txt prefix_line REGEX "^CMAKE_INSTALL_PREFIX:")
    string(REGEX REPLACE "^[^=]*=" "" PREFIX "${prefix_line}")
endif()
set(destdir "$ENV{DESTDIR}")

set(scratch ${BUILD}/uninstall-scratch)
file(REMOVE_RECURSE ${scratch})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${scratch}
            ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    OUTPUT_QUIET
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "could not list the installed files of ${BUILD}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${scratch} ${scratch}/*)
foreach(file IN LISTS installed)
    set(target "${destdir}/${file}")
    if(EXISTS "${target}" OR IS_SYMLINK "${target}")
        message(STATUS "Removing ${target}")
        file(REMOVE "${target}")
    endif()
endforeach()

# The folders that are the game's own (share/nuboteru, share/doc/nuboteru)
# go too, once empty; the shared ones (bin, share/man/man6, ...) stay.
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${scratch} ${scratch}/*)
foreach(dir IN LISTS entries)
    get_filename_component(name "${dir}" NAME)
    if(name STREQUAL "nuboteru" AND IS_DIRECTORY "${scratch}/${dir}"
       AND IS_DIRECTORY "${destdir}/${dir}")
        file(GLOB left "${destdir}/${dir}/*")
        if(NOT left)
            message(STATUS "Removing ${destdir}/${dir}")
            file(REMOVE_RECURSE "${destdir}/${dir}")
        endif()
    endif()
endforeach()
file(REMOVE_RECURSE ${scratch})
