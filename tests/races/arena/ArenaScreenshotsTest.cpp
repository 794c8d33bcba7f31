// The arena's matchmaking window drawn with software OpenGL at a phone's portrait size over the real game, while
// it searches for an opponent. The picture arena-search.png goes to the folder in VEXA_ARENA_SCREENSHOTS (the
// working folder when unset); it must be written with the window up and the search still running.

#include "tests/flow/career/CareerGame.h"
#include "tests/flow/career/OffscreenShots.h"

#include "flow/GameModesManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "races/arena/StateGamePVP.h"
#include "ui/screens/arena/ArenaScreens.h"

namespace Vexa::careertest {
namespace {

class ArenaScreenshots : public WithOffscreenShots<CareerGame> {};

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

} // namespace
} // namespace Vexa::careertest
