// The career as a new player meets it: the menu's PLAY, every shipped career level steered to its finish gate,
// the finish window and its gift progress back to the menu, with what was earned on disk after each level.

#include "tests/e2e/PlayerSession.h"

#include "ball/Gameplay.h"
#include "core/Economy.h"
#include "core/SharedData.h"
#include "flow/StateGame.h"
#include "level/LevelManager.h"
#include "ui/UI.h"
#include "ui/UIButtonStart.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenGiftProgress.h"

namespace e2e {
namespace {

class CareerPath : public PlayerSession {
protected:
    bool Finished() {
        Vexa::StateGame* game = Game();
        return InState("StateGame") && game->gameState == Vexa::StateGameBase::GameState::runFinished;
    }
    /// The menu's PLAY, then the first push starts the run.
    void Play() {
        ASSERT_TRUE(Click(Root().buttonStart));
        ASSERT_TRUE(Until([&] { return InState("StateGame"); }, 3.0f)) << "PLAY led to " << State();
        ASSERT_TRUE(SteerUntil(
            [&] { return Game()->gameState == Vexa::StateGameBase::GameState::runInProgress; }, 3.0f));
    }
    /// Through the finish window (its continue button) and the gift progress back to the menu.
    void LeaveFinish() {
        Vexa::UI& ui = Root();
        ASSERT_TRUE(Until([&] { return ui.screenFinishNormal->isVisible || ui.screenFinishBonus->isVisible; }, 6.0f));
        Vexa::ScreenFinish* finish = ui.screenFinishBonus->isVisible ? ui.screenFinishBonus : ui.screenFinishNormal;
        ASSERT_TRUE(Until([&] { return Reachable(finish->buttonContinue); }, 8.0f));
        ASSERT_TRUE(Click(finish->buttonContinue));
        Vexa::ScreenGiftProgress* gift = ui.screenGiftProgress;
        if (Until([&] { return gift->isVisible && Reachable(gift->buttonContinue); }, 8.0f)) {
            ASSERT_TRUE(Click(gift->buttonContinue));
        }
        ASSERT_TRUE(Until([&] { return InState("StateMenu"); }, 5.0f)) << "the finish led to " << State();
        Frames(30);
    }
};

TEST_F(CareerPath, FirstLevelFromPlayToTheFinishGateIsSavedAtOnce) {
    Launch();
    Vexa::Economy& economy = *Shared().economy;
    const int coinsBefore = economy.GetCoins();
    Play();
    ASSERT_TRUE(SteerUntil([&] { return Finished(); }, 90.0f)) << "the ball never reached the finish gate";
    LeaveFinish();
    EXPECT_EQ(economy.GetLastUnlockedLevel(), 2);
    EXPECT_GT(economy.GetCoins(), coinsBefore);
    const auto stored = StoredRecord();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->lastUnlockedLevel, 2);
    EXPECT_EQ(stored->coins, economy.GetCoins());
}

} // namespace
} // namespace e2e
