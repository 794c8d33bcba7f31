/*
 * Runs rewarded-video requests as numbered flows. ShowRewarded checks availability, raises the
 * overlay and asks the SDK; the SDK's callbacks then enter processRewardedResult, which adjusts
 * session status and audio and passes reward and close on to the pairing step. Pairing either
 * completes the flow or starts a timed fallback, and results reach the listeners through
 * sendRewardedResult, which lets finals through according to flowFinished. The routines carry the
 * number of their flow and give up when flowCounter has moved on. Instance only builds the object
 * and its overlay; Init has to follow before SDK callbacks are heard.
 */
#include "services/AdController.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Transform.h"
#include "sdk/AdMediation.h"
#include "services/AdControllerUI.h"

#include <cmath>

namespace Dromel {

namespace {

// Reward and close are left out on purpose of this test: each is only one half of a pair, so
// neither may end a flow.
bool IsFinal(AdResult result) {
    return result == AdResult::Failed || result == AdResult::RewardedFinished_NoReward ||
           result == AdResult::RewardedFinished_GiveReward;
}

AdControllerUI* CreateOverlay(engine::Transform* parent) {
    engine::GameObject* overlay = nullptr;
    if (engine::Resources::Exists(AdController::OVERLAY_TEMPLATE)) {
        overlay =
            engine::Instantiate(engine::Resources::Load<engine::Template>(AdController::OVERLAY_TEMPLATE), parent);
    }
    if (!overlay) {
        // Without the stored look the overlay's logic still runs, invisibly.
        overlay = engine::GameObject::Create("AdControllerUI", parent);
    }
    overlay->SetName("AdControllerUI");
    // The template may already carry the component, and a second one would split the overlay's
    // state in two.
    return overlay->GetOrAddComponent<AdControllerUI>();
}

} // namespace

AdController* AdController::ExistingInstance() {
    return engine::Singleton<AdController>::Instance();
}

AdController* AdController::Instance() {
    if (AdController* existing = ExistingInstance()) {
        return existing;
    }
    engine::GameObject* object = engine::GameObject::Create("ADController");
    AdController* controller = object->AddComponent<AdController>();
    controller->adControllerUI = CreateOverlay(object->GetTransform());
    engine::Singleton<AdController>::Set(controller);
    return controller;
}

void AdController::Init() {
    if (didConfigure) {
        return;
    }
    // Set before the work below, so a repeated call neither reloads the record over the current
    // one nor subscribes twice.
    didConfigure = true;
    persistentAdData = std::make_unique<AdStorableData>();
    persistentAdData->Load();
    Subscribe();
}

void AdController::Subscribe() {
    if (subscribed) {
        return;
    }
    subscribed = true;
    // The handlers capture this, so they have to be removed before the object goes away; OnDestroy
    // does that through Unsubscribe.
    backgroundToken = SessionManager::OnApplicationEnteredBackground.Add(
        [this](GameSessionStatus status) { HandleEnteredBackground(status); });
    resumeToken = SessionManager::OnApplicationResumed.Add([this](GameSessionStatus status) { HandleResumed(status); });
    // The stand-in SDK delivers its notifications through sdk::Dispatcher on the main thread.
    sdkTokens.push_back(sdk::AdMediation::OnRewardedVideoAvailabilityChanged.Add([this](bool available) {
        // Only a change to available is reported, as Fetched; losing availability sends nothing to
        // the listeners.
        if (available) {
            processRewardedResult(AdResult::Fetched, nullptr, AdFailReason::Unknown);
        }
    }));
    sdkTokens.push_back(sdk::AdMediation::OnRewardedVideoAdOpened.Add(
        [this] { processRewardedResult(AdResult::Opened, nullptr, AdFailReason::Unknown); }));
    sdkTokens.push_back(sdk::AdMediation::OnRewardedVideoAdClosed.Add(
        [this] { processRewardedResult(AdResult::RewardedClosed, nullptr, AdFailReason::Unknown); }));
    // The empty handlers still take a place in sdkTokens, which Unsubscribe relies on when it
    // counts through the tokens.
    sdkTokens.push_back(sdk::AdMediation::OnRewardedVideoAdStarted.Add([] {}));
    sdkTokens.push_back(sdk::AdMediation::OnRewardedVideoAdEnded.Add([] {}));
    sdkTokens.push_back(sdk::AdMediation::OnRewardedVideoAdRewarded.Add([this](const sdk::AdPlacementInfo& placement) {
        processRewardedResult(AdResult::RewardedReceivedReward, &placement.placementName, AdFailReason::Unknown);
    }));
    sdkTokens.push_back(sdk::AdMediation::OnRewardedVideoAdShowFailed.Add([this](const sdk::AdError&) {
        // The SDK's code and description are not passed on.
        const std::string location = LastPlacementText();
        processRewardedResult(AdResult::Failed, &location, AdFailReason::SDKCallbackError);
    }));
    sdkTokens.push_back(sdk::AdMediation::OnRewardedVideoAdClicked.Add([this](const sdk::AdPlacementInfo& placement) {
        processRewardedResult(AdResult::Clicked, &placement.placementName, AdFailReason::Unknown);
    }));
}

void AdController::Unsubscribe() {
    if (!subscribed) {
        return;
    }
    subscribed = false;
    SessionManager::OnApplicationEnteredBackground.Remove(backgroundToken);
    SessionManager::OnApplicationResumed.Remove(resumeToken);
    // Tokens are matched to events by position alone, so this list must keep the exact order of
    // the Add calls in Subscribe. A subscription added in the middle there needs its Remove at the
    // same place here.
    std::size_t i = 0;
    sdk::AdMediation::OnRewardedVideoAvailabilityChanged.Remove(sdkTokens[i++]);
    sdk::AdMediation::OnRewardedVideoAdOpened.Remove(sdkTokens[i++]);
    sdk::AdMediation::OnRewardedVideoAdClosed.Remove(sdkTokens[i++]);
    sdk::AdMediation::OnRewardedVideoAdStarted.Remove(sdkTokens[i++]);
    sdk::AdMediation::OnRewardedVideoAdEnded.Remove(sdkTokens[i++]);
    sdk::AdMediation::OnRewardedVideoAdRewarded.Remove(sdkTokens[i++]);
    sdk::AdMediation::OnRewardedVideoAdShowFailed.Remove(sdkTokens[i++]);
    sdk::AdMediation::OnRewardedVideoAdClicked.Remove(sdkTokens[i++]);
    sdkTokens.clear();
}

void AdController::OnDestroy() {
    Unsubscribe();
    // A controller that is not the registered one must not unregister the one that is.
    if (engine::Singleton<AdController>::Instance() == this) {
        engine::Singleton<AdController>::Forget();
    }
}

bool AdController::internetConnectionAvailable() {
    return engine::Network::GetReachability() != engine::Reachability::None;
}

AdAvailability AdController::CheckRewardedAvailability(AdPlacement placement) {
    // The connection is tested first because ShowRewarded opens its notice for this answer only;
    // without a network, the SDK is not asked at all.
    if (!internetConnectionAvailable()) {
        return AdAvailability::NoConnection;
    }
    // The limit itself is still capped: 120.0 s of play gives PlacementCapped, 120.5 s goes on to
    // the SDK checks.
    if (placement == AdPlacement::Delayed_Rewarded &&
        !(SessionManager::CurrentPlayTime() > DELAYED_REWARDED_MIN_PLAY_TIME)) {
        return AdAvailability::PlacementCapped;
    }
    if (!sdk::AdMediation::IsRewardedVideoAvailable()) {
        return AdAvailability::NoFill;
    }
    if (sdk::AdMediation::IsRewardedVideoPlacementCapped(ToString(placement))) {
        return AdAvailability::PlacementCapped;
    }
    return AdAvailability::Available;
}

bool AdController::CanShowRewarded(AdPlacement placement) {
    return CheckRewardedAvailability(placement) == AdAvailability::Available;
}

void AdController::ShowRewarded(AdPlacement placement) {
    // The new number makes routines still waiting for an earlier flow drop their result. Clearing
    // flowFinished before the checks lets even a refused request deliver its own Failed.
    ++flowCounter;
    flowFinished = false;
    StopFallback(); // a fallback of an earlier flow must not end this one
    lastShowedRewardedPlacement = AdPlacement::None;
    const AdAvailability availability = CheckRewardedAvailability(placement);
    const std::string location = ToString(placement);
    if (availability == AdAvailability::NoConnection) {
        // Failed goes out before the notice opens, so listeners have already had their answer
        // while the player reads it. The notice has no close action, because its button has
        // nothing left to report.
        processRewardedResult(AdResult::Failed, &location, AdFailReason::NoConnection);
        if (adControllerUI) {
            adControllerUI->ShowNoConnectionView(true, nullptr, NO_CONNECTION_CLOSE_DELAY);
        }
        return;
    }
    if (availability != AdAvailability::Available) {
        const AdFailReason reason = availability == AdAvailability::PlacementCapped ? AdFailReason::PlacementCapped
                                    : availability == AdAvailability::NoFill        ? AdFailReason::NoFill
                                                                                    : AdFailReason::Unknown;
        processRewardedResult(AdResult::Failed, &location, reason);
        return;
    }
    // Cleared before the SDK is asked: a flag left over from the previous video would complete
    // this one's pair with only one of its two events.
    didReceiveRewardedEvent = false;
    didReceiveCloseEvent = false;
    lastShowedRewardedPlacement = placement;
    // The overlay goes up before the SDK is asked, so an SDK failure always finds it there to take down.
    ShowUnderAd(UNDER_AD_CLOSE_DELAY, false);
    sdk::AdMediation::ShowRewardedVideo(location);
}

// RewardedClosed counts as closed although it is not a final result, so a caller can restore its
// own state before the reward is decided. Opened, Clicked, Fetched and RewardedReceivedReward give
// false.
bool AdController::RewardedAdResultClosed(AdResult result) {
    switch (result) {
    case AdResult::Unknown:
    case AdResult::Failed:
    case AdResult::RewardedClosed:
    case AdResult::RewardedFinished_NoReward:
    case AdResult::RewardedFinished_GiveReward:
        return true;
    default:
        return false;
    }
}

void AdController::ShowConnectionPopup() {
    if (adControllerUI) {
        adControllerUI->ShowNoConnectionView(true, nullptr, NO_CONNECTION_CLOSE_DELAY);
    }
}

void AdController::ShowUnderAdTest() {
    if (adControllerUI) {
        adControllerUI->ShowUnderAdView(true, nullptr, UNDER_AD_CLOSE_DELAY);
    }
}

void AdController::SetABSegmentData(bool isEndless) {
    // Starts from the current segment so that only the name changes and its other values are sent
    // back as they were.
    sdk::AdSegment segment = sdk::AdMediation::GetSegment();
    segment.segmentName = isEndless ? "EndlessGameplay" : "LevelsGameplay";
    sdk::AdMediation::SetSegment(segment);
}

AdFailReason AdController::AdAvailabilityToFailReason(AdAvailability availability) {
    switch (availability) {
    case AdAvailability::NoConnection:
        return AdFailReason::NoConnection;
    case AdAvailability::NoFill:
        return AdFailReason::NoFill;
    case AdAvailability::PlacementCapped:
        return AdFailReason::PlacementCapped;
    // Available lands here too, as it stands for no failure.
    default:
        return AdFailReason::Unknown;
    }
}

void AdController::processRewardedResult(AdResult result, const std::string* location, AdFailReason reason) {
    // A null location means the callback named no placement, so the one last handed to the SDK is
    // used. The text is copied because listeners may start another request and change that
    // placement meanwhile.
    const std::string where = location ? *location : LastPlacementText();
    switch (result) {
    case AdResult::Failed:
        SessionManager::ReturnToPreviousSessionStatus();
        // The overlay comes down before the result is sent: a listener may start a new request
        // from the event, and hiding afterwards would take down that request's overlay.
        HideUnderAd();
        AdAudioEvent.Invoke(false);
        sendRewardedResult(result, where, reason);
        break;
    case AdResult::Opened:
        SessionManager::SetSessionStatus(GameSessionStatus::RewardedAd);
        AdAudioEvent.Invoke(true);
        sendRewardedResult(result, where, reason);
        break;
    case AdResult::RewardedClosed:
        AdAudioEvent.Invoke(false);
        SessionManager::ReturnToPreviousSessionStatus();
        processRewardedResultDelayed(result, where);
        sendRewardedResult(result, where, reason);
        break;
    case AdResult::RewardedReceivedReward:
        // Pairing runs before the step is announced, so when the reward comes first, listeners of
        // this event already find RewardOwed() true.
        processRewardedResultDelayed(result, where);
        sendRewardedResult(result, where, reason);
        break;
    default:
        sendRewardedResult(result, where, reason);
        break;
    }
}

void AdController::processRewardedResultDelayed(AdResult result, const std::string& location) {
    if (flowFinished) {
        return; // the flow already ended; a late reward or close pairs with nothing
    }
    // The SDK was given the placement as ToString text, so the names are compared as text. A close
    // names no placement and is not checked.
    if (result == AdResult::RewardedReceivedReward && location != LastPlacementText()) {
        engine::Log::Warning("[AdController] a reward for ", location, " while ", LastPlacementText(),
                             " was shown is ignored");
        return;
    }
    // Either event ends the running wait; below, the pair completes or a fresh wait begins. With a
    // reward at 0 s and a repeated one at 5 s, the fallback moves from 20 s to 25 s.
    StopFallback();
    const bool isReward = result == AdResult::RewardedReceivedReward;
    // The order of the two events does not matter. Reward first sets its flag and waits, then the
    // close finds that flag and grants; close first works the same way round.
    if ((isReward && didReceiveCloseEvent) || (!isReward && didReceiveRewardedEvent)) {
        HideUnderAd();
        // The flow stays unfinished until the routine delivers. A repeat of the second event in
        // that time starts another routine, whose result is dropped as a second final.
        StartRoutine(
            sendRewardedResultWhenActive(AdResult::RewardedFinished_GiveReward, LastPlacementText(), flowCounter));
        return;
    }
    if (isReward) {
        didReceiveRewardedEvent = true;
    } else {
        didReceiveCloseEvent = true;
    }
    // If the under-ad view is already open, only its close action changes. After a reward the
    // button reports RewardedFinished_NoReward with the reward still owed; after a close alone it
    // reports Failed.
    ShowUnderAd(WAITING_CLOSE_DELAY, isReward);
    delayedRewardedLocation = location;
    sendRewardedFinishedCorutine = StartRoutine(sendRewardedFinishedDelayed(flowCounter));
}

// Steps that are not final pass through even after the flow has ended; only finals are held to one
// per flow, apart from the case below.
void AdController::sendRewardedResult(AdResult result, const std::string& location, AdFailReason reason) {
    if (IsFinal(result)) {
        if (flowFinished) {
            engine::Log::Info("[AdController] dropped a second final result ", ToString(result), " for ", location);
            return;
        }
        // Leaving through the overlay after the reward arrived delivers "no reward" for the screen, but the
        // reward is still owed: the flow stays open for the pairing close or the fallback to grant it.
        if (!(result == AdResult::RewardedFinished_NoReward && RewardOwed())) {
            // Marked before the event goes out: a listener may call ShowRewarded from it, and
            // marking afterwards would end that new flow at once.
            flowFinished = true;
        }
    }
    AdViewInfo info;
    info.adLocation = location;
    info.adType = AdType::Rewarded;
    info.result = result;
    info.adFailReason = reason;
    RewardedResultEvent.Invoke(info);
}

// The location is taken by value because the routine outlives the caller's string while it is
// suspended.
engine::Routine AdController::sendRewardedResultWhenActive(AdResult result, std::string location, int flow) {
    co_await engine::WaitUntil([this] { return appInForeground; });
    co_await engine::WaitSecondsRealtime(FOREGROUND_DELIVERY_DELAY);
    // Checked after the waits, since a request may have come in meanwhile: a routine started for
    // flow 4 delivers nothing once the counter is 5.
    if (flow == flowCounter) {
        sendRewardedResult(result, location, AdFailReason::None);
    }
}

engine::Routine AdController::sendRewardedFinishedDelayed(int flow) {
    co_await engine::WaitSecondsRealtime(REWARD_FALLBACK_SECONDS);
    // Emptied first, because a listener reached from here may start a new flow, and StopFallback
    // would then try to stop the very routine that is running.
    sendRewardedFinishedCorutine = {};
    if (flow != flowCounter) {
        co_return;
    }
    // The flow is over either way: the overlay must not keep blocking the game.
    HideUnderAd();
    if (didReceiveRewardedEvent) {
        // The close that normally announces the end of ad audio did not arrive, so it is announced
        // here.
        AdAudioEvent.Invoke(false);
        // Like the paired reward, the fallback's reward waits for the foreground.
        StartRoutine(
            sendRewardedResultWhenActive(AdResult::RewardedFinished_GiveReward, delayedRewardedLocation, flow));
    } else {
        // Nothing is granted in this case, so the result goes out at once without waiting for the
        // foreground.
        sendRewardedResult(AdResult::RewardedFinished_NoReward, delayedRewardedLocation, AdFailReason::None);
    }
}

// Runs when the player leaves while no reward has arrived; the Failed branch also restores the
// session status and stops the ad audio.
void AdController::adControllerUICloseRewardedNoReward() {
    const std::string location = LastPlacementText();
    processRewardedResult(AdResult::Failed, &location, AdFailReason::NoSDKCallback);
}

// Runs when the player leaves after the reward arrived. This result takes the default branch,
// which touches neither session status nor audio, and the fallback keeps running so that the
// reward can still be granted.
void AdController::adControllerUICloseRewardedGiveReward() {
    const std::string location = LastPlacementText();
    processRewardedResult(AdResult::RewardedFinished_NoReward, &location, AdFailReason::None);
}

void AdController::StopFallback() {
    if (sendRewardedFinishedCorutine) {
        StopRoutine(sendRewardedFinishedCorutine);
        sendRewardedFinishedCorutine = {};
    }
}

void AdController::ShowUnderAd(float delay, bool giveRewardOnClose) {
    if (!adControllerUI) {
        return;
    }
    std::function<void()> action;
    if (giveRewardOnClose) {
        action = [this] { adControllerUICloseRewardedGiveReward(); };
    } else {
        action = [this] { adControllerUICloseRewardedNoReward(); };
    }
    adControllerUI->ShowUnderAdView(true, std::move(action), delay);
}

void AdController::HideUnderAd() {
    if (adControllerUI) {
        // Hiding ignores the action and the delay, and does nothing unless the under-ad view is
        // the open one, so a no-connection notice stays up.
        adControllerUI->ShowUnderAdView(false, nullptr, 0.0f);
    }
}

void AdController::OnApplicationPause(bool paused) {
    // sendRewardedResultWhenActive polls this flag to hold a reward back while the app is paused.
    appInForeground = !paused;
}

void AdController::HandleEnteredBackground(GameSessionStatus) {
    sdk::AdMediation::OnApplicationPause(true);
    sdk::AdSegment segment;
    // Whole minutes, rounded down: 119 s of play is sent as 1.
    const int minutes = static_cast<int>(std::floor(SessionManager::TotalPlayTime() / 60.0f));
    segment.customFields["TotalPlayTimeMinutes"] = std::to_string(minutes);
    sdk::AdMediation::SetSegment(segment);
    // Saved on the way to the background because a mobile system may end a backgrounded app
    // without further notice.
    if (persistentAdData) {
        persistentAdData->Save();
    }
}

void AdController::HandleResumed(GameSessionStatus) {
    sdk::AdMediation::OnApplicationPause(false);
}

} // namespace Dromel
