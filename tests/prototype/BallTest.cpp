// The prototype ball on a small physics course: ground and air tracking, the fall that kills it, the reset onto
// the spawn point, and the swipe steering on the ground, on slippery ground and in the air.

#include "tests/prototype/PrototypeFixture.h"

#include "core/GameConfig.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "prototype/BallBehaviour.h"
#include "prototype/BallConfigParams.h"
#include "prototype/Game.h"
#include "prototype/OrbitCamera.h"
#include "prototype/SpawnPointOld.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using namespace Vexa::Prototype;

/// Counts an event's calls while alive.
struct Counter {
    explicit Counter(engine::Event<>& event) : event(event) {
        token = event.Add([this] { ++count; });
    }
    ~Counter() { event.Remove(token); }
    engine::Event<>& event;
    engine::EventToken token;
    int count = 0;
};

engine::Rigidbody& Body(BallBehaviour& ball) {
    return *ball.rigidbody.Get();
}

TEST(PrototypeBall, AirborneAfterMoreThanFiveStepsWithoutGround) {
    prototest::PrototypeFixture f;
    f.BuildAndStart();
    BallBehaviour& ball = f.Ball();
    Counter liftOff(BallBehaviour::BallLiftOffEvent);
    Counter landed(BallBehaviour::BallLandedEvent);
    ASSERT_TRUE(ball.isGrounded);
    // Lifted well clear of the floor: every step from now on finds no ground.
    Body(ball).SetPosition({0, 3, 0});
    Body(ball).SetVelocity(Vector3::Zero());
    for (int i = 0; i < 10 && ball.inAir < 5; ++i) {
        f.Step();
    }
    ASSERT_EQ(ball.inAir, 5);
    EXPECT_FALSE(ball.isAirborne);
    EXPECT_EQ(liftOff.count, 0);
    f.Step(1);
    EXPECT_TRUE(ball.isAirborne);
    EXPECT_EQ(liftOff.count, 1);
    f.Step(10);
    EXPECT_EQ(liftOff.count, 1);
    f.Step(60);
    EXPECT_FALSE(ball.isAirborne);
    EXPECT_EQ(landed.count, 1);
}

TEST(PrototypeBall, FallLimitGrowsWithHorizontalSpeed) {
    struct Case {
        float speed; // horizontal, m/s
        float drop;  // below the flight's start, m
        bool dies;
    };
    const Case cases[] = {{0, 16.5f, false}, {0, 17.5f, true}, {18, 24.0f, false}, {18, 25.5f, true}};
    for (const Case& c : cases) {
        prototest::PrototypeFixture f;
        f.BuildAndStart();
        BallBehaviour& ball = f.Ball();
        Counter willDie(BallBehaviour::BallWillDieEvent);
        // The death respawns the ball; only the event and the flag matter here.
        Game::WillDieEvent.Clear();
        ball.isAirborne = true;
        ball.inAir = 100;
        ball.freeFallStarted = true;
        ball.freeFallStartY = 100.0f;
        ball.velocity = Vector3(c.speed, -10, 0);
        ball.dying = false;
        ball.GetTransform()->SetPosition({0, 100.0f - c.drop, 0});
        Body(ball).SetPosition({0, 100.0f - c.drop, 0});
        ball.Update();
        EXPECT_EQ(willDie.count, c.dies ? 1 : 0) << c.speed << " m/s, drop " << c.drop;
    }
}

TEST(PrototypeBall, DeathRespawnsOntoTheSpawnPointAndReleasesAfterTheShellAppears) {
    prototest::PrototypeFixture f;
    f.BuildAndStart();
    BallBehaviour& ball = f.Ball();
    ball.OneTouchBegin({600, 200}); // the first move: the run starts
    ASSERT_EQ(Game::gameState, GameState::Playing);
    Counter reset(BallBehaviour::BallResetEvent);
    // Off the edge of the floor: the ball falls until it dies and is put back.
    Body(ball).SetPosition({20, 0.6f, 0});
    for (int i = 0; i < 240 && reset.count == 0; ++i) {
        f.Step();
    }
    ASSERT_EQ(reset.count, 1);
    EXPECT_EQ(ball.GetTransform()->GetPosition(), Vector3(0, 0.5415f, 0));
    EXPECT_TRUE(Body(ball).IsKinematic());
    EXPECT_FALSE(ball.dying);
    EXPECT_TRUE(ball.initState);
    f.Step(5); // 0.083 s: still held
    EXPECT_TRUE(Body(ball).IsKinematic());
    f.Step(3); // past 0.11 s: released at rest
    EXPECT_FALSE(Body(ball).IsKinematic());
    EXPECT_TRUE(ball.processTouch);
    EXPECT_LT(Body(ball).GetVelocity().Magnitude(), 0.2f);
}

/// Speed gained along +z in one step from a swipe of the given screen pixels straight up.
float PushFromSwipe(prototest::PrototypeFixture& f, float pixels) {
    BallBehaviour& ball = f.Ball();
    const float before = Body(ball).GetVelocity().z;
    ball.OneTouchBegin({640, 100});
    f.Step(); // the begin only records the start
    ball.OneTouchMove({640, 100 + pixels});
    f.Step();
    ball.OneTouchEnd({640, 100 + pixels});
    return Body(ball).GetVelocity().z - before;
}

TEST(PrototypeSteering, GroundPushIsStrongerThanTheAirPush) {
    float ground = 0.0f;
    float air = 0.0f;
    {
        prototest::PrototypeFixture f;
        f.BuildAndStart();
        ground = PushFromSwipe(f, 20.0f);
    }
    {
        prototest::PrototypeFixture f;
        f.BuildAndStart();
        BallBehaviour& ball = f.Ball();
        Body(ball).SetUseGravity(false);
        Body(ball).SetPosition({0, 10, 0});
        f.Step(8);
        ASSERT_TRUE(ball.isAirborne);
        air = PushFromSwipe(f, 20.0f);
    }
    // 20 reference pixels (a 720-pixel screen without density scales by 750 / 720) x 1.5 x 3.5 on 5 kg for 1/60 s.
    const float pixels = 20.0f * 750.0f / 720.0f;
    // Rolling without slipping, a solid ball turns 2/7 of a push through its centre into spin.
    EXPECT_NEAR(ground, pixels * 1.5f * 3.5f / 5.0f / 60.0f * 5.0f / 7.0f, 0.02f);
    EXPECT_NEAR(air, pixels * 1.5f * 0.4f / 5.0f / 60.0f, 0.01f);
    EXPECT_GT(ground, 5.0f * air);
}

TEST(PrototypeSteering, TwitchAtRestBarelyPushes) {
    prototest::PrototypeFixture f;
    f.BuildAndStart();
    const float twitch = PushFromSwipe(f, 3.0f);
    EXPECT_GT(twitch, 0.0f);
    // Full strength would give about 0.04 m/s; the soft start leaves a few hundredths of it.
    const float full = 3.0f * 750.0f / 720.0f * 1.5f * 3.5f / 5.0f / 60.0f * 5.0f / 7.0f;
    EXPECT_LT(twitch, 0.1f * full);
}

TEST(PrototypeSteering, SwipeDirectionFollowsTheCamera) {
    prototest::PrototypeFixture f;
    f.BuildAndStart();
    BallBehaviour& ball = f.Ball();
    // The camera looks along +z after the spawn-point framing.
    const Vector3 up = ball.getDirectionForTouchOffset({0, 40, 0});
    const Vector3 right = ball.getDirectionForTouchOffset({40, 0, 0});
    EXPECT_GT(up.z, 0.0f);
    EXPECT_NEAR(Vector3(up.x, 0, up.z).Normalized().x, 0.0f, 1e-3f);
    EXPECT_GT(right.x, 0.0f);
    EXPECT_NEAR(Vector3(right.x, 0, right.z).Normalized().z, 0.0f, 1e-3f);
}

TEST(PrototypeSteering, TouchesBeforeReleaseAreIgnored) {
    prototest::PrototypeFixture f;
    f.BuildAndStart();
    BallBehaviour& ball = f.Ball();
    Counter firstMove(BallBehaviour::BallFirstMoveEvent);
    ball.StopMovement(); // placed, not yet released
    ball.OneTouchBegin({640, 100});
    ball.OneTouchMove({640, 200});
    EXPECT_EQ(firstMove.count, 0);
    EXPECT_FALSE(ball.touchBegan);
    EXPECT_TRUE(ball.initState);
}

} // namespace
