#include "app/CommandLine.h"
#include "app/DeveloperScenes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

Vexa::ParseResult Parse(std::vector<const char*> args) {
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

TEST(CommandLine, HelpVersionAndErrorsExitAtOnce) {
    struct Case {
        std::vector<const char*> args;
        int code;
        const char* text;
    };
    for (const Case& c : {Case{{"--help"}, 0, "--headless"}, Case{{"--version"}, 0, "vexa "},
                          Case{{"--frames", "-3"}, 105, "frames"}, Case{{"--bogus"}, 109, "bogus"}}) {
        auto result = Parse(c.args);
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
        const size_t text = line.find_first_not_of(' ');
        if (text != std::string::npos) {
            joined += " " + line.substr(text);
        }
    }
    for (const std::string& scene : Vexa::DeveloperSceneNames()) {
        EXPECT_NE(joined.find(" " + scene), std::string::npos) << scene << " is missing from:\n" << help;
    }
    for (const char* option : {"--headless", "--data-dir", "--scene", "--width", "--version"}) {
        EXPECT_NE(joined.find(std::string(" ") + option + " "), std::string::npos) << option;
    }
    EXPECT_NE(joined.find("Folder of saves, preferences and event logs (default $XDG_DATA_HOME/vexa)"),
              std::string::npos)
        << "a description broken over lines keeps every word";
}

TEST(CommandLine, EditorWithAndWithoutLevel) {
    EXPECT_TRUE(Parse({"--editor"}).options.editor);
    auto withLevel = Parse({"--editor", "Level_1_v1"});
    EXPECT_TRUE(withLevel.options.editor);
    EXPECT_EQ(withLevel.options.editorLevel, "Level_1_v1");
}
