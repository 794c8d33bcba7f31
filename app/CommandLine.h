#pragma once
// The options of the vexa executable, parsed from argv. Kept apart from main() so tests can parse command lines.
// The player's program `vexa` and the developer build `vexa-dev` compile this one parser: the developer options
// (--scene, --editor, --developer) are the developer build's, and the player's program refuses them.

#include <cstdint>
#include <optional>
#include <string>

namespace Vexa {

/// Everything the command line can set; defaults are an ordinary windowed run.
struct LaunchOptions {
    bool headless = false;        ///< No window, no GL, no sound device.
    bool offscreen = false;       ///< Render with software OpenGL and no display.
    bool developer = false;       ///< Developer mode: the hidden developer menu may open.
    bool network = false;         ///< A headless run may reach the network (windowed runs always may).
    int frames = -1;              ///< Frames to run before quitting; -1 runs until quit.
    std::optional<uint32_t> seed; ///< Seed of the global random generator.
    std::string dataDir;          ///< Data folder; empty means $XDG_DATA_HOME/vexa.
    std::string screenshot;       ///< PNG written from the last frame; empty writes none.
    bool editor = false;          ///< Start the level editor instead of the game.
    std::string editorLevel;      ///< Level the editor opens; empty opens none.
    std::string scene;            ///< A developer scene to open instead of the game ("ball-test"); empty for the game.
    std::string openUrl;          ///< A link the game was opened with (deep link); empty when none.
    int width = 1280;             ///< Window width, pixels.
    int height = 720;             ///< Window height, pixels.
};

/// Outcome of parsing: either options to run with, or an exit code (help, version, bad arguments).
struct ParseResult {
    LaunchOptions options;
    std::optional<int> exitCode; ///< Set when the program must exit at once.
    std::string output;          ///< Text to print (help, version or the error).
};

/// Parses argv; never throws.
ParseResult ParseCommandLine(int argc, const char* const* argv);

/// The first developer option the options ask for ("--scene", "--editor" or "--developer"), else null.
const char* DeveloperOptionIn(const LaunchOptions& options);
/// The one line (with its newline) the player's program refuses a developer option with: it names the developer
/// build, which has the option.
std::string DeveloperOptionRefusal(const std::string& option);

} // namespace Vexa
