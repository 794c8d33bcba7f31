# list(APPEND VEXA_DEVTOOLS_TESTS playtest/...) with paths relative to this folder.
list(APPEND VEXA_DEVTOOLS_TESTS
    playtest/PlaytestFixture.cpp
    playtest/PlayTestPanelTest.cpp
    playtest/ArenaPrototypesTest.cpp
    playtest/DebugRespawnerTest.cpp
    playtest/DebugControlsTest.cpp
    playtest/DebugCompanionsTest.cpp
    playtest/SelectorTest.cpp
    playtest/PlaytestGridTest.cpp
    playtest/StateDebugRunTest.cpp
    playtest/DebugRacesUITest.cpp)
