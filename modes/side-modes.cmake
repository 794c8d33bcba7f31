# The single-level side modes and their shared run frame.
target_sources(vexa_game PRIVATE StateGameSingleLevel.cpp SideModeStates.cpp)
