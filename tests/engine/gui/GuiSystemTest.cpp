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
