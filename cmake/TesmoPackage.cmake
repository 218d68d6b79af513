# The Debian package, made by CPack (cpack --preset release). Its dependencies are those of
# the binaries, found by dpkg-shlibdeps.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tesmo-apps)
set(CPACK_PACKAGE_VENDOR tesmo)
set(CPACK_PACKAGE_CONTACT "tesmo <apps@${TESMO_RELEASE_HOST}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "launcher and updater for the apps from ${TESMO_RELEASE_HOST}")
set(CPACK_PACKAGE_DESCRIPTION
    "tesmo Apps shows a card for each app from ${TESMO_RELEASE_HOST} (the mail and calendar
client Dovrel Mail and the themed word processor Lettrova) with the installed
version and whether a verified release is available. It opens installed apps,
and installs or updates them in ~/Applications.
.
The catalog of releases is signed, each release archive is checked against its
digest and validated before it is extracted, and the extracted app must carry
the maker's code signature. An update replaces the installed copy as one
transaction and never installs an older version.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${TESMO_RELEASE_HOST}/apps/")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# The window's texts are drawn in the monospaced system font; on a Wayland desktop it is
# shown through Qt's Wayland platform plugin, which the Qt libraries do not bring. libcurl is
# opened when the first download starts, so the library scan does not see it; it finds every
# other library.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core | fonts-noto-mono, qt6-wayland, libcurl4 (>= 7.85.0)")
# With these Qt platform themes the window follows the desktop's GTK theme and the dark style
# that the desktop portal announces; without them it keeps Qt's own style.
# Japanese, Chinese and Arabic texts need glyphs the monospaced font lacks: Qt takes them from
# these through fontconfig. Qt's own dialog texts in the user's language come from
# qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-gtk-platformtheme, qt6-xdgdesktopportal-platformtheme, fonts-noto-cjk, fonts-noto-core, qt6-translations-l10n")
# The power mode is read from power-profiles-daemon when it runs.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS power-profiles-daemon)

# A demo build trusts a throwaway identity and reads transport settings from its
# environment: it is never packaged.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/TesmoPackageCheck.cmake)
set(CPACK_TESMO_DEMO ${TESMO_DEMO})

# Debian asks every package for a copyright file, a compressed changelog and a compressed
# manual page for each program.
set(package_doc ${CMAKE_CURRENT_BINARY_DIR}/package-doc)
file(MAKE_DIRECTORY ${package_doc})
configure_file(${CMAKE_CURRENT_LIST_DIR}/package/copyright ${package_doc}/copyright @ONLY)
install(FILES ${package_doc}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
find_program(GZIP gzip REQUIRED)
set(compressed)
foreach(page changelog man/tesmo-apps.1 man/tesmo-release.1)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/package/${page} ${package_doc}/${page} @ONLY)
    add_custom_command(OUTPUT ${package_doc}/${page}.gz
        COMMAND ${GZIP} -9 --no-name --force --keep ${package_doc}/${page}
        DEPENDS ${package_doc}/${page}
        VERBATIM)
    list(APPEND compressed ${package_doc}/${page}.gz)
endforeach()
add_custom_target(package_doc ALL DEPENDS ${compressed})
install(FILES ${package_doc}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${package_doc}/man/tesmo-apps.1.gz ${package_doc}/man/tesmo-release.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

include(CPack)
