// Both analytics loggers against the stand-in services: the exact event names, parameters and ids that reach
// the events file, the filters and buckets, once-only events, the races cohort, and the idle logger.

#include "services/AnalyticsController.h"
#include "services/GameAnalyticsController.h"
#include "services/IdleLoggerManager.h"

#include "core/EconomySettings.h"
#include "modes/StateGameBonusPortal.h"
#include "races/arena/StateGamePVP.h"
#include "core/UserPrefs.h"
#include "sdk/AdMediation.h"
#include "sdk/SdkSettings.h"
#include "services/AdController.h"
#include "services/RewardedRequest.h"
#include "services/SessionManager.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Vexa {
namespace {

using nlohmann::ordered_json;
using servicestest::ServicesWorld;

// Reads the whole events file on each call and returns the matching events in the order they were
// written. A null type accepts any type of the given service. Ordered JSON keeps the parameters in
// their written order, which the first test relies on.
std::vector<ordered_json> Events(const char* service, const char* type = nullptr) {
    std::vector<ordered_json> events;
    for (const std::string& line : servicestest::ReadLines("analytics_events.jsonl")) {
        ordered_json event = ordered_json::parse(line);
        // An event without a service entry reads as null here, matches no name and is left out.
        if (event["service"] == service && (!type || event["type"] == type)) {
            events.push_back(event);
        }
    }
    return events;
}

// Reduces the product service's design events to their names, so a test can compare the complete
// sequence at once. A missing, additional or misplaced event then fails the comparison.
std::vector<std::string> DesignIds() {
    std::vector<std::string> ids;
    for (const ordered_json& e : Events("product", "design")) {
        ids.push_back(e["name"]);
    }
    return ids;
}

TEST(EngineAnalytics, EventsReachTheFileWithTheirNamesAndParametersInOrder) {
    ServicesWorld w;
    AnalyticsController* analytics = AnalyticsController::Instance();
    analytics->StartedGame(12);
    // The level is padded to three digits and the spawn point to two, so 7 and 3 become
    // Level007_SP03. The respawn below uses -1, which appears as SP-1.
    analytics->LogSkipForward(7, 3, 2);
    analytics->LogRespawn(7, -1);
    analytics->LogDebugMenuShow(5);
    // The same level a second time: the event is sent again and its count rises from 1 to 2, both
    // in the count and in the description.
    analytics->LogDebugMenuShow(5);
    analytics->LogRewardedAd(Dromel::AdPlacement::lvl_fail_RV, AnalyticsController::RewardedAdState::Success);

    const auto events = Events("analytics", "custom");
    // Stops the test on a wrong number, because the loop below uses the index of the expected list
    // to read the events.
    ASSERT_EQ(events.size(), 6u);
    const std::vector<std::pair<std::string, ordered_json>> expected = {
        {"AppStart", {{"LastUnlockedLevel", 12}, {"FreshStart", true}}},
        {"SkipForward", {{"fb_description", "Level007_SP03"}, {"LevelID", 7}, {"Spawnpoint", 3}, {"SkipsCount", 2}}},
        {"Respawn", {{"fb_description", "Level007_SP-1"}, {"LevelID", 7}, {"Spawnpoint", -1}}},
        {"DebugMenuShow", {{"fb_description", 1}, {"level", 5}, {"count", 1}}},
        {"DebugMenuShow", {{"fb_description", 2}, {"level", 5}, {"count", 2}}},
        {"RewardedAd", {{"fb_description", "lvl_fail_RV"}, {"Placement", "lvl_fail_RV"}, {"State", "Success"}}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i]["name"], expected[i].first);
        // Compares the written text rather than the values, so the order of the parameters and the
        // form of the numbers count as well: 12 and 12.0 would differ.
        EXPECT_EQ(events[i]["parameters"].dump(), expected[i].second.dump()) << expected[i].first;
    }
}

// Switching the service off stops the events but not the remote settings. The received value first
// lives in the controller's record and is written to storage when the app goes to the background.
TEST(EngineAnalytics, ADisabledServiceDropsEventsAndTheRemoteSettingIsStoredAtTheNextBackground) {
    ServicesWorld w;
    sdk::SdkSettings settings = servicestest::TestSettings();
    settings.analytics.enabled = false;
    settings.analytics.remoteSettings = {{"MinumumBackgroundTime_For_QuitGame", 1200}};
    sdk::SdkSettings::Set(settings);
    Dromel::SessionManager::Create();
    AnalyticsController* analytics = AnalyticsController::Instance();
    analytics->StartedGame(3); // dropped, but marks the record changed
    EXPECT_TRUE(Events("analytics").empty());
    w.Run(0.5f); // the remote settings arrive
    EXPECT_EQ(analytics->persistentData.BackgroundTimeForQuitGame, 1200);
    w.SetPaused(true);
    // A separate record loaded from storage proves that the value was really saved, not merely
    // held by the running controller.
    AnalyticsData stored;
    stored.Load();
    EXPECT_EQ(stored.BackgroundTimeForQuitGame, 1200);
}

// The calls and the expected ids are in the same order, but they do not pair up one to one: a
// level finish sends a level id and a time id, or the time alone if the level is filtered out, and
// one skip sends two ids.
TEST(ProductAnalytics, DesignIdsFollowTheirFormatsAndFilters) {
    ServicesWorld w;
    GameAnalyticsController* ga = GameAnalyticsController::Instance();
    ga->LogLevelFinish(260, "Normal", 9.5f); // 260 fails the level filter; 9.5 rounds half to even to 10
    // Level 250 passes the filter, and 1000 s is capped to 999. In the next call 999.9 s stays
    // below the cap and falls into the 990 bucket instead.
    ga->LogLevelFinish(250, "SBL", 1000.0f);
    ga->LogLevelFinish(1000, "Race", 999.9f);
    ga->LogLevelFinish(1001, "Race", 2.5f);
    // 55 spins fail the count filter and leave no event, while 100 pass and are padded to
    // Spins_00100.
    ga->LogWOFSpin(55);
    ga->LogWOFSpin(100);
    // Scores go down to a step of five, so 37 is reported as 0035.
    ga->LogGameModeScore("BananaFrenzy", 37);
    ga->LogSkipForward(12, 3, 7);
    // The game state's type is turned into a readable name for the source. StateGamePVP gives
    // GoalBall; StateGameBonusPortal gives no name, so its id ends with the colon.
    ga->LogPauseScreen(GameAnalyticsController::PauseScreenSource::AppBackground, typeid(StateGamePVP));
    ga->LogPauseScreen(GameAnalyticsController::PauseScreenSource::PauseButton, typeid(StateGameBonusPortal));
    ga->LogPickAGameAction(GameAnalyticsController::PickAGameAction::Select, "Race");
    // Quit leaves out the mode name that was passed, whereas Select appends it.
    ga->LogPickAGameAction(GameAnalyticsController::PickAGameAction::Quit, "Race");
    ga->LogWOFPlay(WOFOption::Challenge);
    ga->LogIdleGame(30, 4);
    const std::vector<std::string> expected = {
        "LevelFinish:Time:010seconds",
        "LevelFinish:Levels:SBL:0250",
        "LevelFinish:Time:999seconds",
        "LevelFinish:Levels:Race:1000",
        "LevelFinish:Time:990seconds",
        "LevelFinish:Time:002seconds",
        "WOF:Spins:Spins_00100",
        "GameMode:BananaFrenzy:Score:0035",
        "SkipForward:Game0012:SP03",
        "SkipForward:TotalSkips007",
        "PauseScreen:Source:AppBackground:GoalBall",
        "PauseScreen:Source:PauseButton:",
        "PickAGame:Action:Select:Race",
        "PickAGame:Action:Quit",
        "WOF:Play:Challenge",
        "IdleGame:30_seconds:cp_4",
    };
    EXPECT_EQ(DesignIds(), expected);
}

// Counts up to 10 pass one by one, and larger ones only at chosen values: 50, 100 and 200 pass,
// 11, 60 and 150 do not.
TEST(ProductAnalytics, FiltersAndBucketsAtTheirEdges) {
    for (int count : {0, 9, 10, 50, 100, 200}) {
        EXPECT_TRUE(GameAnalyticsController::PassesCountFilter(count)) << count;
    }
    for (int count : {11, 60, 150}) {
        EXPECT_FALSE(GameAnalyticsController::PassesCountFilter(count)) << count;
    }
    // Times below ten seconds round to whole seconds with halves going to the even number, so 2.5
    // gives 002 and 3.5 gives 004. From ten on they are cut down to tens, so 179.9 gives 170.
    const std::vector<std::pair<float, std::string>> buckets = {{2.5f, "002"},   {3.5f, "004"},   {10.0f, "010"},
                                                                {179.9f, "170"}, {180.0f, "180"}, {999.0f, "990"}};
    for (const auto& [time, bucket] : buckets) {
        EXPECT_EQ(GameAnalyticsController::TimeBucket(time), bucket) << time;
    }
}

// Entering a level is reported once and remembered in the preferences under a key made from level
// and action, so it also holds after a restart. Fail is no such event: level 5 is reported twice.
// The Fail for level 81 sends nothing.
TEST(ProductAnalytics, OnceOnlyEventsAreSentOncePerInstall) {
    ServicesWorld w;
    GameAnalyticsController* ga = GameAnalyticsController::Instance();
    using Action = GameAnalyticsController::BonusPortalLevelAction;
    ga->LogBonusPortalLevelAction(12, Action::Entered);
    ga->LogBonusPortalLevelAction(12, Action::Entered);
    ga->LogBonusPortalLevelAction(5, Action::Fail);
    ga->LogBonusPortalLevelAction(5, Action::Fail);
    ga->LogBonusPortalLevelAction(81, Action::Fail);
    EXPECT_TRUE(UserPrefs::HasKey("GABPL12Entered"));
    EXPECT_EQ(DesignIds(), (std::vector<std::string>{"BonusPortalLevel:Level0012:Action:Entered",
                                                     "BonusPortalLevel:Level0005:Action:Fail",
                                                     "BonusPortalLevel:Level0005:Action:Fail"}));
}

TEST(ProductAnalytics, TheRacesCohortIsDrawnOnceAndOnlyCurrentCohortsSendRacesEvents) {
    ServicesWorld w;
    GameAnalyticsController* ga = GameAnalyticsController::Instance();
    ga->SetupRacesVersion(1, 0);
    // The cohort is drawn, so the test cannot know it in advance. It reads the stored name,
    // demands that repeated set-ups keep it, and builds the expected id from it.
    const std::string cohort = UserPrefs::GetString("rcVer");
    ASSERT_TRUE(ga->sendRacesEvents) << cohort;
    for (int launch = 0; launch < 3; ++launch) {
        ga->SetupRacesVersion(1, 0);
        EXPECT_EQ(UserPrefs::GetString("rcVer"), cohort);
    }
    ga->LogRacesInteraction(GameAnalyticsController::RacesInteraction::RaceStart, 120);
    // The repeated race start must not produce a second id.
    ga->LogRacesInteraction(GameAnalyticsController::RacesInteraction::RaceStart, 120);
    EXPECT_EQ(DesignIds(), (std::vector<std::string>{"Races:" + cohort + ":Interaction:RaceStart"}));

    // Puts a cohort into storage that is not a current one. The set-up must then neither send
    // events for it nor draw a new one.
    UserPrefs::SetString("rcVer", "v05");
    ga->SetupRacesVersion(1, 0);
    EXPECT_FALSE(ga->sendRacesEvents);
    EXPECT_EQ(GameAnalyticsController::racesVersion, GameAnalyticsController::RacesVersions::none);
}

// Watches a complete rewarded show from the analytics side. The reward is logged before the show,
// so the expected list has RewardReceived first.
TEST(ProductAnalytics, RewardedStepsBecomeAdEvents) {
    ServicesWorld w;
    Dromel::SessionManager::Create();
    Dromel::AdController::Instance()->Init();
    sdk::AdMediation::Init("");
    // The returned controller is not used; the call makes sure it exists before the ad steps it
    // has to log take place.
    GameAnalyticsController::Instance();
    w.Run(0.3f);
    Dromel::RewardedRequest request;
    request.Show(Dromel::AdPlacement::Level_Complete, [] {});
    w.Run(3.0f);
    std::vector<std::string> actions;
    for (const ordered_json& e : Events("product", "ad")) {
        EXPECT_EQ(e["parameters"]["placement"], "Level_Complete");
        EXPECT_EQ(e["parameters"]["network"], "unknown");
        actions.push_back(e["parameters"]["action"]);
    }
    EXPECT_EQ(actions, (std::vector<std::string>{"RewardReceived", "Show"}));
}

class IdleLogger : public ::testing::Test {
protected:
    // The ball speed source is static and would otherwise still be called in the tests that
    // follow.
    void TearDown() override { IdleLoggerManager::SetBallSpeedSource(nullptr); }
    std::vector<std::string> IdleIds() const { return DesignIds(); }
    ServicesWorld w;
};

// The marks are at 10, 20, 30 and 60 s. The checkpoint changes at 25 s, so the first two events
// carry cp_2 and the last two cp_3. After 60 s nothing more is sent, although the run lasts 125 s.
TEST_F(IdleLogger, ALongIdleStretchSendsFourEventsMeasuredFromItsStart) {
    IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
    IdleLoggerManager::SetCheckpoint(2);
    w.Run(25.0f);
    IdleLoggerManager::SetCheckpoint(3); // does not restart the clock
    w.Run(100.0f);
    EXPECT_EQ(IdleIds(), (std::vector<std::string>{"IdleGame:10_seconds:cp_2", "IdleGame:20_seconds:cp_2",
                                                   "IdleGame:30_seconds:cp_3", "IdleGame:60_seconds:cp_3"}));
}

TEST_F(IdleLogger, AMovingBallKeepsThePlayerFromBeingIdle) {
    // The limit lies at 0.01: a speed of 0.02 counts as moving and sends nothing, while 0.005
    // counts as idle and sends the 10 s event within the 11 s. The moving case comes first because
    // both rounds share one events file.
    for (float speed : {0.02f, 0.005f}) {
        SCOPED_TRACE(speed);
        // The speed is copied into the source, since the source stays set after this loop round
        // has ended.
        IdleLoggerManager::SetBallSpeedSource([speed] { return speed; });
        IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
        w.Run(11.0f);
        EXPECT_EQ(IdleIds().size(), speed > 0.01f ? 0u : 1u);
        // Switching off ends the idle stretch, so the second round starts its clock from zero.
        IdleLoggerManager::SetActive(false, IdleLoggerManager::Source::unknown);
    }
}

} // namespace
} // namespace Vexa
