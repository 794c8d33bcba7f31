# Menu and meta states, their mediators and screens.
target_sources(vexa_game PRIVATE
    ${CMAKE_SOURCE_DIR}/ui/screens/menu/MenuScreenKit.cpp
    ${CMAKE_SOURCE_DIR}/ui/screens/menu/MenuScreenTypes.cpp
    ${CMAKE_SOURCE_DIR}/ui/screens/menu/MenuScreenUtil.cpp
    ${CMAKE_SOURCE_DIR}/ui/screens/menu/MenuWindowsLayout.cpp
    ${CMAKE_SOURCE_DIR}/ui/screens/menu/ScreenCollections.cpp
    ${CMAKE_SOURCE_DIR}/ui/screens/menu/ScreenDormant.cpp
    ${CMAKE_SOURCE_DIR}/ui/screens/menu/ScreenHome.cpp
    ${CMAKE_SOURCE_DIR}/ui/screens/menu/ScreenPickGame.cpp
    ${CMAKE_SOURCE_DIR}/ui/screens/menu/ScreenMenuWindows.cpp
    ${CMAKE_SOURCE_DIR}/ui/screens/menu/ScreenTimedChest.cpp
    ${CMAKE_SOURCE_DIR}/ui/screens/menu/ScreenWOF.cpp)
target_sources(vexa_game PRIVATE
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
