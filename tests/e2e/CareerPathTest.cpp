// The career as a new player meets it, started as main() starts the game: the menu's PLAY, every shipped career
// level steered to its finish gate, the windows after it back to the menu, and what was earned on disk at once.

#include "tests/e2e/MenuDriver.h"
#include "tests/flow/career/PathPilot.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/PhysicalSphere.h"
#include "ball/SphereManager.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/SharedData.h"
#include "flow/StateGame.h"
#include "level/Level.h"
#include "ui/HudButtons.h"
#include "ui/InGameSpheres.h"
#include "ui/UI.h"
#include "ui/UIButtonStart.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenGiftProgress.h"
#include "ui/screens/career/ScreenGifts.h"
#include "ui/screens/career/ScreenNoSpheres.h"
#include "ui/screens/career/ScreenPause.h"
#include "ui/screens/menu/ScreenPickGame.h"
#include "ui/screens/menu/ScreenTimedChest.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include "engine/render/MeshRenderer.h"

namespace e2e {
namespace {

class CareerPath : public MenuDriver {
protected:
    static constexpr int SHIPPED_LEVELS = 12;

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
        ASSERT_TRUE(SteerUntil([&] { return Game()->respawns.currentSpawnpointNumber == 1; }, 30.0f));
        const int lives = Shared().economy->GetLives();
        Fall();
        EXPECT_EQ(Shared().economy->GetLives(), lives - 1);
        const Vexa::OrientedPoint spawnpoint = SpawnpointPose(1);
        EXPECT_TRUE(Until([&] { return engine::Vector3::Distance(BallPosition(), spawnpoint.position) < 1.5f; }, 4.0f))
            << "the ball did not come back at spawnpoint 1";
    }
    /// Three falls past spawnpoint 1 bring the skip button; it carries the ball on to spawnpoint 2.
    void FallsBringTheSkip() {
        ASSERT_TRUE(SteerUntil([&] { return Game()->respawns.currentSpawnpointNumber == 1; }, 30.0f));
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
        ASSERT_NO_FATAL_FAILURE(LoseEveryBall());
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

    /// The skip events logged so far, as (spawnpoint, skips count) pairs.
    std::vector<std::pair<int, int>> LoggedSkips() const {
        std::vector<std::pair<int, int>> skips;
        std::ifstream in(dataFolder.Path() / "analytics_events.jsonl");
        for (std::string line; std::getline(in, line);) {
            const auto event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event.value("service", "") == "analytics" &&
                event.value("name", "") == "SkipForward") {
                skips.emplace_back(event["parameters"]["Spawnpoint"].get<int>(),
                                   event["parameters"]["SkipsCount"].get<int>());
            }
        }
        return skips;
    }
    /// Falls until no ball is left and the no-balls window is up.
    void LoseEveryBall() {
        Vexa::UI& ui = Root();
        for (int fall = 0; fall < 10 && !ui.screenNoSpheres->isVisible; ++fall) {
            Fall();
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
        ASSERT_TRUE(Until([&] { return ui.screenNoSpheres->isVisible; }, 5.0f)) << "no no-balls window";
    }
    /// Falls bring the skip button; it is pressed (a paid skip plays its video).
    void FallAndSkip(int falls) {
        for (int fall = 0; fall < falls; ++fall) {
            Fall();
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
        }
        ASSERT_TRUE(Until([&] { return Reachable(Root().buttonSkip); }, 3.0f)) << "no skip after three falls";
        ASSERT_TRUE(Click(Root().buttonSkip));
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

// Every ball lost early on an obstacle level, then REFILL NOW for a video: the ball comes back on the course at the
// spawnpoint reached with the world running and the run live again before the next drag; the next fall is counted,
// costs a ball and brings the ball back, and the skip it offers leaves a ball that rolls on.
TEST_F(CareerPath, ARefillAfterTheLastBallPutsTheBallBackOnTheCourseWhereItsNextFallCounts) {
    LaunchAtLevel(5, 2);
    steerWithMouse = true; // a desktop player's drags
    Play();
    ASSERT_NO_FATAL_FAILURE(LoseEveryBall());
    Vexa::ScreenNoSpheres* noBalls = Root().screenNoSpheres;
    ASSERT_TRUE(ClickWhenReachable(noBalls->buttonRefill));
    Vexa::Economy& economy = *Shared().economy;
    ASSERT_TRUE(
        UntilReal([&] { return !noBalls->isVisible && economy.GetLives() == Vexa::StateGame::MAX_LIVES - 1; }, 15.0))
        << "the refill gave no balls; windows" << VisibleWindows();
    Seconds(0.5f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "the world stands still after the refill";
    const Vexa::OrientedPoint start = Game()->ToWorld(CurrentLevel()->GetStartSpawnPoint(engine::Space::Self));
    EXPECT_LT(engine::Vector3::Distance(BallPosition(), start.position), 1.5f)
        << "the refilled ball is not at the start";
    EXPECT_TRUE(OnTheCourse()) << "the refilled ball hangs over nothing";
    EXPECT_TRUE(BallDrawn()) << "the refilled ball is not drawn on the ball";

    // Live again before any drag: a fall now (a hammer, a slope) costs a ball and respawns it, where a suspended run
    // would stop the ball wherever it fell to.
    EXPECT_EQ(Game()->gameState, Vexa::StateGameBase::GameState::runInProgress)
        << "the refilled run stays suspended until the next drag";
    Fall();
    EXPECT_EQ(economy.GetLives(), Vexa::StateGame::MAX_LIVES - 2) << "the fall after the refill cost no ball";
    EXPECT_LT(engine::Vector3::Distance(BallPosition(), start.position), 1.5f)
        << "the fall did not bring the ball back";
    EXPECT_TRUE(OnTheCourse());

    ASSERT_TRUE(Until([&] { return Reachable(Root().buttonSkip); }, 3.0f)) << "no skip after the fall";
    ASSERT_TRUE(Click(Root().buttonSkip));
    const Vexa::OrientedPoint first = SpawnpointPose(1);
    ASSERT_TRUE(UntilReal([&] { return engine::Vector3::Distance(BallPosition(), first.position) < 1.5f; }, 12.0))
        << "the skip did not carry the ball to spawnpoint 1";
    Seconds(1.0f);
    EXPECT_TRUE(SteerUntil([&] { return engine::Vector3::Distance(BallPosition(), first.position) > 6.0f; }, 8.0f))
        << "the ball skipped to spawnpoint 1 does not roll";
}

// Bonus level 16 follows a generated level whose finish ends a little tilted: every career level still stands
// upright, and the start push alone keeps the ball on level 16's course while the player looks before the first
// drag.
TEST_F(CareerPath, EveryLoadedLevelStandsUprightAndLevel16sStartPushStaysOnTheCourse) {
    SeedRecord([](Vexa::UserInventory& record) { record.SetLastUnlockedLevel(16); });
    Launch();
    int levels = 0;
    for (Vexa::Level* level : engine::Scene::Current()->FindObjectsOfType<Vexa::Level>()) {
        EXPECT_LT(engine::Vector3::Angle(level->GetTransform()->Up(), engine::Vector3::Up()), 0.5f)
            << "career level " << level->id << " stands tilted";
        ++levels;
    }
    EXPECT_GT(levels, 1);
    DismissMenuPopups();
    ASSERT_TRUE(Click(Root().buttonStart));
    ASSERT_TRUE(Until([&] { return InState("StateGame"); }, 3.0f));
    Seconds(8.0f);
    EXPECT_EQ(Shared().economy->GetDeathCount(), 0) << "the ball left alone after PLAY was lost";
    EXPECT_TRUE(OnTheCourse());
}

// Two skips in a row, the first free and the second for a video: each carries the ball to the spawnpoint after the
// one it reached, the ball rolls on from there (also after a pause) and takes that spawnpoint, and each skip is
// logged with the spawnpoint it left and the skips used before it.
class CareerSkips : public CareerPath, public ::testing::WithParamInterface<int> {};

TEST_P(CareerSkips, TwoSkipsInARowEachGoOneSpawnpointOnAndCountTheSkipsBefore) {
    LaunchAtLevel(GetParam(), Vexa::StateGame::MAX_LIVES);
    steerWithMouse = true; // a desktop player's drags
    Play();
    for (int skip = 1; skip <= 2; ++skip) {
        SCOPED_TRACE("skip " + std::to_string(skip));
        ASSERT_NO_FATAL_FAILURE(FallAndSkip(skip == 1 ? 3 : 1));
        const Vexa::OrientedPoint next = SpawnpointPose(skip);
        ASSERT_TRUE(UntilReal(
            [&] { return engine::Vector3::Distance(Ball()->spawnPoint.position, next.position) < 0.01f; }, 12.0))
            << "the skip did not move the ball on to spawnpoint " << skip;
        Seconds(1.0f);
        ExpectCameraAlongTheTrack("after the skip");
        ASSERT_TRUE(Click(Root().buttonGamePause));
        ASSERT_TRUE(ClickWhenReachable(Root().screenPause->buttonResume));
        Seconds(0.5f);
        EXPECT_TRUE(SteerUntil([&] { return engine::Vector3::Distance(BallPosition(), next.position) > 6.0f; }, 8.0f))
            << "the ball on spawnpoint " << skip << " does not roll";
        EXPECT_EQ(Game()->respawns.currentSpawnpointNumber, skip) << "the skipped-to spawnpoint was not taken";
    }
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 1}};
    EXPECT_EQ(LoggedSkips(), expected) << "(spawnpoint, skips count) of each skip";
    EXPECT_EQ(Vexa::StateGameBase::GetUserSkipsCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(ObstacleLevels, CareerSkips, ::testing::Values(5, 10),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// On every career level the camera looks along the course the moment PLAY hands the ball over, after a respawn at
// the start (the balls button), after the free skip to spawnpoint 1 and after a respawn there.
class CareerCamera : public CareerPath, public ::testing::WithParamInterface<int> {};

TEST_P(CareerCamera, TheCameraLooksAlongTheTrackAtTheStartAfterARespawnAndAfterASkip) {
    SeedRecord([&](Vexa::UserInventory& record) {
        record.SetLastUnlockedLevel(GetParam());
        record.lives = Vexa::StateGame::MAX_LIVES;
    });
    Launch();
    DismissMenuPopups();
    ASSERT_TRUE(Click(Root().buttonStart));
    ASSERT_TRUE(Until([&] { return InState("StateGame"); }, 3.0f));
    ExpectCameraAlongTheTrack("at PLAY");
    Seconds(3.0f); // a player looks before the first drag
    EXPECT_TRUE(InState("StateGame") && Shared().economy->GetDeathCount() == 0)
        << "a ball was lost before the first drag";
    ASSERT_TRUE(SteerUntil([&] { return Game()->sphereStarted; }, 3.0f));
    SteerUntil([] { return false; }, 1.0f);
    ASSERT_TRUE(ClickWhenReachable(Root().buttonGameSpheres));
    Seconds(1.0f);
    ExpectCameraAlongTheTrack("after a respawn at the start");
    if (!CurrentLevel()->IsSpawnpointAvailable(1)) {
        return; // no spawnpoint to skip to
    }
    ASSERT_TRUE(Until([&] { return Reachable(Root().buttonSkip); }, 3.0f))
        << "no skip after a respawn: covered by " << TopmostAt(Root().buttonSkip);
    ASSERT_TRUE(Click(Root().buttonSkip));
    const Vexa::OrientedPoint first = SpawnpointPose(1);
    ASSERT_TRUE(Until([&] { return engine::Vector3::Distance(BallPosition(), first.position) < 1.5f; }, 3.0f))
        << "the free skip did not carry the ball to spawnpoint 1";
    Seconds(1.0f);
    ExpectCameraAlongTheTrack("after a skip");
    ASSERT_TRUE(
        SteerUntil([&] { return Game()->respawns.currentSpawnpointNumber == 1 && Game()->sphereStarted; }, 5.0f));
    SteerUntil([] { return false; }, 1.0f);
    ASSERT_TRUE(ClickWhenReachable(Root().buttonGameSpheres));
    Seconds(1.0f);
    ExpectCameraAlongTheTrack("after a respawn at spawnpoint 1");
}

std::vector<int> EveryCareerLevel() {
    std::vector<int> levels;
    for (int id = 1; id <= Vexa::EconomySettings::actualLevelsCount; ++id) {
        levels.push_back(id);
    }
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Career, CareerCamera, ::testing::ValuesIn(EveryCareerLevel()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

} // namespace
} // namespace e2e
