// Arena matches over the real headless game: the pick-a-game entry, matchmaking and countdown, goals scored by
// putting the arena ball into the real goal triggers, the result with its payout and difficulty change, pausing
// and quitting back to the menu.

#include "tests/flow/career/CareerGame.h"

#include "ball/BallLevelHooks.h"
#include "ball/PhysicalOpponent.h"
#include "ball/PhysicalSphere.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereView.h"
#include "core/GameConfig.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "flow/GameModesManager.h"
#include "level/Powerups.h"
#include "races/arena/AIInputProcessorPVP.h"
#include "races/arena/ArenaPrefabs.h"
#include "ui/screens/arena/ArenaScreens.h"
#include "races/arena/PVPBall.h"
#include "races/arena/StateGamePVP.h"
#include "ui/screens/career/ScreenPause.h"

namespace Vexa::careertest {
namespace {

using GS = StateGameBase::GameState;

class ArenaMatch : public CareerGame {
protected:
    StateGamePVP& Arena() { return *Machine().GetState<StateGamePVP>(); }

    /// Enters the arena the way pick-a-game's Football choice does and waits for the first kick-off.
    void EnterAndKickOff() {
        Game().PickGame_OnPlay(GameMode::Football);
        ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent<StateGamePVP>(); }, 2.0f));
        ASSERT_TRUE(StepUntil([&] { return Arena().gameState == GS::runInProgress; }, 10.0f));
    }

    /// Drops the arena ball into a goal's trigger (+1 the far goal the player attacks, -1 the near one).
    void PutBallInGoal(int side) {
        PVPBall* ball = PVPBall::instance;
        ASSERT_NE(ball, nullptr);
        ball->rigidbody->SetPosition(ArenaPrefabs::GoalTriggerPosition(side));
        ball->rigidbody->SetVelocity(engine::Vector3::Zero());
    }

    /// Scores one goal for a side and waits for the next kick-off or the result.
    void Score(int side) {
        PutBallInGoal(side);
        Step(10);
        ASSERT_TRUE(StepUntil([&] { return !Arena().goalInProgress; }, 3.0f));
        ASSERT_TRUE(StepUntil(
            [&] { return Arena().gameState == GS::runInProgress || Arena().gameState == GS::runFinished; }, 4.0f));
    }

    bool BackAtMenu() {
        return StepUntil([&] { return Machine().IsCurrent<StateMenu>(); }, 6.0f);
    }
};

TEST_F(ArenaMatch, FootballChoiceBuildsTheArenaAndCountsDownToKickOff) {
    ScreenPVPStart::showCount = 0; // as in a fresh launch, whatever ran before
    Game().PickGame_OnPlay(GameMode::Football);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent<StateGamePVP>(); }, 2.0f));
    EXPECT_TRUE(GameConfig::isPVPGame);
    EXPECT_EQ(Eco().GetSessionLevelID(), -1);
    ASSERT_TRUE(StepUntil([&] { return PVPBall::instance != nullptr && Arena().opponent != nullptr; }, 2.0f));
    EXPECT_NE(Arena().opponentView != nullptr ? Arena().opponentView->sphereModel : Eco().GetSelectedSphere(),
              Eco().GetSelectedSphere());
    EXPECT_EQ(Arena().gameState, GS::preparing);
    // First search of the launch 2 s, 0.666 s to play, then the long countdown reaches "GO!" after 2.6 s.
    StepSeconds(2.0f + 0.666f + 2.4f);
    EXPECT_EQ(Arena().gameState, GS::countdown);
    EXPECT_FALSE(Arena().opponent->isInteractable);
    ASSERT_TRUE(StepUntil([&] { return Arena().gameState == GS::runInProgress; }, 1.0f));
    EXPECT_TRUE(Arena().opponent->isInteractable);
    EXPECT_TRUE(Ball().GetVexaTarget()->physicalSphere->isInteractable);
}

TEST_F(ArenaMatch, AGoalCountsOnceAndThreeWinThePaidMatchAndRaiseTheDifficulty) {
    EnterAndKickOff();
    const int coins = Eco().GetCoins();
    VexaTarget* self = Arena().currentVexaTarget;

    PutBallInGoal(1);
    Step(10);
    EXPECT_EQ(self->playerScore, 1);
    EXPECT_TRUE(Arena().goalInProgress);
    GoalCollider::OnGoal.Invoke(ArenaPrefabs::GoalTriggerPosition(1)); // during the goal pause: ignored
    EXPECT_EQ(self->playerScore, 1);
    EXPECT_FALSE(Ball().GetVexaTarget()->physicalSphere->isInteractable);
    ASSERT_TRUE(StepUntil([&] { return Arena().gameState == GS::countdown; }, 3.0f));
    EXPECT_NEAR(PVPBall::instance->GetTransform()->GetPosition().z, 0.0f, 1e-3f) << "ball back on the centre spot";
    ASSERT_TRUE(StepUntil([&] { return Arena().gameState == GS::runInProgress; }, 3.0f));

    Score(-1);
    EXPECT_EQ(Arena().vexaTargetOpponent->playerScore, 1);
    Score(1);
    Score(1);
    EXPECT_EQ(self->playerScore, 3);
    EXPECT_EQ(Arena().gameState, GS::runFinished);
    EXPECT_EQ(Eco().GetPVPDifficulty(), 1);
    EXPECT_EQ(Arena().winCount, 1);

    ScreenFinishPVP* result = Arena().FinishScreen();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->win);
    Click(result->buttonContinueSmall);
    Click(result->buttonContinueSmall); // a second tap while paying pays nothing more
    EXPECT_EQ(Eco().GetCoins(), coins + StateGamePVP::REWARD_COINS);
    ASSERT_TRUE(BackAtMenu());
    EXPECT_FALSE(GameConfig::isPVPGame);
    Step(2);
    EXPECT_EQ(PVPBall::instance, nullptr);
    EXPECT_FALSE(ArenaBall::Exists());
    EXPECT_EQ(Eco().GetCoins(), coins + StateGamePVP::REWARD_COINS);
}

TEST_F(ArenaMatch, ALostMatchPaysNothingAndLowersTheDifficulty) {
    Eco().AdjustPVPDiffculty(true); // stored difficulty 1: this AI plays at 0.25
    EnterAndKickOff();
    EXPECT_FLOAT_EQ(Arena().opponentAI->difficulty, 0.25f);
    const int coins = Eco().GetCoins();
    for (int i = 0; i < 3; ++i) {
        Score(-1);
    }
    EXPECT_EQ(Arena().gameState, GS::runFinished);
    EXPECT_EQ(Eco().GetPVPDifficulty(), 0);
    ScreenFinishPVP* result = Arena().FinishScreen();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->win);
    EXPECT_FALSE(result->buttonClaim->isVisible);
    Click(result->buttonContinueBig);
    ASSERT_TRUE(BackAtMenu());
    EXPECT_EQ(Eco().GetCoins(), coins);
}

TEST_F(ArenaMatch, TheClaimPaysTheDoubledRewardOnce) {
    EnterAndKickOff();
    for (int i = 0; i < 3; ++i) {
        Score(1);
    }
    const int coins = Eco().GetCoins();
    const bool hadTicket = Eco().GetRVTickets() > 0;
    ScreenFinishPVP* result = Arena().FinishScreen();
    Click(result->buttonClaim);
    // Without an RV ticket the rewarded ad plays (1 s in the stand-in) and its reward arrives.
    ASSERT_TRUE(StepUntil([&] { return Eco().GetCoins() != coins; }, 6.0f)) << "ticket " << hadTicket;
    EXPECT_EQ(Eco().GetCoins(), coins + StateGamePVP::REWARD_COINS * StateGamePVP::REWARD_MULTIPLIER);
    ASSERT_TRUE(BackAtMenu());
    EXPECT_EQ(Eco().GetCoins(), coins + StateGamePVP::REWARD_COINS * StateGamePVP::REWARD_MULTIPLIER);
}

TEST_F(ArenaMatch, PausingMidMatchThenQuittingReturnsToTheMenuWithoutAResult) {
    EnterAndKickOff();
    const int coins = Eco().GetCoins();
    Click(Root().buttonGamePause);
    EXPECT_TRUE(Root().screenPause->isVisible);
    Step(5);
    EXPECT_TRUE(PVPBall::instance->rigidbody->IsKinematic()) << "the arena ball is frozen while paused";
    Click(Root().screenPause->buttonQuit);
    Arena().Quit(); // a second quit request while leaving is ignored
    ASSERT_TRUE(BackAtMenu());
    EXPECT_EQ(Eco().GetCoins(), coins);
    EXPECT_EQ(Eco().GetPVPDifficulty(), 0);
    EXPECT_FALSE(GameConfig::isPVPGame);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(ArenaMatch, PausingTheCountdownHoldsItAndResumingContinuesIt) {
    Game().PickGame_OnPlay(GameMode::Football);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent<StateGamePVP>(); }, 2.0f));
    ASSERT_TRUE(StepUntil([&] { return Arena().gameState == GS::countdown; }, 6.0f));
    StepSeconds(1.0f);
    Click(Root().buttonGamePause);
    const float at = Arena().elapsed;
    StepSeconds(5.0f);
    EXPECT_EQ(Arena().gameState, GS::countdown) << "a paused countdown never kicks off";
    Click(Root().screenPause->buttonResume);
    StepSeconds(0.1f);
    EXPECT_NEAR(Arena().countdownSequence.Elapsed(true), at, 1e-3f) << "held for 0.2 s after the resume";
    ASSERT_TRUE(StepUntil([&] { return Arena().gameState == GS::runInProgress; }, 3.0f));
}

} // namespace
} // namespace Vexa::careertest
