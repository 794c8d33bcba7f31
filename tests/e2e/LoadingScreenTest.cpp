// The loading splash offscreen, as main() starts the game: the frames it keeps on screen instead of drawing show
// exactly what drawing them would show, and most of the loading's frames are kept; until its fade the splash hides
// the interface that loading builds behind it.

#include "app/GameLaunch.h"
#include "engine/gui/GuiSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenHold.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "flow/SplashScreen.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

// The game started offscreen as main() starts it, on a fresh data folder. A debug build plays in developer mode,
// whose developer interface counts as changing every frame: hidden, the loading frames are what a player's build
// shows.
std::unique_ptr<Vexa::GameLaunch> StartOffscreen(const vexatest::TempDir& folder) {
    Vexa::LaunchOptions options;
    options.offscreen = true;
    options.dataDir = folder.Path().string();
    options.seed = 1;
    int exitCode = 0;
    std::unique_ptr<Vexa::GameLaunch> game = Vexa::GameLaunch::Start(options, &exitCode);
    EXPECT_NE(game, nullptr) << "exit code " << exitCode;
    if (engine::GuiSystem* gui = engine::GuiSystem::Current(); game != nullptr && gui != nullptr) {
        gui->SetVisible(false);
    }
    return game;
}

TEST(LoadingScreen, AKeptFrameShowsWhatDrawingItWouldAndMostLoadingFramesAreKept) {
    vexatest::TempDir folder;
    std::unique_ptr<Vexa::GameLaunch> game = StartOffscreen(folder);
    ASSERT_NE(game, nullptr);
    engine::RenderSystem& renderer = game->Renderer();
    int held = 0;
    int heldFrames = 0; // frames until the splash let the screen go
    for (int frame = 1; frame <= 600 && (frame < 10 || engine::ScreenHold::Held()); ++frame) {
        game->RunFrame();
        heldFrames = frame;
        if (!renderer.Stats().held) {
            continue;
        }
        ++held;
        const auto kept = renderer.CaptureScreen();
        renderer.RenderFrame();
        const auto drawn = renderer.CaptureScreen();
        ASSERT_TRUE(kept->GetPixels32() == drawn->GetPixels32()) << "the picture kept at frame " << frame;
    }
    EXPECT_FALSE(engine::ScreenHold::Held()) << "the splash lets the screen go when loading ends";
    EXPECT_GT(held, heldFrames / 2) << held << " of " << heldFrames << " loading frames kept";
    game->Finish();
}

// Every frame from the start until the picture begins to fade shows the splash alone: drawn again with every
// interface canvas switched off, the screen is the same (the menu that loading's end builds, among others, is
// under the picture).
TEST(LoadingScreen, TheInterfaceStaysUnderThePictureUntilItFades) {
    vexatest::TempDir folder;
    std::unique_ptr<Vexa::GameLaunch> game = StartOffscreen(folder);
    ASSERT_NE(game, nullptr);
    engine::RenderSystem& renderer = game->Renderer();
    int checked = 0;
    bool menuBuilt = false;
    for (int frame = 1; frame <= 600; ++frame) {
        game->RunFrame();
        const auto* splash = engine::Scene::Current()->FindObjectOfType<Vexa::SplashScreen>();
        if (splash == nullptr || splash->GetAlpha() < 1.0f) {
            break;
        }
        renderer.RenderFrame();
        const auto withInterface = renderer.CaptureScreen();
        std::vector<engine::Canvas*> switchedOff;
        for (engine::Canvas* canvas : engine::Canvas::All()) {
            if (canvas->IsEnabled()) {
                canvas->SetEnabled(false);
                switchedOff.push_back(canvas);
            }
        }
        renderer.RenderFrame();
        const auto withoutInterface = renderer.CaptureScreen();
        for (engine::Canvas* canvas : switchedOff) {
            canvas->SetEnabled(true);
        }
        menuBuilt = menuBuilt || splash->finishLoadingStarted;
        ++checked;
        ASSERT_TRUE(withInterface->GetPixels32() == withoutInterface->GetPixels32())
            << "the interface shows over the splash at frame " << frame;
    }
    EXPECT_TRUE(menuBuilt) << "checked up to the fade, after the end of loading (" << checked << " frames)";
    game->Finish();
}

} // namespace
} // namespace e2e
