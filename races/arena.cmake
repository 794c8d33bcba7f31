# The arena match: its ball, opponent AI, templates, windows, mode and rules (arena/).
target_sources(vexa_game PRIVATE
    arena/PVPBall.cpp
    ${CMAKE_SOURCE_DIR}/ui/screens/arena/ArenaScreens.cpp
    arena/AIInputProcessorPVP.cpp
    arena/ArenaPrefabs.cpp
    arena/StateGamePVP.cpp
    arena/StateGamePVPRules.cpp)
