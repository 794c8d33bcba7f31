/*
 * Plays the part of a rewarded video service on a timer: loads, shows and their outcome follow
 * SdkSettings. Init requests a load, which after a delay marks a video available;
 * ShowRewardedVideo uses it up and schedules the notifications of the chosen outcome. Deliver
 * turns those into the public events, and a close or a failed show requests the next load. The
 * calls share one State, reached through S(), while the events live outside it.
 */
#include "sdk/AdMediation.h"

#include "engine/core/Log.h"
#include "sdk/Dispatcher.h"
#include "sdk/SdkSettings.h"

#include <vector>

namespace sdk {

engine::Event<bool> AdMediation::OnRewardedVideoAvailabilityChanged;
engine::Event<> AdMediation::OnRewardedVideoAdOpened;
engine::Event<> AdMediation::OnRewardedVideoAdClosed;
engine::Event<> AdMediation::OnRewardedVideoAdStarted;
engine::Event<> AdMediation::OnRewardedVideoAdEnded;
engine::Event<AdPlacementInfo> AdMediation::OnRewardedVideoAdRewarded;
engine::Event<AdError> AdMediation::OnRewardedVideoAdShowFailed;
engine::Event<AdPlacementInfo> AdMediation::OnRewardedVideoAdClicked;

namespace {

struct State {
    bool initialized = false;
    bool available = false;
    bool showing = false;
    bool paused = false;
    bool trackNetwork = false;
    std::string showingPlacement;
    double showStartedAt = 0.0; ///< Dispatcher::Now() at the show request, real seconds.
    double showVideoSeconds = 0.0;
    double showCloseAllowedSeconds = 0.0;
    std::map<std::string, int> showCounts;
    AdSegment segment;
    // Zero means that no load is pending.
    DispatchId loadCall = 0;
    std::vector<DispatchId> showCalls; ///< Pending notifications of the show in progress.
};

State& S() {
    static State state;
    return state;
}

const AdMediationSettings& Settings() {
    return SdkSettings::Get().adMediation;
}

// Listeners hear about changes, not repeats. The flag is stored before the event goes out, so a
// listener that asks for it sees the new value.
void SetAvailable(bool value) {
    if (S().available == value) {
        return;
    }
    S().available = value;
    AdMediation::OnRewardedVideoAvailabilityChanged.Invoke(value);
}

// Keeps at most one load pending; a request made meanwhile is dropped and the earlier delay
// stands.
void RequestLoad(double delay) {
    if (S().loadCall) {
        return;
    }
    S().loadCall = Dispatcher::Post(delay, [] {
        // Cleared first, or the retry below would be turned away by the guard above.
        S().loadCall = 0;
        if (S().showing) {
            return; // the next load starts when the show ends
        }
        if (Settings().loadSucceeds) {
            SetAvailable(true);
        } else {
            engine::Log::Info("[AdMediation] rewarded video failed to load; retrying");
            RequestLoad(Settings().retrySeconds);
        }
    });
}

// The show is over for the player; notifications still pending (a reward after the close) still come.
void EndShow() {
    // The placement is cleared here, so a reward that arrives after the close relies on the name
    // stored with its own notification.
    S().showing = false;
    S().showingPlacement.clear();
    RequestLoad(Settings().loadDelaySeconds);
}

AdPlacementInfo PlacementRecord(const std::string& name) {
    return {name, Settings().rewardName, Settings().rewardAmount};
}

// One notification of the show in progress, by its script name.
void Deliver(const std::string& event, const std::string& placement) {
    if (event == "opened") {
        AdMediation::OnRewardedVideoAdOpened.Invoke();
    } else if (event == "started") {
        AdMediation::OnRewardedVideoAdStarted.Invoke();
    } else if (event == "ended") {
        AdMediation::OnRewardedVideoAdEnded.Invoke();
    } else if (event == "rewarded") {
        AdMediation::OnRewardedVideoAdRewarded.Invoke(PlacementRecord(placement));
    } else if (event == "clicked") {
        AdMediation::OnRewardedVideoAdClicked.Invoke(PlacementRecord(placement));
    } else if (event == "closed") {
        // The show ends before the event goes out, so a listener already sees IsShowing() as false
        // and the next load requested.
        EndShow();
        AdMediation::OnRewardedVideoAdClosed.Invoke();
    } else if (event == "showFailed") {
        EndShow();
        AdMediation::OnRewardedVideoAdShowFailed.Invoke({Settings().showFailCode, Settings().showFailDescription});
    } else if (event == "available" || event == "unavailable") {
        SetAvailable(event == "available");
    } else {
        engine::Log::Warning("[AdMediation] unknown scripted event ", event);
    }
}

// The time is a delay in seconds counted from this call. Ids that have already run are dropped
// first, which keeps the list from growing from show to show.
void Schedule(double at, const std::string& event, const std::string& placement) {
    auto& calls = S().showCalls;
    std::erase_if(calls, [](DispatchId id) { return !Dispatcher::IsPending(id); });
    // The strings are captured by copy because the name passed in may be showingPlacement itself,
    // which EndShow clears.
    calls.push_back(Dispatcher::Post(at, [event, placement] { Deliver(event, placement); }));
}

// Reports a rejected request through the same event as a failed show. Its id is not kept in
// showCalls, so closing a running show does not cancel the rejection of another request.
void FailShow(int code, const std::string& description) {
    Dispatcher::Post(0.0, [code, description] {
        AdMediation::OnRewardedVideoAdShowFailed.Invoke({code, description});
    });
}

} // namespace

void AdMediation::Init(const std::string& appKey) {
    if (S().initialized) {
        return;
    }
    S().initialized = true;
    // The key only selects the dashboard; an empty one is accepted on the desktop.
    engine::Log::Info("[AdMediation] initialised", appKey.empty() ? " without an application key" : "");
    RequestLoad(Settings().loadDelaySeconds);
}

bool AdMediation::IsInitialized() {
    return S().initialized;
}

bool AdMediation::IsRewardedVideoAvailable() {
    return S().initialized && S().available && !S().showing;
}

bool AdMediation::IsRewardedVideoPlacementCapped(const std::string& placementName) {
    const auto& caps = Settings().placementCaps;
    auto cap = caps.find(placementName);
    // A cap of 2 allows two shows and blocks the third; a cap of 0 blocks from the start. A
    // placement without an entry has no limit.
    return cap != caps.end() && ShowCount(placementName) >= cap->second;
}

void AdMediation::ShowRewardedVideo(const std::string& placementName) {
    // Tested first, because availability is also false during a show and the request would get the
    // "no ads" code instead. A request before Init ends in that second case.
    if (S().showing) {
        FailShow(1022, "Show Fail - A video is already showing");
        return;
    }
    if (!IsRewardedVideoAvailable()) {
        FailShow(509, "Show Fail - No ads to show");
        return;
    }
    if (IsRewardedVideoPlacementCapped(placementName)) {
        FailShow(524, "Show Fail - Placement is capped");
        return;
    }
    const AdMediationSettings& settings = Settings();
    // Set before SetAvailable, whose listeners run inside this call: one that asks for another
    // video is turned down as already showing.
    S().showing = true;
    S().showingPlacement = placementName;
    S().showStartedAt = Dispatcher::Now();
    // Copied, so that later changes to the settings do not alter the times reported for this show.
    S().showVideoSeconds = settings.videoSeconds;
    S().showCloseAllowedSeconds = settings.closeAllowedSeconds;
    // Counted at the request, so a show that then fails or is closed early still uses up part of
    // the cap.
    ++S().showCounts[placementName];
    SetAvailable(false);
    engine::Log::Info("[AdMediation] showing a rewarded video for ", placementName);
    const double video = settings.videoSeconds;
    if (settings.outcome == "script") {
        // A script needs a "closed" or "showFailed" step to end the show; without one it stays
        // open until CloseShowingVideo or Reset.
        for (const AdScriptStep& step : settings.script) {
            Schedule(step.at, step.event, step.placement.empty() ? placementName : step.placement);
        }
    } else if (settings.outcome == "showFail") {
        Schedule(0.0, "showFailed", placementName);
    } else if (settings.outcome == "closeEarly") {
        Schedule(0.0, "opened", placementName);
        Schedule(0.0, "started", placementName);
        Schedule(settings.closeEarlySeconds, "closed", placementName);
    } else {
        if (settings.outcome != "complete") {
            engine::Log::Warning("[AdMediation] unknown outcome ", settings.outcome, "; playing to the end");
        }
        // The reward and the close swap places by setting. With a 30 second video and a delay of
        // 1, the reward comes at 30 and the close at 31, or the close at 30 and the reward at 31.
        const double second = video + settings.secondNotificationDelaySeconds;
        Schedule(0.0, "opened", placementName);
        Schedule(0.0, "started", placementName);
        Schedule(video, "ended", placementName);
        Schedule(settings.rewardBeforeClose ? video : second, "rewarded", placementName);
        Schedule(settings.rewardBeforeClose ? second : video, "closed", placementName);
    }
}

void AdMediation::OnApplicationPause(bool paused) {
    S().paused = paused;
    engine::Log::Debug("[AdMediation] application ", paused ? "paused" : "resumed");
}

bool AdMediation::IsApplicationPaused() {
    return S().paused;
}

void AdMediation::SetSegment(const AdSegment& segment) {
    S().segment = segment;
}

const AdSegment& AdMediation::GetSegment() {
    return S().segment;
}

void AdMediation::ShouldTrackNetworkState(bool track) {
    S().trackNetwork = track;
}

bool AdMediation::IsTrackingNetworkState() {
    return S().trackNetwork;
}

// Replaces what is still pending with an immediate close, so a reward not yet delivered is lost. A
// second call before that close arrives cancels it and posts a new one, so one close is delivered.
// Whether the player may close yet is not checked here; CanCloseShowingVideo answers that.
void AdMediation::CloseShowingVideo() {
    if (!S().showing) {
        return;
    }
    for (DispatchId id : S().showCalls) {
        Dispatcher::Cancel(id);
    }
    S().showCalls.clear();
    Schedule(0.0, "closed", S().showingPlacement);
}

bool AdMediation::IsShowing() {
    return S().showing;
}

const std::string& AdMediation::ShowingPlacement() {
    return S().showingPlacement;
}

// Measured from the show request, not from the "opened" or "started" event.
double AdMediation::ShowElapsedSeconds() {
    return S().showing ? Dispatcher::Now() - S().showStartedAt : 0.0;
}

double AdMediation::ShowVideoSeconds() {
    return S().showing ? S().showVideoSeconds : 0.0;
}

bool AdMediation::CanCloseShowingVideo() {
    return S().showing && ShowElapsedSeconds() >= S().showCloseAllowedSeconds;
}

int AdMediation::ShowCount(const std::string& placementName) {
    auto it = S().showCounts.find(placementName);
    return it == S().showCounts.end() ? 0 : it->second;
}

// Pending calls are cancelled before the state goes, since their ids are lost with it. Show
// counts, segment and the initialised flag return to their defaults, so Init has to be called
// again. Listeners stay subscribed and get no availability event.
void AdMediation::Reset() {
    if (S().loadCall) {
        Dispatcher::Cancel(S().loadCall);
    }
    for (DispatchId id : S().showCalls) {
        Dispatcher::Cancel(id);
    }
    S() = State{};
}

} // namespace sdk
