# Installing the game: `cmake --install <build> --prefix P` puts the program in P/bin, its resources in
# P/share/vexa, and the desktop entry, icons and AppStream metainfo where desktop menus and software centres look;
# `cpack -G DEB` in the build folder wraps the same tree into a Debian package. Included from the top-level
# CMakeLists once every target exists.

include(GNUInstallDirs)

set(VEXA_APP_ID "org.vexagame.Vexa" CACHE STRING "Reverse-DNS id of the desktop entry, icons and metainfo")
set(VEXA_APP_DEVELOPER_ID "org.vexagame")
set(VEXA_DATA_DESTINATION "${CMAKE_INSTALL_DATADIR}/vexa")

# The resources search of the running game (engine/storage/Paths.cpp): the data folder of the configured prefix,
# the same relative to the installed program (so a moved or unpacked tree still finds its own), and this build
# tree, whose programs are development builds that read the source tree first.
file(RELATIVE_PATH VEXA_RELATIVE_DATA_DIR "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/vexa")
set_property(SOURCE "${CMAKE_SOURCE_DIR}/engine/storage/Paths.cpp" TARGET_DIRECTORY engine APPEND PROPERTY
    COMPILE_DEFINITIONS "VEXA_INSTALL_DATA_DIR=\"${CMAKE_INSTALL_FULL_DATADIR}/vexa\";VEXA_RELATIVE_DATA_DIR=\"${VEXA_RELATIVE_DATA_DIR}\";VEXA_BUILD_DIR=\"${CMAKE_BINARY_DIR}\"")

# The program and its resources.
install(TARGETS vexa RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The resources the build makes (the generated courses) go in first, so that a committed one of the same name, a
# hand-made level, wins as it does in the build tree.
install(DIRECTORY "${VEXA_BUILT_ASSETS_DIR}/" DESTINATION ${VEXA_DATA_DESTINATION})
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION ${VEXA_DATA_DESTINATION}
    PATTERN "Temp" EXCLUDE)
install(FILES "${CMAKE_SOURCE_DIR}/README.md" DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
add_custom_target(vexa_icons ALL DEPENDS ${VEXA_ICONS})
install(FILES "${VEXA_ICON_SOURCE}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME "${VEXA_APP_ID}.svg")

# The Debian package. Its dependencies are those dpkg-shlibdeps finds for the linked libraries, plus what the game
# loads at run time without linking it: the GL dispatch libraries libepoxy opens and Mesa's drivers, whose
# software rasteriser draws where no GPU driver is.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "vexa")
set(CPACK_PACKAGE_VENDOR "The Vexa developers")
set(CPACK_PACKAGE_CONTACT "The Vexa developers <vexa@example.org>" CACHE STRING "Maintainer of the package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D ball-rolling arcade game")
set(CPACK_PACKAGE_DESCRIPTION "Steer a ball across floating courses of blocks, pipes and moving platforms, \
collect coins and keys, race computer opponents and play the side games between the career levels.")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1, libgl1-mesa-dri")
include(CPack)
