// The single-level side modes over the real headless game: the wheel's level mode entered from the wheel and
// played through the ball's own rolling to its finish gate and back to the menu; the super bonus rules (coin
// counter, spawnpoint balls, the restart on a fall, the roulette's multiplier) on a shipped career level; and the
// way back to the menu when a mode's template is not in the game's content.

#include "tests/flow/career/CareerGame.h"
#include "tests/flow/career/PathPilot.h"

#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/EconomySettings.h"
#include "core/MissionTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Text.h"
#include "flow/finish/MediatorGameFinish.h"
#include "level/FinishGate.h"
#include "level/PushObjects.h"
#include "level/ResourceHandler.h"
#include "flow/StateMenu.h"
#include "modes/SideModeStates.h"
#include "ui/CoinsDisplay.h"
#include "ui/HudButtons.h"
#include "ui/InGameSpheres.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/screens/career/ScreenFinish.h"

#include <memory>
#include <string>

namespace Vexa {
namespace {

using engine::Vector3;

/// The super bonus rules on career level 1: the content ships no "sbl" template, and the rules do not depend on it.
class StateGameSBLOnCareerLevel : public StateGameSBL {
public:
    using StateGameSBL::StateGameSBL;

protected:
    OwnLevelRun::Layout LevelLayout() const override {
        OwnLevelRun::Layout layout = StateGameSBL::LevelLayout();
        layout.id = 1;
        layout.prefix = "";
        return layout;
    }
};

class SingleLevelModesTest : public careertest::CareerGame {
protected:
    /// What a caller does: the session of level -1 without a mission, the fade, then the change.
    void EnterFromCaller(StateId mode) {
        ASSERT_EQ(Eco().StartSession(-1, std::make_shared<GameObjective>(MissionTypes::NoMission)),
                  StartSessionStatus::SUCCESS);
        Root().ShowTransitionScreen(
            0.5f, [this, mode] { Machine().ChangeState(mode); }, false);
        ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(mode); }, 2.0f));
    }
    /// Steps until the mode's level has set itself up and the ball stands on it.
    template <typename Mode> bool WaitForLevel(Mode& mode) {
        return StepUntil([&] { return mode.currentLevel && mode.currentLevel->initialized; }, 3.0f);
    }
    template <typename Mode, typename Condition> bool SteerUntil(Mode& mode, Condition condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !condition(); ++i) {
            if (Level* level = mode.currentLevel.Get()) {
                pilot.Steer(Ball(), *level);
            }
            Step();
        }
        return condition();
    }
    template <typename Mode> engine::Collider* SpawnpointCollider(Mode& mode, int number) {
        for (Spawnpoint* s : mode.currentLevel->spawnpoints) {
            if (s->spawnpointNumber == number) {
                return s->triggerCollider;
            }
        }
        return nullptr;
    }
    /// On screen: visible and its object active (an item can report visible while its object is inactive).
    static bool Shown(UIItem* item) { return item->isVisible && item->GetGameObject()->ActiveInHierarchy(); }
    Vector3 BallPosition() { return Ball().physicalSphere->rigidBody->GetPosition(); }
    static bool Near(Vector3 a, Vector3 b, float tolerance = 0.01f) { return Vector3::Distance(a, b) < tolerance; }

    careertest::PathPilot pilot;
};

TEST_F(SingleLevelModesTest, WheelLevelPlaysToItsGateWithoutLivesAndReturnsToTheCareer) {
    const int unlocked = Eco().GetLastUnlockedLevel();
    const int careerLevel = Levels().currentLevelID;
    const int lives = Eco().GetLives();
    // Spins until the wheel's pending result is a level, as a player's spins would leave it.
    for (int i = 0; i < 10 && !(Eco().WOFGetCurrentOption() == WOFOption::Level && !Eco().WOFIsSpinAvailable()); ++i) {
        if (!Eco().WOFAddSpin()) {
            Eco().WOFCompleteSpin();
        }
    }
    ASSERT_EQ(Eco().WOFGetCurrentOption(), WOFOption::Level);
    ASSERT_FALSE(Eco().WOFIsSpinAvailable());
    Eco().SetWOFPlayLevel(2);

    Machine().GetState<StateMenu>(StateId::Menu)->OnWOF_Play();
    EXPECT_TRUE(Shared().isWOFgame);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::GameSL); }, 2.0f));
    StateGameSL& mode = *Machine().GetState<StateGameSL>(StateId::GameSL);
    EXPECT_TRUE(Levels().currentLevels.empty()) << "the career window is unloaded for the mode";
    ASSERT_TRUE(WaitForLevel(mode));
    Level& level = *mode.currentLevel;

    // Placement: finish point 100 above the origin facing forward, the gates open at the finish, closed at the start.
    EXPECT_EQ(mode.currentLevelID, 2);
    EXPECT_EQ(level.id, -1);
    EXPECT_EQ(level.GetGameObject()->GetName(), "Single Level 002_v01");
    const OrientedPoint finish = level.GetPointFinish(engine::Space::World);
    EXPECT_TRUE(Near(finish.position, {0.0f, 100.0f, 0.0f}, 1e-3f)) << finish.ToString();
    EXPECT_TRUE(Near(finish.forward(), Vector3::Forward(), 1e-3f)) << finish.ToString();
    ASSERT_TRUE(mode.currentFinishGate && mode.currentStartGate);
    EXPECT_TRUE(Near(mode.currentFinishGate->GetTransform()->GetPosition(), {0.0f, 100.0f, 0.5f}, 1e-3f));
    EXPECT_TRUE(mode.currentFinishGate->openedValue == 1.0f);
    EXPECT_EQ(mode.currentStartGate->openedValue, 0.0f);

    // The ball stands 2 ahead of the start spawn point, pushed forward, with no lives on screen.
    const OrientedPoint start = mode.ToWorld(level.GetStartSpawnPoint(engine::Space::Self));
    const Vector3 expectedStart = start.position + start.forward() * OwnLevelRun::START_AHEAD;
    EXPECT_TRUE(Near(Ball().spawnPoint.position, expectedStart, 1e-3f));
    Step(2);
    EXPECT_GT(Vector3::Dot(Ball().physicalSphere->rigidBody->GetVelocity(), start.forward()), 1.0f);
    EXPECT_FALSE(Shown(Root().buttonGameSpheres));
    EXPECT_TRUE(Shown(Root().levelProgressDisplay));
    EXPECT_TRUE(Shown(Root().buttonGameExit));
    EXPECT_EQ(mode.gameState, StateGameBase::GameState::runNotStarted);

    ASSERT_TRUE(SteerUntil(
        mode, [&] { return mode.gameState == StateGameBase::GameState::runInProgress; }, 2.0f));
    ASSERT_TRUE(SteerUntil(
        mode, [&] { return mode.respawns.currentSpawnpointNumber == 1; }, 20.0f))
        << "the ball never rolled into spawnpoint 1";

    // A fall respawns at the spawnpoint; no life is spent and no skip is offered.
    const int deaths = Eco().GetDeathCount();
    pilot.sideways = careertest::PathPilot::SPEED;
    ASSERT_TRUE(SteerUntil(
        mode, [&] { return Eco().GetDeathCount() > deaths; }, 10.0f))
        << "steering off never killed";
    pilot.sideways = 0.0f;
    EXPECT_EQ(Eco().GetLives(), lives);
    EXPECT_EQ(mode.respawns.currentSpawnpointDeaths, 1);
    EXPECT_EQ(mode.gameState, StateGameBase::GameState::runInProgress);
    const OrientedPoint spawnpoint = mode.ToWorld(level.GetSpawnpointByNumber(1, engine::Space::Self));
    EXPECT_TRUE(Near(Ball().spawnPoint.position, spawnpoint.position));
    StepSeconds(0.5f);
    EXPECT_FALSE(Shown(Root().buttonSkip));

    ASSERT_TRUE(SteerUntil(
        mode, [&] { return mode.gameState == StateGameBase::GameState::runFinished; }, 60.0f))
        << "the ball never reached the finish gate";
    EXPECT_EQ(mode.respawns.currentSpawnpointNumber, 100);
    ASSERT_NE(dynamic_cast<MediatorGameFinishSL*>(mode.FinishMediator()), nullptr);
    ScreenFinish* window = Root().screenFinishNormal;
    ASSERT_TRUE(StepUntil([&] { return window->isVisible && window->buttonContinue->isVisible; }, 6.0f));
    const engine::Ref<Level> played(&level);
    Click(window->buttonContinue);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 6.0f));

    // Back in the menu: the mode's level and gates are gone, the career window is rebuilt, nothing was unlocked,
    // and the wheel's spin is complete.
    EXPECT_FALSE(played);
    EXPECT_FALSE(mode.currentFinishGate || mode.currentStartGate);
    ASSERT_NE(Levels().currentLevel(), nullptr);
    EXPECT_EQ(Levels().currentLevelID, careerLevel);
    EXPECT_EQ(Eco().GetLastUnlockedLevel(), unlocked);
    EXPECT_EQ(Eco().GetLives(), lives);
    EXPECT_TRUE(Eco().WOFIsSpinAvailable());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(SingleLevelModesTest, ExitButtonLeavesWithoutTheFinishFlow) {
    ASSERT_FALSE(Eco().WOFIsSpinAvailable() && !Eco().WOFAddSpin());
    Shared().isWOFgame = true;
    Eco().SetWOFPlayLevel(3);
    EnterFromCaller(StateId::GameSL);
    StateGameSL& mode = *Machine().GetState<StateGameSL>(StateId::GameSL);
    ASSERT_TRUE(WaitForLevel(mode));
    Ball().OnSphereStart.Invoke();
    ASSERT_TRUE(StepUntil([&] { return mode.gameState == StateGameBase::GameState::runInProgress; }, 2.0f));
    Click(Root().buttonGameExit);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 3.0f));
    EXPECT_EQ(mode.FinishMediator(), nullptr);
    EXPECT_FALSE(Eco().WOFIsSpinAvailable()) << "the spin stays pending without the finish flow";
    EXPECT_NE(Levels().currentLevel(), nullptr);
    EXPECT_FALSE(Shown(Root().buttonGameExit));
}

TEST_F(SingleLevelModesTest, MissingTemplateGoesBackToTheMenuWithNothingLost) {
    struct Case {
        const char* name;
        StateId mode;
        const char* expected;
    };
    const Case cases[] = {
        {"challenge", StateId::GameCL, "[StateGameCL] No level template 078_v01"},
        {"super bonus", StateId::GameSBL, "[StateGameSBL] No level template sbl_001_v01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The challenge plays career levels that the build bakes from recipes: read from the committed resources
        // alone, its first level has no template.
        engine::Resources::SetRoot(engine::Paths::AssetsPath());
        struct RestoreRoot {
            ~RestoreRoot() { engine::Resources::SetRoot({}); }
        } restore;
        const int careerLevel = Levels().currentLevelID;
        const int coins = Eco().GetCoins();
        const int challenge = Eco().GetLastChallengeLevel();
        const int superBonus = Eco().GetLastSuperBonusLevel();
        engine::LogCapture log;
        EnterFromCaller(c.mode);
        ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 3.0f));
        EXPECT_TRUE(log.Contains(c.expected));
        ASSERT_NE(Levels().currentLevel(), nullptr) << "the career window is rebuilt";
        EXPECT_EQ(Levels().currentLevelID, careerLevel);
        EXPECT_EQ(Eco().GetCoins(), coins);
        EXPECT_EQ(Eco().GetLastChallengeLevel(), challenge);
        EXPECT_EQ(Eco().GetLastSuperBonusLevel(), superBonus);
        // The session was closed: the next entry can open one.
        EXPECT_EQ(Eco().StartSession(-1, std::make_shared<GameObjective>(MissionTypes::NoMission)),
                  StartSessionStatus::SUCCESS);
        Eco().FinishSession();
    }
}

TEST_F(SingleLevelModesTest, SuperBonusShowsCoinsAndSpawnpointBallsAndRestartsOnAFall) {
    Machine().AddState(StateId::GameSBL, std::make_shared<StateGameSBLOnCareerLevel>(Machine(), Shared()));
    EnterFromCaller(StateId::GameSBL);
    StateGameSBL& mode = *Machine().GetState<StateGameSBL>(StateId::GameSBL);
    ASSERT_TRUE(WaitForLevel(mode));
    Level& level = *mode.currentLevel;
    ASSERT_FALSE(level.spawnpoints.empty());
    EXPECT_FALSE(mode.currentFinishGate || mode.currentStartGate);
    EXPECT_TRUE(Shown(Root().levelCoinsDisplay));
    EXPECT_FALSE(Shown(Root().levelProgressDisplay));
    EXPECT_FALSE(Shown(Root().buttonGameExit));

    // A ball of the player's model stands on every spawnpoint.
    const auto checkSpawnpointBalls = [&] {
        ASSERT_EQ(mode.spawnpointBalls.spawnpointSpheres.size(), level.spawnpoints.size());
        for (Spawnpoint* s : level.spawnpoints) {
            VisualSphereSpawnpointController* ball = mode.spawnpointBalls.spawnpointSpheres[s->spawnpointNumber];
            ASSERT_TRUE(ball != nullptr && ball->view);
            EXPECT_EQ(ball->view->sphereModel, mode.currentSphereView()->sphereModel);
            EXPECT_EQ(ball->view->GetTransform()->GetParent(), s->GetTransform());
            EXPECT_TRUE(ball->view->GetGameObject()->ActiveSelf());
        }
    };
    checkSpawnpointBalls();

    ASSERT_TRUE(SteerUntil(
        mode, [&] { return mode.gameState == StateGameBase::GameState::runInProgress; }, 2.0f));
    ASSERT_TRUE(SteerUntil(
        mode, [&] { return mode.counters.runCollectedCoins >= 2; }, 20.0f))
        << "no coin on the way";
    const int held = mode.counters.runCollectedCoins;
    EXPECT_TRUE(StepUntil([&] { return Root().levelCoinsDisplay->currentValue == held * 10; }, 2.0f))
        << "the counter shows 10 per coin: " << Root().levelCoinsDisplay->currentValue;
    const int collectables = level.GetCollectablesCount()[CollectableTypes::coin];

    // A fall: the run starts over from the level's start with the coins back in the level and none held.
    const int restarts = mode.respawns.countRestarts;
    Ball().OnSphereDeath.Invoke();
    EXPECT_EQ(mode.gameState, StateGameBase::GameState::runNotStarted);
    EXPECT_EQ(mode.counters.runCollectedCoins, 0);
    EXPECT_EQ(mode.respawns.countRestarts, restarts + 1);
    EXPECT_EQ(mode.respawns.currentSpawnpointNumber, -1);
    const OrientedPoint start = mode.ToWorld(level.GetStartSpawnPoint(engine::Space::Self));
    EXPECT_TRUE(Near(Ball().spawnPoint.position, start.position + start.forward() * 2.0f, 1e-3f));
    EXPECT_GE(level.GetCollectablesCount()[CollectableTypes::coin], collectables);
    EXPECT_EQ(Eco().GetLives(), StateGame::MAX_LIVES);
    checkSpawnpointBalls();

    // The next push starts a new run; a roulette at the end multiplies the coins and opens the super bonus flow.
    ASSERT_TRUE(SteerUntil(
        mode, [&] { return mode.gameState == StateGameBase::GameState::runInProgress; }, 2.0f));
    mode.counters.Restore(5, mode.counters.runCollectedKeys);
    engine::GameObject* snap = engine::GameObject::Create("Snap");
    snap->GetTransform()->SetPosition(BallPosition());
    auto* roulette = engine::GameObject::Create("Roulette")->AddComponent<RoulleteCollider>();
    roulette->value = 3;
    roulette->snapPoint = snap->GetTransform();
    mode.OnRouletteEnter(roulette);
    EXPECT_EQ(mode.gameState, StateGameBase::GameState::runFinished);
    EXPECT_EQ(mode.counters.runCollectedCoins, 15);
    EXPECT_NE(dynamic_cast<MediatorGameFinishSBL*>(mode.FinishMediator()), nullptr);
    ASSERT_NE(Root().levelCoinsDisplay->multiplier, nullptr);
    EXPECT_TRUE(Root().levelCoinsDisplay->multiplier->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Root().levelCoinsDisplay->multiplier->GetText(), "3x");
}

} // namespace
} // namespace Vexa
