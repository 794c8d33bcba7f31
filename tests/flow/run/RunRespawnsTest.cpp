// The falls-and-respawns bookkeeping through a run: entry, a start, checkpoints, falls, a restart and the
// respawn button, with the numbers the continuous-play analytics and the skip offer read.

#include "flow/run/RunRespawns.h"

#include <gtest/gtest.h>

namespace Vexa {
namespace {

TEST(RunRespawnsTest, ARunCountsFallsPerSpawnpointAndPerRestart) {
    RunRespawns r;
    r.countRestarts = 4;
    r.Begin();
    EXPECT_EQ(r.currentSpawnpointNumber, -1);
    EXPECT_EQ(r.countRestarts, 0) << "a mode entered starts with no restarts";

    r.userUsedUIRespawnButton = true;
    r.lastLoggedSpawnpoint = 2;
    r.Reset(10.0f);
    EXPECT_EQ(r.lastRespawnTime, 10.0f);
    EXPECT_EQ(r.lastLoggedSpawnpoint, -1);
    EXPECT_FALSE(r.userUsedUIRespawnButton);

    r.Started();
    EXPECT_EQ(r.currentSpawnpointNumber, 0);
    r.Reached(2);
    r.lastLoggedSpawnpoint = 2;
    r.Fall(14.5f);
    r.Fall(20.0f);
    EXPECT_EQ(r.currentSpawnpointNumber, 2) << "a fall respawns on the spawnpoint reached";
    EXPECT_EQ(r.currentSpawnpointDeaths, 2);
    EXPECT_EQ(r.countRespawns, 2);
    EXPECT_EQ(r.lastRespawnTime, 20.0f);
    EXPECT_EQ(r.lastLoggedSpawnpoint, -1) << "the continuous play is logged again after a respawn";

    // A restart remembers where it began; its reset puts the run back on the start; the falls start over.
    r.RestartBegins();
    r.Reset(30.0f);
    r.Restarted();
    EXPECT_EQ(r.restartSpawnpointNumber, 2);
    EXPECT_EQ(r.currentSpawnpointNumber, -1);
    EXPECT_EQ(r.currentSpawnpointDeaths, 0);
    EXPECT_EQ(r.countRespawns, 0);
    EXPECT_EQ(r.countRestarts, 1);

    r.Finished();
    EXPECT_EQ(r.currentSpawnpointNumber, RunRespawns::FINISH_SPAWNPOINT);
}

TEST(RunRespawnsTest, TheRespawnButtonCountsOnlyWhileTheRunIsLiveAndTheBallHasMoved) {
    struct Case {
        bool live, moved, honoured;
    };
    for (const Case c :
         {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "live " << c.live << ", moved " << c.moved);
        RunRespawns r;
        EXPECT_EQ(r.PressRespawn(c.live, c.moved), c.honoured);
        EXPECT_EQ(r.userUsedUIRespawnButton, c.honoured);
    }
}

} // namespace
} // namespace Vexa
