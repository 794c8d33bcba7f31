// The prototype's orbit camera following the ball and the controller's respawns, pause and level end on a tiny
// course.

#include "tests/prototype/PrototypeFixture.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "prototype/BallBehaviour.h"
#include "prototype/BallConfigParams.h"
#include "prototype/Game.h"
#include "prototype/OrbitCamera.h"
#include "prototype/PrototypeScene.h"
#include "prototype/SpawnPointOld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;
using namespace Vexa::Prototype;

/// Every state the controller passes through while alive.
struct StateLog {
    // The handler reads the state when the event fires, so the log depends on the controller
    // storing the new state before it raises the event. It captures this, so a log must stay where
    // it was built.
    StateLog() {
        token = Game::GameStateChangedEvent.Add([this] { states.push_back(Game::gameState); });
    }
    // The event is static and outlives the log; a handler left on it would write into a destroyed
    // vector.
    ~StateLog() { Game::GameStateChangedEvent.Remove(token); }
    engine::EventToken token;
    std::vector<GameState> states;
};

TEST(OrbitCamera, WantedDistanceGrowsWithSpeedAndFocusFollowsTheBall) {
    prototest::PrototypeFixture f;
    f.BuildAndStart();
    BallBehaviour& ball = f.Ball();
    OrbitCamera& camera = f.Camera();
    ball.StopMovement(); // the test sets the ball's state
    f.Step();
    EXPECT_NEAR(camera.distance, BallConfigParams::camDistance, 1e-4f);
    ball.velocity = Vector3(0, 0, 16);
    ball.GetTransform()->SetPosition({1, 2, 3});
    f.Step();
    // At 16 m/s the camera stands 3.84 further back than at rest, and it gets there within a
    // single step.
    EXPECT_NEAR(camera.distance, BallConfigParams::camDistance + 3.84f, 1e-3f);
    // The comparison is exact: the focus jumps to the ball in one step, with no smoothing.
    EXPECT_EQ(camera.currentTargetPosition, Vector3(1, 2, 3));
    // The rig sits behind and above the focus, looking at it along the ball's heading.
    EXPECT_LT(camera.GetTransform()->GetPosition().z, 3.0f);
    // The ball is at y = 2, z = 3 and moves along +z, so behind means a smaller z and above a
    // larger y.
    EXPECT_GT(camera.GetTransform()->GetPosition().y, 2.0f);
}

TEST(OrbitCamera, YawTurnsTheShortWayAndAtMostFiveDegrees) {
    prototest::PrototypeFixture f;
    f.BuildAndStart();
    BallBehaviour& ball = f.Ball();
    OrbitCamera& camera = f.Camera();
    ball.StopMovement();
    ball.initState = false;
    // Heading and velocity agree on 10 degrees, so the wanted yaw is the same whichever of them is
    // read.
    ball.heading = engine::Quaternion::Euler(0, 10, 0) * Vector3::Forward();
    ball.velocity = ball.heading * 10.0f;
    // From 350 to 10 the plain difference is -340 degrees, while the short way is +20. Taking 360
    // off first gives -10, and a turn of at most 5 then ends no higher than -5.
    camera.currentAngleHorizontal = 350.0f;
    f.Step();
    EXPECT_GT(camera.currentAngleHorizontal, -10.0f - 1e-3f); // moved to -10 first, then toward 10
    EXPECT_LE(camera.currentAngleHorizontal, -10.0f + 5.0f + 1e-3f);
    EXPECT_LT(camera.currentAngleHorizontal, 0.0f);
}

TEST(OrbitCamera, AirViewFromTheLiftOffSpeed) {
    struct Case {
        float vy;
        bool switches;
        float distanceFactor;
        float height;
    };
    const Case cases[] = {{12.0f, true, 26.0f, -5.0f}, {2.4f, true, 2.0f, -3.6f}, {1.0f, false, 0, 0}};
    for (const Case& c : cases) {
        prototest::PrototypeFixture f;
        f.BuildAndStart();
        OrbitCamera& camera = f.Camera();
        // The speed is set on the body and the handler is called at once, with no step between, so
        // gravity cannot change the speed it sees.
        f.Ball().rigidbody->SetVelocity({0, c.vy, 0});
        camera.OnBallLiftOff();
        EXPECT_EQ(camera.inAirView, c.switches) << c.vy;
        // Below the switching speed, which lies between 1.0 and 2.4, the view stays as it was, so
        // the zeros in the last case are placeholders that are not compared.
        if (c.switches) {
            EXPECT_NEAR(camera.distance, c.distanceFactor * BallConfigParams::camDistance, 1e-3f) << c.vy;
            EXPECT_NEAR(camera.height, c.height, 1e-4f) << c.vy;
        }
        camera.OnBallLanded();
        EXPECT_FALSE(camera.inAirView);
    }
    // Halfway through, the shake still has its full 2.0, where an even fade over the whole time
    // would already be down to 1.0. It is at half strength at 0.875 and gone at 1.
    EXPECT_FLOAT_EQ(OrbitCamera::ShakeAmplitude(0.5f, 1.0f, 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(OrbitCamera::ShakeAmplitude(0.875f, 1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(OrbitCamera::ShakeAmplitude(1.0f, 1.0f, 2.0f), 0.0f);
}

TEST(Game, StartRunsTheSpawnSequenceIntoReadyToStart) {
    prototest::PrototypeFixture f;
    f.BuildLevel();
    // Attached before the rig is built, so that no state of the start-up sequence is missed.
    StateLog log;
    f.BuildRig();
    f.Step(24);
    const std::vector<GameState> expected = {GameState::LevelReady, GameState::WillSpawn, GameState::SpawningForStart,
                                             GameState::ReadyToStart};
    EXPECT_EQ(log.states, expected);
    EXPECT_FALSE(f.Ball().rigidbody->IsKinematic());
}

TEST(Game, DeathAfterARestartPlacesTheBallAtTheLevelStartAndRestartsTheRun) {
    prototest::PrototypeFixture f;
    f.BuildAndStart();
    int starts = 0;
    const engine::EventToken token = Game::GameStartEvent.Add([&] { ++starts; });
    f.Ball().OneTouchBegin({640, 100});
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(f.Game().gameStarted);
    StateLog log;
    // The respawn has no delay here: all three states pass inside this call, without a step.
    f.Game().OnBallWillDie();
    EXPECT_EQ(log.states,
              (std::vector<GameState>{GameState::WillSpawn, GameState::SpawningForRestart, GameState::ReadyToStart}));
    EXPECT_FALSE(f.Game().gameStarted);
    // Ten steps are about 0.17 s, past the 0.11 s for which a placed ball is held. A touch before
    // its release would be ignored and the run would not start again.
    f.Step(10);
    f.Ball().OneTouchBegin({640, 100});
    EXPECT_EQ(starts, 2);
    Game::GameStartEvent.Remove(token);
}

TEST(Game, PauseDuringADelayedRespawnDropsIt) {
    prototest::PrototypeFixture f;
    f.BuildAndStart();
    f.Ball().OneTouchBegin({640, 100});
    int resets = 0;
    const engine::EventToken token = BallBehaviour::BallResetEvent.Add([&] { ++resets; });
    // Of the 2 s delay, 30 steps use up 0.5 s before the pause. The 180 paused steps last 3 s,
    // longer than the 1.5 s that remain.
    Game::Respawn(false, 2.0f);
    f.Step(30);
    Game::Pause();
    f.Step(180);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(Game::gameState, GameState::Paused);
    Game::Unpause(false);
    // Another 2 s of play also exceeds the remaining 1.5 s, so a respawn that was only held during
    // the pause would show up here.
    f.Step(120);
    EXPECT_EQ(resets, 0);
    BallBehaviour::BallResetEvent.Remove(token);
}

TEST(Game, HeldRespawnStopsTimeUntilContinued) {
    prototest::PrototypeFixture f;
    f.BuildAndStart();
    // The respawn is cancelled from inside its own announcement, which is what holds it. The
    // handler is removed before ContinueRespawn so that it cannot cancel the continued respawn
    // too.
    const engine::EventToken token = Game::WillRespawnEvent.Add([] { Game::CancelRespawn(); });
    Game::Respawn(true, 0.0f);
    Game::WillRespawnEvent.Remove(token);
    EXPECT_EQ(Game::gameState, GameState::CanceledSpawn);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    Game::ContinueRespawn();
    // The time scale is global, so continuing must also set it back, or later tests would run with
    // time stopped.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Game::gameState, GameState::ReadyToStart);
}

TEST(Game, StateAndEventBookkeeping) {
    prototest::PrototypeFixture f;
    f.BuildAndStart();
    StateLog log;
    // Setting the current state again still raises the event and makes the previous state equal to
    // the current one.
    Game::SetGameState(Game::gameState);
    EXPECT_EQ(log.states.size(), 1u);
    EXPECT_EQ(Game::gameStatePrevious, Game::gameState);
    int willFinish = 0;
    const engine::EventToken token = Game::GameWillFinishEvent.Add([&] { ++willFinish; });
    f.Game().OnGameFinish(nullptr);
    // A second finish is ignored, so the event below counts once.
    f.Game().OnGameFinish(nullptr);
    EXPECT_EQ(willFinish, 1);
    EXPECT_EQ(Game::gameState, GameState::Finished);
    Game::GameWillFinishEvent.Remove(token);
    Game::UnloadResourcesLater();
    f.Step(100);
    // Both stretches together make 305 steps, about 5.1 s, and clear the flag. A restarted count
    // would have only the last 205 steps, about 3.4 s.
    Game::UnloadResourcesLater(); // does not restart the count
    f.Step(205);
    EXPECT_FALSE(Game::unloadResourcesLater);
    // Numbers are padded to at least two digits, and longer ones are not cut.
    EXPECT_EQ(Game::LevelPath(3), "LevelPrefabs/Level.03/Level.03");
    EXPECT_EQ(Game::LevelPath(123), "LevelPrefabs/Level.123/Level.123");
}

TEST(Game, LevelLoadCentresTheCourseAndMissingTemplatesLeaveNoLevel) {
    prototest::PrototypeFixture f;
    f.BuildAndStart();
    engine::Resources::RegisterTemplate("LevelPrefabs/Level.42/Level.42", [](engine::GameObject& root) {
        engine::GameObject::Create("Level Start", root.GetTransform())->GetTransform()->SetLocalPosition({0, 0, 10});
        engine::GameObject::Create("Level Finish", root.GetTransform())->GetTransform()->SetLocalPosition({0, 0, 110});
    });
    Game::LoadLevel(42);
    // Loading takes some steps to complete, so the new level may only be read after the flag has
    // cleared.
    EXPECT_TRUE(Game::IsLevelLoading());
    f.Step(3);
    ASSERT_FALSE(Game::IsLevelLoading());
    engine::GameObject* level = f.Game().levelCurrent.Get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetName(), "LEVEL Level.42");
    // Start and finish are 100 apart and the level moves back by half of that, 50. The start at
    // local z = 10 therefore ends up at -40, where the spawn point is expected.
    EXPECT_EQ(level->GetTransform()->GetPosition(), Vector3(0, 0, -50));
    EXPECT_EQ(Game::currentLevelNumber, 42);
    EXPECT_TRUE(SpawnPointOld::isLevelStart);
    EXPECT_EQ(SpawnPointOld::GetGameObject()->GetTransform()->GetPosition(), Vector3(0, 0.5415f, -40));
    EXPECT_EQ(Game::gameState, GameState::LevelReady);
    // Loading stops at LevelReady; the ball is placed only when a respawn is asked for.
    Game::Respawn(false, 0.0f);
    EXPECT_EQ(Game::gameState, GameState::ReadyToStart);
    // The template registry is shared by all tests, so the entry has to be taken out again.
    engine::Resources::UnregisterTemplate("LevelPrefabs/Level.42/Level.42");

    // Must exist before the load, since the message is logged while the load runs. The failed load
    // also has to clear the loading flag and leave no game state behind.
    engine::LogCapture capture;
    Game::LoadLevel(77);
    f.Step(3);
    EXPECT_TRUE(capture.Contains("ERROR : level 77 prefab not found at path: LevelPrefabs/Level.77/Level.77"));
    EXPECT_EQ(Game::gameState, GameState::NoGame);
    EXPECT_FALSE(Game::IsLevelLoading());
}

TEST(Game, ReachingTheFinishLoadsTheNextCourse) {
    prototest::PrototypeFixture f;
    RegisterPrototypeLevels();
    f.BuildLevel({10, 1, 40}, 4.0f);
    f.BuildRig();
    AddPrototypeDirector(false);
    f.Step(24);
    ASSERT_EQ(Game::gameState, GameState::ReadyToStart);
    int willFinish = 0;
    const engine::EventToken token = Game::GameWillFinishEvent.Add([&] { ++willFinish; });
    // A swipe up the screen rolls the ball onto the finish 4 m ahead.
    BallBehaviour& ball = f.Ball();
    ball.OneTouchBegin({640, 100});
    // The step comes before each move because the first step after a touch only records its start.
    // Six moves of 30 pixels go from 100 to 280, where the touch ends.
    for (int i = 1; i <= 6; ++i) {
        f.Step();
        ball.OneTouchMove({640, 100.0f + 30.0f * i});
    }
    ball.OneTouchEnd({640, 280});
    // Gives the ball at most 180 steps, 3 s, to reach the finish, so a miss fails the check below
    // and does not loop forever.
    for (int i = 0; i < 180 && willFinish == 0; ++i) {
        f.Step();
    }
    EXPECT_EQ(willFinish, 1);
    EXPECT_EQ(Game::gameState, GameState::Finished);
    f.Step(90);                             // the end pause, then the next course loads and the ball spawns on it
    EXPECT_EQ(Game::currentLevelNumber, 2); // the scene's own first level counts as course 1
    EXPECT_EQ(Game::gameState, GameState::ReadyToStart);
    EXPECT_NEAR(ball.GetTransform()->GetPosition().z, f.Game().levelCurrentStart->GetTransform()->GetPosition().z,
                0.1f);
    Game::GameWillFinishEvent.Remove(token);
}

} // namespace
