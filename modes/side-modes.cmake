# The single-level side modes and their shared run frame; the bonus-portal detour and the portal run.
target_sources(vexa_modes PRIVATE StateGameSingleLevel.cpp SideModeStates.cpp StateGameBonusPortal.cpp
    StateGamePortals.cpp)
