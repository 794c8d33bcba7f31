# list(APPEND VEXA_DEVTOOLS_TESTS playtest/...) with paths relative to this folder.
list(APPEND VEXA_DEVTOOLS_TESTS
    playtest/PlaytestFixture.cpp
    playtest/SelectorTest.cpp)
