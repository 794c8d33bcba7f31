// Where the data and resource folders are, and how overrides and the environment move them.

#include "engine/storage/Paths.h"

#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using vexatest::ScopedEnv;

TEST(Paths, DataFolderFollowsXdgThenHomeAndIsCreated) {
    vexatest::TempDir dir;
    engine::Paths::SetPersistentDataPath("");
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
        std::string path = engine::Paths::PersistentDataPath();
        EXPECT_EQ(fs::path(path), dir / "xdg" / "vexa");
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

TEST(Paths, StateFolderFollowsXdgStateThenHomeAndTheDataFolderOverride) {
    vexatest::TempDir dir;
    engine::Paths::SetPersistentDataPath("");
    ScopedEnv data("XDG_DATA_HOME", (dir / "data-home").c_str());
    ScopedEnv home("HOME", (dir / "home").c_str());
    struct Case {
        const char* name;
        std::optional<std::string> xdgState;
        fs::path expected;
    };
    const Case cases[] = {
        {"XDG_STATE_HOME", (dir / "state").string(), dir / "state" / "vexa"},
        {"unset", std::nullopt, dir / "home" / ".local" / "state" / "vexa"},
        {"relative, so invalid", "relative/state", dir / "home" / ".local" / "state" / "vexa"},
    };
    for (const Case& c : cases) {
        ScopedEnv state("XDG_STATE_HOME", c.xdgState ? c.xdgState->c_str() : nullptr);
        const std::string path = engine::Paths::StatePath();
        EXPECT_EQ(fs::path(path), c.expected) << c.name;
        EXPECT_TRUE(fs::is_directory(path)) << c.name;
        EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
            << c.name;
    }
    ScopedEnv state("XDG_STATE_HOME", (dir / "state").c_str());
    engine::Paths::SetPersistentDataPath((dir / "one-folder").string());
    EXPECT_EQ(engine::Paths::StatePath(), (dir / "one-folder").string()) << "--data-dir keeps the logs with the saves";
    engine::Paths::SetPersistentDataPath("");
}

TEST(Paths, OverridesWinAndEmptyRestoresTheDefault) {
    vexatest::TempDir dir;
    ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str()); // keeps the default away from the real home
    engine::Paths::SetPersistentDataPath((dir / "data/").string());
    EXPECT_EQ(engine::Paths::PersistentDataPath(), (dir / "data").string());
    EXPECT_TRUE(fs::is_directory(dir / "data"));
    engine::Paths::SetPersistentDataPath("");
    EXPECT_EQ(fs::path(engine::Paths::PersistentDataPath()), dir / "xdg" / "vexa");

    EXPECT_EQ(fs::path(engine::Paths::AssetsPath()), fs::path(VEXA_ASSETS_DIR).lexically_normal());
    engine::Paths::SetAssetsPath((dir / "assets").string());
    EXPECT_EQ(engine::Paths::StreamingAssetsPath(), (dir / "assets" / "StreamingAssets").string());
    engine::Paths::SetStreamingAssetsPath((dir / "bundles").string());
    EXPECT_EQ(engine::Paths::StreamingAssetsPath(), (dir / "bundles").string());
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
        std::string sourceAssets = {}; // what a build tree's file names
    };
    const List standard{"/usr/local/share/vexa", "/usr/share/vexa"}; // the configured prefix is /usr/local
    const auto with = [](List head, const List& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const std::vector<Case> cases{
        {"installed", "/opt/game/bin/vexa", "", with({"/opt/game/bin/assets", "/opt/game/share/vexa"}, standard)},
        {"moved after installing", "/home/p/games/vexa/bin/vexa", "",
         with({"/home/p/games/vexa/bin/assets", "/home/p/games/vexa/share/vexa"}, standard)},
        {"run from the build tree", "/src/build/app/vexa", "",
         with({"/src/assets", "/src/build/app/assets", "/src/build/share/vexa"}, standard), "/src/assets"},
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
        search.sourceAssetsDir = c.sourceAssets;
        EXPECT_EQ(engine::Paths::AssetsCandidates(search), c.expected) << c.name;
    }
}

TEST(Paths, OnlyAProgramInsideABuildTreeLearnsTheSourceTree) {
    vexatest::TempDir dir;
    const fs::path build = dir / "src" / "build";
    fs::create_directories(build / "tests" / "engine");
    fs::create_directories(dir / "src" / "build-old" / "bin");
    std::ofstream(build / engine::Paths::BUILD_TREE_FILE) << "assets=/src/assets/\nbuilt-assets=/src/build/built\n";
    struct Case {
        const char* name;
        fs::path executable;
        std::string assets, built;
    };
    const Case cases[] = {
        {"at the top of the build tree", build / "vexa", "/src/assets", "/src/build/built"},
        {"deeper in the build tree", build / "tests" / "engine" / "test_engine", "/src/assets", "/src/build/built"},
        {"a sibling of the build tree", dir / "src" / "build-old" / "bin" / "vexa", "", ""},
        {"installed", "/usr/games/vexa", "", ""},
        {"the program's file unknown", "", "", ""},
    };
    for (const Case& c : cases) {
        const engine::Paths::BuildTree tree = engine::Paths::FindBuildTree(c.executable.string());
        EXPECT_EQ(tree.sourceAssetsDir, c.assets) << c.name;
        EXPECT_EQ(tree.builtAssetsDir, c.built) << c.name;
    }
    // A file that names no absolute folder teaches nothing: the program then searches as an installed one does.
    std::ofstream(build / engine::Paths::BUILD_TREE_FILE) << "assets=relative/assets\nbuilt-assets=\nnoise\n";
    const engine::Paths::BuildTree tree = engine::Paths::FindBuildTree((build / "vexa").string());
    EXPECT_EQ(tree.sourceAssetsDir, "");
    EXPECT_EQ(tree.builtAssetsDir, "");
}

TEST(Paths, TheFirstCandidateWithResourcesWins) {
    vexatest::TempDir dir;
    engine::Paths::AssetsSearch search;
    search.executable = (dir / "prefix" / "bin" / "vexa").string();
    search.relativeDataDir = "../share/vexa";
    search.installDataDir = (dir / "configured").string();
    search.xdgDataDirs = (dir / "xdg").string();
    fs::create_directories(dir / "prefix" / "bin" / "assets"); // an empty folder beside the program is passed by
    fs::create_directories(dir / "xdg" / "vexa" / "Settings");
    EXPECT_EQ(fs::path(engine::Paths::FindAssets(search)), dir / "xdg" / "vexa");
    fs::create_directories(dir / "prefix" / "share" / "vexa" / "Settings");
    EXPECT_EQ(fs::path(engine::Paths::FindAssets(search)), dir / "prefix" / "share" / "vexa");
    fs::remove_all(dir / "prefix");
    fs::remove_all(dir / "xdg");
    EXPECT_EQ(engine::Paths::FindAssets(search), "");

    // This test program runs from its build tree: the source tree's resources, as every test uses.
    EXPECT_EQ(fs::path(engine::Paths::FindAssets(engine::Paths::ProcessAssetsSearch())),
              fs::path(VEXA_ASSETS_DIR).lexically_normal());
}

} // namespace
