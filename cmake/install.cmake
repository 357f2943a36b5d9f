# What `cmake --install` puts where (GNUInstallDirs), and the Debian package that
# `cpack -G DEB` makes of the same files. The list of installed files is checked
# by tests/packaging/installed_files.txt.
include(GNUInstallDirs)

set(TALVERIN_APP_ID org.talverin.Talverin)
set(TALVERIN_HOMEPAGE "https://talverin.org" CACHE STRING
    "The project's home page, named in the AppStream data and the package")
set(desktop_dir ${CMAKE_SOURCE_DIR}/src/resources/desktop)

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

foreach(page talverin.1 talverin-cli.1)
    configure_file(${CMAKE_SOURCE_DIR}/src/resources/man/${page}.in
                   ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/man/${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The licence, where Debian keeps every package's.
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/talverin RENAME copyright)

# The Debian package. Its library dependencies are computed by dpkg-shlibdeps from
# the programs themselves (Qt's platform plugins come with them, as libqt6gui6
# recommends them).
set(CPACK_PACKAGE_NAME talverin)
set(CPACK_PACKAGE_VENDOR "The Talverin developers")
set(CPACK_PACKAGE_CONTACT "The Talverin developers <developers@talverin.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for writing Hungarian in the Old Hungarian runic script")
set(CPACK_PACKAGE_DESCRIPTION
    "Talverin is a desktop editor for writing Hungarian in the Old Hungarian runic\n"
    "script (rovas). Every keystroke is one character of the key text, shown at once\n"
    "as a runic glyph and as a Hungarian letter. It translates Hungarian text files,\n"
    "finds, replaces and counts, builds a concordance, prints, and comes with\n"
    "talverin-cli for the same work in batch.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TALVERIN_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_LICENSE GPL-3.0-or-later)
set(CPACK_GENERATOR DEB)
include(CPack)
