// Staged initialisation, event order, part linking and the level's own set-up rules.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "level/Collectables.h"
#include "level/LevelTheme.h"
#include "level/Spawnpoints.h"
#include "tests/level/LevelFixture.h"

#include <gtest/gtest.h>

using namespace Vexa;
using engine::Quaternion;
using engine::Space;
using engine::Vector3;
using leveltest::LevelWorld;
using leveltest::RecordingPart;

namespace {
// The part keeps a pointer to the caller's log. SetLevel comes last, so log and name are already
// in place when the first event can arrive.
RecordingPart* AddPart(Level* level, std::vector<std::string>& log, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name, level->GetTransform());
    auto* part = object->AddComponent<RecordingPart>();
    part->log = &log;
    part->name = name;
    part->SetLevel(level);
    return part;
}
} // namespace

// Counted from the frame of the Init call, parts get their init event 2 frames later, the theme 3
// and OnLoaded 4 frames later.
TEST(LevelInit, StagesFollowTheFourFrameScheduleAndLoadedRunsOnce) {
    LevelWorld world;
    std::vector<std::string> log;
    Level* level = world.MakeLevel("L");
    AddPart(level, log, "a");
    level->SetTheme(std::make_shared<LevelTheme>()); // before init: stored, not raised
    EXPECT_TRUE(log.empty());
    int loadedCalls = 0;
    int loadedFrame = -1;
    level->OnLoaded.Add([&] {
        ++loadedCalls;
        loadedFrame = engine::Time::FrameCount();
    });
    // Taken before Init, as all expected frames are offsets from it.
    const int f = engine::Time::FrameCount();
    level->Init(Vector3::Zero(), Quaternion::Identity(), false);
    // Two frames more than the schedule needs, so that a stage running twice would show up in the
    // log size or the call count.
    world.Step(6);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "a init @" + std::to_string(f + 2));
    EXPECT_EQ(log[1], "a theme @" + std::to_string(f + 3));
    EXPECT_EQ(loadedCalls, 1);
    EXPECT_EQ(loadedFrame, f + 4);
    EXPECT_TRUE(level->initialized);
    // After initialisation every theme change is raised; a late OnLoaded subscriber never runs.
    level->OnLoaded.Add([&] { ++loadedCalls; });
    level->SetTheme(nullptr);
    world.Step(3);
    // rfind with position 0 tests for a prefix, which leaves out the frame number at the end of
    // the entry.
    EXPECT_EQ(log.back().rfind("a theme none", 0), 0u);
    EXPECT_EQ(loadedCalls, 1);
}

TEST(LevelInit, LifeCycleCallsReachOnlyTheLinkedLevelsParts) {
    LevelWorld world;
    std::vector<std::string> log;
    Level* a = world.MakeLevel("A");
    Level* b = world.MakeLevel("B");
    RecordingPart* part = AddPart(a, log, "p");
    part->SetLevel(a); // linking twice keeps one subscription
    a->ResetLevel();
    a->SetEnablePhysics(false);
    a->StartLevel();
    a->Pause(true);
    b->ResetLevel();
    // Four calls on a give four entries. A second subscription from the repeated SetLevel would
    // have doubled them, and the reset of b adds none.
    EXPECT_EQ(log.size(), 4u);
    // Cut to the length of the expected text, because each entry ends with its frame number.
    EXPECT_EQ(log[0].substr(0, 7), "p reset");
    EXPECT_EQ(log[1].substr(0, 13), "p physics off");
    EXPECT_EQ(log[2].substr(0, 7), "p start");
    EXPECT_EQ(log[3].substr(0, 7), "p pause");
    log.clear();
    part->SetLevel(b); // moving: the first level's events no longer arrive
    a->ResetLevel();
    b->ResetLevel();
    // Two resets were raised and only the one from b arrived.
    ASSERT_EQ(log.size(), 1u);
    part->SetLevel(nullptr); // still subscribed to b, but its level is empty: ignores everything
    b->ResetLevel();
    EXPECT_EQ(log.size(), 1u);
    part->SetLevel(b);
    // Destroyed immediately and not at the end of a frame, so the reset that follows proves the
    // part has already left b's event and is not called after its destruction.
    engine::Object::DestroyImmediate(part->GetGameObject());
    b->ResetLevel();
    EXPECT_EQ(log.size(), 1u);
}

// The start point has its own offset and a turn of 90 degrees, so putting the root on the pose
// would fail. For the start to face 30 degrees the root must be turned by 30 - 90 = -60.
TEST(LevelInit, PointStartAsPivotPutsTheStartPointOnThePose) {
    LevelWorld world;
    Level* level = world.MakeLevel("L");
    level->pointStart = OrientedPoint({2.0f, 0.0f, 5.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const OrientedPoint target({10.0f, 1.0f, -3.0f}, Quaternion::Euler(0.0f, 30.0f, 0.0f));
    level->Init(target.position, target.rotation, true);
    const OrientedPoint start = level->GetPointStart(Space::World);
    EXPECT_LT(Vector3::Distance(start.position, target.position), 1e-4f);
    EXPECT_LT(Quaternion::Angle(start.rotation, target.rotation), 0.01f);
}

TEST(LevelInit, UnpreparedKeysAndContainersAreRemovedAtSetup) {
    LevelWorld world;
    Level* level = world.MakeLevel("L");
    // Registers the key with the level by hand, both through SetLevel and in collectableKeys,
    // which is the list that set-up goes through.
    auto makeKey = [&](int difficulty) {
        auto* key = engine::GameObject::Create("Key", level->GetTransform())->AddComponent<CollectableKey>();
        key->difficulty = difficulty;
        key->SetLevel(level);
        level->collectableKeys.push_back(key);
        return key;
    };
    auto makeContainer = [&](CollectableGroups group) {
        auto* c = engine::GameObject::Create("C", level->GetTransform())->AddComponent<CollectableContainer>();
        c->level = level;
        c->collectableGroup = group;
        level->collectableContainers.push_back(c);
        return c;
    };
    // Refs are used because two of the four objects are destroyed during loading; a Ref then tests
    // false, where a plain pointer would dangle.
    engine::Ref<CollectableKey> kept(makeKey(0));
    engine::Ref<CollectableKey> dropped(makeKey(1));
    engine::Ref<CollectableContainer> coins(makeContainer(CollectableGroups::Group0));
    engine::Ref<CollectableContainer> bananas(makeContainer(CollectableGroups::Group1));
    // Picks the key by difficulty 0 and gives it level ID 42. Preparing must happen before Init,
    // since whatever is unprepared at set-up is removed.
    level->PrepareActiveCollectableKey(0, 42);
    level->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    level->Init(Vector3::Zero(), Quaternion::Identity(), false);
    ASSERT_TRUE(world.StepUntilLoaded(*level));
    EXPECT_TRUE(kept);
    EXPECT_EQ(kept->levelID, 42);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(coins);
    EXPECT_FALSE(bananas);
    EXPECT_EQ(level->GetCollectablesCount()[CollectableTypes::coin], 1);
    // CollectKey returns the level ID given during preparation, not the key's difficulty.
    EXPECT_EQ(level->CollectKey(kept->triggerCollider), 42);
}

TEST(LevelPoses, DefaultsAndSentinels) {
    LevelWorld world;
    Level* level = world.MakeLevel("L");
    level->GetTransform()->SetPosition({5.0f, 0.0f, 0.0f});
    // Without a spawn point of its own the level uses its start point raised by 0.7. In world
    // space the level's x of 5 is added.
    EXPECT_EQ(level->GetStartSpawnPoint(Space::Self).position, Vector3(0.0f, 0.7f, 0.0f));
    EXPECT_EQ(level->GetStartSpawnPoint(Space::World).position, Vector3(5.0f, 0.7f, 0.0f));
    level->hasSpawnPointStart = true;
    level->spawnPointStart = OrientedPoint({0.0f, 1.0f, 2.0f}, Quaternion::Identity());
    level->hasSpawnPointDebug = true;
    level->spawnPointDebug = OrientedPoint({0.0f, 1.0f, 9.0f}, Quaternion::Identity());
    // Both spawn points are set and the debug one wins: z is 9, not 2.
    EXPECT_EQ(level->GetStartSpawnPoint(Space::Self).position.z, 9.0f);
    // This is not the pointFinish that MakeLevel set, which lies at z 100.
    EXPECT_EQ(level->GetFinishPoint().position, Vector3::Zero());
    // A reset with no points set keeps the world points and still raises the event.
    level->pointStart = OrientedPoint::none();
    level->pointFinish = OrientedPoint::none();
    level->levelStartWorldPoint = {1.0f, 2.0f, 3.0f};
    int resets = 0;
    level->OnLevelReset.Add([&](Level*) { ++resets; });
    level->ResetLevel();
    EXPECT_EQ(level->levelStartWorldPoint, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(resets, 1);
}

TEST(LevelSpawnpoints, AddedSpawnpointsContinueTheNumbering) {
    LevelWorld world;
    Level* level = world.MakeLevel("L");
    // Moved and turned, so that mixing up level space and world space would give wrong positions
    // below.
    level->GetTransform()->SetPositionAndRotation({0.0f, 0.0f, 100.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(level->AddSpawnpoint({0.0f, 0.0f, 100.0f + i}, Quaternion::Identity()), nullptr);
    }
    // Position and rotation are given in world space: x 3, z 100 comes back unchanged from the
    // world lookup, only raised by 0.7.
    Spawnpoint* third = level->AddSpawnpoint({3.0f, 0.0f, 100.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->spawnpointNumber, 3);
    EXPECT_EQ(third->GetGameObject()->GetName(), "Spawnpoint 3 (added)");
    // The spawn pose is the arrow's world pose in level space.
    const OrientedPoint world3 = level->GetSpawnpointByNumber(3, Space::World);
    EXPECT_LT(Vector3::Distance(world3.position, Vector3(3.0f, 0.7f, 100.0f)), 1e-4f);
    world.Step();
    // One step later the Arrow child is gone, so nothing may look for it after the frame in which
    // the spawnpoint was added.
    EXPECT_EQ(third->GetTransform()->Find("Arrow"), nullptr);
}
