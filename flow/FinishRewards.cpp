/*
 * Works out what a finished run pays and, as a separate step, books an outcome into the player's
 * economy. Compute fills one FinishRewards from the run's inputs, using the small rules below it
 * for coins, keys, gift and best-reward draw. ApplyTo writes the values held in a FinishCommit to
 * Economy, ending with the progress step of the run's kind.
 */
#include "flow/FinishRewards.h"

#include "core/Economy.h"
#include "core/utils/Utils.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace Vexa {

FinishRewards FinishRewards::Compute(const FinishInputs& in) {
    const bool career = in.kind == FinishKind::Career;
    FinishRewards r;
    // Career level 8 is a bonus level, 10 is not; other kinds of run never are.
    r.isBonusLevel = career && in.levelID % 4 == 0;
    r.rewardCoins = RewardCoinsFor(in.runCollectedCoins);
    r.rewardMultiplier = 2;
    r.keysCount = KeysCountFor(in.storedKeys, in.runCollectedKeys);
    r.chestsBestRewardSphere = in.bestRewardSphere;
    r.chestsBestRewardCoins = in.bestRewardCoins;
    r.chestsOpenedCountBestReward =
        career ? BestRewardOpeningFor(in.bestRewardDraw, in.lastUnlockedLevel) : in.bestRewardDraw;
    r.earnedGiftPercent = career ? LEVEL_GIFT_PERCENT : 0;
    r.giftRewardSphere = in.giftSphere;
    r.giftRewardCoins = GiftRewardCoinsFor(in.inventoryValue);
    // Coins are the fallback: without a sphere to give, luck is not even asked.
    r.giftRewardIsCoins = in.giftSphere == VexaSphereModels::none || !DromelX::Utils::IsLucky(in.giftOpenCount);
    r.giftRewardPercentCurr = in.giftProgressPercent;
    r.giftRewardPercentClaim = GIFT_BOOST_PERCENT;
    r.rewardLives = MAX_LIVES - in.lives;
    return r;
}

// A run without coins still pays 10, the same as a run with one coin; 7 coins pay 70.
int FinishRewards::RewardCoinsFor(int coins) {
    const int reward = coins * 10;
    return reward == 0 ? 10 : reward;
}

int FinishRewards::KeysCountFor(int storedKeys, int runKeys) {
    return std::clamp(storedKeys + runKeys, 0, 3);
}

// A value of 600 gives 6 * 15 = 90 and is lifted to the floor of 100; 1250 gives 12 * 15 = 180.
int FinishRewards::GiftRewardCoinsFor(int value) {
    // Two single-precision products, as the balance table was tuned with (12.5 rounds to the even 12).
    float v = static_cast<float>(value);
    v = v * 0.1f;
    v = v * 0.1f;
    const int coins = engine::Mathf::RoundHalfToEvenToInt(v) * 15;
    return coins <= 100 ? 100 : coins;
}

int FinishRewards::BestRewardOpeningFor(int draw, int lastUnlockedLevel) {
    return lastUnlockedLevel <= 6 ? 3 : draw;
}

int FinishRewards::GiftPercentShown(int stored, int earned) {
    return std::clamp(stored + earned, 0, 100);
}

void FinishCommit::ApplyTo(Economy& e) const {
    if (kind == FinishKind::Career) {
        e.AddGiftProgressPercent(giftPercent);
    }
    e.AddCoins(earnedCoins);
    // Spending the keys takes precedence: a key picked up in the same run is then not added.
    if (consumedKeys) {
        e.ConsumeKeys();
    } else if (runCollectedKey) {
        e.AddKey();
    }
    if (earnedSphere != VexaSphereModels::none) {
        e.AquireSphere(earnedSphere, 0);
    }
    if (earnedSphereGift != VexaSphereModels::none) {
        e.AquireSphere(earnedSphereGift, 0);
    }
    if (openedGift) {
        e.AddGiftOpenCount();
    }
    if (earnedLives > 0) {
        e.AddLives(earnedLives);
    }
    switch (kind) {
    case FinishKind::Career:
        e.UnlockNextLevel();
        break;
    case FinishKind::Challenge:
        e.AddChallengeLevel();
        break;
    case FinishKind::SuperBonus:
        e.AddSuperBonusLevel();
        break;
    case FinishKind::SingleLevel:
        break; // a wheel level unlocks nothing
    }
}

} // namespace Vexa
