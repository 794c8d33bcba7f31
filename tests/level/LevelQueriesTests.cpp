// What the game modes ask a level: spawnpoints by collider and number, difficulty, keys, progress, tutorials.
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "level/Collectables.h"
#include "level/Spawnpoints.h"
#include "level/TutorialTarget.h"
#include "tests/level/LevelFixture.h"

#include <gtest/gtest.h>

using namespace Vexa;
using engine::Quaternion;
using engine::Space;
using engine::Vector3;
using leveltest::LevelWorld;

namespace {
// Places the spawnpoints at z 10, 20, 30 and so on. On a level that has none yet they get the
// numbers 1 to n, so list index i is spawnpoint i + 1.
std::vector<Spawnpoint*> AddSpawnpoints(Level* level, int n) {
    std::vector<Spawnpoint*> made;
    for (int i = 0; i < n; ++i) {
        made.push_back(level->AddSpawnpoint({0.0f, 0.0f, 10.0f * (i + 1)}, Quaternion::Identity()));
    }
    return made;
}

// One character per spawnpoint in list order, '1' for active, which lets a whole state be compared
// with a string from the table.
std::string Shown(const std::vector<Spawnpoint*>& list) {
    std::string s;
    for (Spawnpoint* p : list) {
        s += p->GetGameObject()->ActiveSelf() ? '1' : '0';
    }
    return s;
}
} // namespace

// As the rows show, difficulty 0 turns on the first and last spawnpoint, 1 hides the first, 2
// hides the first and the last, and 3 leaves only the middle one. With four spawnpoints the middle
// is the lower of the two candidates, index 1.
TEST(LevelQueries, DifficultyShowsAndHidesTheRightSpawnpoints) {
    struct Case {
        int count;
        int difficulty;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {5, 0, "00000", "10001"}, {5, 2, "11111", "01110"}, {5, 3, "11111", "00100"},
        {4, 3, "1111", "0100"},   {2, 1, "11", "01"},       {5, 1, "11111", "01111"},
    };
    for (const Case& c : cases) {
        LevelWorld world;
        Level* level = world.MakeLevel("L");
        std::vector<Spawnpoint*> list = AddSpawnpoints(level, c.count);
        // The starting state matters: in the first row the three inner spawnpoints are still off
        // afterwards because difficulty 0 does not turn them on.
        for (int i = 0; i < c.count; ++i) {
            list[i]->GetGameObject()->SetActive(c.before[i] == '1');
        }
        level->SetDifficulty(c.difficulty);
        EXPECT_EQ(Shown(list), c.after) << c.count << " spawnpoints, difficulty " << c.difficulty;
    }
}

TEST(LevelQueries, SpawnpointLookupsByColliderAndNumber) {
    LevelWorld world;
    Level* level = world.MakeLevel("L");
    std::vector<Spawnpoint*> list = AddSpawnpoints(level, 3);
    Level* other = world.MakeLevel("Other");
    Spawnpoint* foreign = other->AddSpawnpoint(Vector3::Zero(), Quaternion::Identity());
    engine::LogCapture log;
    EXPECT_TRUE(level->HaveSpawnpoint(list[1]->triggerCollider));
    // Numbers count from 1, so list index 1 is number 2.
    EXPECT_EQ(level->GetSpawnpointNumber(list[1]->triggerCollider), 2);
    // A collider of another level counts as unknown, even though it belongs to a real spawnpoint.
    EXPECT_FALSE(level->HaveSpawnpoint(foreign->triggerCollider));
    EXPECT_EQ(level->GetSpawnpointNumber(foreign->triggerCollider), -1);
    // The two failed lookups differ: by collider the position is zero, which could also be a real
    // place, while by number the pose is the none value and can be told apart with isNone. Both
    // write to the log.
    EXPECT_EQ(level->GetSpawnpoint(foreign->triggerCollider).position, Vector3::Zero());
    EXPECT_TRUE(log.Contains("GetSpawnpoint() -> No spawnpoint found for collider: "));
    EXPECT_TRUE(level->GetSpawnpointByNumber(9, Space::Self).isNone());
    EXPECT_TRUE(log.Contains("GetSpawnpoint() -> No spawnpoint found for number: 9"));
    // Availability follows what the difficulty shows.
    level->SetDifficulty(1);
    // Difficulty 1 has hidden the first of the three, so number 1 is unavailable and 3 is the last
    // one left.
    EXPECT_FALSE(level->IsSpawnpointAvailable(1));
    EXPECT_TRUE(level->IsSpawnpointAvailable(3));
    EXPECT_EQ(level->GetLastAvailableSpawnPointNumber(), 3);
    for (Spawnpoint* s : list) {
        s->GetGameObject()->SetActive(false);
    }
    // With every spawnpoint inactive there is no last number, and -1 stands for that.
    EXPECT_EQ(level->GetLastAvailableSpawnPointNumber(), -1);
}

TEST(LevelQueries, ReachedSpawnpointLightsUpAndReportsOnce) {
    LevelWorld world;
    Level* level = world.MakeLevel("L");
    Spawnpoint* s = AddSpawnpoints(level, 1)[0];
    // Called by hand because this test never initialises the level.
    s->Init();
    level->SetSpawnpointActivated(s->triggerCollider, true);
    EXPECT_TRUE(s->isActivated);
    // Activation switches the trigger off, so the ball cannot set off the same spawnpoint again
    // until a reset turns it back on.
    EXPECT_FALSE(s->triggerCollider->IsEnabled());
    ASSERT_TRUE(s->ledMaterial);
    EXPECT_EQ(s->ledMaterial->GetColor(), HexColor(0x00F7FF));
    EXPECT_TRUE(s->particlesOnRay->ActiveSelf());
    // The level's reset reaches the spawnpoint and undoes the three visible effects checked here:
    // the flag, the trigger and the LED colour.
    level->ResetLevel();
    EXPECT_FALSE(s->isActivated);
    EXPECT_TRUE(s->triggerCollider->IsEnabled());
    EXPECT_EQ(s->ledMaterial->GetColor(), HexColor(0x666666));
    // By now the name no longer has the "(added)" ending that AddSpawnpoint gives a new
    // spawnpoint.
    EXPECT_EQ(s->GetGameObject()->GetName(), "Spawnpoint 1");
}

TEST(LevelQueries, ProgressRunsFromZeroAtTheStartToOneAtTheFinish) {
    LevelWorld world;
    Level* level = world.MakeLevel("L", 100.0f);
    level->GetTransform()->SetPosition({0.0f, 0.0f, 50.0f});
    // The world points are worked out during the reset, so the level has to be moved first. Start
    // is 50 - 8 = 42 and finish 50 + 100 = 150, a span of 108; z 96 lies 54 from both and gives
    // 0.5.
    level->ResetLevel();
    // The start world point is 8 units behind the start point.
    EXPECT_EQ(level->levelStartWorldPoint, Vector3(0.0f, 0.0f, 42.0f));
    EXPECT_EQ(level->levelFinishWorldPoint, Vector3(0.0f, 0.0f, 150.0f));
    EXPECT_FLOAT_EQ(level->GetStartToFinishProgress({0.0f, 0.0f, 42.0f}), 0.0f);
    EXPECT_FLOAT_EQ(level->GetStartToFinishProgress({0.0f, 0.0f, 96.0f}), 0.5f);
    EXPECT_FLOAT_EQ(level->GetStartToFinishProgress({0.0f, 0.0f, 150.0f}), 1.0f);
    // Start and finish at one place: the divisor is kept at 1 or more.
    level->levelFinishWorldPoint = level->levelStartWorldPoint;
    // The results fit the distance to the start divided by the sum of the distances to start and
    // finish. Here both distances are equal: 0.3 / max(0.6, 1) = 0.3, while 3 / max(6, 1) = 0.5.
    EXPECT_FLOAT_EQ(level->GetStartToFinishProgress({0.3f, 0.0f, 42.0f}), 0.3f);
    EXPECT_FLOAT_EQ(level->GetStartToFinishProgress({3.0f, 0.0f, 42.0f}), 0.5f);
}

TEST(LevelQueries, TopologyProgressFollowsThePolyline) {
    LevelWorld world;
    Level* level = world.MakeLevel("L");
    EXPECT_EQ(level->GetStartToFinishProgress_usingTopologyPoints(Vector3::Zero()), 0.0f); // not prepared
    level->topologyPoints = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    // Has to follow the assignment of the points; until it has run the progress is 0. The line has
    // two legs of 10, so z 5 on the first is 5 / 20 = 0.25 and x 5 on the second is 15 / 20 =
    // 0.75.
    level->PrepareTopologyData();
    EXPECT_FLOAT_EQ(level->GetStartToFinishProgress_usingTopologyPoints({0, 0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(level->GetStartToFinishProgress_usingTopologyPoints({0, 0, 5}), 0.25f);
    EXPECT_FLOAT_EQ(level->GetStartToFinishProgress_usingTopologyPoints({5, 0, 10}), 0.75f);
    EXPECT_FLOAT_EQ(level->GetStartToFinishProgress_usingTopologyPoints({10, 0, 10}), 1.0f);
}

// A full set is difficulties 0, 1 and 2 once each, and a level without any keys is accepted too.
// In the last row, 0, 0, 2 lacks 1 and repeats 0, and the missing keys are reported before the
// duplicates.
TEST(LevelQueries, VerifyKeysReportsMissingAndDuplicateDifficulties) {
    struct Case {
        std::vector<int> keys;
        const char* expected;
    };
    const Case cases[] = {
        {{}, ""}, {{0, 1, 2}, ""}, {{1, 2}, " Missing keys: 0"}, {{0, 0, 2}, " Missing keys: 1 Duplicate keys: 0"}};
    for (const Case& c : cases) {
        LevelWorld world;
        Level* level = world.MakeLevel("L");
        for (int d : c.keys) {
            auto* key = engine::GameObject::Create("K")->AddComponent<CollectableKey>();
            key->difficulty = d;
            level->collectableKeys.push_back(key);
        }
        EXPECT_EQ(level->VerifyKeys(), c.expected);
    }
}

TEST(LevelQueries, CollectablesAnswerByColliderAndUnknownOtherwise) {
    LevelWorld world;
    Level* level = world.MakeLevel("L");
    auto* container = engine::GameObject::Create("C", level->GetTransform())->AddComponent<CollectableContainer>();
    container->level = level;
    level->collectableContainers.push_back(container);
    // Must come before Init, because set-up removes containers whose group was not prepared.
    level->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    level->Init(Vector3::Zero(), Quaternion::Identity(), false);
    ASSERT_TRUE(world.StepUntilLoaded(*level));
    // Read only after loading has finished, as the coin belongs to the container's set-up.
    Collectable* coin = container->collectable;
    ASSERT_NE(coin, nullptr);
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    EXPECT_EQ(level->CollectCollectable(coin->trigger, nullptr, ball->GetTransform()), CollectableTypes::coin);
    EXPECT_FALSE(coin->trigger->IsEnabled());
    // The lookup goes by collider and ignores whether it is enabled, so a coin that was already
    // collected still answers with its type.
    EXPECT_EQ(level->CollectCollectable(coin->trigger, nullptr, ball->GetTransform()), CollectableTypes::coin);
    auto* stranger = engine::GameObject::Create("S")->AddComponent<engine::BoxCollider>();
    EXPECT_EQ(level->CollectCollectable(stranger, nullptr, ball->GetTransform()), CollectableTypes::unknown);
    // Keys report an unknown collider as -1, since a successful call returns a level ID.
    EXPECT_EQ(level->CollectKey(stranger), -1);
    EXPECT_EQ(level->GetCollectablesCount()[CollectableTypes::coin], 1); // collected ones still count
}

TEST(LevelQueries, TutorialTargetsActivateUpToTheOneReachedAndReturnTheNext) {
    LevelWorld world;
    Level* level = world.MakeLevel("L");
    std::vector<TutorialTarget*> targets;
    // Deliberately out of order. SetupTutorials sorts the group by index, while targets keeps the
    // order of creation: targets[0] has index 3, targets[1] index 1 and targets[2] index 2.
    for (int index : {3, 1, 2}) {
        auto* t = engine::GameObject::Create("T", level->GetTransform())->AddComponent<TutorialTarget>();
        t->index = index;
        level->tutorialTargets.push_back(t);
        targets.push_back(t);
    }
    level->SetupTutorials();
    const auto& group = level->tutorials[0];
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[0]->index, 1);
    EXPECT_EQ(group[2]->index, 3);
    // Reaching index 2 also activates index 1, which was skipped, so a player who misses a target
    // is not held up by it.
    TutorialTarget* next = level->ActivateTutorialTarget(targets[2]); // index 2
    EXPECT_EQ(next, targets[0]);                                      // index 3
    EXPECT_TRUE(targets[1]->isActivated);
    EXPECT_TRUE(targets[2]->isActivated);
    EXPECT_FALSE(targets[0]->isActivated);
    // After the last target there is no next one, and null is returned.
    EXPECT_EQ(level->ActivateTutorialTarget(targets[0]), nullptr);
}
