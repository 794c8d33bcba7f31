#include "races/records/AIInputProcessor.h"
#include "races/records/AIInputProcessorGhost.h"

#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/Level.h"
#include "level/PointsPath.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <memory>

using engine::Vector3;

TEST(OpponentInput, AWrittenForceGoesToOneConsumeAndATinyOneToNone) {
    vexatest::HeadlessWorld world;
    auto* source = world.CreateObject("Source")->AddComponent<Vexa::AIInputProcessor>();
    source->inputContainer = {0.0f, 0.0f, 5.0f};
    EXPECT_EQ(source->GetCurrentInput(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(source->ConsumeVexaInput(), Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(source->ConsumeVexaInput(), Vector3::Zero());

    source->inputContainer = {1e-6f, 0.0f, 0.0f};
    EXPECT_EQ(source->ConsumeVexaInput().x, 0.0f);
    EXPECT_EQ(source->inputContainer.x, 1e-6f); // left as it was
}

namespace {

/// A follower opponent, the player's ball and a level whose one camera path runs along +z at y 0.5.
class FollowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* levelObject = physics.World().CreateObject("Level");
        level = levelObject->AddComponent<Vexa::Level>();
        auto path = std::make_shared<Vexa::PointsPath>();
        for (int i = 0; i <= 100; ++i) {
            path->points.push_back({0.0f, 0.5f, static_cast<float>(i)});
            path->isOnGround.push_back(1);
        }
        path->pointsStep = 1.0f;
        path->length = 100.0f;
        level->cameraPaths.push_back(path);

        player = physics.World().CreateObject("Player")->AddComponent<Vexa::VexaTarget>();
        player->position = {0.0f, 0.5f, 50.0f};

        opponent = Vexa::PhysicalOpponent::Create("Follower");
        follower = opponent->GetGameObject()->AddComponent<Vexa::AIInputProcessorGhost>();
        follower->vexaTargetPlayer = player;
        follower->vexaTargetSelf = opponent->vexaTarget.Get();
        follower->level = level;
        follower->physicalOpponent = opponent;
        follower->difficulty = 1.0f;
        opponent->inputProcessor = follower;
    }
    /// Places the opponent with its spawn point, makes it steerable and resets it (which activates the follower).
    void Spawn(Vector3 at) {
        opponent->vexaTarget->spawnPoint = Vexa::OrientedPoint(at, engine::Quaternion::Identity());
        opponent->SetToPositionAndOrientation(opponent->vexaTarget->spawnPoint);
        opponent->vexaTarget->position = at;
        opponent->SetActive(true);
        opponent->SetInteractable(true);
        opponent->Reset();
    }

    vexatest::PhysicsFixture physics;
    Vexa::Level* level = nullptr;
    Vexa::VexaTarget* player = nullptr;
    Vexa::PhysicalOpponent* opponent = nullptr;
    Vexa::AIInputProcessorGhost* follower = nullptr;
};

} // namespace

TEST_F(FollowerTest, AFarFollowerIsPutBehindThePlayerThenSteersAheadOfIt) {
    Spawn({0.0f, 0.5f, 25.0f});                                       // 25 units behind the player
    EXPECT_EQ(follower->currentWayPoint, Vector3(0.0f, 0.5f, 25.0f)); // the spawn point until the first refresh
    physics.Step(1);
    const int offset = follower->pointOffset;
    EXPECT_GE(offset, 3);
    EXPECT_LE(offset, 24);
    EXPECT_NEAR(opponent->GetTransform()->GetPosition().z, 50.0f - static_cast<float>(offset), 0.05f);
    EXPECT_EQ(follower->currentWayPoint, Vector3(0.0f, 0.5f, 50.0f + static_cast<float>(offset)));
    // The push written this frame points at the waypoint.
    const Vector3 toWaypoint = follower->currentWayPoint - opponent->vexaTarget->position;
    EXPECT_GT(Vector3::Dot(follower->inputContainer, toWaypoint), 0.0f);
}

TEST_F(FollowerTest, AtFullDifficultyTheWaypointIsRefreshedEveryFrame) {
    Spawn({0.0f, 0.5f, 45.0f});
    physics.Step(1);
    for (int frame = 0; frame < 5; ++frame) {
        player->position.z += 2.0f;
        physics.Step(1);
        EXPECT_FLOAT_EQ(follower->lastUpdateTime, engine::Time::TimeSinceStart());
        EXPECT_FLOAT_EQ(follower->currentWayPoint.z, player->position.z + static_cast<float>(follower->pointOffset));
    }
}

TEST_F(FollowerTest, WithoutCameraPathsTheWaypointStaysAndTheFollowerIsNeverMoved) {
    level->cameraPaths.clear();
    Spawn({0.0f, 0.5f, 10.0f}); // 40 units from the player
    physics.Step(30);
    EXPECT_EQ(follower->currentWayPoint, Vector3(0.0f, 0.5f, 10.0f));
    EXPECT_LT(opponent->GetTransform()->GetPosition().z, 15.0f);
}

TEST_F(FollowerTest, BeforeTheBodysResetTheFollowerDoesNothing) {
    opponent->SetActive(true);
    opponent->SetInteractable(true);
    physics.Step(5);
    EXPECT_FALSE(follower->isActive);
    EXPECT_EQ(follower->inputContainer, Vector3::Zero());
    EXPECT_EQ(follower->ConsumeVexaInput(), Vector3::Zero());
}

TEST_F(FollowerTest, PathsOfAMovedLevelAreSearchedInTheLevelsOwnSpace) {
    level->GetTransform()->SetPosition({100.0f, 0.0f, 0.0f});
    player->position = {100.0f, 0.5f, 50.0f};
    Vector3 point;
    ASSERT_TRUE(follower->GetClosestPoint(player->position, 4, point));
    EXPECT_EQ(point, Vector3(100.0f, 0.5f, 54.0f));
    ASSERT_TRUE(follower->GetClosestPoint(player->position, -80, point)); // clamped to the first point
    EXPECT_EQ(point, Vector3(100.0f, 0.5f, 0.0f));
    EXPECT_FALSE(follower->GetClosestPoint({0.0f, 0.5f, 50.0f}, 4, point)); // beyond the search radius
}
