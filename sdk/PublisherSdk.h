#pragma once
// Desktop stand-in of the publisher's SDK: Start handles consent (a desktop build asks nothing and records that
// no consent form was shown), starts the ad-mediation SDK with its key, reports loaded after loadDelaySeconds and
// ready readyDelaySeconds later; remote switches and values come from the settings (publisher.remoteConfig).
// Its privacy screen and its tracking prompt are what a phone's SDK draws over the game: the stand-in keeps which
// one is up (ShowingScreen) and the interface draws it (ui/ads), as it draws the ad stand-in's video; the player's
// answer comes back through ClosePrivacy and AnswerTrackingPrompt. Those screens, their answers and the level
// notifications are logged and recorded as JSON lines in the publisher events file of the data folder. Every
// notification arrives through the Dispatcher on the main thread.

#include "engine/core/Event.h"

#include <functional>
#include <optional>
#include <string>

namespace sdk {

/// Why the remote configuration could not be loaded.
enum class RemoteConfigError { None, Timeout, NetworkError, ParseError };

/// The SDK's own screen over the game.
enum class PublisherScreen { None, Privacy, TrackingPrompt };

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
    /// Shows the privacy screen; onComplete runs from a later poll once the player closed it. A call while one of
    /// the SDK's screens is up only logs (its onComplete runs at once).
    static void OpenPrivacy(std::function<void()> onComplete);
    /// Shows the app-tracking prompt; nothing while one of the SDK's screens is up.
    static void RequestAttAuthorization();
    /// The SDK screen up now.
    static PublisherScreen ShowingScreen();
    /// The player closes the privacy screen; nothing when it is not up.
    static void ClosePrivacy();
    /// The player answers the tracking prompt (recorded as Authorized or Denied); nothing when it is not up.
    static void AnswerTrackingPrompt(bool allow);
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
