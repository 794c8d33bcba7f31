/*
 * Mirrors the publisher SDK's current screen onto a canvas with two panels and passes button
 * clicks back to the SDK. Awake binds the four buttons, and Refresh runs there and again in each
 * Update. The click handlers never touch the panels: they only call the SDK or the browser, and
 * the next Refresh reads ShowingScreen and switches the panels to match.
 */
#include "ui/ads/PublisherSdkScreens.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/serial/FieldList.h"
#include "sdk/Browser.h"
#include "sdk/PublisherSdk.h"
#include "sdk/SdkSettings.h"
#include "ui/UIButton.h"

#include <functional>
#include <string>
#include <utility>

namespace Vexa {

using sdk::PublisherScreen;
using sdk::PublisherSdk;

namespace {

// A missing button, or one without a toolkit Button, is skipped, so a partly filled template still
// wakes.
void BindClick(UIButton* button, std::function<void()> action) {
    // Bound on the toolkit button: the UIButton may not have woken yet.
    if (button != nullptr) {
        if (auto* toolkit = button->GetComponent<engine::Button>()) {
            toolkit->onClick.AddListener(std::move(action));
        }
    }
}

} // namespace

void PublisherSdkScreens::Awake() {
    BindClick(buttonPrivacyClose, [] { PublisherSdk::ClosePrivacy(); });
    BindClick(buttonPrivacyPolicy, [] {
        // Read at the click, so an address set after Awake is still used.
        const std::string& url = sdk::SdkSettings::Get().publisher.privacyUrl;
        if (url.empty()) {
            engine::Log::Warning("[PublisherSdkScreens] no privacy page address is set");
            return;
        }
        sdk::Browser::OpenUrl(url); // logs why when it cannot
    });
    BindClick(buttonTrackingAllow, [] { PublisherSdk::AnswerTrackingPrompt(true); });
    BindClick(buttonTrackingDeny, [] { PublisherSdk::AnswerTrackingPrompt(false); });
    Refresh();
}

void PublisherSdkScreens::Update() {
    Refresh();
}

void PublisherSdkScreens::Refresh() {
    const PublisherScreen screen = PublisherSdk::ShowingScreen();
    // Compared before writing, so a frame without a change sets nothing.
    if (canvas != nullptr && canvas->IsEnabled() != (screen != PublisherScreen::None)) {
        canvas->SetEnabled(screen != PublisherScreen::None);
    }
    // With Privacy showing, the privacy panel's test gives true and the tracking panel's false;
    // with None both give false. Each panel is switched only when its own state differs.
    for (auto [panel, wanted] : {std::pair{privacyPanel, PublisherScreen::Privacy},
                                 std::pair{trackingPanel, PublisherScreen::TrackingPrompt}}) {
        if (panel != nullptr && panel->ActiveSelf() != (screen == wanted)) {
            panel->SetActive(screen == wanted);
        }
    }
}

engine::FieldList<PublisherSdkScreens> PublisherSdkScreens::Fields() {
    return engine::FieldList<PublisherSdkScreens>("PublisherSdkScreens")
        .Add("canvas", &PublisherSdkScreens::canvas)
        .Add("privacyPanel", &PublisherSdkScreens::privacyPanel)
        .Add("trackingPanel", &PublisherSdkScreens::trackingPanel)
        .Add("buttonPrivacyClose", &PublisherSdkScreens::buttonPrivacyClose)
        .Add("buttonPrivacyPolicy", &PublisherSdkScreens::buttonPrivacyPolicy)
        .Add("buttonTrackingAllow", &PublisherSdkScreens::buttonTrackingAllow)
        .Add("buttonTrackingDeny", &PublisherSdkScreens::buttonTrackingDeny);
}

} // namespace Vexa
