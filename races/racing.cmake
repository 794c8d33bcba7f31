# The races mode (racing/): its state and finish flow, sign-in and the opponents' social data, the races' services.
# Stands on ml/, backend/ and records/.
target_sources(vexa_races_racing PRIVATE
    racing/StateGameRaces.cpp
    racing/MediatorGameFinishRaces.cpp
    racing/SocialManager.cpp
    racing/DebugSocialData.cpp
    racing/RacesServices.cpp)
