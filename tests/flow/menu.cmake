# Tests of the menu and meta-game: list(APPEND VEXA_FLOW_TESTS ...) with paths relative to this folder.
list(APPEND VEXA_FLOW_TESTS
    menu/CollectionsTest.cpp
    menu/DormantScreensTest.cpp
    menu/MenuFixture.cpp
    menu/MenuScreenshotsTest.cpp
    menu/MenuStateTest.cpp
    menu/MenuWindowsTest.cpp
    menu/OfflineEarningsTest.cpp
    menu/PickGameTest.cpp
    menu/ScreenLayoutTest.cpp
    menu/SettingsTest.cpp
    menu/TimedChestTest.cpp
    menu/WheelScreenTest.cpp)
