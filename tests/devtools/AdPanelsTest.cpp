// The ad and offline-earnings test panels against the ad-mediation stand-in and the offline-earnings controller:
// the lines before any ad, a rewarded video that opens, closes and grants, two requests in a row, and the
// authorisation asked from the offline panel.

#include "devtools/scenes/AdTestingUI.h"
#include "devtools/scenes/OfflineEarningsTestingUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "flow/OfflineEarningsController.h"
#include "sdk/AdMediation.h"
#include "sdk/SdkSettings.h"
#include "services/AdController.h"
#include "services/SessionManager.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

namespace {

using Dromel::AdResult;
using Vexa::AdTestingUI;
using Vexa::DevGuiPanel;

std::string TextOf(const DevGuiPanel& panel, std::string_view prefix) {
    const Vexa::DevGuiElement* element = panel.FindPrefix(prefix);
    return element ? element->text : "<missing " + std::string(prefix) + ">";
}

class AdPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdk::AdMediation::Init("");
        engine::GameObject* go = w.world.CreateObject("AdTestingUI");
        music = go->AddComponent<engine::AudioSource>();
        panel = go->AddComponent<AdTestingUI>();
        panel->musicSource = music;
        w.Run(0.3f); // the panel starts, the first video loads
    }

    void Script(std::vector<sdk::AdScriptStep> steps) {
        sdk::SdkSettings settings = servicestest::TestSettings();
        settings.adMediation.outcome = "script";
        settings.adMediation.script = std::move(steps);
        sdk::SdkSettings::Set(settings);
    }

    /// Opens the panel and presses "Show rewarded".
    void ShowRewarded() {
        panel->isOpen = true;
        ASSERT_TRUE(panel->BuildGui().Click("Show rewarded"));
    }

    servicestest::ServicesWorld w;
    engine::AudioSource* music = nullptr;
    AdTestingUI* panel = nullptr;
};

TEST_F(AdPanelTest, ClosedPanelOpensAndBeforeAnyAdNamesUnknown) {
    EXPECT_EQ(panel->uiUnit, 1280 / 100);
    DevGuiPanel closed = panel->BuildGui();
    ASSERT_EQ(closed.Elements().size(), 1u);
    EXPECT_TRUE(closed.Click("Ads"));
    ASSERT_TRUE(panel->isOpen);

    DevGuiPanel open = panel->BuildGui();
    EXPECT_EQ(TextOf(open, "RV prev: "), "RV prev: Unknown");
    EXPECT_EQ(TextOf(open, "RV result: "), "RV result: Unknown");
    EXPECT_EQ(TextOf(open, "Int Show Time: "), "Int Show Time: 0");
    // The elapsed line counts from the game's start while no result arrived.
    const std::string elapsed = TextOf(open, std::to_string(static_cast<int>(engine::Time::TimeSinceStart())));
    EXPECT_NE(elapsed.find(" since close!"), std::string::npos) << elapsed;
    EXPECT_TRUE(open.Click("X"));
    EXPECT_FALSE(panel->isOpen);
}

TEST_F(AdPanelTest, RewardedVideoThatGrantsRecordsPlayTimesAndResult) {
    Script({{0, "opened", ""}, {1, "rewarded", ""}, {3, "closed", ""}});
    ShowRewarded();
    w.Run(0.5f);
    const float atOpen = panel->timeOnAdShow;
    EXPECT_GT(atOpen, 0.0f);
    EXPECT_EQ(panel->lastRewardedResultAction, "");
    w.Run(4.0f);
    EXPECT_EQ(panel->lastRewardedResult, AdResult::RewardedFinished_GiveReward);
    EXPECT_EQ(panel->lastRewardedResultAction, "Closed give reward!");
    // The close came about three seconds of play after the opening.
    EXPECT_NEAR(panel->timeOnAdCallback - atOpen, 3.0f, 0.35f);
    const float rewardedAt = panel->lastRewardedResultTimestamp;
    EXPECT_GT(rewardedAt, 0.0f);

    panel->isOpen = true;
    DevGuiPanel open = panel->BuildGui();
    EXPECT_EQ(TextOf(open, "RV result: "), "RV result: RewardedFinished_GiveReward");
    EXPECT_NE(open.Find("Closed give reward!"), nullptr);

    // A second request: the previous line names the first flow's last result until the second one ends.
    ShowRewarded();
    open = panel->BuildGui();
    EXPECT_EQ(TextOf(open, "RV prev: "), "RV prev: RewardedFinished_GiveReward");
    EXPECT_EQ(TextOf(open, "RV result: "), "RV result: Unknown");
}

TEST_F(AdPanelTest, PressingShowTwiceWithoutAnswerKeepsUnknownAsPrevious) {
    Script({{5, "opened", ""}});
    ShowRewarded();
    ShowRewarded();
    EXPECT_EQ(panel->prevRewardedResult, AdResult::Unknown);
}

TEST_F(AdPanelTest, AdAudioSilencesTheMusic) {
    Dromel::AdController* ads = Dromel::AdController::Instance();
    ads->AdAudioEvent.Invoke(true);
    EXPECT_EQ(music->volume, 0.0f);
    ads->AdAudioEvent.Invoke(false);
    EXPECT_EQ(music->volume, 1.0f);
}

TEST_F(AdPanelTest, DestroyedPanelNoLongerListens) {
    Dromel::AdController* ads = Dromel::AdController::Instance();
    const int audioListeners = ads->AdAudioEvent.Count();
    const int resultListeners = ads->RewardedResultEvent.Count();
    engine::Object::DestroyImmediate(panel);
    EXPECT_EQ(ads->AdAudioEvent.Count(), audioListeners - 1);
    EXPECT_EQ(ads->RewardedResultEvent.Count(), resultListeners - 1);

    // The music source outlives the panel: an ad starting now must leave its volume alone.
    music->volume = 0.5f;
    ads->AdAudioEvent.Invoke(true);
    EXPECT_EQ(music->volume, 0.5f);
    Dromel::AdViewInfo info;
    info.result = AdResult::Opened;
    ads->RewardedResultEvent.Invoke(info);
    EXPECT_EQ(music->volume, 0.5f);
}

TEST(OfflineEarningsPanelTest, ShowsFlagsAndEarningsAndAsksForAuthorisation) {
    servicestest::ServicesWorld w;
    Dromel::SessionManager::Create();
    Vexa::OfflineEarningsController* controller = Vexa::OfflineEarningsController::Create();
    auto* panel = w.world.CreateObject("Panel")->AddComponent<Vexa::OfflineEarningsTestingUI>();
    panel->offlineEarningsController = controller;
    w.Frame();
    ASSERT_TRUE(panel->isOpen);

    DevGuiPanel gui = panel->BuildGui();
    EXPECT_EQ(TextOf(gui, "Auth:"), "Auth:request False, granted False");
    EXPECT_EQ(TextOf(gui, "0 earnings"), "0 earnings!");

    ASSERT_TRUE(gui.Click("Request authorisation"));
    w.Run(0.3f); // granted a frame later
    EXPECT_EQ(TextOf(panel->BuildGui(), "Auth:"), "Auth:request True, granted True");

    EXPECT_TRUE(panel->BuildGui().Click("X"));
    EXPECT_TRUE(panel->BuildGui().Click("Ads"));
    EXPECT_TRUE(panel->isOpen);
}

} // namespace
