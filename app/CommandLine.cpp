#include "app/CommandLine.h"

#if VEXA_DEVELOPER_TOOLS
#include "app/DeveloperScenes.h"
#endif

#include "engine/core/Version.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace Vexa {

namespace {

/// Columns `--help` fits in: a standard terminal.
constexpr std::size_t HELP_WIDTH = 80;

/// The program's name in its help.
constexpr const char* PROGRAM_NAME = VEXA_DEVELOPER_TOOLS ? "vexa-dev" : "vexa";

/// The text with its words broken into lines of at most `width` characters (a longer word stands on a line of its
/// own); newlines already in it are kept.
std::string WrapWords(const std::string& text, std::size_t width) {
    std::string wrapped;
    std::size_t lineLength = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        if (text[start] == '\n' || text[start] == ' ') {
            if (text[start] == '\n') {
                wrapped += '\n';
                lineLength = 0;
            }
            ++start;
            continue;
        }
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::size_t length = end - start;
        if (lineLength > 0 && lineLength + 1 + length > width) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped.append(text, start, length);
        lineLength += length;
        start = end;
    }
    return wrapped;
}

/// CLI11's help with every option's description wrapped to the columns right of the option names (CLI11 indents
/// the lines after a newline to that column).
class WrappingFormatter : public CLI::Formatter {
public:
    std::string make_option_desc(const CLI::Option* option) const override {
        return WrapWords(CLI::Formatter::make_option_desc(option), HELP_WIDTH - get_column_width());
    }
};

} // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    ParseResult result;
    LaunchOptions& o = result.options;
    CLI::App app{"Vexa: roll the ball along floating obstacle courses.", PROGRAM_NAME};
    app.formatter(std::make_shared<WrappingFormatter>());
    bool version = false;
    uint32_t seed = 0;
    app.add_flag("--headless", o.headless, "Run without a window or sound device (tests, bots, benchmarks)");
    app.add_flag("--offscreen", o.offscreen, "Render with software OpenGL and no display");
    auto* developerOption =
        app.add_flag("--developer", o.developer, "Developer mode: allows the hidden developer menu");
    app.add_flag("--network", o.network, "Let a headless run reach the network (it stays offline otherwise)");
    app.add_option("--frames", o.frames, "Run this many frames, then quit")->check(CLI::NonNegativeNumber);
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random generator");
    auto* dataDirOption = app.add_option("--data-dir", o.dataDir,
                                         "Folder of saves, preferences and event logs (default $XDG_DATA_HOME/vexa)");
    app.add_option("--screenshot", o.screenshot, "Write the last frame to this PNG file");
    auto* editorOption =
        app.add_option("--editor", o.editorLevel, "Open the level editor (optionally on a level)")->expected(0, 1);
#if VEXA_DEVELOPER_TOOLS
    std::string sceneHelp = "Open a developer scene instead of the game:";
    for (const std::string& name : DeveloperSceneNames()) {
        sceneHelp += (sceneHelp.back() == ':' ? " " : ", ") + name;
    }
    auto* sceneOption = app.add_option("--scene", o.scene, sceneHelp);
#else
    // The player's program knows the developer build's options only to refuse them with the line that names that
    // build: they are left out of its help, and a --scene without a name is refused the same way.
    auto* sceneOption = app.add_option("--scene", o.scene)->expected(0, 1);
    for (CLI::Option* developerOnly : {developerOption, editorOption, sceneOption}) {
        developerOnly->group("");
    }
#endif
    app.add_option("--open-url", o.openUrl, "Start as if opened through this link (deep links)");
    app.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(64, 16384));
    app.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(64, 16384));
    app.add_flag("--version", version, "Print the version and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::ostringstream out;
        std::ostringstream err;
        int code = app.exit(error, out, err);
        result.exitCode = code;
        result.output = out.str() + err.str();
        return result;
    }
    if (version) {
        result.exitCode = 0;
        result.output = std::string("vexa ") + engine::EngineVersion() + "\n";
        return result;
    }
    if (!VEXA_DEVELOPER_TOOLS) {
        const std::pair<const CLI::Option*, const char*> developerOnly[] = {
            {sceneOption, "--scene"}, {editorOption, "--editor"}, {developerOption, "--developer"}};
        for (const auto& [option, name] : developerOnly) {
            if (option->count() > 0) {
                result.exitCode = 2;
                result.output = DeveloperOptionRefusal(name);
                return result;
            }
        }
    }
    // Asked-for options that could only be ignored are refused: an empty folder would quietly be the default
    // one, and a headless run draws no frame to write.
    const char* refusal = nullptr;
    if (dataDirOption->count() > 0 && o.dataDir.empty()) {
        refusal = "--data-dir needs a folder, and it was given an empty name";
    } else if (o.headless && !o.screenshot.empty()) {
        refusal = "--screenshot needs a drawn frame, and --headless draws none (use --offscreen)";
    }
    if (refusal != nullptr) {
        result.exitCode = 2;
        result.output = std::string("vexa: ") + refusal + "\n";
        return result;
    }
    if (*seedOption) {
        o.seed = seed;
    }
    o.editor = editorOption->count() > 0;
    return result;
}

const char* DeveloperOptionIn(const LaunchOptions& options) {
    return !options.scene.empty() ? "--scene"
           : options.editor       ? "--editor"
           : options.developer    ? "--developer"
                                  : nullptr;
}

std::string DeveloperOptionRefusal(const std::string& option) {
    return "vexa: " + option + " is not in the game; the developer build vexa-dev has it\n";
}

} // namespace Vexa
