// Composite levels: parts chained end to start, joins, merged collectables and the loaded report.
#include "engine/core/Log.h"
#include "level/Collectables.h"
#include "level/CompositeLevel.h"
#include "level/FinishGate.h"
#include "level/Portals.h"
#include "level/Spawnpoints.h"
#include "tests/level/LevelFixture.h"

#include <gtest/gtest.h>

using namespace Vexa;
using engine::Quaternion;
using engine::Space;
using engine::Vector3;
using leveltest::LevelWorld;

namespace {
// Builds small levels by hand, chains them in a composite and checks positions, counts and object
// names against worked-out values. Every test follows the same order: create the composite, add
// the parts, call Init, with frames stepped afterwards where loading matters. Listeners for
// OnLoaded are attached before Init so that no report is missed. PartWithCoins supplies parts
// whose coins are linked both ways, from container to level and from level to container.
Level* PartWithCoins(LevelWorld& world, int coins) {
    Level* level = world.MakeLevel("Part(Clone)");
    for (int i = 0; i < coins; ++i) {
        auto* c = engine::GameObject::Create("C", level->GetTransform())->AddComponent<CollectableContainer>();
        c->level = level;
        // Coins stand 1 m apart along z, so even 12 of them end at z = 11, well inside a part 100
        // m long.
        c->GetTransform()->SetLocalPosition({0.0f, 0.0f, static_cast<float>(i)});
        level->collectableContainers.push_back(c);
    }
    return level;
}
} // namespace

TEST(CompositeLevel, ChainsPartsEndToStartWithJoinsAndReportsLoadedOnce) {
    LevelWorld world;
    CompositeLevel* composite = CompositeLevel::Create("CompositeLevel");
    composite->initPortals = composite->initGates = composite->initSpawnpoints = true;
    int loaded = 0;
    composite->OnLoaded.Add([&] { ++loaded; });
    // Three parts give two joins, and 10 + 12 + 0 coins give the 22 expected below; the last part
    // covers one without coins.
    std::vector<Level*> parts = {PartWithCoins(world, 10), PartWithCoins(world, 12), PartWithCoins(world, 0)};
    for (Level* part : parts) {
        composite->AddLevel(part);
    }
    // The finish moves on as parts are added, before Init runs: three parts of 100 m each put it
    // at z = 300.
    EXPECT_EQ(composite->pointFinish.position, Vector3(0.0f, 0.0f, 300.0f));
    composite->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    composite->Init(Vector3::Zero(), Quaternion::Identity(), true);
    // No gap at the joins, unlike the career chain.
    EXPECT_LT(Vector3::Distance(parts[1]->GetPointStart(Space::World).position, Vector3(0, 0, 100)), 1e-3f);
    EXPECT_LT(Vector3::Distance(parts[2]->GetPointStart(Space::World).position, Vector3(0, 0, 200)), 1e-3f);
    // Part names count from 1, and the "(Clone)" ending of the source name is dropped.
    EXPECT_EQ(parts[0]->GetGameObject()->GetName(), "Composite Level Part (1) -> Part");
    // One portal per join. Their names count from 0, so index 1 is "Portal 1", whereas spawnpoints
    // count from 1 and index 1 is number 2.
    ASSERT_EQ(composite->portals.size(), 2u);
    EXPECT_EQ(composite->portals[1]->GetGameObject()->GetName(), "Composite Level Portal 1");
    EXPECT_LT(Vector3::Distance(composite->portals[0]->GetTransform()->GetPosition(), Vector3(0, 0, 100)), 1e-3f);
    ASSERT_EQ(composite->spawnpoints.size(), 2u);
    EXPECT_EQ(composite->spawnpoints[1]->spawnpointNumber, 2);
    EXPECT_EQ(composite->spawnpoints[1]->GetGameObject()->GetName(), "Spawnpoint 2 (added)");
    ASSERT_NE(composite->gateFinish, nullptr);
    // The finish gate stands 0.5 m past the end at z = 300, the start gate 8.5 m before the
    // origin.
    EXPECT_EQ(composite->gateFinish->GetTransform()->GetPosition(), Vector3(0.0f, 0.0f, 300.5f));
    EXPECT_EQ(composite->gateStart->GetTransform()->GetPosition(), Vector3(0.0f, 0.0f, -8.5f));
    // Loading is given several frames, and the count is read only afterwards, so both a missing
    // and a repeated report would fail.
    for (int i = 0; i < 8; ++i) {
        world.Step();
    }
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(composite->currentCollectables.size(), 22u); // merged before OnLoaded
    EXPECT_EQ(composite->GetCollectablesCount()[CollectableTypes::coin], 22);
    const OrientedPoint finish = composite->GetFinishPoint();
    EXPECT_LT(Vector3::Distance(finish.position, Vector3(0.0f, 0.5f, 306.0f)), 1e-3f);
    // Destroy gives the gates and portals back and removes the parts.
    engine::Ref<Level> part0(parts[0]);
    // The Ref taken just before turns false once the level object is gone, which is tested after
    // one more step.
    composite->Destroy();
    world.Step();
    EXPECT_FALSE(part0);
    // The pool is reached through a static call and shared between tests, so a gate still marked
    // as used would carry over into the next one.
    for (bool used : ResourceHandler::FinishGatesPool().used) {
        EXPECT_FALSE(used);
    }
}

TEST(CompositeLevel, WithoutPartsItSaysSoAndStillReportsLoaded) {
    LevelWorld world;
    engine::LogCapture log;
    CompositeLevel* composite = CompositeLevel::Create("CompositeLevel");
    int loaded = 0;
    composite->OnLoaded.Add([&] { ++loaded; });
    // A null part is logged and otherwise ignored, which leaves the composite empty for Init.
    composite->AddLevel(nullptr);
    composite->Init(Vector3::Zero(), Quaternion::Identity(), true);
    world.Step(5);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(log.Contains("no parts"));
    EXPECT_TRUE(log.Contains("AddLevel: no level given"));
}

TEST(CompositeLevel, WorldCameraPathsAreTheSameOnEveryCall) {
    LevelWorld world;
    CompositeLevel* composite = CompositeLevel::Create("CompositeLevel");
    Level* part = world.MakeLevel("P");
    auto path = std::make_shared<PointsPath>();
    path->points = {{0, 0, 0}, {0, 0, 5}};
    path->isOnGround = {true, true};
    part->cameraPaths.push_back(path);
    composite->AddLevel(part);
    composite->Init({0.0f, 0.0f, 10.0f}, Quaternion::Identity(), false);
    auto first = composite->GetCameraPaths(Space::World);
    auto second = composite->GetCameraPaths(Space::World);
    ASSERT_EQ(first.size(), 1u);
    // This compares pointers, not contents: a fresh conversion on each call would fail even with
    // equal points.
    EXPECT_EQ(first[0], second[0]);
    // The part's local z of 5 plus the composite's offset of 10 gives 15.
    EXPECT_EQ(first[0]->points[1], Vector3(0.0f, 0.0f, 15.0f));
}
