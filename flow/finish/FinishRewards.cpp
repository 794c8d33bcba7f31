/*
 * Turns a finished run into an offer, then collects what the player accepts and writes it to the
 * economy. Compute fills the offer once; the commit's methods read it as choices are made, and
 * some change it, such as the lives refill, which is taken out of the offer when granted. Each
 * coin gain goes into both a per-source counter and earnedCoins, and ApplyTo pays out only the
 * latter.
 */
#include "flow/finish/FinishRewards.h"

#include "core/Economy.h"
#include "core/utils/Utils.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace Vexa {

FinishRewards FinishRewards::Compute(const FinishInputs& in) {
    const bool career = in.kind == FinishKind::Career;
    FinishRewards r;
    r.isBonusLevel = career && in.levelID % 4 == 0;
    switch (in.kind) {
    case FinishKind::RaceLevel:
        r.rewardCoins = RaceLevelRewardCoins(in.raceFinishPlace);
        break;
    case FinishKind::Banana:
        r.rewardCoins = BananaRewardCoins(in.bananaCount);
        break;
    case FinishKind::PortalRun:
        r.rewardCoins = PortalRunRewardCoins(in.portalsFinish, in.portalsTotal);
        break;
    // Career, Challenge, SuperBonus and SingleLevel all land here and pay by coin pickups.
    default:
        r.rewardCoins = RewardCoinsFor(in.runCollectedCoins);
        break;
    }
    r.rewardMultiplier = 2;
    // Zero keys make FinishChests::CanOpen false from the start.
    r.keysCount = UsesKeys(in.kind) ? KeysCountFor(in.storedKeys, in.runCollectedKeys) : 0;
    r.chestsBestRewardSphere = in.bestRewardSphere;
    r.chestsBestRewardCoins = in.bestRewardCoins;
    r.chestsOpenedCountBestReward =
        career ? BestRewardOpeningFor(in.bestRewardDraw, in.lastUnlockedLevel) : in.bestRewardDraw;
    r.earnedGiftPercent = career ? LEVEL_GIFT_PERCENT : 0;
    r.giftRewardSphere = in.giftSphere;
    r.giftRewardCoins = GiftRewardCoinsFor(in.inventoryValue);
    // With no gift ball the test stops before IsLucky, so coins are certain and no chance is
    // evaluated.
    r.giftRewardIsCoins = in.giftSphere == VexaSphereModels::none || !DromelX::Utils::IsLucky(in.giftOpenCount);
    r.giftRewardPercentCurr = in.giftProgressPercent;
    r.giftRewardPercentClaim = GIFT_BOOST_PERCENT;
    // More than 5 lives would make this negative; GrantLivesRefill grants only a positive amount.
    r.rewardLives = MAX_LIVES - in.lives;
    return r;
}

int FinishRewards::RewardCoinsFor(int coins) {
    const int reward = coins * 10;
    return reward == 0 ? 10 : reward;
}

int FinishRewards::RaceLevelRewardCoins(int place) {
    // Place 8 gives 50 and place 9 gives 0, so from ninth on the minimum below takes over.
    const int reward = (9 - place) * 50;
    return reward < 1 ? 50 : reward;
}

int FinishRewards::BananaRewardCoins(int bananas) {
    return bananas <= 0 ? 10 : bananas * 10;
}

int FinishRewards::PortalRunRewardCoins(int portalsFinish, int portalsTotal) {
    int reward = 10;
    if (portalsFinish >= 1) {
        reward = portalsFinish * 100;
    }
    // Replaces the per-portal pay: with 5 portals in total, a count of 5 pays 500 and a count of 6
    // pays 1000, not 600.
    if (portalsFinish == portalsTotal + 1) {
        reward = 1000; // every portal passed and the finish gate reached
    }
    return reward;
}

bool FinishRewards::UsesKeys(FinishKind kind) {
    return kind != FinishKind::RaceLevel && kind != FinishKind::Banana && kind != FinishKind::PortalRun;
}

int FinishRewards::KeysCountFor(int storedKeys, int runKeys) {
    // Keys beyond three are dropped: 2 stored and 2 collected give 3.
    return std::clamp(storedKeys + runKeys, 0, 3);
}

int FinishRewards::GiftRewardCoinsFor(int value) {
    // Two single-precision products, as the balance table was tuned with (12.5 rounds to the even 12).
    float v = static_cast<float>(value);
    v = v * 0.1f;
    v = v * 0.1f;
    // A value of 1250 becomes 12.5, rounds to 12 and pays 180; a value of 600 gives 6 x 15 = 90,
    // which is lifted to 100.
    const int coins = engine::Mathf::RoundHalfToEvenToInt(v) * 15;
    return coins <= 100 ? 100 : coins;
}

int FinishRewards::BestRewardOpeningFor(int draw, int lastUnlockedLevel) {
    // Opening 3 is within reach of the three keys that open the screen, while a draw of 4 or more
    // needs a keys refill first.
    return lastUnlockedLevel <= 6 ? 3 : draw;
}

int FinishRewards::GiftPercentShown(int stored, int earned) {
    return std::clamp(stored + earned, 0, 100);
}

FinishRewards::GiftStep FinishRewards::AdvanceGift(int storedPercent) {
    // The old position is read before the next line overwrites it. Pass the stored progress, not
    // the shown one, or the earned part counts twice. From 40 stored with 20 earned, the step is
    // 40 to 60.
    const GiftStep step{giftRewardPercentCurr, GiftPercentShown(storedPercent, earnedGiftPercent)};
    giftRewardPercentCurr = step.current;
    return step;
}

FinishRewards::GiftStep FinishRewards::BoostGift(int storedPercent) {
    // Must come before AdvanceGift, which reads the raised total. Continuing from 60 shown with 40
    // stored, earned becomes 70 and the step is 60 to 100, as 110 is clamped.
    earnedGiftPercent += giftRewardPercentClaim;
    const GiftStep step = AdvanceGift(storedPercent);
    giftRewardPercentClaim = GIFT_BOOST_PERCENT;
    return step;
}

void FinishCommit::AddChestCoins(int coins) {
    earnedCoinsChest += coins;
    earnedCoins += coins;
}

void FinishCommit::Claim(FinishRewards& offer) {
    // The multiplier is read at this moment, so a raised one must already be in the offer. The
    // product includes the base reward; calling Collect as well would pay that base again.
    const int coins = offer.rewardCoins * offer.rewardMultiplier;
    earnedCoinsRewarded += coins;
    earnedCoins += coins;
    GrantLivesRefill(offer);
}

void FinishCommit::Collect(const FinishRewards& offer) {
    earnedCoinsCollect += offer.rewardCoins;
    earnedCoins += offer.rewardCoins;
}

void FinishCommit::RefillKeys(FinishRewards& offer) {
    // Sets the count instead of adding, so keys still held are not carried on top.
    offer.keysCount = FinishRewards::MAX_KEYS;
    GrantLivesRefill(offer);
}

void FinishCommit::GrantLivesRefill(FinishRewards& offer) {
    // Claim and RefillKeys both come here. Whichever finds missing lives first takes them, and the
    // two conditions keep the other from granting them again.
    if (earnedLives == 0 && offer.rewardLives > 0) {
        earnedLives = offer.rewardLives;
        offer.rewardLives = 0;
    }
}

void FinishCommit::OpenGift(const FinishRewards& offer) {
    if (openedGift) {
        return;
    }
    if (offer.giftRewardIsCoins) {
        earnedCoinsGift += offer.giftRewardCoins;
        earnedCoins += offer.giftRewardCoins;
    } else {
        earnedSphereGift = offer.giftRewardSphere;
    }
    openedGift = true;
}

// Adds to the economy on every call and keeps no mark of having run, so it must be called once per
// finish.
void FinishCommit::ApplyTo(Economy& e) const {
    if (kind == FinishKind::Career) {
        e.AddGiftProgressPercent(giftPercent);
    }
    e.AddCoins(earnedCoins);
    // A key collected in the run was already counted into the offer's keys, so once the chests
    // used them it must not be added as well.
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
    // Lists every kind without a default, which lets a compiler warn when a new kind is left out.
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
    case FinishKind::RaceLevel:
        e.AddRaceLevel(); // a quit leaves the counter, so the same race level comes again
        break;
    case FinishKind::SingleLevel:
    case FinishKind::Banana:
    case FinishKind::PortalRun:
        break; // a wheel level unlocks nothing; the banana and portal counters rise when their mode starts
    }
}

} // namespace Vexa
