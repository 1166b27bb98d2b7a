# The English catalogue: checked against the window's sources, compiled to
# nuboteru_en.qm by lrelease and built into the window's library as the
# resource :/i18n/nuboteru_en.qm, which the program loads when it speaks
# English. Japanese needs no catalogue: it is the language of the sources.
#
# The build stops when the catalogue lacks a unit the sources have, keeps
# one they no longer have, or has one untranslated (tools/check-catalogue.py
# says which); `make translations` brings the catalogue up to date for the
# translator. Debian package qt6-l10n-tools has lupdate and lrelease.

find_program(NUBOTERU_LUPDATE lupdate HINTS /usr/lib/qt6/bin REQUIRED
             DOC "Qt 6's lupdate (Debian package qt6-l10n-tools)")
find_program(NUBOTERU_LRELEASE lrelease HINTS /usr/lib/qt6/bin REQUIRED
             DOC "Qt 6's lrelease (Debian package qt6-l10n-tools)")
find_program(PYTHON3 python3 REQUIRED)

set(catalogue ${PROJECT_SOURCE_DIR}/translations/nuboteru_en.ts)
set(i18n_out ${CMAKE_CURRENT_BINARY_DIR}/i18n)
file(GLOB_RECURSE translated_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/ui/*.cpp ${PROJECT_SOURCE_DIR}/src/ui/*.h)

add_custom_command(
    OUTPUT ${i18n_out}/catalogue-complete.stamp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${i18n_out}
    COMMAND ${PYTHON3} ${PROJECT_SOURCE_DIR}/tools/check-catalogue.py ${NUBOTERU_LUPDATE}
            ${catalogue} ${i18n_out}/catalogue-complete.stamp -I${PROJECT_SOURCE_DIR}/src
            ${PROJECT_SOURCE_DIR}/src/ui
    DEPENDS ${catalogue} ${translated_sources} ${PROJECT_SOURCE_DIR}/tools/check-catalogue.py
    COMMENT "Checking that the English catalogue has every unit of the sources"
    VERBATIM)
add_custom_command(
    OUTPUT ${i18n_out}/nuboteru_en.qm
    COMMAND ${NUBOTERU_LRELEASE} -silent ${catalogue} -qm ${i18n_out}/nuboteru_en.qm
    DEPENDS ${catalogue} ${i18n_out}/catalogue-complete.stamp
    COMMENT "Compiling the English catalogue"
    VERBATIM)
qt_add_resources(nuboteru_ui nuboteru_translations
    PREFIX /i18n
    BASE ${i18n_out}
    FILES ${i18n_out}/nuboteru_en.qm)
