# The single-level side modes and their shared run frame; the bonus-portal detour.
target_sources(vexa_modes PRIVATE StateGameSingleLevel.cpp SideModeStates.cpp StateGameBonusPortal.cpp)
