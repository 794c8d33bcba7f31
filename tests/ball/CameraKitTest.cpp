// The camera kit: the four follow modes, the free-look fly camera (its start angles, WASD and Shift, the pitch
// clamp) and the orbit around the ball (straight behind it at the start, the elevation clamp, the spherical
// conversion both ways).

#include "tests/ball/BallFixture.h"

#include "ball/FollowModes.h"
#include "ball/MousePoseProviders.h"
#include "ball/VexaTarget.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST(FollowModes, EachStepsTowardTheDesiredValueByItsOwnRule) {
    balltest::BallFixture f;
    f.physics.World().Step(1, 0.25f); // the frame time the time-based modes read
    const Vector3 from(0.0f, 0.0f, 0.0f), to(10.0f, 0.0f, 0.0f);

    DromelX::FixedFollowMode fixed;
    ExpectNear(fixed.GetIntermediateValue(from, to), to, 0.0f, "fixed");

    DromelX::LerpFollowMode lerp;
    const struct {
        float ease;
        float x;
    } lerps[] = {{0.25f, 2.5f}, {1.5f, 10.0f}, {-1.0f, 0.0f}};
    for (const auto& c : lerps) {
        lerp.easeFactor = c.ease;
        ExpectNear(lerp.GetIntermediateValue(from, to), {c.x, 0, 0}, 1e-5f, "lerp " + std::to_string(c.ease));
    }

    // A reach of speed x 0.25 s: 2 m covers a gap of 1.5 exactly, 1 m of a gap of 10 moves 1 m.
    DromelX::ConstantSpeedFollowMode constant;
    constant.speed = 8.0f;
    ExpectNear(constant.GetIntermediateValue(from, {1.5f, 0, 0}), {1.5f, 0, 0}, 0.0f, "within reach");
    constant.speed = 4.0f;
    ExpectNear(constant.GetIntermediateValue(from, to), {1.0f, 0, 0}, 1e-5f, "beyond reach");
    ExpectNear(constant.GetIntermediateValue(to, to), to, 0.0f, "no gap");

    // Smooth time 0.5 s over 0.25 s: w = 4, x = 1, f = 1 / 2.715; the step ends 10 - 20 f from the start.
    DromelX::SmoothDampFollowMode damp;
    damp.smoothTime = 0.5f;
    ExpectNear(damp.GetIntermediateValue(from, to), {10.0f - 20.0f / 2.715f, 0, 0}, 1e-4f, "smooth damp");
    // A top speed of 2 m/s shortens the change to 1 m: the goal is 1 m ahead and the step ends 1 - 2 f from it.
    damp.maxSpeed = 2.0f;
    ExpectNear(damp.GetIntermediateValue(from, to), {1.0f - 2.0f / 2.715f, 0, 0}, 1e-4f, "smooth damp, capped");
    // Each call starts from rest: the same call gives the same step.
    ExpectNear(damp.GetIntermediateValue(from, to), {1.0f - 2.0f / 2.715f, 0, 0}, 1e-4f, "again");
}

TEST(FreeLookCamera, StartsFromItsRotationClampsThePitchAndFliesWithTheKeys) {
    balltest::BallFixture f;
    engine::GameObject* rig = f.physics.World().CreateObject("FreeLook");
    rig->GetTransform()->SetPosition({1.0f, 2.0f, 3.0f});
    rig->GetTransform()->SetRotation(Quaternion::Euler(-10.0f, 90.0f, 0.0f)); // pitched up by 10 degrees
    auto* look = rig->AddComponent<DromelX::FreeLookPoseProvider>();
    f.Step(1);
    EXPECT_NEAR(look->xAngle, 350.0f, 1e-3f);
    EXPECT_NEAR(look->yAngle, 90.0f, 1e-3f);
    EXPECT_TRUE(look->allowDispatch);
    // The first look clamps 350 to 89: steeply down.
    const Vector3 forward = look->GetForward();
    EXPECT_FLOAT_EQ(look->xAngle, 89.0f);
    EXPECT_LT(forward.y, -0.99f);

    // W and D held for a frame of 0.1 s: forward and right at 10 m/s; with Shift down, at 30 m/s.
    const struct {
        bool shift;
        float speed;
    } cases[] = {{false, 10.0f}, {true, 30.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shift ? "shift" : "normal");
        engine::InputScript script;
        script.At(0).KeyDown(engine::KeyCode::W).KeyDown(engine::KeyCode::D);
        if (c.shift) {
            script.At(0).KeyDown(engine::KeyCode::LeftShift);
        }
        engine::Input::State().PlayScript(script);
        f.physics.World().Step(1, 0.1f);
        engine::Transform* t = rig->GetTransform();
        const Vector3 expected = t->GetPosition() + (t->Forward() + t->Right()) * (c.speed * 0.1f);
        ExpectNear(look->GetPosition(), expected, 1e-4f, "moved");
        EXPECT_EQ(look->shiftIsDown, c.shift);
        engine::InputScript release;
        release.At(0).KeyUp(engine::KeyCode::W).KeyUp(engine::KeyCode::D).KeyUp(engine::KeyCode::LeftShift);
        engine::Input::State().PlayScript(release);
        f.physics.World().Step(1, 0.1f);
        look->GetPosition();
        EXPECT_FALSE(look->shiftIsDown) << "the key-up frame clears it";
    }
}

TEST(BallOrbitCamera, StartsStraightBehindTheBallAndKeepsItsElevationInBounds) {
    balltest::BallFixture f;
    auto* ball = f.physics.World().CreateObject("Ball")->AddComponent<Vexa::VexaTarget>();
    ball->position = {1.0f, 2.0f, 3.0f};
    ball->heading = {0.0f, 0.0f, 2.0f};
    auto* orbit = f.physics.World().CreateObject("Orbit")->AddComponent<Vexa::VexaMouseOrbitPoseProvider>();
    orbit->vexaTarget = ball;
    f.Step(1);
    ASSERT_TRUE(orbit->allowDispatch);
    ExpectNear(orbit->orientedPoint.position, {1.0f, 2.0f, -2.0f}, 1e-4f, "behind the ball");
    const Vexa::OrientedPoint start = orbit->GetPose();
    ExpectNear(start.position, {1.0f, 2.0f, -2.0f}, 1e-4f, "the pose starts there");
    ExpectNear(start.rotation * Vector3::Forward(), {0.0f, 0.0f, 1.0f}, 1e-4f, "looking along the heading");

    // A long upward mouse movement lifts the orbit to its bound of pi / 2.2 above the ball, no further.
    engine::InputScript script;
    script.At(0).MouseMove({400, 300});
    script.At(1).MouseMove({400, 2300});
    engine::Input::State().PlayScript(script);
    f.Step(3);
    EXPECT_NEAR(orbit->xAngle, -engine::Mathf::PI / 2.2f, 1e-5f);
    const Vector3 above = orbit->GetPosition() - ball->position;
    EXPECT_NEAR(above.Magnitude(), 5.0f, 1e-4f);
    EXPECT_NEAR(above.y, 5.0f * std::sin(engine::Mathf::PI / 2.2f), 1e-4f);
    ExpectNear(orbit->GetForward(), (ball->position - orbit->GetPosition()).Normalized(), 1e-4f, "faces the ball");
}

TEST(BallOrbitCamera, SphericalConversionRoundTrips) {
    using Orbit = Vexa::VexaMouseOrbitPoseProvider;
    for (const Vector3& v :
         {Vector3(0, 0, -5), Vector3(3, 0, 4), Vector3(-3, 2, -1), Vector3(0, 4, 3), Vector3(-2, -1, 0)}) {
        const Vector3 s = Orbit::CartesianToSpherical(v);
        EXPECT_NEAR(s.x, v.Magnitude(), 1e-5f);
        ExpectNear(Orbit::SphericalToCartesian(s.x, s.y, s.z), v, 1e-4f,
                   "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")");
    }
}

} // namespace
