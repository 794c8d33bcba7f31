// Pure rules of the career run: time and name formats, collision intensity, reward computation and the
// game-mode offers.
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"
#include "core/UserPrefs.h"
#include "flow/GameCommon.h"
#include "flow/GameModesManager.h"
#include "flow/MediatorGameFinish.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace Vexa {
namespace {

TEST(GameCommonTest, GameTimeFormats) {
    struct Case {
        int ms;
        bool showZero;
        const char* expected;
    };
    const Case cases[] = {
        {0, false, "--:--"},
        {0, true, "0:00<size=60%>.000</size>"},
        {83456, false, "1:23<size=60%>.456</size>"},
        {59999, false, "0:59<size=60%>.999</size>"},
        {3600000, false, "60:00<size=60%>.000</size>"}, // minutes never roll over into hours
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameCommon::FormatGameTime(c.ms, c.showZero, 60), c.expected) << c.ms;
    }
    EXPECT_EQ(GameCommon::FormatTime(59.5f, false, false), "59");
    EXPECT_EQ(GameCommon::FormatTime(59.5f, false, true), "0:59");
    EXPECT_EQ(GameCommon::FormatTime(3725.0f, false, false), "1:02:05");
    EXPECT_EQ(GameCommon::FormatTime(0.0f, true, true), "");
}

TEST(GameCommonTest, PlayerNameRule) {
    engine::Random::InitState(7);
    const std::string blank = GameCommon::CheckPlayerName(std::string("   "));
    ASSERT_EQ(blank.size(), 11u);
    EXPECT_EQ(blank.substr(0, 6), "Player");
    EXPECT_EQ(GameCommon::CheckPlayerName(std::string("  Ann  ")), "Ann");
    EXPECT_EQ(GameCommon::CheckPlayerName(std::string("ABCDEFGHIJKLMNOPQRST")), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(GameCommon::CheckPlayerName(std::string(GameCommon::PLAYER_NAME_PLACEHOLDER)).substr(0, 6), "Player");
    GameCommon::signedInUserName = [] { return std::optional<std::string>("Signed"); };
    EXPECT_EQ(GameCommon::CheckPlayerName(std::nullopt), "Signed");
    GameCommon::signedInUserName = nullptr;
    // A name of multi-byte characters is cut by characters, never inside one.
    std::string umlauts;
    for (int i = 0; i < 20; ++i) {
        umlauts += "\xC3\xA4";
    }
    EXPECT_EQ(GameCommon::CheckPlayerName(umlauts).size(), 30u);
}

TEST(GameCommonTest, CollisionIntensityAndRanges) {
    vexatest::HeadlessWorld world;
    engine::GameObject* wall = world.CreateObject("Wall");
    engine::Collision collision;
    collision.gameObject = wall;
    collision.relativeVelocity = {0, 0, 4};
    EXPECT_FLOAT_EQ(GameCommon::CalculateSphereCollisionIntensity(collision, nullptr), 16.0f * 0.005f);
    wall->SetTag("LowCollision");
    EXPECT_FLOAT_EQ(GameCommon::CalculateSphereCollisionIntensity(collision, nullptr), 16.0f * 0.005f * 0.25f);
    EXPECT_FLOAT_EQ(GameCommon::GetPhysicalTopSpeed(-1.0f), 16.0f);
    EXPECT_FLOAT_EQ(GameCommon::GetPhysicalTopSpeed(2.0f), 22.0f);
    EXPECT_EQ(GameCommon::GetCurrencySymbol("EUR"), "\xE2\x82\xAC");
    EXPECT_EQ(GameCommon::GetCurrencySymbol("eur"), "");
    EXPECT_EQ(GameCommon::GetEnvironmentFullName(6), "unknown full name");
}

TEST(FinishRewardsTest, CoinsKeysGiftAndBestPrize) {
    EXPECT_EQ(FinishRewards::RewardCoinsFor(0), 10);
    EXPECT_EQ(FinishRewards::RewardCoinsFor(12), 120);
    EXPECT_EQ(FinishRewards::KeysCountFor(2, 2), 3);
    EXPECT_EQ(FinishRewards::KeysCountFor(1, 1), 2);
    struct GiftCase {
        int value;
        int coins;
    };
    for (const GiftCase& c :
         {GiftCase{2345, 345}, GiftCase{1250, 180}, GiftCase{700, 105}, GiftCase{500, 100}, GiftCase{0, 100}}) {
        EXPECT_EQ(FinishRewards::GiftRewardCoinsFor(c.value), c.coins) << c.value;
    }
    EXPECT_EQ(FinishRewards::BestRewardOpeningFor(7, 6), 3);
    EXPECT_EQ(FinishRewards::BestRewardOpeningFor(7, 7), 7);
    EXPECT_EQ(FinishRewards::GiftPercentShown(90, 20), 100);
    EXPECT_EQ(FinishRewards::GiftPercentShown(20, 70), 90);
}

class GameModesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Preferences::UseInMemoryStore(); }
    GameModesManager* Make() { return world.CreateObject("GameModesManager")->AddComponent<GameModesManager>(); }
    vexatest::HeadlessWorld world;
};

TEST_F(GameModesTest, FixedOffersThenDrawnWithSuperBonusEveryFifth) {
    GameModesManager* m = Make();
    for (int i = 0; i < GameModesManager::FIRST_OPTIONS_COUNT; ++i) {
        const auto offer = m->GetNewOptions();
        EXPECT_EQ(offer, GameModesManager::firstOptions[i]) << i;
    }
    engine::Random::InitState(3);
    const auto tenth = m->GetNewOptions();
    EXPECT_NE(tenth.first, GameMode::SuperBonus);
    EXPECT_NE(tenth.second, GameMode::SuperBonus);
    for (int views = 10; views < 25; ++views) {
        const auto offer = m->GetNewOptions();
        const bool hasSuperBonus = offer.first == GameMode::SuperBonus || offer.second == GameMode::SuperBonus;
        EXPECT_EQ(hasSuperBonus, views % 5 == 0) << views;
        EXPECT_NE(offer.first, offer.second);
    }
}

TEST_F(GameModesTest, PicksSkipsAndStoredRecord) {
    GameModesManager* m = Make();
    m->GetNewOptions();                    // (Race, Challenge)
    m->OnSelectOption(GameMode::Football); // not offered: nothing changes
    EXPECT_EQ(m->GetWeight(GameMode::Race), 2);
    m->OnSelectOption(GameMode::Race);
    EXPECT_EQ(m->GetWeight(GameMode::Race), 3);
    EXPECT_EQ(m->GetWeight(GameMode::Challenge), 0);
    m->GetNewOptions(); // (Challenge, SuperBonus)
    m->OnSkipOptions();
    EXPECT_EQ(m->GetWeight(GameMode::Challenge), 0); // never below 0
    EXPECT_EQ(m->GetWeight(GameMode::SuperBonus), -1);
    EXPECT_EQ(m->GetLastSelectedOption(), GameMode::none);
    for (int i = 0; i < 6; ++i) {
        m->ModifyWeight(GameMode::Race, 1);
    }
    EXPECT_EQ(m->GetWeight(GameMode::Race), 5);

    // A tampered record: SuperBonus weight and out-of-range weights are brought back within the rules.
    UserPrefs::SetString(GameModesManager::STORED_KEY,
                         R"({"totalViews":4,"modes":[1,3,9],"weights":[4,12,3],"views":[1,2,3]})");
    engine::Object::DestroyImmediate(m->GetGameObject());
    GameModesManager* reloaded = Make();
    EXPECT_EQ(reloaded->GetTotalViews(), 4);
    EXPECT_EQ(reloaded->GetWeight(GameMode::SuperBonus), -1);
    EXPECT_EQ(reloaded->GetWeight(GameMode::Race), 5);
    EXPECT_EQ(reloaded->GetViews(GameMode::Race), 2);
    UserPrefs::SetString(GameModesManager::STORED_KEY, "{not json");
    engine::Object::DestroyImmediate(reloaded->GetGameObject());
    EXPECT_EQ(Make()->GetTotalViews(), 0);
}

} // namespace
} // namespace Vexa
