# Tests of the parts of a run: list(APPEND VEXA_FLOW_TESTS ...) with paths relative to this folder.
list(APPEND VEXA_FLOW_TESTS
    run/ListenerBinderTest.cpp
    run/RunCountersTest.cpp
    run/RunEffectsTest.cpp
    run/RunFinishLineTest.cpp
    run/RunHudTest.cpp
    run/RunInterruptionsTest.cpp
    run/RunRespawnsTest.cpp
    run/RunSceneTest.cpp
    run/RunSessionTest.cpp
    run/RunWayBackTest.cpp
    run/StartCountdownTest.cpp
)
