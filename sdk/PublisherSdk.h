#pragma once
// Desktop stand-in of the publisher's SDK: Start handles consent (a desktop build asks nothing and records that
// no consent form was shown), starts the ad-mediation SDK with its key, reports loaded after loadDelaySeconds and
// ready readyDelaySeconds later; remote switches and values come from the settings (publisher.remoteConfig).
// The privacy page opens in the browser; tracking authorisation and the level notifications are recorded as
// JSON lines in the publisher events file of the data folder. Every notification arrives through the
// Dispatcher on the main thread.

#include "engine/core/Event.h"

#include <functional>
#include <optional>
#include <string>

namespace sdk {

/// Why the remote configuration could not be loaded.
enum class RemoteConfigError { None, Timeout, NetworkError, ParseError };

/// Static publisher SDK.
class PublisherSdk {
public:
    /// Starts the SDK: consent, the ad-mediation SDK, then the loaded and ready notifications. Each call starts
    /// it again (a second pair of notifications follows).
    static void Start();
    /// The ready notification came.
    static bool IsReady();
    /// A remote value by key, once ready; none before or without the key.
    static std::optional<int> GetRemoteInt(const std::string& key);
    /// Opens the privacy page; onComplete runs from a later poll.
    static void OpenPrivacy(std::function<void()> onComplete);
    /// Asks for the platform's app-tracking authorisation (the desktop has none; recorded as not determined).
    static void RequestAttAuthorization();
    /// Level notifications; onFinished (may be empty) runs from a later poll.
    static void NotifyLevelStarted(int levelID, std::function<void()> onFinished);
    static void NotifyLevelCompleted(int levelID, std::function<void()> onFinished);
    static void NotifyLevelFailed(int levelID, std::function<void()> onFinished);
    /// Name of an error value.
    static const char* ToString(RemoteConfigError error);
    /// Back to the state before Start; listeners stay (tests).
    static void Reset();

    /// Loaded notification: success flag and remote-configuration error.
    static engine::Event<bool, RemoteConfigError> OnLoaded;
    /// Ready notification.
    static engine::Event<> OnReady;
};

} // namespace sdk
