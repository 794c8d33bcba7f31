// The career's sliding window: which levels are loaded, where they stand, their gates and portals.
#include "core/Economy.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "level/FinishGate.h"
#include "level/LevelManager.h"
#include "level/Portals.h"
#include "level/PrefabLibrary.h"
#include "tests/level/LevelFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace Vexa;
using engine::Quaternion;
using engine::Space;
using engine::Vector3;
using leveltest::LevelWorld;

namespace {
// Distance from start to finish of each registered level. With the 9 unit gap between levels, one
// start lies 59 units after the previous one.
constexpr float LENGTH = 50.0f;

// Registers 40 straight templates for each test and removes them afterwards. A test may replace or
// remove a template after SetUp, because the next SetUp registers the whole set again.
class CareerWindow : public ::testing::Test {
protected:
    void SetUp() override { leveltest::RegisterStraightCareerLevels(40, LENGTH); }
    void TearDown() override { leveltest::UnregisterStraightCareerLevels(40); }

    // Overwrites the manager pointer without touching the manager it held, so a test that wants a
    // second one has to unload and destroy the first. Call it before Load, LoadAt or Window, which
    // use the pointer unchecked.
    LevelManager* MakeManager() {
        manager = ResourceHandler::LoadLevelManager();
        manager->Init(nullptr, nullptr);
        return manager;
    }
    /// Loads around the id and steps until the continuation ran.
    void LoadAt(int id) {
        manager->SetCurrentLevelID(id);
        Load();
    }
    // Loads around whatever level is current, which is what a test needs after
    // AdvanceCurrentLevel. ASSERT_TRUE can stand only in a function returning void, so a load that
    // takes more than 10 steps is reported as a test failure and not as a return value.
    void Load() {
        // Cleared first, because an earlier load leaves it true and the loop would then end
        // without a step.
        loaded = false;
        manager->LoadLevels([this] { loaded = true; });
        for (int i = 0; i < 10 && !loaded; ++i) {
            world.Step();
        }
        ASSERT_TRUE(loaded);
    }
    // The IDs come in list order, so comparing them with Range checks order, gaps and duplicates
    // as well as which levels are loaded.
    std::vector<int> Window() const {
        std::vector<int> ids;
        for (const auto& e : manager->currentLevels) {
            ids.push_back(e.levelID);
        }
        return ids;
    }
    /// The scene's objects of a kind, inactive ones (a pool's free ones) too.
    template <typename T> static size_t InScene() {
        return engine::Scene::Current()->FindObjectsOfType<T>(true).size();
    }
    // Both ends are included: Range(3, 7) gives 3, 4, 5, 6, 7. A start above the end gives an
    // empty list.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> ids;
        for (int i = from; i <= to; ++i) {
            ids.push_back(i);
        }
        return ids;
    }

    LevelWorld world;
    LevelManager* manager = nullptr;
    bool loaded = false;
};
} // namespace

// Checks the same window table by two routes: a new manager that loads straight at a level, and
// one manager that slides there level by level. The rows for 6, 7 and 10 keep one level behind the
// current one and two ahead; the rows for 1 to 5 differ from that.
TEST_F(CareerWindow, FirstLoadsAndAdvancesGiveTheWindowTable) {
    struct Case {
        int current;
        int first, last;
    };
    for (const Case& c :
         {Case{1, 1, 4}, Case{2, 1, 5}, Case{3, 1, 5}, Case{4, 1, 6}, Case{5, 3, 7}, Case{6, 5, 8}, Case{10, 9, 12}}) {
        MakeManager();
        LoadAt(c.current);
        EXPECT_EQ(Window(), Range(c.first, c.last)) << "first load at " << c.current;
        EXPECT_EQ(manager->currentLevel()->id, c.current);
        // Every row has to be a first load, so this row's levels and manager go before MakeManager
        // overwrites the pointer. The step gives the destruction a frame to take effect.
        manager->UnloadAllLevels();
        engine::Object::Destroy(manager->GetGameObject());
        world.Step();
    }
    // Advancing from each level keeps the same windows.
    MakeManager();
    LoadAt(1);
    // The rows begin at 2 because the manager already stands at 1, and they must stay consecutive,
    // as each turn advances by exactly one level.
    for (const Case& c : {Case{2, 1, 5}, Case{3, 1, 5}, Case{4, 1, 6}, Case{5, 3, 7}, Case{6, 5, 8}, Case{7, 6, 9}}) {
        manager->AdvanceCurrentLevel();
        Load();
        EXPECT_EQ(Window(), Range(c.first, c.last)) << "advanced to " << c.current;
        EXPECT_EQ(manager->currentLevel()->id, c.current);
    }
}

// Traced with LENGTH 50: level 1 runs from z 0 to 50, its finish gate stands at 50.5, and level 2
// starts at 59. The window starts at level 1, so index i holds level i + 1 throughout this test.
TEST_F(CareerWindow, LevelsStandNineUnitsApartWithTheirGates) {
    MakeManager();
    LoadAt(1);
    const auto& levels = manager->currentLevels;
    ASSERT_EQ(levels.size(), 4u);
    // Stops one short of the end, since each turn also reads the following level's start.
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        const Vector3 finish = levels[i].level->GetPointFinish(Space::World).position;
        const Vector3 nextStart = levels[i + 1].level->GetPointStart(Space::World).position;
        EXPECT_LT(Vector3::Distance(nextStart, finish + Vector3(0.0f, 0.0f, 9.0f)), 1e-3f) << "after level " << i + 1;
        ASSERT_NE(levels[i].finishGate, nullptr);
        EXPECT_LT(Vector3::Distance(levels[i].finishGate->GetTransform()->GetPosition(), finish + Vector3(0, 0, 0.5f)),
                  1e-3f);
        EXPECT_FLOAT_EQ(levels[i].finishGate->openedValue, 1.0f);
        EXPECT_EQ(levels[i].finishGate->GetGameObject()->GetName(), "Gate Level " + std::to_string(i + 1));
    }
    // Only career level 1 has a start gate: closed, 8.5 behind its start point.
    ASSERT_NE(levels[0].startGate, nullptr);
    EXPECT_EQ(levels[0].startGate->GetTransform()->GetPosition(), Vector3(0.0f, 0.0f, -8.5f));
    EXPECT_FLOAT_EQ(levels[0].startGate->openedValue, 0.0f);
    EXPECT_EQ(levels[1].startGate, nullptr);
    // The gate in front of the bonus level 4 looks like bonus terrain; the one after it does not.
    EXPECT_TRUE(levels[2].finishGate->terrainIsBonus);
    EXPECT_FALSE(levels[3].finishGate->terrainIsBonus);
    // With level 1 current there is no level behind, hence no previous gate. The next test shows
    // the other case, where it is the finish gate of the level just left.
    EXPECT_EQ(manager->previousGate(), nullptr);
}

TEST_F(CareerWindow, AdvancingDestroysLevelsBehindAndReleasesTheirGates) {
    MakeManager();
    LoadAt(5);
    ASSERT_EQ(Window(), Range(3, 7));
    // The Ref tests false once the level is destroyed, which is what the check after the advance
    // relies on. The gate can be held by a plain pointer because it goes back to the pool and
    // outlives its level.
    engine::Ref<Level> level3(manager->currentLevels[0].level);
    FinishGate* gate3 = manager->currentLevels[0].finishGate;
    manager->AdvanceCurrentLevel();
    Load();
    EXPECT_EQ(Window(), Range(5, 8));
    EXPECT_EQ(manager->currentLevel()->id, 6);
    EXPECT_FALSE(level3);
    // The released gate waits, inactive, under the pool's parent.
    EXPECT_FALSE(gate3->GetGameObject()->ActiveSelf());
    EXPECT_EQ(gate3->GetTransform()->GetParent(), ResourceHandler::finishGatesParent()->GetTransform());
    // After the slide index 0 is level 5, directly behind the current level 6.
    EXPECT_EQ(manager->previousGate(), manager->currentLevels[0].finishGate);
}

// The pools are filled at the first load to what the largest window holds: a session sliding level after level,
// past the portal levels, copies no gate or portal template after it.
TEST_F(CareerWindow, AfterTheFirstLoadAdvancingMakesNoGateOrPortal) {
    MakeManager();
    LoadAt(1);
    EXPECT_EQ(LevelManager::MostGatesAWindowHolds(), 7) << "levels 1 to 6 and the start gate, at level 4";
    EXPECT_EQ(LevelManager::MostPortalsAWindowHolds(), 1);
    // InScene counts the pool's inactive objects too, so the numbers stay the same while gates and
    // portals move between pool and window. They rise only when a new object is made.
    const size_t gates = InScene<FinishGate>();
    const size_t portals = InScene<EnvironmentPortal>();
    EXPECT_EQ(gates, 7u);
    EXPECT_EQ(portals, 1u);
    // The run passes level 9, which the next test requires to be a portal level, so the pooled
    // portal is really called for on the way.
    for (int level = 2; level <= 20; ++level) {
        manager->AdvanceCurrentLevel();
        Load();
        EXPECT_EQ(InScene<FinishGate>(), gates) << "at level " << level;
        EXPECT_EQ(InScene<EnvironmentPortal>(), portals) << "at level " << level;
    }
}

TEST_F(CareerWindow, EnvironmentPortalStandsAheadOfTheStartOnPortalLevels) {
    // The test depends on level 9 being a portal level. If that rule changes, it stops here with a
    // clear cause instead of failing later on a null portal.
    ASSERT_TRUE(Economy::IsEnvironmentPortalLevel(9));
    MakeManager();
    LoadAt(9);
    LevelManager::LoadedLevel* entry = nullptr;
    // Searched by ID and not by index, because a window can begin with levels behind the current
    // one.
    for (auto& e : manager->currentLevels) {
        if (e.levelID == 9) {
            entry = &e;
        }
    }
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->environmentPortal, nullptr);
    EXPECT_EQ(entry->environmentPortal->GetGameObject()->GetName(), "EnvironmentPortal Level 9");
    const Vector3 start = entry->level->GetPointStart(Space::World).position;
    EXPECT_LT(Vector3::Distance(entry->environmentPortal->GetTransform()->GetPosition(), start + Vector3(0, 0, 21.5f)),
              1e-3f);
}

TEST_F(CareerWindow, AGateBeforeALevelWithItsOwnWorldBecomesAPortal) {
    const std::string name = ResourceHandler::GetLevelResourceName(3, 1, "");
    // Takes the place of the template that SetUp registered for level 3, so the path must have the
    // same form as the fixture's. It has to happen before LoadAt, which builds the levels from the
    // templates. Only environmentID differs from the other levels.
    PrefabLibrary::Register("LevelPrefabs/" + name + "/" + name, [](engine::GameObject& root) {
        auto* level = root.AddComponent<Level>();
        level->pointStart = OrientedPoint::zero();
        level->pointFinish = OrientedPoint({0.0f, 0.0f, LENGTH}, Quaternion::Identity());
        level->environmentID = 5;
    });
    MakeManager();
    LoadAt(1);
    // Index 0 is the gate between levels 1 and 2, which share a world. Index 1 leads from 2 into 3
    // and index 2 from 3 into 4, and both of those cross into a different world.
    EXPECT_FALSE(manager->currentLevels[0].finishGate->isActivePortal);
    EXPECT_TRUE(manager->currentLevels[1].finishGate->isActivePortal); // into level 3's world
    EXPECT_TRUE(manager->currentLevels[2].finishGate->isActivePortal); // back to the player's world
}

TEST_F(CareerWindow, AMissingTemplateDoesNotDropTheNextLevelToTheOrigin) {
    const std::string name = ResourceHandler::GetLevelResourceName(2, 1, "");
    PrefabLibrary::Unregister("LevelPrefabs/" + name + "/" + name);
    // An empty assets folder, so that the shipped level of that name cannot stand in for the missing one.
    vexatest::TempDir emptyAssets;
    engine::Resources::SetRoot(emptyAssets.Path());
    // Declared after emptyAssets and therefore destroyed before it, so the root no longer points
    // at the folder when its owner goes. As a destructor it also runs when an ASSERT leaves the
    // test early.
    struct RestoreRoot {
        ~RestoreRoot() { engine::Resources::SetRoot({}); }
    } restoreRoot;
    // Must exist before LoadAt, during which the message is logged.
    engine::LogCapture log;
    MakeManager();
    LoadAt(1);
    EXPECT_TRUE(log.Contains("Level prefab '002_v01' not found"));
    const auto& levels = manager->currentLevels;
    ASSERT_EQ(levels.size(), 4u);
    // The missing level keeps its entry, with null pointers, so later indexes still match their
    // level IDs. Code that walks currentLevels has to allow for a null level.
    EXPECT_EQ(levels[1].level, nullptr);
    EXPECT_EQ(levels[1].finishGate, nullptr);
    // Level 3 chains onto level 1 instead of standing on top of it at the origin.
    const Vector3 finish1 = levels[0].level->GetPointFinish(Space::World).position;
    // In numbers: level 1 ends at z 50, so level 3 starts at 59, the place level 2 would have
    // taken.
    EXPECT_LT(Vector3::Distance(levels[2].level->GetPointStart(Space::World).position, finish1 + Vector3(0, 0, 9)),
              1e-3f);
}

// The bonus rows are multiples of 4. Up to level 28 the template number is the level divided by 4,
// so 28 gives 7. Past that the rows cycle through 2 to 7 without returning to 1: 32 is the 8th
// bonus level and gives 8 - 6 = 2, 52 is the 13th and gives 7, and 56 starts again at 2.
TEST(CareerTemplates, BonusLevelsUseTheirOwnTemplatesCyclingPastTwentyEight) {
    struct Case {
        int actual;
        const char* name;
    };
    for (const Case& c :
         {Case{1, "001_v01"}, Case{4, "bonus_001_v01"}, Case{28, "bonus_007_v01"}, Case{32, "bonus_002_v01"},
          Case{36, "bonus_003_v01"}, Case{52, "bonus_007_v01"}, Case{56, "bonus_002_v01"}, Case{84, "bonus_003_v01"}}) {
        int id = 0;
        std::string prefix;
        // Fills id and prefix by reference; both are then needed to form the resource name.
        LevelManager::TemplateFor(c.actual, id, prefix);
        EXPECT_EQ(ResourceHandler::GetLevelResourceName(id, 1, prefix), c.name) << "actual level " << c.actual;
    }
}
