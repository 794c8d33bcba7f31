// Stored records (load over defaults, save only when changed, pinned intervals, replay lists) and the session
// tracker's clocks: play time only in the foreground, the 30-minute reset, statuses across pause and launches.

#include "services/AdStorableData.h"
#include "services/AnalyticsData.h"
#include "services/SessionManager.h"

#include "core/UserPrefs.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

namespace Dromel {
namespace {

using servicestest::ServicesWorld;
using Vexa::UserPrefs;

TEST(StoredRecords, AdDataLoadsOverDefaultsPinsItsIntervalsAndSavesOnlyWhenChanged) {
    ServicesWorld w;
    // The interval of 45 is there to be overruled, 7.5 is to be kept, and the unknown field must
    // not make the load fail.
    UserPrefs::SetString(AdStorableData::STORAGE_KEY,
                         R"({"InterstitialFinishTimeInterval": 45, "InterstitialNotBefore": 7.5, "Unknown": 1})");
    AdStorableData data;
    data.Load();
    EXPECT_EQ(data.InterstitialFinishTimeInterval, 20.0f) << "pinned at every load";
    EXPECT_EQ(data.InterstitialDelayForRewarded, 20.0f);
    EXPECT_EQ(data.InterstitialNotBefore, 7.5f);
    EXPECT_EQ(data.LastInterstitialShowTotalPlayTime, 0.0f) << "missing fields keep their defaults";

    // With the key gone, any write by Save shows up as the key coming back. It stays away, so
    // neither loading nor replacing 45 by 20 counts as a change.
    UserPrefs::DeleteKey(AdStorableData::STORAGE_KEY);
    data.Save();
    EXPECT_FALSE(UserPrefs::HasKey(AdStorableData::STORAGE_KEY)) << "an unchanged record writes nothing";
    // Passing true marks the record and writes it at once; no separate Save follows before the key
    // is checked.
    data.markForSaving(true);
    ASSERT_TRUE(UserPrefs::HasKey(AdStorableData::STORAGE_KEY));
    AdStorableData again;
    again.Load();
    EXPECT_EQ(again.InterstitialNotBefore, 7.5f);
    EXPECT_FALSE(again.IsChanged());
}

TEST(StoredRecords, AnUnreadableStoredTextLeavesTheDefaults) {
    ServicesWorld w;
    engine::LogCapture log;
    // The text is valid JSON, but the count is a string where a number is expected. Load has to
    // survive the type mismatch, log it and keep the defaults.
    UserPrefs::SetString(Vexa::AnalyticsData::STORAGE_KEY, R"({"AppStartCount": "many"})");
    Vexa::AnalyticsData data;
    data.Load();
    EXPECT_EQ(data.AppStartCount, 0);
    EXPECT_EQ(data.BackgroundTimeForQuitGame, 3000);
    EXPECT_TRUE(log.Contains("unreadable"));
}

TEST(StoredRecords, AnalyticsReplayCountsRoundTripThroughTheirTwoLists) {
    ServicesWorld w;
    Vexa::AnalyticsData data;
    // The map is stored as two parallel lists, here keys 3 and 12 with values 2 and 5, and is put
    // together again by position on load.
    data.levelReplayCount = {{3, 2}, {12, 5}};
    data.RewardedAdSessionCount = 4;
    // This value does not fit in 32 bits, so the check after loading catches any narrowing on the
    // way.
    data.RewardedAdLastTime = 1234567890123LL;
    // Assigning to the fields does not mark the record, and Save skips an unmarked one, so the
    // flag is set by hand.
    data.changed = true;
    data.Save();
    Vexa::AnalyticsData loaded;
    loaded.Load();
    EXPECT_EQ(loaded.levelReplayCount, data.levelReplayCount);
    EXPECT_EQ(loaded.RewardedAdLastTime, 1234567890123LL);
    EXPECT_EQ(loaded.RewardedAdSessionCount, 0) << "not stored";

    // Three keys meet a single value, so only 1 with 9 forms a pair. The same object is loaded
    // again, and its earlier entries 3 and 12 must be replaced, not merged.
    UserPrefs::SetString(Vexa::AnalyticsData::STORAGE_KEY,
                         R"({"levelReplayCountKeys": [1, 2, 3], "levelReplayCountValues": [9]})");
    loaded.Load();
    EXPECT_EQ(loaded.levelReplayCount, (std::map<int, int>{{1, 9}})) << "only complete pairs";
}

// The simulated date is fixed at noon and does not move with the frames. Play time follows the
// world's clock, which Run advances, so dates and durations can be set apart from each other.
class Session : public ::testing::Test {
protected:
    void SetUp() override { DromelX::TimeUtils::SetSimulatedNow(DromelX::TimeUtils::MakeUtc(2024, 6, 10, 12)); }
    // The simulated date is process-wide and would otherwise leak into later tests.
    void TearDown() override { DromelX::TimeUtils::SetSimulatedNow(std::nullopt); }
    ServicesWorld w;
};

TEST_F(Session, PlayTimeCountsOnlyInTheForeground) {
    SessionManager::Create();
    w.Run(10.0f);
    w.SetPaused(true);
    w.Run(100.0f); // a desktop keeps running frames while minimised
    // The tolerance of 0.15 s leaves room for one frame of 0.1 s being counted on either side of a
    // pause.
    EXPECT_NEAR(SessionManager::TotalPlayTime(), 10.0f, 0.15f);
    w.SetPaused(false);
    w.Run(5.0f);
    EXPECT_NEAR(SessionManager::TotalPlayTime(), 15.0f, 0.15f);
    EXPECT_NEAR(SessionManager::CurrentPlayTime(), 15.0f, 0.15f);
    EXPECT_NEAR(SessionManager::TimeSpentInBackground(), 100.0f, 0.15f);
}

TEST_F(Session, CurrentPlayTimeRestartsAfterMoreThanThirtyMinutesInTheBackground) {
    struct Case {
        double backgroundSeconds;
        bool reset;
    };
    // The limit itself does not reset: exactly 1800 s keeps the current play time, and half a
    // second more clears it.
    for (const Case c : {Case{1800.0, false}, Case{1800.5, true}}) {
        SCOPED_TRACE(c.backgroundSeconds);
        UserPrefs::DeleteKey(SessionManager::STORAGE_KEY); // each case is a first launch
        SessionManager::Create();
        w.Run(60.0f);
        const float played = SessionManager::CurrentPlayTime();
        const float total = SessionManager::TotalPlayTime();
        w.SetPaused(true);
        // The clock jumps without a single frame, so the background time has to be worked out from
        // the clock when the app resumes, not summed up frame by frame.
        w.world.GetClock().Advance(c.backgroundSeconds); // a phone runs no frames in the background
        w.SetPaused(false);
        EXPECT_NEAR(SessionManager::CurrentPlayTime(), c.reset ? 0.0f : played, 0.01f);
        EXPECT_FLOAT_EQ(SessionManager::TotalPlayTime(), total) << "background never counts as play";
        // The tracker must be gone before the next case calls Create, so that the case starts with
        // one that has read the emptied storage.
        engine::Object::DestroyImmediate(SessionManager::Instance()->GetGameObject());
    }
}

TEST_F(Session, StatusesFollowTheirRules) {
    SessionManager::Create();
    EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::Loading);
    SessionManager::SetSessionStatus(GameSessionStatus::Menu);
    // Setting the current status again must be ignored; otherwise Menu would also become the
    // previous status and Loading would be lost.
    SessionManager::SetSessionStatus(GameSessionStatus::Menu);
    EXPECT_EQ(SessionManager::PreviousSessionStatus(), GameSessionStatus::Loading);
    SessionManager::ReturnToPreviousSessionStatus();
    // The second return has nowhere left to go: the current status stays Loading instead of
    // turning into Unknown.
    SessionManager::ReturnToPreviousSessionStatus();
    EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::Loading);
    EXPECT_EQ(SessionManager::PreviousSessionStatus(), GameSessionStatus::Unknown);

    // Going to the background during a rewarded video and coming back returns to the run.
    SessionManager::SetSessionStatus(GameSessionStatus::LevelPlay);
    SessionManager::SetSessionStatus(GameSessionStatus::RewardedAd);
    std::vector<GameSessionStatus> raised;
    auto token = SessionManager::OnApplicationResumed.Add([&raised](GameSessionStatus s) { raised.push_back(s); });
    w.SetPaused(true);
    w.SetPaused(false);
    // The run was the status before the video, so resuming swaps the two: LevelPlay becomes
    // current and RewardedAd previous. The event carries the status after the swap.
    EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::LevelPlay);
    EXPECT_EQ(SessionManager::PreviousSessionStatus(), GameSessionStatus::RewardedAd);
    EXPECT_EQ(raised, (std::vector<GameSessionStatus>{GameSessionStatus::LevelPlay}));
    // The callback refers to the local vector, so it may not stay in the static event.
    SessionManager::OnApplicationResumed.Remove(token);
}

TEST_F(Session, TheNextLaunchReadsTheStoredTotalStatusAndTimeSinceQuit) {
    SessionManager::Create();
    SessionManager::SetSessionStatus(GameSessionStatus::Worlds);
    w.Run(42.0f);
    w.world.GetApplication().Shutdown(); // quit is handled as a pause
    const std::string stored = UserPrefs::GetString(SessionManager::STORAGE_KEY);
    // The time reads 12:00:00 despite 42 s of frames, because the date in the text comes from the
    // fixed simulated clock.
    EXPECT_NE(stored.find("\"DateTimeOnApplicationPausedString\": \"06/10/2024 12:00:00\""), std::string::npos)
        << stored;
    engine::Object::DestroyImmediate(SessionManager::Instance()->GetGameObject());

    // The launch comes 90 minutes after the stored pause at 12:00, which is the 5400 s expected
    // below.
    DromelX::TimeUtils::SetSimulatedNow(DromelX::TimeUtils::MakeUtc(2024, 6, 10, 13, 30));
    SessionManager::Create();
    // The status in which the last launch ended comes back as the previous one, not as the current
    // one.
    EXPECT_EQ(SessionManager::PreviousSessionStatus(), GameSessionStatus::Worlds);
    EXPECT_NEAR(SessionManager::TotalPlayTime(), 42.0f, 0.15f);
    EXPECT_FLOAT_EQ(SessionManager::TimeSinceQuit(), 5400.0f);
}

TEST(SessionDates, ThePauseDateRoundTripsAndBadTextsReadAsNone) {
    const auto date = DromelX::TimeUtils::MakeUtc(2023, 12, 31, 23, 59, 58);
    EXPECT_EQ(SessionManager::FormatPauseDate(date), "12/31/2023 23:59:58");
    EXPECT_EQ(SessionManager::ParsePauseDate("12/31/2023 23:59:58"), date);
    // The texts cover an empty string, another layout, a thirteenth month, a day that February
    // lacks, hour 24 and a trailing space. The parser thus has to check the calendar and consume
    // the whole text, not just match the digits.
    for (const char* bad : {"", "2023-12-31 23:59:58", "13/01/2023 10:00:00", "02/30/2023 10:00:00",
                            "12/31/2023 24:00:00", "12/31/2023 23:59:58 "}) {
        EXPECT_FALSE(SessionManager::ParsePauseDate(bad).has_value()) << bad;
    }
}

} // namespace
} // namespace Dromel
