// Where the data and resource folders are, and how overrides and the environment move them.

#include "engine/storage/Paths.h"

#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using vexatest::ScopedEnv;

TEST(Paths, DataFolderFollowsXdgThenHomeAndIsCreated) {
    vexatest::TempDir dir;
    // The override is state of the whole process, so it is cleared first; one left set would hide
    // the environment variables tested here.
    engine::Paths::SetPersistentDataPath("");
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
        std::string path = engine::Paths::PersistentDataPath();
        EXPECT_EQ(fs::path(path), dir / "xdg" / "vexa");
        // Nothing has created "xdg" before, so asking for the path is what makes both levels.
        EXPECT_TRUE(fs::is_directory(path));
    }
    {
        // A relative XDG_DATA_HOME is invalid by the base-directory rules and falls back to the home folder.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
        ScopedEnv home("HOME", (dir / "home").c_str());
        std::string path = engine::Paths::PersistentDataPath();
        EXPECT_EQ(fs::path(path), dir / "home" / ".local" / "share" / "vexa");
        EXPECT_TRUE(fs::is_directory(path));
    }
}

TEST(Paths, OverridesWinAndEmptyRestoresTheDefault) {
    vexatest::TempDir dir;
    ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str()); // keeps the default away from the real home
    // The trailing slash is deliberate: the next check compares strings, so the stored path must
    // come back without it.
    engine::Paths::SetPersistentDataPath((dir / "data/").string());
    EXPECT_EQ(engine::Paths::PersistentDataPath(), (dir / "data").string());
    EXPECT_TRUE(fs::is_directory(dir / "data"));
    engine::Paths::SetPersistentDataPath("");
    EXPECT_EQ(fs::path(engine::Paths::PersistentDataPath()), dir / "xdg" / "vexa");

    EXPECT_EQ(fs::path(engine::Paths::AssetsPath()), fs::path(VEXA_ASSETS_DIR).lexically_normal());
    engine::Paths::SetAssetsPath((dir / "assets").string());
    // Without an override of its own, the streaming folder follows the assets override. Once it
    // has one, the assets path no longer matters.
    EXPECT_EQ(engine::Paths::StreamingAssetsPath(), (dir / "assets" / "StreamingAssets").string());
    engine::Paths::SetStreamingAssetsPath((dir / "bundles").string());
    EXPECT_EQ(engine::Paths::StreamingAssetsPath(), (dir / "bundles").string());
    // Both overrides are cleared, which lets the default be checked and leaves no setting behind
    // for tests that run later in the process.
    engine::Paths::SetStreamingAssetsPath("");
    engine::Paths::SetAssetsPath("");
    EXPECT_EQ(fs::path(engine::Paths::StreamingAssetsPath()),
              fs::path(VEXA_ASSETS_DIR).lexically_normal() / "StreamingAssets");
}

TEST(Paths, ResourcesAreSearchedInstalledFirstAndTheSourceTreeOnlyFromTheBuildTree) {
    using List = std::vector<std::string>;
    struct Case {
        const char* name;
        std::string executable;
        std::string xdg;
        List expected;
    };
    // The configured folder and the first default of XDG_DATA_DIRS are the same path here, and it
    // is expected once, so duplicates are dropped.
    const List standard{"/usr/local/share/vexa", "/usr/share/vexa"}; // the configured prefix is /usr/local
    const auto with = [](List head, const List& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // For /opt/game/bin/vexa the program's folder gives bin/assets, and "../share/vexa" from there
    // gives /opt/game/share/vexa. "/src/build-old" begins with the text "/src/build" but is not
    // inside it, so the build tree test must compare whole path components. An unknown program
    // file leaves out the candidates beside it.
    const std::vector<Case> cases{
        {"installed", "/opt/game/bin/vexa", "", with({"/opt/game/bin/assets", "/opt/game/share/vexa"}, standard)},
        {"moved after installing", "/home/p/games/vexa/bin/vexa", "",
         with({"/home/p/games/vexa/bin/assets", "/home/p/games/vexa/share/vexa"}, standard)},
        {"run from the build tree", "/src/build/app/vexa", "",
         with({"/src/assets", "/src/build/app/assets", "/src/build/share/vexa"}, standard)},
        {"a sibling of the build tree is installed", "/src/build-old/bin/vexa", "",
         with({"/src/build-old/bin/assets", "/src/build-old/share/vexa"}, standard)},
        {"XDG_DATA_DIRS replaces the standard folders, relative and empty entries skipped",
         "/opt/game/bin/vexa",
         "/data/a:relative/b::/data/c/",
         {"/opt/game/bin/assets", "/opt/game/share/vexa", "/usr/local/share/vexa", "/data/a/vexa", "/data/c/vexa"}},
        {"the program's file unknown", "", "", standard},
    };
    for (const Case& c : cases) {
        engine::Paths::AssetsSearch search;
        search.executable = c.executable;
        search.xdgDataDirs = c.xdg;
        search.installDataDir = "/usr/local/share/vexa";
        search.relativeDataDir = "../share/vexa";
        // The build and source folders are the same for every case, so the executable's place
        // alone decides whether /src/assets is offered.
        search.buildDir = "/src/build";
        search.sourceAssetsDir = "/src/assets";
        // The order is compared too, as it sets the priority. None of these folders need to exist:
        // candidates are worked out from the paths, and FindAssets does the looking.
        EXPECT_EQ(engine::Paths::AssetsCandidates(search), c.expected) << c.name;
    }
}

TEST(Paths, TheFirstCandidateWithResourcesWins) {
    vexatest::TempDir dir;
    engine::Paths::AssetsSearch search;
    search.executable = (dir / "prefix" / "bin" / "vexa").string();
    search.relativeDataDir = "../share/vexa";
    search.installDataDir = (dir / "configured").string();
    // Setting this also keeps the standard system folders out of the search, where an installed
    // copy could change the result.
    search.xdgDataDirs = (dir / "xdg").string();
    fs::create_directories(dir / "prefix" / "bin" / "assets"); // an empty folder beside the program is passed by
    fs::create_directories(dir / "xdg" / "vexa" / "Settings");
    // The folder "configured" comes earlier in the order but was never created, so it is passed
    // over as well.
    EXPECT_EQ(fs::path(engine::Paths::FindAssets(search)), dir / "xdg" / "vexa");
    fs::create_directories(dir / "prefix" / "share" / "vexa" / "Settings");
    // The xdg folder still qualifies, but the one reached from the program's folder through
    // "../share/vexa" is earlier in the order.
    EXPECT_EQ(fs::path(engine::Paths::FindAssets(search)), dir / "prefix" / "share" / "vexa");
    fs::remove_all(dir / "prefix");
    fs::remove_all(dir / "xdg");
    // With no candidate left the result is an empty string, not a path that does not exist.
    EXPECT_EQ(engine::Paths::FindAssets(search), "");

    // This test program runs from its build tree: the source tree's resources, as every test uses.
    EXPECT_EQ(fs::path(engine::Paths::FindAssets(engine::Paths::ProcessAssetsSearch())),
              fs::path(VEXA_ASSETS_DIR).lexically_normal());
}

} // namespace
