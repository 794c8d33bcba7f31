# Developer test scenes and overlays.
target_sources(vexa_game PRIVATE
    tests/AdTestingUI.cpp
    tests/AssetBundlesTest.cpp
    tests/AudioFilter.cpp
    tests/AudioTest.cpp
    tests/BackendTest.cpp
    tests/BackendTestWindows.cpp
    tests/CardMotionTest.cpp
    tests/DevGuiPanel.cpp
    tests/DevToolsServiceScenes.cpp
    tests/DevToolsTestScenes.cpp
    tests/HudStats.cpp
    tests/OfflineEarningsTestingUI.cpp
    tests/PersistentSettings.cpp
    tests/ScreenShotMultiRes.cpp
    tests/SettingsController.cpp
    tests/SoundSampleStore.cpp
    tests/SphereSoundHolderSwitchingUI.cpp
    tests/TuningFields.cpp)
