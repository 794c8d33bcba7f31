// The finish's offer computed from what the run and the record hold, and the commit applied to a real economy:
// tables over the kinds of run, so a rule that leaks from the career into a side mode (or back) shows at once.

#include "flow/finish/FinishRewards.h"

#include "core/Economy.h"
#include "core/UserInventory.h"
#include "engine/storage/Preferences.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace Vexa {
namespace {

using M = VexaSphereModels;

// Each row is one set of inputs and the offer Compute must return for it. The multiplier is 2 in
// all rows, the value an offer holds until a choice changes it.
TEST(FinishRewardsTest, TheOfferFollowsTheKindOfRunAndTheRecord) {
    struct Case {
        const char* what;
        FinishInputs in;
        bool bonus;
        int coins;
        int keys;
        // The drawn 5 from bestRewardDraw, except in the early level 5 row, which expects 3.
        int bestOpening;
        int giftPercent;
        bool giftIsCoins;
        int lives;
    };
    // Fixes the draw at 5 and the held lives at 2, so rewardLives is 5 - 2 = 3 in all rows and the
    // rows differ in the remaining inputs.
    const auto career = [](int level, int coins, int storedKeys, int runKeys, int lastUnlocked) {
        FinishInputs in;
        in.kind = FinishKind::Career;
        in.levelID = level;
        in.runCollectedCoins = coins;
        in.storedKeys = storedKeys;
        in.runCollectedKeys = runKeys;
        in.lastUnlockedLevel = lastUnlocked;
        in.bestRewardDraw = 5;
        in.lives = 2;
        return in;
    };
    // Level 8 is a bonus level in the career row, so a bonus rule that looks at the level number
    // without the kind would fail here.
    FinishInputs challenge = career(8, 3, 0, 1, 4);
    challenge.kind = FinishKind::Challenge;
    FinishInputs luckyGift = career(9, 1, 0, 0, 9);
    luckyGift.giftSphere = M::Melon;
    luckyGift.giftOpenCount = 0; // the luck pattern starts with a hit
    // Differs from luckyGift in the open count alone, so the change from ball to coins comes from
    // the luck pattern.
    FinishInputs unluckyGift = luckyGift;
    unluckyGift.giftOpenCount = 1;
    // Coins are worth ten each with 10 as the least: 12 give 120, while 1 and 0 both give 10.
    // Stored and run keys are added and stop at 3, so 2 + 2 gives 3.
    const Case cases[] = {
        {"a bonus level with three keys", career(8, 12, 2, 2, 7), true, 120, 3, 5, 20, true, 3},
        {"an early level without coins", career(5, 0, 0, 1, 4), false, 10, 1, 3, 20, true, 3},
        {"a challenge is never a bonus and adds no gift", challenge, false, 30, 1, 5, 0, true, 3},
        {"a gift ball on a lucky count", luckyGift, false, 10, 0, 5, 20, false, 3},
        {"a gift ball on an unlucky count", unluckyGift, false, 10, 0, 5, 20, true, 3},
    };
    for (const Case& c : cases) {
        const FinishRewards r = FinishRewards::Compute(c.in);
        EXPECT_EQ(r.isBonusLevel, c.bonus) << c.what;
        EXPECT_EQ(r.rewardCoins, c.coins) << c.what;
        EXPECT_EQ(r.rewardMultiplier, 2) << c.what;
        EXPECT_EQ(r.keysCount, c.keys) << c.what;
        EXPECT_EQ(r.chestsOpenedCountBestReward, c.bestOpening) << c.what;
        EXPECT_EQ(r.earnedGiftPercent, c.giftPercent) << c.what;
        EXPECT_EQ(r.giftRewardIsCoins, c.giftIsCoins) << c.what;
        EXPECT_EQ(r.rewardLives, c.lives) << c.what;
        EXPECT_EQ(r.giftRewardPercentClaim, FinishRewards::GIFT_BOOST_PERCENT) << c.what;
    }
}

TEST(FinishRewardsTest, EachChoiceAddsItsCoinsAndOnlyARewardedOneRefillsTheLives) {
    struct Case {
        const char* what;
        int lives; // held at the finish
        // A plain function pointer, which the lambdas convert to because they capture nothing. The
        // offer is passed by reference too, since a choice takes the granted lives out of it.
        void (*choose)(FinishCommit&, FinishRewards&);
        int rewarded, collected, refilled;
    };
    const Case cases[] = {
        {"claim at x3", 2, [](FinishCommit& c, FinishRewards& o) { o.rewardMultiplier = 3, c.Claim(o); }, 360, 0, 3},
        {"no thanks", 2, [](FinishCommit& c, FinishRewards& o) { c.Collect(o); }, 0, 120, 0},
        {"keys refill, then claim", 4,
         [](FinishCommit& c, FinishRewards& o) {
             // RefillKeys grants the one missing life (5 - 4) and clears it from the offer, so the
             // Claim after it adds coins but no second life.
             c.RefillKeys(o);
             c.Claim(o);
         },
         240, 0, 1},
        {"claim with every life held", 5, [](FinishCommit& c, FinishRewards& o) { c.Claim(o); }, 240, 0, 0},
    };
    for (const Case& c : cases) {
        FinishInputs in;
        // 12 coins make a reward of 120: claimed at x3 it is 360, at the default x2 it is 240, and
        // Collect gives the plain 120.
        in.runCollectedCoins = 12;
        in.lives = c.lives;
        FinishRewards offer = FinishRewards::Compute(in);
        FinishCommit commit;
        commit.AddChestCoins(70);
        c.choose(commit, offer);
        EXPECT_EQ(commit.earnedCoinsRewarded, c.rewarded) << c.what;
        EXPECT_EQ(commit.earnedCoinsCollect, c.collected) << c.what;
        EXPECT_EQ(commit.earnedCoins, 70 + c.rewarded + c.collected) << c.what << ": the sum of the sources";
        EXPECT_EQ(commit.earnedLives, c.refilled) << c.what;
        // A granted refill empties the offer. Otherwise the computed value stays: 5 - 2 = 3 after
        // no thanks, and 0 when 5 lives were held.
        EXPECT_EQ(offer.rewardLives, c.refilled > 0 ? 0 : FinishRewards::MAX_LIVES - c.lives) << c.what;
        if (c.refilled > 0) {
            commit.Claim(offer);
            EXPECT_EQ(commit.earnedLives, c.refilled) << c.what << ": the refill is granted once";
        }
    }
}

TEST(FinishRewardsTest, TheGiftBarMovesFromWhatItLastShowedAndTheGiftOpensOnce) {
    struct Case {
        int stored;
        bool boost;            // after the level's own progress was shown
        int previous, current; // the bar's last move
    };
    // A level adds 20, a boost 50, and the bar stops at 100: a stored 40 goes to 60 and then to
    // 100, not 110.
    for (const Case& c :
         {Case{0, false, 0, 20}, Case{90, false, 90, 100}, Case{20, true, 40, 90}, Case{40, true, 60, 100}}) {
        FinishInputs in;
        in.giftProgressPercent = c.stored;
        FinishRewards offer = FinishRewards::Compute(in);
        FinishRewards::GiftStep step = offer.AdvanceGift(c.stored);
        if (c.boost) {
            // Gets the same stored percent as AdvanceGift, yet its step has to begin where that
            // one ended: with 20 stored, the boost moves 40 to 90.
            step = offer.BoostGift(c.stored);
            EXPECT_EQ(offer.earnedGiftPercent, FinishRewards::LEVEL_GIFT_PERCENT + FinishRewards::GIFT_BOOST_PERCENT);
        }
        EXPECT_EQ(step.previous, c.previous) << c.stored;
        EXPECT_EQ(step.current, c.current) << c.stored;
        EXPECT_EQ(offer.giftRewardPercentCurr, c.current) << c.stored;
    }
    FinishInputs in;
    in.inventoryValue = 2345;
    in.giftSphere = M::Melon;
    in.giftOpenCount = 1; // unlucky: the gift gives coins
    const FinishRewards offer = FinishRewards::Compute(in);
    FinishCommit commit;
    commit.OpenGift(offer);
    // The second opening must change nothing; paid twice, earnedCoins would be 690.
    commit.OpenGift(offer);
    EXPECT_TRUE(commit.openedGift);
    EXPECT_EQ(commit.earnedCoinsGift, 345);
    EXPECT_EQ(commit.earnedCoins, 345);
    EXPECT_EQ(commit.earnedSphereGift, M::none);
}

// Applies commits to a real Economy. The store is switched to memory before Init, so the economy
// does not start from values kept on the machine.
class FinishCommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::UseInMemoryStore();
        economy.Init();
    }
    void TearDown() override { Economy::SetRVTicketsSwitch(nullptr); }

    vexatest::HeadlessWorld world;
    Economy economy;
};

TEST_F(FinishCommitTest, EachKindRaisesItsOwnCounterAndOnlyTheCareerAddsGiftProgress) {
    struct Case {
        FinishKind kind;
        int level, challenge, superBonus, gift;
    };
    for (const Case& c : {Case{FinishKind::Career, 1, 0, 0, 20}, Case{FinishKind::Challenge, 0, 1, 0, 0},
                          Case{FinishKind::SuperBonus, 0, 0, 1, 0}, Case{FinishKind::SingleLevel, 0, 0, 0, 0}}) {
        // Read again in each round, because one economy serves all the rows and the table holds
        // increases, not totals.
        const int level = economy.GetLastUnlockedLevel();
        const int challenge = economy.GetLastChallengeLevel();
        const int superBonus = economy.GetLastSuperBonusLevel();
        const int gift = economy.GetGiftProgressPercent();
        const int coins = economy.GetCoins();
        FinishCommit commit;
        commit.kind = c.kind;
        commit.earnedCoins = 70;
        // Given to each kind alike, so leaving it out for the side modes is up to ApplyTo.
        commit.giftPercent = 20;
        commit.ApplyTo(economy);
        const int kind = static_cast<int>(c.kind);
        EXPECT_EQ(economy.GetCoins(), coins + 70) << kind;
        EXPECT_EQ(economy.GetLastUnlockedLevel(), level + c.level) << kind;
        EXPECT_EQ(economy.GetLastChallengeLevel(), challenge + c.challenge) << kind;
        EXPECT_EQ(economy.GetLastSuperBonusLevel(), superBonus + c.superBonus) << kind;
        EXPECT_EQ(economy.GetGiftProgressPercent(), gift + c.gift) << kind;
    }
}

TEST_F(FinishCommitTest, UsedKeysAreSpentAndARunKeyIsKeptOtherwise) {
    economy.userInventory->keys = 3;
    FinishCommit opened;
    opened.consumedKeys = true;
    opened.runCollectedKey = true; // the chests used the run's key up with the others
    opened.earnedSphere = M::Melon;
    opened.openedGift = true;
    const int giftOpens = economy.GetGiftOpenCount();
    opened.ApplyTo(economy);
    // Both key flags are set and the spending wins: 3 keys end at 0, with none left for the run's
    // key.
    EXPECT_EQ(economy.GetKeys(), 0);
    EXPECT_TRUE(economy.HasSphere(M::Melon));
    EXPECT_EQ(economy.GetGiftOpenCount(), giftOpens + 1);

    FinishCommit kept;
    kept.runCollectedKey = true;
    kept.ApplyTo(economy);
    EXPECT_EQ(economy.GetKeys(), 1);
}

} // namespace
} // namespace Vexa
