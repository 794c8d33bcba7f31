// The bonus-portal detour over the real headless game: a career run with coins, a key and a spawnpoint behind it
// enters its bonus portal and comes back into the career run as it stood, whether the content has no bonus
// segments (the detour is skipped), test levels serve them (the detour is played through falls, revives by ticket
// and by ad, a declined revive and the finish gate) or the shipped ones do (rolled to their gate); a run restarted
// before its portal brings back only what the restarted run took; a deep link leaves for the menu; and the seeded
// segment draw.

#include "tests/flow/career/CareerGame.h"
#include "tests/flow/career/PathPilot.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Paths.h"
#include "level/Collectables.h"
#include "level/CompositeLevel.h"
#include "level/FinishGate.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"
#include "level/Spawnpoints.h"
#include "level/TestLevels.h"
#include "modes/SideModeStates.h"
#include "services/AdController.h"
#include "services/DeepLinkingHandler.h"
#include "ui/CoinsDisplay.h"
#include "ui/screens/career/ScreenNoSpheres.h"
#include "ui/screens/career/ScreenRevive.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vexa {
namespace {

using engine::Vector3;
using GameState = StateGameBase::GameState;

/// What the career run held when it entered the portal.
struct CareerStand {
    int levelID = 0;
    int coins = 0;
    int keys = 0;
    std::vector<int> coinIndices;
    std::vector<int> keyIndices;
    int spawnpoint = 0;
};

class BonusPortalDetourTest : public careertest::CareerGame {
protected:
    void TearDown() override {
        for (const std::string& path : registered) {
            PrefabLibrary::Unregister(path);
        }
        engine::Resources::SetRoot({});
        CareerGame::TearDown();
    }

    /// Serves every "newbonus" template from the straight test level.
    void RegisterBonusSegments() {
        for (int n = 1; n <= 31; ++n) {
            registered.push_back(RegisterTestLevelAs(
                1, ResourceHandler::GetLevelResourceName(n, 1, StateGameBonusPortal::SEGMENT_PREFIX)));
        }
    }

    /// Content without bonus segments: every "newbonus" path yields an object that is no level, as a missing or
    /// broken template would.
    void HideBonusSegments() {
        for (int n = 1; n <= 31; ++n) {
            const std::string name = ResourceHandler::GetLevelResourceName(n, 1, StateGameBonusPortal::SEGMENT_PREFIX);
            const std::string path = "LevelPrefabs/" + name + "/" + name;
            PrefabLibrary::Register(path, [](engine::GameObject&) {});
            registered.push_back(path);
        }
    }

    StateGameBonusPortal& Detour() { return *Machine().GetState<StateGameBonusPortal>(StateId::GameBonusPortal); }
    Vector3 BallPosition() { return Ball().physicalSphere->rigidBody->GetPosition(); }

    /// Takes two coins and the level's key, as the ball rolling over them would.
    void TakePickups(Level& level) {
        int taken = 0;
        for (const auto& [collider, collectable] : level.currentCollectables) {
            if (collectable->type == CollectableTypes::coin && taken < 2) {
                Ball().OnCollectableReached.Invoke(collider);
                ++taken;
            }
        }
        EXPECT_FALSE(level.currentCollectableKeys.empty());
        if (!level.currentCollectableKeys.empty()) {
            Ball().OnKeyReached.Invoke(level.currentCollectableKeys.begin()->first);
        }
    }

    /// Starts a career run, takes two coins and the level's key, stands the ball at spawnpoint 2 and enters the
    /// portal (a portal that asks for no reward), as the ball rolling into it would. With restartFirst the run
    /// first takes the same pickups, falls until it is suspended and is restarted from the no-balls window.
    CareerStand EnterPortalFromCareer(bool restartFirst = false) {
        CareerStand stand;
        // Career level 2 keeps a key.
        Eco().UnlockNextLevel();
        Levels().AdvanceCurrentLevel();
        bool loaded = false;
        Levels().LoadLevels([&] { loaded = true; });
        EXPECT_TRUE(StepUntil([&] { return loaded; }, 3.0f));
        StartRun();
        Level* level = Game().currentLevel();
        if (level == nullptr) {
            ADD_FAILURE() << "no career level";
            return stand;
        }
        stand.levelID = level->id;
        EXPECT_EQ(level->id, 2);
        if (restartFirst) {
            TakePickups(*level);
            for (int i = 0; i <= StateGame::MAX_LIVES && Game().gameState != GameState::runSuspended; ++i) {
                Ball().OnSphereDeath.Invoke();
            }
            StepSeconds(3.0f); // the restart button comes after its delay
            Click(Root().screenNoSpheres->buttonRestart);
            EXPECT_EQ(Game().counters.runCollectedCoins, 0);
            EXPECT_TRUE(Shared().resumeCollectedCoins.empty() && Shared().resumeCollectedKeys.empty())
                << "the restarted level put its pickups back";
            Ball().OnSphereStart.Invoke();
            EXPECT_TRUE(StepUntil([&] { return Game().gameState == GameState::runInProgress; }, 1.0f));
        }
        TakePickups(*level);
        // The ball stands nearest to the level's last spawnpoint, whatever spawnpoint the run reached last.
        if (level->spawnpoints.empty()) {
            ADD_FAILURE() << "the career level has no spawnpoint";
            return stand;
        }
        stand.spawnpoint = level->spawnpoints.back()->spawnpointNumber;
        EXPECT_GE(stand.spawnpoint, 1);
        const OrientedPoint at = level->GetSpawnpointByNumber(stand.spawnpoint, engine::Space::World);
        Ball().physicalSphere->rigidBody->SetPosition(at.position);
        Ball().physicalSphere->rigidBody->SetVelocity(Vector3::Zero());
        Step(2);
        Ball().OnBonusLevelReached.Invoke();
        EXPECT_EQ(Shared().resumeSpawnpointNumber, stand.spawnpoint);
        // This level has no portal object, so the ball is braked towards the origin and may take more coins
        // during the fade: what the run holds is read once the detour is entered.
        EXPECT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::GameBonusPortal); }, 2.0f));
        stand.coinIndices = Shared().resumeCollectedCoins;
        stand.keyIndices = Shared().resumeCollectedKeys;
        stand.coins = static_cast<int>(stand.coinIndices.size());
        stand.keys = static_cast<int>(stand.keyIndices.size());
        EXPECT_GE(stand.coins, 2);
        EXPECT_EQ(stand.keys, 1);
        return stand;
    }

    /// Steps until the career run is entered again; fails if the menu shows up on the way.
    bool StepBackIntoCareer(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !Machine().IsCurrent(StateId::Game); ++i) {
            Step();
            if (Machine().IsCurrent(StateId::Menu)) {
                ADD_FAILURE() << "the detour went to the menu";
                return false;
            }
        }
        return Machine().IsCurrent(StateId::Game);
    }

    /// The career run is as it stood at the portal, plus the detour's coins.
    void ExpectCareerAsItStood(const CareerStand& stand, int detourCoins) {
        ASSERT_TRUE(Machine().IsCurrent(StateId::Game));
        Level* level = Game().currentLevel();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->id, stand.levelID);
        EXPECT_EQ(Game().counters.runCollectedCoins, stand.coins + detourCoins);
        EXPECT_EQ(Game().counters.runCollectedKeys, stand.keys);
        EXPECT_EQ(Game().gameState, GameState::runNotStarted);
        // The reloaded level has the same pickups taken again, and only those.
        engine::Transform* root = level->GetTransform();
        const std::set<int> coins(stand.coinIndices.begin(), stand.coinIndices.end());
        int untouched = 0;
        for (int i = 0; i < root->ChildCount(); ++i) {
            auto* container = root->GetChild(i)->GetGameObject()->GetComponent<CollectableContainer>();
            if (container == nullptr || container->collectable == nullptr) {
                continue;
            }
            EXPECT_EQ(container->collectable->isCollected, coins.count(i) == 1) << "container at " << i;
            untouched += coins.count(i) == 0 ? 1 : 0;
        }
        EXPECT_GT(untouched, 0);
        for (int i : stand.keyIndices) {
            auto* key = root->GetChild(i)->GetGameObject()->GetComponent<CollectableKey>();
            ASSERT_NE(key, nullptr);
            EXPECT_TRUE(key->isCollected);
        }
        const OrientedPoint spawnpoint = level->GetSpawnpointByNumber(stand.spawnpoint, engine::Space::World);
        EXPECT_LT(Vector3::Distance(Ball().spawnPoint.position, spawnpoint.position), 1e-3f);
        EXPECT_LT(Vector3::Distance(BallPosition(), spawnpoint.position), 1.5f);
        EXPECT_TRUE(Shared().resumeCollectedCoins.empty() && Shared().bonusCollectedCoins == 0)
            << "the career run took the resume data over";
        // The run goes on: the next touch starts it.
        Ball().OnSphereStart.Invoke();
        EXPECT_TRUE(StepUntil([&] { return Game().gameState == GameState::runInProgress; }, 1.0f));
    }

    /// Steers along the detour's course (the pilot follows the parts' paths, or the straight line between the
    /// ends where the parts carry none).
    template <typename Condition> bool SteerUntil(Condition condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !condition(); ++i) {
            if (CompositeLevel* live = Detour().currentLevel.Get()) {
                pilot.Steer(Ball(), *live);
            }
            Step();
        }
        return condition();
    }

    bool WaitForDetourRun() {
        return StepUntil(
            [&] {
                return Machine().IsCurrent(StateId::GameBonusPortal) && Detour().gameState == GameState::runInProgress;
            },
            4.0f);
    }

    std::vector<std::string> registered;
    careertest::PathPilot pilot;
};

TEST_F(BonusPortalDetourTest, WithoutBonusSegmentsTheRunComesBackAsItStood) {
    HideBonusSegments();
    const int counter = Eco().GetLastBonusPortalLevel();
    engine::LogCapture log;
    const CareerStand stand = EnterPortalFromCareer();
    ASSERT_TRUE(StepBackIntoCareer(4.0f));
    EXPECT_TRUE(log.Contains("[StateGameBonusPortal] No bonus segment template (newbonus_0"));
    EXPECT_TRUE(log.Contains("could be loaded; back into the career run"));
    ExpectCareerAsItStood(stand, 0);
    // The entry still counts, so the level just left does not offer its portal again.
    EXPECT_EQ(Eco().GetLastBonusPortalLevel(), counter + 1);
    EXPECT_EQ(Eco().GetLastBonusPortalLevelSource(), stand.levelID);
}

TEST_F(BonusPortalDetourTest, ARestartBeforeThePortalCountsOnlyThePickupsOfTheRestartedRun) {
    const CareerStand stand = EnterPortalFromCareer(true);
    EXPECT_EQ(std::set<int>(stand.coinIndices.begin(), stand.coinIndices.end()).size(), stand.coinIndices.size())
        << "a coin of the first try was counted again";
    // The shipped segments: the pilot rolls them to their finish gate and the run comes back.
    ASSERT_TRUE(WaitForDetourRun());
    StateGameBonusPortal& mode = Detour();
    ASSERT_FALSE(mode.segmentNumbers.empty());
    ASSERT_TRUE(SteerUntil(
        [&] { return mode.respawns.currentSpawnpointNumber == 100 || mode.gameState != GameState::runInProgress; },
        90.0f));
    ASSERT_EQ(mode.respawns.currentSpawnpointNumber, 100) << "the pilot never reached the detour's gate";
    const int detourCoins = mode.counters.runCollectedCoins;
    ASSERT_TRUE(StepBackIntoCareer(4.0f));
    ExpectCareerAsItStood(stand, detourCoins);
}

TEST_F(BonusPortalDetourTest, DetourPlaysRevivesWithATicketFinishesAndReturns) {
    RegisterBonusSegments();
    const CareerStand stand = EnterPortalFromCareer();
    ASSERT_TRUE(WaitForDetourRun()) << "the run starts at load, without a touch";
    StateGameBonusPortal& mode = Detour();
    CompositeLevel& level = *mode.currentLevel;
    const engine::Ref<CompositeLevel> played(&level);

    // A low last unlocked level: two segments from 21..25 and 26..31, one checkpoint at their join.
    ASSERT_LT(Eco().GetLastUnlockedLevel(), StateGameBonusPortal::THREE_SEGMENTS_FROM_LEVEL);
    ASSERT_EQ(level.levels.size(), 2u);
    ASSERT_EQ(mode.segmentNumbers.size(), 2u);
    EXPECT_TRUE(mode.segmentNumbers[0] >= 21 && mode.segmentNumbers[0] <= 25) << mode.segmentNumbers[0];
    EXPECT_TRUE(mode.segmentNumbers[1] >= 26 && mode.segmentNumbers[1] <= 31) << mode.segmentNumbers[1];
    ASSERT_EQ(level.spawnpoints.size(), 1u);
    EXPECT_TRUE(Levels().currentLevels.empty()) << "the career window is unloaded during the detour";
    ASSERT_TRUE(mode.currentFinishGate && mode.currentStartGate);
    EXPECT_EQ(mode.currentFinishGate->GetGameObject()->GetName(), "Composite Level Gate Finish");
    EXPECT_EQ(mode.currentFinishGate->openedValue, 1.0f);
    EXPECT_EQ(mode.currentStartGate->openedValue, 0.0f);
    EXPECT_LT(Vector3::Distance(Ball().spawnPoint.position, level.GetStartSpawnPoint(engine::Space::World).position),
              1e-3f);

    ASSERT_TRUE(SteerUntil(
        [&] { return mode.counters.runCollectedCoins >= 1 && mode.respawns.currentSpawnpointNumber == 1; }, 30.0f))
        << "coins " << mode.counters.runCollectedCoins << ", checkpoint " << mode.respawns.currentSpawnpointNumber;
    const int held = mode.counters.runCollectedCoins;
    EXPECT_TRUE(StepUntil([&] { return Root().levelCoinsDisplay->currentValue == held * 10; }, 2.0f))
        << "the counter shows 10 per coin: " << Root().levelCoinsDisplay->currentValue;
    // Back over the join's marker, upright and looking along the track (the join stands in the marker frame).
    const Spawnpoint* join = level.spawnpoints.front();
    const OrientedPoint checkpoint =
        level.RootPose().TransformOrientedPoint(level.GetBallSpawnPoint(join->triggerCollider));
    EXPECT_LT(Vector3::Distance(Ball().spawnPoint.position, checkpoint.position), 1e-3f);
    EXPECT_NEAR(Ball().spawnPoint.position.y - join->GetTransform()->GetPosition().y, Spawnpoint::BALL_HEIGHT, 1e-3f);
    EXPECT_LT(std::fabs(Ball().spawnPoint.forward().y), 1e-3f) << "the ball is put back facing the sky";

    // A fall opens the revive screen; a held ticket revives at the checkpoint without an ad.
    const int lives = Eco().GetLives();
    Eco().AddRVTickets(1);
    const int tickets = Eco().GetRVTickets();
    pilot.sideways = careertest::PathPilot::SPEED;
    ASSERT_TRUE(SteerUntil([&] { return mode.gameState == GameState::runSuspended; }, 10.0f)) << "never fell";
    pilot.sideways = 0.0f;
    ASSERT_TRUE(StepUntil([&] { return Root().screenRevive->isVisible; }, 1.0f));
    Click(Root().screenRevive->buttonRevive);
    ASSERT_TRUE(StepUntil([&] { return !Root().screenRevive->isVisible; }, 3.0f));
    EXPECT_EQ(Eco().GetRVTickets(), tickets - 1);
    EXPECT_EQ(Eco().GetLives(), lives);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_LT(Vector3::Distance(BallPosition(), checkpoint.position), 1.5f);

    // The next touch resumes the run; the finish gate ends the detour.
    ASSERT_TRUE(SteerUntil([&] { return mode.gameState == GameState::runInProgress; }, 2.0f));
    ASSERT_TRUE(SteerUntil([&] { return mode.respawns.currentSpawnpointNumber == 100; }, 40.0f))
        << "never reached the gate";
    const int detourCoins = mode.counters.runCollectedCoins;
    ASSERT_TRUE(StepBackIntoCareer(4.0f));
    EXPECT_FALSE(played) << "the detour's level is destroyed";
    EXPECT_FALSE(mode.currentFinishGate || mode.currentStartGate);
    ExpectCareerAsItStood(stand, detourCoins);
}

TEST_F(BonusPortalDetourTest, RevivesByAdAndADeclinedReviveReturnsWithTheCoinsTaken) {
    RegisterBonusSegments();
    const CareerStand stand = EnterPortalFromCareer();
    ASSERT_TRUE(WaitForDetourRun());
    StateGameBonusPortal& mode = Detour();
    CompositeLevel& level = *mode.currentLevel;
    for (const auto& [collider, collectable] : level.currentCollectables) {
        if (collectable->type == CollectableTypes::coin) {
            Ball().OnCollectableReached.Invoke(collider);
            break;
        }
    }
    ASSERT_EQ(mode.counters.runCollectedCoins, 1);
    while (Eco().ConsumeRVTicket()) {
    }

    // Without a ticket the revive is a rewarded ad; only its reward respawns the ball.
    Ball().OnSphereDeath.Invoke();
    ASSERT_EQ(mode.gameState, GameState::runSuspended);
    ASSERT_TRUE(StepUntil([&] { return Root().screenRevive->isVisible; }, 1.0f));
    ASSERT_TRUE(
        StepUntil([] { return Dromel::AdController::Instance()->CanShowRewarded(Dromel::AdPlacement::Revive); }, 3.0f));
    Click(Root().screenRevive->buttonRevive);
    EXPECT_TRUE(mode.waitingForRevive);
    ASSERT_TRUE(StepUntil([&] { return !Root().screenRevive->isVisible; }, 5.0f)) << "the ad never rewarded";
    EXPECT_FALSE(mode.waitingForRevive);
    EXPECT_EQ(mode.gameState, GameState::runSuspended) << "the run resumes at the next touch";

    // A second fall, declined: the detour ends with its coin and the career run resumes.
    Ball().OnSphereStart.Invoke();
    ASSERT_EQ(mode.gameState, GameState::runInProgress);
    Ball().OnSphereDeath.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Root().screenRevive->isVisible; }, 1.0f));
    Click(Root().screenRevive->buttonContinue);
    ASSERT_TRUE(StepBackIntoCareer(4.0f));
    EXPECT_NE(mode.respawns.currentSpawnpointNumber, 100);
    ExpectCareerAsItStood(stand, 1);
}

TEST_F(BonusPortalDetourTest, DeepLinkQuitsToTheMenuAndDropsTheInterruptedRun) {
    RegisterBonusSegments();
    EnterPortalFromCareer();
    ASSERT_TRUE(WaitForDetourRun());
    DeepLinkingHandler::OnDeepLinkActivated.Invoke(DeepLinkingHandler::Param::unknown);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 4.0f));
    EXPECT_NE(Levels().currentLevel(), nullptr) << "the career window is rebuilt";
    // A run started from the menu counts only its own pickups, not the interrupted run's.
    StartRun();
    EXPECT_EQ(Game().counters.runCollectedCoins, static_cast<int>(Shared().resumeCollectedCoins.size()));
    EXPECT_EQ(Game().counters.runCollectedKeys, static_cast<int>(Shared().resumeCollectedKeys.size()));
}

TEST(BonusPortalSegments, SeededDrawRepeatsStaysInRangeAndLeavesTheGeneratorAlone) {
    struct Case {
        int lastUnlocked;
        std::vector<std::pair<int, int>> layoutA, layoutB; // inclusive ranges of the two possible layouts
    };
    const Case cases[] = {
        {19, {{21, 25}, {26, 31}}, {{21, 25}, {26, 31}}},
        {20, {{1, 10}, {21, 31}, {11, 20}}, {{21, 25}, {1, 20}, {26, 31}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastUnlocked);
        std::set<int> layoutsSeen;
        for (int progress = 0; progress < 40; ++progress) {
            engine::Random::InitState(1234);
            const engine::Random::State before = engine::Random::GetState();
            std::vector<int> reported;
            const std::vector<int> drawn =
                StateGameBonusPortal::ChooseSegments(progress, c.lastUnlocked, [&](int n) { reported.push_back(n); });
            EXPECT_EQ(engine::Random::GetState(), before) << "other users of the generator are not disturbed";
            EXPECT_EQ(reported, drawn);
            EXPECT_EQ(StateGameBonusPortal::ChooseSegments(progress, c.lastUnlocked), drawn) << "progress " << progress;
            const auto fits = [&](const std::vector<std::pair<int, int>>& layout) {
                if (layout.size() != drawn.size()) {
                    return false;
                }
                for (size_t i = 0; i < drawn.size(); ++i) {
                    if (drawn[i] < layout[i].first || drawn[i] > layout[i].second) {
                        return false;
                    }
                }
                return true;
            };
            ASSERT_TRUE(fits(c.layoutA) || fits(c.layoutB)) << "progress " << progress;
            layoutsSeen.insert(fits(c.layoutA) ? 0 : 1);
        }
        EXPECT_EQ(layoutsSeen.size(), c.layoutA == c.layoutB ? 1u : 2u) << "both three-segment layouts occur";
    }
}

} // namespace
} // namespace Vexa
