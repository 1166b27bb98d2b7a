# Run by the install before it puts any file in place: notes which of the
# install's folders (NUBOTERU_INSTALL_FOLDERS, below the prefix), and of
# their parents, are not there yet. `make uninstall` removes those once they
# are empty, and never a folder that was there before the install.
#
# The note is kept in NUBOTERU_MADE_FOLDERS_RECORD, in the build folder, one
# line a folder: DESTDIR, a tab, the folder's path. Lines of folders since
# gone are dropped, so that the note does not grow with staged installs.
if("$ENV{NUBOTERU_LISTING_ONLY}")
    return()  # the uninstall's own listing of the files, in a scratch folder
endif()
set(destdir "$ENV{DESTDIR}")
cmake_path(SET prefix NORMALIZE "${CMAKE_INSTALL_PREFIX}")
set(record "")
if(EXISTS "${NUBOTERU_MADE_FOLDERS_RECORD}")
    file(STRINGS "${NUBOTERU_MADE_FOLDERS_RECORD}" old_lines)
    foreach(line IN LISTS old_lines)
        # The match and the test of its path in two if()s: the arguments of
        # one if() are all expanded before it runs, so CMAKE_MATCH_n there
        # would still hold the previous line's match.
        if(NOT line MATCHES "^([^\t]*)\t(.+)$")
            continue()
        endif()
        if(IS_DIRECTORY "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
            list(APPEND record "${line}")
        endif()
    endforeach()
endif()
foreach(folder IN LISTS NUBOTERU_INSTALL_FOLDERS)
    cmake_path(APPEND prefix "${folder}" OUTPUT_VARIABLE path)
    cmake_path(NORMAL_PATH path)
    string(REGEX REPLACE "/$" "" path "${path}")
    while(path AND NOT path STREQUAL "/" AND NOT IS_DIRECTORY "${destdir}${path}")
        list(APPEND record "${destdir}\t${path}")
        get_filename_component(path "${path}" DIRECTORY)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES record)
list(JOIN record "\n" text)
file(WRITE "${NUBOTERU_MADE_FOLDERS_RECORD}" "${text}\n")
