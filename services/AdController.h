#pragma once
// The one place through which the game shows rewarded videos. It answers whether a placement can show one,
// shows it through the ad-mediation SDK behind the overlay, turns the SDK's separate reward and close
// notifications into one final result, and hands every step to the listeners of RewardedResultEvent.
//
// The final result of a flow is RewardedFinished_GiveReward once both the reward (for the placement that was
// shown) and the close arrived, or 20 s of real time after only the reward arrived; RewardedFinished_NoReward
// 20 s after only the close arrived or when the player leaves through the overlay's button; Failed when the
// request cannot be served. The overlay comes down when the flow ends, the fallback's end included. A reward is
// delivered only while the app is in the foreground, 0.1 s after it came back. Each flow ends with exactly one final
// result: later finals of the same flow (a late close after the fallback, a second reward) are dropped, so a
// listener that grants on RewardedFinished_GiveReward for its placement grants once. The one exception: when the
// player leaves through the overlay after the reward arrived, RewardedFinished_NoReward is delivered while the
// reward stays owed (RewardOwed()), and the SDK's close or the fallback still delivers the GiveReward.
//
// Callers: set their placement, log the click, ask CanShowRewarded, log the start, set a waiting flag, call
// ShowRewarded; on RewardedResultEvent restore their session status when RewardedAdResultClosed(result), and
// grant when the result is RewardedFinished_GiveReward for their placement while their flag is set (clearing it).
// RewardedRequest (services/RewardedRequest.h) packages that pattern.

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "services/AdPlacement.h"
#include "services/AdStorableData.h"
#include "services/AdViewInfo.h"
#include "services/SessionManager.h"

#include <memory>
#include <string>

namespace Dromel {

class AdControllerUI;

/// Rewarded-ad wrapper; a singleton on the object "ADController".
class AdController : public engine::Behaviour {
public:
    /// Seconds of real time the pairing waits for the second of reward and close.
    static constexpr float REWARD_FALLBACK_SECONDS = 20.0f;
    /// Seconds of real time between coming back to the foreground and delivering a reward.
    static constexpr float FOREGROUND_DELIVERY_DELAY = 0.1f;
    /// Close-button delays of the overlay, seconds of real time.
    static constexpr float UNDER_AD_CLOSE_DELAY = 5.0f;
    static constexpr float WAITING_CLOSE_DELAY = 1.0f;
    static constexpr float NO_CONNECTION_CLOSE_DELAY = 3.0f;
    /// Delayed_Rewarded is capped until the session's current play time is above this, seconds.
    static constexpr float DELAYED_REWARDED_MIN_PLAY_TIME = 120.0f;
    /// Stored template of the overlay.
    static constexpr const char* OVERLAY_TEMPLATE = "Prefabs/AdControllerUI";

    /// The wrapper, created with its overlay when none exists; never null.
    static AdController* Instance();
    /// The wrapper when one exists, else null.
    static AdController* ExistingInstance();

    /// The stored record, created by Init.
    static inline std::unique_ptr<AdStorableData> persistentAdData;

    /// Receives every rewarded step.
    engine::Event<const AdViewInfo&> RewardedResultEvent;
    /// The current video granted its reward and RewardedFinished_GiveReward has not been delivered yet.
    bool RewardOwed() const { return didReceiveRewardedEvent && !flowFinished; }
    /// True when ad audio starts, false when it stops.
    engine::Event<bool> AdAudioEvent;

    bool didConfigure = false;
    /// Placement last handed to the SDK; None after a request that was not served.
    AdPlacement lastShowedRewardedPlacement = AdPlacement::None;
    AdControllerUI* adControllerUI = nullptr;
    /// False while the app is paused.
    bool appInForeground = true;
    engine::RoutineHandle sendRewardedFinishedCorutine;
    bool didReceiveRewardedEvent = false;
    bool didReceiveCloseEvent = false;
    std::string delayedRewardedLocation;

    /// Loads the stored record and subscribes to the session tracker and the SDK; later calls do nothing.
    void Init();
    /// True when the availability check gives Available.
    bool CanShowRewarded(AdPlacement placement);
    /// Starts a rewarded flow; a request that cannot be served is answered with Failed before this returns.
    void ShowRewarded(AdPlacement placement);
    /// True for the results after which the video is no longer on screen.
    static bool RewardedAdResultClosed(AdResult result);
    /// The no-connection view at once (ad test scene).
    void ShowConnectionPopup();
    /// The under-ad view with its 5 s close delay (ad test scene).
    void ShowUnderAdTest();
    /// The availability check of a placement.
    AdAvailability CheckRewardedAvailability(AdPlacement placement);
    /// Sets the SDK's segment name for the gameplay kind (nothing calls it).
    void SetABSegmentData(bool isEndless);
    static AdFailReason AdAvailabilityToFailReason(AdAvailability availability);
    /// The device reports some network reachability.
    static bool internetConnectionAvailable();

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void processRewardedResult(AdResult result, const std::string* location, AdFailReason reason);
    void processRewardedResultDelayed(AdResult result, const std::string& location);
    void sendRewardedResult(AdResult result, const std::string& location, AdFailReason reason);
    engine::Routine sendRewardedResultWhenActive(AdResult result, std::string location, int flow);
    engine::Routine sendRewardedFinishedDelayed(int flow);
    void adControllerUICloseRewardedNoReward();
    void adControllerUICloseRewardedGiveReward();
    void StopFallback();
    void ShowUnderAd(float delay, bool giveRewardOnClose);
    void HideUnderAd();
    void Subscribe();
    void Unsubscribe();
    void HandleEnteredBackground(GameSessionStatus status);
    void HandleResumed(GameSessionStatus status);
    std::string LastPlacementText() const { return ToString(lastShowedRewardedPlacement); }

    int flowCounter = 0;       ///< Counts rewarded requests; results of earlier flows carry an older number.
    bool flowFinished = false; ///< The current flow delivered its final result.
    std::vector<engine::EventToken> sdkTokens;
    engine::EventToken backgroundToken;
    engine::EventToken resumeToken;
    bool subscribed = false;
};

} // namespace Dromel
