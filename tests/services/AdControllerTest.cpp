// The rewarded flow end to end through the ad-mediation stand-in: which results listeners see, when a reward is
// granted (once, for its own placement, only in the foreground), failures, capping and the overlay's timing.

#include "services/AdController.h"

#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "sdk/AdMediation.h"
#include "sdk/SdkSettings.h"
#include "services/AdControllerUI.h"
#include "services/RewardedRequest.h"
#include "services/SessionManager.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Dromel {
namespace {

using servicestest::ServicesWorld;

// One reported result, reduced to the parts the tests compare.
struct Seen {
    AdResult result;
    std::string location;
    AdFailReason reason;
};

class RewardedFlow : public ::testing::Test {
protected:
    void SetUp() override {
        SessionManager::Create();
        ads = AdController::Instance();
        // The controller is initialised before mediation starts, and the listener is added before
        // the first Run, so neither misses what the first load reports.
        ads->Init();
        sdk::AdMediation::Init("");
        token = ads->RewardedResultEvent.Add([this](const AdViewInfo& info) {
            // Fetched results are left out, so the recorded sequence holds only what follows from
            // a show request.
            if (info.result != AdResult::Fetched) {
                seen.push_back({info.result, info.adLocation, info.adFailReason});
            }
        });
        w.Run(0.3f); // the first video loads
    }

    // Starts again from the test settings, so changes made by an earlier call do not accumulate.
    // Each step is a time in seconds after the show, a callback name and a placement, where an
    // empty placement stands for the one being shown.
    void UseScript(std::vector<sdk::AdScriptStep> steps) {
        sdk::SdkSettings settings = servicestest::TestSettings();
        settings.adMediation.outcome = "script";
        settings.adMediation.script = std::move(steps);
        sdk::SdkSettings::Set(settings);
    }

    void Show(AdPlacement placement = AdPlacement::skip_RV) {
        // Counts how often the reward action runs, which must be at most once per show however
        // many reward callbacks arrive.
        request.Show(placement, [this] { ++grants; });
    }

    // Keeps the order and drops location and reason, so that a whole sequence can be compared in
    // one expectation.
    std::vector<AdResult> Results() const {
        std::vector<AdResult> results;
        for (const Seen& s : seen) {
            results.push_back(s.result);
        }
        return results;
    }

    ServicesWorld w;
    AdController* ads = nullptr;
    engine::EventToken token;
    std::vector<Seen> seen;
    RewardedRequest request;
    int grants = 0;
};

using R = AdResult;

TEST_F(RewardedFlow, ScriptedSequencesGrantExactlyWhenTheyShould) {
    struct Case {
        const char* name;
        std::vector<sdk::AdScriptStep> script;
        std::vector<AdResult> expected;
        int grants;
    };
    // A grant needs a reward for the shown placement plus either a close, in whichever order the
    // two come, or the fallback 20 s after the reward. With a reward at 1 s the fallback acts at
    // about 21 s, so a close at 23 s comes too late to matter. Further rewards are reported but
    // not granted again.
    const std::vector<Case> cases = {
        {"reward then close",
         {{0, "opened", ""}, {1, "rewarded", ""}, {3, "closed", ""}},
         {R::Opened, R::RewardedReceivedReward, R::RewardedClosed, R::RewardedFinished_GiveReward},
         1},
        {"close then reward",
         {{0, "opened", ""}, {1, "closed", ""}, {2, "rewarded", ""}},
         {R::Opened, R::RewardedClosed, R::RewardedReceivedReward, R::RewardedFinished_GiveReward},
         1},
        {"close without reward",
         {{0, "opened", ""}, {1, "closed", ""}},
         {R::Opened, R::RewardedClosed, R::RewardedFinished_NoReward},
         0},
        {"reward only: the fallback grants",
         {{0, "opened", ""}, {1, "rewarded", ""}},
         {R::Opened, R::RewardedReceivedReward, R::RewardedFinished_GiveReward},
         1},
        {"reward twice",
         {{0, "opened", ""}, {1, "rewarded", ""}, {1.5f, "rewarded", ""}, {2, "closed", ""}},
         {R::Opened, R::RewardedReceivedReward, R::RewardedReceivedReward, R::RewardedClosed,
          R::RewardedFinished_GiveReward},
         1},
        {"a late second reward after the pair",
         {{0, "opened", ""}, {1, "rewarded", ""}, {2, "closed", ""}, {4, "rewarded", ""}},
         {R::Opened, R::RewardedReceivedReward, R::RewardedClosed, R::RewardedFinished_GiveReward,
          R::RewardedReceivedReward},
         1},
        {"a close after the fallback already granted",
         {{0, "opened", ""}, {1, "rewarded", ""}, {23, "closed", ""}},
         {R::Opened, R::RewardedReceivedReward, R::RewardedFinished_GiveReward, R::RewardedClosed},
         1},
        {"a reward for another placement",
         {{0, "opened", ""}, {1, "rewarded", "Revive"}, {2, "closed", ""}},
         {R::Opened, R::RewardedReceivedReward, R::RewardedClosed, R::RewardedFinished_NoReward},
         0},
        {"the SDK fails to show", {{0, "showFailed", ""}}, {R::Failed}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        grants = 0;
        // The script is set before the restart below, so the video loaded for this case already
        // runs under it.
        UseScript(c.script);
        sdk::AdMediation::Reset(); // a script without a close leaves its video showing
        sdk::AdMediation::Init("");
        w.Run(0.3f);
        ASSERT_TRUE(ads->CanShowRewarded(AdPlacement::skip_RV));
        Show();
        // Outlasts the latest scripted step at 23 s and also a fallback counted from the late
        // second reward (4 s + 20 s = 24 s), so a second grant would be noticed.
        w.Run(30.0f);
        EXPECT_EQ(Results(), c.expected);
        EXPECT_EQ(grants, c.grants);
        EXPECT_FALSE(ads->adControllerUI->IsCanvasEnabled()) << "no overlay is left up";
        for (const Seen& s : seen) {
            // The final result names the placement that was requested, even in the case where the
            // reward callback named Revive.
            if (s.result == R::RewardedFinished_GiveReward || s.result == R::RewardedFinished_NoReward) {
                EXPECT_EQ(s.location, "skip_RV");
                EXPECT_EQ(s.reason, AdFailReason::None);
            }
            if (s.result == R::Failed) {
                EXPECT_EQ(s.reason, AdFailReason::SDKCallbackError);
            }
        }
    }
}

TEST_F(RewardedFlow, TheFallbackWaitsTwentySecondsOfRealTimeEvenAtTimeScaleZero) {
    UseScript({{0, "opened", ""}, {1, "rewarded", ""}});
    // Game time stands still from here on, so the fallback can only finish if it counts real time.
    engine::Time::SetTimeScale(0.0f);
    Show();
    w.Run(20.5f); // reward at 1 s: 19.5 s later still nothing
    EXPECT_EQ(grants, 0);
    // Brings the total to 21.5 s, past the 21 s at which the fallback is due.
    w.Run(1.0f);
    EXPECT_EQ(grants, 1);
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(RewardedFlow, ARewardIsGrantedOnlyOnceTheAppIsBackInTheForeground) {
    UseScript({{0, "opened", ""}, {1, "rewarded", ""}, {2, "closed", ""}});
    Show();
    // Places the pause between the reward at 1 s and the close at 2 s.
    w.Run(1.5f);
    w.SetPaused(true);
    w.Run(30.0f); // close, pairing and the fallback's time all pass in the background
    EXPECT_EQ(grants, 0);
    w.SetPaused(false);
    // A single frame after the return is still too early, because the grant waits out a short
    // delay that starts in the foreground.
    w.Frame();
    EXPECT_EQ(grants, 0) << "0.1 s after coming back, not at once";
    w.Run(0.3f);
    EXPECT_EQ(grants, 1);
}

TEST_F(RewardedFlow, LeavingThroughTheOverlayAfterTheRewardStillGrantsItOnce) {
    // The reward arrives at 1 s; the player leaves through the overlay at 5.5 s; the SDK's own close comes at
    // the given time, or never. Whatever the order of close and fallback, the reward is granted exactly once.
    struct Case {
        const char* name;
        float sdkClose; // seconds after the show; < 0: never
        std::vector<AdResult> expected;
        float grantedBy; // seconds after the show
    };
    const std::vector<Case> cases = {
        {"no close: the fallback grants",
         -1.0f,
         {R::Opened, R::RewardedReceivedReward, R::RewardedFinished_NoReward, R::RewardedFinished_GiveReward},
         21.5f},
        {"the close before the fallback pairs",
         8.0f,
         {R::Opened, R::RewardedReceivedReward, R::RewardedFinished_NoReward, R::RewardedClosed,
          R::RewardedFinished_GiveReward},
         8.5f},
        {"a close after the fallback grants nothing more",
         23.0f,
         {R::Opened, R::RewardedReceivedReward, R::RewardedFinished_NoReward, R::RewardedFinished_GiveReward,
          R::RewardedClosed},
         21.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        grants = 0;
        std::vector<sdk::AdScriptStep> script = {{0, "opened", ""}, {1, "rewarded", ""}};
        // A negative time leaves the close out of the script altogether, so only the fallback can
        // settle the reward.
        if (c.sdkClose >= 0.0f) {
            script.push_back({c.sdkClose, "closed", ""});
        }
        UseScript(script);
        sdk::AdMediation::Reset();
        sdk::AdMediation::Init("");
        w.Run(0.3f);
        Show();
        // The overlay's close button is due at 5 s. This checks at 4.5 s that it is still hidden,
        // and the next second brings the player to 5.5 s.
        w.Run(4.5f);
        EXPECT_FALSE(ads->adControllerUI->IsCloseButtonVisible()) << "the close button keeps the first 5 s delay";
        w.Run(1.0f);
        ASSERT_TRUE(ads->adControllerUI->IsCloseButtonVisible());
        ads->adControllerUI->OnButtonClose();
        // Leaving early is reported as no reward at once, although the reward callback has already
        // come. The later GiveReward corrects that, so a listener has to accept both for one show.
        EXPECT_EQ(seen.back().result, R::RewardedFinished_NoReward);
        EXPECT_EQ(grants, 0);
        EXPECT_TRUE(request.IsWaiting()) << "the reward is still owed";
        // 5.5 s have passed, so this stops 0.6 s before the expected grant. For 21.5 that is 15.4
        // s more, or 20.9 s in total, just before the fallback at 21 s; for 8.5 it is 7.9 s, just
        // before the close at 8 s.
        w.Run(c.grantedBy - 5.5f - 0.6f);
        EXPECT_EQ(grants, 0) << "not before the close or the fallback";
        w.Run(1.2f);
        EXPECT_EQ(grants, 1);
        // Lets the close at 23 s arrive in the last case, so that a second grant from it would be
        // counted.
        w.Run(30.0f);
        EXPECT_EQ(Results(), c.expected);
        EXPECT_EQ(grants, 1);
        EXPECT_FALSE(request.IsWaiting());
        EXPECT_FALSE(ads->adControllerUI->IsCanvasEnabled());
    }
}

TEST_F(RewardedFlow, ClosingTheOverlayBeforeTheSdkAnswersFailsWithNoSdkCallback) {
    // The opening is scripted for 60 s, far beyond the moment the player closes the overlay, so
    // the SDK has said nothing by then.
    UseScript({{60, "opened", ""}});
    Show();
    w.Run(5.5f);
    ads->adControllerUI->OnButtonClose();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].result, R::Failed);
    // Without any callback the show counts as failed, unlike an exit after the opening, which ends
    // in RewardedFinished_NoReward.
    EXPECT_EQ(seen[0].reason, AdFailReason::NoSDKCallback);
}

TEST_F(RewardedFlow, RequestsThatCannotBeServedFailBeforeShowReturns) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        AdPlacement placement;
        AdFailReason reason;
        bool noConnectionView;
    };
    const std::vector<Case> cases = {
        {"no network", [] { engine::Network::SetReachabilityOverride(engine::Reachability::None); },
         AdPlacement::skip_RV, AdFailReason::NoConnection, true},
        {"no video loaded",
         [] {
             // Restarting mediation drops the loaded video. No time runs before the request, so
             // the new load cannot have finished.
             sdk::AdMediation::Reset();
             sdk::AdMediation::Init("");
         },
         AdPlacement::skip_RV, AdFailReason::NoFill, false},
        {"delayed placement early in the session", [] {}, AdPlacement::Delayed_Rewarded, AdFailReason::PlacementCapped,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        c.arrange();
        EXPECT_FALSE(ads->CanShowRewarded(c.placement));
        // Nothing is run between this call and the checks, so the failure has to be reported
        // before Show returns.
        Show(c.placement);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].result, R::Failed);
        EXPECT_EQ(seen[0].reason, c.reason);
        EXPECT_EQ(seen[0].location, ToString(c.placement));
        // Only the missing network opens the no-connection view; the other two failures must leave
        // it closed.
        EXPECT_EQ(ads->adControllerUI->currentOpenView == AdControllerUI::ViewType::noConnection, c.noConnectionView);
        EXPECT_FALSE(request.IsWaiting());
        // Clears the overlay and the network override for the next case. The 0.3 s below loads a
        // video again, so the delayed placement fails for its cap and not for want of a video.
        ads->adControllerUI->OnButtonClose();
        engine::Network::SetReachabilityOverride(engine::Reachability::LocalNetwork);
        w.Run(0.3f);
    }
}

TEST_F(RewardedFlow, APlacementIsCappedByNameAfterItsShows) {
    sdk::SdkSettings settings = servicestest::TestSettings();
    // The cap is looked up by placement name, and one completed show uses it up.
    settings.adMediation.placementCaps = {{"skip_RV", 1}};
    sdk::SdkSettings::Set(settings);
    Show(AdPlacement::skip_RV);
    w.Run(3.0f);
    ASSERT_EQ(grants, 1);
    EXPECT_FALSE(ads->CanShowRewarded(AdPlacement::skip_RV));
    // That another placement can be shown also proves a new video is loaded, so the refusal above
    // comes from the cap.
    EXPECT_TRUE(ads->CanShowRewarded(AdPlacement::Revive)) << "capping is per placement";
    seen.clear();
    Show(AdPlacement::skip_RV);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].reason, AdFailReason::PlacementCapped);
}

TEST_F(RewardedFlow, DelayedRewardedFollowsTheSdkOnlyAfterTwoMinutesOfPlay) {
    // SetUp has already run 0.3 s, so play time is about 119.3 s here and about 120.8 s after the
    // next run, one value on each side of the two-minute limit.
    w.Run(119.0f);
    EXPECT_LE(SessionManager::CurrentPlayTime(), 120.0f);
    EXPECT_FALSE(ads->CanShowRewarded(AdPlacement::Delayed_Rewarded));
    w.Run(1.5f);
    EXPECT_GT(SessionManager::CurrentPlayTime(), 120.0f);
    EXPECT_TRUE(ads->CanShowRewarded(AdPlacement::Delayed_Rewarded));
}

TEST_F(RewardedFlow, TheVideoHoldsTheRewardedAdStatusAndAudioUntilItCloses) {
    std::vector<bool> audio;
    ads->AdAudioEvent.Add([&audio](bool playing) { audio.push_back(playing); });
    // Gives the session a known status, so that its return after the video can be checked.
    SessionManager::SetSessionStatus(GameSessionStatus::LevelPlay);
    Show(); // the default outcome plays the video to its end
    w.Run(0.3f);
    EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::RewardedAd);
    w.Run(3.0f);
    EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::LevelPlay);
    // Exactly one start and one stop: a repeated report in either direction would lengthen the
    // list.
    EXPECT_EQ(audio, (std::vector<bool>{true, false}));
    EXPECT_EQ(grants, 1);
}

TEST_F(RewardedFlow, BackgroundTellsTheSdkAndSetsThePlayTimeSegment) {
    w.Run(150.0f);
    w.SetPaused(true);
    EXPECT_TRUE(sdk::AdMediation::IsApplicationPaused());
    // 150 s is two and a half minutes, and the segment holds whole minutes cut down, not rounded.
    // The value is read right after pausing, with no frame in between.
    EXPECT_EQ(sdk::AdMediation::GetSegment().customFields.at("TotalPlayTimeMinutes"), "2");
    w.SetPaused(false);
    EXPECT_FALSE(sdk::AdMediation::IsApplicationPaused());
}

// The overlay alone.
class Overlay : public ::testing::Test {
protected:
    ServicesWorld w;
    // Declared below w because the initialiser uses its world, and members are initialised in the
    // order of their declaration.
    AdControllerUI* ui = w.world.CreateObject("AdControllerUI")->AddComponent<AdControllerUI>();
};

TEST_F(Overlay, ASecondRequestForTheOpenViewKeepsTheFirstDelayAndTakesTheNewAction) {
    std::string ran;
    ui->ShowUnderAdView(
        true, [&ran] { ran += "first"; }, 5.0f);
    w.Run(3.0f);
    ui->ShowUnderAdView(
        true, [&ran] { ran += "second"; }, 1.0f);
    // 4.5 s after the first request. The second request's own 1 s delay would have shown the
    // button at 4 s, so a hidden button means that the first delay still counts.
    w.Run(1.5f);
    EXPECT_FALSE(ui->IsCloseButtonVisible());
    // Now at 5.2 s, just past the original 5 s. Had the second request restarted that delay, the
    // button would be due at 8 s.
    w.Run(0.7f);
    EXPECT_TRUE(ui->IsCloseButtonVisible());
    ui->OnButtonClose();
    // The new action replaced the old one; if both were kept, the text would contain "first" as
    // well.
    EXPECT_EQ(ran, "second");
    EXPECT_FALSE(ui->IsCanvasEnabled());
    EXPECT_EQ(ui->currentOpenView, AdControllerUI::ViewType::none);
}

TEST_F(Overlay, TheCloseButtonAppearsAtTimeScaleZeroAndClosesWithoutAnAction) {
    engine::Time::SetTimeScale(0.0f);
    // The view has no action attached, so closing it must only hide the overlay and not try to
    // call an empty function.
    ui->ShowNoConnectionView(true, nullptr, 3.0f);
    w.Run(3.2f);
    EXPECT_TRUE(ui->IsCloseButtonVisible());
    ui->OnButtonClose();
    EXPECT_FALSE(ui->IsCanvasEnabled());
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(Overlay, HidingTheViewThatIsNotOpenLeavesTheOpenOne) {
    ui->ShowUnderAdView(true, nullptr, 5.0f);
    // Asks to hide a view that is not showing. It must not touch the overlay, which now belongs to
    // the under-ad view.
    ui->ShowNoConnectionView(false, nullptr, 0.0f);
    EXPECT_EQ(ui->currentOpenView, AdControllerUI::ViewType::underAd);
    EXPECT_TRUE(ui->IsCanvasEnabled());
    ui->ShowNoConnectionView(true, nullptr, 3.0f); // switching over restarts the delay
    w.Run(2.0f);
    EXPECT_FALSE(ui->IsCloseButtonVisible());
    // 3.2 s after the switch, the button follows the new 3 s delay; the 5 s of the first view
    // would still be running.
    w.Run(1.2f);
    EXPECT_TRUE(ui->IsCloseButtonVisible());
}

} // namespace
} // namespace Dromel
