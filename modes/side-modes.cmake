# The side modes, each one level below StateGameBase, and the parts they assemble: the own level of the
# single-level, race and banana modes, the ghosts of the race and banana modes, the composite course and the revive
# of the bonus-portal detour and the portal run, and the steps several of them take alike.
target_sources(vexa_modes PRIVATE OwnLevelRun.cpp GhostRun.cpp CompositeRun.cpp ReviveFlow.cpp SideModeSteps.cpp
    SideModeStates.cpp StateGameBonusPortal.cpp StateGamePortals.cpp StateGameRL.cpp StateGameBanana.cpp)
