// A person's path through career level 1: a new player starts the game as main() does, presses PLAY, and the
// human-like pilot, which sees only the screen and steers only with drags (one every 0.3 s at most, 0.15 s after
// what it saw, with chance on each drag), rolls the ball from the start to the finish gate without a fall.

#include "tests/e2e/HumanPilot.h"
#include "tests/e2e/MenuDriver.h"

#include "core/Economy.h"
#include "core/SharedData.h"
#include "flow/StateGame.h"
#include "level/Level.h"
#include "ui/UI.h"
#include "ui/UIButtonStart.h"

namespace e2e {
namespace {

class HumanPlay : public MenuDriver {};

TEST_F(HumanPlay, APilotThatOnlyDragsFromWhatTheScreenShowsFinishesLevelOne) {
    Launch();
    DismissMenuPopups();
    ASSERT_TRUE(Click(Root().buttonStart));
    ASSERT_TRUE(Until([&] { return InState("StateGame") && Game()->currentLevel() != nullptr; }, 5.0f))
        << "PLAY led to " << State();
    ASSERT_EQ(Game()->currentLevel()->id, 1);
    const int deaths = Shared().economy->GetDeathCount();
    HumanPilot pilot(7);
    constexpr float SECONDS = 90.0f;
    int frames = 0;
    const bool finished = Until(
        [&] {
            ++frames;
            if (Vexa::Level* level = SteeredLevel(); level != nullptr && Ball() != nullptr) {
                pilot.Frame(*Ball(), *level);
            }
            return Game()->gameState == Vexa::StateGameBase::GameState::runFinished;
        },
        SECONDS);
    EXPECT_TRUE(finished) << "the pilot did not reach the finish gate in " << SECONDS << " s (" << pilot.Drags()
                          << " drags, " << Shared().economy->GetDeathCount() - deaths << " falls)";
    EXPECT_EQ(Shared().economy->GetDeathCount(), deaths) << "the ball fell on the way";
    EXPECT_GT(pilot.Drags(), 0);
    EXPECT_LE(pilot.Drags(), static_cast<int>(frames / 60.0f / HumanPilot::DRAG_INTERVAL) + 1)
        << "more drags than one every " << HumanPilot::DRAG_INTERVAL << " s";
}

} // namespace
} // namespace e2e
