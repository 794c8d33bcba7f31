# The single-level side modes and their shared run frame; the bonus-portal detour and the portal run; the side
# modes that race recorded runs on one level (their run frame, the race level and the banana hunt).
target_sources(vexa_modes PRIVATE StateGameSingleLevel.cpp SideModeStates.cpp StateGameBonusPortal.cpp
    StateGamePortals.cpp StateGameGhostLevel.cpp StateGameRL.cpp StateGameBanana.cpp)
