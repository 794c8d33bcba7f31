// The arena ball's fall reset and pause, and the arena AI's choice of the point behind the ball.

#include "races/arena/AIInputProcessorPVP.h"
#include "races/arena/ArenaPrefabs.h"
#include "races/arena/PVPBall.h"

#include "ball/BallLevelHooks.h"
#include "ball/VexaTarget.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector3;
using Vexa::AIInputProcessorPVP;
using Vexa::PVPBall;

// Checks each axis by itself, so a failure names the axis that is off, and the tolerance bounds
// each component, not the distance.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// The physics fixture is declared first and the ball is destroyed in the destructor's body, before
// members are torn down, so the physics outlives the ball.
struct BallWorld {
    vexatest::PhysicsFixture physics;
    PVPBall* ball = nullptr;
    engine::Rigidbody* body = nullptr;
    BallWorld() {
        ball = Vexa::ArenaPrefabs::LoadPVPTheBall();
        body = ball->GetComponent<engine::Rigidbody>();
        ball->Init();
    }
    ~BallWorld() {
        // Asks the static instance, not the `ball` member, so a ball that is already destroyed,
        // which clears the instance, is not destroyed a second time.
        if (PVPBall::instance != nullptr) {
            engine::Object::DestroyImmediate(PVPBall::instance->GetGameObject());
        }
    }
};

TEST(PVPBall, FallsOutOnlyBeyondTenMetresAndComesBackAtRest) {
    BallWorld w;
    ASSERT_EQ(PVPBall::instance, w.ball);
    EXPECT_TRUE(Vexa::ArenaBall::Exists());
    EXPECT_EQ(w.ball->GetGameObject()->GetTag(), "PVPBall");
    EXPECT_FLOAT_EQ(w.body->GetDrag(), 0.25f);
    const Vector3 home = w.ball->initialPosition;
    int deaths = 0;
    // OnDie is static and the handler captures a local by reference, so the token has to be
    // removed before the test returns. The checks in between are EXPECTs, which do not leave the
    // test early.
    engine::EventToken token = PVPBall::OnDie.Add([&](Vector3) { ++deaths; });
    w.body->SetUseGravity(false); // hold the ball where the test puts it

    w.ball->GetTransform()->SetPosition(home - Vector3(0, PVPBall::fallDistance, 0));
    w.ball->LateUpdate();
    EXPECT_EQ(deaths, 0) << "exactly ten below is still in play";

    // One centimetre past the limit, with a velocity, so the reset has both a position and a
    // motion to undo.
    w.ball->GetTransform()->SetPosition(home - Vector3(0, PVPBall::fallDistance + 0.01f, 0));
    w.body->SetVelocity({3, -20, 1});
    w.ball->LateUpdate();
    // The first call has put the ball back home, so the second finds it in play and the count
    // stays at one.
    w.ball->LateUpdate();
    EXPECT_EQ(deaths, 1);
    ExpectNear(w.ball->GetTransform()->GetPosition(), home);
    ExpectNear(w.body->GetVelocity(), Vector3::Zero());
    EXPECT_FALSE(w.body->IsKinematic());
    PVPBall::OnDie.Remove(token);
}

TEST(PVPBall, PauseKeepsTheMotionAndPhysicsSwitchLeavesItKinematic) {
    BallWorld w;
    w.body->SetUseGravity(false);
    w.body->SetVelocity({2, 0, 5});
    w.body->SetAngularVelocity({0, 3, 0});
    w.ball->OnLevelPause(true);
    EXPECT_TRUE(w.body->IsKinematic());
    // The paused body itself reads zero velocity, so the values checked after resuming must have
    // been stored by the pause.
    ExpectNear(w.body->GetVelocity(), Vector3::Zero());
    w.ball->OnLevelPause(false);
    EXPECT_FALSE(w.body->IsKinematic());
    ExpectNear(w.body->GetVelocity(), {2, 0, 5});
    ExpectNear(w.body->GetAngularVelocity(), {0, 3, 0});

    // Both arguments leave the body kinematic: passing true does not release it. ResetAll below
    // does.
    for (bool state : {true, false}) {
        w.ball->OnLevelEnablePhysics(state);
        EXPECT_TRUE(w.body->IsKinematic()) << state;
    }
    w.ball->ResetAll();
    EXPECT_FALSE(w.body->IsKinematic());
}

TEST(PVPBall, InstanceClearsWhenDestroyed) {
    vexatest::PhysicsFixture physics;
    PVPBall* ball = Vexa::ArenaPrefabs::LoadPVPTheBall();
    ASSERT_NE(ball, nullptr);
    // The instance must be null as soon as DestroyImmediate returns; the destructors of both world
    // structs rely on this.
    engine::Object::DestroyImmediate(ball->GetGameObject());
    EXPECT_EQ(PVPBall::instance, nullptr);
    EXPECT_FALSE(Vexa::ArenaBall::Exists());
}

/// An AI on its own object with a target at spawn height 0.5 and the arena ball somewhere.
struct AIWorld {
    vexatest::PhysicsFixture physics;
    PVPBall* ball = nullptr;
    Vexa::VexaTarget* self = nullptr;
    AIInputProcessorPVP* ai = nullptr;
    AIWorld() {
        ball = Vexa::ArenaPrefabs::LoadPVPTheBall();
        ball->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
        engine::GameObject* object = engine::GameObject::Create("Opponent");
        self = object->AddComponent<Vexa::VexaTarget>();
        self->spawnPoint = Vexa::OrientedPoint({0, 0.5f, 7.5f}, engine::Quaternion::Identity());
        ai = object->AddComponent<AIInputProcessorPVP>();
        // Reset takes the goal's height and the first waypoint from this target's spawn point, so
        // the target is assigned before the call.
        ai->vexaTargetSelf = self;
        ai->Reset();
    }
    ~AIWorld() {
        if (PVPBall::instance != nullptr) {
            engine::Object::DestroyImmediate(PVPBall::instance->GetGameObject());
        }
    }
    /// Places ball and AI, runs the per-frame flattening and re-chooses the waypoint.
    Vector3 Waypoint(Vector3 ballAt, Vector3 selfAt, float difficulty) {
        ball->GetTransform()->SetPosition(ballAt);
        self->position = selfAt;
        ai->difficulty = difficulty;
        ai->lastUpdateTime = 1e9f; // keep OnUpdate from choosing on its own
        // Runs before the choice because it flattens the heights: a ball at 1.2 still gives
        // waypoints at 0.5.
        ai->OnUpdate();
        ai->UpdateCurrentWaypoint();
        return ai->currentWayPoint;
    }
};

TEST(AIInputProcessorPVP, ResetPutsTheGoalAtSpawnHeightAndTheWaypointOnTheSpawn) {
    AIWorld w;
    ExpectNear(w.ai->goalPosition, {0, 0.5f, -16});
    ExpectNear(w.ai->currentWayPoint, {0, 0.5f, 7.5f});
}

// The expected points follow from two values. The distance from the ball is 0.7 + g * L, with L =
// 4.3 at difficulty 1 and 9.3 at difficulty 0. The swing away from straight behind is 45 degrees *
// (1 - difficulty) when g = 0 and 90 degrees when g = 1.
TEST(AIInputProcessorPVP, WaypointBehindTheBallAsSeenFromTheGoal) {
    struct Case {
        const char* what;
        Vector3 ball, self;
        float difficulty;
        Vector3 expected;
    };
    // Ball at (0, y, 0), goal at (0, 0.5, -16): "behind" is +z.
    const Case cases[] = {
        // dot = -1, g = 0: straight behind at the closest 0.7, whatever the difficulty.
        {"hardest, on the line behind", {0, 1.2f, 0}, {0, 0.5f, 5}, 1.0f, {0, 0.5f, 0.7f}},
        {"easiest, on the line behind: 45 degree swing",
         {0, 1.2f, 0},
         {0, 0.5f, 5},
         0.0f,
         {-0.7f * std::sqrt(0.5f), 0.5f, 0.7f * std::sqrt(0.5f)}},
        {"middle, on the line behind: 22.5 degrees",
         {0, 1.2f, 0},
         {0, 0.5f, 5},
         0.5f,
         {-0.7f * std::sin(0.3926991f), 0.5f, 0.7f * std::cos(0.3926991f)}},
        // dot = 1, g = 1: on the goal side, full 90 degree swing at 0.7 + L.
        {"hardest, between ball and goal", {0, 1.2f, 0}, {0, 0.5f, -5}, 1.0f, {-5.0f, 0.5f, 0}},
        {"easiest, between ball and goal", {0, 1.2f, 0}, {0, 0.5f, -5}, 0.0f, {-10.0f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case keeps one case's dribble state and waypoint out of the next.
        AIWorld w;
        ExpectNear(w.Waypoint(c.ball, c.self, c.difficulty), c.expected);
    }
    // Ball left of centre (x < 0): the swing turns towards +x instead.
    AIWorld w;
    // The line from the goal to this ball is slanted, so the test checks the side alone. The cases
    // above, with the ball at x = 0, swing towards -x.
    const Vector3 got = w.Waypoint({-2, 1.2f, 0}, {-2, 0.5f, -5}, 1.0f);
    EXPECT_GT(got.x, -2.0f);
}

// Follows one AI through a whole dribble, so the order of the calls matters: it starts closer than
// 1.5 m, goes on at 1.55 m and has ended at 1.7 m.
TEST(AIInputProcessorPVP, DribblesUntilItsPersistenceRunsOutThenBreaksOff) {
    AIWorld w;
    const Vector3 ballAt{0, 1.2f, 0};
    const Vector3 behind{0, 0.5f, 1.4f}; // closer than 1.5: conducting starts
    w.Waypoint(ballAt, behind, 0.5f);
    ASSERT_TRUE(w.ai->ballConduct);
    // Outside a dribble, difficulty 0.5 would swing this point by 22.5 degrees; while dribbling it
    // stays on the line.
    ExpectNear(w.ai->currentWayPoint, {0, 0.5f, 0.7f}); // still within 1.05 s: keep pushing straight

    // 1.55 m: inside the hysteresis band, the dribble goes on.
    w.Waypoint(ballAt, {0, 0.5f, 1.55f}, 0.5f);
    EXPECT_TRUE(w.ai->ballConduct);

    // Moves the start of the dribble into the past, just beyond its persistence, instead of
    // letting time run.
    w.ai->ballConductStart -= w.ai->ConductPersistence() + 0.01f;
    const Vector3 got = w.Waypoint(ballAt, {0, 0.5f, 1.55f}, 0.5f);
    // At difficulty 0.5 the distance is 0.7 + 9.3 - 2.5 = 7.5, although the AI stands behind the
    // ball, where g = 0 would give 0.7.
    ExpectNear(got, {-(0.7f + 9.3f - 2.5f), 0.5f, 0}); // a full swing at the largest distance

    w.Waypoint(ballAt, {0, 0.5f, 1.7f}, 0.5f);
    EXPECT_FALSE(w.ai->ballConduct);
}

TEST(AIInputProcessorPVP, WithoutTheBallItWritesNothingAndFallsBackToItsSpawn) {
    AIWorld w;
    engine::Object::DestroyImmediate(w.ball->GetGameObject());
    // Recognisable values, so that clearing the input would show up as well as writing a push to
    // it.
    w.ai->inputContainer = {1, 2, 3};
    w.ai->OnUpdate();
    ExpectNear(w.ai->inputContainer, {1, 2, 3});
    // Set away from the spawn, because Reset has already put the waypoint there and the fallback
    // would otherwise go unnoticed.
    w.ai->currentWayPoint = {5, 5, 5};
    w.ai->UpdateCurrentWaypoint();
    ExpectNear(w.ai->currentWayPoint, {0, 0.5f, 7.5f});
}

TEST(AIInputProcessorPVP, PushStaysWithinTheDifficultysRange) {
    for (float d : {0.0f, 0.5f, 1.0f}) {
        AIWorld w;
        w.ball->GetTransform()->SetPosition({0, 1.2f, 0});
        w.self->position = {0, 0.5f, 5};
        w.ai->difficulty = d;
        // Repeated updates on one AI also exercise the container across frames. At difficulty 0.5
        // the limits are 5 and 65.
        for (int i = 0; i < 50; ++i) {
            w.ai->OnUpdate();
            EXPECT_LE(w.ai->inputContainer.Magnitude(), w.ai->PushMax() + 1e-3f) << d;
        }
        EXPECT_FLOAT_EQ(w.ai->PushMin(), 10.0f * d);
        EXPECT_FLOAT_EQ(w.ai->PushMax(), 30.0f + 70.0f * d);
    }
}

} // namespace
