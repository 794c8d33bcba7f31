#pragma once
// A headless world with the input and UI systems and a 400x300 screen, plus one-line builders of canvases and
// controls for the UI tests. Canvases here use scale 1 (one UI unit = one pixel) unless a test asks otherwise.

#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
class Button;
class Canvas;
class EventSystem;
class GameObject;
class Image;
class InputScript;
} // namespace engine

namespace vexatest {

class UiFixture : public testing::Test {
protected:
    static constexpr int SCREEN_WIDTH = 400;
    static constexpr int SCREEN_HEIGHT = 300;

    void SetUp() override;
    void TearDown() override;

    /// A screen-space overlay canvas at scale 1 covering the screen.
    engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
    /// A button with an image, centred at a screen point, of a size in pixels.
    engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, engine::Vector2 center,
                               engine::Vector2 size);
    /// Plays the script from the next frame and steps until it is done (plus one frame).
    void Play(engine::InputScript script);

    std::unique_ptr<HeadlessWorld> world;
    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::UiSystem> ui;
    engine::EventSystem* events = nullptr;
};

} // namespace vexatest
