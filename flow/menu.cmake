# Menu and meta states and their mediators.
target_sources(vexa_flow PRIVATE
    MediatorOEConsent.cpp
    MediatorOEReward.cpp
    MediatorPickGame.cpp
    MediatorTimedChest.cpp
    MenuCrossPromo.cpp
    MenuDeepLinks.cpp
    MenuHome.cpp
    MenuOffers.cpp
    MenuPopupChain.cpp
    MenuRacesLobby.cpp
    MenuReturn.cpp
    MenuRewarded.cpp
    MenuRewardedRequests.cpp
    MenuServices.cpp
    MenuSettings.cpp
    MenuShop.cpp
    MenuStage.cpp
    MenuStarts.cpp
    MenuWheel.cpp
    OfflineEarningsController.cpp
    StateBallsCollection.cpp
    StateCollectionBase.cpp
    StateGarage.cpp
    StateMenu.cpp
    StateWorlds.cpp)
