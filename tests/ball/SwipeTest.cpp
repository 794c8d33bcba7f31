// Swipe processing: the reference-screen scaling on several screens, the conversion to a world vector through
// the camera, and the pointer rules (a mouse drag steers as a finger drag does; UI and second fingers never do).

#include "tests/ball/BallFixture.h"

#include "ball/GameInputProcessor.h"
#include "ball/UtilsOld.h"
#include "core/GameConfig.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Vector3;
using Vexa::UtilsOld;

// Each row sets a screen and then reads the density flag, the multiplier and the limit, which must
// all follow the screen as it is now. Up to the reference density the multiplier stays 1; a denser
// screen gets 326 / dpi, so 400 dpi gives 0.815. Without a usable density the multiplier is 750 /
// height, about 0.694 at 1080, and the limit is 1000.
TEST(SwipeScaling, MultiplierAndLimitPerScreen) {
    balltest::BallFixture f;
    struct Case {
        int height;
        float dpi;
        bool dpiAvailable;
        float multiplier;
        float limit;
    };
    const Case cases[] = {
        {750, 326.0f, true, 1.0f, 150.0f},                 // the reference phone
        {1334, 326.0f, true, 1.0f, 99.08f},                // taller at the same density
        {2340, 400.0f, true, 326.0f / 400.0f, 75.0f},      // computed 74.3, raised to 75
        {1080, 0.0f, false, 750.0f / 1080.0f, 1000.0f},    // no density: pixel-height rule
        {1080, 1500.0f, false, 750.0f / 1080.0f, 1000.0f}, // density out of range counts as none
    };
    for (const Case& c : cases) {
        // The width is a whole-number 9:16 share of the height, so 750 gives 421. The expected
        // values depend on height and density alone.
        balltest::BallFixture::SetScreen(c.height * 9 / 16, c.height, c.dpi);
        EXPECT_EQ(UtilsOld::isDPIAvailable(), c.dpiAvailable) << c.height;
        EXPECT_NEAR(UtilsOld::GetScreenTouchMultiplier(), c.multiplier, 1e-4f) << c.height;
        EXPECT_NEAR(UtilsOld::GetScreenTouchLimit(true, 60.0f), c.limit, 0.01f) << c.height;
    }
}

// A camera and an input processor in the fixture's world, joined by hand so that no scene setup is
// needed. The pointers refer to components of that world, so the rig must not be used after its
// fixture is gone.
struct SwipeRig {
    explicit SwipeRig(balltest::BallFixture& f) {
        engine::GameObject* cameraObject = f.physics.World().CreateObject("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        // The pitch gives the camera's forward a vertical part and the 30 degree yaw takes it off
        // the world axes. A conversion that kept the vertical part, or ignored the camera's
        // heading, would then fail the direction checks.
        cameraObject->GetTransform()->SetEulerAngles({Vexa::GameConfig::CAMERA_ANGLE_VERTICAL(), 30.0f, 0.0f});
        cameraObject->GetTransform()->SetPosition({2, 3, -5});
        processor = f.physics.World().CreateObject("Input")->AddComponent<Vexa::GameInputProcessor>();
        processor->mainCamera = camera;
    }
    engine::Camera* camera;
    Vexa::GameInputProcessor* processor;
};

// On the reference screen the multiplier is 1 and the limit 150, so a 100-pixel event passes
// unclamped and only the factor 1.5 shows: 100 becomes 150.
TEST(SwipeScaling, StandardizeClampsEachEvent) {
    balltest::BallFixture f;
    balltest::BallFixture::SetScreen(422, 750, 326.0f);
    SwipeRig rig(f);
    EXPECT_NEAR(rig.processor->Standardize({0, 100}).y, 150.0f, 1e-3f);
    EXPECT_NEAR(rig.processor->Standardize({0, 200}).y, 225.0f, 1e-3f) << "clamped to 150, times 1.5";
    // The clamp works on the length: (300, 400) is 500 long, is cut to 150 and then becomes 225.
    // Clamping x and y separately would make them equal and turn the swipe to 45 degrees, which
    // the ratio check below would catch.
    const Vector2 diagonal = rig.processor->Standardize({300, 400});
    EXPECT_NEAR(diagonal.Magnitude(), 225.0f, 1e-2f);
    EXPECT_NEAR(diagonal.x / diagonal.y, 0.75f, 1e-4f) << "direction kept";
}

TEST(SwipeScaling, DesktopWindowsScaleByTheirHeightSoTheSameShareSteersTheSame) {
    // A desktop window reports no density (the engine passes on only a handheld's), mouse and touch alike: the
    // pixel-height rule, with no clamp to speak of. The same share of the window's height gives the same push
    // in every window, so a larger window never steers harder; a twentieth of the height is what the reference
    // phone's 37.5-pixel drag gives.
    balltest::BallFixture f;
    // One rig serves every window, and the screen changes after the processor exists, so
    // Standardize has to use the current screen at each call. A multiplier stored at creation
    // would fail here.
    SwipeRig rig(f);
    const struct {
        int width;
        int height;
        float multiplier;
    } windows[] = {{1280, 720, 750.0f / 720.0f},
                   {1920, 1080, 750.0f / 1080.0f},
                   {405, 720, 750.0f / 720.0f},
                   {3840, 2160, 750.0f / 2160.0f}};
    for (const auto& w : windows) {
        balltest::BallFixture::SetScreen(w.width, w.height, 0.0f);
        EXPECT_FALSE(UtilsOld::isDPIAvailable()) << w.width << "x" << w.height;
        EXPECT_NEAR(UtilsOld::GetScreenTouchMultiplier(), w.multiplier, 1e-4f) << w.width << "x" << w.height;
        EXPECT_NEAR(UtilsOld::GetScreenTouchLimit(true, 60.0f), 1000.0f, 1e-3f) << w.width << "x" << w.height;
        // At 2160 high the share is 108 pixels, and 108 * 750 / 2160 = 37.5; at 720 it is 36
        // pixels, and 36 * 750 / 720 = 37.5 again. The factor 1.5 then makes both 56.25, far below
        // the limit of 1000.
        const float share = static_cast<float>(w.height) / 20.0f;
        EXPECT_NEAR(rig.processor->Standardize({share, 0.0f}).Magnitude(), 37.5f * 1.5f, 1e-3f)
            << w.width << "x" << w.height;
    }
}

TEST(SwipeToWorld, UpIsCameraForwardOnTheGroundRightIsCameraRight) {
    balltest::BallFixture f;
    SwipeRig rig(f);
    // The camera looks down at an angle, so its forward is flattened and normalized again before
    // it can serve as the expected ground direction. Right needs no flattening, because the camera
    // has no roll.
    const Vector3 forward =
        Vector3(rig.camera->GetTransform()->Forward().x, 0, rig.camera->GetTransform()->Forward().z).Normalized();
    const Vector3 right = rig.camera->GetTransform()->Right();
    // ScreenToWorld turns the swipe without scaling it: 120 pixels up stay 120 long although the
    // camera is tilted.
    const Vector3 up = rig.processor->ScreenToWorld({0, 120});
    const Vector3 side = rig.processor->ScreenToWorld({80, 0});
    EXPECT_NEAR(up.y, 0.0f, 1e-6f);
    EXPECT_NEAR(up.Magnitude(), 120.0f, 1e-2f);
    EXPECT_NEAR(Vector3::Dot(up.Normalized(), forward), 1.0f, 1e-4f);
    EXPECT_NEAR(side.Magnitude(), 80.0f, 1e-2f);
    EXPECT_NEAR(Vector3::Dot(side.Normalized(), right), 1.0f, 1e-4f);

    // Two separate appends show that input adds up until it is consumed. The total stays 60, so
    // neither appending nor consuming applies the factor 1.5 that Standardize does.
    rig.processor->AppendInput({0, 30});
    rig.processor->AppendInput({0, 30});
    EXPECT_NEAR(rig.processor->ConsumeVexaInput().Magnitude(), 60.0f, 1e-2f) << "the accumulated sum, once";
    EXPECT_EQ(rig.processor->ConsumeVexaInput(), Vector3::Zero()) << "a second consume in the same frame is empty";
}

// Plays one stroke of (60, 220) pixels in six equal steps, by mouse or by finger, and returns the
// screen-space sum. Each call builds its own fixture and rig, so the second run cannot pick up
// input from the first.
Vector2 Accumulated(bool mouse) {
    balltest::BallFixture f;
    balltest::BallFixture::SetScreen(1280, 720, 96.0f);
    SwipeRig rig(f);
    engine::InputScript script;
    const Vector2 from(600, 200), to(660, 420);
    if (mouse) {
        // The move comes before the press so that the drag starts at the from point; otherwise the
        // jump to it could count as part of the stroke.
        script.At(0).MouseMove(from).MouseDown(0);
        for (int i = 1; i <= 6; ++i) {
            // Dividing by 6.0f keeps the fraction: step 3 lands on (630, 310). The points have to
            // match those of the scripted finger drag, since the results are compared exactly.
            script.At(i).MouseMove(Vector2::LerpUnclamped(from, to, i / 6.0f));
        }
        script.At(6).MouseUp(0);
    } else {
        script.At(0).Drag(0, from, to, 6);
    }
    engine::Input::State().PlayScript(script);
    // Ten steps run past the release at frame 6, so the whole stroke has been processed before the
    // sum is read.
    f.Step(10);
    return rig.processor->GetCurrentInput();
}

TEST(SwipePointers, MouseDragSteersExactlyAsAFingerDrag) {
    const Vector2 byMouse = Accumulated(true);
    const Vector2 byFinger = Accumulated(false);
    // Without this check two empty results would be equal and the test would pass with no steering
    // at all.
    EXPECT_GT(byFinger.Magnitude(), 1.0f);
    EXPECT_EQ(byMouse.x, byFinger.x);
    EXPECT_EQ(byMouse.y, byFinger.y);
}

// The two cases use separate fixtures, and the inner scope ends the first one, with its canvas and
// event system, before the second begins.
TEST(SwipePointers, UIFingersAndSecondFingersNeverSteer) {
    {
        balltest::BallFixture f;
        SwipeRig rig(f);
        // A button of the interface under (100, 100).
        f.physics.World().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* canvas = f.physics.World().CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* button = engine::GameObject::Create("Button", canvas->GetTransform());
        auto* rect = button->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta({120, 120});
        rect->SetAnchoredPosition({100, 100});
        button->AddComponent<engine::Image>();
        // The layout is brought up to date before the script starts, so the button is already in
        // place when the finger lands in frame 0.
        engine::Canvas::ForceUpdateCanvases();
        engine::InputScript script;
        // The finger lands on a button and slides onto the playfield.
        script.At(0).TouchDown(0, {100, 100});
        // Both moves end well away from the button. A rule that looked at where the finger is now,
        // and not at where it went down, would steer here.
        script.At(2).TouchMove(0, {500, 400});
        script.At(4).TouchMove(0, {600, 500});
        engine::Input::State().PlayScript(script);
        f.Step(6);
        EXPECT_EQ(rig.processor->GetCurrentInput(), Vector2()) << "a drag that began over UI never steers";
    }
    balltest::BallFixture f;
    SwipeRig rig(f);
    engine::InputScript script;
    // The same starting point as above, but this world has no canvas, so the first finger is free
    // to steer.
    script.At(0).TouchDown(0, {100, 100});
    script.At(2).TouchMove(0, {100, 140});
    script.At(3).TouchDown(1, {600, 300});
    // The second finger moves by (100, 200) while the first is down and again after it has lifted,
    // so both ways of wrongly steering would show in x as well as y.
    script.At(5).TouchMove(1, {700, 500});
    script.At(6).TouchUp(0, {100, 140});
    script.At(8).TouchMove(1, {800, 700});
    engine::Input::State().PlayScript(script);
    f.Step(10);
    // The first finger's 40 pixels arrive in one move, so one Standardize call gives the exact
    // sum. Computing it on the current screen avoids a number tied to one resolution.
    const Vector2 expected = rig.processor->Standardize({0, 40});
    EXPECT_EQ(rig.processor->GetCurrentInput().x, expected.x)
        << "only the first finger steered; the second is not taken over when the first lifts";
    EXPECT_EQ(rig.processor->GetCurrentInput().y, expected.y);
}

TEST(SwipePointers, DPadTypeWithoutButtonsGivesNoInput) {
    balltest::BallFixture f;
    // These settings are static and outlive the fixture, so the end of the test puts them back to
    // 1 and false for later tests. The check between is an EXPECT, which does not return on
    // failure, so the reset is still reached.
    Vexa::GameConfig::INPUT_TYPE = 2;
    Vexa::InputConfig::useDPadInput = true;
    SwipeRig rig(f);
    f.Step(3);
    EXPECT_EQ(rig.processor->GetCurrentInput(), Vector2());
    Vexa::InputConfig::useDPadInput = false;
    Vexa::GameConfig::INPUT_TYPE = 1;
}

} // namespace
