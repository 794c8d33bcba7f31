/*
 * Checks what a command line turns into: launch options, or an exit code with the text to print.
 * The tests go through Parse, which stands in for main's argument array, and look at exitCode
 * first, since an empty one means the launch goes on. The last test also applies the parsed
 * options, and so works on state outside the parse result: the environment and the engine's chosen
 * data path.
 */
#include "app/CommandLine.h"
#include "app/DeveloperScenes.h"
#include "app/GameLaunch.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include "engine/storage/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

Vexa::ParseResult Parse(std::vector<const char*> args) {
    // The parser expects the program's name in the first slot, as main receives it; without it the
    // first real argument would be taken for the name.
    args.insert(args.begin(), "vexa");
    return Vexa::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

} // namespace

TEST(CommandLine, HeadlessRunWithFramesSeedAndDataDir) {
    auto result = Parse({"--headless", "--frames", "120", "--seed", "7", "--data-dir", "/tmp/x"});
    ASSERT_FALSE(result.exitCode);
    EXPECT_TRUE(result.options.headless);
    EXPECT_EQ(result.options.frames, 120);
    ASSERT_TRUE(result.options.seed);
    EXPECT_EQ(*result.options.seed, 7u);
    EXPECT_EQ(result.options.dataDir, "/tmp/x");
    EXPECT_FALSE(result.options.editor);
    EXPECT_FALSE(result.options.network) << "a headless run stays off the network unless asked";
    EXPECT_TRUE(Parse({"--headless", "--network"}).options.network);
}

// Help and version count as success with code 0, while a bad value (105) and an unknown option
// (109) have codes of their own. Only a fragment of each text is checked, so the wording around it
// can change.
TEST(CommandLine, HelpVersionAndErrorsExitAtOnce) {
    struct Case {
        std::vector<const char*> args;
        int code;
        const char* text;
    };
    for (const Case& c : {Case{{"--help"}, 0, "--headless"}, Case{{"--version"}, 0, "vexa "},
                          Case{{"--frames", "-3"}, 105, "frames"}, Case{{"--bogus"}, 109, "bogus"}}) {
        auto result = Parse(c.args);
        // Has to be an ASSERT, as the next line dereferences the optional.
        ASSERT_TRUE(result.exitCode) << c.args[0];
        EXPECT_EQ(*result.exitCode, c.code) << c.args[0];
        EXPECT_NE(result.output.find(c.text), std::string::npos) << result.output;
    }
}

TEST(CommandLine, HelpFitsATerminalAndStillNamesEverySceneAndOption) {
    const std::string help = Parse({"--help"}).output;
    std::istringstream lines(help);
    std::string joined; // the help with its line breaks and indents undone
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80u) << line;
        // A blank line has no first non-space character, and calling substr with npos would throw.
        // The other lines lose their indent and gain one space, so "saves," at a line's end and
        // "preferences" on the next join as "saves, preferences".
        const size_t text = line.find_first_not_of(' ');
        if (text != std::string::npos) {
            joined += " " + line.substr(text);
        }
    }
    for (const std::string& scene : Vexa::DeveloperSceneNames()) {
        // The leading space makes the name start a word: a scene "test" would not be found inside
        // "ball-test".
        EXPECT_NE(joined.find(" " + scene), std::string::npos) << scene << " is missing from:\n" << help;
    }
    for (const char* option : {"--headless", "--data-dir", "--scene", "--width", "--version"}) {
        // With a space on both sides, "--scene" is not satisfied by a longer option that begins
        // the same way.
        EXPECT_NE(joined.find(std::string(" ") + option + " "), std::string::npos) << option;
    }
    EXPECT_NE(joined.find("Folder of saves, preferences and event logs (default $XDG_DATA_HOME/vexa)"),
              std::string::npos)
        << "a description broken over lines keeps every word";
}

// The level after --editor is optional, and giving one still switches the editor on.
TEST(CommandLine, EditorWithAndWithoutLevel) {
    EXPECT_TRUE(Parse({"--editor"}).options.editor);
    auto withLevel = Parse({"--editor", "Level_1_v1"});
    EXPECT_TRUE(withLevel.options.editor);
    EXPECT_EQ(withLevel.options.editorLevel, "Level_1_v1");
}

// The data folder a launch runs on: the --data-dir folder (made absolute), else $XDG_DATA_HOME/vexa when that is
// absolute, else ~/.local/share/vexa; a launch without a folder is back on the default whatever the one before it
// chose. Choosing creates nothing, and an empty --data-dir is refused rather than taken for the default.
TEST(CommandLine, TheDataFolderIsTheChosenOneElseTheXdgOneElseTheHomeOne) {
    namespace fs = std::filesystem;
    vexatest::TempDir dir;
    const std::string xdg = (dir / "xdg").string();
    const std::string home = (dir / "home").string();
    // The home fallback now resolves inside the temporary folder, so the real home plays no part
    // in the results.
    vexatest::ScopedEnv homeVariable("HOME", home.c_str());
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* xdgDataHome;
        fs::path expected;
    };
    // The order matters: the third case chooses no folder right after two that did. Paths compare
    // element by element, and "saves/" has an empty last element that "saves" lacks, so the first
    // case also requires the trailing slash to be dropped.
    const Case cases[] = {
        {"a chosen folder wins over the XDG one",
         {"--data-dir", (dir / "saves/").string()},
         xdg.c_str(),
         dir / "saves"},
        {"a relative folder is made absolute",
         {"--data-dir", "relative/saves"},
         xdg.c_str(),
         fs::current_path() / "relative" / "saves"},
        {"none chosen after a chosen one: the XDG one", {}, xdg.c_str(), fs::path(xdg) / "vexa"},
        {"a relative XDG_DATA_HOME is ignored", {}, "relative/xdg", fs::path(home) / ".local" / "share" / "vexa"},
        {"no XDG_DATA_HOME", {}, nullptr, fs::path(home) / ".local" / "share" / "vexa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case and put in place before parsing and choosing; a null pointer
        // stands for the variable being absent.
        vexatest::ScopedEnv xdgVariable("XDG_DATA_HOME", c.xdgDataHome);
        std::vector<const char*> args;
        for (const std::string& arg : c.args) {
            // These pointers lead into the strings of the case table, which outlives the parse;
            // the loop variable must stay a reference, or they would dangle.
            args.push_back(arg.c_str());
        }
        const Vexa::ParseResult parsed = Parse(args);
        ASSERT_FALSE(parsed.exitCode) << parsed.output;
        EXPECT_EQ(fs::path(Vexa::UseDataFolder(parsed.options)), c.expected);
        EXPECT_EQ(fs::path(engine::Paths::ChosenPersistentDataPath()), c.expected);
        EXPECT_FALSE(fs::exists(c.expected));
    }
    engine::Paths::SetPersistentDataPath("");

    // The refusal comes from parsing itself, before any folder is chosen, and has exit code 2
    // instead of the 105 and 109 expected above.
    const Vexa::ParseResult empty = Parse({"--data-dir", ""});
    ASSERT_TRUE(empty.exitCode);
    EXPECT_EQ(*empty.exitCode, 2);
    EXPECT_NE(empty.output.find("--data-dir needs a folder"), std::string::npos) << empty.output;
}
