# The side modes that race recorded runs on one level: the race level and the banana hunt (sidemodes/).
target_sources(vexa_races PRIVATE
    sidemodes/StateGameGhostLevel.cpp
    sidemodes/StateGameRL.cpp
    sidemodes/StateGameBanana.cpp)
