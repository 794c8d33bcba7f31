# The races mode (racing/): its rules, state and finish flow.
target_sources(vexa_races PRIVATE
    racing/RacesRules.cpp
    racing/StateGameRaces.cpp
    racing/MediatorGameFinishRaces.cpp)
