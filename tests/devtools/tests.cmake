# list(APPEND VEXA_DEVTOOLS_TESTS ...) with paths relative to this folder.
list(APPEND VEXA_DEVTOOLS_TESTS
    CardMotionSequenceTest.cpp
    SoundTestsTest.cpp
    ScreenshotToolTest.cpp
    StatsOverlayTest.cpp
    TuningPanelTest.cpp)
