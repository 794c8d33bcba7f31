// A person's path through the career: a player starts the game as main() does, presses PLAY and the buttons the
// game offers, and the human-like pilot, which sees only the screen and steers only with drags (one every 0.3 s at
// most, 0.15 s after what it saw, with chance on each drag), is all that rolls the ball: to the finish gate, off the
// track when the player means to lose a ball, and on again after a refill or a skip.

#include "tests/e2e/HumanPilot.h"
#include "tests/e2e/MenuDriver.h"

#include "ball/SphereManager.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/SharedData.h"
#include "flow/StateGame.h"
#include "level/Level.h"
#include "ui/HudButtons.h"
#include "ui/UI.h"
#include "ui/UIButtonStart.h"
#include "ui/screens/career/ScreenNoSpheres.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesStore.h"

namespace e2e {
namespace {

class HumanPlay : public MenuDriver {
protected:
    /// The menu's PLAY, as a player presses it; the pilot gives the first push.
    void StartCareer() {
        DismissMenuPopups();
        ASSERT_TRUE(Click(Root().buttonStart));
        ASSERT_TRUE(Until([&] { return InState("StateGame") && Game()->currentLevel() != nullptr; }, 5.0f))
            << "PLAY led to " << State();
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
    /// The pilot aims well off the course until a ball is lost, then back along it; the ball comes back at the
    /// spawnpoint reached.
    void FallOnPurpose(HumanPilot& pilot) {
        const int deaths = Shared().economy->GetDeathCount();
        const int spawnpoint = Game()->respawns.currentSpawnpointNumber;
        pilot.aside = 12.0f;
        const bool fell = Fly(
            pilot, [&] { return Shared().economy->GetDeathCount() > deaths; }, 25.0f);
        pilot.aside = 0.0f;
        ASSERT_TRUE(fell) << "aiming off the course never lost a ball (" << pilot.Drags() << " drags)";
        const engine::Vector3 back =
            spawnpoint == 0 ? Game()->ToWorld(CurrentLevel()->GetStartSpawnPoint(engine::Space::Self)).position
                            : SpawnpointPose(spawnpoint).position;
        ASSERT_TRUE(Fly(
            pilot, [&] { return engine::Vector3::Distance(BallPosition(), back) < 1.5f; }, 4.0f))
            << "the ball did not come back at spawnpoint " << spawnpoint;
    }
    bool Finished() { return InState("StateGame") && Game()->gameState == Vexa::StateGameBase::GameState::runFinished; }
    /// The pilot rolls the ball to the finish gate.
    void FlyToTheFinish(HumanPilot& pilot, float seconds) {
        const int deaths = Shared().economy->GetDeathCount();
        EXPECT_TRUE(Fly(
            pilot, [&] { return Finished(); }, seconds))
            << "the pilot did not reach the finish gate in " << seconds << " s (" << pilot.Drags() << " drags, "
            << Shared().economy->GetDeathCount() - deaths << " falls, spawnpoint "
            << Game()->respawns.currentSpawnpointNumber << ")";
    }
    /// Where the ball is drawn.
    engine::Vector3 DrawnBall() const {
        auto* spheres = dynamic_cast<Vexa::SphereManager*>(Shared().sphereManager.get());
        Vexa::VisualSphereView* view = spheres ? spheres->currentView.Get() : nullptr;
        return view ? view->GetTransform()->GetPosition() : engine::Vector3::Zero();
    }
    /// The skips used, as stored on disk now (read through a second connection).
    int StoredSkips() const {
        auto store = engine::PreferencesStore::Open((dataFolder.Path() / engine::Preferences::FILE_NAME).string());
        return store ? store->GetInt(Vexa::StateGameBase::SKIPS_COUNT_KEY, 0) : -1;
    }
    /// After the ball was put at a spawnpoint, the pilot's drags carry the drawn ball away from it.
    void ExpectThePilotRollsOn(HumanPilot& pilot, const std::string& when) {
        const engine::Vector3 from = DrawnBall();
        const int drags = pilot.Drags();
        EXPECT_TRUE(Fly(
            pilot, [&] { return engine::Vector3::Distance(DrawnBall(), from) > 6.0f; }, 10.0f))
            << "the drawn ball does not roll on " << when << " (" << pilot.Drags() - drags << " drags)";
        EXPECT_GT(pilot.Drags(), drags);
    }
};

TEST_F(HumanPlay, APilotThatOnlyDragsFromWhatTheScreenShowsFinishesLevelOne) {
    Launch();
    ASSERT_NO_FATAL_FAILURE(StartCareer());
    ASSERT_EQ(Game()->currentLevel()->id, 1);
    const int deaths = Shared().economy->GetDeathCount();
    HumanPilot pilot(7);
    constexpr float SECONDS = 90.0f;
    int frames = 0;
    const bool finished = Fly(
        pilot,
        [&] {
            ++frames;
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

// Level 5 with two balls: the player rolls both off the track, takes REFILL NOW's video in the no-balls window, and
// rolls on from where the refill put the ball; a fall past the first spawnpoint then costs a ball and brings the
// ball back there, on the course, with the camera looking along it, and the level can still be finished.
TEST_F(HumanPlay, AfterARefillOfTheLastBallThePilotRollsOnFallsOnceMoreAndFinishes) {
    LaunchAtLevel(5, 2);
    ASSERT_NO_FATAL_FAILURE(StartCareer());
    ASSERT_EQ(Game()->currentLevel()->id, 5);
    Vexa::Economy& economy = *Shared().economy;
    Vexa::ScreenNoSpheres* noBalls = Root().screenNoSpheres;
    HumanPilot pilot(11);
    pilot.aside = 12.0f;
    ASSERT_TRUE(Fly(
        pilot, [&] { return noBalls->isVisible; }, 60.0f))
        << "no no-balls window after aiming off the course (" << economy.GetLives() << " balls left)";
    pilot.aside = 0.0f;
    ASSERT_TRUE(ClickWhenReachable(noBalls->buttonRefill));
    ASSERT_TRUE(UntilReal([&] { return !noBalls->isVisible && economy.GetLives() > 0; }, 15.0))
        << "the refill gave no balls; windows" << VisibleWindows();
    ExpectCameraAlongTheTrack("after the refill");

    ASSERT_TRUE(Fly(
        pilot, [&] { return Game()->respawns.currentSpawnpointNumber >= 1; }, 40.0f))
        << "after the refill the pilot did not reach spawnpoint 1 (" << pilot.Drags() << " drags)";
    const int lives = economy.GetLives();
    ASSERT_NO_FATAL_FAILURE(FallOnPurpose(pilot));
    EXPECT_EQ(economy.GetLives(), lives - 1) << "the fall after the refill cost no ball";
    EXPECT_TRUE(OnTheCourse()) << "the ball came back over nothing";
    ExpectCameraAlongTheTrack("after the fall past the refill");

    FlyToTheFinish(pilot, 150.0f);
}

// On an obstacle level a fall brings the skip button, the player presses it (the first skip is free, the second
// plays a video), and after each skip the pilot's drags roll the ball on from the spawnpoint it was carried to, with
// the camera looking along the track; each skip is on disk at once, and the level is finished.
class HumanSkips : public HumanPlay, public ::testing::WithParamInterface<int> {};

TEST_P(HumanSkips, TwoSkipsInARowEachCountOnDiskAndThePilotRollsOnToTheFinish) {
    LaunchAtLevel(GetParam(), Vexa::StateGame::MAX_LIVES);
    ASSERT_NO_FATAL_FAILURE(StartCareer());
    ASSERT_EQ(Game()->currentLevel()->id, GetParam());
    HumanPilot pilot(13);
    ASSERT_TRUE(Fly(
        pilot, [&] { return Game()->gameState == Vexa::StateGameBase::GameState::runInProgress; }, 5.0f))
        << "the pilot's first drags did not start the run";
    for (int skip = 1; skip <= 2; ++skip) {
        SCOPED_TRACE("skip " + std::to_string(skip));
        const int from = Game()->respawns.currentSpawnpointNumber;
        ASSERT_NO_FATAL_FAILURE(FallOnPurpose(pilot));
        ASSERT_TRUE(ClickWhenReachable(Root().buttonSkip)) << "no skip after the fall";
        const Vexa::OrientedPoint next = SpawnpointPose(from + 1);
        ASSERT_TRUE(UntilReal(
            [&] { return engine::Vector3::Distance(Ball()->spawnPoint.position, next.position) < 0.01f; }, 12.0))
            << "the skip did not move the ball on from spawnpoint " << from;
        EXPECT_EQ(StoredSkips(), skip) << "the skip is not on disk";
        Seconds(1.0f); // the skip's flight to the spawnpoint
        ExpectCameraAlongTheTrack("after the skip");
        ExpectThePilotRollsOn(pilot, "after the skip");
        EXPECT_TRUE(Fly(
            pilot, [&] { return Game()->respawns.currentSpawnpointNumber == from + 1; }, 10.0f))
            << "the skipped-to spawnpoint was not taken";
    }
    FlyToTheFinish(pilot, 150.0f);
    EXPECT_EQ(StoredSkips(), 2);
}

INSTANTIATE_TEST_SUITE_P(ObstacleLevels, HumanSkips, ::testing::Values(5, 10),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

} // namespace
} // namespace e2e
