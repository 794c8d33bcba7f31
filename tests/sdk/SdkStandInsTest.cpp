// The desktop stand-ins on their own: callback order, ad loading and its forced failures, the browser's address
// check, the device identifier kept in the data folder, the recorded notifications and the settings override.

#include "sdk/AdMediation.h"
#include "sdk/Browser.h"
#include "sdk/DeviceIdentity.h"
#include "sdk/Dispatcher.h"
#include "sdk/EventLog.h"
#include "sdk/LocalNotifications.h"
#include "sdk/PublisherSdk.h"
#include "sdk/SdkSettings.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace sdk {
namespace {

// Gives each test its own data folder and resets the static services on both sides of it, so no
// posted callback, loaded ad or schedule carries over. Time moves only when a test calls Run.
class StandIns : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the resets and the settings, so that what the services read or write
        // afterwards resolves to this test's folder.
        engine::Paths::SetPersistentDataPath(data.Path().string());
        Dispatcher::Clear();
        AdMediation::Reset();
        DeviceIdentity::Reset();
        LocalNotifications::Reset();
        // The tests' waits are chosen around these two delays: 0.6 s is enough for a load, and 1.1
        // s covers one retry interval.
        SdkSettings settings;
        settings.adMediation.loadDelaySeconds = 0.5f;
        settings.adMediation.retrySeconds = 1.0f;
        SdkSettings::Set(settings);
        world.AddSystem(&system);
    }
    void TearDown() override {
        // The world was given a bare pointer, and system, being declared after world, is destroyed
        // before it. Unregistering here keeps the world from holding a pointer to a dead object.
        world.RemoveSystem(&system);
        Dispatcher::Clear();
        AdMediation::Reset();
        DeviceIdentity::Reset();
        LocalNotifications::Reset();
        SdkSettings::Reload();
        engine::Paths::SetPersistentDataPath("");
    }
    // Turns seconds into whole steps of 0.1 s. Adding 0.5 before the cast rounds to the nearest
    // step instead of cutting off float error: 4.9 gives 49 steps, and anything under 0.05 gives
    // none.
    void Run(float seconds) { world.Step(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

    // Members are destroyed in reverse order, so the folder outlasts both the world and the
    // system.
    vexatest::TempDir data;
    vexatest::HeadlessWorld world;
    SdkSystem system;
};

TEST_F(StandIns, CallbacksRunInDueOrderOnALaterPollNeverInsideThePost) {
    std::vector<int> order;
    Dispatcher::Post(0.3, [&] { order.push_back(3); });
    // This callback posts again while a poll is running. With a delay of zero the new entry is
    // already due, yet it must not run in the same poll.
    Dispatcher::Post(0.1, [&] {
        order.push_back(1);
        Dispatcher::Post(0.0, [&] { order.push_back(4); }); // waits for the next poll
    });
    // Due at the same moment as the callback above but posted later, so the tie is settled by
    // posting order.
    Dispatcher::Post(0.1, [&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    Run(0.4f);
    // 1 and 2 run at 0.1 s, 4 on the poll after that, and 3 at 0.3 s. The fourth step leaves a
    // margin for rounding in the summed time.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 3}));
}

TEST_F(StandIns, AVideoLoadsAfterItsDelayAndAForcedLoadFailureRetriesUntilItLoads) {
    std::vector<bool> availability;
    auto token = AdMediation::OnRewardedVideoAvailabilityChanged.Add([&](bool a) { availability.push_back(a); });
    SdkSettings settings = SdkSettings::Get();
    // Switched off before Init, so even the first load attempt fails.
    settings.adMediation.loadSucceeds = false;
    SdkSettings::Set(settings);
    AdMediation::Init("");
    // Long enough for the 0.5 s load and further attempts at 1 s intervals, all of which must
    // fail.
    Run(3.0f);
    EXPECT_FALSE(AdMediation::IsRewardedVideoAvailable());
    // Nothing is initialised again here: the retry already under way has to pick up the changed
    // setting by itself.
    settings.adMediation.loadSucceeds = true;
    SdkSettings::Set(settings);
    Run(1.1f);
    EXPECT_TRUE(AdMediation::IsRewardedVideoAvailable());
    // A single entry shows that the failed attempts raised no availability event of their own.
    EXPECT_EQ(availability, (std::vector<bool>{true}));
    // The event is static and the handler refers to a local vector, so it has to be removed before
    // the vector goes out of scope.
    AdMediation::OnRewardedVideoAvailabilityChanged.Remove(token);
}

TEST_F(StandIns, AVideoPlaysItsSecondsAndAnEarlyCloseGivesNoReward) {
    std::vector<std::string> seen;
    auto opened = AdMediation::OnRewardedVideoAdOpened.Add([&] { seen.push_back("opened"); });
    auto rewarded = AdMediation::OnRewardedVideoAdRewarded.Add(
        [&](const AdPlacementInfo& p) { seen.push_back("rewarded " + p.placementName); });
    auto closed = AdMediation::OnRewardedVideoAdClosed.Add([&] { seen.push_back("closed"); });
    AdMediation::Init("");
    Run(0.6f);
    AdMediation::ShowRewardedVideo("skip_RV");
    // Stops one step short of the 5 s video, when only the opening may have been reported. The
    // next half second carries it past the end, where the reward comes before the close.
    Run(4.9f);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened"})) << "the video plays for 5 s of real time";
    Run(0.5f);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "rewarded skip_RV", "closed"}));

    seen.clear();
    // The first show used up the loaded video, so another load has to finish before the second
    // show.
    Run(0.6f);
    AdMediation::ShowRewardedVideo("skip_RV");
    Run(1.0f);
    AdMediation::CloseShowingVideo();
    // Runs past the point where the video would have ended by itself, so a reward that was still
    // pending after the early close would turn up in the list.
    Run(6.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "closed"}));
    AdMediation::OnRewardedVideoAdOpened.Remove(opened);
    AdMediation::OnRewardedVideoAdRewarded.Remove(rewarded);
    AdMediation::OnRewardedVideoAdClosed.Remove(closed);
}

TEST_F(StandIns, TheBrowserOpensOnlyHttpAndHttpsAddressesWithAHost) {
    std::vector<std::string> opened;
    // Replaces the real opener, so no browser starts. Returning true makes the result of OpenUrl
    // depend on the address check alone.
    Browser::SetOpenerForTesting([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The scheme is matched without regard to case. Refused are other schemes, an empty host
    // (three slashes), a space or line break inside the address, an empty string, and text placed
    // before the scheme.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.com/privacy", true},   {"HTTP://example.com", true},
        {"file:///etc/passwd", false},           {"javascript:alert(1)", false},
        {"https:///etc/passwd", false},          {"https://example.com/a b", false},
        {"https://example.com/\n--x", false},    {"", false},
        {"xdg-open https://example.com", false},
    };
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(Browser::OpenUrl(url), allowed) << url;
    }
    // The refused addresses did not reach the opener at all, and the accepted ones arrived
    // unchanged, capitals included.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy", "HTTP://example.com"}));
    // The opener refers to the local vector, so it must not stay installed after this test.
    Browser::SetOpenerForTesting(nullptr);
}

TEST_F(StandIns, WithoutADesktopOpenerTheBrowserSaysSoAndReportsFailure) {
    const char* path = std::getenv("PATH");
    // Copied into a string because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    const std::string kept = path != nullptr ? path : "";
    setenv("PATH", data.Path().string().c_str(), 1); // a folder without xdg-open
    engine::LogCapture log;
    EXPECT_FALSE(Browser::OpenUrl("https://example.com/privacy"));
    // Restored before the log check. The expectation above does not end the test when it fails, so
    // this line is reached either way.
    setenv("PATH", kept.c_str(), 1);
    EXPECT_TRUE(log.Contains("[Browser] no browser can be started"));
}

TEST_F(StandIns, PrivacyScreenAndTrackingPromptStayUpUntilThePlayerAnswers) {
    // The fixture does not reset PublisherSdk, so this test does it at its start and its end.
    PublisherSdk::Reset();
    engine::LogCapture log;
    int closed = 0;
    PublisherSdk::OpenPrivacy([&] { ++closed; });
    EXPECT_EQ(PublisherSdk::ShowingScreen(), PublisherScreen::Privacy);
    EXPECT_TRUE(log.Contains("[PublisherSdk] privacy screen shown"));
    PublisherSdk::RequestAttAuthorization(); // one SDK screen at a time
    // The prompt was not shown, so this answer has nothing to act on and the privacy screen must
    // stay.
    PublisherSdk::AnswerTrackingPrompt(true);
    Run(1.0f);
    EXPECT_EQ(PublisherSdk::ShowingScreen(), PublisherScreen::Privacy);
    EXPECT_EQ(closed, 0) << "the caller hears back only once the player closed it";
    PublisherSdk::ClosePrivacy();
    EXPECT_EQ(closed, 0) << "on a later poll";
    // One step is one poll, which is enough to deliver the posted callback.
    Run(0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(PublisherSdk::ShowingScreen(), PublisherScreen::None);

    PublisherSdk::RequestAttAuthorization();
    EXPECT_EQ(PublisherSdk::ShowingScreen(), PublisherScreen::TrackingPrompt);
    PublisherSdk::AnswerTrackingPrompt(false);
    EXPECT_EQ(PublisherSdk::ShowingScreen(), PublisherScreen::None);
    EXPECT_TRUE(log.Contains("[PublisherSdk] tracking Denied"));
    auto text = engine::Files::PersistentData().ReadText(SdkSettings::Get().platform.publisherEventsFile);
    // Stops the test here if the file is missing, since the next lines dereference the optional.
    ASSERT_TRUE(text);
    // The quotation marks are part of the search, so only a complete JSON string matches and not a
    // longer word containing it.
    EXPECT_NE(text->find("\"AttAuthorization\""), std::string::npos) << *text;
    EXPECT_NE(text->find("\"Denied\""), std::string::npos) << *text;
    PublisherSdk::Reset();
}

TEST_F(StandIns, TheDeviceIdentifierIsKeptAcrossLaunchesAndReplacedWhenUnreadable) {
    const std::string id = DeviceIdentity::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // Drops the copy in memory, so the equal identifier below must come from the file.
    DeviceIdentity::Reset(); // a new launch
    EXPECT_EQ(DeviceIdentity::DeviceUniqueIdentifier(), id);
    // Overwrites the stored identifier with text that has the wrong form. It must be discarded and
    // a new one made, not returned as it stands.
    ASSERT_TRUE(engine::Files::PersistentData().WriteText(DeviceIdentity::FILE_NAME, "../../not-an-id"));
    DeviceIdentity::Reset();
    const std::string replaced = DeviceIdentity::DeviceUniqueIdentifier();
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_NE(replaced, id);

    // The expectations inside the callback would pass unnoticed if it did not run, so the flag
    // proves that it did, and that it ran after the request returned.
    bool answered = false;
    DeviceIdentity::RequestAdvertisingIdentifierAsync([&](const std::string& adId, bool tracking, const std::string&) {
        answered = true;
        EXPECT_TRUE(adId.empty());
        EXPECT_FALSE(tracking);
    });
    EXPECT_FALSE(answered) << "asynchronous";
    Run(0.1f);
    EXPECT_TRUE(answered);
}

TEST_F(StandIns, NotificationsAreRecordedWithTheirIdsAndSurviveALaunch) {
    LocalNotifications::RegisterChannel({"reminders", "Reminders", "Come back", 3});
    // Refused because no channel of that name was registered; only "reminders" exists.
    EXPECT_FALSE(LocalNotifications::Schedule({1, "unknown", "t", "x", 0}));
    ASSERT_TRUE(LocalNotifications::ScheduleIn(66601, "reminders", "Coins", "Your coins wait", 3600));
    ASSERT_TRUE(LocalNotifications::ScheduleIn(66602, "reminders", "Chest", "Open it", 7200));
    // Reuses the first id, which replaces the earlier entry instead of adding a second one.
    ASSERT_TRUE(LocalNotifications::ScheduleIn(66601, "reminders", "Coins", "Replaced", 60));
    EXPECT_TRUE(LocalNotifications::Cancel(66602));
    // Cancel reports whether there was something to cancel, and this id was not scheduled.
    EXPECT_FALSE(LocalNotifications::Cancel(66603));
    LocalNotifications::Reset(); // a new launch reads the file
    const NotificationRecord& record = LocalNotifications::Record();
    // Of the two ids scheduled, 66602 was cancelled and 66601 was replaced in place, which leaves
    // one entry.
    ASSERT_EQ(record.scheduled.size(), 1u);
    EXPECT_EQ(record.scheduled[0].id, 66601);
    EXPECT_EQ(record.scheduled[0].text, "Replaced");
    EXPECT_EQ(record.channels.size(), 1u);
}

TEST_F(StandIns, TheDataFolderOverrideForcesOutcomesAndEventsAreJsonLines) {
    // The override has to be on disk before Reload, which merges it over the other settings key by
    // key.
    ASSERT_TRUE(engine::Files::PersistentData().WriteText(
        SdkSettings::OVERRIDE_FILE, R"({"adMediation": {"outcome": "showFail"}, "analytics": {"enabled": false}})"));
    SdkSettings::Reload();
    EXPECT_EQ(SdkSettings::Get().adMediation.outcome, "showFail");
    EXPECT_FALSE(SdkSettings::Get().analytics.enabled);
    EXPECT_EQ(SdkSettings::Get().adMediation.videoSeconds, 5.0f) << "keys the override lacks keep their values";

    // The name holds a two-byte UTF-8 letter and quotation marks, so it comes back equal only if
    // the writer escapes the quotes and keeps the bytes.
    ASSERT_TRUE(EventLog::Append("events.jsonl", "analytics", "custom", "RateUs",
                                 {{"fb_description", std::int64_t(5)}, {"name", std::string("Zo\xC3\xAB \"q\"")}}));
    auto text = engine::Files::PersistentData().ReadText("events.jsonl");
    ASSERT_TRUE(text);
    // Parsing the whole text works because one event was appended; a second line would make it
    // invalid as a single JSON value.
    const auto line = nlohmann::json::parse(*text);
    EXPECT_EQ(line["name"], "RateUs");
    EXPECT_EQ(line["parameters"]["name"], "Zo\xC3\xAB \"q\"");
    EXPECT_FALSE(EventLog::Append("../outside.jsonl", "analytics", "custom", "x")) << "confined to the data folder";
}

TEST_F(StandIns, EventLogsGoToTheStateFolderAndStayInTheDataFolderUnderItsOverride) {
    vexatest::TempDir homes;
    vexatest::ScopedEnv dataHome("XDG_DATA_HOME", (homes / "data").c_str());
    vexatest::ScopedEnv stateHome("XDG_STATE_HOME", (homes / "state").c_str());
    // Removes the folder set by the fixture, so the default locations apply. The variables are
    // already redirected by then, which keeps the test out of the user's real folders.
    engine::Paths::SetPersistentDataPath("");
    ASSERT_TRUE(EventLog::Append("events.jsonl", "analytics", "custom", "Default"));
    EXPECT_TRUE(std::filesystem::exists(homes / "state" / "vexa" / "events.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(homes / "data" / "vexa" / "events.jsonl"));

    engine::Paths::SetPersistentDataPath(data.Path().string()); // what --data-dir does
    ASSERT_TRUE(EventLog::Append("events.jsonl", "analytics", "custom", "Overridden"));
    auto text = engine::Files::PersistentData().ReadText("events.jsonl");
    ASSERT_TRUE(text);
    // The text parses as one value, so the event written under the default location is not in this
    // file.
    EXPECT_EQ(nlohmann::json::parse(*text)["name"], "Overridden");
}

TEST_F(StandIns, EventLogsNeverLandOnTheStoreNorThroughALinkToNothing) {
    const engine::Files data = engine::Files::PersistentData();
    ASSERT_TRUE(data.WriteText("prefs.db", "store"));
    // Both names lack the .jsonl ending: one is an existing store, the other a folder path. Reload
    // must reject each of them and keep the built-in default.
    ASSERT_TRUE(
        data.WriteText(SdkSettings::OVERRIDE_FILE,
                       R"({"analytics": {"eventsFile": "prefs.db"}, "platform": {"publisherEventsFile": "a/"}})"));
    {
        // The capture lives only in this block, so the count covers the messages of this one
        // Reload.
        engine::LogCapture log;
        SdkSettings::Reload();
        EXPECT_EQ(log.Count("is not a .jsonl file"), 2);
    }
    EXPECT_EQ(SdkSettings::Get().analytics.eventsFile, SdkSettings().analytics.eventsFile);
    EXPECT_EQ(SdkSettings::Get().platform.publisherEventsFile, SdkSettings().platform.publisherEventsFile);
    // Append makes its own check of the name, so a caller that bypasses the settings is refused as
    // well.
    EXPECT_FALSE(EventLog::Append("prefs.db", "analytics", "custom", "x"));
    EXPECT_EQ(data.ReadText("prefs.db"), "store");

    vexatest::TempDir outside;
    // The link's target does not exist. Opening the link for writing with creation allowed would
    // follow it and create that file outside the data folder.
    std::filesystem::create_symlink(outside / "planted.jsonl", data.BaseFolder() + "/events.jsonl");
    EXPECT_FALSE(EventLog::Append("events.jsonl", "analytics", "custom", "x"));
    EXPECT_FALSE(std::filesystem::exists(outside / "planted.jsonl"));

    ASSERT_TRUE(EventLog::Append("own.jsonl", "analytics", "custom", "x"));
    struct stat info {};
    ASSERT_EQ(::stat((data.BaseFolder() + "/own.jsonl").c_str(), &info), 0);
    // The mask keeps only the permission bits. 0600 means that the owner may read and write and
    // nobody else has access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

} // namespace
} // namespace sdk
