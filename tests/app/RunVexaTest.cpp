// The executable's whole run, as main() makes it: a headless run on a fresh data folder ends with exit code 0 and
// leaves every file it wrote readable by its owner only; a headless run stays off the network unless asked; a
// windowed run opens the window its desktop entry describes; the player's program refuses the developer build's
// options. (These tests link the developer build's launch; the programs themselves are run where it matters.)

#include "app/CommandLine.h"
#include "app/GameLaunch.h"
#include "core/InternetConnection.h"
#include "tests/support/TempDir.h"

#include "engine/net/Network.h"
#include "engine/platform/Window.h"
#include "engine/render/Display.h"
#include "engine/storage/FolderLock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

int RunGame(std::vector<std::string> args) {
    args.insert(args.begin(), "vexa");
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    return Vexa::RunVexa(static_cast<int>(argv.size()), argv.data());
}

/// Every file below the folder with its size and modification time, to see that a run touched nothing.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Snapshot(const fs::path& folder) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().string()] = {entry.file_size(), entry.last_write_time()};
        }
    }
    return files;
}

// Options that could only be ignored are refused before anything starts: nothing is created.
TEST(RunVexa, OptionsItCannotHonourAreRefusedWithOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    vexatest::TempDir folder;
    const std::string data = (folder.Path() / "data").string();
    // A data folder that is a file, or one that cannot be made (a file stands where a parent folder would).
    const std::string file = (folder.Path() / "a-file").string();
    { std::ofstream(file) << "not a folder"; }
    const Case cases[] = {
        {{"--headless", "--frames", "3", "--data-dir", ""}, "--data-dir needs a folder"},
        {{"--headless", "--frames", "3", "--data-dir", data, "--screenshot", (folder.Path() / "h.png").string()},
         "--screenshot needs a drawn frame"},
        {{"--headless", "--frames", "3", "--data-dir", file}, "cannot hold the saves: it names something"},
        {{"--headless", "--frames", "3", "--data-dir", file + "/saves"}, "cannot hold the saves: it cannot be made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        testing::internal::CaptureStderr();
        const int code = RunGame(c.args);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_FALSE(fs::exists(data));
        EXPECT_FALSE(fs::exists(folder.Path() / "h.png"));
    }
}

// One game at a time on a data folder: a second start on it stops at once, naming the folder, and touches nothing.
TEST(RunVexa, ASecondGameOnTheSameDataFolderIsRefusedAndTouchesNothing) {
    vexatest::TempDir folder;
    const std::string data = (folder.Path() / "data").string();
    Vexa::LaunchOptions options;
    options.headless = true;
    options.seed = 5;
    options.dataDir = data;
    int code = -1;
    {
        std::unique_ptr<Vexa::GameLaunch> first = Vexa::GameLaunch::Start(options, &code);
        ASSERT_NE(first, nullptr);
        for (int frame = 0; frame < 120; ++frame) {
            first->RunFrame();
        }
        const auto before = Snapshot(data);
        testing::internal::CaptureStderr();
        EXPECT_NE(RunGame({"--headless", "--frames", "60", "--data-dir", data}), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("the data folder " + data + " is in use by another running game"), std::string::npos)
            << said;
        EXPECT_EQ(Snapshot(data), before);
        for (int frame = 0; frame < 30; ++frame) {
            first->RunFrame(); // the first game goes on
        }
        EXPECT_EQ(first->Finish(), 0);
    }
    EXPECT_EQ(RunGame({"--headless", "--frames", "3", "--data-dir", data}), 0) << "the lock went with the first game";
}

// The lock is the system's: a game killed with SIGKILL leaves nothing that blocks the next start.
TEST(RunVexa, AGameKilledOutrightDoesNotBlockTheNextStart) {
    vexatest::TempDir folder;
    const std::string data = (folder.Path() / "data").string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The game's own executable, running until it is killed.
        execl(VEXA_EXECUTABLE, VEXA_EXECUTABLE, "--headless", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Wait until the game holds its folder.
    const std::string lockFile = data + "/" + engine::FolderLock::FILE_NAME;
    bool held = false;
    for (int attempt = 0; attempt < 600 && !held; ++attempt) {
        const int descriptor = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor >= 0) {
            held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0;
            ::close(descriptor);
        }
        if (!held) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(held) << "the game never took its data folder";
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(fs::exists(lockFile)) << "the killed game left its lock file";
    EXPECT_EQ(RunGame({"--headless", "--frames", "3", "--data-dir", data}), 0);
}

/// What a run of a program printed and how it ended.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Runs the program with the arguments (no shell), its output going to files of the folder.
ProgramRun RunProgram(const char* program, const std::vector<std::string>& args, const fs::path& folder) {
    const std::string outFile = (folder / "out.txt").string();
    const std::string errFile = (folder / "err.txt").string();
    const pid_t child = fork();
    if (child == 0) {
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) {
            _exit(126);
        }
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        execv(program, argv.data());
        _exit(127);
    }
    ProgramRun run;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    run.out = vexatest::ReadFileBytes(outFile);
    run.err = vexatest::ReadFileBytes(errFile);
    return run;
}

// The player's program holds the game alone: each option of the developer build is refused before anything
// starts, with exit code 2 and one line that names the developer build, and its help lists none of them. The
// developer build takes the same options.
TEST(RunVexa, ThePlayersProgramRefusesEachDeveloperOptionWithOneLineNamingTheDeveloperBuild) {
    struct Case {
        std::vector<std::string> args;
        const char* option;
    };
    vexatest::TempDir folder;
    const std::string data = (folder.Path() / "data").string();
    const Case cases[] = {
        {{"--scene", "ball-test"}, "--scene"},
        {{"--scene=playtest"}, "--scene"},
        {{"--scene"}, "--scene"},
        {{"--editor"}, "--editor"},
        {{"--editor", "001_v01"}, "--editor"},
        {{"--developer"}, "--developer"},
        {{"--headless", "--frames", "3", "--developer"}, "--developer"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", data});
        SCOPED_TRACE(args[0] + (args.size() > 3 ? " " + args[1] : std::string()));
        const ProgramRun run = RunProgram(VEXA_EXECUTABLE, args, folder.Path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err,
                  std::string("vexa: ") + c.option + " is not in the game; the developer build vexa-dev has it\n");
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(data)) << "nothing is made for a refused launch";
    }
    const ProgramRun help = RunProgram(VEXA_EXECUTABLE, {"--help"}, folder.Path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos) << help.out;
    const ProgramRun developerHelp = RunProgram(VEXA_DEV_EXECUTABLE, {"--help"}, folder.Path());
    EXPECT_EQ(developerHelp.exitCode, 0);
    for (const char* option : {"--scene", "--editor", "--developer"}) {
        EXPECT_EQ(help.out.find(option), std::string::npos) << option << " is in the player's help:\n" << help.out;
        EXPECT_NE(developerHelp.out.find(option), std::string::npos) << option << " is not in vexa-dev's help";
    }
}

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

TEST(RunVexa, TheWindowIsNamedVexaWithItsDesktopEntrysClassAndTheGamesIcon) {
    Vexa::LaunchOptions options;
    options.width = 320;
    options.height = 240;
    const engine::WindowOptions window = Vexa::LaunchWindow(options);
    EXPECT_EQ(window.title, "Vexa");
    // The desktop matches the window with its entry by this class: the entry's StartupWMClass is the same id.
    EXPECT_EQ(window.wmClass, VEXA_APP_ID);
    EXPECT_EQ(window.width, 320);
    EXPECT_EQ(window.height, 240);
    EXPECT_EQ(window.icon.width, 128) << "the build renders the icon into the game's resources";
    EXPECT_EQ(window.icon.height, 128);
    ASSERT_EQ(window.icon.rgba.size(), 128u * 128u * 4u);
    // Rows top first, as the window system takes them: the rounded tile's corner is clear, the ball (red) sits
    // above the course block (green).
    const auto pixel = [&window](int x, int y) { return &window.icon.rgba[(static_cast<size_t>(y) * 128 + x) * 4]; };
    EXPECT_EQ(pixel(0, 0)[3], 0);
    EXPECT_GT(pixel(64, 40)[0], pixel(64, 40)[1]) << "red above";
    EXPECT_GT(pixel(64, 90)[1], pixel(64, 90)[0]) << "green below";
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
