// Resources by path: kinds of files, wrong kinds, missing ones, paths that leave the folder, cache, builders.

#include "tests/engine/assets/AssetsTestComponents.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/storage/Paths.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace assetstest;
using engine::Resources;
using engine::Template;
using engine::TextAsset;

// Runs Resources against files that SetUp writes into a temporary folder and then makes the root.
// Load paths carry no extension, so the type asked for and the stored file together decide the
// outcome: text, a record read through its field list, a template, or a type with a registered
// loader. The root, the cache and the registrations belong to Resources and not to the fixture, so
// TearDown takes the root back. The tests that add links to the folder afterwards call Refresh
// before they load them.
struct Settings {
    int levels = 0;
    std::string title = "default";
    static engine::FieldList<Settings> Fields() {
        return engine::FieldList<Settings>("Settings").Add("levels", &Settings::levels).Add("title", &Settings::title);
    }
};

// Has no field list, so the tests register a loader for it; size keeps the number of bytes which
// that loader read.
struct Picture {
    std::size_t size = 0;
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestComponents();
        Write("Settings/LevelSettingsData.json", R"({"levels":12})");
        Write("Texts/Hello.txt", "hello\nworld");
        // The hex escape ends at P, which is no hex digit, so the file is 4 bytes long, the size
        // the loader test expects.
        Write("Images/Pic.png", "\x89PNG");
        Write("Prefabs/Coin.json", R"({"template":1,"root":{"name":"Coin","components":[{"type":"Marker"}]}})");
        // Two closing braces are missing, so this one fails while its text is parsed, before
        // anything in it is looked at as a template.
        Write("Prefabs/Broken.json", R"({"template":1,"root":{"name":"Coin")");
        Resources::SetRoot(root.Path());
    }
    // The root would otherwise still name this test's folder when the next test begins.
    void TearDown() override { Resources::SetRoot({}); }

    // An ofstream does not create folders, so the parents are made first. Binary mode keeps each
    // newline as one byte, which the byte count of Hello.txt relies on. The temporary stream
    // closes at the end of the statement, so the file is complete on return.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary) << text;
    }

    vexatest::TempDir root;
    engine::Scene scene;
};

TEST_F(ResourcesTest, LoadsTextRecordsAndTemplatesByExtensionlessPath) {
    auto text = Resources::Load<TextAsset>("Texts/Hello");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), "hello\nworld");
    // 5 letters, the newline and 5 letters make 11 bytes.
    EXPECT_EQ(text->GetBytes().size(), 11u);
    EXPECT_EQ(text->GetName(), "Hello");

    auto settings = Resources::Load<Settings>("Settings/LevelSettingsData");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->levels, 12);
    EXPECT_EQ(settings->title, "default"); // absent from the file: keeps its default

    auto coin = Resources::Load<Template>("Prefabs/Coin");
    ASSERT_TRUE(coin);
    engine::GameObject* copy = engine::Instantiate(coin);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetName(), "Coin(Clone)");
    EXPECT_NE(copy->GetComponent<Marker>(), nullptr);

    EXPECT_TRUE(Resources::Exists("Prefabs/Coin"));
    EXPECT_FALSE(Resources::Exists("Prefabs/Coin2"));
    EXPECT_FALSE(Resources::Exists("../Prefabs/Coin"));
}

TEST_F(ResourcesTest, MissingWrongKindAndEscapingPathsGiveNoneWithOneLine) {
    struct Case {
        const char* path;
        const char* logged;
        bool asTemplate;
    };
    // "Texts/../../outside" goes one folder down and two up, so it ends above the root although it
    // starts in a folder that exists. "Texts//Hello" would reach a real file if handed to the file
    // system, yet it is refused for its form. The settings file is sound JSON that loads as a
    // record elsewhere; it fails here only because a template is asked for.
    const Case cases[] = {
        {"Texts/Missing", "Not found: 'Texts/Missing'", false},
        {"Images/Pic", "'Images/Pic' is not a TextAsset (stored as Pic.png)", false},
        {"Settings/LevelSettingsData", "it is not a template", true},
        {"Prefabs/Broken", "[Template] Cannot load 'Prefabs/Broken': the text ends early", true},
        {"../outside", "Refused the path '../outside'", false},
        {"Texts/../../outside", "Refused the path", false},
        {"/etc/passwd", "Refused the path", false},
        {"Texts\\Hello", "Refused the path", false},
        {"Texts//Hello", "Refused the path", false},
        {"", "Refused the path", false},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // The type to load is a template argument, fixed at compile time, so the row picks between
        // two calls. Their pointers have different types and are reduced to a bool.
        const bool loaded =
            c.asTemplate ? Resources::Load<Template>(c.path) != nullptr : Resources::Load<TextAsset>(c.path) != nullptr;
        EXPECT_FALSE(loaded) << c.path;
        // One failure gives one line: neither silence nor a second report of the same cause.
        EXPECT_EQ(log.Lines().size(), 1u) << c.path;
        EXPECT_TRUE(log.Contains(c.logged))
            << c.path << " logged: " << (log.Lines().empty() ? "" : log.Lines()[0].text);
    }
}

// The build's own resources stand behind the resources folder: what the folder holds wins, what only the build
// made is found there, and a root set for a test stands alone.
TEST_F(ResourcesTest, BuiltResourcesFillInBehindTheFolder) {
    // Hello.txt is in both folders with different text, which shows which folder wins; Only.txt is
    // in this one alone.
    vexatest::TempDir built;
    std::filesystem::create_directories(built / "Texts");
    std::ofstream(built / "Texts" / "Hello.txt", std::ios::binary) << "built hello";
    std::ofstream(built / "Texts" / "Only.txt", std::ios::binary) << "only built";
    engine::Paths::SetAssetsPath(root.Path().string());
    engine::Paths::SetBuiltAssetsPath(built.Path().string());
    // Withdraws the root that SetUp set, since the two Paths folders are used only when no root is
    // set.
    Resources::SetRoot({});
    // A failed ASSERT returns from the test at once, and the destructor still clears both paths
    // then. Being declared after built, restore is destroyed before it, so the paths are cleared
    // while that folder object still exists.
    struct Restore {
        ~Restore() {
            engine::Paths::SetBuiltAssetsPath("");
            engine::Paths::SetAssetsPath("");
        }
    } restore;
    ASSERT_TRUE(Resources::Load<TextAsset>("Texts/Hello"));
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Hello")->GetText(), "hello\nworld");
    ASSERT_TRUE(Resources::Load<TextAsset>("Texts/Only"));
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Only")->GetText(), "only built");
    // This is the same folder as the assets path, but set as an explicit root, so the built folder
    // is no longer searched behind it.
    Resources::SetRoot(root.Path());
    EXPECT_FALSE(Resources::Exists("Texts/Only"));
}

TEST_F(ResourcesTest, AFileLinkingOutOfTheFolderIsRefused) {
    vexatest::TempDir elsewhere;
    std::ofstream(elsewhere / "secret.txt") << "secret";
    // The link itself lies inside the folder and its path is well formed, so only following it to
    // its target can show that it leads out.
    std::filesystem::create_symlink(elsewhere / "secret.txt", root / "Texts/Link.txt");
    Resources::Refresh();
    engine::LogCapture log;
    EXPECT_FALSE(Resources::Load<TextAsset>("Texts/Link"));
    EXPECT_TRUE(log.Contains("links outside the assets folder"));
}

TEST_F(ResourcesTest, OnlyAFontMayLinkOutAndOnlyIntoTheSystemsFontFolders) {
    // The Debian package links its fonts to those of the system's font packages.
    const std::filesystem::path systemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(std::filesystem::is_regular_file(systemFont)) << "scripts/deps.sh installs fonts-dejavu-core";
    vexatest::TempDir elsewhere;
    std::ofstream(elsewhere / "Planted.ttf") << "not a system font";
    struct Case {
        const char* path;
        std::filesystem::path target;
        bool loads;
    };
    // Each of the later rows changes one thing from the first: the second keeps the target and
    // changes the folder, the third keeps the folder and changes the target. Both conditions must
    // hold for a link to load.
    const Case cases[] = {
        {"Fonts/System", systemFont, true},
        {"Images/System", systemFont, false}, // only the fonts folder may
        {"Fonts/Planted", elsewhere / "Planted.ttf", false},
    };
    for (const Case& c : cases) {
        std::filesystem::create_directories((root / c.path).parent_path());
        // The extension is added to the link's name only, because the load paths in the rows go
        // without one.
        std::filesystem::create_symlink(c.target, root / (std::string(c.path) + ".ttf"));
    }
    Resources::RegisterLoader<Picture>({".ttf"}, [](const engine::ResourceFile& file) -> std::shared_ptr<Picture> {
        auto bytes = file.ReadBytes();
        return bytes ? std::make_shared<Picture>(Picture{bytes->size()}) : nullptr;
    });
    Resources::Refresh();
    for (const Case& c : cases) {
        engine::LogCapture log;
        const auto loaded = Resources::Load<Picture>(c.path);
        EXPECT_EQ(loaded != nullptr, c.loads) << c.path;
        // A refused row must fail for the link and not for some other reason, and the row that
        // loads must not log that refusal.
        EXPECT_EQ(log.Contains("links outside the assets folder"), !c.loads) << c.path;
        if (loaded) {
            // Equal sizes show that the font's contents were read through the link.
            EXPECT_EQ(loaded->size, std::filesystem::file_size(systemFont));
        }
    }
}

TEST_F(ResourcesTest, CachesUntilNothingElseHoldsTheObject) {
    // Watches the object without holding it, so the cache's own reference can be told apart from
    // the test's.
    std::weak_ptr<TextAsset> weak;
    {
        auto first = Resources::Load<TextAsset>("Texts/Hello");
        EXPECT_EQ(first, Resources::Load<TextAsset>("Texts/Hello"));
        EXPECT_EQ(Resources::PathOf(first.get()), "Texts/Hello");
        weak = first;
        // first still holds the object, so this call must leave it cached.
        Resources::UnloadUnusedAssets();
        EXPECT_FALSE(weak.expired()); // still held here
    }
    EXPECT_FALSE(weak.expired()); // the cache holds it
    // Now the cache is the last holder, and the same call lets the object go.
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(weak.expired());
}

TEST_F(ResourcesTest, RegisteredLoadersServeTheirExtensions) {
    Resources::RegisterLoader<Picture>({".png"}, [](const engine::ResourceFile& file) -> std::shared_ptr<Picture> {
        auto bytes = file.ReadBytes();
        return bytes ? std::make_shared<Picture>(Picture{bytes->size()}) : nullptr;
    });
    auto picture = Resources::Load<Picture>("Images/Pic");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size, 4u);
    engine::LogCapture log;
    // The loader was registered for .png, and Hello is stored as .txt, so its bytes are not handed
    // to it.
    EXPECT_FALSE(Resources::Load<Picture>("Texts/Hello"));
    EXPECT_TRUE(log.Contains("is not a Picture"));
}

TEST_F(ResourcesTest, BuilderTemplatesBuildWithoutHooksAndCopyLikeStoredOnes) {
    int built = 0;
    // The builder gives the root no name; the copy's "Built(Clone)" comes from the last part of
    // the path.
    Resources::RegisterTemplate("Prefabs/Built", [&](engine::GameObject& root) {
        ++built;
        auto* follower = root.AddComponent<Follower>();
        follower->speed = 3;
        engine::GameObject* child = engine::GameObject::Create("Child", root.GetTransform());
        follower->target = child;
        EXPECT_EQ(follower->speedAtAwake, -1); // no Awake while building
    });
    const int objectsBefore = scene.ObjectCount();
    auto built1 = Resources::Load<Template>("Prefabs/Built");
    ASSERT_TRUE(built1);
    EXPECT_EQ(scene.ObjectCount(), objectsBefore); // the build leaves nothing behind
    // The second load returns the template already made, so the builder is not run again and the
    // count stays at 1.
    EXPECT_EQ(Resources::Load<Template>("Prefabs/Built"), built1);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(Resources::Exists("Prefabs/Built"));

    engine::GameObject* copy = engine::Instantiate(built1);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetName(), "Built(Clone)");
    auto* follower = copy->GetComponent<Follower>();
    // Awake runs on the copy, after the builder's 3 has replaced the default of 1.
    EXPECT_EQ(follower->speedAtAwake, 3);
    // The reference to the child made during the build has to lead to the copy's own child.
    EXPECT_EQ(follower->target.Get(), copy->GetTransform()->Find("Child")->GetGameObject());
    // The builder refers to the local count, and Resources outlives this test, so the entry is
    // removed while the count still exists.
    Resources::UnregisterTemplate("Prefabs/Built");
}

} // namespace
