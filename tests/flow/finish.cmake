# Tests of the finish of a run: list(APPEND VEXA_FLOW_TESTS ...) with paths relative to this folder.
list(APPEND VEXA_FLOW_TESTS
    finish/FinishChestsTest.cpp
    finish/FinishFlowTest.cpp
    finish/FinishRewardsTest.cpp
)
