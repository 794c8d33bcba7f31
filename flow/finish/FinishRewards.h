#pragma once
// The rewards of a finished run as plain values. FinishRewards is what the finish offers, computed once from what
// the run and the player's record hold (FinishInputs, random draws included, so the rules are pure) before any
// screen shows it; the finish screens then spend keys and raise the multiplier on the mediator's copy.
// FinishCommit is what the player takes home, gathered while the screens run and applied to the economy in one
// fixed order when the last screen closes. MediatorGameFinish computes, shows, then commits.

#include "core/VexaSphere.h"

namespace Vexa {

class Economy;

/// Which run a finish flow closes: the career, or one of the single-level side modes, which show no gift progress,
/// unlock no career level and commit their own counter instead. The race level, banana hunt and portal run pay from
/// their own result (place, bananas, portals) instead of coin pickups and open no chests.
enum class FinishKind { Career, Challenge, SuperBonus, SingleLevel, RaceLevel, Banana, PortalRun };

/// What a finish reads before it offers anything.
struct FinishInputs {
    FinishKind kind = FinishKind::Career;
    /// The finished career level (a side mode's session is -1).
    int levelID = 0;
    int runCollectedCoins = 0;
    int runCollectedKeys = 0;
    /// Keys the player held before the run, 0..3.
    int storedKeys = 0;
    int lastUnlockedLevel = 0;
    /// The value of the player's balls (the gift's coins scale with it).
    int inventoryValue = 0;
    int giftProgressPercent = 0;
    int giftOpenCount = 0;
    int lives = 0;
    /// The next reward ball (none when every ball is owned), and the next one after it for the gift.
    VexaSphereModels bestRewardSphere = VexaSphereModels::none;
    VexaSphereModels giftSphere = VexaSphereModels::none;
    /// The chests' best coin prize, drawn from the balance table.
    int bestRewardCoins = 0;
    /// The opening drawn to hold the best prize, 4..8.
    int bestRewardDraw = 4;
    /// The race level's result: the player's place, 1 = first.
    int raceFinishPlace = 0;
    /// The banana hunt's result: bananas the player took.
    int bananaCount = 0;
    /// The portal run's result: portals passed, the finish gate counting as one more, of portalsTotal portals.
    int portalsFinish = 0;
    int portalsTotal = 0;
};

/// What a finish offers.
struct FinishRewards {
    /// Lives a rewarded refill gives back: up to 5.
    static constexpr int MAX_LIVES = 5;
    /// Keys a rewarded refill of the chests gives.
    static constexpr int MAX_KEYS = 3;
    /// Gift progress every finished career level adds, percent.
    static constexpr int LEVEL_GIFT_PERCENT = 20;
    /// Gift progress the rewarded boost adds, percent.
    static constexpr int GIFT_BOOST_PERCENT = 50;

    /// Every fourth career level is a bonus level.
    bool isBonusLevel = false;
    int rewardCoins = 0;
    /// What the rewarded video multiplies the coins by (the finish window's wheel may raise it).
    int rewardMultiplier = 2;
    int rewardLives = 0;
    /// Keys to open chests with, 0..3; three open the chests screen.
    int keysCount = 0;
    VexaSphereModels chestsBestRewardSphere = VexaSphereModels::none;
    int chestsBestRewardCoins = 0;
    /// The chest opening (counted from 1) that holds the best prize.
    int chestsOpenedCountBestReward = 0;
    /// Gift progress this finish adds, percent (0 for the side modes).
    int earnedGiftPercent = 0;
    VexaSphereModels giftRewardSphere = VexaSphereModels::none;
    int giftRewardCoins = 0;
    bool giftRewardIsCoins = true;
    int giftRewardPercentCurr = 0;
    int giftRewardPercentClaim = GIFT_BOOST_PERCENT;

    /// The offer for the inputs.
    static FinishRewards Compute(const FinishInputs& in);

    /// 10 per coin pickup; 10 for a run without any.
    static int RewardCoinsFor(int runCollectedCoins);
    /// The race level's pay: (9 - place) x 50, at least 50 (place 1 gives 400).
    static int RaceLevelRewardCoins(int raceFinishPlace);
    /// The banana hunt's pay: 10 per banana; 10 for a hunt without any.
    static int BananaRewardCoins(int bananaCount);
    /// The portal run's pay: 100 per portal reached (10 for none), 1000 for every portal and the finish gate.
    static int PortalRunRewardCoins(int portalsFinish, int portalsTotal);
    /// Whether a finish of this kind opens the chests when three keys are held.
    static bool UsesKeys(FinishKind kind);
    /// Stored plus collected keys, within 0..3.
    static int KeysCountFor(int storedKeys, int runCollectedKeys);
    /// Round-half-even of value x 0.1 x 0.1 (single precision) times 15; at least 100.
    static int GiftRewardCoinsFor(int inventoryValue);
    /// The opening that holds the best prize: the draw (4..8), or 3 while the last unlocked level is 6 or lower.
    static int BestRewardOpeningFor(int draw, int lastUnlockedLevel);
    /// Gift progress shown after adding, within 0..100.
    static int GiftPercentShown(int storedPercent, int earnedPercent);

    /// The gift bar's move: from the progress last shown to the stored progress plus what this finish adds.
    struct GiftStep {
        int previous = 0;
        int current = 0;
    };
    /// Moves the bar to the stored progress plus earnedGiftPercent, remembering it as the progress last shown.
    GiftStep AdvanceGift(int storedPercent);
    /// The rewarded boost: giftRewardPercentClaim more progress, then the bar moved.
    GiftStep BoostGift(int storedPercent);
};

/// What the player takes home from a finish.
struct FinishCommit {
    FinishKind kind = FinishKind::Career;
    /// Every coin earned, and its sources for the analytics.
    int earnedCoins = 0;
    int earnedCoinsChest = 0;
    int earnedCoinsGift = 0;
    int earnedCoinsRewarded = 0;
    int earnedCoinsCollect = 0;
    VexaSphereModels earnedSphere = VexaSphereModels::none;
    VexaSphereModels earnedSphereGift = VexaSphereModels::none;
    /// True when the chests used the keys up; otherwise a key the run collected is kept.
    bool consumedKeys = false;
    bool runCollectedKey = false;
    int earnedLives = 0;
    bool openedGift = false;
    /// Gift progress to add, percent (the career only).
    int giftPercent = 0;

    /// Coins a chest paid.
    void AddChestCoins(int coins);
    /// The rewarded claim: the reward times the offer's multiplier, and the lives refill.
    void Claim(FinishRewards& offer);
    /// No thanks: the reward as it stands (x1), without lives.
    void Collect(const FinishRewards& offer);
    /// The rewarded keys refill: three keys again, and the lives refill.
    void RefillKeys(FinishRewards& offer);
    /// The lives missing at the finish, granted with the first rewarded reward that finds some missing; the
    /// offer's refill drops to 0 once granted.
    void GrantLivesRefill(FinishRewards& offer);
    /// The opened gift: its coins, or its ball; once.
    void OpenGift(const FinishRewards& offer);

    /// Applies the commit: gift progress, coins, keys, the balls, the gift count, lives, then the level or counter
    /// the kind unlocks. Does not save.
    void ApplyTo(Economy& economy) const;
};

} // namespace Vexa
