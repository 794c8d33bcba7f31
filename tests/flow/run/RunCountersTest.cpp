// The run's pickup counts and the resume lists they travel with: a resumable run lists what it took so that a run
// entered again after a detour counts it back, and a restart forgets the lists only where they were kept.

#include "flow/run/RunCounters.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

namespace Vexa {
namespace {

struct CountersFixture {
    std::vector<int> coins;
    std::vector<int> keys;
    RunCounters counters{coins, keys};
};

static_assert(std::is_const_v<std::remove_reference_t<decltype(std::declval<RunCounters&>().runCollectedCoins)>>,
              "the coin count is written only through the counters' operations");
static_assert(!std::is_copy_constructible_v<RunCounters>, "a copy would read the original's counts");

TEST(RunCountersTest, PickupsCountAndAreListedOnlyInAResumableRun) {
    for (const bool resumable : {false, true}) {
        SCOPED_TRACE(resumable ? "resumable" : "not resumable");
        CountersFixture f;
        f.counters.TakeCoin(resumable, 4);
        f.counters.TakeCoin(resumable, 9);
        f.counters.TakeKey(resumable, 2);
        EXPECT_EQ(f.counters.runCollectedCoins, 2);
        EXPECT_EQ(f.counters.runCollectedKeys, 1);
        EXPECT_EQ(f.coins, resumable ? std::vector<int>({4, 9}) : std::vector<int>{});
        EXPECT_EQ(f.keys, resumable ? std::vector<int>({2}) : std::vector<int>{});
    }
}

TEST(RunCountersTest, ARestartForgetsTheListsOnlyWhereTheyAreKeptAndAClearNever) {
    CountersFixture f;
    f.counters.TakeCoin(true, 1);
    f.counters.TakeKey(true, 3);

    f.counters.Clear();
    EXPECT_EQ(f.counters.runCollectedCoins, 0);
    EXPECT_EQ(f.counters.runCollectedKeys, 0);
    EXPECT_EQ(f.coins.size(), 1u) << "an entry keeps the lists for the detour's way back";

    f.counters.TakeCoin(true, 5);
    f.counters.Restart(false);
    EXPECT_EQ(f.counters.runCollectedCoins, 0);
    EXPECT_EQ(f.coins.size(), 2u) << "a run that does not resume leaves the lists alone";

    f.counters.Restart(true);
    EXPECT_TRUE(f.coins.empty() && f.keys.empty()) << "the restarted level puts its pickups back";
}

TEST(RunCountersTest, AResumedRunCountsItsListsAndTheDetoursCoins) {
    CountersFixture f;
    f.coins = {3, 7, 8};
    f.keys = {1};
    f.counters.ResumeDetour(4);
    EXPECT_EQ(f.counters.runCollectedCoins, 7);
    EXPECT_EQ(f.counters.runCollectedKeys, 1);

    // Taking more goes on from there, and a roulette multiplies the whole count.
    f.counters.TakeCoin(true, 12);
    f.counters.Multiply(3);
    EXPECT_EQ(f.counters.runCollectedCoins, 24);
    EXPECT_EQ(f.coins, (std::vector<int>{3, 7, 8, 12}));
}

TEST(RunCountersTest, ARestoredCountLeavesTheListsAsTheyAre) {
    CountersFixture f;
    f.coins = {6};
    f.counters.Restore(12, 2);
    EXPECT_EQ(f.counters.runCollectedCoins, 12);
    EXPECT_EQ(f.counters.runCollectedKeys, 2);
    EXPECT_EQ(f.coins, (std::vector<int>{6}));
}

} // namespace
} // namespace Vexa
