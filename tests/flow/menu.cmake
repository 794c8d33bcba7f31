# Tests of the menu and meta-game: list(APPEND VEXA_FLOW_TESTS ...) with paths relative to this folder.
list(APPEND VEXA_FLOW_TESTS
    menu/DormantScreensTest.cpp
    menu/MenuCrossPromoTest.cpp
    menu/MenuDeepLinksTest.cpp
    menu/MenuFixture.cpp
    menu/MenuHomeTest.cpp
    menu/MenuOffersTest.cpp
    menu/MenuPopupChainTest.cpp
    menu/MenuRacesLobbyTest.cpp
    menu/MenuReturnTest.cpp
    menu/MenuRewardedRequestsTest.cpp
    menu/MenuScreenshotsTest.cpp
    menu/MenuSettingsPartTest.cpp
    menu/MenuShopTest.cpp
    menu/MenuStageTest.cpp
    menu/MenuStartsTest.cpp
    menu/MenuStateTest.cpp
    menu/MenuWheelTest.cpp
    menu/MenuWindowsTest.cpp
    menu/OfflineEarningsTest.cpp
    menu/PickGameTest.cpp
    menu/ScreenLayoutTest.cpp
    menu/SettingsTest.cpp
    menu/TimedChestTest.cpp
    menu/WheelScreenTest.cpp)
