// The publisher-SDK glue (ready report, remote switches, overrides) also through the real loading sequence, deep
// links, the review bookkeeping and the A/B groups across launches.

#include "services/ABTesting.h"
#include "services/AskForReview.h"
#include "services/DeepLinkingHandler.h"
#include "services/HadrelController.h"
#include "services/ServicesSetup.h"

#include "flow/MainController.h"
#include "core/Services.h"
#include "core/StateMachine.h"
#include "core/UserPrefs.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "sdk/AdMediation.h"
#include "sdk/DeepLinks.h"
#include "sdk/SdkSettings.h"
#include "services/AdController.h"
#include "services/SessionManager.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace Vexa {
namespace {

using servicestest::ServicesWorld;

// The delays come from TestSettings: loaded after 0.2 s, ready another 0.3 s after that, so 0.5 s
// in all. The three runs end at 0.1 s, 0.3 s and 0.7 s and so sample the state before the load,
// between the two reports and after both.
TEST(Publisher, TheSdkReportsLoadedThenReadyAndOnlyThenTheContinuationRuns) {
    ServicesWorld w;
    engine::LogCapture log;
    HadrelController glue;
    int continued = 0;
    glue.Init([&continued] { ++continued; });
    EXPECT_TRUE(HadrelController::initialized);
    w.Run(0.1f);
    EXPECT_EQ(continued, 0);
    // Network tracking must start with the loaded report, not with Init, so it is checked as false
    // here and as true one run later.
    EXPECT_FALSE(sdk::AdMediation::IsTrackingNetworkState());
    w.Run(0.2f); // loaded at 0.2 s
    EXPECT_TRUE(log.Contains("[HadrelController] OnHadrelLoadedEvent success: True error: None"));
    EXPECT_TRUE(sdk::AdMediation::IsTrackingNetworkState());
    EXPECT_EQ(continued, 0);
    w.Run(0.4f); // ready 0.3 s later
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(HadrelController::ready);
    EXPECT_TRUE(sdk::AdMediation::IsInitialized()) << "the publisher SDK starts the ad SDK";
    std::vector<std::string> names;
    // Each line of the file is one JSON object. ReadLines returns an empty list when the file is
    // missing, so a lost log fails the comparison below instead of throwing here.
    for (const std::string& line : servicestest::ReadLines("publisher_events.jsonl")) {
        names.push_back(nlohmann::json::parse(line)["name"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Consent", "Loaded", "Ready"}));
}

TEST(Publisher, AControllerThatReplacesAnotherStartsTheSdkAfresh) {
    // The next launch in one process makes its controller before the last launch's goes: it must still wait for
    // the SDK's load, as a first start does.
    ServicesWorld w;
    auto first = std::make_unique<HadrelController>();
    first->Init(nullptr);
    w.Run(1.0f);
    ASSERT_TRUE(HadrelController::initialized);
    ASSERT_TRUE(HadrelController::ready);
    // The second controller is built while the first is still alive, so the first one's destructor
    // runs when instance already points at its successor. That destructor must not clear the
    // pointer.
    auto second = std::make_unique<HadrelController>();
    first.reset();
    EXPECT_EQ(HadrelController::instance, second.get());
    // Both flags are static and were true a moment ago. If they survived the change of
    // controllers, the second Init could take the SDK for started and never wait for its reports.
    EXPECT_FALSE(HadrelController::initialized);
    EXPECT_FALSE(HadrelController::ready);
    int continued = 0;
    second->Init([&continued] { ++continued; });
    EXPECT_TRUE(HadrelController::initialized);
    w.Run(1.0f);
    EXPECT_EQ(continued, 1);
}

TEST(Publisher, RemoteSwitchesOverridesAndDefaults) {
    ServicesWorld w;
    EXPECT_EQ(HadrelController::GetConfigValue("IAPShop", 7), 7) << "without a controller the default";
    HadrelController glue;
    EXPECT_FALSE(HadrelController::IsRVTickets()) << "no remote value yet";
    // The settings start from TestSettings to keep the short delays, and the remote value is put
    // in before Init so that it is there when the SDK reports. One second then covers the 0.5 s
    // until ready.
    sdk::SdkSettings settings = servicestest::TestSettings();
    settings.publisher.remoteConfig = {{"IAPShop", 1}};
    sdk::SdkSettings::Set(settings);
    glue.Init(nullptr);
    w.Run(1.0f);
    EXPECT_TRUE(HadrelController::IsRVTickets());
    // Zero is the telling value: an override that counted only when nonzero would fall through to
    // the remote 1 and leave the tickets on.
    HadrelController::DebugSetConfigValue("IAPShop", 0);
    EXPECT_FALSE(HadrelController::IsRVTickets()) << "a stored override of 0 beats a remote 1";
}

// Unlike the tests above, nothing here calls Init on a controller. The game entry has to create
// it, wait for its ready report and bring up the services on the way to the menu.
TEST(Publisher, LoadingWaitsForTheReadyReportAndStartsTheServices) {
    ServicesWorld w;
    GameServices::ResetToStandIns();
    UserPrefs::SetApplicationVersionForTesting("1.3.0");
    ServicesSetup::Install();
    MainController* entry = MainController::CreateGameEntry();
    // The state machine may not exist during the first frames, so the pointer is tested before it
    // is asked for its state.
    auto inMenu = [entry] { return entry->GetStateMachine() && entry->GetStateMachine()->IsCurrent(StateId::Menu); };
    // The cap of 400 frames turns a loading sequence that never reaches the menu into a failed
    // assertion instead of an endless loop.
    for (int frames = 0; !inMenu() && frames < 400; ++frames) {
        w.Frame();
    }
    ASSERT_TRUE(inMenu());
    EXPECT_TRUE(HadrelController::ready);
    EXPECT_NE(Dromel::SessionManager::Instance(), nullptr);
    // This one is an assertion because the next line dereferences the pointer.
    ASSERT_NE(Dromel::AdController::ExistingInstance(), nullptr);
    EXPECT_TRUE(Dromel::AdController::ExistingInstance()->didConfigure);
    EXPECT_NE(DeepLinkingHandler::instance(), nullptr);
    bool appStart = false;
    for (const std::string& line : servicestest::ReadLines("analytics_events.jsonl")) {
        appStart = appStart || nlohmann::json::parse(line)["name"] == "AppStart";
    }
    EXPECT_TRUE(appStart);
    w.world.DestroyScene();
    GameServices::ResetToStandIns();
    UserPrefs::SetApplicationVersionForTesting("");
}

TEST(DeepLinks, OnlyTheExactParameterAfterTheFirstQuestionMarkSelects) {
    // The match is case-sensitive and covers the whole parameter. A second question mark ends it,
    // so "earthday?more" gives earthday, but an ampersand does not, so "earthday&x=1" stays
    // unknown.
    const std::vector<std::pair<std::string, DeepLinkingHandler::Param>> cases = {
        {"vexa://open?epicrace", DeepLinkingHandler::Param::epicrace},
        {"vexa://open?EpicRace", DeepLinkingHandler::Param::unknown},
        {"https://x.example/a?earthday?more", DeepLinkingHandler::Param::earthday},
        {"https://x.example/a?earthday&x=1", DeepLinkingHandler::Param::unknown},
        {"vexa://open", DeepLinkingHandler::Param::unknown},
        {"vexa://open?", DeepLinkingHandler::Param::unknown},
        {"vexa://open?../../etc/passwd", DeepLinkingHandler::Param::unknown},
    };
    engine::LogCapture log;
    for (const auto& [url, param] : cases) {
        EXPECT_EQ(DeepLinkingHandler::ParameterOf(url), param) << url;
    }
    // The count spans all seven calls. Five of them give unknown but only one error is logged, so
    // a parameter that merely matches nothing is not reported as an extraction error.
    EXPECT_EQ(log.Count("Deep Linking: error extracting parameter"), 1);
}

TEST(DeepLinks, AStartLinkIsPendingUntilResetAndASecondHandlerLeaves) {
    ServicesWorld w;
    // The start link has to be set before the handler is added, because the checks right after
    // AddComponent expect it to be taken up already, with no frame in between.
    sdk::DeepLinks::SetStartUrl("vexa://open?epicrace");
    auto* first = w.world.CreateObject("DeepLinkingHandler")->AddComponent<DeepLinkingHandler>();
    EXPECT_TRUE(first->isDeepLinkActivated);
    EXPECT_EQ(first->deeplinkParam, DeepLinkingHandler::Param::epicrace);

    auto* secondObject = w.world.CreateObject("DeepLinkingHandler");
    secondObject->AddComponent<DeepLinkingHandler>();
    w.Frame();
    EXPECT_EQ(DeepLinkingHandler::instance(), first);

    std::vector<DeepLinkingHandler::Param> raised;
    auto token =
        DeepLinkingHandler::OnDeepLinkActivated.Add([&raised](DeepLinkingHandler::Param p) { raised.push_back(p); });
    // Both links arrive before the frame runs. The unknown one must neither raise the event nor
    // replace the stored URL, so the earthday link is still the current one afterwards.
    sdk::DeepLinks::Activate("vexa://open?earthday");
    sdk::DeepLinks::Activate("vexa://open?nothing");
    w.Frame();
    EXPECT_EQ(raised, (std::vector<DeepLinkingHandler::Param>{DeepLinkingHandler::Param::earthday}));
    EXPECT_EQ(first->deeplinkURL, "vexa://open?earthday");
    first->ResetDeepLinkActivation();
    EXPECT_FALSE(first->isDeepLinkActivated);
    // The event is static and the callback holds a reference to the local vector, so it must be
    // removed before the test returns.
    DeepLinkingHandler::OnDeepLinkActivated.Remove(token);
}

TEST(AskForReviewBookkeeping, CountsUpFromTheStoredCount) {
    ServicesWorld w;
    // Reset drops only what is held in memory and leaves the preferences alone, so it stands for a
    // new launch. The stored 4 must therefore be read before it is raised, giving 5.
    AskForReview::Reset();
    UserPrefs::SetInt(AskForReview::COUNT_KEY, 4);
    AskForReview::UpdateCountAskForReview();
    EXPECT_EQ(UserPrefs::GetInt(AskForReview::COUNT_KEY), 5) << "a count never read is not overwritten with 0";
    EXPECT_FALSE(AskForReview::GetHasSeenAskForReview());
    AskForReview::SetHasSeenAskForReview();
    // After this reset the answer can only come from the preferences, which shows that the flag
    // was stored and not just remembered.
    AskForReview::Reset();
    EXPECT_TRUE(AskForReview::GetHasSeenAskForReview());
    AskForReview::Reset();
}

// The member w is constructed before SetUp and destroyed after TearDown, so the preferences and
// the world are available in both.
class ABGroups : public ::testing::Test {
protected:
    void SetUp() override { ABTesting::ResetForTesting(); }
    void TearDown() override {
        ABTesting::ResetForTesting();
        UserPrefs::SetApplicationVersionForTesting("");
    }
    // Plays one app start: the version must be in place before Init compares it, and the reset
    // clears the static state while the preferences stay, so consecutive calls behave like
    // launches of one install. Passing nullopt means that no segments were delivered.
    static void Launch(const std::string& version, const std::optional<GDPR::ABTestingData>& segments) {
        UserPrefs::SetApplicationVersionForTesting(version);
        ABTesting::ResetForTesting();
        ABTesting::Init(segments);
    }
    // Every segment gets a value, some of them 0, because 0 counts as present. A missing segment
    // is -1, as the partial case below uses.
    static GDPR::ABTestingData Complete() {
        GDPR::ABTestingData s;
        s.SegmentMod2 = s.SegmentMod3 = s.SegmentMod4 = s.SegmentMod5 = 1;
        s.SegmentMod6 = s.SegmentMod7 = s.SegmentMod8 = s.SegmentMod9 = 0;
        return s;
    }
    ServicesWorld w;
};

TEST_F(ABGroups, ANewInstallWithCompleteSegmentsJoinsTheNewGroupAndStaysThere) {
    Launch("1.3.0", Complete());
    EXPECT_EQ(ABTesting::GetABMain(), ABTesting::ABMain::New);
    EXPECT_EQ(UserPrefs::GetString(ABTesting::versionPPKey), "1.3.0");
    for (int launch = 0; launch < 3; ++launch) {
        // These launches bring no segments at all, so New can only come from the group stored by
        // the first launch.
        Launch("1.3.0", std::nullopt);
        EXPECT_EQ(ABTesting::GetABMain(), ABTesting::ABMain::New);
    }
    Launch("1.4.0", Complete()); // an update always ends in the old groups
    EXPECT_EQ(ABTesting::GetABMain(), ABTesting::ABMain::Old);
    EXPECT_TRUE(ABTesting::isNewVersion);
}

TEST_F(ABGroups, IncompleteOrMissingSegmentsGiveTheOldGroups) {
    GDPR::ABTestingData partial = Complete();
    partial.SegmentMod7 = -1;
    for (const std::optional<GDPR::ABTestingData>& segments :
         {std::optional<GDPR::ABTestingData>(partial), std::optional<GDPR::ABTestingData>()}) {
        // Without this the second case would find the first one's record and would no longer be a
        // new install.
        UserPrefs::DeleteAll();
        Launch("1.3.0", segments);
        EXPECT_TRUE(ABTesting::isNewInstall);
        EXPECT_EQ(ABTesting::GetABMain(), ABTesting::ABMain::Old);
        // The old group is written down as well, not merely used as a fallback for this launch.
        EXPECT_TRUE(UserPrefs::HasKey(ABTesting::PersistentData::STORAGE_KEY));
    }
}

TEST_F(ABGroups, DebugMarkActsOnlyAfterInit) {
    ABTesting::Debug_Mark();
    EXPECT_FALSE(UserPrefs::HasKey(ABTesting::PersistentData::STORAGE_KEY));
    Launch("1.3.0", Complete());
    // The launch before put the install in the new group, as the first test of this fixture shows.
    // The mark has to change that and store it, since the next launch reads Old.
    ABTesting::Debug_Mark();
    Launch("1.3.0", std::nullopt);
    EXPECT_EQ(ABTesting::GetABMain(), ABTesting::ABMain::Old);
}

} // namespace
} // namespace Vexa
