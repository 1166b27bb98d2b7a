# Removes what `cmake --install BUILD --prefix PREFIX` puts in place, below
# $DESTDIR as the install did. The files are found by installing once more
# into a scratch folder, so the list is always that of this build, whatever
# was installed before or wherever the install's manifest went.
#
#     cmake -DBUILD=build/release [-DPREFIX=/usr/local] -P desktop/uninstall.cmake
cmake_minimum_required(VERSION 3.25)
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
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${scratch} NUBOTERU_LISTING_ONLY=1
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

file(REMOVE_RECURSE ${scratch})

# The folders this install made (see record_made_folders.cmake), deepest
# first, once they are empty; a folder that was there before the install
# was never noted, and stays.
set(record_file ${BUILD}/install-made-folders.txt)
if(NOT EXISTS ${record_file})
    return()
endif()
cmake_path(SET prefix NORMALIZE "${PREFIX}")
string(REGEX REPLACE "/$" "" prefix "${prefix}")
file(STRINGS ${record_file} lines)
set(ours "")
set(kept "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([^\t]*)\t(.+)$")
        continue()
    endif()
    set(line_destdir "${CMAKE_MATCH_1}")
    set(folder "${CMAKE_MATCH_2}")
    # Ours: made by an install with this DESTDIR, at the prefix, below it,
    # or a parent of it the install had to make.
    string(FIND "${folder}/" "${prefix}/" below)
    string(FIND "${prefix}/" "${folder}/" above)
    if(line_destdir STREQUAL destdir AND (below EQUAL 0 OR above EQUAL 0))
        string(LENGTH "${folder}" depth)
        math(EXPR depth "100000 + ${depth}")
        list(APPEND ours "${depth}\t${folder}")
    else()
        list(APPEND kept "${line}")
    endif()
endforeach()
list(SORT ours ORDER DESCENDING)
foreach(entry IN LISTS ours)
    string(REGEX REPLACE "^[0-9]+\t" "" folder "${entry}")
    set(path "${destdir}${folder}")
    if(IS_DIRECTORY "${path}")
        file(GLOB left LIST_DIRECTORIES true "${path}/*" "${path}/.*")
        if(left)
            list(APPEND kept "${destdir}\t${folder}")
        else()
            message(STATUS "Removing ${path}")
            execute_process(COMMAND rmdir "${path}")
        endif()
    endif()
endforeach()
list(JOIN kept "\n" text)
file(WRITE ${record_file} "${text}\n")
