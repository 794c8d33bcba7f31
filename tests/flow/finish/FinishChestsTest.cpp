// The chests' arithmetic alone: over many seeded screens, the best prize lies at the drawn opening whatever the
// draws before it, at most three chests are special, every chest pays from its own table with its own opening
// time, and the commit gathers exactly what the chests showed.

#include "flow/finish/FinishChests.h"

#include "core/EconomySettings.h"
#include "engine/core/Random.h"
#include "flow/finish/FinishRewards.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vexa {
namespace {

bool InTable(const std::vector<int>& table, int coins) {
    return std::find(table.begin(), table.end(), coins) != table.end();
}

// Plays 200 seeded screens for each kind of best prize and opens all nine chests of each, checking
// every opening against the offer and the totals at the end.
TEST(FinishChestsTest, NineOpeningsPayFromTheirTablesWithOneBestPrize) {
    struct Case {
        const char* what;
        VexaSphereModels sphere;
        int bestOpening;
    };
    const Case cases[] = {
        {"a ball at the third opening", VexaSphereModels::Melon, 3},
        {"coins at the eighth", VexaSphereModels::none, 8},
    };
    for (const Case& c : cases) {
        for (int seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            // Seeded before the chests exist, so a failing seed named in the trace replays the
            // same draws.
            engine::Random::InitState(seed);
            FinishRewards offer;
            offer.keysCount = 3;
            offer.chestsBestRewardSphere = c.sphere;
            // Set in both cases on purpose: when a ball is offered the coins must be ignored, and
            // the best chest then pays 0 coins.
            offer.chestsBestRewardCoins = 1500;
            offer.chestsOpenedCountBestReward = c.bestOpening;
            FinishCommit commit;
            FinishChests chests;
            int shownCoins = 0;
            int specials = 0;
            for (int opening = 1; opening <= FinishChests::CHESTS_COUNT; ++opening) {
                // Three keys last for openings 1 to 3, so the first refill comes before the
                // fourth. The empty state is checked before the keys are put back.
                if (offer.keysCount == 0) {
                    EXPECT_FALSE(chests.CanOpen(offer)) << "no key, no chest";
                    offer.keysCount = FinishRewards::MAX_KEYS;
                }
                ASSERT_TRUE(chests.CanOpen(offer));
                // Open takes the key out of the offer itself, so the count before the call has to
                // be kept for the comparison.
                const int keys = offer.keysCount;
                const ChestOpening chest = chests.Open(offer, commit);
                EXPECT_EQ(offer.keysCount, keys - 1);
                EXPECT_EQ(chest.bestPrize, opening == c.bestOpening);
                if (chest.bestPrize) {
                    EXPECT_EQ(chest.sphere, c.sphere);
                    EXPECT_EQ(chest.coins, c.sphere == VexaSphereModels::none ? 1500 : 0);
                    EXPECT_EQ(chest.stepDelay, FinishChests::LONG_STEP);
                } else {
                    EXPECT_EQ(chest.sphere, VexaSphereModels::none);
                    const auto& table =
                        chest.special ? EconomySettings::chestCoinsSpecial : EconomySettings::chestCoinsNormal;
                    EXPECT_TRUE(InTable(table, chest.coins)) << chest.coins;
                    EXPECT_EQ(chest.stepDelay, chest.special ? FinishChests::LONG_STEP : FinishChests::SHORT_STEP);
                    // Counts ordinary chests alone. The best prize has the long step too but must
                    // not use up one of the special chests, which the comparison with
                    // chestsOpenedCountSpecial below confirms.
                    specials += chest.special ? 1 : 0;
                }
                shownCoins += chest.coins;
            }
            EXPECT_TRUE(chests.AllOpen());
            EXPECT_FALSE(chests.CanOpen(offer)) << "keys left, but every chest is open";
            EXPECT_LE(specials, FinishChests::MAX_SPECIAL);
            EXPECT_EQ(chests.chestsOpenedCountSpecial, specials);
            EXPECT_EQ(commit.earnedCoinsChest, shownCoins);
            // Nothing but chests pays here, so the total and the chests' share must agree, the
            // 1500 of a coin prize included.
            EXPECT_EQ(commit.earnedCoins, shownCoins);
            EXPECT_EQ(commit.earnedSphere, c.sphere);
        }
    }
}

TEST(FinishChestsTest, SpecialChestsComeAtTheirChanceUntilThreeWereOpened) {
    // Counted over the first opening of many screens: close to the 30 % chance.
    int special = 0;
    constexpr int SCREENS = 2000;
    for (int seed = 1; seed <= SCREENS; ++seed) {
        engine::Random::InitState(seed);
        FinishRewards offer;
        offer.keysCount = 1;
        // Puts the best prize at the fourth opening, so that the first one is an ordinary chest
        // that can be special.
        offer.chestsOpenedCountBestReward = 4;
        FinishCommit commit;
        FinishChests chests;
        special += chests.Open(offer, commit).special ? 1 : 0;
    }
    // With 2000 draws at 30 %, one standard deviation is about 0.01, so 0.04 leaves some four of
    // them: 520 to 680 special chests pass. The seeds are fixed, so the result does not vary
    // between runs.
    EXPECT_NEAR(static_cast<float>(special) / SCREENS, FinishChests::SPECIAL_CHANCE, 0.04f);

    // Once three were special, every further chest is normal, whatever the draw.
    FinishRewards offer;
    offer.keysCount = 3;
    offer.chestsOpenedCountBestReward = 9;
    FinishCommit commit;
    FinishChests chests;
    // Sets the counter directly instead of opening chests until three happen to be special.
    chests.chestsOpenedCountSpecial = FinishChests::MAX_SPECIAL;
    for (int seed = 1; seed <= 100; ++seed) {
        engine::Random::InitState(seed);
        // Makes every pass a first opening again. Without it the count would climb to the best
        // prize at the ninth and then run out of chests.
        chests.chestsOpenedCount = 0;
        offer.keysCount = 1;
        EXPECT_FALSE(chests.Open(offer, commit).special) << seed;
    }
}

} // namespace
} // namespace Vexa
