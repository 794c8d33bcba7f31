/*
 * Draws a panel for trying out ads and shows what the ad wrapper reports back. Start subscribes
 * two listeners, which store results, times and texts in the panel's fields; OnGUI only reads
 * those fields when it draws, so a result shows up at the next draw. The buttons call the wrapper
 * directly, and OnDestroy takes the listeners off again.
 */
#include "devtools/scenes/AdTestingUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "services/AdController.h"
#include "services/AdPlacement.h"
#include "services/SessionManager.h"

#include <sstream>

namespace Vexa {

using Dromel::AdController;
using Dromel::AdResult;

namespace {

/// A float in the default decimal text of the panel (up to six significant digits, no trailing zeros).
std::string FloatText(float value) {
    // Large values switch to exponent form: 1234567 is shown as 1.23457e+06.
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

void AdTestingUI::Start() {
    // Kept as a whole number of pixels, so a width of 1920 gives 19 and 100 units cover 1900
    // pixels. It is not updated when the screen size changes later.
    uiUnit = engine::Input::ScreenWidth() / 100;
    if (Dromel::SessionManager::Instance() == nullptr) {
        Dromel::SessionManager::Create();
    }
    AdController* ads = AdController::Instance();
    ads->Init();
    // Guards against a second Start adding the listeners again, which would also lose the first
    // tokens and leave those listeners impossible to remove.
    if (!subscribed) {
        subscribed = true;
        rewardedToken =
            ads->RewardedResultEvent.Add([this](const Dromel::AdViewInfo& info) { RewardedAdCallback(info); });
        audioToken = ads->AdAudioEvent.Add([this](bool playing) { handleAdSound(playing); });
    }
}

void AdTestingUI::OnDestroy() {
    // The wrapper can outlive the panel: its events must not call into a destroyed panel.
    if (subscribed) {
        // The wrapper may already be gone, in which case there is nothing to remove the listeners
        // from.
        if (AdController* ads = AdController::ExistingInstance()) {
            ads->RewardedResultEvent.Remove(rewardedToken);
            ads->AdAudioEvent.Remove(audioToken);
        }
        subscribed = false;
    }
}

// Each report replaces lastRewardedResult, but only failed, no-reward and give-reward results
// change the text and its timestamp. Opened and RewardedClosed just store the play time, so the
// text of an earlier video stays until a final result arrives.
void AdTestingUI::RewardedAdCallback(const Dromel::AdViewInfo& adView) {
    const AdResult result = adView.result;
    if (result == AdResult::Opened) {
        timeOnAdShow = Dromel::SessionManager::TotalPlayTime();
    }
    if (result == AdResult::RewardedClosed) {
        timeOnAdCallback = Dromel::SessionManager::TotalPlayTime();
    }
    lastRewardedResult = result;
    if (result == AdResult::Failed || result == AdResult::RewardedFinished_NoReward) {
        lastRewardedResultAction = "No reward :(";
        lastRewardedResultTimestamp = engine::Time::TimeSinceStart();
    } else if (result == AdResult::RewardedFinished_GiveReward) {
        lastRewardedResultAction = "Closed give reward!";
        lastRewardedResultTimestamp = engine::Time::TimeSinceStart();
    }
}

void AdTestingUI::handleAdSound(bool adSoundPlaying) {
    if (engine::AudioSource* music = musicSource.Get()) {
        // Sets fixed volumes and remembers none: the music returns at 1, whatever it was before
        // the ad.
        music->volume = adSoundPlaying ? 0.0f : 1.0f;
    }
}

void AdTestingUI::OnGUI(DevGuiPanel& panel) {
    const float W = static_cast<float>(engine::Input::ScreenWidth());
    const float u = static_cast<float>(uiUnit);
    // The layout is chosen before its buttons can change isOpen, so opening or closing shows at
    // the next draw.
    if (isOpen) {
        DrawAdTestingMenu(panel);
    } else {
        panel.Button(
            {W - 10 * u, 0, 10 * u, 10 * u}, "Ads", [this] { isOpen = true; },
            static_cast<float>(engine::Input::ScreenHeight() / 30));
    }
}

void AdTestingUI::DrawAdTestingMenu(DevGuiPanel& panel) {
    const float W = static_cast<float>(engine::Input::ScreenWidth());
    const float H = static_cast<float>(engine::Input::ScreenHeight());
    const float u = static_cast<float>(uiUnit);
    const float font = static_cast<float>(engine::Input::ScreenHeight() / 30);
    const engine::Color text = engine::Color::White();
    // Drawn first so that the full-screen box lies behind the other elements.
    panel.Box({0, 0, W, H}, {}, font);
    panel.Button(
        {W - 10 * u, 0, 10 * u, 10 * u}, "X", [this] { isOpen = false; }, font);
    // Buttons are 10 units high and placed 11 apart, leaving a gap of one. With a unit of 19 this
    // one starts at 23 * 19 = 437 pixels.
    panel.Button(
        {u, 23 * u, 100 * u, 10 * u}, "Show rewarded",
        [this] {
            // Both results are moved on before the video is requested, so a result reported during
            // the ShowRewarded call is not overwritten with Unknown.
            prevRewardedResult = lastRewardedResult;
            lastRewardedResult = AdResult::Unknown;
            AdController::Instance()->ShowRewarded(Dromel::AdPlacement::DefaultRewardedVideo);
        },
        font);
    panel.Button(
        {u, 34 * u, 100 * u, 10 * u}, "Show no connection", [] { AdController::Instance()->ShowConnectionPopup(); },
        font);
    panel.Button(
        {u, 45 * u, 100 * u, 10 * u}, "Show under ad", [] { AdController::Instance()->ShowUnderAdTest(); }, font);
    panel.Label({u, 56 * u, 100 * u, 20 * u}, "Int Show Time: " + FloatText(timeOnAdShow), font, text, 1);
    panel.Label({u, 67 * u, 100 * u, 20 * u}, "Int Callback Time: " + FloatText(timeOnAdCallback), font, text, 1);
    panel.Label({u, 100 * u, 100 * u, 20 * u}, std::string("RV prev: ") + Dromel::ToString(prevRewardedResult), font,
                text, 1);
    panel.Label({102 * u, u, 100 * u, 20 * u}, std::string("RV result: ") + Dromel::ToString(lastRewardedResult), font,
                text, 1);
    panel.Label({102 * u, 23 * u, 100 * u, 10 * u}, lastRewardedResultAction, font, text, 1);
    // The difference uses game time, the same clock as the timestamp, not the session play time of
    // the two labels above. Until a first final result the timestamp is 0, so the whole time since
    // the start is shown.
    panel.Label({102 * u, 34 * u, 100 * u, 10 * u},
                FloatText(engine::Time::TimeSinceStart() - lastRewardedResultTimestamp) + " since close!", font, text,
                1);
}

} // namespace Vexa
