# Menu and meta states and their mediators.
target_sources(vexa_flow PRIVATE
    MenuRewarded.cpp
    MenuServices.cpp
    MediatorOEConsent.cpp
    MediatorOEReward.cpp
    MediatorPickGame.cpp
    MediatorTimedChest.cpp
    OfflineEarningsController.cpp
    StateBallsCollection.cpp
    StateCollectionBase.cpp
    StateGarage.cpp
    StateMenu.cpp
    StateMenuOffers.cpp
    StateMenuStarts.cpp
    StateWorlds.cpp)
