// The asset-bundle test against a local download server: a good bundle is stored, copied into the scene and
// unloaded again; oversized, malformed and missing downloads store nothing; levels load once until unloaded;
// the shared bundle prefers the download folder.

#include "devtools/scenes/AssetBundlesTest.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/net/NetSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Paths.h"
#include "level/LevelFields.h"
#include "tests/devtools/LocalHttpServer.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using engine::AssetBundle;
using Vexa::AssetBundlesTest;

/// The text of a bundle holding one level template of that name.
std::string BundleText(const std::string& templateName, const fs::path& scratch) {
    // The name is pasted into the JSON unescaped, so it must hold no quote or backslash. "common"
    // gives a root object named common with a single Vexa.Level component.
    auto level = engine::Template::FromJson(R"({"template":1,"root":{"name":")" + templateName +
                                                R"(","components":[{"type":"Vexa.Level","fields":{}}]}})",
                                            templateName);
    EXPECT_TRUE(level);
    // Write takes a path, so the bundle goes through a real file. Callers that only want the file
    // pass its final path as scratch and ignore the returned text. The checks are EXPECT because
    // gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(AssetBundle::Write(scratch.string(), {{templateName, level}}));
    std::ifstream in(scratch, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The paths, the download address, the size cap and the loaded bundles are process-wide state.
// SetUp and TearDown set and reset them around each test, so no test depends on which one ran
// before it.
class AssetBundlesSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Folders and address are in place before the panel is created and stepped, so its first
        // frame already sees the test's own values.
        engine::Paths::SetPersistentDataPath(data.Path().string());
        engine::Paths::SetStreamingAssetsPath(streaming.Path().string());
        AssetBundlesTest::SetDownloadBaseAddress(server.Base());
        world.AddSystem(&net);
        panel = world.CreateObject("AssetBundlesTest")->AddComponent<AssetBundlesTest>();
        world.Step(1, 0.1f);
        goodBundle = BundleText("019_v06", scratch.Path() / "good");
    }
    void TearDown() override {
        // A test may end with bundles still loaded. The static pointer to the common bundle is
        // cleared right after, since it would otherwise refer to a bundle that is gone when the
        // next test starts.
        AssetBundle::UnloadAllAssetBundles(true);
        AssetBundlesTest::levelsCommonAssetBundle = nullptr;
        AssetBundlesTest::SetDownloadBaseAddress("");
        AssetBundlesTest::maxDownloadBytes = 64u << 20;
        world.DestroyScene();
        // The world was given only the address of net. As net is declared after world it is
        // destroyed first, so it has to be taken out here.
        world.RemoveSystem(&net);
        engine::Paths::SetStreamingAssetsPath("");
        engine::Paths::SetPersistentDataPath("");
    }

    /// Presses a download button and waits for its end.
    void Download(const char* button) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(panel->BuildGui().Click(button));
        ASSERT_NE(panel->request, 0u);
        // A request of 0 means that none is running. The transfer needs real time as well as
        // frames, hence the sleep: 500 rounds of 2 ms allow at least one second before the wait
        // gives up.
        for (int i = 0; i < 500 && panel->request != 0; ++i) {
            world.Step(1, 0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(panel->request, 0u);
    }

    fs::path Downloaded(const char* file) const { return data.Path() / "Temp/AssetBundles" / file; }

    vexatest::TempDir data;
    vexatest::TempDir streaming;
    // Bundles built as response bodies are written here, apart from the data folder, so they can
    // never be mistaken for a stored download.
    vexatest::TempDir scratch;
    devtoolstest::LocalHttpServer server;
    vexatest::HeadlessWorld world;
    engine::NetSystem net;
    AssetBundlesTest* panel = nullptr;
    std::string goodBundle;
};

TEST_F(AssetBundlesSceneTest, GoodDownloadIsStoredInstantiatedAndUnloaded) {
    // The address ends in .zip while the body is plain bundle JSON and the stored file ends in
    // .assetbundle.
    server.Answer("/_Temp/019_v06u.zip", goodBundle);
    Download("Download uncompressed");
    ASSERT_TRUE(fs::exists(Downloaded("019_v06u.assetbundle")));
    EXPECT_FALSE(fs::exists(Downloaded("019_v06u.assetbundle.download")));
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty()); // the check left nothing loaded
    EXPECT_NE(panel->PrintAvailableAssetBundles().find("\n019_v06u.assetbundle\t\t0.00 MB"), std::string::npos);

    ASSERT_TRUE(panel->BuildGui().Click("Instantiate uncompressed"));
    // The template's root is called 019_v06, so finding LEVEL shows that the copy in the scene
    // carries the panel's own name.
    engine::GameObject* level = engine::GameObject::Find("LEVEL");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(panel->level19GameObject.Get(), level);
    EXPECT_FALSE(AssetBundlesTest::IsAssetBundleLoaded("019_v06u.assetbundle")); // data dropped after the copy

    panel->UnloadLevel(panel->level19AssetBundle, panel->level19GameObject);
    // The destroyed level is looked for only after a further frame, which gives the removal time
    // to take effect.
    world.Step(1, 0.1f);
    EXPECT_EQ(engine::GameObject::Find("LEVEL"), nullptr);
    EXPECT_EQ(panel->level19GameObject.Get(), nullptr);
}

TEST_F(AssetBundlesSceneTest, RefusedDownloadsStoreNothing) {
    struct Case {
        const char* name;
        std::string body;
        int status;
        std::size_t cap;
    };
    // Oversized and not found both send the good bundle, so only the cap or the status can cause
    // the refusal. The zip body needs an explicit length because of the zero byte inside it: six
    // header bytes, seven letters and the literal's closing zero make 14.
    const Case cases[] = {
        {"oversized", goodBundle, 200, 64},
        {"not JSON (a zip)", std::string("PK\x03\x04\x14\x00garbage", 14), 200, 64u << 20},
        {"JSON but no bundle", R"({"bundle":2,"templates":{}})", 200, 64u << 20},
        {"bundle with a broken template", R"({"bundle":1,"templates":{"019_v06":{"template":1}}})", 200, 64u << 20},
        {"not found", goodBundle, 404, 64u << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cap is static and stays at 64 bytes after the first case unless each case sets it
        // again.
        AssetBundlesTest::maxDownloadBytes = c.cap;
        server.Answer("/_Temp/019_v06c.zip", c.body, c.status);
        Download("Download compressed");
        EXPECT_FALSE(fs::exists(Downloaded("019_v06c.assetbundle")));
        EXPECT_FALSE(fs::exists(Downloaded("019_v06c.assetbundle.download")));
        EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    }
}

TEST_F(AssetBundlesSceneTest, ALevelLoadsOnceUntilItIsUnloaded) {
    fs::create_directories(streaming.Path() / "AssetBundles");
    // The file name equals the template name here, and the scratch argument is the place the panel
    // loads from.
    BundleText("001_v08", streaming.Path() / "AssetBundles/001_v08");
    engine::LogCapture log;
    ASSERT_TRUE(panel->BuildGui().Click("Load level 1"));
    ASSERT_TRUE(panel->level1GameObject);
    // Click succeeds because the button is still there. The refusal shows only in the log.
    ASSERT_TRUE(panel->BuildGui().Click("Load level 1"));
    EXPECT_TRUE(log.Contains("Level already loaded"));
    ASSERT_TRUE(panel->BuildGui().Click("Unload level 1"));
    world.Step(1, 0.1f);
    ASSERT_TRUE(panel->BuildGui().Click("Load level 1"));
    EXPECT_TRUE(panel->level1GameObject);
}

TEST_F(AssetBundlesSceneTest, LevelsCommonPrefersTheDownloadFolder) {
    const auto common = [this](const fs::path& folder) {
        fs::create_directories(folder);
        BundleText("common", folder / "levels_common");
    };
    common(streaming.Path() / "AssetBundles");
    engine::LogCapture log;
    AssetBundlesTest::LoadLevelsCommon();
    EXPECT_TRUE(log.Contains("Loaded levels common asset bundle from path: " + AssetBundlesTest::streamingAssetsPath));
    // The common bundle is unloaded before the second load, so that load has to choose a folder
    // afresh.
    AssetBundlesTest::UnloadLevelsCommon();
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());

    // Both folders hold a levels_common file from here on, so the path in the log tells which one
    // wins.
    common(data.Path() / "Temp/AssetBundles");
    AssetBundlesTest::LoadLevelsCommon();
    EXPECT_TRUE(log.Contains("Loaded levels common asset bundle from path: " + AssetBundlesTest::downloadedAssetsPath));
}

} // namespace
