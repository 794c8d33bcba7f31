// A scripted player plays shipped career levels in the headless game, from the menu's start button to the menu
// again: it steers the ball through the swipe processor (the vector drags accumulate, which the ball's force model
// takes each physics step) along the level's camera path, so the ball itself rolls through the spawnpoints' and
// the finish gate's triggers. On the way it falls off on purpose, pauses, takes the skip, and claims the finish
// reward with the multiplier through the simulated rewarded video.

#include "tests/flow/career/CareerGame.h"
#include "tests/flow/career/OffscreenShots.h"
#include "tests/flow/career/PathPilot.h"

#include "ball/GameInputProcessor.h"
#include "ball/PhysicalSphere.h"
#include "core/UserPrefs.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "flow/finish/MediatorGameFinish.h"
#include "level/FinishGate.h"
#include "level/PointsPath.h"
#include "level/Skins.h"
#include "ui/HudButtons.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/UIButtonStart.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenGiftProgress.h"
#include "ui/screens/career/ScreenGifts.h"
#include "ui/screens/career/ScreenPause.h"
#include "ui/screens/career/UIRewardMultiplier.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/career/ScreenNoSpheres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Vexa {
namespace {

using engine::Vector2;
using engine::Vector3;

class CareerPlaythroughTest : public careertest::CareerGame {
protected:
    /// What the stored record holds, read back as the next launch would.
    struct Saved {
        int coins = 0;
        int lastUnlockedLevel = 0;
        int keys = 0;
        int giftProgressPercent = 0;
    };

    engine::Rigidbody* BallBody() { return Ball().physicalSphere->rigidBody.Get(); }
    Vector3 BallPosition() { return BallBody()->GetPosition(); }
    bool Finished() { return Game().gameState == StateGameBase::GameState::runFinished; }

    /// Steers for up to the seconds until the condition holds; true when it holds.
    template <typename Condition> bool SteerUntil(Condition condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !condition(); ++i) {
            if (Level* level = Game().currentLevel()) {
                pilot.Steer(Ball(), *level);
            }
            Step();
        }
        return condition();
    }

    /// The menu's start button, then the ball is steered away: the run starts at the ball's first push.
    void PressStart() {
        ASSERT_TRUE(Root().buttonStart != nullptr && Root().buttonStart->isVisible);
        Click(Root().buttonStart);
        ASSERT_TRUE(Machine().IsCurrent(StateId::Game));
        ASSERT_TRUE(SteerUntil([&] { return Game().gameState == StateGameBase::GameState::runInProgress; }, 2.0f));
    }

    /// World pose of a spawnpoint of the current level.
    OrientedPoint SpawnpointPose(int number) {
        Level* level = Game().currentLevel();
        return Game().ToWorld(level->GetSpawnpointByNumber(number, engine::Space::Self));
    }

    /// Through the finish window of the level (claiming the multiplier through the rewarded video, or the reward as it
    /// stands) and the gift progress back to the menu; returns the coins the finish window showed as the reward.
    int LeaveFinish(bool claimMultiplier) {
        // Bonus levels (every fourth) have their own window.
        EXPECT_TRUE(StepUntil(
            [&] { return Root().screenFinishNormal->isVisible || Root().screenFinishBonus->isVisible; }, 5.0f));
        ScreenFinish* finish =
            Root().screenFinishBonus->isVisible ? Root().screenFinishBonus : Root().screenFinishNormal;
        EXPECT_TRUE(
            StepUntil([&] { return finish->buttonClaim->isVisible && finish->buttonContinue->isVisible; }, 5.0f));
        int shown = finish->rewardCoins;
        if (claimMultiplier) {
            Click(finish->buttonClaim);
            EXPECT_TRUE(sdk::AdMediation::IsShowing()); // the simulated video plays in real time
            EXPECT_TRUE(StepUntil([&] { return finish->rewardCoinsIncreased > 0; }, 4.0f));
            EXPECT_EQ(finish->rewardCoinsIncreased, finish->rewardCoins * finish->rewardMultiplier->multiplier());
            shown = finish->rewardCoinsIncreased;
        } else {
            Click(finish->buttonContinue);
        }
        ScreenGiftProgress* gift = Root().screenGiftProgress;
        EXPECT_TRUE(StepUntil([&] { return gift->isVisible && gift->buttonContinue->isVisible; }, 8.0f));
        Click(gift->buttonContinue);
        EXPECT_TRUE(StepUntil([&] { return Machine().IsCurrent(StateId::Menu); }, 3.0f));
        return shown;
    }

    Saved ReadSaved() {
        Economy stored;
        stored.Init();
        return {stored.GetCoins(), stored.GetLastUnlockedLevel(), stored.GetKeys(), stored.GetGiftProgressPercent()};
    }

    careertest::PathPilot pilot;
};

TEST_F(CareerPlaythroughTest, FirstLevelFromTheStartButtonWithAPauseAFallAndTheMultiplierClaimedThroughTheAd) {
    const int coinsBefore = Eco().GetCoins();
    ASSERT_EQ(Levels().currentLevelID, 1);
    PressStart();
    const int lives = Eco().GetLives();
    ASSERT_EQ(lives, StateGame::MAX_LIVES);

    ASSERT_TRUE(SteerUntil([&] { return Game().respawns.currentSpawnpointNumber == 1; }, 20.0f))
        << "the ball never rolled into spawnpoint 1";
    EXPECT_EQ(Eco().GetLives(), lives); // full: the spawnpoint's ball is not added

    // Pause: the world stands still until resumed.
    Click(Root().buttonGamePause);
    Step(3);
    ASSERT_TRUE(Root().screenPause->isVisible);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    const Vector3 paused = BallPosition();
    SteerUntil([] { return false; }, 1.0f); // drags while paused move nothing
    EXPECT_LT(Vector3::Distance(BallPosition(), paused), 1e-3f);
    Click(Root().screenPause->buttonResume);
    Step(3);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // A fall on purpose past spawnpoint 1 costs a life and brings the ball back there.
    pilot.sideways = careertest::PathPilot::SPEED;
    ASSERT_TRUE(SteerUntil([&] { return Eco().GetLives() < lives; }, 10.0f)) << "steering off the side never killed";
    pilot.sideways = 0.0f;
    EXPECT_EQ(Eco().GetLives(), lives - 1);
    EXPECT_EQ(Eco().GetDeathCount(), 1);
    EXPECT_EQ(Game().respawns.currentSpawnpointDeaths, 1);
    const OrientedPoint spawnpoint = SpawnpointPose(1);
    EXPECT_LT(Vector3::Distance(Ball().spawnPoint.position, spawnpoint.position), 0.01f);
    EXPECT_TRUE(StepUntil([&] { return Vector3::Distance(BallPosition(), spawnpoint.position) < 1.5f; }, 3.0f));

    ASSERT_TRUE(SteerUntil([&] { return Finished(); }, 60.0f)) << "the ball never reached the finish gate";
    const int collected = Game().FinishMediator()->runCollectedCoins;
    const int reward = FinishRewards::RewardCoinsFor(collected);
    ASSERT_EQ(Root().screenFinishNormal->rewardCoins, 0); // set when the window comes up
    const int claimed = LeaveFinish(true);
    EXPECT_EQ(Root().screenFinishNormal->rewardCoins, reward);
    EXPECT_GE(claimed, reward * 2);

    // What the window showed is what the player holds and what the next launch reads.
    EXPECT_EQ(Eco().GetCoins(), coinsBefore + claimed);
    EXPECT_EQ(Eco().GetLastUnlockedLevel(), 2);
    EXPECT_EQ(Levels().currentLevelID, 2);
    const Saved saved = ReadSaved();
    EXPECT_EQ(saved.coins, coinsBefore + claimed);
    EXPECT_EQ(saved.lastUnlockedLevel, 2);
    EXPECT_EQ(saved.giftProgressPercent, FinishRewards::LEVEL_GIFT_PERCENT);
}

TEST_F(CareerPlaythroughTest, FourLevelsInARowWithTheSkipTheChestsAtThreeKeysAndTheBonusLevel) {
    Eco().AddKey();
    Eco().AddKey(); // the key on level 2 makes three: its finish opens the chests
    int coins = Eco().GetCoins();
    // Level 5 is left out: its bonus portal lies on the path, and the portal's side level is its own state.
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        ASSERT_EQ(Levels().currentLevelID, id);
        PressStart();
        Level* level = Game().currentLevel();
        ASSERT_NE(level, nullptr);
        if (id == 3) {
            // Three falls past spawnpoint 1 bring the skip; the first skip ever is free and carries the ball on.
            ASSERT_TRUE(SteerUntil([&] { return Game().respawns.currentSpawnpointNumber == 1; }, 20.0f));
            UserPrefs::SetInt(StateGame::SKIPS_COUNT_KEY, 0);
            for (int fall = 0; fall < 3; ++fall) {
                const int lives = Eco().GetLives();
                pilot.sideways = careertest::PathPilot::SPEED;
                ASSERT_TRUE(SteerUntil([&] { return Eco().GetLives() < lives; }, 10.0f));
                pilot.sideways = 0.0f;
                StepSeconds(1.0f);
            }
            ASSERT_TRUE(Root().buttonSkip->isVisible);
            Click(Root().buttonSkip);
            EXPECT_EQ(UserPrefs::GetInt(StateGame::SKIPS_COUNT_KEY), 1);
            EXPECT_LT(Vector3::Distance(Ball().spawnPoint.position, SpawnpointPose(2).position), 0.01f);
        }
        ASSERT_TRUE(SteerUntil([&] { return Finished(); }, 90.0f)) << "the ball never reached the finish gate";
        MediatorGameFinish* finish = Game().FinishMediator();
        ASSERT_NE(finish, nullptr);
        const int reward = FinishRewards::RewardCoinsFor(finish->runCollectedCoins);
        int chestCoins = 0;
        if (id == 2) {
            EXPECT_EQ(finish->runCollectedKeys, 1) << "the ball missed the key";
            ScreenGifts* gifts = Root().screenGifts;
            ASSERT_TRUE(StepUntil([&] { return gifts->isVisible; }, 5.0f));
            for (int chest = 0; chest < 3; ++chest) {
                Click(gifts->gifts[static_cast<size_t>(chest)]);
                StepSeconds(2.5f);
                EXPECT_TRUE(gifts->gifts[static_cast<size_t>(chest)]->isOpened);
                chestCoins += gifts->gifts[static_cast<size_t>(chest)]->shownCoins;
            }
            Click(gifts->gifts[3]); // no key left: nothing opens
            EXPECT_FALSE(gifts->gifts[3]->isOpened);
            EXPECT_EQ(chestCoins, finish->commit.earnedCoinsChest);
            ASSERT_TRUE(StepUntil([&] { return gifts->buttonContinue->isVisible; }, 6.0f));
            Click(gifts->buttonContinue);
        }
        const int shown = LeaveFinish(false);
        EXPECT_EQ(shown, reward);
        coins += reward + chestCoins;
        const Saved saved = ReadSaved();
        EXPECT_EQ(Eco().GetCoins(), coins);
        EXPECT_EQ(saved.coins, coins);
        EXPECT_EQ(saved.lastUnlockedLevel, id + 1);
        EXPECT_EQ(saved.keys, id == 1 ? 2 : 0);
        EXPECT_EQ(saved.giftProgressPercent, std::min(100, id * FinishRewards::LEVEL_GIFT_PERCENT));
    }
}

/// The same game drawn with software OpenGL at a phone's portrait size; pictures of the run's screens go to the
/// folder in VEXA_CAREER_SCREENSHOTS (the test's temporary folder when unset).
class CareerScreenshots : public careertest::WithOffscreenShots<CareerPlaythroughTest> {
protected:
    /// Draws the next frame into career-<name>.png; true once written.
    bool Shoot(const std::string& name) {
        return WithOffscreenShots::Shoot("VEXA_CAREER_SCREENSHOTS", "career-" + name + ".png");
    }
};

TEST_F(CareerScreenshots, HudPauseGiftsFinishAndNoBalls) {
    PressStart();
    ASSERT_TRUE(SteerUntil([&] { return Game().respawns.currentSpawnpointNumber == 1; }, 20.0f));
    SteerUntil([] { return false; }, 0.5f);
    EXPECT_TRUE(Shoot("hud"));
    Click(Root().buttonGamePause);
    StepSeconds(1.0f);
    EXPECT_TRUE(Shoot("pause"));
    Click(Root().screenPause->buttonResume);
    Step(3);
    // Three keys in store: the finish opens the chests first.
    while (Eco().GetKeys() < 3) {
        ASSERT_TRUE(Eco().AddKey());
    }
    ASSERT_TRUE(SteerUntil([&] { return Finished(); }, 60.0f));
    ScreenGifts* gifts = Root().screenGifts;
    ASSERT_TRUE(StepUntil([&] { return gifts->isVisible; }, 5.0f));
    StepSeconds(0.5f);
    Click(gifts->gifts[4]);
    // A special chest shakes before it opens: wait for the open picture, then catch the reward rising.
    ASSERT_TRUE(StepUntil([&] { return gifts->gifts[4]->chestOpened->GetGameObject()->ActiveSelf(); }, 2.0f));
    StepSeconds(0.45f);
    EXPECT_TRUE(Shoot("gifts-opening"));
    for (int chest : {0, 8}) {
        Click(gifts->gifts[static_cast<size_t>(chest)]);
        StepSeconds(2.0f);
    }
    ASSERT_TRUE(StepUntil([&] { return gifts->buttonContinue->isVisible; }, 6.0f));
    Click(gifts->buttonContinue);
    ScreenFinish* finish = Root().screenFinishNormal;
    ASSERT_TRUE(
        StepUntil([&] { return finish->isVisible && finish->buttonClaim && finish->buttonClaim->isVisible; }, 8.0f));
    StepSeconds(1.0f);
    EXPECT_TRUE(Shoot("finish"));
    LeaveFinish(false);
    PressStart();
    for (int i = 0; i <= StateGame::MAX_LIVES && Game().gameState != StateGameBase::GameState::runSuspended; ++i) {
        Ball().OnSphereDeath.Invoke();
    }
    StepSeconds(3.0f);
    ASSERT_TRUE(Root().screenNoSpheres->isVisible);
    EXPECT_TRUE(Shoot("no-balls"));
}

/// Later career levels with skinned props, each seen from the ball a few metres before one of them. The player's
/// record is moved on to the level and the level window loaded around it, as after finishing the one before; the
/// ball starts on the level's camera path short of the prop and rolls up to it.
class SkinnedPropScreenshots : public CareerScreenshots {
protected:
    void StartAt(int id) {
        Eco().Debug_GetUserInvetory()->SetLastUnlockedLevel(id);
        Levels().UnloadAllLevels();
        Levels().SetCurrentLevelID(id);
        bool loaded = false;
        Levels().LoadLevels([&] { loaded = true; });
        ASSERT_TRUE(StepUntil([&] { return loaded; }, 10.0f));
        PressStart();
        ASSERT_EQ(Game().currentLevel()->id, id);
    }
    /// Puts the ball on the camera path `before` metres short of the prop and rolls it until it is `near` metres
    /// from it, on the path or (towardProp) half way over to the prop's side.
    void RollUpTo(const engine::Component& prop, float before, float near, bool towardProp = true) {
        Level* level = Game().currentLevel();
        ASSERT_FALSE(level->cameraPaths.empty());
        const OrientedPoint root = level->RootPose();
        const std::vector<Vector3>& points = level->cameraPaths[0]->points;
        const Vector3 target = prop.GetTransform()->GetPosition();
        size_t nearest = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            if (Vector3::Distance(root.TransformPoint(points[i]), target) <
                Vector3::Distance(root.TransformPoint(points[nearest]), target)) {
                nearest = i;
            }
        }
        size_t start = nearest;
        while (start > 0 && Vector3::Distance(root.TransformPoint(points[start]), target) < before) {
            --start;
        }
        const Vector3 from = root.TransformPoint(points[start]);
        const Vector3 ahead = root.TransformPoint(points[std::min(start + 1, points.size() - 1)]);
        Vector3 forward = ahead - from;
        forward.y = 0.0f;
        forward = forward.Normalized();
        const Vector3 right = Vector3::Cross(Vector3::Up(), forward);
        const float side = Vector3::Dot(target - root.TransformPoint(points[nearest]), right);
        pilot.lane = towardProp ? std::clamp(0.5f * side, -1.5f, 1.5f) : 0.0f;
        Ball().SetSpawnPoint(OrientedPoint(from + right * pilot.lane + Vector3(0.0f, 0.6f, 0.0f),
                                           engine::Quaternion::LookRotation(forward, Vector3::Up())));
        Ball().Respawn(5.0f);
        SteerUntil([&] { return Vector3::Distance(BallPosition(), target) < near; }, 8.0f);
    }
};

TEST_F(SkinnedPropScreenshots, BrickWallAndSawBladesOnLevel62) {
    StartAt(62);
    Level* level = Game().currentLevel();
    ASSERT_FALSE(level->skinableWalls.empty());
    ASSERT_EQ(level->skinWalls, SkinsWall::Brickwall);
    RollUpTo(*level->skinableWalls[0], 12.0f, 5.0f, false);
    EXPECT_TRUE(Shoot("skins-brickwall"));
    ASSERT_FALSE(level->skinableSliders.empty());
    ASSERT_EQ(level->skinSliders, SkinsSlider::Sawblade);
    RollUpTo(*level->skinableSliders[0], 10.0f, 3.5f);
    EXPECT_TRUE(Shoot("skins-sawblade"));
}

TEST_F(SkinnedPropScreenshots, SpikedBarrierOnLevel54) {
    StartAt(54);
    Level* level = Game().currentLevel();
    ASSERT_FALSE(level->skinableBarriers.empty());
    ASSERT_EQ(level->skinBarriers, SkinsBarrier::Spike);
    RollUpTo(*level->skinableBarriers[0], 10.0f, 3.5f);
    EXPECT_TRUE(Shoot("skins-spiked-barrier"));
}

TEST_F(SkinnedPropScreenshots, WoodenFencesOnLevel70) {
    StartAt(70);
    Level* level = Game().currentLevel();
    ASSERT_FALSE(level->skinableWalls.empty());
    ASSERT_EQ(level->skinWalls, SkinsWall::WoodFence);
    RollUpTo(*level->skinableWalls[0], 12.0f, 5.0f);
    EXPECT_TRUE(Shoot("skins-woodfence"));
}

// Each look of the boxes, crates, barriers, propellers, spikes and sliders that a career level carries, seen from
// the ball a few metres before the first prop of its kind on that level.
struct PropLook {
    int level;
    const char* picture;
    /// The first prop of the kind when the level shows it in this look, else null.
    const engine::Component* (*firstProp)(Level&);
};

template <class Props> const engine::Component* First(const Props& props) {
    return props.empty() ? nullptr : props[0];
}

class PropLookScreenshots : public SkinnedPropScreenshots, public ::testing::WithParamInterface<PropLook> {};

TEST_P(PropLookScreenshots, TheLookIsSeenOnItsLevel) {
    const PropLook& c = GetParam();
    StartAt(c.level);
    const engine::Component* prop = c.firstProp(*Game().currentLevel());
    ASSERT_NE(prop, nullptr) << "level " << c.level << " has no prop of this look";
    RollUpTo(*prop, 9.0f, 4.0f);
    EXPECT_TRUE(Shoot("skins-" + std::string(c.picture)));
}

INSTANTIATE_TEST_SUITE_P(
    Career, PropLookScreenshots,
    ::testing::Values(
        PropLook{19, "box-case",
                 [](Level& l) { return l.skinBoxes == SkinsBox::Case ? First(l.skinableBoxes) : nullptr; }},
        PropLook{15, "box-cardbox",
                 [](Level& l) { return l.skinBoxes == SkinsBox::Cardbox ? First(l.skinableBoxes) : nullptr; }},
        PropLook{18, "box-safebox",
                 [](Level& l) { return l.skinBoxes == SkinsBox::Safebox ? First(l.skinableBoxes) : nullptr; }},
        PropLook{27, "crate-sofa",
                 [](Level& l) { return l.skinCrates == SkinsCrate::Sofa ? First(l.skinableCrates) : nullptr; }},
        PropLook{30, "crate-bookcase",
                 [](Level& l) { return l.skinCrates == SkinsCrate::Bookcase ? First(l.skinableCrates) : nullptr; }},
        PropLook{35, "crate-tire",
                 [](Level& l) { return l.skinCrates == SkinsCrate::Tire ? First(l.skinableCrates) : nullptr; }},
        PropLook{
            35, "barrier-baseball-bat",
            [](Level& l) { return l.skinBarriers == SkinsBarrier::BaseballBat ? First(l.skinableBarriers) : nullptr; }},
        PropLook{57, "propeller-sweeper",
                 [](Level& l) {
                     return l.skinPropellers == SkinsPropeller::Sweeper ? First(l.skinablePropellers) : nullptr;
                 }},
        PropLook{38, "propeller-sausage",
                 [](Level& l) {
                     return l.skinPropellers == SkinsPropeller::Sausage ? First(l.skinablePropellers) : nullptr;
                 }},
        PropLook{54, "spike-pillar",
                 [](Level& l) { return l.skinSpikes == SkinsSpike::Pillar ? First(l.skinableSpikes) : nullptr; }},
        PropLook{83, "spike-roadcone",
                 [](Level& l) { return l.skinSpikes == SkinsSpike::Roadcone ? First(l.skinableSpikes) : nullptr; }},
        PropLook{70, "slider-sundisk",
                 [](Level& l) { return l.skinSliders == SkinsSlider::SunDisk ? First(l.skinableSliders) : nullptr; }},
        PropLook{
            71, "slider-ninjastar",
            [](Level& l) { return l.skinSliders == SkinsSlider::NinjaStar ? First(l.skinableSliders) : nullptr; }}),
    [](const ::testing::TestParamInfo<PropLook>& info) {
        std::string name = info.param.picture;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
} // namespace Vexa
