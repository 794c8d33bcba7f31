# Tests of the career run: list(APPEND VEXA_FLOW_TESTS ...) with paths relative to this folder.
list(APPEND VEXA_FLOW_TESTS
    career/BackgroundTest.cpp
    career/CareerRouletteTest.cpp
    career/CareerRulesTest.cpp
    career/CareerPlaythroughTest.cpp
    career/CareerRunTest.cpp
    career/CareerSaveTest.cpp
    career/FinishRewardsTest.cpp
    career/SideModeFinishTest.cpp
)
