// The side games ended as a person ends them, through the real start-up and only by drags and clicks on what the
// screen shows: the drag-only pilot rolls the ball, aims it off the course to lose it, and the player presses the
// buttons the game puts up. Each ending must bring up the mode's finish window as drawn (its buttons on screen at
// full size and opacity, not just present), its NO THANKS must lead back to the menu, and the coins on disk must be
// what the mode's pay table gives for the result reached; a way out without a finish pays nothing.

#include "tests/e2e/HumanPilot.h"
#include "tests/e2e/MenuDriver.h"

#include "flow/MediatorGameFinish.h"
#include "flow/StateGameBase.h"
#include "ui/HudButtons.h"
#include "ui/screens/career/ScreenFinishModes.h"
#include "ui/screens/career/ScreenPause.h"
#include "ui/screens/career/ScreenRevive.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace e2e {
namespace {

using Vexa::GameMode;
using GS = Vexa::StateGameBase::GameState;

class SideModeEndings : public MenuDriver {
protected:
    Vexa::StateGameBase* Mode() const {
        return dynamic_cast<Vexa::StateGameBase*>(Entry().GetStateMachine()->CurrentState());
    }
    /// Frames with the pilot steering, until the condition holds or the (game) seconds run out.
    bool Fly(HumanPilot& pilot, const std::function<bool()>& condition, float seconds) {
        return Until(
            [&] {
                if (Vexa::Level* level = SteeredLevel(); level != nullptr && Ball() != nullptr) {
                    pilot.Frame(*Ball(), *level);
                }
                return condition();
            },
            seconds);
    }
    /// The button can be clicked and a person sees it: drawn opaque and at a size a finger can hit (a window
    /// whose show never ran sits at its first step, all but transparent and shrunk to a point).
    bool Seen(const Vexa::UIButton* button) const {
        if (!Reachable(button) || engine::CanvasGroup::AlphaOf(button->GetGameObject()) < 0.9f) {
            return false;
        }
        const engine::Vector3 size = DrawnSize(*button);
        constexpr float SMALLEST = 40.0f; // reference pixels
        return size.x >= SMALLEST && size.y >= SMALLEST;
    }
    static engine::Vector3 DrawnSize(const Vexa::UIButton& button) {
        const auto* rect = button.GetGameObject()->GetComponent<engine::RectTransform>();
        if (rect == nullptr) {
            return engine::Vector3::Zero();
        }
        const auto corners = rect->GetWorldCorners();
        return corners[2] - corners[0];
    }
    /// Waits until the button is seen, then clicks it.
    bool ClickWhenSeen(const Vexa::UIButton* button, float seconds = 4.0f) {
        Until([&] { return Seen(button); }, seconds);
        Frames(30); // the show transition ends before the button takes clicks
        if (!Seen(button)) {
            const engine::Vector3 size = button != nullptr ? DrawnSize(*button) : engine::Vector3::Zero();
            ADD_FAILURE() << "the button is not on screen as a player sees it; windows" << VisibleWindows()
                          << "; reachable " << Reachable(button) << ", opacity "
                          << (button != nullptr ? engine::CanvasGroup::AlphaOf(button->GetGameObject()) : 0.0f) << ", size "
                          << size.x << " x " << size.y << "; state " << State();
            return false;
        }
        return Click(button);
    }
    /// The pilot aims well off the course until the revive window is up.
    void LoseTheBall(HumanPilot& pilot) {
        pilot.aside = 12.0f;
        const bool fell = Fly(pilot, [&] { return Root().screenRevive->isVisible; }, 40.0f);
        pilot.aside = 0.0f;
        ASSERT_TRUE(fell) << "aiming off the course brought no revive window (" << pilot.Drags() << " drags)";
        EXPECT_TRUE(Until([&] { return Seen(Root().screenRevive->buttonContinue); }, 2.0f))
            << "the revive window is not drawn";
    }
};

// The portal run ended each way a player can: SKIP on the revive window, the revive ring left to run out, a revive
// (an RV ticket) that puts the ball back on the course's start and a second fall declined, and the pause screen's
// quit. Every fall comes before the first portal, so a finish pays the table's nothing-reached 10 coins.
TEST_F(SideModeEndings, ThePortalRunEndsInItsFinishWindowByEveryEndingAndPaysItsTable) {
    enum class Ending { Skip, RingRunsOut, ReviveThenSkip, PauseQuit };
    const struct {
        const char* name;
        Ending ending;
    } endings[] = {
        {"SKIP", Ending::Skip},
        {"the ring running out", Ending::RingRunsOut},
        {"a revive, then SKIP", Ending::ReviveThenSkip},
        {"the pause screen's quit", Ending::PauseQuit},
    };
    constexpr int NOTHING_REACHED = 10;
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        SeedRecord([](Vexa::UserInventory& record) {
            record.lastUnlockedLevel = 5; // its finish deals pick-a-game
            record.keys = 0;
            record.rvTickets = 1; // the revive's price
        });
        Vexa::UIButton* select = PlayToPickAGame(3, 2, GameMode::PortalRun);
        ASSERT_NE(select, nullptr);
        ASSERT_TRUE(ClickWhenReachable(select));
        ASSERT_TRUE(Until([&] { return InState("StateGamePortals"); }, 4.0f)) << "the portal run led to " << State();
        const int coins = Shared().economy->GetCoins();
        Vexa::ScreenRevive* revive = Root().screenRevive;
        Vexa::ScreenFinish* window = Root().screenFinishPortalRunLevel;
        HumanPilot pilot(17);
        ASSERT_TRUE(Fly(pilot, [&] { return Mode()->gameState == GS::runInProgress; }, 3.0f)) << "no run";

        if (ending.ending == Ending::PauseQuit) {
            ASSERT_TRUE(ClickWhenSeen(Root().buttonGamePause));
            ASSERT_TRUE(ClickWhenSeen(Root().screenPause->buttonQuit));
            ASSERT_TRUE(Until([&] { return InState("StateMenu"); }, 8.0f)) << "the quit led to " << State();
            Frames(60);
            EXPECT_FALSE(window->isVisible) << "a quit from the pause screen showed the finish window";
            EXPECT_EQ(StoredRecord()->coins, coins) << "a quit paid";
            Quit();
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(LoseTheBall(pilot));
        if (ending.ending == Ending::ReviveThenSkip) {
            ASSERT_TRUE(ClickWhenSeen(revive->buttonRevive));
            const Vexa::OrientedPoint start = Mode()->ToWorld(CurrentLevel()->GetStartSpawnPoint(engine::Space::Self));
            ASSERT_TRUE(UntilReal([&] { return !revive->isVisible; }, 5.0)) << "the ticket did not revive";
            Frames(10);
            EXPECT_LT(engine::Vector3::Distance(BallPosition(), start.position), 1.5f)
                << "a revive before the first portal does not put the ball on the course's start";
            EXPECT_TRUE(OnTheCourse());
            EXPECT_EQ(StoredRecord()->rvTickets, 0) << "the revive's ticket is not spent on disk";
            ASSERT_NO_FATAL_FAILURE(LoseTheBall(pilot));
        }
        if (ending.ending == Ending::RingRunsOut) {
            Seconds(Vexa::ScreenRevive::REVIVE_TIME + 0.5f);
            EXPECT_FALSE(revive->isVisible) << "the ring ran out and the revive window stayed";
        } else {
            ASSERT_TRUE(ClickWhenSeen(revive->buttonContinue));
        }
        ASSERT_TRUE(Until([&] { return window->isVisible; }, 4.0f)) << "no finish window; windows" << VisibleWindows();
        ASSERT_TRUE(ClickWhenSeen(window->buttonContinue)) << "the finish window is not drawn";
        const Vexa::MediatorGameFinish* finish = Mode()->FinishMediator();
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(finish->portalsFinish, 0);
        EXPECT_EQ(finish->rewards.rewardCoins, NOTHING_REACHED);
        ASSERT_TRUE(Until([&] { return InState("StateMenu"); }, 8.0f)) << "NO THANKS led to " << State();
        Frames(30);
        EXPECT_EQ(Shared().economy->GetCoins(), coins + NOTHING_REACHED);
        EXPECT_EQ(StoredRecord()->coins, coins + NOTHING_REACHED) << "the pay is not on disk";
        Quit();
    }
}

} // namespace
} // namespace e2e
