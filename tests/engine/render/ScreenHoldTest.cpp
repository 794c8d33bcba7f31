// A held screen keeps its last picture: frames draw only when the holder marks a change, the size changes, a
// screenshot is due or what an overlay draws changes; released, every frame draws again. A hold that names the
// camera covering the screen draws that camera alone, with the same pixels as drawing every camera.

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenHold.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/TempDir.h"

#include <filesystem>

using namespace engine;

namespace vexatest {
namespace {

class ScreenHoldTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        camera = world->CreateObject("Camera")->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        Show(Color::Red());
        ScreenHold::Hold();
        world->Step(); // the hold's first frame draws
    }
    void TearDown() override {
        ScreenHold::Release();
        ScreenHold::TakeChanged();
        RenderFixture::TearDown();
    }
    void Show(Color color) { camera->SetBackgroundColor(color); }
    /// Runs a frame; the colour on screen after it, and whether it was drawn.
    Color32 Frame(bool& drawn) {
        world->Step();
        drawn = !renderer->Stats().held;
        return renderer->CaptureScreen()->GetPixel32(WIDTH / 2, HEIGHT / 2);
    }
    Camera* camera = nullptr;
};

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 GREEN{0, 255, 0, 255};

TEST_F(ScreenHoldTest, TheLastPictureStaysUntilAChangeIsMarkedOrTheHoldEnds) {
    bool drawn = true;
    Show(Color::Blue());
    EXPECT_EQ(Frame(drawn), RED) << "a change nobody marked does not show while held";
    EXPECT_FALSE(drawn);
    EXPECT_EQ(renderer->Stats().drawCalls, 0);
    ScreenHold::MarkChanged();
    EXPECT_EQ(Frame(drawn), BLUE);
    EXPECT_TRUE(drawn);
    EXPECT_EQ(Frame(drawn), BLUE);
    EXPECT_FALSE(drawn) << "a marked change draws one frame";

    ScreenHold::Release();
    Show(Color::Green());
    EXPECT_EQ(Frame(drawn), GREEN);
    EXPECT_TRUE(drawn);
    ScreenHold::MarkChanged(); // marked while not held: spent by this frame, not kept for a later hold
    Frame(drawn);
    ScreenHold::Hold();
    Frame(drawn);
    Show(Color::Red());
    EXPECT_EQ(Frame(drawn), GREEN);
    EXPECT_FALSE(drawn);
}

TEST_F(ScreenHoldTest, ASizeChangeADueScreenshotAndAnOverlayWhoseContentChangesDrawTheFrame) {
    bool drawn = false;
    Show(Color::Blue());
    ASSERT_TRUE(context->Resize(WIDTH, HEIGHT + 2));
    EXPECT_EQ(Frame(drawn), BLUE);
    EXPECT_TRUE(drawn) << "a new size has no picture to keep";
    ASSERT_TRUE(context->Resize(WIDTH, HEIGHT));
    Frame(drawn);

    Show(Color::Green());
    TempDir folder;
    const std::string shot = (folder.Path() / "shot.png").string();
    renderer->RequestScreenshot(shot, 3);
    Frame(drawn);
    EXPECT_FALSE(drawn);
    Frame(drawn);
    EXPECT_FALSE(drawn);
    EXPECT_FALSE(std::filesystem::exists(shot));
    EXPECT_EQ(Frame(drawn), GREEN) << "the screenshot's frame is drawn, on the frame it was asked for";
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(renderer->LastScreenshotWritten());

    uint64_t key = 0;
    int passes = 0;
    const int keyed = renderer->AddOverlayPass([&](int, int) { ++passes; }, [&] { return key; });
    Show(Color::Red());
    EXPECT_EQ(Frame(drawn), RED) << "an overlay added, even with nothing to draw, is a change";
    EXPECT_TRUE(drawn);
    Show(Color::Green());
    EXPECT_EQ(Frame(drawn), RED) << "an overlay that still draws nothing keeps the hold";
    EXPECT_FALSE(drawn);
    EXPECT_EQ(passes, 1);
    for (const uint64_t next : {7u, 0u}) { // content that comes and content that goes
        key = next;
        EXPECT_EQ(Frame(drawn), GREEN) << next;
        EXPECT_TRUE(drawn) << next;
        Show(Color::Blue());
        EXPECT_EQ(Frame(drawn), GREEN) << "the same key draws the same: " << next;
        EXPECT_FALSE(drawn) << next;
        Show(Color::Green());
    }
    renderer->RemoveOverlayPass(keyed);
    Frame(drawn);

    const int plain = renderer->AddOverlayPass([&](int, int) { ++passes; });
    Frame(drawn);
    EXPECT_TRUE(drawn) << "an overlay that cannot say what it draws draws every frame";
    renderer->RemoveOverlayPass(plain);
    Frame(drawn);
    EXPECT_FALSE(drawn);
}

TEST_F(ScreenHoldTest, ACoveringCameraIsDrawnAloneWithThePixelsOfEveryCamera) {
    Camera* cover = world->CreateObject("Cover")->AddComponent<Camera>();
    cover->SetClearFlags(CameraClearFlags::SolidColor); // an opaque picture over the whole screen
    cover->SetBackgroundColor(Color::Green());
    cover->SetDepth(10.0f);
    ScreenHold::Hold();
    bool drawn = false;
    Frame(drawn);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(renderer->Stats().cameras, 2);
    const auto everyCamera = renderer->CaptureScreen();

    ScreenHold::Hold(cover);
    EXPECT_EQ(Frame(drawn), GREEN);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(renderer->Stats().cameras, 1);
    EXPECT_EQ(renderer->Stats().camerasSkipped, 1);
    EXPECT_TRUE(renderer->CaptureScreen()->GetPixels32() == everyCamera->GetPixels32());

    // A cover that leaves part of the screen bare shows black there, never what another camera drew.
    cover->SetRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));
    ScreenHold::MarkChanged();
    Frame(drawn);
    ASSERT_TRUE(drawn);
    const auto halfCovered = renderer->CaptureScreen();
    EXPECT_EQ(halfCovered->GetPixel32(WIDTH / 4, HEIGHT / 2), Color32(0, 0, 0, 255));
    EXPECT_EQ(halfCovered->GetPixel32(3 * WIDTH / 4, HEIGHT / 2), GREEN);

    // Once the covering camera is gone every camera draws again; a release forgets the cover.
    cover->GetGameObject()->SetActive(false);
    ScreenHold::MarkChanged();
    EXPECT_EQ(Frame(drawn), RED);
    EXPECT_EQ(renderer->Stats().cameras, 1);
    EXPECT_EQ(renderer->Stats().camerasSkipped, 0);
    ScreenHold::Release();
    EXPECT_EQ(ScreenHold::Cover(), nullptr);
    ScreenHold::Hold(cover);
    EXPECT_EQ(ScreenHold::Cover(), cover);
}

} // namespace
} // namespace vexatest
