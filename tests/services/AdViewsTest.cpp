// The ad views on the stand-in SDK: the overlay's look follows the rewarded flow, the desktop's playing video
// shows and closes early without a reward, a rewarded button follows the ticket flag and the ad availability,
// and the spent ticket's flight ends at the upper middle of the screen.

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "sdk/AdMediation.h"
#include "sdk/PublisherSdk.h"
#include "sdk/SdkSettings.h"
#include "services/AdController.h"
#include "services/AdControllerUI.h"
#include "services/RewardedRequest.h"
#include "services/SessionManager.h"
#include "tests/services/ServicesFixture.h"
#include "ui/UI.h"
#include "ui/LoadingDots.h"
#include "ui/UIButton.h"
#include "ui/ads/AdControllerUIView.h"
#include "ui/ads/AdUITemplate.h"
#include "ui/ads/AdVideoScreen.h"
#include "ui/ads/PublisherSdkScreens.h"
#include "ui/ads/RewardedAdButton.h"
#include "ui/ads/RewardedAdTicket.h"
#include "ui/ads/RewardedAdTicketAni.h"

#include <gtest/gtest.h>

namespace Vexa {
namespace {

using Dromel::AdController;
using Dromel::AdPlacement;
using servicestest::ServicesWorld;

// The flight test works out its expected end point from these two sizes: half of 1080 is 540
// across, and 0.85 of 1920 is 1632 up.
constexpr int SCREEN_W = 1080;
constexpr int SCREEN_H = 1920;

// Fixture that runs the views inside a full services world. The interface system is a member of
// the fixture but is registered with the world by address. Members are destroyed in reverse order,
// so uiSystem dies before the world does, and the destructor has to unregister it first.
class AdViews : public ::testing::Test {
protected:
    AdViews() {
        // The window reports another size than the display the interface is laid out on (as offscreen runs do):
        // screen points follow the display.
        engine::Input::State().SetScreen({SCREEN_H, SCREEN_W, SCREEN_H, SCREEN_W, 0.0f});
        engine::Display::SetSize(SCREEN_W, SCREEN_H);
        w.world.AddSystem(&uiSystem);
        // The ticket flag is static and outlives a test. It is cleared here as well as in the
        // destructor, so the starting state does not depend on which test ran before.
        RewardedAdButton::rewardedAdTicketAvailable = false;
    }
    ~AdViews() override {
        w.world.RemoveSystem(&uiSystem);
        // Tweens and the time scale are global too. Two tests leave the time scale at 0, and
        // without this reset the next test would start with a stopped game clock.
        engine::Tweens::Reset();
        engine::Time::SetTimeScale(1.0f);
        RewardedAdButton::rewardedAdTicketAvailable = false;
    }

    /// The wrapper with its overlay from the template, the SDK started and its first video loaded.
    AdController* StartAds() {
        // The order matters: the session manager and the wrapper exist before the mediation SDK
        // starts, and the 0.3 s then let the first video load. A test that needs other settings
        // during start-up or loading has to set them before calling this.
        Dromel::SessionManager::Create();
        AdController* ads = AdController::Instance();
        ads->Init();
        sdk::AdMediation::Init("");
        w.Run(0.3f);
        return ads;
    }

    // Invokes the click event directly, without a pointer event or hit test. It therefore proves
    // nothing about whether the player could reach the button, which is why the tests check that a
    // delayed close button is active before they click it.
    static void Click(UIButton* button) { button->GetComponent<engine::Button>()->onClick.Invoke(); }

    ServicesWorld w;
    engine::UiSystem uiSystem;
};

// Follows one rewarded show from start to finish: everything is off beforehand, overlay and video
// are up one frame after the request, and everything is off again once the reward has been given.
TEST_F(AdViews, OverlayComesFromItsTemplateAndFollowsTheRewardedFlow) {
    AdController* ads = StartAds();
    auto* view = ads->adControllerUI->GetComponent<AdControllerUIView>();
    ASSERT_NE(view, nullptr);
    auto* video = ads->adControllerUI->GetGameObject()->GetComponentInChildren<AdVideoScreen>(true);
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(view->canvas->IsEnabled());

    Dromel::RewardedRequest request;
    // Counts the grants instead of setting a flag, so a reward given twice fails the test just as
    // a missing one does.
    int grants = 0;
    request.Show(AdPlacement::skip_RV, [&] { ++grants; });
    w.Frame();
    EXPECT_TRUE(view->canvas->IsEnabled());
    EXPECT_FALSE(view->buttonClose->GetGameObject()->ActiveSelf()); // the close waits for its delay
    EXPECT_TRUE(view->loadingDots->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(video->IsShown());
    EXPECT_TRUE(video->canvas->IsEnabled());
    // The player reads what earns the reward, not the placement's internal name.
    EXPECT_EQ(video->hintLabel->GetText(), "WATCH TO THE END FOR YOUR REWARD");

    w.Run(2.0f); // video 1 s, then reward and close
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(view->canvas->IsEnabled());
    EXPECT_FALSE(video->IsShown());
    EXPECT_FALSE(video->canvas->IsEnabled());
}

// Covers two paths on the same overlay: a show that fails must take the overlay down again without
// a reward, and the overlay must then still work when it is opened directly.
TEST_F(AdViews, FailedShowLeavesNoOverlayAndTheCloseButtonPopsInAtTimeScaleZero) {
    AdController* ads = StartAds();
    auto* view = ads->adControllerUI->GetComponent<AdControllerUIView>();
    sdk::SdkSettings settings = servicestest::TestSettings();
    // Set after the ads have started, so the first video loads under the normal settings and it is
    // the show that fails.
    settings.adMediation.outcome = "showFail";
    sdk::SdkSettings::Set(settings);
    Dromel::RewardedRequest request;
    int grants = 0;
    request.Show(AdPlacement::skip_RV, [&] { ++grants; });
    w.Run(0.5f);
    EXPECT_FALSE(view->canvas->IsEnabled());
    EXPECT_EQ(grants, 0);

    // The look's close button: shown after the delay in real time, its icon grown to full size, and its click
    // reaches the overlay's logic.
    engine::Time::SetTimeScale(0.0f);
    bool closed = false;
    // Opens the overlay without the SDK: with a close button, a callback for its click and a delay
    // of 1 s. With the time scale at 0, both the delay and the icon's growth can finish only if
    // they run on unscaled time.
    ads->adControllerUI->ShowUnderAdView(
        true, [&] { closed = true; }, 1.0f);
    w.Run(0.5f);
    EXPECT_FALSE(view->buttonClose->GetGameObject()->ActiveSelf());
    // This brings the total to 1.5 s: the 1 s delay has passed and the remaining 0.5 s is enough
    // for the icon to reach full scale.
    w.Run(1.0f);
    ASSERT_TRUE(view->buttonClose->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(view->closeButtonImage->GetTransform()->GetLocalScale().x, 1.0f, 1e-3f);
    Click(view->buttonClose);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(view->canvas->IsEnabled());
}

// Leaves a video before its end. The close button must stay hidden until the allowed moment, and
// closing early must not lead to a grant, even much later.
TEST_F(AdViews, PlayingVideoClosesEarlyOnlyOnceAllowedAndThenGrantsNothing) {
    sdk::SdkSettings settings = servicestest::TestSettings();
    // A 5 s video that may be closed after 1 s leaves room to look at both sides of the limit: 0.5
    // s is too early and 1.5 s is allowed. The settings are in place before the ads start.
    settings.adMediation.videoSeconds = 5.0f;
    settings.adMediation.closeAllowedSeconds = 1.0f;
    sdk::SdkSettings::Set(settings);
    AdController* ads = StartAds();
    auto* video = ads->adControllerUI->GetGameObject()->GetComponentInChildren<AdVideoScreen>(true);
    Dromel::RewardedRequest request;
    int grants = 0;
    request.Show(AdPlacement::skip_RV, [&] { ++grants; });
    w.Run(0.5f);
    EXPECT_FALSE(video->buttonClose->GetGameObject()->ActiveSelf());
    // After 0.5 s there are 4.5 s left, which round up to 5. At 1.5 s there are 3.5 s left, which
    // round up to 4.
    EXPECT_EQ(video->countdownLabel->GetText(), "REWARD IN 5");
    w.Run(1.0f);
    ASSERT_TRUE(video->buttonClose->GetGameObject()->ActiveSelf());
    EXPECT_EQ(video->countdownLabel->GetText(), "REWARD IN 4");
    Click(video->buttonClose);
    w.Run(25.0f); // past the wrapper's wait for a reward that never comes
    EXPECT_FALSE(video->IsShown());
    EXPECT_EQ(grants, 0);
    EXPECT_FALSE(ads->adControllerUI->IsCanvasEnabled());
}

// The privacy panel and the tracking panel share one canvas. The test opens them one after the
// other and checks that the canvas is on while a panel is up and off again after its button was
// clicked.
TEST_F(AdViews, PublisherSdkScreensShowWhileUpAndTheirButtonsAnswer) {
    AdController* ads = StartAds();
    auto* screens = ads->adControllerUI->GetGameObject()->GetComponentInChildren<PublisherSdkScreens>(true);
    ASSERT_NE(screens, nullptr);
    EXPECT_FALSE(screens->canvas->IsEnabled());
    bool closed = false;
    sdk::PublisherSdk::OpenPrivacy([&] { closed = true; });
    // The screens follow the SDK's state from frame to frame, so a frame has to pass before the
    // canvas shows what was opened.
    w.Frame();
    EXPECT_TRUE(screens->canvas->IsEnabled());
    EXPECT_TRUE(screens->privacyPanel->ActiveSelf());
    EXPECT_FALSE(screens->trackingPanel->ActiveSelf());
    Click(screens->buttonPrivacyClose);
    w.Run(0.2f);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(screens->canvas->IsEnabled());

    sdk::PublisherSdk::RequestAttAuthorization();
    w.Frame();
    EXPECT_TRUE(screens->canvas->IsEnabled());
    EXPECT_TRUE(screens->trackingPanel->ActiveSelf());
    Click(screens->buttonTrackingAllow);
    w.Frame();
    EXPECT_EQ(sdk::PublisherSdk::ShowingScreen(), sdk::PublisherScreen::None);
    EXPECT_FALSE(screens->canvas->IsEnabled());
    // The SDK is used through static calls, so its state would carry over into later tests if it
    // were not reset here.
    sdk::PublisherSdk::Reset();
}

// Needs no world, because the text is computed from two numbers alone. At 0.01 s of 5 there are
// 4.99 s left and the label still says 5; at 4.99 s it says 1. From the full length onwards it
// says that the reward is earned, also when the elapsed time runs past the end.
TEST(AdVideoScreenText, CountsWholeSecondsLeftRoundedUp) {
    struct Case {
        double elapsed, length;
        const char* text;
    } cases[] = {{0.0, 5.0, "REWARD IN 5"},  {0.01, 5.0, "REWARD IN 5"},  {1.0, 5.0, "REWARD IN 4"},
                 {4.99, 5.0, "REWARD IN 1"}, {5.0, 5.0, "REWARD EARNED"}, {7.0, 5.0, "REWARD EARNED"}};
    for (const Case& c : cases) {
        EXPECT_EQ(AdVideoScreen::CountdownText(c.elapsed, c.length), c.text) << c.elapsed;
    }
}

/// A rewarded button on a toolkit button, optionally with a ticket badge child.
struct ButtonRig {
    // Builds the button under the given parent. The rig keeps plain pointers and has no
    // destructor, so the objects stay in the scene until the test destroys them or the world ends.
    ButtonRig(engine::GameObject* parent, bool withBadge, AdPlacement placement, bool force = false) {
        engine::GameObject* go = engine::GameObject::Create("Rewarded", parent->GetTransform());
        go->AddComponent<engine::RectTransform>();
        auto* face = go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>()->SetTargetGraphic(face);
        button = go->AddComponent<UIButton>();
        if (withBadge) {
            engine::GameObject* badgeObject = engine::GameObject::Create("Ticket", go->GetTransform());
            badgeObject->AddComponent<engine::RectTransform>();
            engine::GameObject* image = engine::GameObject::Create("Image", badgeObject->GetTransform());
            image->AddComponent<engine::RectTransform>();
            // The picture sits on a child object of its own, so it can be hidden while the badge
            // component's object stays active.
            badge = badgeObject->AddComponent<RewardedAdTicket>();
            badge->ticketImage = image->AddComponent<engine::Image>();
        }
        go->SetActive(false); // fields first, then the wake-up finds button and badge
        rewarded = go->AddComponent<RewardedAdButton>();
        rewarded->adPlacement = placement;
        rewarded->forceAvailable = force;
        go->SetActive(true);
    }
    // A rig without a badge counts as not visible, which lets the table test use the same check
    // for rows with and without one.
    bool BadgeVisible() const { return badge != nullptr && badge->ticketImage->GetGameObject()->ActiveSelf(); }
    UIButton* button = nullptr;
    RewardedAdTicket* badge = nullptr;
    RewardedAdButton* rewarded = nullptr;
};

// Runs through the combinations of badge, force flag, ticket flag and ad availability. A ticket
// counts only for a button with a badge. Without a usable ticket the ad decides, and the force
// flag makes the button interactable while keeping the badge hidden.
TEST_F(AdViews, RewardedButtonFollowsTheTicketFlagAndTheAdAvailability) {
    sdk::SdkSettings settings = servicestest::TestSettings();
    // With a cap of 0, skip_RV stands for "no ad available" in the table, while Level_Complete has
    // no such cap and stands for "ad available".
    settings.adMediation.placementCaps["skip_RV"] = 0; // never an ad for this placement
    sdk::SdkSettings::Set(settings);
    StartAds();
    engine::GameObject* canvas = w.world.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();

    // The first four values are the input of a row and the last two the expected result. In the
    // fourth row, for example, the placement is capped but a ticket is held and a badge exists, so
    // the button is interactable and the badge shows.
    struct Case {
        const char* name;
        bool badge, force, ticket;
        AdPlacement placement;
        bool interactable, badgeShown;
    } cases[] = {
        {"badge-less, ad available", false, false, false, AdPlacement::Level_Complete, true, false},
        {"badge-less, capped", false, false, false, AdPlacement::skip_RV, false, false},
        {"badge-less ignores tickets", false, false, true, AdPlacement::skip_RV, false, false},
        {"ticket held beats a missing ad", true, false, true, AdPlacement::skip_RV, true, true},
        {"no ticket falls back to the ad", true, false, false, AdPlacement::skip_RV, false, false},
        {"forced: no badge, interactable", true, true, true, AdPlacement::skip_RV, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonRig rig(canvas, c.badge, c.placement, c.force);
        rig.button->SetInteractable(!c.interactable); // every case must move the button to its state
        UI::rewardedAdTicketAvailable = c.ticket;     // the root's name and the button's are one flag
        EXPECT_EQ(RewardedAdButton::rewardedAdTicketAvailable, c.ticket);
        // The button does not react at the moment the flag is set; it gets 0.2 s of frames to
        // bring itself up to date.
        w.Run(0.2f);
        EXPECT_EQ(rig.button->interactable(), c.interactable);
        EXPECT_EQ(rig.BadgeVisible(), c.badgeShown);
        EXPECT_EQ(rig.rewarded->isActiveTicket, c.badgeShown);
        // Removes the button before the next row, so that two rigs never share the canvas.
        engine::Object::DestroyImmediate(rig.button->GetGameObject());
    }
}

// Changes the flag while the button is inactive. The button gets no frames in that time, so it has
// to compare itself with the flag again when it comes back.
TEST_F(AdViews, HiddenButtonResyncsWithTheFlagOnItsFirstFrameBack) {
    StartAds();
    engine::GameObject* canvas = w.world.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    ButtonRig rig(canvas, true, AdPlacement::skip_RV);
    RewardedAdButton::SetRewardedAdTicketAvailable(true);
    w.Run(2.0f);
    EXPECT_TRUE(rig.BadgeVisible());

    rig.button->GetGameObject()->SetActive(false);
    RewardedAdButton::SetRewardedAdTicketAvailable(false); // the last ticket spent while the screen is hidden
    rig.button->GetGameObject()->SetActive(true);
    // A single frame is the point here: a button that waited longer would show a badge for a
    // ticket that is already spent.
    w.Frame();
    EXPECT_FALSE(rig.BadgeVisible());
    EXPECT_FALSE(rig.rewarded->isActiveTicket);
}

// StartAds is not called, so there is no running wrapper to ask. Both values are tried, because a
// button that forced one fixed state would pass with just one of them.
TEST_F(AdViews, ButtonWithoutAdWrapperKeepsItsLastState) {
    engine::GameObject* canvas = w.world.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    ButtonRig rig(canvas, false, AdPlacement::skip_RV);
    rig.button->SetInteractable(false);
    w.Run(0.3f);
    EXPECT_FALSE(rig.button->interactable());
    rig.button->SetInteractable(true);
    w.Run(0.3f);
    EXPECT_TRUE(rig.button->interactable());
}

// Checks the flight at several moments after Show: 0.5 s arrived but not yet snapped, 0.7 s
// snapped and still opaque, 1.2 s fading, 1.6 s hidden and no longer playing.
TEST_F(AdViews, TicketFlightEndsAtTheUpperMiddleAndHidesAfterItsLength) {
    engine::GameObject* canvas = w.world.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* effects = engine::GameObject::Create("Effects", canvas->GetTransform());
    effects->AddComponent<engine::RectTransform>()->StretchToParent();
    RewardedAdTicketAni* ani = RewardedAdTicketAni::Build(effects);
    w.Frame();
    engine::GameObject* ticket = ani->ticket->GetGameObject();
    EXPECT_FALSE(ticket->ActiveSelf());

    // Reads the ticket's position anew on each call, so the same helper measures the start, the
    // end and the second start.
    auto screenPointOfTicket = [&] {
        return engine::RectTransform::WorldToScreenPoint(nullptr, ticket->GetTransform()->GetPosition());
    };
    engine::Time::SetTimeScale(0.0f); // the spend plays whatever the game's clock does
    // Screen heights count from the bottom, so 1700 of 1920 lies near the top and the end height
    // of 1632 is slightly below it.
    ani->SetFromScreenPosition({100.0f, 1700.0f, 0.0f});
    ani->Show();
    // Updates the layout without running a frame. A frame would already move the ticket away from
    // the start point that is measured next.
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(ticket->ActiveSelf());
    EXPECT_NEAR(screenPointOfTicket().x, 100.0f, 1.0f);
    EXPECT_NEAR(screenPointOfTicket().y, 1700.0f, 1.0f);
    w.Run(0.5f);
    EXPECT_NEAR(screenPointOfTicket().x, 0.5f * SCREEN_W, 1.0f);
    EXPECT_NEAR(screenPointOfTicket().y, 0.85f * SCREEN_H, 1.0f);
    EXPECT_NEAR(ticket->GetTransform()->GetLocalScale().x, RewardedAdTicketAni::FINAL_SCALE, 1e-3f);
    EXPECT_FALSE(ani->IsSnapped());
    w.Run(0.2f);
    EXPECT_TRUE(ani->IsSnapped());
    EXPECT_NEAR(ani->ticketImage->GetColor().a, 1.0f, 1e-3f);
    w.Run(0.5f); // 1.2 s: halfway through the fade
    EXPECT_LT(ani->ticketImage->GetColor().a, 0.9f);
    EXPECT_TRUE(ticket->ActiveSelf());
    w.Run(0.4f);
    EXPECT_FALSE(ticket->ActiveSelf());
    EXPECT_FALSE(ani->IsPlaying());

    // A second show starts again from its start pose.
    ani->SetFromScreenPosition({300.0f, 200.0f, 0.0f});
    // The first flight left the ticket scaled, faded and hidden at the upper middle. No frame runs
    // after this call, so the position must already be set by Show itself.
    ani->Show();
    EXPECT_NEAR(screenPointOfTicket().x, 300.0f, 1.0f);
    EXPECT_NEAR(screenPointOfTicket().y, 200.0f, 1.0f);
}

} // namespace
} // namespace Vexa
