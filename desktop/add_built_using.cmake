# Run by CPack after it has made the Debian package: adds the Built-Using
# field, which CPack's DEB generator does not write, to the package's control
# file. The program carries the card deck's art, compiled in at build time,
# so the package names the deck's source package and version.
if(NOT CPACK_DEBIAN_PACKAGE_BUILT_USING)
    return()
endif()
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    set(work "${deb}.unpacked")
    file(REMOVE_RECURSE "${work}")
    execute_process(COMMAND dpkg-deb --raw-extract "${deb}" "${work}" COMMAND_ERROR_IS_FATAL ANY)
    file(READ "${work}/DEBIAN/control" control)
    if(NOT control MATCHES "\nBuilt-Using:")
        string(REPLACE "\nDescription:"
                       "\nBuilt-Using: ${CPACK_DEBIAN_PACKAGE_BUILT_USING}\nDescription:"
                       control "${control}")
        file(WRITE "${work}/DEBIAN/control" "${control}")
    endif()
    execute_process(COMMAND dpkg-deb --root-owner-group --build "${work}" "${deb}"
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${work}")
endforeach()
