# list(APPEND VEXA_DEVTOOLS_TESTS ...) with paths relative to this folder.
list(APPEND VEXA_DEVTOOLS_TESTS
    AdPanelsTest.cpp
    AssetBundlesSceneTest.cpp
    BackendTestSceneTest.cpp
    CardMotionSequenceTest.cpp
    LocalHttpServer.cpp
    ../services/ServicesFixture.cpp
    SceneToolsTest.cpp
    SoundTestsTest.cpp
    ScreenshotToolTest.cpp
    StatsOverlayTest.cpp
    TuningPanelTest.cpp
    VisualisersTest.cpp)

# The backend and asset-bundle scenes are tested against a cpp-httplib server on 127.0.0.1. cpp-httplib is a
# compiled library whose pkg-config compile flags must match its build; it is linked once the folder's test
# executable exists (at the end of this folder's CMakeLists.txt).
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
cmake_language(DEFER CALL target_link_libraries test_devtools PRIVATE PkgConfig::HTTPLIB)
