#pragma once
// Desktop stand-in of the ad-mediation SDK's rewarded videos. After Init a video loads for
// loadDelaySeconds of real time (or fails to, and retries); a show "plays" for videoSeconds of real time and then
// reports reward and close in the configured order, or the configured outcome (closed early, show failure, a
// scripted sequence). Placements are capped by name after their configured number of shows. Every notification
// arrives on the main thread through the Dispatcher, never inside the call that caused it. Settings come from
// SdkSettings::Get().adMediation, read at each load and each show, so tests can change them between shows.

#include "engine/core/Event.h"

#include <map>
#include <string>

namespace sdk {

/// The placement record of a reward or click notification.
struct AdPlacementInfo {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

/// The error of a show failure.
struct AdError {
    int code = 0;
    std::string description;
};

/// A user segment for the mediation's targeting.
struct AdSegment {
    std::string segmentName;
    std::map<std::string, std::string> customFields;
};

/// Static rewarded-video SDK.
class AdMediation {
public:
    /// Starts the SDK with the dashboard's application key and requests the first video; later calls do nothing.
    static void Init(const std::string& appKey);
    static bool IsInitialized();
    /// A rewarded video is loaded and can be shown.
    static bool IsRewardedVideoAvailable();
    /// The placement has used up its shows for this launch.
    static bool IsRewardedVideoPlacementCapped(const std::string& placementName);
    /// Shows a rewarded video; the outcome arrives only as notifications.
    static void ShowRewardedVideo(const std::string& placementName);
    /// The app went to the background (true) or came back (false).
    static void OnApplicationPause(bool paused);
    static bool IsApplicationPaused();
    /// Sets the user segment.
    static void SetSegment(const AdSegment& segment);
    static const AdSegment& GetSegment();
    /// Lets the SDK follow the network state.
    static void ShouldTrackNetworkState(bool track);
    static bool IsTrackingNetworkState();
    /// The player closes the playing video before its end: it closes without a reward.
    static void CloseShowingVideo();
    /// True from a show request until its close or failure notification.
    static bool IsShowing();
    /// Placement of the show in progress, or empty.
    static const std::string& ShowingPlacement();
    /// Real seconds since the show in progress was requested; 0 when none shows.
    static double ShowElapsedSeconds();
    /// Real seconds the video of the show in progress plays (its settings at the request); 0 when none shows.
    static double ShowVideoSeconds();
    /// The player may close the show in progress early (closeAllowedSeconds after the request have passed).
    static bool CanCloseShowingVideo();
    /// Shows made of a placement in this launch.
    static int ShowCount(const std::string& placementName);
    /// Back to the state before Init, pending notifications dropped (tests, restarts).
    static void Reset();

    static engine::Event<bool> OnRewardedVideoAvailabilityChanged;
    static engine::Event<> OnRewardedVideoAdOpened;
    static engine::Event<> OnRewardedVideoAdClosed;
    static engine::Event<> OnRewardedVideoAdStarted;
    static engine::Event<> OnRewardedVideoAdEnded;
    static engine::Event<AdPlacementInfo> OnRewardedVideoAdRewarded;
    static engine::Event<AdError> OnRewardedVideoAdShowFailed;
    static engine::Event<AdPlacementInfo> OnRewardedVideoAdClicked;
};

} // namespace sdk
