// The career as a new player meets it, started as main() starts the game: the menu's PLAY, every shipped career
// level steered to its finish gate, the windows after it back to the menu, and what was earned on disk at once.

#include "tests/e2e/MenuDriver.h"
#include "tests/flow/career/PathPilot.h"

#include "ball/Gameplay.h"
#include "ball/PhysicalSphere.h"
#include "ball/SphereManager.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/SharedData.h"
#include "flow/StateGame.h"
#include "level/Level.h"
#include "ui/HudButtons.h"
#include "ui/UI.h"
#include "ui/UIButtonStart.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenGiftProgress.h"
#include "ui/screens/career/ScreenGifts.h"
#include "ui/screens/career/ScreenNoSpheres.h"
#include "ui/screens/menu/ScreenPickGame.h"
#include "ui/screens/menu/ScreenTimedChest.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace e2e {
namespace {

class CareerPath : public MenuDriver {
protected:
    static constexpr int SHIPPED_LEVELS = 12;

    engine::Vector3 BallPosition() { return Ball()->physicalSphere->rigidBody->GetPosition(); }
    Vexa::OrientedPoint SpawnpointPose(int number) {
        return Game()->ToWorld(CurrentLevel()->GetSpawnpointByNumber(number, engine::Space::Self));
    }
    /// Steers off the side of the track until a ball is lost.
    void Fall() {
        const int lives = Shared().economy->GetLives();
        const int deaths = Shared().economy->GetDeathCount();
        ASSERT_TRUE(SteerUntil([&] { return Shared().economy->GetDeathCount() > deaths; }, 15.0f,
                               Vexa::careertest::PathPilot::SPEED))
            << "steering off the side never lost a ball (lives " << lives << ")";
        Seconds(1.5f); // the respawn
    }
    /// Past spawnpoint 1, a fall costs a ball and the ball comes back at spawnpoint 1.
    void FallAndRespawn() {
        ASSERT_TRUE(SteerUntil([&] { return Game()->currentSpawnpointNumber == 1; }, 30.0f));
        const int lives = Shared().economy->GetLives();
        Fall();
        EXPECT_EQ(Shared().economy->GetLives(), lives - 1);
        const Vexa::OrientedPoint spawnpoint = SpawnpointPose(1);
        EXPECT_TRUE(Until([&] { return engine::Vector3::Distance(BallPosition(), spawnpoint.position) < 1.5f; }, 4.0f))
            << "the ball did not come back at spawnpoint 1";
    }
    /// Three falls past spawnpoint 1 bring the skip button; it carries the ball on to spawnpoint 2.
    void FallsBringTheSkip() {
        ASSERT_TRUE(SteerUntil([&] { return Game()->currentSpawnpointNumber == 1; }, 30.0f));
        for (int fall = 0; fall < 3; ++fall) {
            Fall();
        }
        ASSERT_TRUE(Until([&] { return Reachable(Root().buttonSkip); }, 3.0f)) << "no skip after three falls";
        ASSERT_TRUE(Click(Root().buttonSkip));
        // The first skip is free; a paid one plays its video first.
        const Vexa::OrientedPoint next = SpawnpointPose(2);
        EXPECT_TRUE(
            Until([&] { return engine::Vector3::Distance(Ball()->spawnPoint.position, next.position) < 0.01f; }, 12.0f))
            << "the skip did not move the ball on to spawnpoint 2";
        Seconds(1.0f);
    }
    /// Falls until no ball is left: the no-balls window offers RESTART LEVEL, which starts the level again with the
    /// ball in view (and no balls until spawnpoints give some).
    void LoseEveryBallAndRestart() {
        Vexa::UI& ui = Root();
        for (int fall = 0; fall < 10 && !ui.screenNoSpheres->isVisible; ++fall) {
            Fall();
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
        ASSERT_TRUE(Until([&] { return Reachable(ui.screenNoSpheres->buttonRestart); }, 5.0f))
            << "no RESTART LEVEL after the last ball";
        ASSERT_TRUE(Click(ui.screenNoSpheres->buttonRestart));
        ASSERT_TRUE(Until([&] { return !ui.screenNoSpheres->isVisible; }, 3.0f));
        Seconds(1.0f);
        Vexa::Gameplay* ball = Ball();
        ASSERT_NE(ball, nullptr);
        EXPECT_LT(
            engine::Vector3::Distance(
                BallPosition(), Game()->ToWorld(CurrentLevel()->GetStartSpawnPoint(engine::Space::Self)).position),
            2.0f)
            << "the restart did not put the ball at the start";
        EXPECT_TRUE(BallDrawn()) << "the restarted level shows no ball";
        EXPECT_EQ(Shared().economy->GetLives(), 0);
    }
    /// The ball the player steers is drawn: the current ball view is in the scene, has a renderer on, and sits
    /// on the ball.
    bool BallDrawn() {
        auto* spheres = dynamic_cast<Vexa::SphereManager*>(Shared().sphereManager.get());
        Vexa::VisualSphereView* view = spheres ? spheres->currentView.Get() : nullptr;
        if (view == nullptr || !view->GetGameObject()->ActiveInHierarchy()) {
            return false;
        }
        bool rendered = false;
        for (engine::MeshRenderer* renderer : view->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
            rendered = rendered || (renderer->IsEnabled() && renderer->GetGameObject()->ActiveInHierarchy());
        }
        return rendered && engine::Vector3::Distance(view->GetTransform()->GetPosition(), BallPosition()) < 1.5f;
    }
    bool Finished() {
        Vexa::StateGame* game = Game();
        return InState("StateGame") && game->gameState == Vexa::StateGameBase::GameState::runFinished;
    }
    /// Through the windows after the finish gate back to the menu, as a player who takes no offers: the chests
    /// (one opened per key), the finish window (its continue button), the gift progress, a side game offered
    /// (NO THANKS). Buttons that come after a delay are waited for.
    void LeaveFinish(bool claim = false) {
        Vexa::UI& ui = Root();
        bool sawFinish = false;
        bool claimed = false;
        for (int step = 0; step < 12 && !InState("StateMenu"); ++step) {
            const auto next = [&]() -> const Vexa::UIButton* {
                if (ui.screenGifts->isVisible) {
                    for (Vexa::Gift* chest : ui.screenGifts->gifts) {
                        if (Shared().economy->GetKeys() > 0 && !chest->isOpened && !chest->isLocked &&
                            Reachable(chest)) {
                            return chest;
                        }
                    }
                    return Reachable(ui.screenGifts->buttonContinue) ? ui.screenGifts->buttonContinue : nullptr;
                }
                for (Vexa::ScreenFinish* finish : {ui.screenFinishNormal, ui.screenFinishBonus}) {
                    if (finish->isVisible) {
                        sawFinish = true;
                        if (claim && !claimed && Reachable(finish->buttonClaim) && Reachable(finish->buttonContinue)) {
                            return finish->buttonClaim;
                        }
                        return Reachable(finish->buttonContinue) && !claimed ? finish->buttonContinue : nullptr;
                    }
                }
                if (ui.screenGiftProgress->isVisible) {
                    return Reachable(ui.screenGiftProgress->buttonContinue) ? ui.screenGiftProgress->buttonContinue
                                                                            : nullptr;
                }
                if (ui.screenPickGame->isVisible) {
                    return Reachable(ui.screenPickGame->buttonContinue) ? ui.screenPickGame->buttonContinue : nullptr;
                }
                return nullptr;
            };
            const Vexa::UIButton* button = nullptr;
            ASSERT_TRUE(Until([&] { return InState("StateMenu") || (button = next()) != nullptr; }, 10.0f))
                << "nothing to press after the finish, in " << State() << " with windows" << VisibleWindows();
            if (button != nullptr) {
                claimed = claimed || button == ui.screenFinishNormal->buttonClaim ||
                          button == ui.screenFinishBonus->buttonClaim;
                ASSERT_TRUE(Click(button));
                Seconds(1.0f);
            }
        }
        EXPECT_TRUE(sawFinish) << "no finish window was shown";
        EXPECT_EQ(claimed, claim) << "the multiplier could not be claimed";
        ASSERT_TRUE(InState("StateMenu")) << "the finish led to " << State();
        Frames(30);
    }
};

// Every shipped career level in order, as one player's first sessions: a fall and its respawn, three falls that
// bring the skip, every ball lost and RESTART LEVEL, the refill that comes with the claimed multiplier, chests at
// three keys, the bonus portal's detour, side games and pop-ups declined. After each finish the file on disk holds
// the new level and the coins; a window close and a new launch on the same folder keep everything.
TEST_F(CareerPath, EveryShippedLevelInOrderThenQuitAndStartAgain) {
    Launch();
    Vexa::Economy& economy = *Shared().economy;
    for (int id = 1; id <= SHIPPED_LEVELS; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        ASSERT_EQ(economy.GetLastUnlockedLevel(), id);
        Play();
        bool claim = false;
        if (id == 1) {
            FallAndRespawn();
        } else if (id == 3) {
            FallsBringTheSkip();
        } else if (id == 6) {
            LoseEveryBallAndRestart();
            claim = true; // the multiplier's video also refills the balls
        }
        ASSERT_TRUE(SteerUntil([&] { return Finished(); }, 150.0f)) << "the ball never reached the finish gate";
        LeaveFinish(claim);
        if (claim) {
            EXPECT_EQ(economy.GetLives(), Vexa::StateGame::MAX_LIVES) << "the claim did not refill the balls";
        }
        EXPECT_EQ(economy.GetLastUnlockedLevel(), id + 1);
        const auto stored = StoredRecord();
        ASSERT_NE(stored, nullptr) << "nothing on disk after the finish";
        EXPECT_EQ(stored->lastUnlockedLevel, id + 1) << "the finished level is not on disk";
        EXPECT_EQ(stored->coins, economy.GetCoins()) << "the coins on disk are not the coins held";
    }
    const int coins = economy.GetCoins();
    const int lives = economy.GetLives();
    Quit();

    Launch();
    Vexa::Economy& again = *Shared().economy;
    EXPECT_EQ(again.GetLastUnlockedLevel(), SHIPPED_LEVELS + 1);
    EXPECT_EQ(again.GetCoins(), coins);
    EXPECT_EQ(again.GetLives(), lives);
}

} // namespace
} // namespace e2e
