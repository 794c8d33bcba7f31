/*
 * Pins the level thresholds of the sphere tiers and the grouping of levels into arenas, both plain
 * lookups without state.
 */
#include "core/EconomyConfig.h"

#include <gtest/gtest.h>

namespace {

using Vexa::EconomyConfig;

TEST(EconomyConfigTest, TierNeededForLevel) {
    // The cases stand on both sides of each threshold: 7, 15, 23 and 41 open tiers 2 to 5. Levels
    // below 1 count as tier 1, and there is no upper end.
    struct Case {
        int level;
        int tier;
    } cases[] = {{-3, 1}, {0, 1}, {6, 1}, {7, 2}, {14, 2}, {15, 3}, {22, 3}, {23, 4}, {40, 4}, {41, 5}, {500, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(EconomyConfig::GetSphereTierNeededForLevel(c.level), c.tier) << c.level;
    }
}

TEST(EconomyConfigTest, ArenaGrouping) {
    EXPECT_EQ(EconomyConfig::GetArenaIndexForLevel(8, false), 0);
    // Level 9 lies past the only arena. Without the flag that is reported as -1; with it the
    // result is 2, which is beyond arenasCount().
    EXPECT_EQ(EconomyConfig::GetArenaIndexForLevel(9, false), -1);
    EXPECT_EQ(EconomyConfig::GetArenaIndexForLevel(9, true), 2);
    EXPECT_EQ(EconomyConfig::GetArenaIndexForLevel(0, true), 0);
    EXPECT_EQ(EconomyConfig::GetLevelIDsForArena(0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(EconomyConfig::arenasCount(), 1);
    EXPECT_EQ(EconomyConfig::levelsCount_obsolete(), 8);
}

} // namespace
