# What `cmake --install` puts where (GNUInstallDirs), and the Debian package that
# `cpack -G DEB` makes of the same files. The list of installed files is checked
# by tests/packaging/installed_files.txt.
include(GNUInstallDirs)

set(TALVERIN_APP_ID org.talverin.Talverin)
set(CPACK_PACKAGE_CONTACT "The Talverin developers <developers@talverin.org>")
set(TALVERIN_HOMEPAGE "https://talverin.org" CACHE STRING
    "The project's home page, named in the AppStream data and the package")
set(TALVERIN_BUGTRACKER "${TALVERIN_HOMEPAGE}/issues" CACHE STRING
    "Where users report faults, named in the AppStream data")
set(desktop_dir ${CMAKE_SOURCE_DIR}/src/resources/desktop)

# tv_install_gzipped(TEMPLATE OUTPUT DESTINATION): configures TEMPLATE into OUTPUT
# (under the build folder) and installs OUTPUT.gz, made with gzip -9n: the best
# compression and no name or time stamp, so every build makes the same bytes.
function(tv_install_gzipped template output destination)
    configure_file(${template} ${CMAKE_BINARY_DIR}/${output} @ONLY)
    execute_process(COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/${output} COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${CMAKE_BINARY_DIR}/${output}.gz DESTINATION ${destination})
endfunction()

install(TARGETS talverin talverin-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${desktop_dir}/${TALVERIN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/${TALVERIN_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${TALVERIN_APP_ID}.xml)
configure_file(${desktop_dir}/${TALVERIN_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${TALVERIN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${TALVERIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${desktop_dir}/icons/${TALVERIN_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${desktop_dir}/icons/${TALVERIN_APP_ID}-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TALVERIN_APP_ID}.png)
endforeach()

# Manual pages and the changelog go in compressed, as Debian keeps them.
set(debian_dir ${CMAKE_SOURCE_DIR}/src/resources/debian)
foreach(page talverin.1 talverin-cli.1)
    tv_install_gzipped(${CMAKE_SOURCE_DIR}/src/resources/man/${page}.in man/${page}
                       ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# What Debian asks of every package's doc folder: the licence named in its
# machine-readable form (the full text stays in /usr/share/common-licenses) and a
# changelog of this version.
configure_file(${debian_dir}/copyright.in ${CMAKE_BINARY_DIR}/debian/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/talverin)
tv_install_gzipped(${debian_dir}/changelog.in debian/changelog ${CMAKE_INSTALL_DATADIR}/doc/talverin)

# The Debian package. Its library dependencies are computed by dpkg-shlibdeps from
# the programs themselves (Qt's platform plugins come with them, as libqt6gui6
# recommends them).
set(CPACK_PACKAGE_NAME talverin)
set(CPACK_PACKAGE_VENDOR "The Talverin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for writing Hungarian in the Old Hungarian runic script")
# One text (a CMake list would be joined with ';'), lines within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "\
Talverin is a desktop editor for writing Hungarian in the Old Hungarian runic
script (rovás). Every keystroke is one character of the key text, shown at
once as a runic glyph and as a Hungarian letter. It translates Hungarian text
files, finds, replaces and counts, builds a concordance, prints, and comes with
talverin-cli for the same work in batch.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TALVERIN_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The spell checker's Hungarian dictionary and Qt's own Hungarian texts (its
# dialogs' buttons) are data, which dpkg-shlibdeps cannot see (the Hunspell
# library it finds once the programs link it); the Wayland platform plugin is
# loaded at run time, when the desktop is a Wayland one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hunspell-hu, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# The build keeps its debug information; the package's programs go without.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_LICENSE GPL-3.0-or-later)
set(CPACK_GENERATOR DEB)
include(CPack)
