# Developer test scenes and overlays.
target_sources(vexa_game PRIVATE
    tests/AudioFilter.cpp
    tests/AudioTest.cpp
    tests/CardMotionTest.cpp
    tests/DevToolsTestScenes.cpp
    tests/HudStats.cpp
    tests/PersistentSettings.cpp
    tests/ScreenShotMultiRes.cpp
    tests/SettingsController.cpp
    tests/SoundSampleStore.cpp
    tests/SphereSoundHolderSwitchingUI.cpp
    tests/TuningFields.cpp)
