// The side games ended as a person ends them, through the real start-up and only by drags and clicks on what the
// screen shows: the drag-only pilot rolls the ball, aims it off the course to lose it, and the player presses the
// buttons the game puts up. Each ending must bring up the mode's finish window as drawn (its buttons on screen at
// full size and opacity, not just present), its NO THANKS must lead back to the menu, and the coins on disk must be
// what the mode's pay table gives for the result reached; a way out without a finish pays nothing.

#include "tests/e2e/ArenaScreenPilot.h"
#include "tests/e2e/HumanPilot.h"
#include "tests/e2e/MenuDriver.h"
#include "tests/e2e/ModeFinish.h"

#include "flow/finish/MediatorGameFinish.h"
#include "flow/StateGameBase.h"
#include "races/arena/StateGamePVP.h"
#include "ui/HudButtons.h"
#include "ui/screens/arena/ArenaScreens.h"
#include "ui/screens/career/ScreenFinishModes.h"
#include "ui/screens/career/ScreenPause.h"
#include "ui/screens/career/ScreenRevive.h"
#include "ui/screens/menu/ScreenWOF.h"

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
                          << (button != nullptr ? engine::CanvasGroup::AlphaOf(button->GetGameObject()) : 0.0f)
                          << ", size " << size.x << " x " << size.y << "; state " << State();
            return false;
        }
        return Click(button);
    }
    /// The pilot aims well off the course until the revive window is up.
    void LoseTheBall(HumanPilot& pilot) {
        pilot.aside = 12.0f;
        const bool fell = Fly(
            pilot, [&] { return Root().screenRevive->isVisible; }, 40.0f);
        pilot.aside = 0.0f;
        ASSERT_TRUE(fell) << "aiming off the course brought no revive window (" << pilot.Drags() << " drags)";
        EXPECT_TRUE(Until([&] { return Seen(Root().screenRevive->buttonContinue); }, 2.0f))
            << "the revive window is not drawn";
    }
};

// The portal run ended each way a player can: SKIP on the revive window, the revive ring left to run out, a revive
// (an RV ticket) that puts the ball back on the course's start and a second fall declined, and the pause screen's
// quit; and the pilot's run to the finish gate through all eight portals, reviving after each fall. The falls of
// the declined revives come before the first portal, so those finishes pay the table's nothing-reached 10 coins.
TEST_F(SideModeEndings, ThePortalRunEndsInItsFinishWindowByEveryEndingAndPaysItsTable) {
    enum class Ending { Skip, RingRunsOut, ReviveThenSkip, PauseQuit, FinishGate };
    const struct {
        const char* name;
        Ending ending;
        int portals; // reached, the finish gate counting one more
        int pay;     // the table's coins for them
    } endings[] = {
        {"SKIP", Ending::Skip, 0, 10},
        {"the ring running out", Ending::RingRunsOut, 0, 10},
        {"a revive, then SKIP", Ending::ReviveThenSkip, 0, 10},
        {"the pause screen's quit", Ending::PauseQuit, 0, 0},
        {"the finish gate, reviving after every fall", Ending::FinishGate, 9, 1000},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        SeedRecord([&](Vexa::UserInventory& record) {
            record.lastUnlockedLevel = 5; // its finish deals pick-a-game
            record.keys = 0;
            record.rvTickets = 1; // the revive's price
            if (ending.ending == Ending::FinishGate) {
                record.rvTickets = 99;
            }
        });
        Vexa::UIButton* select = PlayToPickAGame(3, 2, GameMode::PortalRun);
        ASSERT_NE(select, nullptr);
        ASSERT_TRUE(ClickWhenReachable(select));
        ASSERT_TRUE(Until([&] { return InState("StateGamePortals"); }, 4.0f)) << "the portal run led to " << State();
        const int coins = Shared().economy->GetCoins();
        Vexa::ScreenRevive* revive = Root().screenRevive;
        Vexa::ScreenFinish* window = Root().screenFinishPortalRunLevel;
        HumanPilot pilot(17);
        ASSERT_TRUE(Fly(
            pilot, [&] { return Mode()->gameState == GS::runInProgress; }, 3.0f))
            << "no run";

        if (ending.ending == Ending::PauseQuit) {
            ASSERT_TRUE(ClickWhenSeen(Root().buttonGamePause));
            ASSERT_TRUE(ClickWhenSeen(Root().screenPause->buttonQuit));
            ASSERT_TRUE(Until([&] { return InState("StateMenu"); }, 8.0f)) << "the quit led to " << State();
            Frames(60);
            EXPECT_FALSE(window->isVisible) << "a quit from the pause screen showed the finish window";
            EXPECT_EQ(StoredRecord()->coins, coins + ending.pay) << "a quit paid";
            Quit();
            continue;
        }
        if (ending.ending == Ending::FinishGate) {
            int revives = 0;
            while (!window->isVisible && revives < 60) {
                ASSERT_TRUE(Fly(
                    pilot, [&] { return window->isVisible || revive->isVisible; }, 240.0f))
                    << "the pilot neither fell nor reached the finish gate";
                if (revive->isVisible) {
                    ASSERT_TRUE(ClickWhenSeen(revive->buttonRevive));
                    ASSERT_TRUE(UntilReal([&] { return !revive->isVisible; }, 5.0)) << "the ticket did not revive";
                    ++revives;
                }
            }
        } else {
            ASSERT_NO_FATAL_FAILURE(LoseTheBall(pilot));
        }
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
        } else if (ending.ending != Ending::FinishGate) {
            ASSERT_TRUE(ClickWhenSeen(revive->buttonContinue));
        }
        ASSERT_TRUE(Until([&] { return window->isVisible; }, 4.0f)) << "no finish window; windows" << VisibleWindows();
        if (ending.ending == Ending::Skip) {
            Until([&] { return Seen(window->buttonContinue); }, 4.0f);
            Frames(30);
            Picture("portal-run-finish");
        }
        ASSERT_TRUE(ClickWhenSeen(window->buttonContinue)) << "the finish window is not drawn";
        const Vexa::MediatorGameFinish* finish = Mode()->FinishMediator();
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(finish->portalsFinish, ending.portals);
        EXPECT_EQ(finish->rewards.rewardCoins, ending.pay);
        ASSERT_TRUE(Until([&] { return InState("StateMenu"); }, 8.0f)) << "NO THANKS led to " << State();
        Frames(30);
        EXPECT_EQ(Shared().economy->GetCoins(), coins + ending.pay);
        EXPECT_EQ(StoredRecord()->coins, coins + ending.pay) << "the pay is not on disk";
        Quit();
    }
}

// Every single-level side game played to its end by the drag-only pilot: the race level, the challenge, the super
// bonus level (its roulette), the wheel's career level to their finish, the banana hunt until its time runs out.
// (Their falls put the ball back at a spawnpoint: they have no other ending.)
TEST_F(SideModeEndings, TheDragOnlyPilotPlaysEachSingleLevelSideGameToItsFinishWindowAndIsPaidItsTable) {
    const struct {
        const char* modeState;
        int offersSeen; // pick-a-game after the fifth level: the fixed table's offer, and the card that deals it
        int card;
        GameMode mode;
        int wheelSpins; // or the wheel: the next spin is entry wheelSpins + 1 of its fixed sequence (0: pick-a-game)
        const char* ending;
    } games[] = {
        {"StateGameRL", 0, 1, GameMode::Race, 0, "the finish gate"},
        {"StateGameCL", 0, 2, GameMode::Challenge, 0, "the finish gate"},
        {"StateGameSBL", 1, 2, GameMode::SuperBonus, 0, "the roulette"},
        {"StateGameBanana", 2, 2, GameMode::BananaFrenzy, 0, "the time running out"},
        {"StateGameSL", 0, 0, GameMode::Race, 2, "the finish gate"},
    };
    for (const auto& game : games) {
        SCOPED_TRACE(std::string(game.modeState) + " by " + game.ending);
        SeedRecord([&](Vexa::UserInventory& record) {
            record.lastUnlockedLevel = 5; // its finish deals pick-a-game
            record.rvTickets = 1;         // the super bonus level's price
            record.keys = 0;              // no chests after the finish window
            record.wofSpins = record.wofSpinsCompleted = game.wheelSpins;
        });
        if (game.wheelSpins > 0) {
            Launch();
            OpenWheelAndSpin();
            ASSERT_TRUE(ClickWhenReachable(Root().screenWOF->buttonPlay)) << "no play button after the spin";
        } else {
            Vexa::UIButton* select = PlayToPickAGame(game.offersSeen, game.card, game.mode);
            ASSERT_NE(select, nullptr);
            ASSERT_TRUE(ClickWhenReachable(select));
        }
        ASSERT_TRUE(Until([&] { return InState(game.modeState); }, 4.0f)) << "the game led to " << State();
        const int coins = Shared().economy->GetCoins();
        Vexa::ScreenFinish* window = FinishWindowOf(Root(), game.modeState);
        HumanPilot pilot(29);
        ASSERT_TRUE(Fly(
            pilot, [&] { return window->isVisible; }, 240.0f))
            << "the pilot did not end the game (" << pilot.Drags() << " drags); windows" << VisibleWindows();
        const Vexa::MediatorGameFinish* finish = Mode()->FinishMediator();
        ASSERT_NE(finish, nullptr);
        const int pay = TablePay(*finish);
        EXPECT_EQ(finish->rewards.rewardCoins, pay);
        ASSERT_TRUE(ClickWhenSeen(window->buttonContinue)) << "the finish window is not drawn";
        ASSERT_TRUE(Until([&] { return InState("StateMenu"); }, 8.0f)) << "NO THANKS led to " << State();
        Frames(30);
        EXPECT_EQ(StoredRecord()->coins, coins + pay) << "the pay is not on disk";
        Quit();
    }
}

// The arena match at the lowest difficulty, played by the drag-only arena pilot: lost by a player who pushes the
// arena ball into its own goal (the opponent at that difficulty scores too seldom to end a match) and won by pushing
// it into the far goal. The result window comes up drawn, its continue leads back to the menu, and only the win pays.
TEST_F(SideModeEndings, TheArenaMatchLostAndWonEachEndInItsResultWindowAndOnlyTheWinPays) {
    using GS = Vexa::StateGameBase::GameState;
    constexpr unsigned ARENA_SEED = 7;      // any of seeds 1-10 wins and loses its match
    constexpr float MATCH_SECONDS = 300.0f; // game seconds
    const struct {
        const char* name;
        int goal; // the goal the player pushes the arena ball into: its own (-1) or the far one (1)
        bool win;
        int pay;
    } matches[] = {
        {"lost by pushing the ball into the own goal", -1, false, 0},
        {"won by pushing the ball into the far goal", 1, true, Vexa::StateGamePVP::REWARD_COINS},
    };
    for (const auto& match : matches) {
        SCOPED_TRACE(match.name);
        SeedRecord([](Vexa::UserInventory& record) {
            record.lastUnlockedLevel = 5; // its finish deals pick-a-game
            record.keys = 0;
            record.pvpDifficulty = 0; // the arena's lowest
        });
        Vexa::UIButton* select = PlayToPickAGame(4, 2, GameMode::Football);
        ASSERT_NE(select, nullptr);
        ASSERT_TRUE(ClickWhenReachable(select));
        ASSERT_TRUE(Until([&] { return InState("StateGamePVP"); }, 4.0f)) << "the arena did not start: " << State();
        auto* arena = dynamic_cast<Vexa::StateGamePVP*>(Mode());
        ASSERT_NE(arena, nullptr);
        ASSERT_TRUE(Until([&] { return arena->gameState == GS::runInProgress; }, 10.0f)) << "no kick-off";
        const int coins = Shared().economy->GetCoins();
        Vexa::ScreenFinishPVP* result = Root().screenFinishPVP;
        ArenaScreenPilot pilot(ARENA_SEED);
        pilot.goalSide = match.goal;
        const bool over = Until(
            [&] {
                if (Ball() != nullptr && arena->currentLevel != nullptr) {
                    pilot.Frame(*Ball(), *arena->currentLevel,
                                arena->gameState == GS::runInProgress && !arena->goalInProgress);
                }
                return result->isVisible;
            },
            MATCH_SECONDS);
        ASSERT_TRUE(over) << "no result in " << MATCH_SECONDS << " s (" << pilot.Drags() << " drags); score "
                          << arena->currentVexaTarget->playerScore << " : " << arena->vexaTargetOpponent->playerScore
                          << ", state " << static_cast<int>(arena->gameState);
        EXPECT_EQ(result->win, match.win);
        Vexa::UIButton* next = match.win ? result->buttonContinueSmall : result->buttonContinueBig;
        ASSERT_TRUE(ClickWhenSeen(next, 8.0f)) << "the result window is not drawn";
        ASSERT_TRUE(Until([&] { return InState("StateMenu"); }, 8.0f)) << "the result led to " << State();
        Frames(30);
        EXPECT_EQ(StoredRecord()->coins, coins + match.pay) << "the pay on disk";
        Quit();
    }
}

} // namespace
} // namespace e2e
