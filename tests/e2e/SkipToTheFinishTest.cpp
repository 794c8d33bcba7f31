// A skip from a career level's last spawnpoint puts the ball 6 m before the finish point, 0.5 m up, and it must stay
// on the course there without a touch: for every career level that has spawnpoints, the player loses the ball past
// the last one (the drag-only pilot aims it off the course), presses SKIP, and lets go; for 5 s no ball is lost and
// the ball never leaves the course (rolling on into the finish gate is fine). A finish stretch tilted sideways, or
// an obstacle sweeping that point, rolled the ball off the edge and ate every ball, since each respawn put it back
// there.

#include "tests/e2e/HumanPilot.h"
#include "tests/e2e/MenuDriver.h"

#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "flow/StateGame.h"
#include "level/Level.h"
#include "ui/HudButtons.h"

namespace e2e {
namespace {

class SkipToTheFinish : public MenuDriver {};

TEST_F(SkipToTheFinish, OnEveryCareerLevelTheBallSkippedFromTheLastSpawnpointStaysOnTheCourse) {
    using GS = Vexa::StateGameBase::GameState;
    constexpr float REST = 5.0f; // seconds without a drag
    int checked = 0;
    for (int id = 1; id <= Vexa::EconomySettings::actualLevelsCount; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        SeedRecord([&](Vexa::UserInventory& record) {
            record.SetLastUnlockedLevel(id);
            record.lives = Vexa::StateGame::MAX_LIVES;
            record.rvTickets = 99; // a skip after the first free one spends a ticket
        });
        Launch();
        Play();
        Vexa::Level* level = CurrentLevel();
        ASSERT_NE(level, nullptr);
        const int last = level->GetLastAvailableSpawnPointNumber();
        if (last <= 0) {
            Quit();
            continue; // no spawnpoint, no skip
        }
        // The run as the player's ball reaches the last spawnpoint: its respawn point moves there.
        Game()->respawns.currentSpawnpointNumber = last;
        Ball()->spawnPoint = SpawnpointPose(last);
        Ball()->Respawn(5.0f);
        Vexa::Economy& economy = *Shared().economy;
        HumanPilot pilot(3);
        pilot.aside = 12.0f;
        const int deaths = economy.GetDeathCount();
        ASSERT_TRUE(Until(
            [&] {
                pilot.Frame(*Ball(), *level);
                return economy.GetDeathCount() > deaths;
            },
            25.0f))
            << "aiming off the course lost no ball";
        ASSERT_TRUE(ClickWhenReachable(Root().buttonSkip)) << "no skip after the fall past the last spawnpoint";
        ASSERT_TRUE(UntilReal(
            [&] { return Game()->respawns.currentSpawnpointNumber == Vexa::StateGameBase::FINISH_SPAWNPOINT; }, 5.0))
            << "the skip did not carry the ball before the finish";
        Release();
        const int before = economy.GetDeathCount();
        float left = -1.0f;
        for (int frame = 0; frame < static_cast<int>(REST * 60.0f) && left < 0.0f; ++frame) {
            Frames(1);
            if (Game()->gameState != GS::runFinished && (!OnTheCourse() || economy.GetDeathCount() > before)) {
                left = static_cast<float>(frame) / 60.0f;
            }
        }
        EXPECT_LT(left, 0.0f) << "the ball left the course " << left << " s after the skip, with no drag";
        EXPECT_EQ(economy.GetDeathCount(), before) << "a ball was lost";
        ++checked;
        Quit();
    }
    EXPECT_GT(checked, 0) << "no career level has spawnpoints";
}

} // namespace
} // namespace e2e
