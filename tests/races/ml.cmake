# Tests of the machine-learned opponents (ml/), paths relative to this folder.
list(APPEND VEXA_RACES_TESTS
    ml/MLFixture.cpp
    ml/FollowAgentTest.cpp
    ml/EnvironmentTest.cpp
    ml/EarlierAndMockAgentTest.cpp
    ml/AgentDebugDrawTest.cpp)
