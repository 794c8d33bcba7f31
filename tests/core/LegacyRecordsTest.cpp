/*
 * Exercises the older layouts of the player's saved record, 1 to 5, so that their rules stay as
 * they were when old data is read. Layout 1 is stored through the preferences, while layouts 4 and
 * 5 are taken through secured text and back. The tests run on an in-memory store and a simulated
 * clock, which makes recharge and unlock times exact.
 */
#include "core/Crypto.h"
#include "core/UserPrefs.h"
#include "core/legacy/LegacyLayouts.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Vexa {
namespace {

using DromelX::TimeUtils;

class LegacyRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::UseInMemoryStore();
        TimeUtils::SetSimulatedNow(start);
    }
    // The simulated time is static, so it would otherwise stay in force for tests that run later
    // in the same process.
    void TearDown() override { TimeUtils::SetSimulatedNow(std::nullopt); }
    // Counts from start and not from the current simulated time: Advance(4) followed by
    // Advance(100) stands at 100 seconds, not 104.
    void Advance(int seconds) { TimeUtils::SetSimulatedNow(start + std::chrono::seconds(seconds)); }
    DromelX::DateTime start = TimeUtils::MakeUtc(2019, 3, 1, 12);
};

TEST_F(LegacyRecordsTest, Layout1BallSlotsRoundTripByIndexAndAStrayIndexIsDropped) {
    VexaV1::v1_UserInventory record;
    // Slot 3 is filled before slot 0, so the order check after loading cannot pass merely because
    // of the order of these calls.
    record.spheres[3].Init(3, VexaSphereModels::Melon, 2, 1, 0, 10.0f, 0.5f);
    record.spheres[0].Init(0, VexaSphereModels::Tolvin, 0, 0, 0, 8.0f, 0.5f);
    record.missionData.coinMission.type = MissionTypes::CollectCoins_old;
    record.missionData.coinMission.collectableGroup = CollectableGroups::Group3;
    record.Save();

    VexaV1::v1_UserInventory loaded = VexaV1::v1_UserInventory::CreateInstance();
    ASSERT_EQ(loaded.serializedVexaSphereData.size(), 2u);
    EXPECT_EQ(loaded.serializedVexaSphereData[0].slotIndex, 0) << "written in slot order";
    EXPECT_EQ(loaded.spheres[3].model, VexaSphereModels::Melon);
    EXPECT_EQ(loaded.spheres[3].levelTopSpeed, 2);
    // A slot that no stored entry filled keeps the index -1.
    EXPECT_EQ(loaded.spheres[1].slotIndex, -1);
    EXPECT_EQ(loaded.missionData.coinMission.type, MissionTypes::CollectCoins_old);
    EXPECT_EQ(loaded.missionData.coinMission.collectableGroup, CollectableGroups::Group3);

    engine::LogCapture log;
    // The stray index 7 comes first, so finding slot 4 filled shows that a bad entry is skipped
    // and does not end the loading.
    UserPrefs::SetString("UserInventory", R"({"serializedVexaSphereData": [{"slotIndex": 7, "model": 3},
        {"slotIndex": 4, "model": 5}]})");
    VexaV1::v1_UserInventory stray;
    stray.Load();
    EXPECT_EQ(stray.spheres[4].model, VexaSphereModels::Cat);
    EXPECT_TRUE(log.Contains("Ball slot 7 is outside 0..4"));
}

TEST_F(LegacyRecordsTest, Layout1EnergyRechargesOverRealTimeWithinItsLimits) {
    VexaV1::v1_VexaSphereData slot;
    slot.Init(0, VexaSphereModels::Tolvin, 0, 0, 0, 10.0f, 0.5f);
    EXPECT_FLOAT_EQ(slot.GetCurrentEnergy(), 10.0f);
    slot.SetEnergy(-3.0f);
    EXPECT_FLOAT_EQ(slot.GetCurrentEnergy(), 0.0f);
    // The slot regains 0.5 per second: 2 + 4 * 0.5 = 4 after four seconds. After 100 seconds the
    // sum would be 52, which the limit cuts to 10.
    slot.SetEnergy(2.0f);
    Advance(4);
    EXPECT_NEAR(slot.GetCurrentEnergy(), 4.0f, 1e-3f);
    Advance(100);
    EXPECT_FLOAT_EQ(slot.GetCurrentEnergy(), 10.0f);
    // The clock stands still here, yet the reading goes from 10 to the new limit of 12.
    slot.UpgradeEnergy(12.0f, 1.0f);
    EXPECT_EQ(slot.levelEnergy, 1);
    EXPECT_FLOAT_EQ(slot.GetCurrentEnergy(), 12.0f);
}

TEST_F(LegacyRecordsTest, Layout1TimedMissionsUnlockAtTheirTime) {
    VexaV1::v1_EnergyMission mission;
    mission.unlockTime = TimeUtils::ToBinary(start + std::chrono::seconds(60));
    EXPECT_NEAR(mission.GetRemainingSeconds(), 60.0f, 1e-3f);
    EXPECT_FALSE(mission.IsUnlocked());
    // Copied while still locked and asked after the time has passed, so the copy must carry the
    // unlock time and compare it with the clock when called.
    VexaV1::v1_EnergyMission copy = mission.Copy();
    Advance(60);
    EXPECT_TRUE(copy.IsUnlocked());
    EXPECT_TRUE(copy.GetUnlockDateTime() == start + std::chrono::seconds(60));
}

TEST_F(LegacyRecordsTest, Layout1CatalogueStarsRewardsAndTimes) {
    VexaV1::v1_LevelDefinition level;
    level.starTime = {8, 12, 20};
    // Rewards have one entry more than the times, because the last is for no stars: a time of 10
    // earns two stars and 60 coins, 25 earns none and gives the base reward of 10.
    level.starCoinReward = {100, 60, 30, 10};
    // The limits are inclusive, so 8 still earns three stars and 20 still earns one. Zero and
    // negative times earn none, although they lie below every limit.
    struct Case {
        float time;
        int stars;
    } cases[] = {{0, 0}, {-1, 0}, {5, 3}, {8, 3}, {10, 2}, {20, 1}, {25, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(level.GetStarsCountForTime(c.time), c.stars) << c.time;
    }
    EXPECT_EQ(level.GetRewardForTime(10), 60);
    EXPECT_EQ(level.GetRewardForTime(25), 10);
    EXPECT_EQ(level.GetBaseReward(), 10);
    // More stars mean an earlier entry: three stars read index 0 and one star reads index 2. A
    // count outside that range takes the nearest end, so 9 gives 8 and 0 gives 20.
    EXPECT_FLOAT_EQ(level.GetTimeForStars(3), 8);
    EXPECT_FLOAT_EQ(level.GetTimeForStars(1), 20);
    EXPECT_FLOAT_EQ(level.GetTimeForStars(9), 8) << "clamped to the array";
    EXPECT_FLOAT_EQ(level.GetTimeForStars(0), 20);

    engine::LogCapture log;
    EXPECT_EQ(VexaV1::v1_LevelSettingsData::GetEnvironmentForLevel(1), 1);
    // A level in no arena falls back to environment 1 and leaves a log line.
    EXPECT_EQ(VexaV1::v1_LevelSettingsData::GetEnvironmentForLevel(100000), 1);
    EXPECT_TRUE(log.Contains("Arena not found for level: 100000"));
}

TEST_F(LegacyRecordsTest, Layouts2To4LevelRulesAndRaceIds) {
    VexaV3::v3_UserInventory v3;
    v3.UnlockLevel(2, 1);
    v3.UnlockLevel(2, 5); // already there: unchanged
    EXPECT_EQ(v3.Find(2)->levelVersion, 1);
    v3.SetRaceID(2, 77);
    // The version is compared before the time: 31000 loses to 30000 within version 1 but is taken
    // under version 2. Level 9 was not unlocked, so it has no entry to update.
    EXPECT_TRUE(v3.SetBestTime(2, 1, 30000, 2));
    EXPECT_EQ(v3.Find(2)->raceId, 0) << "a new best time drops the race";
    EXPECT_FALSE(v3.SetBestTime(2, 1, 31000, 3)) << "a slower time of the same version";
    EXPECT_TRUE(v3.SetBestTime(2, 2, 31000, 1)) << "a new version replaces any time";
    EXPECT_FALSE(v3.SetBestTime(9, 1, 1, 1));

    VexaV4::v4_UserInventory v4 = VexaV4::v4_UserInventory::CreateInstance("", true);
    EXPECT_FALSE(v4.corrupted);
    v4.UnlockLevel(1, 1);
    // Level 1 alone, without a best time, still counts as an empty record.
    EXPECT_TRUE(v4.IsEmpty());
    v4.UnlockLevel(2, 1);
    v4.SetBestTime(2, 1, 20000, 3);
    v4.MarkStarsAsInvalid(2);
    // The mark subtracts 1000, so 3 stars become -997 and the real count can be recovered; the
    // total below still sees 3. A second subtraction would spoil that.
    EXPECT_EQ(v4.Find(2)->stars, -997);
    v4.MarkStarsAsInvalid(2);
    EXPECT_EQ(v4.Find(2)->stars, -997) << "marked once only";
    EXPECT_EQ(v4.GetTotalNumberOfStars(), 3);
    EXPECT_FALSE(v4.IsEmpty());
    v4.ResetLevelVersion(2);
    EXPECT_EQ(v4.Find(2)->bestTime, 0);
    EXPECT_EQ(v4.Find(2)->levelVersion, 0);

    VexaV4::v4_UserInventory reloaded = VexaV4::v4_UserInventory::CreateInstance(v4.ToSecuredJson(), true);
    // Resetting clears the time and version of level 2 but keeps its entry, so it is still the
    // last one unlocked.
    EXPECT_EQ(reloaded.GetLastUnlockedLevelID(), 2);
    std::string tampered = v4.ToSecuredJson();
    // Either branch writes a character that differs from the present one, so the text is sure to
    // change.
    tampered[5] = tampered[5] == '1' ? '2' : '1';
    EXPECT_TRUE(VexaV4::v4_UserInventory::CreateInstance(tampered, true).corrupted);
}

TEST_F(LegacyRecordsTest, Layout5CoinsAndTiersRefuseWhatTheyCannotDo) {
    VexaV5::v5_UserInventory v5 = VexaV5::v5_UserInventory::CreateInstance();
    EXPECT_TRUE(v5.IsEmpty());
    v5.AddCoins(300);
    // Spending nothing is refused just as overspending is, while spending the exact balance is
    // allowed.
    EXPECT_FALSE(v5.SpendCoins(0));
    EXPECT_FALSE(v5.SpendCoins(301));
    EXPECT_TRUE(v5.SpendCoins(300));
    EXPECT_EQ(v5.GetCoins(), 0);
    EXPECT_FALSE(v5.AddSphere(1)) << "the default tier is owned";
    EXPECT_FALSE(v5.SelectSphere(3));
    EXPECT_TRUE(v5.AddSphere(3));
    EXPECT_TRUE(v5.SelectSphere(3));
    EXPECT_EQ(v5.GetHighestSphereTier(), 3);
    // Filled beforehand to show that the export replaces the content of the list and does not
    // append to it.
    std::vector<int> exported{9, 9, 9};
    v5.ExportSpheres(exported);
    EXPECT_EQ(exported, (std::vector<int>{1, 3}));
    // Levels 2 and 3 are left out, so the highest ID is 4 while the count, checked after
    // reloading, is 2.
    v5.AddLevel(1, 1);
    v5.AddLevel(4, 2);
    EXPECT_EQ(v5.GetHighestUnlockedLevelID(), 4);
    v5.SetBestTime(4, 2, 10000, 2);
    EXPECT_FALSE(v5.IsEmpty());

    VexaV5::v5_UserInventory reloaded = VexaV5::v5_UserInventory::CreateInstance(v5.ToSecuredJson(), true);
    EXPECT_EQ(reloaded.GetSelectedSphere(), 3);
    EXPECT_EQ(reloaded.GetLevelsCount(), 2);
    // The text is properly secured, so it is the version number 6 that makes the record
    // nonconvertible here.
    EXPECT_TRUE(
        VexaV5::v5_UserInventory::CreateInstance(Crypto::ConvertToSecuredText("{\"version\":6}"), true).nonconvertible);
}

} // namespace
} // namespace Vexa
