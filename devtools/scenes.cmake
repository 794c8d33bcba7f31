# Developer scenes and overlays: the test scenes of each folder, the service and tuning panels.
target_sources(vexa_devtools PRIVATE
    scenes/AdTestingUI.cpp
    scenes/AdsTestScene.cpp
    scenes/AssetBundlesTest.cpp
    scenes/AudioFilter.cpp
    scenes/AudioTest.cpp
    scenes/BallTestScene.cpp
    scenes/BackendTest.cpp
    scenes/BackendTestWindows.cpp
    scenes/CardMotionTest.cpp
    scenes/DataProtectionTestUI.cpp
    scenes/DevGuiPanel.cpp
    scenes/DevToolsServiceScenes.cpp
    scenes/DevToolsTestScenes.cpp
    scenes/HudStats.cpp
    scenes/InventoryMaker.cpp
    scenes/LevelTestScene.cpp
    scenes/OfflineEarningsTestingUI.cpp
    scenes/PersistentSettings.cpp
    scenes/ScreenShotMultiRes.cpp
    scenes/SettingsController.cpp
    scenes/SoundSampleStore.cpp
    scenes/SphereSoundHolderSwitchingUI.cpp
    scenes/TuningFields.cpp
    scenes/UITestScene.cpp
    scenes/Visualizers.cpp)
