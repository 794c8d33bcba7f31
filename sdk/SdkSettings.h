#pragma once
// Settings of the desktop stand-ins: what a phone build would get from its SDK dashboards (keys, remote values)
// and how the stand-ins behave (delays, forced failures, scripted ad outcomes). Read from the built-in
// "Settings/SdkSettings.json", then from "sdk_settings.json" in the data folder when present (so a tester can
// force an ad failure without touching the build); each file is read over what came before, missing keys keep
// their values. Keys are never written to the log.

#include "engine/serial/FieldListFwd.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sdk {

/// One scripted notification of a rewarded video, relative to the show request.
struct AdScriptStep {
    /// Real seconds after the show request.
    float at = 0.0f;
    /// "opened", "started", "ended", "rewarded", "closed", "clicked", "showFailed", "available", "unavailable".
    std::string event;
    /// Placement name of "rewarded" and "clicked"; empty: the shown placement.
    std::string placement;

    static engine::FieldList<AdScriptStep> Fields();
};

/// The ad-mediation stand-in.
struct AdMediationSettings {
    /// Application key of the mediation dashboard (secret; never logged).
    std::string appKey;
    /// False: loading fails and is retried every retrySeconds.
    bool loadSucceeds = true;
    /// Real seconds from a load request to the video being available.
    float loadDelaySeconds = 1.5f;
    /// Real seconds between failed load attempts.
    float retrySeconds = 10.0f;
    /// Real seconds a rewarded video plays.
    float videoSeconds = 5.0f;
    /// "complete" (plays, rewards, closes), "closeEarly" (closed after closeEarlySeconds without reward),
    /// "showFail" (the show fails at once) or "script" (the steps below).
    std::string outcome = "complete";
    /// With "complete": the reward notification comes before the close notification.
    bool rewardBeforeClose = true;
    /// With "complete": real seconds between the first and the second of reward and close.
    float secondNotificationDelaySeconds = 0.3f;
    /// Real seconds after a show request before the video's own close button lets the player leave early.
    float closeAllowedSeconds = 2.0f;
    /// With "closeEarly": real seconds until the player closes the video.
    float closeEarlySeconds = 2.0f;
    /// Error code and description of a show failure.
    int showFailCode = 509;
    std::string showFailDescription = "Show Fail - No ads to show";
    /// Shows allowed per placement name in one launch; a placement at its count is capped (0: always capped).
    std::map<std::string, int> placementCaps;
    /// Reward of every placement.
    std::string rewardName = "Virtual Item";
    int rewardAmount = 1;
    /// With "script": the notifications of each show.
    std::vector<AdScriptStep> script;

    static engine::FieldList<AdMediationSettings> Fields();
};

/// The publisher-SDK stand-in.
struct PublisherSettings {
    /// Game key of the publisher dashboard (secret; never logged).
    std::string gameKey;
    /// Real seconds from Start to the loaded notification. On a desktop nothing loads: by default it comes with
    /// the next dispatch (still after Start returns); a test that needs a slow SDK sets a delay.
    float loadDelaySeconds = 0.0f;
    /// Real seconds from the loaded notification to the ready notification (0: the next dispatch).
    float readyDelaySeconds = 0.0f;
    /// Success flag of the loaded notification.
    bool loadSucceeds = true;
    /// Name of the remote-configuration error of the loaded notification ("None" when loading succeeds).
    std::string remoteConfigError = "None";
    /// False: the ready notification never comes.
    bool becomesReady = true;
    /// Remote switches and values by key.
    std::map<std::string, int> remoteConfig;
    /// Address of the privacy page (http or https).
    std::string privacyUrl;

    static engine::FieldList<PublisherSettings> Fields();
};

/// The two analytics stand-ins.
struct AnalyticsSettings {
    /// Keys of the product-analytics dashboard (secret; never logged).
    std::string gameKey;
    std::string secretKey;
    /// The engine's analytics service reports itself enabled.
    bool enabled = true;
    /// File in the state folder (EventLog) that receives one JSON line per event.
    std::string eventsFile = "analytics_events.jsonl";
    /// Real seconds from start to the remote values being ready.
    float remoteDelaySeconds = 0.5f;
    /// The engine analytics' remote settings (integers).
    std::map<std::string, int> remoteSettings;
    /// The product analytics' remote configuration values (texts).
    std::map<std::string, std::string> remoteConfigs;

    static engine::FieldList<AnalyticsSettings> Fields();
};

/// Store review, sign-in and other small platform services.
struct PlatformSettings {
    /// Store page the review prompt opens (http or https).
    std::string reviewUrl;
    /// Display name of the signed-in local user.
    std::string userName = "Player";
    /// File in the data folder that records the scheduled local notifications.
    std::string notificationsFile = "notifications.json";
    /// File in the state folder (EventLog) that receives the publisher SDK's notifications as JSON lines.
    std::string publisherEventsFile = "publisher_events.jsonl";

    static engine::FieldList<PlatformSettings> Fields();
};

/// All stand-in settings.
struct SdkSettings {
    AdMediationSettings adMediation;
    PublisherSettings publisher;
    AnalyticsSettings analytics;
    PlatformSettings platform;

    static engine::FieldList<SdkSettings> Fields();

    /// The current settings, read from the files on first use.
    static const SdkSettings& Get();
    /// Replaces the current settings (tests).
    static void Set(const SdkSettings& settings);
    /// Reads the built-in file and the data folder's override afresh over the defaults.
    static void Reload();
    /// Reads JSON text over the current settings; false (settings unchanged) when it does not fit.
    static bool ApplyJson(const std::string& text);
    /// Name of the built-in file under the resources folder.
    static constexpr const char* BUILTIN_FILE = "Settings/SdkSettings.json";
    /// Name of the override file in the data folder.
    static constexpr const char* OVERRIDE_FILE = "sdk_settings.json";
    /// Largest settings file read, bytes (the built-in one is a few kilobytes); a larger one is ignored.
    static constexpr std::uint64_t MAX_FILE_BYTES = 1u << 20;
};

} // namespace sdk
