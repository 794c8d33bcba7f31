# Installing the game: `cmake --install <build> --prefix P` puts the program in P/bin, its resources in
# P/share/vexa, and the desktop entry, icons and AppStream metainfo where desktop menus and software centres look;
# `cpack -G DEB` in the build folder wraps the same tree into a Debian package. Included from the top-level
# CMakeLists once every target exists.

include(GNUInstallDirs)

set(VEXA_APP_ID "org.vexagame.Vexa" CACHE STRING
    "Reverse-DNS id of the desktop entry, icons, metainfo and the window's class")
set(VEXA_APP_DEVELOPER_ID "org.vexagame")
set(VEXA_SCREENSHOTS_URL "https://example.com/vexa/screenshots" CACHE STRING
    "Where the pictures of docs/screenshots/ are published (the metainfo's screenshots)")
set(VEXA_DATA_DESTINATION "${CMAKE_INSTALL_DATADIR}/vexa")

# The resources search of the running game (engine/storage/Paths.cpp): the data folder of the configured prefix and
# the same relative to the installed program (so a moved or unpacked tree still finds its own). A program run from
# this build tree learns the source tree from the build tree's own file instead (see the top-level CMakeLists).
file(RELATIVE_PATH VEXA_RELATIVE_DATA_DIR "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/vexa")
set_property(SOURCE "${CMAKE_SOURCE_DIR}/engine/storage/Paths.cpp" TARGET_DIRECTORY engine APPEND PROPERTY
    COMPILE_DEFINITIONS "VEXA_INSTALL_DATA_DIR=\"${CMAKE_INSTALL_FULL_DATADIR}/vexa\";VEXA_RELATIVE_DATA_DIR=\"${VEXA_RELATIVE_DATA_DIR}\"")
# The window's class is the desktop entry's id, which the entry names as StartupWMClass.
set_property(SOURCE "${CMAKE_SOURCE_DIR}/app/GameLaunch.cpp" TARGET_DIRECTORY vexa_app vexa_app_dev APPEND PROPERTY
    COMPILE_DEFINITIONS "VEXA_APP_ID=\"${VEXA_APP_ID}\"")

# The program and its resources: the player's program alone (the developer build, vexa-dev, is not installed).
install(TARGETS vexa RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The resources the build makes (the generated courses, the window's icon) go in first, so that a committed one of
# the same name, a hand-made level, wins as it does in the build tree.
install(DIRECTORY "${VEXA_BUILT_ASSETS_DIR}/" DESTINATION ${VEXA_DATA_DESTINATION})
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION ${VEXA_DATA_DESTINATION}
    PATTERN "Temp" EXCLUDE)

# The documents: the read-me, the copyright file, the changelog and the manual page, the last two compressed as
# Debian wants them (gzip -9n: the same bytes from every build).
find_program(VEXA_GZIP gzip REQUIRED)
set(VEXA_DOCS_DIR "${CMAKE_BINARY_DIR}/docs")
configure_file("${CMAKE_SOURCE_DIR}/content/man/vexa.6" "${VEXA_DOCS_DIR}/vexa.6" @ONLY)
add_custom_command(OUTPUT "${VEXA_DOCS_DIR}/vexa.6.gz"
    COMMAND ${VEXA_GZIP} -9nkf "${VEXA_DOCS_DIR}/vexa.6"
    DEPENDS "${VEXA_DOCS_DIR}/vexa.6"
    COMMENT "Compressing the manual page"
    VERBATIM)
add_custom_command(OUTPUT "${VEXA_DOCS_DIR}/changelog.gz"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/content/package/changelog" "${VEXA_DOCS_DIR}/changelog"
    COMMAND ${VEXA_GZIP} -9nf "${VEXA_DOCS_DIR}/changelog"
    DEPENDS "${CMAKE_SOURCE_DIR}/content/package/changelog"
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(vexa_docs ALL DEPENDS "${VEXA_DOCS_DIR}/vexa.6.gz" "${VEXA_DOCS_DIR}/changelog.gz")
install(FILES "${CMAKE_SOURCE_DIR}/README.md" "${CMAKE_SOURCE_DIR}/content/package/copyright"
    "${VEXA_DOCS_DIR}/changelog.gz" DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES "${VEXA_DOCS_DIR}/vexa.6.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Desktop integration: the entry, the metainfo and the icon at the usual sizes, rendered from the project's own
# vector art at build time.
set(VEXA_DESKTOP_DIR "${CMAKE_BINARY_DIR}/desktop")
configure_file("${CMAKE_SOURCE_DIR}/content/desktop/vexa.desktop.in" "${VEXA_DESKTOP_DIR}/${VEXA_APP_ID}.desktop"
    @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/content/desktop/vexa.metainfo.xml.in"
    "${VEXA_DESKTOP_DIR}/${VEXA_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${VEXA_DESKTOP_DIR}/${VEXA_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${VEXA_DESKTOP_DIR}/${VEXA_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

find_program(VEXA_RSVG_CONVERT rsvg-convert REQUIRED)
set(VEXA_ICON_SOURCE "${CMAKE_SOURCE_DIR}/content/icon/vexa.svg")
set(VEXA_ICON_SIZES 16 24 32 48 64 128 256 512)
set(VEXA_ICONS)
foreach(size ${VEXA_ICON_SIZES})
    set(icon "${VEXA_DESKTOP_DIR}/icons/${size}x${size}/${VEXA_APP_ID}.png")
    add_custom_command(OUTPUT "${icon}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${VEXA_DESKTOP_DIR}/icons/${size}x${size}"
        COMMAND ${VEXA_RSVG_CONVERT} -w ${size} -h ${size} "${VEXA_ICON_SOURCE}" -o "${icon}"
        DEPENDS "${VEXA_ICON_SOURCE}"
        COMMENT "Rendering the ${size} px application icon"
        VERBATIM)
    list(APPEND VEXA_ICONS "${icon}")
    install(FILES "${icon}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# The window's icon, a resource of the game's (built-assets/ is installed with the resources).
set(VEXA_WINDOW_ICON "${VEXA_BUILT_ASSETS_DIR}/Icons/Vexa.png")
add_custom_command(OUTPUT "${VEXA_WINDOW_ICON}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${VEXA_BUILT_ASSETS_DIR}/Icons"
    COMMAND ${VEXA_RSVG_CONVERT} -w 128 -h 128 "${VEXA_ICON_SOURCE}" -o "${VEXA_WINDOW_ICON}"
    DEPENDS "${VEXA_ICON_SOURCE}"
    COMMENT "Rendering the window's icon"
    VERBATIM)
list(APPEND VEXA_ICONS "${VEXA_WINDOW_ICON}")
add_custom_target(vexa_icons ALL DEPENDS ${VEXA_ICONS})
# Whatever starts the game (the program, the tests) finds the window's icon built.
add_dependencies(vexa_app vexa_icons)
add_dependencies(vexa_app_dev vexa_icons)
install(FILES "${VEXA_ICON_SOURCE}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME "${VEXA_APP_ID}.svg")

# The Debian package, laid out as Debian's games are (cmake/DebianLayout.cmake reshapes the staged tree): the
# program in /usr/games, and the fonts linked to those of Debian's font packages rather than copied. Its
# dependencies are those dpkg-shlibdeps finds for the linked libraries, plus what the game loads at run time without
# linking it: the GL dispatch libraries libepoxy opens and Mesa's drivers, whose software rasteriser draws where no
# GPU driver is, and the font packages.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "vexa")
set(CPACK_PACKAGE_VENDOR "The Vexa developers")
set(CPACK_PACKAGE_CONTACT "The Vexa developers <vexa@example.org>" CACHE STRING "Maintainer of the package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D ball-rolling arcade game")
# The lines after the summary (which CPack puts first), each within the 80 columns Debian's tools show.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Steer a ball across floating courses of blocks, pipes and moving platforms,
collect coins and keys, race computer opponents and play the side games
between the career levels.")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl is opened at run time (the first time the game goes online), so the library scan cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1, libgl1-mesa-dri, libcurl4, fonts-comfortaa, fonts-dejavu-core")
# For cmake/DebianLayout.cmake: the program's folders, and each font of the resources with the file of the system
# that stands in for it (under /usr/share/fonts).
set(CPACK_VEXA_BINDIR "${CMAKE_INSTALL_BINDIR}")
set(CPACK_VEXA_DATADIR "${VEXA_DATA_DESTINATION}")
set(CPACK_VEXA_SYSTEM_FONTS
    "Comfortaa-Bold.ttf=truetype/comfortaa/Comfortaa-Bold.ttf"
    "Comfortaa-Regular.ttf=truetype/comfortaa/Comfortaa-Regular.ttf"
    "DejaVuSans.ttf=truetype/dejavu/DejaVuSans.ttf")
set(CPACK_VEXA_FONT_LICENCES "Comfortaa-OFL.txt" "DejaVu-LICENSE.txt")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/cmake/DebianLayout.cmake")
include(CPack)
