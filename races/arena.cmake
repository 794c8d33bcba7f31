# The arena match: its ball, opponent AI, templates, windows, mode and rules (arena/). Stands on records/ only.
target_sources(vexa_races_arena PRIVATE
    arena/PVPBall.cpp
    arena/AIInputProcessorPVP.cpp
    arena/ArenaPrefabs.cpp
    arena/StateGamePVP.cpp
    arena/StateGamePVPRules.cpp)
