// The player ball's force model: the shape of the push by speed, the moving-platform frame, the air states, the
// auto-brake and the speed cap; and the button steering's turn rates by surface and speed.

#include "tests/ball/BallFixture.h"

#include "ball/PhysicalSphere.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using engine::Vector3;
using Vexa::VexaTarget;

// Calls the force formula directly on a ball that has not run a frame, so gravity, drag and
// contacts play no part in the numbers.
TEST(ForceModel, ConstrainedGroundForceBySpeedAndInput) {
    balltest::BallFixture f;
    Vexa::PhysicalSphere* ball = f.Ball({0, 5, 0});
    const float p = Vexa::GameConfig::FORCE_POWER_GROUND();
    struct Case {
        const char* what;
        Vector3 relativeVelocity;
        Vector3 input;
        Vector3 expected;
    };
    // At the top speed of 11 only the part of the push along the motion fades out: a forward 10
    // gives 0, while a sideways or braking 10 keeps its full 10 x p. At rest an input of length 3
    // shrinks to a fiftieth and one of length 4 passes whole, so the threshold lies above 3 and no
    // higher than 4.
    const Case cases[] = {
        {"forward push at top speed adds nothing", {0, 0, 11}, {0, 0, 10}, {0, 0, 0}},
        {"sideways push at top speed acts in full", {0, 0, 11}, {10, 0, 0}, {10 * p, 0, 0}},
        {"braking push at top speed acts in full", {0, 0, 11}, {0, 0, -10}, {0, 0, -10 * p}},
        {"above top speed counts as top speed", {0, 0, 20}, {0, 0, 10}, {0, 0, 0}},
        {"weak input at rest is damped to 0.02", {0, 0, 0}, {0, 0, 3}, {0, 0, 3 * p * 0.02f}},
        {"input of length 4 at rest is not damped", {0, 0, 0}, {0, 0, 4}, {0, 0, 4 * p}},
    };
    for (const Case& c : cases) {
        // The vector and its length are separate fields, and the length is not derived from the
        // vector here, so both must be set together.
        ball->relativeVelocity = c.relativeVelocity;
        ball->relativeVelocityMagnitude = c.relativeVelocity.Magnitude();
        const Vector3 force = ball->GetConstrainedForceGround(c.input);
        EXPECT_NEAR(force.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(force.y, c.expected.y, 1e-3f) << c.what;
        EXPECT_NEAR(force.z, c.expected.z, 1e-3f) << c.what;
    }
    EXPECT_FLOAT_EQ(ball->GetForceAttenuator(0.0f), 1.0f);
    EXPECT_NEAR(ball->GetForceAttenuator(ball->topSpeed), 0.0f, 1e-4f);
}

/// Moves its kinematic body along +x at a constant speed, in the physics step.
class Mover : public engine::Behaviour {
public:
    float speed = 4.0f; ///< m/s.
    void FixedUpdate() override {
        auto* body = GetComponent<engine::Rigidbody>();
        // At 4 m/s this is about 0.067 m a step, and the divisor holds only for 60 physics steps a
        // second. MovePosition gives the kinematic body a velocity, which the ball needs in order
        // to measure its speed against the platform.
        body->MovePosition(body->GetPosition() + Vector3(speed / 60.0f, 0, 0));
    }
};

TEST(ForceModel, MovingPlatformGivesRelativeSpeedZero) {
    balltest::BallFixture f;
    // The box is 1 m high and centred at -0.5, so its top is at y = 0. Its 60 m length leaves
    // ample room, since the platform travels only about 8 m during the 120 steps.
    engine::GameObject* platform = f.Floor({0, -0.5f, 0}, {60, 1, 8}, Vexa::Layers::TerrainDynamic());
    auto* body = platform->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    platform->AddComponent<Mover>();
    Vexa::PhysicalSphere* ball = f.Ball({0, 0.5f, 0});
    // Two steps get the platform moving and the ball in touch with it before the ball is given the
    // same speed.
    f.Step(2);
    // Carried, not rolling: the ball moves with the platform and does not spin.
    ball->rigidBody->SetVelocity({4, 0, 0});
    ball->rigidBody->SetAngularVelocity(Vector3::Zero());
    f.Step(120);
    VexaTarget* target = ball->vexaTarget.Get();
    // An assertion, not an expectation, because the relative speeds below mean nothing unless the
    // ball has recognised its carrier.
    ASSERT_TRUE(ball->relativeMovingBody)
        << "contacts: " << ball->activeCollisions().GetCollisionsCount() << " platform v " << body->GetVelocity().x;
    EXPECT_TRUE(target->isOnMovingObject);
    // Speed is measured against the carrier: the ball moves at about the platform's 4 m/s but its relative speed,
    // and with it handling and attenuation, stays near rest (drag lets it lag a little and roll).
    EXPECT_GT(target->velocityMagnitude, 2.5f);
    EXPECT_NEAR(target->relativeVelocityMagnitude, (target->velocity - body->GetVelocity()).Magnitude(), 1e-4f);
    EXPECT_LT(target->relativeVelocityMagnitude, 1.0f);
    // Handling rises in a straight line from HANDLING_MIN at rest to the ball's own handling at
    // maxTopSpeed, by relative speed. Half of maxTopSpeed would give the value midway between the
    // two.
    const float expectedHandling =
        Vexa::GameConfig::HANDLING_MIN +
        target->relativeVelocityMagnitude / ball->maxTopSpeed * (ball->handling - Vexa::GameConfig::HANDLING_MIN);
    EXPECT_NEAR(ball->GetHandlingValue(), expectedHandling, 1e-5f);
    EXPECT_GT(ball->GetForceAttenuator(ball->relativeVelocityMagnitude), 0.99f)
        << "a push along the platform's travel is hardly attenuated, however fast the platform moves";
}

// A ball counts as grounded for its first five steps without contact, so a short loss of contact
// does not switch it to the air rules. The sixth step changes the state, and the sign of the
// vertical speed chooses between ascending and descending.
TEST(ForceModel, AirStateFromTheSixthStepWithoutGround) {
    struct Case {
        const char* what;
        float upwardSpeed;
        VexaTarget::StatesAir atSixth;
    };
    for (const Case& c : {Case{"dropping at rest", 0.0f, VexaTarget::StatesAir::AIR_DESCENDING},
                          Case{"thrown up", 8.0f, VexaTarget::StatesAir::AIR_ASCENDING}}) {
        balltest::BallFixture f;
        Vexa::PhysicalSphere* ball = f.Ball({0, 50, 0});
        ball->Reset();
        // The velocity is given after Reset, so the reset cannot affect the throw.
        ball->rigidBody->SetVelocity({0, c.upwardSpeed, 0});
        for (int step = 1; step <= 5; ++step) {
            f.Step(1);
            EXPECT_EQ(ball->vexaTarget->stateAir, VexaTarget::StatesAir::GROUND) << c.what << " step " << step;
            EXPECT_FALSE(ball->isInAir);
        }
        f.Step(1);
        EXPECT_EQ(ball->vexaTarget->stateAir, c.atSixth) << c.what;
        EXPECT_TRUE(ball->isInAir);
        // With gravity at 9.81 m/s2 a throw at 8 m/s peaks after about 0.82 s, or 49 steps. By
        // step 66 both balls are falling, and there is no floor to stop them.
        f.Step(60);
        EXPECT_EQ(ball->vexaTarget->stateAir, VexaTarget::StatesAir::AIR_DESCENDING) << c.what;
    }
}

TEST(ForceModel, AutoBrakeEndsBySpeedOrBySnapPosition) {
    for (bool snap : {false, true}) {
        balltest::BallFixture f;
        f.Floor({0, -0.5f, 0}, {100, 1, 100});
        Vexa::PhysicalSphere* ball = f.Ball({0, 0.5f, 0});
        f.Step(30);
        ball->rigidBody->SetVelocity({6, 0, 0});
        f.Step(1);
        // The pose faces +z while the ball rolls along +x, so the heading check further down can
        // pass only if the heading was taken from the pose and not from the motion.
        const Vexa::OrientedPoint pose({3, 0.5f, 0}, engine::Quaternion::Identity());
        ball->AutoBrake(snap, pose);
        EXPECT_EQ(ball->vexaTarget->snapLocation.position, pose.position);
        // Ninety steps are 1.5 s, enough to slow the ball in both cases. From there the two differ
        // only in what ends the braking.
        f.Step(90);
        EXPECT_LT(ball->velocityMagnitude, 0.1f);
        if (!snap) {
            EXPECT_FALSE(ball->autoBraking) << "without snap it ends once the speed is below 0.1";
            continue;
        }
        EXPECT_TRUE(ball->autoBraking) << "with snap it ends only near the snap position, whatever the speed";
        EXPECT_EQ(ball->heading, pose.forward());
        // The snap run gets 400 more steps, about 6.7 s, because the ball still has to close the
        // remaining distance to the pose after it has slowed down.
        f.Step(400);
        EXPECT_FALSE(ball->autoBraking);
        EXPECT_LT((ball->rigidBody->GetPosition() - pose.position).Magnitude(), 0.02f);
    }
}

TEST(ForceModel, SpeedCapInTheSameStep) {
    balltest::BallFixture f;
    Vexa::PhysicalSphere* ball = f.Ball({0, 100, 0});
    // One m/s over the cap of 30. A single step must already bring it down, so no later code sees
    // the excess speed.
    ball->rigidBody->SetVelocity({31, 0, 0});
    f.Step(1);
    const Vector3 v = ball->rigidBody->GetVelocity();
    EXPECT_LE(v.x, 30.0f);
    // The lower bound shows that the speed was trimmed to the cap and not cut back further.
    EXPECT_GT(v.x, 29.8f) << "capped to 30 (then only the step's drag acts)";
}

TEST(ForceModel, InputOnlyWhileInteractableAndFirstTouchOnce) {
    balltest::BallFixture f;
    f.Floor({0, -0.5f, 0}, {100, 1, 100});
    Vexa::PhysicalSphere* ball = f.Ball({0, 0.5f, 0});
    f.Step(10);
    int touches = 0;
    ball->OnSphereFirstTouch.Add([&touches]() { ++touches; });
    // Set by hand because the force is applied between frames here and the test wants the ground
    // case whatever the last step found.
    ball->isOnGround = true;
    ball->ApplyGroundForce({0, 0, 10});
    EXPECT_EQ(ball->forcesCounterGround, 1);
    EXPECT_EQ(ball->torqueCounterGround, 1) << "grip 0.9 leaves a tenth of the push as spin";
    // Two calls raise the event once, so the ball remembers the first touch until Reset clears it.
    ball->CheckSphereFirstTouch();
    ball->CheckSphereFirstTouch();
    EXPECT_EQ(touches, 1);
    ball->Reset();
    ball->CheckSphereFirstTouch();
    EXPECT_EQ(touches, 2) << "a reset makes the next input a first touch again";
    EXPECT_NEAR(ball->forceLimitAir, 600.0f * 0.4f / 3.5f, 1e-3f);
}

/// Degrees between two vectors (precise for small angles, where an arc cosine is not).
float TurnedBy(Vector3 from, Vector3 to) {
    // The cross product's length and the dot product both scale with the vectors' lengths, so
    // neither needs to be normalised. The result runs from 0 to 180 without a sign, which is why
    // callers check the direction of the turn separately. Two zero vectors give 0.
    return std::atan2(Vector3::Cross(from, to).Magnitude(), Vector3::Dot(from, to)) * engine::Mathf::RAD2DEG;
}

// Steers a ball that never runs a frame, so the fields a step would fill in (ground state, speeds,
// ground normal) are all set by hand.
TEST(ButtonSteering, TurnRatesBySurfaceAndSpeed) {
    // Full right (x = 1) for one 1/60 s step at a relative speed of 26 (handling 1: the tables' maxima, and full
    // speed halves the velocity's turn everywhere and the spin's on normal ground only).
    const struct {
        // In degrees for the single step, velocity and spin turn by 1.25 and 1.67 on normal
        // ground, 0.1 and 3.33 on slippery ground, and 0.33 and 0.83 in the air. On slippery
        // ground the spin thus turns far faster than the path.
        const char* surface;
        bool ground, slippery;
        float velocityDegrees, spinDegrees;
    } cases[] = {
        {"normal ground", true, false, 150.0f / 2 / 60, 200.0f / 2 / 60},
        {"slippery ground", true, true, 12.0f / 2 / 60, 200.0f / 60},
        {"air", false, false, 40.0f / 2 / 60, 50.0f / 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.surface);
        balltest::BallFixture f;
        Vexa::PhysicalSphere* ball = f.Ball({0, 50, 0});
        ball->vexaTarget->groundNormal = Vector3::Up();
        ball->isOnGround = c.ground;
        ball->isInAir = !c.ground;
        ball->isOnSlippery = c.slippery;
        ball->relativeVelocityMagnitude = 26.0f;
        ball->velocityMagnitude = 26.0f;
        // A spin about +x belongs to a ball rolling along +z with y up, so both vectors lie in the
        // ground plane and the turn about the normal shows in full.
        const Vector3 velocity(0, 0, 26), spin(30, 0, 0);
        ball->rigidBody->SetVelocity(velocity);
        ball->rigidBody->SetAngularVelocity(spin);
        ball->heading = Vector3::Forward();
        // Both handlers run in each case, but only the one that fits the ball's state may act. If
        // both did, the turn would be the sum of two rates and miss the expected angle.
        ball->HandleDPadInputOnGround({1.0f, 0.0f});
        ball->HandleDPadInputInAir({1.0f, 0.0f});
        EXPECT_NEAR(TurnedBy(velocity, ball->rigidBody->GetVelocity()), c.velocityDegrees, 1e-3f);
        EXPECT_NEAR(TurnedBy(Vector3::Forward(), ball->heading), c.velocityDegrees, 1e-3f);
        EXPECT_GT(ball->rigidBody->GetVelocity().x, 0.0f) << "a positive x turns right, about the ground normal";
        EXPECT_NEAR(TurnedBy(spin, ball->rigidBody->GetAngularVelocity()), c.spinDegrees, 1e-3f);
    }
}

TEST(ButtonSteering, ABallAtRestTurnsItsHeadingOnly) {
    balltest::BallFixture f;
    Vexa::PhysicalSphere* ball = f.Ball({0, 50, 0});
    ball->vexaTarget->groundNormal = Vector3::Up();
    ball->isOnGround = true;
    ball->relativeVelocityMagnitude = 0.0f;
    ball->velocityMagnitude = 0.0f;
    ball->rigidBody->SetVelocity(Vector3::Zero());
    ball->rigidBody->SetAngularVelocity(Vector3::Zero());
    ball->heading = Vector3::Forward();
    // At rest the handling factor is its minimum, 0.9 (clamped to 1 at most), and the turn is not halved.
    const float k = std::min(Vexa::GameConfig::HANDLING_MIN, 1.0f);
    // With 0.9 this is 100 + 50 x 0.9 = 145 degrees a second, or about 2.42 a step. Thirty steps
    // make 72.5 degrees, well below the 180 at which TurnedBy could no longer tell the angles
    // apart.
    const float degrees = (100.0f + (150.0f - 100.0f) * k) / 60.0f;
    for (int step = 1; step <= 30; ++step) {
        ball->HandleDPadInputOnGround({1.0f, 0.0f});
    }
    // Exact zeros are possible because no physics step runs, so gravity adds nothing; steering may
    // turn existing motion but must not create any.
    EXPECT_EQ(ball->rigidBody->GetVelocity(), Vector3::Zero());
    EXPECT_EQ(ball->rigidBody->GetAngularVelocity(), Vector3::Zero());
    EXPECT_NEAR(TurnedBy(Vector3::Forward(), ball->heading), 30 * degrees, 1e-2f);
    EXPECT_GT(ball->heading.x, 0.0f);
}

TEST(ButtonSteering, ABallRollingBackwardsKeepsFacingTheWayItFaced) {
    // Facing +z: with the button input types a velocity more than 90 degrees off the heading reverses the heading
    // direction, so the heading keeps pointing +z; with the swipe the heading simply follows the velocity.
    const struct {
        int inputType;
        Vector3 velocity;
        int direction;
        Vector3 heading;
    } cases[] = {
        {2, {0, 0, -3}, -1, {0, 0, 1}},
        {3, {1, 0, -3}, -1, Vector3(-1, 0, 3).Normalized()},
        {2, {3, 0, 1}, 1, Vector3(3, 0, 1).Normalized()},
        {1, {0, 0, -3}, 1, {0, 0, -1}},
    };
    // The input type is shared by the whole process, so it is kept here and put back after the
    // loop.
    const int inputType = Vexa::GameConfig::INPUT_TYPE;
    for (const auto& c : cases) {
        SCOPED_TRACE("input type " + std::to_string(c.inputType) + ", velocity x " + std::to_string(c.velocity.x));
        balltest::BallFixture f;
        Vexa::PhysicalSphere* ball = f.Ball({0, 50, 0});
        f.Step(1); // started
        // This has to come after the fixture is built, because its constructor sets the input type
        // to 1.
        Vexa::GameConfig::INPUT_TYPE = c.inputType;
        ball->heading = Vector3::Forward();
        ball->headingDirection = 1;
        ball->rigidBody->SetVelocity(c.velocity);
        f.Step(1);
        EXPECT_EQ(ball->headingDirection, c.direction);
        // The ball is falling, which can tilt its heading down, so only the horizontal part is
        // compared.
        const Vector3 flat(ball->heading.x, 0.0f, ball->heading.z);
        EXPECT_NEAR(TurnedBy(flat, c.heading), 0.0f, 0.5f);
        // Once reversed it stays reversed while the ball keeps rolling that way.
        f.Step(3);
        // The heading now points against the velocity on each step. If that alone flipped the
        // direction again, the sign would alternate from step to step instead of holding.
        EXPECT_EQ(ball->headingDirection, c.direction);
    }
    Vexa::GameConfig::INPUT_TYPE = inputType;
}

} // namespace
