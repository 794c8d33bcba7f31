# Run by CPack on the staged tree of the Debian package, before it is packed (CPACK_PRE_BUILD_SCRIPTS): lays it out
# as Debian's games are. The program moves to /usr/games (the relative path to its resources stays the same), and
# each font of the resources becomes a link to the same file of Debian's font package, which the package depends
# on, with the licence texts that the font packages' copyright files carry left out. The variables come from
# cmake/VexaInstall.cmake through CPackConfig.cmake.

set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${root}/${CPACK_VEXA_BINDIR}/vexa")
    message(FATAL_ERROR "The staged package lacks its program: ${root}/${CPACK_VEXA_BINDIR}/vexa")
endif()
# The package is the player's program: the developer build (vexa-dev) is never installed.
if(EXISTS "${root}/${CPACK_VEXA_BINDIR}/vexa-dev")
    message(FATAL_ERROR "The staged package holds the developer build: ${root}/${CPACK_VEXA_BINDIR}/vexa-dev")
endif()
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/${CPACK_VEXA_BINDIR}/vexa" "${root}/games/vexa")
file(GLOB left "${root}/${CPACK_VEXA_BINDIR}/*")
if(NOT left)
    file(REMOVE_RECURSE "${root}/${CPACK_VEXA_BINDIR}")
endif()

set(fonts "${root}/${CPACK_VEXA_DATADIR}/Fonts")
file(RELATIVE_PATH to_system_fonts "${fonts}" "${root}/share/fonts")
foreach(entry ${CPACK_VEXA_SYSTEM_FONTS})
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 name)
    list(GET pair 1 system_file)
    if(NOT EXISTS "${fonts}/${name}")
        message(FATAL_ERROR "The staged resources lack the font ${name}")
    endif()
    file(REMOVE "${fonts}/${name}")
    file(CREATE_LINK "${to_system_fonts}/${system_file}" "${fonts}/${name}" SYMBOLIC)
endforeach()
foreach(licence ${CPACK_VEXA_FONT_LICENCES})
    file(REMOVE "${fonts}/${licence}")
endforeach()
