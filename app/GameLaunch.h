#pragma once
// The start-up of the vexa executable, kept out of main() so that the end-to-end tests start the game exactly as a
// player does: the same presentation, clock, systems, scene, services and loading sequence, from the same options.
//
//     int code = 0;
//     std::unique_ptr<GameLaunch> game = GameLaunch::Start(options, &code);
//     if (game) { code = game->Run(); }
//
// Tests step it with RunFrame() and end it with Finish(), which delivers the quit hooks (the save on quit) as a
// window close does.
//
// One source, two programs: the player's `vexa` (vexa_app) holds the game alone and refuses the developer options;
// the developer build `vexa-dev` (vexa_app_dev, compiled with VEXA_DEVELOPER_TOOLS) adds the developer scenes, the
// level editor and, in developer mode, the hidden developer menu and the respawner the loading's end makes.

#include "app/CommandLine.h"

#include <memory>
#include <string>

#include "engine/platform/Window.h"

namespace engine {
class Application;
class RenderSystem;
} // namespace engine

namespace Vexa {

class LevelEditorApp;

class GameLaunch {
public:
    /// Builds everything the options ask for and starts the game (or the editor, or a developer scene). Null when
    /// it cannot start (no window, no GL, an unknown scene, a developer option in the player's program), with the
    /// process exit code in *exitCode; the reason has been logged.
    static std::unique_ptr<GameLaunch> Start(const LaunchOptions& options, int* exitCode);
    /// Finishes the run if Finish was not called, then takes the systems down in the reverse order of Start.
    ~GameLaunch();
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;

    engine::Application& App();
    /// The level editor of an editor launch (--editor), else null (always in the player's program).
    LevelEditorApp* Editor();
    /// What draws the frames (the null renderer of headless runs).
    engine::RenderSystem& Renderer();
    /// Runs one frame.
    void RunFrame();
    /// Writes the next drawn frame to the PNG file (nothing in a headless run, which draws none).
    void RequestScreenshot(const std::string& path);
    /// Runs frames until a quit is asked or the options' frame limit is reached, prints the summary line and
    /// finishes; returns the process exit code.
    int Run();
    /// Delivers the quit hooks once (what a window close leads to); returns the process exit code (1 when a
    /// screenshot was asked for and not written).
    int Finish();

private:
    struct Parts;
    explicit GameLaunch(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts;
};

/// The window a windowed launch opens: the game's name as its title, the class its desktop entry names
/// (StartupWMClass), the options' size and the icon the build renders into the resources (none, with a log line,
/// when they lack it).
engine::WindowOptions LaunchWindow(const LaunchOptions& options);
/// Makes the launch's data folder the process's and returns it, without creating it: the options' folder (the
/// command line has refused an empty --data-dir), else the default one, $XDG_DATA_HOME/vexa or
/// ~/.local/share/vexa (engine::Paths), even when an earlier launch in this process chose another. The one place
/// the game, the editor and the developer scenes get their data folder from.
std::string UseDataFolder(const LaunchOptions& options);

/// The links between the subsystems that every launch makes once, the game, the editor with its play-test and the
/// developer scenes alike: the services, the level, menu and races services, the level links and, in the developer
/// build, the developer tools' services.
void InstallGameWiring();

/// What main() does: parses argv, starts the game and runs it; returns the process exit code.
int RunVexa(int argc, char** argv);

} // namespace Vexa
