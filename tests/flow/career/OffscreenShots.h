#pragma once
// Software-OpenGL drawing for a headless game test: a phone-sized offscreen presentation and a UI system that
// draws through it, attached to the test's application, and pictures of the next frame written to a folder named
// by an environment variable (the test's own temporary folder when unset). Software GL costs far more than the
// game's own frame, so only the frames of a picture are drawn: the renderer joins the frame loop for a shot and
// leaves it after; between shots the game and the UI's layout and events run as usual.

#include "engine/runtime/Application.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/Display.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Vexa::careertest {

class OffscreenShots {
public:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;

    /// Creates the presentation and the UI system and attaches both; false when no offscreen context exists.
    bool Attach(engine::Application& app, int width = WIDTH, int height = HEIGHT) {
        engine::WindowOptions size; // an offscreen presentation takes the size alone
        size.width = width;
        size.height = height;
        presentation = engine::Presentation::Create(engine::PresentationMode::Offscreen, size);
        if (presentation == nullptr) {
            return false;
        }
        // The offscreen context has no window to report its size: the pointer readers get it here.
        engine::ScreenInfo screen;
        screen.pixelWidth = screen.windowWidth = width;
        screen.pixelHeight = screen.windowHeight = height;
        engine::Input::State().SetScreen(screen);
        // The renderer sets the display size when it draws; the frames between pictures need it too (cameras and
        // the UI measure against it).
        displayBefore = {engine::Display::Width(), engine::Display::Height()};
        engine::Display::SetSize(width, height);
        uiSystem = std::make_unique<engine::UiSystem>(&presentation->Renderer());
        app.AddSystem(uiSystem.get());
        application = &app;
        return true;
    }
    void Detach() {
        engine::Input::State().SetScreen(engine::ScreenInfo());
        engine::Display::SetSize(displayBefore.first, displayBefore.second);
        if (application != nullptr) {
            application->RemoveSystem(uiSystem.get());
            application = nullptr;
        }
    }
    /// Draws the next frames (step runs them) into <folder>/<file>; true once written.
    bool Shoot(const char* folderVariable, const std::string& file, const std::function<void()>& step) {
        const char* folder = std::getenv(folderVariable);
        const std::filesystem::path dir = folder != nullptr ? std::filesystem::path(folder) : pictures.Path();
        std::filesystem::create_directories(dir);
        const std::filesystem::path path = dir / file;
        std::filesystem::remove(path);
        presentation->Attach(*application);
        presentation->Renderer().RequestScreenshot(path.string());
        step();
        presentation->Detach(*application);
        std::error_code error;
        return presentation->Renderer().LastScreenshotWritten() && std::filesystem::file_size(path, error) > 0;
    }

    /// The frame drawn last.
    std::shared_ptr<engine::Texture2D> Capture() const { return presentation->Renderer().CaptureScreen(); }

private:
    vexatest::TempDir pictures;
    std::unique_ptr<engine::Presentation> presentation;
    std::unique_ptr<engine::UiSystem> uiSystem;
    engine::Application* application = nullptr;
    std::pair<int, int> displayBefore{engine::Display::Width(), engine::Display::Height()};
};

/// A headless game fixture (one with a `physics` world, `Step` and the gtest hooks) that draws through
/// OffscreenShots: `class MyShots : public WithOffscreenShots<CareerGame> {};` then `Shoot("VAR", "a.png")`.
template <class Game> class WithOffscreenShots : public Game {
protected:
    void SetUp() override {
        ASSERT_TRUE(shots.Attach(this->physics.World().GetApplication()));
        Game::SetUp();
    }
    void TearDown() override {
        Game::TearDown();
        shots.Detach();
    }
    /// Draws the next frames into <folder in folderVariable>/<file>; true once written.
    bool Shoot(const char* folderVariable, const std::string& file) {
        return shots.Shoot(folderVariable, file, [this] { this->Step(2); });
    }

    OffscreenShots shots;
};

} // namespace Vexa::careertest
