// Asset bundles: write, load, list, copy a template out, unload with and without its templates, bad files.

#include "tests/engine/assets/AssetsTestComponents.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace assetstest;
using engine::AssetBundle;
using engine::Template;

// Each test starts from one bundle file holding two templates, which SetUp writes into a temporary
// folder. The component types are registered before that, since a template that names an unknown
// type is refused when it is read. AssetBundle keeps its list of loaded bundles outside the
// fixture, so TearDown unloads them all and the next test starts with an empty list.
class AssetBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestComponents();
        auto level = Template::FromJson(
            R"({"template":1,"root":{"name":"001_v01","components":[{"type":"Follower","fields":{"speed":4}}]}})", "l");
        auto other = Template::FromJson(R"({"template":1,"root":{"name":"Other"}})", "o");
        ASSERT_TRUE(AssetBundle::Write((folder / "levels_common").string(), {{"001_v01", level}, {"Other", other}}));
    }
    void TearDown() override { AssetBundle::UnloadAllAssetBundles(true); }

    vexatest::TempDir folder;
    engine::Scene scene;
};

TEST_F(AssetBundleTest, LoadListCopyAndUnload) {
    auto bundle = AssetBundle::LoadFromFile((folder / "levels_common").string());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetName(), "levels_common");
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"001_v01", "Other"}));
    EXPECT_TRUE(bundle->Contains("001_v01"));
    EXPECT_FALSE(bundle->Contains("002_v01"));
    ASSERT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);

    {
        // While a file's bundle is loaded, a second load of it gives null rather than the same
        // bundle again. The block ends this capture before the copies are made.
        engine::LogCapture log;
        EXPECT_FALSE(AssetBundle::LoadFromFile((folder / "levels_common").string()));
        EXPECT_TRUE(log.Contains("is already loaded"));
    }

    std::shared_ptr<Template> level = bundle->LoadTemplate("001_v01");
    engine::GameObject* copy = engine::Instantiate(level);
    ASSERT_TRUE(copy);
    // 4 comes from the stored fields; a Follower whose fields were not read would have its default
    // of 1.
    EXPECT_EQ(copy->GetComponent<Follower>()->speed, 4);

    // Without its objects: what was taken out stays usable.
    bundle->Unload(false);
    // The bundle object still exists through this pointer, but it has left the loaded list, which
    // is why the same file can be loaded again below.
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_TRUE(engine::Instantiate(level));

    // With its objects: the templates taken out make no more copies; copies in the scene stay.
    auto again = AssetBundle::LoadFromFile((folder / "levels_common").string());
    ASSERT_TRUE(again);
    std::shared_ptr<Template> level2 = again->LoadTemplate("001_v01");
    again->Unload(true);
    engine::LogCapture log;
    // Holding the shared pointer does not keep the template usable: it is refused at the copy,
    // with a log line giving the reason.
    EXPECT_EQ(engine::Instantiate(level2), nullptr);
    EXPECT_TRUE(log.Contains("was unloaded with its bundle"));
    EXPECT_FALSE(copy->IsDestroyed());
}

TEST_F(AssetBundleTest, MissingOrBadFilesGiveNoBundle) {
    std::ofstream(folder / "not_json") << "PK\x03\x04";
    std::ofstream(folder / "not_bundle") << R"({"templates":[]})";
    // The file is valid JSON with the bundle mark, but its one template has a number for a name;
    // that alone costs the whole bundle.
    std::ofstream(folder / "bad_template") << R"({"bundle":1,"templates":{"x":{"template":1,"root":{"name":3}}}})";
    for (const char* name : {"missing", "not_json", "not_bundle", "bad_template"}) {
        engine::LogCapture log;
        EXPECT_FALSE(AssetBundle::LoadFromFile((folder / name).string())) << name;
        EXPECT_EQ(log.Lines().size(), 1u) << name;
    }
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

} // namespace
