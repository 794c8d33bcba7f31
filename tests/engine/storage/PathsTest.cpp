// Where the data and resource folders are, and how overrides and the environment move them.

#include "engine/storage/Paths.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) {
            previous = old;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> previous;
};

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

} // namespace
