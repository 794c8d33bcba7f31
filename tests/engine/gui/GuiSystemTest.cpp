// The developer GUI in software GL: it draws over the frame, a scripted mouse clicks its buttons, and its settings
// file goes to the data folder, not the working directory.

#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Paths.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace engine;

namespace vexatest {
namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;

class GuiSystemTest : public testing::Test {
protected:
    void SetUp() override {
        Paths::SetPersistentDataPath(dataDir.Path().string());
        Input::State().Reset();
        Input::State().SetScreen({WIDTH, HEIGHT, WIDTH, HEIGHT, 0.0f});
        context = OffscreenContext::Create(WIDTH, HEIGHT);
        ASSERT_NE(context, nullptr) << "an EGL surfaceless OpenGL 3.3 context is required";
        renderer = std::make_unique<RenderSystem>(context.get());
        Display::SetSize(WIDTH, HEIGHT);
        world = std::make_unique<HeadlessWorld>();
        world->AddSystem(&input);
        world->AddSystem(renderer.get());
    }
    void TearDown() override {
        world->RemoveSystem(renderer.get());
        world->RemoveSystem(&input);
        world.reset();
        renderer.reset();
        context.reset();
        Input::State().Reset();
        Paths::SetPersistentDataPath("");
    }

    TempDir dataDir;
    InputSystem input;
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<RenderSystem> renderer;
    std::unique_ptr<HeadlessWorld> world;
};

TEST_F(GuiSystemTest, DrawsBoxesAndClicksButtonsFromScriptedMouse) {
    GuiSystem gui(renderer.get());
    int clicks = 0;
    gui.AddWindow([&] {
        Gui::Box({0, 0, 100, 60}, "Box", Color(1, 0, 0, 1));
        if (Gui::Button({150, 100, 120, 50}, "Press", 24, Color(1, 0.92f, 0.016f, 1))) {
            ++clicks;
        }
    });
    world->Step(2);
    auto image = renderer->CaptureScreen();
    ASSERT_NE(image, nullptr);
    // The box is at the top-left (the screen's row HEIGHT - 1 is its top row).
    const Color32 box = image->GetPixel32(10, HEIGHT - 10);
    EXPECT_GT(box.r, 200);
    EXPECT_LT(box.g, 40);
    // Below the box the camera-less frame is black.
    EXPECT_LT(image->GetPixel32(10, HEIGHT - 80).r, 20);

    // The mouse in engine coordinates (from the bottom-left) over the button, pressed and released.
    const Vector2 over{210.0f, static_cast<float>(HEIGHT) - 125.0f};
    InputScript s;
    s.At(0).MouseMove(over).At(1).MouseDown(0).At(3).MouseUp(0);
    Input::State().PlayScript(std::move(s));
    world->Step(6);
    EXPECT_EQ(clicks, 1);
}

/// Relative luminance of an sRGB colour (0..1 channels), as contrast ratios use it.
float Luminance(float r, float g, float b) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

TEST_F(GuiSystemTest, ButtonCaptionsReadOverABrightScene) {
    GuiSystem gui(renderer.get());
    gui.AddWindow([&] {
        Gui::Box({0, 0, WIDTH, HEIGHT}, "", Color(0.75f, 0.88f, 0.95f, 1)); // the game's pale sky and track
        Gui::Button({40, 80, 240, 80}, "##face", 24, Color::Cyan());
    });
    world->Step(2);
    auto image = renderer->CaptureScreen();
    ASSERT_NE(image, nullptr);
    const Color32 face = image->GetPixel32(60, HEIGHT - 100); // inside the button, away from its rounded corners
    const float faceL = Luminance(face.r / 255.0f, face.g / 255.0f, face.b / 255.0f);
    // The brightest and the darkest caption colours the developer screens use: cyan and white, green and yellow.
    for (const Color caption : {Color::Cyan(), Color::White(), Color::Green(), Color(1, 0.92f, 0.016f, 1)}) {
        const float textL = Luminance(caption.r, caption.g, caption.b);
        const float contrast = (std::max(textL, faceL) + 0.05f) / (std::min(textL, faceL) + 0.05f);
        EXPECT_GE(contrast, 4.5f) << "caption (" << caption.r << ", " << caption.g << ", " << caption.b
                                  << ") on a face of luminance " << faceL;
    }
}

TEST_F(GuiSystemTest, SettingsFileLivesInTheDataFolder) {
    const auto workingCopy = std::filesystem::current_path() / "imgui.ini";
    const bool existedBefore = std::filesystem::exists(workingCopy);
    {
        GuiSystem gui(renderer.get());
        EXPECT_EQ(GuiSystem::SettingsPath(), (dataDir.Path() / "imgui.ini").string());
        gui.AddWindow([] { Gui::Label({10, 10, 200, 30}, "Settings"); });
        world->Step(2);
    }
    EXPECT_TRUE(std::filesystem::exists(dataDir.Path() / "imgui.ini"));
    EXPECT_EQ(std::filesystem::exists(workingCopy), existedBefore);
}

TEST_F(GuiSystemTest, HiddenGuiRunsNoWindows) {
    GuiSystem gui(renderer.get());
    int runs = 0;
    gui.AddWindow([&] { ++runs; });
    gui.SetVisible(false);
    world->Step(3);
    EXPECT_EQ(runs, 0);
    gui.SetVisible(true);
    world->Step(2);
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace vexatest
