/*
 * Plays out single chest openings: each call to Open spends a key from the offer, settles what the
 * chest holds, books it in the commit and returns the result to show. The two counters carry over
 * between calls, so one instance must last through all the openings of a screen.
 */
#include "flow/finish/FinishChests.h"

#include "core/EconomySettings.h"
#include "core/utils/Utils.h"
#include "engine/core/Random.h"
#include "flow/finish/FinishRewards.h"

namespace Vexa {

bool FinishChests::CanOpen(const FinishRewards& offer) const {
    return offer.keysCount > 0 && !AllOpen();
}

ChestOpening FinishChests::Open(FinishRewards& offer, FinishCommit& commit) {
    ++chestsOpenedCount;
    --offer.keysCount;
    ChestOpening chest;
    // The count was raised above, so it is 1-based here: a best-prize opening of 3 matches the
    // third call. This path makes no random draw.
    if (chestsOpenedCount == offer.chestsOpenedCountBestReward) {
        chest.bestPrize = true;
        chest.stepDelay = LONG_STEP;
        chest.sphere = offer.chestsBestRewardSphere;
        if (chest.sphere != VexaSphereModels::none) {
            // A ball goes to the commit alone; chest.coins stays 0, so no coins are added with it.
            commit.earnedSphere = chest.sphere;
        } else {
            chest.coins = offer.chestsBestRewardCoins;
            commit.AddChestCoins(chest.coins);
        }
        return chest;
    }
    // The draw is made on every such opening, even once the special chests are used up.
    const bool lucky = DromelX::Utils::IsLucky(SPECIAL_CHANCE);
    chest.special = lucky && chestsOpenedCountSpecial < MAX_SPECIAL;
    if (chest.special) {
        ++chestsOpenedCountSpecial;
        chest.coins = Draw(EconomySettings::chestCoinsSpecial);
        chest.stepDelay = LONG_STEP;
    } else {
        chest.coins = Draw(EconomySettings::chestCoinsNormal);
    }
    commit.AddChestCoins(chest.coins);
    return chest;
}

int FinishChests::Draw(const std::vector<int>& table) {
    return table.empty() ? 0 : table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
}

} // namespace Vexa
