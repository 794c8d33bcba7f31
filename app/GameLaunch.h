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

#include "app/CommandLine.h"

#include <memory>

namespace engine {
class Application;
class RenderSystem;
} // namespace engine

namespace Vexa {

class GameLaunch {
public:
    /// Builds everything the options ask for and starts the game (or the editor, or a developer scene). Null when
    /// it cannot start (no window, no GL, an unknown scene), with the process exit code in *exitCode; the reason has
    /// been logged.
    static std::unique_ptr<GameLaunch> Start(const LaunchOptions& options, int* exitCode);
    /// Finishes the run if Finish was not called, then takes the systems down in the reverse order of Start.
    ~GameLaunch();
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;

    engine::Application& App();
    /// What draws the frames (the null renderer of headless runs).
    engine::RenderSystem& Renderer();
    /// Runs one frame.
    void RunFrame();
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

/// What main() does: parses argv, starts the game and runs it; returns the process exit code.
int RunVexa(int argc, char** argv);

} // namespace Vexa
