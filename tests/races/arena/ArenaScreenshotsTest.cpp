// The arena drawn with software OpenGL at a phone's portrait size over the real game: the matchmaking window while
// it searches for an opponent (arena-search.png), a match under way with the scripted arena player chasing the
// ball (arena-match.png), and the result window of a won match once its continue is offered (arena-finish.png).
// The pictures go to the folder in VEXA_ARENA_SCREENSHOTS (the test's temporary folder when unset).

#include "tests/e2e/ArenaPilot.h"
#include "tests/flow/career/CareerGame.h"
#include "tests/flow/career/OffscreenShots.h"

#include "ball/VexaTarget.h"
#include "engine/physics/Rigidbody.h"

#include "flow/GameModesManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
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
