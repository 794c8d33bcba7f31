# Tests of the menu and meta-game: list(APPEND VEXA_FLOW_TESTS ...) with paths relative to this folder.
list(APPEND VEXA_FLOW_TESTS
    menu/CollectionsTest.cpp
    menu/MenuFixture.cpp
    menu/MenuStateTest.cpp
    menu/OfflineEarningsTest.cpp
    menu/PickGameTest.cpp
    menu/SettingsTest.cpp
    menu/TimedChestTest.cpp)
