#pragma once
// A headless world with the input and UI systems on a 1080x1920 portrait screen, and one-line builders of the
// interface pieces the tests drive: a canvas, elements with transitions, windows, buttons, a window manager with
// its underlay. Taps go through the real event system from scripted touches.

#include "engine/input/InputSystem.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
class EventSystem;
class GameObject;
} // namespace engine

namespace Vexa {
class Overlay;
class UIButton;
class UIWindow;
class UIWindowManager;
enum class WindowType;
} // namespace Vexa

namespace vexatest {

class UIFixture : public testing::Test {
protected:
    static constexpr int SCREEN_WIDTH = 1080;
    static constexpr int SCREEN_HEIGHT = 1920;

    void SetUp() override;
    void TearDown() override;

    /// An overlay canvas at scale 1 covering the screen (one UI unit = one pixel).
    engine::GameObject* MakeCanvas();
    /// A rect object under the parent, centred at a screen point (anchors at the parent's lower-left corner).
    engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name, engine::Vector2 center,
                                 engine::Vector2 size);
    /// A UIButton on a toolkit button with an image.
    Vexa::UIButton* MakeButton(engine::GameObject* parent, const std::string& name, engine::Vector2 center,
                               engine::Vector2 size);
    /// A window manager with a full-screen underlay under the canvas.
    Vexa::UIWindowManager* MakeWindowManager(engine::GameObject* canvas);
    /// A registered window (scale-with-alpha transition of 0.1 s unless noTransition) with an optional close
    /// button, placed hidden.
    Vexa::UIWindow* MakeWindow(engine::GameObject* canvas, const std::string& name, Vexa::WindowType type,
                               bool withCloseButton, bool clickOutside, bool noTransition = false);
    /// A tap at a screen point, stepping until it is done.
    void Tap(engine::Vector2 at);
    /// Seconds to frames at 60 per second, rounded up.
    void StepSeconds(float seconds);

    std::unique_ptr<HeadlessWorld> world;
    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::UiSystem> ui;
    engine::EventSystem* events = nullptr;
};

} // namespace vexatest
