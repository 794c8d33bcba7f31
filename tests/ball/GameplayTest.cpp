// The gameplay facade on its rig: loading, activation, respawns, relays, the fall death with and without the
// arena's big ball, and the determinism of the swipe-to-force path.

#include "tests/ball/BallFixture.h"

#include "ball/BallLevelHooks.h"
#include "ball/CameraOperator.h"
#include "ball/GameCameraPoseProvider.h"
#include "ball/Gameplay.h"
#include "ball/GameplayRig.h"
#include "ball/PhysicalSphere.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "level/PushObjects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using engine::Vector3;
using Vexa::Gameplay;

// Counts OnLoaded to show when Init reports. Called before the first frame it raises nothing at
// once (0), the three frames bring exactly one notification (1), and called on a loaded rig it
// notifies immediately, before any further frame (2).
TEST(Gameplay, RigLoadsOnceAndActivationIsIdempotent) {
    balltest::BallFixture f;
    Gameplay* gameplay = Vexa::Gameplay::CreateFromTemplate();
    ASSERT_NE(gameplay, nullptr);
    int loaded = 0;
    gameplay->OnLoaded.Add([&loaded]() { ++loaded; });
    gameplay->Init(); // before the first frame
    EXPECT_EQ(loaded, 0);
    f.Step(3);
    EXPECT_EQ(loaded, 1);
    gameplay->Init(); // after it
    EXPECT_EQ(loaded, 2);

    ASSERT_TRUE(gameplay->physicalSphere);
    ASSERT_TRUE(gameplay->mainVexaTarget);
    ASSERT_TRUE(gameplay->cameraOperator);
    EXPECT_EQ(gameplay->mainVexaTarget->physicalSphere.Get(), gameplay->physicalSphere.Get());
    EXPECT_TRUE(gameplay->physicalSphere->inputProcessor || gameplay->physicalSphere->Processor());
    EXPECT_EQ(gameplay->cameraOperator->currentMode, Vexa::CameraOperator::Mode::game);

    // Both calls are doubled on purpose of the count: if Activate bound its relays each time,
    // OnSphereFirstTouch would hold 2 handlers instead of 1. Deactivate removes that handler and
    // makes the body kinematic again, so physics moves the ball only while the rig is active.
    gameplay->Activate();
    gameplay->Activate();
    EXPECT_EQ(gameplay->physicalSphere->OnSphereFirstTouch.Count(), 1) << "relays bound once";
    EXPECT_FALSE(gameplay->physicalSphere->rigidBody->IsKinematic());
    gameplay->Deactivate();
    gameplay->Deactivate();
    EXPECT_EQ(gameplay->physicalSphere->OnSphereFirstTouch.Count(), 0);
    EXPECT_TRUE(gameplay->physicalSphere->rigidBody->IsKinematic());
}

TEST(Gameplay, RespawnFacesTheArenaBallAndRearmsTheStart) {
    balltest::BallFixture f;
    f.Floor({0, -0.5f, 0}, {100, 1, 100});
    Gameplay* gameplay = f.Rig();
    int starts = 0, respawns = 0;
    gameplay->OnSphereStart.Add([&starts]() { ++starts; });
    gameplay->OnSphereRespawned.Add([&respawns]() { ++respawns; });
    gameplay->Activate();
    gameplay->SetInteractable(true);
    // A yaw of 90 degrees turns the forward axis onto +X, so the dot product of the heading with
    // Right must come out as 1.
    gameplay->spawnPoint = Vexa::OrientedPoint({0, 0.5f, 0}, engine::Quaternion::Euler(0, 90, 0));
    gameplay->Respawn(5.0f);
    EXPECT_EQ(respawns, 1);
    EXPECT_NEAR(Vector3::Dot(gameplay->physicalSphere->heading, Vector3::Right()), 1.0f, 1e-4f)
        << "without the arena ball the stored rotation is used";
    // Respawn's argument is extra camera distance on top of the configured one, here 5, and it
    // must be in place without any frame having run.
    EXPECT_FLOAT_EQ(gameplay->cameraOperator->gameCameraPoseProvider->current.distance,
                    Vexa::GameConfig::CAMERA_DISTANCE() + 5.0f);
    // Called directly in place of real input. The first touch after a respawn raises
    // OnSphereStart, so the count goes to 1 here and to 2 only because the second Respawn rearms
    // it.
    gameplay->physicalSphere->CheckSphereFirstTouch();
    EXPECT_EQ(starts, 1);
    gameplay->Respawn(0.0f);
    gameplay->physicalSphere->CheckSphereFirstTouch();
    EXPECT_EQ(starts, 2) << "the next input after any respawn starts again";

    engine::GameObject* bigBall = f.physics.World().CreateObject("ArenaBall");
    // Same height as the spawn point and 10 units behind it, so the direction from spawn to arena
    // ball is exactly (0, 0, -1). Respawn must write this into spawnPoint itself, replacing the 90
    // degree yaw set above.
    bigBall->GetTransform()->SetPosition({0, 0.5f, -10});
    Vexa::ArenaBall::instance = bigBall->GetTransform();
    gameplay->Respawn(0.0f);
    EXPECT_NEAR(Vector3::Dot(gameplay->spawnPoint.forward(), Vector3::Back()), 1.0f, 1e-4f);
    // The instance is static and would otherwise still refer to this world's object when later
    // tests respawn.
    Vexa::ArenaBall::instance.Reset();

    gameplay->RespawnHalf(0.0f);
    Vexa::VisualSphereView* view = gameplay->GetVisualSphereGameController()->view.Get();
    EXPECT_FALSE(view->headingContainer->GetGameObject()->ActiveSelf()) << "placed and reset but invisible";
}

// Drops the ball from height 100 with nothing below it and returns the number of frames until
// OnSphereDeath, or -1 if no death came within 600 frames. The fallen distance is written in both
// cases, and each call builds its own fixture, so runs do not share a world.
int FramesUntilDeath(bool arena, float& fallen) {
    balltest::BallFixture f;
    Gameplay* gameplay = f.Rig();
    engine::GameObject* bigBall = nullptr;
    if (arena) {
        bigBall = f.physics.World().CreateObject("ArenaBall");
        // 500 units to the side, well out of the path of the fall, so the two runs differ in
        // whether an arena ball is registered and not in what the ball could land on.
        bigBall->GetTransform()->SetPosition({500, 0, 0});
        Vexa::ArenaBall::instance = bigBall->GetTransform();
    }
    int deaths = 0;
    gameplay->OnSphereDeath.Add([&deaths]() { ++deaths; });
    gameplay->spawnPoint = Vexa::OrientedPoint({0, 100, 0}, engine::Quaternion::Identity());
    gameplay->Activate();
    gameplay->Respawn(0.0f);
    int frames = 0;
    // The frame limit turns a missing death into a failed check instead of an endless loop.
    while (deaths == 0 && frames < 600) {
        f.Step(1);
        ++frames;
    }
    // Measured against the spawn height: a ball that dies at y = 80 has fallen 20.
    fallen = 100.0f - gameplay->physicalSphere->GetTransform()->GetPosition().y;
    Vexa::ArenaBall::instance.Reset();
    return deaths == 0 ? -1 : frames;
}

TEST(FallDeath, DistanceWithAndWithoutTheArenaBall) {
    float fallen = 0.0f;
    // The check for more than 0 also rejects the -1 of a run without a death, so the distances
    // below are only judged after a real one.
    ASSERT_GT(FramesUntilDeath(false, fallen), 0);
    EXPECT_GT(fallen, 17.0f);
    EXPECT_LT(fallen, 17.0f + 6.0f) << "tested every tenth frame once past 17";
    // Overwrites the distance of the first run. With the arena ball registered the death comes
    // much earlier, between 5 and 10 units instead of 17 to 23.
    ASSERT_GT(FramesUntilDeath(true, fallen), 0);
    EXPECT_GT(fallen, 5.0f);
    EXPECT_LT(fallen, 10.0f);
}

TEST(FallDeath, LevelGeometryBelowKeepsTheBallAlive) {
    balltest::BallFixture f;
    f.Floor({0, 20, 0}, {4, 1, 4}); // far below the start point, inside the 40 m test sphere for a while
    Gameplay* gameplay = f.Rig();
    int deaths = 0;
    gameplay->OnSphereDeath.Add([&deaths]() { ++deaths; });
    // The slab reaches only to x = 2 while the ball drops at x = 30, so it falls past and never
    // lands. Survival therefore comes from the slab's presence: from the same height with no
    // geometry, the ball dies after 17 to 23 units.
    gameplay->spawnPoint = Vexa::OrientedPoint({30, 100, 0}, engine::Quaternion::Identity());
    gameplay->Activate();
    gameplay->Respawn(0.0f);
    f.Step(90); // about 40 m of fall, the geometry still within the test sphere
    EXPECT_EQ(deaths, 0);
}

/// Runs the rig on a small course with a scripted mouse drag and returns the ball's final position.
Vector3 RecordedRun() {
    // A new fixture for each call keeps the world of one run out of the next, which the bitwise
    // comparison depends on.
    balltest::BallFixture f;
    f.Floor({0, -0.5f, 20}, {20, 1, 60});
    f.Floor({0, 1.5f, 35}, {20, 1, 10}, Vexa::Layers::TerrainStatic())->GetTransform()->SetEulerAngles({-12, 0, 0});
    Gameplay* gameplay = f.Rig();
    // Speed and handling are set explicitly, so both runs start from the same tuning.
    gameplay->SetTopSpeed(Vexa::GameConfig::TOPSPEED_MAX);
    gameplay->SetMaxTopSpeed(Vexa::GameConfig::TOPSPEED_MAX);
    gameplay->SetHandling(Vexa::GameConfig::HANDLING_MAX);
    gameplay->spawnPoint = Vexa::OrientedPoint({0, 0.5f, 0}, engine::Quaternion::Identity());
    gameplay->Activate();
    gameplay->SetInteractable(true);
    gameplay->Respawn(0.0f);
    engine::InputScript script;
    script.At(2).MouseMove({640, 200}).MouseDown(0);
    // Twenty even steps on frames 3 to 22, each 6 pixels in x and 14 in y. The last one, i = 20,
    // puts the pointer at (760, 480), one frame before the release on frame 23.
    for (int i = 1; i <= 20; ++i) {
        script.At(2 + i).MouseMove({640.0f + 6.0f * i, 200.0f + 14.0f * i});
    }
    script.At(23).MouseUp(0);
    // A second drag in a single jump, 80 pixels towards smaller x, so the run also covers a swipe
    // made while the ball is already under way.
    script.At(60).MouseMove({640, 300}).MouseDown(0);
    script.At(70).MouseMove({560, 420});
    script.At(72).MouseUp(0);
    engine::Input::State().PlayScript(script);
    // The script's last entry is on frame 72; the other frames let any small difference between
    // the runs grow before the position is read.
    f.Step(180);
    return gameplay->physicalSphere->rigidBody->GetPosition();
}

TEST(Determinism, SameInputSameCourseSameFinalPositionBitForBit) {
    const Vector3 first = RecordedRun();
    const Vector3 second = RecordedRun();
    // Without this, two runs in which the ball never moved would also match and the test would
    // prove nothing.
    EXPECT_GT(first.z, 2.0f) << "the drag pushed the ball forward";
    // Compares the raw bytes, so there is no tolerance, and even 0 and -0 would count as
    // different.
    EXPECT_EQ(std::memcmp(&first, &second, sizeof(Vector3)), 0)
        << "first (" << first.x << ", " << first.y << ", " << first.z << ") second (" << second.x << ", " << second.y
        << ", " << second.z << ")";
}

} // namespace

namespace {

// Explodes the same crate three times, before activation, while active and after Deactivate. Only
// the middle explosion may reach OnPushObjectExplosion, so the list goes from empty to one entry
// and stays there.
TEST(Gameplay, RelaysLevelExplosionsWhileActivated) {
    balltest::BallFixture f;
    f.Floor({0, -0.5f, 0}, {40, 1, 40});
    Vexa::Gameplay* gameplay = f.Rig();
    std::vector<std::pair<engine::Vector3, float>> relayed;
    gameplay->OnPushObjectExplosion.Add(
        [&relayed](engine::Vector3 at, float radius) { relayed.emplace_back(at, radius); });
    engine::GameObject* crate = f.physics.World().CreateObject("Crate");
    crate->GetTransform()->SetPosition({3, 0.5f, 0});
    auto* push = crate->AddComponent<Vexa::PushObject>();
    push->isExplosive = true;
    push->explosionRadius = 6.0f;
    push->Explode();
    EXPECT_TRUE(relayed.empty()) << "an inactive rig ignores the level";
    gameplay->Activate();
    push->Explode();
    ASSERT_EQ(relayed.size(), 1u);
    // The relay must pass on the crate's own position and its explosionRadius unchanged.
    EXPECT_EQ(relayed[0].first, engine::Vector3(3, 0.5f, 0));
    EXPECT_EQ(relayed[0].second, 6.0f);
    gameplay->Deactivate();
    push->Explode();
    EXPECT_EQ(relayed.size(), 1u);
}

} // namespace
