// The screenshot tool: files per camera and resolution with their sizes, names and counts in the data folder,
// camera detection by depth, the ignored triggers while a capture runs, and a headless run that writes nothing.

#include "devtools/scenes/ScreenShotMultiRes.h"

#include "engine/platform/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Paths.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

using Vexa::ScreenShotMultiRes;

// Runs the screenshot tool in a headless world whose data folder is a temporary directory, then
// judges it by the png names, the sizes and a pixel found there. Drawing is opt-in: a test that
// needs images calls UseGL first, while the others leave the renderer out and look at the tool's
// flags and counters. MakeTool switches off destroyOnStart so the tool outlives its first frame,
// and the world is then stepped to let a capture run. The data path is a static setting, so it is
// set before each test and cleared after it.
class ScreenshotToolTest : public testing::Test {
protected:
    void SetUp() override { engine::Paths::SetPersistentDataPath(dir.Path().string()); }
    void TearDown() override {
        // Order matters here: the renderer leaves the world before the scene goes, and it is
        // released before the context whose raw pointer it was built with.
        if (renderer) {
            world.RemoveSystem(renderer.get());
        }
        world.DestroyScene();
        renderer.reset();
        context.reset();
        engine::Paths::SetPersistentDataPath("");
    }

    /// Draws the world with software GL; false when this machine has none.
    bool UseGL() {
        context = engine::OffscreenContext::Create(64, 48);
        if (!context) {
            return false;
        }
        renderer = std::make_unique<engine::RenderSystem>(context.get());
        // The world is given a raw pointer while the fixture keeps ownership, which is why
        // TearDown has to take the system out again.
        world.AddSystem(renderer.get());
        return true;
    }

    engine::Camera* MakeCamera(const std::string& name, float depth, engine::Color background) {
        auto* camera = world.CreateObject(name)->AddComponent<engine::Camera>();
        camera->SetDepth(depth);
        // A solid background lets a single pixel tell which camera drew an image.
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        return camera;
    }

    ScreenShotMultiRes* MakeTool(std::vector<engine::Vector2> resolutions) {
        auto* tool = world.CreateObject("Shots")->AddComponent<ScreenShotMultiRes>();
        tool->destroyOnStart = false;
        tool->sessionID = "s1";
        tool->resolutions = std::move(resolutions);
        return tool;
    }

    // Looks at the top level of the folder only. The set sorts the names, so comparisons do not
    // depend on the order in which the directory lists them.
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            if (entry.path().extension() == ".png") {
                names.insert(entry.path().filename().string());
            }
        }
        return names;
    }

    // Members are destroyed in reverse order, so the world goes first and the folder last.
    vexatest::TempDir dir;
    std::unique_ptr<engine::OffscreenContext> context;
    std::unique_ptr<engine::RenderSystem> renderer;
    vexatest::HeadlessWorld world;
};

TEST_F(ScreenshotToolTest, WritesOneFilePerCameraAndResolutionWithTruncatedSizes) {
    if (!UseGL()) {
        GTEST_SKIP() << "no software OpenGL";
    }
    // Front is created before Back although it has the higher depth, so an order taken from
    // creation would fail the check on cameras[0].
    MakeCamera("Front", 1.0f, engine::Color(0, 0, 1, 1));
    engine::Camera* back = MakeCamera("Back", 0.0f, engine::Color(1, 0, 0, 1));
    MakeCamera("Off", 2.0f, engine::Color(0, 1, 0, 1))->GetGameObject()->SetActive(false);
    // 32.7 x 20.2 must become 32x20; rounding to nearest would give 33.
    ScreenShotMultiRes* tool = MakeTool({{32.7f, 20.2f}, {16, 8}});
    tool->doCapture = true;
    world.Step(10);
    EXPECT_FALSE(tool->isCapturing);
    ASSERT_EQ(tool->cameras.size(), 2u);
    EXPECT_EQ(tool->cameras[0].Get(), back) << "lower depth first";
    // The number counts resolutions, not files: both cameras share 1 for the first size and 2 for
    // the second.
    const std::set<std::string> expected = {"s1_1 32x20 Back.png", "s1_1 32x20 Front.png", "s1_2 16x8 Back.png",
                                            "s1_2 16x8 Front.png"};
    EXPECT_EQ(Files(), expected);
    auto image = engine::Texture2D::LoadFromFile((dir / "s1_1 32x20 Back.png").string());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 32);
    EXPECT_EQ(image->Height(), 20);
    // Back clears to red and Front to blue, so a high red value rules out Front's picture under
    // Back's name.
    EXPECT_GT(image->GetPixel(5, 5).r, 0.9f) << "the back camera's own view";
    EXPECT_EQ(back->GetTargetTexture(), nullptr) << "the camera draws to the screen again";

    tool->doCapture = true; // the count goes on across captures
    world.Step(10);
    // Two resolutions per capture: the first run used 1 and 2, the second 3 and 4.
    EXPECT_EQ(tool->captureCount, 4);
    EXPECT_TRUE(Files().contains("s1_4 16x8 Front.png"));
}

TEST_F(ScreenshotToolTest, TriggersDuringACaptureAndWithoutResolutionsDoNothing) {
    ScreenShotMultiRes* tool = MakeTool({{16, 16}});
    MakeCamera("Cam", 0.0f, engine::Color::White());
    world.Step();
    ScreenShotMultiRes::ShotScreen();
    ASSERT_TRUE(tool->isCapturing);
    // Both the static trigger and the direct call arrive while isCapturing is set. With one
    // resolution the count must end at 1; a queued or restarted capture would push it higher.
    ScreenShotMultiRes::ShotScreen();
    tool->StartCapturing();
    world.Step(10);
    EXPECT_EQ(tool->captureCount, 1);
    EXPECT_TRUE(Files().empty()) << "headless: nothing drawn, nothing written";

    tool->resolutions.clear();
    tool->StartCapturing();
    EXPECT_FALSE(tool->isCapturing);
}

TEST_F(ScreenshotToolTest, AToolLeftInASceneRemovesItselfAndStopsListening) {
    auto* tool = world.CreateObject("Shots")->AddComponent<ScreenShotMultiRes>();
    tool->resolutions = {{8, 8}};
    // The tool listens as soon as it is added, before any frame. destroyOnStart keeps its default
    // here, and one step is enough to remove both the listener and the object.
    EXPECT_EQ(ScreenShotMultiRes::ShotScreenEvent.Count(), 1);
    world.Step();
    EXPECT_EQ(ScreenShotMultiRes::ShotScreenEvent.Count(), 0);
    EXPECT_EQ(world.GetScene().Find("Shots"), nullptr);
}

TEST(ScreenshotFileNameTest, JoinsSessionCountSizeAndCameraName) {
    vexatest::HeadlessWorld world;
    auto* camera = world.CreateObject("Cam")->AddComponent<engine::Camera>();
    ScreenShotMultiRes tool;
    tool.sessionID = "s1";
    // The name carries no extension, and 1242.9 is cut to 1242 just as in the written files.
    EXPECT_EQ(tool.GetFileName(3, {1242.9f, 2688.0f}, *camera), "s1_3 1242x2688 Cam");
    tool.sessionID.clear();
    EXPECT_EQ(tool.GetFileName(1, {10, 20}, *camera), "_1 10x20 Cam");
}

} // namespace
