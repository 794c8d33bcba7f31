// The arena drawn with software OpenGL at a phone's portrait size over the real game: the matchmaking window while
// it searches for an opponent (arena-search.png), a match under way with the scripted arena player chasing the
// ball (arena-match.png), and the result window of a won match once its continue is offered (arena-finish.png);
// and in a desktop window, a goal just scored with the score bar and the scorer's message on the screen
// (arena-scored.png).
// The pictures go to the folder in VEXA_ARENA_SCREENSHOTS (the test's temporary folder when unset).

#include "tests/e2e/ArenaPilot.h"
#include "tests/flow/career/CareerGame.h"
#include "tests/flow/career/OffscreenShots.h"

#include "ball/VexaTarget.h"
#include "engine/physics/Rigidbody.h"

#include "flow/GameModesManager.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "races/arena/ArenaPrefabs.h"
#include "races/arena/PVPBall.h"
#include "races/arena/StateGamePVP.h"
#include "ui/screens/arena/ArenaScreens.h"

namespace Vexa::careertest {
namespace {

using GS = StateGameBase::GameState;

class ArenaScreenshots : public WithOffscreenShots<CareerGame> {
protected:
    StateGamePVP& Arena() { return *Machine().GetState<StateGamePVP>(StateId::GamePVP); }
    void EnterAndKickOff() {
        Game().PickGame_OnPlay(GameMode::Football);
        ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::GamePVP); }, 2.0f));
        ASSERT_TRUE(StepUntil([&] { return Arena().gameState == GS::runInProgress; }, 10.0f));
    }
};

/// The same game drawn in a 1280 x 720 window.
class ArenaWindowShots : public CareerGame {
protected:
    void SetUp() override {
        ASSERT_TRUE(shots.Attach(physics.World().GetApplication(), 1280, 720));
        CareerGame::SetUp();
    }
    void TearDown() override {
        CareerGame::TearDown();
        shots.Detach();
    }
    StateGamePVP& Arena() { return *Machine().GetState<StateGamePVP>(StateId::GamePVP); }
    /// The label is drawn with text, wholly inside the screen.
    static bool OnScreen(const engine::Text* label) {
        if (label == nullptr || !label->GetGameObject()->ActiveInHierarchy() || label->GetText().empty()) {
            return false;
        }
        for (const engine::Vector3& c :
             label->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners()) {
            if (c.x < 0.0f || c.y < 0.0f || c.x > static_cast<float>(engine::Input::ScreenWidth()) ||
                c.y > static_cast<float>(engine::Input::ScreenHeight())) {
                return false;
            }
        }
        return true;
    }
    OffscreenShots shots;
};

TEST_F(ArenaWindowShots, AGoalShowsTheScoreBarAndTheScorersMessage) {
    Game().PickGame_OnPlay(GameMode::Football);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::GamePVP); }, 2.0f));
    ASSERT_TRUE(StepUntil([&] { return Arena().gameState == GS::runInProgress; }, 10.0f));
    ScreenPVPIngame* bar = Root().screenPVPIngame;
    for (engine::Text* label : {bar->player1Label, bar->player1Score, bar->player2Score, bar->player2Label}) {
        EXPECT_TRUE(OnScreen(label)) << label->GetGameObject()->GetName() << " is not on the screen";
    }
    StepSeconds(1.0f); // "GO!" is gone
    PVPBall::instance->rigidbody->SetPosition(ArenaPrefabs::GoalTriggerPosition(1));
    PVPBall::instance->rigidbody->SetVelocity(engine::Vector3::Zero());
    ASSERT_TRUE(StepUntil([&] { return Arena().currentVexaTarget->playerScore == 1; }, 1.0f));
    StepSeconds(0.4f); // the message has grown to full size
    EXPECT_TRUE(OnScreen(bar->infoLabel)) << "no scorer's message on the screen";
    EXPECT_EQ(bar->infoLabel->GetText(), Arena().currentVexaTarget->playerName + " SCORED!");
    EXPECT_EQ(bar->player1Score->GetText(), "1");
    EXPECT_TRUE(shots.Shoot("VEXA_ARENA_SCREENSHOTS", "arena-scored.png", [this] { Step(2); }));
}

TEST_F(ArenaScreenshots, SearchWindow) {
    ScreenPVPStart::showCount = 0; // the first search of a launch: 2 s
    Game().PickGame_OnPlay(GameMode::Football);
    ASSERT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::GamePVP); }, 2.0f));
    ScreenPVPStart* start = Root().screenPVPStart;
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(StepUntil([&] { return start->isVisible; }, 2.0f));
    StepSeconds(0.6f); // the window's show transition and the transition screen end
    EXPECT_TRUE(start->isVisible);
    EXPECT_TRUE(start->detailsLoading->GetGameObject()->ActiveInHierarchy()) << "the search ended before the shot";
    EXPECT_TRUE(Shoot("VEXA_ARENA_SCREENSHOTS", "arena-search.png"));
}

TEST_F(ArenaScreenshots, MatchUnderWay) {
    EnterAndKickOff();
    const e2e::ArenaPilot pilot;
    for (int frame = 0; frame < 150; ++frame) {
        if (const auto push = pilot.ScreenPush(Ball())) {
            Ball().physicalSphere->Processor()->AppendInput(*push);
        }
        Step();
    }
    EXPECT_EQ(Arena().gameState, GS::runInProgress);
    EXPECT_TRUE(Root().screenPVPIngame->isVisible) << "the score bar is up";
    EXPECT_TRUE(Shoot("VEXA_ARENA_SCREENSHOTS", "arena-match.png"));
}

TEST_F(ArenaScreenshots, ResultOfAWonMatch) {
    EnterAndKickOff();
    for (int goal = 0; goal < StateGamePVP::GOALS_TO_WIN; ++goal) {
        // The goal pause keeps the run in progress; the next kick-off follows its countdown.
        ASSERT_TRUE(StepUntil([&] { return Arena().gameState == GS::runInProgress && !Arena().goalInProgress; }, 5.0f));
        PVPBall::instance->rigidbody->SetPosition(ArenaPrefabs::GoalTriggerPosition(1));
        PVPBall::instance->rigidbody->SetVelocity(engine::Vector3::Zero());
        ASSERT_TRUE(StepUntil([&] { return Arena().currentVexaTarget->playerScore == goal + 1; }, 1.0f));
    }
    ScreenFinishPVP* result = Root().screenFinishPVP;
    ASSERT_TRUE(StepUntil([&] { return result->isVisible && result->buttonContinueSmall->isVisible; }, 8.0f));
    StepSeconds(0.6f); // the small continue's fade-in ends
    EXPECT_TRUE(result->win);
    EXPECT_TRUE(Shoot("VEXA_ARENA_SCREENSHOTS", "arena-finish.png"));
}

} // namespace
} // namespace Vexa::careertest
