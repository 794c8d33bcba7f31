// The executable's whole run, as main() makes it: a headless run on a fresh data folder ends with exit code 0 and
// leaves every file it wrote readable by its owner only; a headless run stays off the network unless asked.

#include "app/CommandLine.h"
#include "app/GameLaunch.h"
#include "core/InternetConnection.h"
#include "tests/support/TempDir.h"

#include "engine/net/Network.h"
#include "engine/render/Display.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(RunVexa, AHeadlessRunWritesItsFilesForTheOwnerOnly) {
    vexatest::TempDir folder;
    const std::string data = (folder.Path() / "data").string();
    std::vector<std::string> args = {"vexa", "--headless", "--frames", "120", "--seed", "3", "--data-dir", data};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    ASSERT_EQ(Vexa::RunVexa(static_cast<int>(argv.size()), argv.data()), 0);
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
        const fs::perms others = fs::perms::group_all | fs::perms::others_all;
        EXPECT_EQ(entry.status().permissions() & others, fs::perms::none) << entry.path();
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_GT(files, 0) << "the run wrote nothing";
}

TEST(RunVexa, AHeadlessRunStaysOffTheNetworkUnlessAskedAndKeepsAnAnswerSetBeforeIt) {
    using engine::Network;
    using engine::Reachability;
    struct Case {
        const char* name;
        bool network;                       // --network
        std::optional<Reachability> before; // what a test set before the launch
        Reachability during;
    };
    const Case cases[] = {
        {"plain headless run", false, std::nullopt, Reachability::None},
        {"an answer set before the launch", false, Reachability::LocalNetwork, Reachability::LocalNetwork},
        {"--network", true, Reachability::CarrierData, Reachability::CarrierData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vexatest::TempDir folder;
        Network::SetReachabilityOverride(c.before);
        Vexa::LaunchOptions options;
        options.headless = true;
        options.network = c.network;
        options.seed = 5;
        options.dataDir = (folder.Path() / "data").string();
        int code = -1;
        {
            std::unique_ptr<Vexa::GameLaunch> game = Vexa::GameLaunch::Start(options, &code);
            ASSERT_NE(game, nullptr);
            for (int frame = 0; frame < 30; ++frame) {
                game->RunFrame();
                if (frame == 0) {
                    Dromel::InternetConnection::Init(); // the game's checker, created on its first question
                }
            }
            EXPECT_EQ(Network::GetReachability(), c.during);
            EXPECT_EQ(Dromel::InternetConnection::isInternetReachable(), c.during != Reachability::None);
            EXPECT_EQ(game->Finish(), 0);
        }
        EXPECT_EQ(Network::GetReachabilityOverride(), c.before) << "the run must hand back the answer it found";
        Network::SetReachabilityOverride(std::nullopt);
    }
}

} // namespace

// Two launches in one process, the first drawing a small frame: the second, headless, measures its cameras against
// its own frame, so a swipe turns into the same push in the world as in a launch of its own.
TEST(RunVexa, AHeadlessLaunchMeasuresItsCamerasAgainstItsOwnFrame) {
    const struct { int width, height; } sizes[] = {{480, 270}, {1280, 720}};
    for (const auto& size : sizes) {
        vexatest::TempDir folder;
        Vexa::LaunchOptions options;
        options.headless = true;
        options.width = size.width;
        options.height = size.height;
        options.seed = 5;
        options.dataDir = (folder.Path() / "data").string();
        int code = -1;
        std::unique_ptr<Vexa::GameLaunch> game = Vexa::GameLaunch::Start(options, &code);
        ASSERT_NE(game, nullptr);
        game->RunFrame();
        EXPECT_EQ(engine::Display::Width(), size.width);
        EXPECT_EQ(engine::Display::Height(), size.height);
        EXPECT_EQ(game->Finish(), 0);
    }
}
