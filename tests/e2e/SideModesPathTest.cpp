// The side modes as a player reaches them: every card pick-a-game deals after a career level (race level,
// challenge, super bonus level, banana hunt, portal run) and every outcome of the wheel plays its mode through the
// real start-up to its finish window, steered by scripted input (a fall in the portal run declines the revive),
// offers what the mode's pay table gives for the result it reached, and the file on disk holds the coins and the
// mode's counter; the arena card's match is played by a scripted player who pushes the arena ball into the far
// goal until it has won; the bonus portal of a career level plays its detour and comes back.

#include "tests/e2e/ArenaPilot.h"
#include "tests/e2e/MenuDriver.h"
#include "tests/e2e/ModeFinish.h"

#include "flow/GameModesManager.h"
#include "flow/finish/MediatorGameFinish.h"
#include "flow/StateGameBase.h"
#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SphereLabels.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereView.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "modes/StateGameRL.h"
#include "ball/PhysicalSphere.h"
#include "engine/physics/Rigidbody.h"
#include "level/Level.h"
#include "modes/StateGameBonusPortal.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "races/arena/StateGamePVP.h"
#include "ui/screens/arena/ArenaScreens.h"
#include "ui/screens/career/ScreenFinishModes.h"
#include "ui/screens/career/ScreenGifts.h"
#include "ui/screens/career/ScreenRevive.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesStore.h"

#include <algorithm>
#include <iterator>

namespace e2e {
namespace {

using Vexa::GameMode;
using Vexa::UserInventory;

/// One mode's counter in the stored record.
using Counter = int UserInventory::*;

class SideModesPath : public MenuDriver {
protected:
    Vexa::StateGameBase* Mode() const {
        return dynamic_cast<Vexa::StateGameBase*>(Entry().GetStateMachine()->CurrentState());
    }
    /// The finish window of the mode state named.
    Vexa::ScreenFinish* WindowOf(const std::string& modeState) const { return FinishWindowOf(Root(), modeState); }
    /// Where the running mode stands, for failure messages.
    std::string Where() const {
        Vexa::StateGameBase* mode = Mode();
        Vexa::Level* level = CurrentLevel();
        Vexa::Gameplay* ball = Ball();
        if (mode == nullptr || level == nullptr || ball == nullptr || ball->physicalSphere == nullptr) {
            return " (no mode, level or ball)";
        }
        const engine::Vector3 p = ball->physicalSphere->rigidBody->GetPosition();
        return " (state " + std::to_string(static_cast<int>(mode->gameState)) + ", restarts " +
               std::to_string(mode->respawns.countRestarts) + ", progress " +
               std::to_string(level->GetStartToFinishProgress(p)) + ", ball " + std::to_string(p.x) + " " +
               std::to_string(p.y) + " " + std::to_string(p.z) + ")";
    }
    /// Plays the running mode named to its finish window (declining a revive), leaves it by NO THANKS and checks
    /// the pay and the coins on disk.
    void PlayToTheFinishAndCheck(const std::string& modeState) {
        ASSERT_TRUE(Until([&] { return InState(modeState); }, 4.0f)) << "the mode did not start: " << State();
        const int coins = Shared().economy->GetCoins();
        Vexa::ScreenFinish* window = WindowOf(modeState);
        steerSpeed = 7.0f;
        bool finished = SteerUntil(
            [&] {
                DeclineRevive(); // the portal run's fall: the run ends with the portals passed
                return window->isVisible;
            },
            180.0f);
        steerSpeed = 5.0f;
        ASSERT_TRUE(finished) << modeState << " never reached its finish window; windows" << VisibleWindows()
                              << Where();
        Release();
        Vexa::StateGameBase* mode = Mode();
        ASSERT_NE(mode, nullptr);
        const Vexa::MediatorGameFinish* finish = mode->FinishMediator();
        ASSERT_NE(finish, nullptr);
        const int pay = TablePay(*finish);
        EXPECT_EQ(finish->rewards.rewardCoins, pay) << modeState;
        EXPECT_FALSE(Root().screenGifts->isVisible);
        ASSERT_TRUE(ClickWhenReachable(window->buttonContinue, 8.0f));
        ASSERT_TRUE(Until([&] { return InState("StateMenu"); }, 8.0f)) << modeState << " led to " << State();
        Frames(30);
        EXPECT_EQ(Shared().economy->GetCoins(), coins + pay) << modeState;
        const auto stored = StoredRecord();
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->coins, Shared().economy->GetCoins()) << "the coins on disk are not the coins held";
    }
};

TEST_F(SideModesPath, EveryPickAGameCardPlaysItsModeToItsFinishAndPaysItsTable) {
    // Each mode's counter on disk rises by one: the race level's, the challenge's and the super bonus level's at the
    // finish, the banana hunt's and the portal run's at the entry.
    const struct {
        int offersSeen; // the fixed table's offer the fifth level's finish deals
        int card;
        GameMode mode;
        const char* modeState;
        Counter counter;
    } picks[] = {
        {0, 1, GameMode::Race, "StateGameRL", &UserInventory::lastRaceLevel},
        {0, 2, GameMode::Challenge, "StateGameCL", &UserInventory::lastChallegeLevel},
        {1, 2, GameMode::SuperBonus, "StateGameSBL", &UserInventory::lastSuperBonusLevel},
        {2, 2, GameMode::BananaFrenzy, "StateGameBanana", &UserInventory::lastBananaLevel},
        {3, 2, GameMode::PortalRun, "StateGamePortals", &UserInventory::lastPortalRunLevel},
    };
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.modeState);
        SeedRecord([](UserInventory& record) {
            record.lastUnlockedLevel = 5; // its finish deals pick-a-game
            record.rvTickets = 1;         // the super bonus level's price
            record.keys = 0;              // no chests in the challenge and super bonus finishes
        });
        Vexa::UIButton* select = PlayToPickAGame(pick.offersSeen, pick.card, pick.mode);
        ASSERT_NE(select, nullptr);
        const int counted = (*StoredRecord()).*pick.counter;
        ASSERT_TRUE(ClickWhenReachable(select));
        PlayToTheFinishAndCheck(pick.modeState);
        EXPECT_EQ((*StoredRecord()).*pick.counter, counted + 1) << "the mode's counter on disk";
        Quit();
    }
}

TEST_F(SideModesPath, TheArenaCardPlaysAMatchWonByPushingTheBallIntoTheFarGoal) {
    SeedRecord([](UserInventory& record) {
        record.lastUnlockedLevel = 5; // its finish deals pick-a-game
        record.keys = 0;
    });
    Vexa::UIButton* select = PlayToPickAGame(4, 2, GameMode::Football);
    ASSERT_NE(select, nullptr);
    const int played = StoredRecord()->pvpPlayCount;
    ASSERT_TRUE(ClickWhenReachable(select));
    ASSERT_TRUE(Until([&] { return InState("StateGamePVP"); }, 4.0f)) << "the arena did not start: " << State();
    auto* arena = dynamic_cast<Vexa::StateGamePVP*>(Mode());
    ASSERT_NE(arena, nullptr);
    using GS = Vexa::StateGameBase::GameState;
    // The search, the delay before play and the long countdown.
    ASSERT_TRUE(Until([&] { return arena->gameState == GS::runInProgress; }, 10.0f)) << "no kick-off";
    const int coins = Shared().economy->GetCoins();
    Vexa::ScreenFinishPVP* result = Root().screenFinishPVP;
    // The goal pauses and the countdowns between the goals are played through with the finger up.
    const ArenaPilot pilot;
    bool over = false;
    for (int frame = 0; frame < 600 * 60 && !over; ++frame) {
        const bool play = arena->gameState == GS::runInProgress && !arena->goalInProgress;
        Swipe(play ? pilot.ScreenPush(*Ball()) : std::nullopt);
        over = result->isVisible;
    }
    Release();
    ASSERT_TRUE(over) << "no result in 600 s; score " << arena->currentVexaTarget->playerScore << " : "
                      << arena->vexaTargetOpponent->playerScore;
    EXPECT_EQ(arena->currentVexaTarget->playerScore, Vexa::StateGamePVP::GOALS_TO_WIN);
    EXPECT_LT(arena->vexaTargetOpponent->playerScore, Vexa::StateGamePVP::GOALS_TO_WIN);
    ASSERT_TRUE(result->win) << "the match was lost";
    EXPECT_FALSE(Reachable(result->buttonContinueBig)) << "a win offers the small continue after its delay";
    ASSERT_TRUE(ClickWhenReachable(result->buttonContinueSmall, 8.0f));
    ASSERT_TRUE(Until([&] { return InState("StateMenu"); }, 8.0f)) << "the result led to " << State();
    Frames(30);
    EXPECT_EQ(Shared().economy->GetCoins(), coins + Vexa::StateGamePVP::REWARD_COINS);
    const auto stored = StoredRecord();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->coins, Shared().economy->GetCoins()) << "the coins on disk are not the coins held";
    EXPECT_EQ(stored->pvpPlayCount, played + 1);
    EXPECT_EQ(stored->pvpDifficulty, 1) << "a win raises the arena difficulty";
}

TEST_F(SideModesPath, EveryWheelOutcomePlaysItsModeToItsFinishAndPaysItsTable) {
    const struct {
        int spinsBefore; // the next spin is entry spinsBefore + 1 of the wheel's fixed sequence
        const char* modeState;
        Counter counter;
        int counterRise;
    } outcomes[] = {
        {1, "StateGameRL", &UserInventory::lastRaceLevel, 1},
        {2, "StateGameSL", &UserInventory::lastUnlockedLevel, 0},
        {3, "StateGameSBL", &UserInventory::lastSuperBonusLevel, 1},
        {6, "StateGameCL", &UserInventory::lastChallegeLevel, 1},
    };
    for (const auto& outcome : outcomes) {
        SCOPED_TRACE(outcome.modeState);
        SeedRecord([&](UserInventory& record) {
            record.wofSpins = record.wofSpinsCompleted = outcome.spinsBefore;
            record.keys = 0;
        });
        Launch();
        OpenWheelAndSpin();
        ASSERT_TRUE(Reachable(Root().screenWOF->buttonPlay)) << "no play button after the spin";
        const int counted = (*StoredRecord()).*outcome.counter;
        ASSERT_TRUE(Click(Root().screenWOF->buttonPlay));
        PlayToTheFinishAndCheck(outcome.modeState);
        EXPECT_EQ((*StoredRecord()).*outcome.counter, counted + outcome.counterRise) << "the mode's counter on disk";
        EXPECT_TRUE(Shared().economy->WOFIsSpinAvailable()) << "the finish completes the wheel's spin";
        const auto stored = StoredRecord();
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->wofSpinsCompleted, stored->wofSpins) << "the completed spin is on disk";
        Quit();
    }
}

TEST_F(SideModesPath, ACareerLevelsBonusPortalPlaysItsDetourAndComesBack) {
    SeedRecord([](UserInventory& record) { record.rvTickets = 3; }); // a portal behind a ticket opens too
    Launch();
    Vexa::Economy& economy = *Shared().economy;
    const int bonusPortals = economy.GetLastBonusPortalLevel();
    bool detour = false;
    bool back = false;
    // The coins the career run had taken when it left for the detour, and the detour's own.
    int careerCoins = 0;
    int detourCoins = 0;
    // The first career levels in order until one's bonus portal has taken the ball through its detour and back.
    for (int played = 0; played < 6 && !back; ++played) {
        const int level = economy.GetLastUnlockedLevel();
        Play();
        ASSERT_TRUE(SteerUntil(
            [&] {
                if (InState("StateGameBonusPortal")) {
                    detour = true;
                    detourCoins = dynamic_cast<Vexa::StateGameBase*>(ActiveRun())->counters.runCollectedCoins;
                    DeclineRevive();
                } else if (!detour && InState("StateGame")) {
                    careerCoins = Game()->counters.runCollectedCoins;
                }
                if (detour && InState("StateGame")) {
                    back = true;
                }
                return back ||
                       (InState("StateGame") && Game()->gameState == Vexa::StateGameBase::GameState::runFinished);
            },
            240.0f))
            << "level " << level << " never finished; in " << State();
        if (back) {
            EXPECT_EQ(Game()->currentLevelID(), level) << "the detour comes back to the level it left";
            EXPECT_EQ(economy.GetLastBonusPortalLevel(), bonusPortals + 1);
            EXPECT_EQ(Game()->counters.runCollectedCoins, careerCoins + detourCoins)
                << "the career run goes on without the coins taken before and in the detour";
            ASSERT_TRUE(
                SteerUntil([&] { return Game()->gameState == Vexa::StateGameBase::GameState::runFinished; }, 150.0f))
                << "the career run did not go on after the detour";
        }
        Release();
        if (!ContinueFromTheFinish()) {
            ASSERT_TRUE(ClickWhenReachable(Root().screenPickGame->buttonContinue));
            ASSERT_TRUE(Until([&] { return InState("StateMenu"); }, 5.0f));
        }
        EXPECT_EQ(economy.GetLastUnlockedLevel(), level + 1);
    }
    EXPECT_TRUE(back) << "no career level's bonus portal took the ball through a detour";
    const auto stored = StoredRecord();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->lastBonusPortalLevel, economy.GetLastBonusPortalLevel());
}

// The race level as a player who lets the ghosts go first: the player's own badge shows the last place and no
// crown while every ghost is ahead, and the badges on screen never lie on top of one another.
TEST_F(SideModesPath, TheRaceLevelsBadgesShowThePlayersOwnPlaceAndNeverCoverOneAnother) {
    SeedRecord([](UserInventory& record) {
        record.lastUnlockedLevel = 5; // its finish deals pick-a-game
    });
    Vexa::UIButton* select = PlayToPickAGame(0, 1, GameMode::Race);
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(ClickWhenReachable(select, 8.0f));
    ASSERT_TRUE(Until([&] { return InState("StateGameRL"); }, 5.0f)) << "in " << State();
    auto* race = dynamic_cast<Vexa::StateGameRL*>(Mode());
    ASSERT_NE(race, nullptr);
    engine::Camera* camera = Ball()->cameraOperator->theCamera.Get();
    const float least = Vexa::StateGameRL::BADGE_SEPARATION * static_cast<float>(engine::Input::ScreenHeight());
    for (int second = 1; second <= 8; ++second) {
        Seconds(1.0f); // no drag: the ghosts roll away from the player's ball
        struct Shown {
            std::string text;
            engine::Vector3 centre;
            engine::Rect box; // the badge's picture on screen
        };
        std::vector<Shown> shown;
        for (Vexa::VexaTarget* target : race->allVexaTargets) {
            Vexa::VisualSphereView* view = target->inRaceView.Get();
            Vexa::PlayerPositionSphereDisplay* badge = view != nullptr ? view->playerPositionDisplay.Get() : nullptr;
            if (badge != nullptr && badge->GetGameObject()->ActiveInHierarchy()) {
                const engine::Vector3 centre = camera->WorldToScreenPoint(badge->GetTransform()->GetPosition());
                float x0 = centre.x, y0 = centre.y, x1 = centre.x, y1 = centre.y;
                for (const engine::Vector3& corner : badge->canvas->GetRectTransform()->GetWorldCorners()) {
                    const engine::Vector3 p = camera->WorldToScreenPoint(corner);
                    x0 = std::min(x0, p.x);
                    y0 = std::min(y0, p.y);
                    x1 = std::max(x1, p.x);
                    y1 = std::max(y1, p.y);
                }
                shown.push_back(
                    {badge->positionLabel + badge->positionSufixLabel, centre, engine::Rect(x0, y0, x1 - x0, y1 - y0)});
            }
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const engine::Vector3 d = shown[i].centre - shown[j].centre;
                EXPECT_GE(engine::Vector2(d.x, d.y).Magnitude(), least)
                    << "second " << second << ": \"" << shown[i].text << "\" lies on \"" << shown[j].text << "\"";
                EXPECT_FALSE(shown[i].box.Overlaps(shown[j].box))
                    << "second " << second << ": \"" << shown[i].text << "\" runs into \"" << shown[j].text << "\"";
            }
        }
    }
    Vexa::VexaTarget* player = race->currentVexaTarget;
    ASSERT_NE(player, nullptr);
    const int field = static_cast<int>(race->allVexaTargets.size());
    ASSERT_GT(field, 1) << "no ghosts in the race";
    for (Vexa::VexaTarget* ghost : race->allVexaTargets) {
        if (ghost != player) {
            ASSERT_GT(ghost->levelStartToFinishProgress, player->levelStartToFinishProgress) << "a ghost stayed behind";
        }
    }
    EXPECT_EQ(player->inRacePosition, field) << "every ghost is ahead of the player";
    Vexa::PlayerPositionSphereDisplay* badge = player->inRaceView->playerPositionDisplay.Get();
    ASSERT_NE(badge, nullptr) << "the player's ball has no badge";
    EXPECT_EQ(badge->positionLabel, std::to_string(field));
    EXPECT_FALSE(badge->positionIconVisible) << "the last ball wears the leader's crown";
}

} // namespace
} // namespace e2e
