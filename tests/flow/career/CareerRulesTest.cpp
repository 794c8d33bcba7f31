// Pure rules of the career run: time and name formats, collision intensity, reward computation and the
// game-mode offers.
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"
#include "core/UserPrefs.h"
#include "flow/GameCommon.h"
#include "flow/GameModesManager.h"
#include "flow/finish/MediatorGameFinish.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vexa {
namespace {

// The two formatters differ in unit and shape: FormatGameTime takes whole milliseconds and puts
// the fraction in a smaller size tag, FormatTime takes float seconds and drops the fraction.
TEST(GameCommonTest, GameTimeFormats) {
    struct Case {
        int ms;
        bool showZero;
        const char* expected;
    };
    // 83456 ms is 1 minute, 23 seconds and 456 ms. 59999 stays at 0:59 because nothing is rounded
    // up, and zero reads as dashes unless showZero is set.
    const Case cases[] = {
        {0, false, "--:--"},
        {0, true, "0:00<size=60%>.000</size>"},
        {83456, false, "1:23<size=60%>.456</size>"},
        {59999, false, "0:59<size=60%>.999</size>"},
        {3600000, false, "60:00<size=60%>.000</size>"}, // minutes never roll over into hours
    };
    for (const Case& c : cases) {
        // The last argument, 60, is the percentage that appears in the size tag.
        EXPECT_EQ(GameCommon::FormatGameTime(c.ms, c.showZero, 60), c.expected) << c.ms;
    }
    // Under a minute the third argument decides whether the "0:" is written. From an hour on, an
    // hours field appears: 3725 s = 3600 + 2 * 60 + 5, with minutes and seconds padded to two
    // digits.
    EXPECT_EQ(GameCommon::FormatTime(59.5f, false, false), "59");
    EXPECT_EQ(GameCommon::FormatTime(59.5f, false, true), "0:59");
    EXPECT_EQ(GameCommon::FormatTime(3725.0f, false, false), "1:02:05");
    EXPECT_EQ(GameCommon::FormatTime(0.0f, true, true), "");
}

TEST(GameCommonTest, PlayerNameRule) {
    // A blank name becomes "Player" plus five more characters. Only the prefix and the length of
    // 11 are compared, so the test doesn't depend on what the ending is.
    engine::Random::InitState(7);
    const std::string blank = GameCommon::CheckPlayerName(std::string("   "));
    ASSERT_EQ(blank.size(), 11u);
    EXPECT_EQ(blank.substr(0, 6), "Player");
    EXPECT_EQ(GameCommon::CheckPlayerName(std::string("  Ann  ")), "Ann");
    // Twenty letters are cut to the first fifteen. The two spaces on either side of "Ann" are
    // trimmed away instead.
    EXPECT_EQ(GameCommon::CheckPlayerName(std::string("ABCDEFGHIJKLMNOPQRST")), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(GameCommon::CheckPlayerName(std::string(GameCommon::PLAYER_NAME_PLACEHOLDER)).substr(0, 6), "Player");
    // The hook supplies the name when none is passed at all (nullopt).
    GameCommon::signedInUserName = [] { return std::optional<std::string>("Signed"); };
    EXPECT_EQ(GameCommon::CheckPlayerName(std::nullopt), "Signed");
    // The hook is static and outlives this test, so it has to be cleared or later name checks in
    // the same process would still see "Signed".
    GameCommon::signedInUserName = nullptr;
    // A name of multi-byte characters is cut by characters, never inside one.
    std::string umlauts;
    for (int i = 0; i < 20; ++i) {
        umlauts += "\xC3\xA4";
    }
    // Fifteen characters of two bytes each make 30 bytes. A cut at 15 bytes would have split the
    // eighth character.
    EXPECT_EQ(GameCommon::CheckPlayerName(umlauts).size(), 30u);
}

TEST(GameCommonTest, CollisionIntensityAndRanges) {
    vexatest::HeadlessWorld world;
    engine::GameObject* wall = world.CreateObject("Wall");
    engine::Collision collision;
    collision.gameObject = wall;
    collision.relativeVelocity = {0, 0, 4};
    // Intensity grows with the square of the relative speed: 4 * 4 * 0.005 = 0.08. The
    // LowCollision tag on the object that was hit leaves a quarter of it, 0.02.
    EXPECT_FLOAT_EQ(GameCommon::CalculateSphereCollisionIntensity(collision, nullptr), 16.0f * 0.005f);
    wall->SetTag("LowCollision");
    EXPECT_FLOAT_EQ(GameCommon::CalculateSphereCollisionIntensity(collision, nullptr), 16.0f * 0.005f * 0.25f);
    EXPECT_FLOAT_EQ(GameCommon::GetPhysicalTopSpeed(-1.0f), 16.0f);
    EXPECT_FLOAT_EQ(GameCommon::GetPhysicalTopSpeed(2.0f), 22.0f);
    EXPECT_EQ(GameCommon::GetCurrencySymbol("EUR"), "\xE2\x82\xAC");
    // Currency codes are matched case-sensitively, and a code without a match gives an empty
    // string.
    EXPECT_EQ(GameCommon::GetCurrencySymbol("eur"), "");
    EXPECT_EQ(GameCommon::GetEnvironmentFullName(6), "unknown full name");
}

TEST(FinishRewardsTest, CoinsKeysGiftAndBestPrize) {
    // Each coin pays ten, with a minimum of 10 so that a run without coins still earns something.
    EXPECT_EQ(FinishRewards::RewardCoinsFor(0), 10);
    EXPECT_EQ(FinishRewards::RewardCoinsFor(12), 120);
    // The two key counts are added and capped at three: 2 + 2 gives 3, while 1 + 1 stays 2.
    EXPECT_EQ(FinishRewards::KeysCountFor(2, 2), 3);
    EXPECT_EQ(FinishRewards::KeysCountFor(1, 1), 2);
    struct GiftCase {
        int value;
        int coins;
    };
    // Every full hundred of value pays 15 coins, with a floor of 100: 2345 has 23 hundreds, so
    // 345, while 500 would give 75 and is raised to 100.
    for (const GiftCase& c :
         {GiftCase{2345, 345}, GiftCase{1250, 180}, GiftCase{700, 105}, GiftCase{500, 100}, GiftCase{0, 100}}) {
        EXPECT_EQ(FinishRewards::GiftRewardCoinsFor(c.value), c.coins) << c.value;
    }
    EXPECT_EQ(FinishRewards::BestRewardOpeningFor(7, 6), 3);
    EXPECT_EQ(FinishRewards::BestRewardOpeningFor(7, 7), 7);
    // The shown percentage is the sum of both arguments, held at 100: 90 + 20 is cut, 20 + 70 is
    // not.
    EXPECT_EQ(FinishRewards::GiftPercentShown(90, 20), 100);
    EXPECT_EQ(FinishRewards::GiftPercentShown(20, 70), 90);
}

TEST(FinishRewardsTest, SideModesPayFromTheirResultWithoutChests) {
    struct Case {
        FinishKind kind;
        int place, bananas, portals;
        int coins;
    };
    // Places 1 and 7, 8 and beyond; no banana, 13 bananas; no portal, 2, and a complete run of 8 portals + gate.
    const Case cases[] = {
        {FinishKind::RaceLevel, 1, 0, 0, 400}, {FinishKind::RaceLevel, 7, 0, 0, 100},
        {FinishKind::RaceLevel, 8, 0, 0, 50},  {FinishKind::RaceLevel, 11, 0, 0, 50},
        {FinishKind::RaceLevel, 0, 0, 0, 450}, {FinishKind::Banana, 0, 0, 0, 10},
        {FinishKind::Banana, 0, 13, 0, 130},   {FinishKind::Banana, 0, -2, 0, 10},
        {FinishKind::PortalRun, 0, 0, 0, 10},  {FinishKind::PortalRun, 0, 0, 2, 200},
        {FinishKind::PortalRun, 0, 0, 8, 800}, {FinishKind::PortalRun, 0, 0, 9, 1000},
    };
    // Race rewards fit (9 - place) * 50 with a floor of 50: place 7 gives 100, place 11 gives 50.
    // Bananas pay 10 each and portals 100 each, both with a floor of 10. The complete run counts
    // 9, so 900, plus another 100.
    for (const Case& c : cases) {
        FinishInputs in;
        in.kind = c.kind;
        in.runCollectedCoins = 7; // pickups never count in these modes
        in.storedKeys = 3;        // and keys open no chests
        in.lives = 2;
        in.raceFinishPlace = c.place;
        in.bananaCount = c.bananas;
        in.portalsFinish = c.portals;
        in.portalsTotal = 8;
        const FinishRewards r = FinishRewards::Compute(in);
        EXPECT_EQ(r.rewardCoins, c.coins)
            << static_cast<int>(c.kind) << " " << c.place << " " << c.bananas << " " << c.portals;
        EXPECT_EQ(r.rewardMultiplier, 2);
        EXPECT_EQ(r.keysCount, 0);
        EXPECT_EQ(r.earnedGiftPercent, 0);
        // One life is added to the two put in.
        EXPECT_EQ(r.rewardLives, 3);
    }
}

class GameModesTest : public ::testing::Test {
protected:
    // Game mode records are kept in preferences, so the in-memory store must be in place before a
    // test makes its first manager.
    void SetUp() override { engine::Preferences::UseInMemoryStore(); }
    GameModesManager* Make() { return world.CreateObject("GameModesManager")->AddComponent<GameModesManager>(); }
    vexatest::HeadlessWorld world;
};

TEST_F(GameModesTest, FixedOffersThenDrawnWithSuperBonusEveryFifth) {
    GameModesManager* m = Make();
    // The opening offers come from the table in order, whatever the weights or the random state.
    for (int i = 0; i < GameModesManager::FIRST_OPTIONS_COUNT; ++i) {
        const auto offer = m->GetNewOptions();
        EXPECT_EQ(offer, GameModesManager::firstOptions[i]) << i;
    }
    engine::Random::InitState(3);
    const auto tenth = m->GetNewOptions();
    EXPECT_NE(tenth.first, GameMode::SuperBonus);
    EXPECT_NE(tenth.second, GameMode::SuperBonus);
    // Here views is the number of offers dealt before the call, so it starts at 10 once the tenth
    // is out. SuperBonus is due at 10, 15 and 20 and must be absent from the other offers.
    for (int views = 10; views < 25; ++views) {
        const auto offer = m->GetNewOptions();
        const bool hasSuperBonus = offer.first == GameMode::SuperBonus || offer.second == GameMode::SuperBonus;
        EXPECT_EQ(hasSuperBonus, views % 5 == 0) << views;
        EXPECT_NE(offer.first, offer.second);
    }
}

TEST_F(GameModesTest, DealsOnlyPlayableModes) {
    struct Case {
        const char* name;
        std::vector<GameMode> playable;
    };
    // With two modes every offer has to be that same pair, even when a SuperBonus would be due.
    // The second case lacks Race, which is in the table's first offer, so the table is filtered
    // too.
    const Case cases[] = {
        {"two modes", {GameMode::Challenge, GameMode::PortalRun}},
        {"three without the fixed table's first", {GameMode::Challenge, GameMode::SuperBonus, GameMode::BananaFrenzy}},
        {"all but the arena",
         {GameMode::SuperBonus, GameMode::Challenge, GameMode::Race, GameMode::BananaFrenzy, GameMode::PortalRun}},
    };
    for (const Case& c : cases) {
        // The record outlives its manager, so without this each case would go on from the previous
        // case's view count and skip the table offers.
        UserPrefs::DeleteKey(GameModesManager::STORED_KEY);
        GameModesManager* m = Make();
        const auto playable = [&c](GameMode mode) {
            return std::find(c.playable.begin(), c.playable.end(), mode) != c.playable.end();
        };
        engine::Random::InitState(11);
        for (int views = 0; views < 30; ++views) {
            const auto offer = m->GetNewOptions(playable);
            EXPECT_TRUE(playable(offer.first) && playable(offer.second)) << c.name << " offer " << views;
            EXPECT_NE(offer.first, offer.second) << c.name << " offer " << views;
            // Picking the first mode each time shifts the weights, so the later draws run on
            // uneven ones.
            m->OnSelectOption(offer.first);
        }
        engine::Object::DestroyImmediate(m->GetGameObject());
    }
    // With fewer than two playable modes the deal is the unfiltered one (the pick then says the mode is missing).
    GameModesManager* m = Make();
    // The last case left its views in the store, and the new manager loads them. Zero brings it
    // back to the first table entry.
    m->storedData.totalViews = 0;
    EXPECT_EQ(m->GetNewOptions([](GameMode mode) { return mode == GameMode::Challenge; }),
              GameModesManager::firstOptions[0]);
}

TEST_F(GameModesTest, PicksSkipsAndStoredRecord) {
    GameModesManager* m = Make();
    m->GetNewOptions();                    // (Race, Challenge)
    m->OnSelectOption(GameMode::Football); // not offered: nothing changes
    // Race starts at 2 and a pick adds one, which makes 3 below.
    EXPECT_EQ(m->GetWeight(GameMode::Race), 2);
    m->OnSelectOption(GameMode::Race);
    EXPECT_EQ(m->GetWeight(GameMode::Race), 3);
    EXPECT_EQ(m->GetWeight(GameMode::Challenge), 0);
    m->GetNewOptions(); // (Challenge, SuperBonus)
    m->OnSkipOptions();
    EXPECT_EQ(m->GetWeight(GameMode::Challenge), 0); // never below 0
    // SuperBonus keeps the fixed weight -1, outside the 0 to 5 range that holds for Race and
    // Challenge.
    EXPECT_EQ(m->GetWeight(GameMode::SuperBonus), -1);
    EXPECT_EQ(m->GetLastSelectedOption(), GameMode::none);
    for (int i = 0; i < 6; ++i) {
        m->ModifyWeight(GameMode::Race, 1);
    }
    // 3 + 6 would be 9, but the weight stops at 5.
    EXPECT_EQ(m->GetWeight(GameMode::Race), 5);

    // A tampered record: SuperBonus weight and out-of-range weights are brought back within the rules.
    UserPrefs::SetString(GameModesManager::STORED_KEY,
                         R"({"totalViews":4,"modes":[1,3,9],"weights":[4,12,3],"views":[1,2,3]})");
    // The planted record is written while the old manager still exists, so destroying a manager
    // must not save its own state over it.
    engine::Object::DestroyImmediate(m->GetGameObject());
    GameModesManager* reloaded = Make();
    EXPECT_EQ(reloaded->GetTotalViews(), 4);
    EXPECT_EQ(reloaded->GetWeight(GameMode::SuperBonus), -1);
    // The arrays run in parallel: Race is the second entry, so its weight of 12 is cut to 5 while
    // its 2 views are kept.
    EXPECT_EQ(reloaded->GetWeight(GameMode::Race), 5);
    EXPECT_EQ(reloaded->GetViews(GameMode::Race), 2);
    UserPrefs::SetString(GameModesManager::STORED_KEY, "{not json");
    engine::Object::DestroyImmediate(reloaded->GetGameObject());
    // Text that can't be parsed starts a fresh record instead of failing or keeping the earlier 4
    // views.
    EXPECT_EQ(Make()->GetTotalViews(), 0);
}

} // namespace
} // namespace Vexa
