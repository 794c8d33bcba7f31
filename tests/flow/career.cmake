# Tests of the career run: list(APPEND VEXA_FLOW_TESTS ...) with paths relative to this folder.
list(APPEND VEXA_FLOW_TESTS
    career/BackgroundTest.cpp
    career/CareerBonusPortalTest.cpp
    career/CareerFinishContinueTest.cpp
    career/CareerLivesTest.cpp
    career/CareerRouletteTest.cpp
    career/CareerRulesTest.cpp
    career/CareerPlaythroughTest.cpp
    career/CareerRunTest.cpp
    career/CareerSaveTest.cpp
    career/CareerSkipTest.cpp
    career/CareerTicketsTest.cpp
    career/SideModeFinishTest.cpp
)
