/*
 * Plays the publisher SDK's start sequence and its two overlay screens from the settings. Start
 * posts the loaded notification, whose handler posts the ready one; only then do remote values
 * become readable. One screen field is shared by the privacy screen and the tracking prompt, so at
 * most one is up, and each closing method acts only on its own screen. Completion callbacks go
 * through Finish, which posts them instead of running them inside the current call.
 */
#include "sdk/PublisherSdk.h"

#include "engine/core/Log.h"
#include "sdk/AdMediation.h"
#include "sdk/Dispatcher.h"
#include "sdk/EventLog.h"
#include "sdk/SdkSettings.h"

#include <map>
#include <utility>
#include <vector>

namespace sdk {

engine::Event<bool, RemoteConfigError> PublisherSdk::OnLoaded;
engine::Event<> PublisherSdk::OnReady;

namespace {

struct State {
    bool ready = false;
    std::map<std::string, int> remote;
    // Ids of the loaded and ready calls, kept so that Reset can cancel them; an id stays here
    // after its call has run.
    std::vector<DispatchId> calls;
    PublisherScreen screen = PublisherScreen::None;
    std::function<void()> onPrivacyClosed;
};

State& S() {
    static State state;
    return state;
}

void Record(const char* name, const EventParameters& parameters = {}) {
    EventLog::Append(SdkSettings::Get().platform.publisherEventsFile, "publisher", "notification", name, parameters);
}

// Matches the settings' text against the names from ToString, case included: "Timeout" gives
// Timeout, while "timeout" or an empty text falls through to ParseError.
RemoteConfigError ParseError(const std::string& name) {
    for (RemoteConfigError e : {RemoteConfigError::None, RemoteConfigError::Timeout, RemoteConfigError::NetworkError,
                                RemoteConfigError::ParseError}) {
        if (name == PublisherSdk::ToString(e)) {
            return e;
        }
    }
    return RemoteConfigError::ParseError;
}

// An empty callback posts nothing. The id is not kept, so Reset does not cancel a callback already
// posted here.
void Finish(std::function<void()> onFinished) {
    if (onFinished) {
        Dispatcher::Post(0.0, std::move(onFinished));
    }
}

void NotifyLevel(const char* name, int levelID, std::function<void()> onFinished) {
    engine::Log::Info("[PublisherSdk] ", name, " ", levelID);
    Record(name, {{"levelID", std::int64_t(levelID)}});
    Finish(std::move(onFinished));
}

} // namespace

void PublisherSdk::Start() {
    // A copy, because the posted calls run after Start has returned and the current settings may
    // have been replaced by then.
    const PublisherSettings settings = SdkSettings::Get().publisher;
    engine::Log::Info("[PublisherSdk] starting", settings.gameKey.empty() ? " without a game key" : "");
    // A desktop build shows no consent form: the decision is recorded as not asked.
    Record("Consent", {{"formShown", false}});
    AdMediation::Init(SdkSettings::Get().adMediation.appKey);
    const bool success = settings.loadSucceeds;
    const RemoteConfigError error = success ? RemoteConfigError::None : ParseError(settings.remoteConfigError);
    // The delays add up: with a load delay of 2 and a ready delay of 3 seconds, ready comes about
    // 5 seconds after Start. The second call is posted only after the OnLoaded listeners ran, so
    // within one start loaded is reported before ready.
    S().calls.push_back(Dispatcher::Post(settings.loadDelaySeconds, [success, error, settings] {
        Record("Loaded", {{"success", success}, {"error", std::string(ToString(error))}});
        OnLoaded.Invoke(success, error);
        if (!settings.becomesReady) {
            return;
        }
        S().calls.push_back(Dispatcher::Post(settings.readyDelaySeconds, [success, settings] {
            // A failed load leaves the remote values out; the SDK still becomes ready.
            S().remote = success ? settings.remoteConfig : std::map<std::string, int>{};
            // Values and flag are in place before OnReady is raised, so its listeners can already
            // call GetRemoteInt.
            S().ready = true;
            Record("Ready");
            OnReady.Invoke();
        }));
    }));
}

bool PublisherSdk::IsReady() {
    return S().ready;
}

std::optional<int> PublisherSdk::GetRemoteInt(const std::string& key) {
    auto it = S().remote.find(key);
    if (!S().ready || it == S().remote.end()) {
        return std::nullopt;
    }
    return it->second;
}

void PublisherSdk::OpenPrivacy(std::function<void()> onComplete) {
    Record("OpenPrivacy");
    if (S().screen != PublisherScreen::None) {
        engine::Log::Info("[PublisherSdk] privacy screen not opened: another SDK screen is up");
        Finish(std::move(onComplete));
        return;
    }
    engine::Log::Info("[PublisherSdk] privacy screen shown");
    S().screen = PublisherScreen::Privacy;
    S().onPrivacyClosed = std::move(onComplete);
}

void PublisherSdk::ClosePrivacy() {
    if (S().screen != PublisherScreen::Privacy) {
        return;
    }
    S().screen = PublisherScreen::None;
    engine::Log::Info("[PublisherSdk] privacy screen closed");
    Record("PrivacyClosed");
    // Taking the callback out leaves the field empty, so one closing posts it once and nothing of
    // it remains for the next opening.
    Finish(std::exchange(S().onPrivacyClosed, nullptr));
}

void PublisherSdk::RequestAttAuthorization() {
    if (S().screen != PublisherScreen::None) {
        engine::Log::Info("[PublisherSdk] tracking prompt not shown: another SDK screen is up");
        return;
    }
    engine::Log::Info("[PublisherSdk] tracking prompt shown");
    Record("RequestAttAuthorization", {{"status", std::string("NotDetermined")}});
    S().screen = PublisherScreen::TrackingPrompt;
}

void PublisherSdk::AnswerTrackingPrompt(bool allow) {
    if (S().screen != PublisherScreen::TrackingPrompt) {
        return;
    }
    S().screen = PublisherScreen::None;
    const std::string status = allow ? "Authorized" : "Denied";
    engine::Log::Info("[PublisherSdk] tracking ", status);
    Record("AttAuthorization", {{"status", status}});
}

PublisherScreen PublisherSdk::ShowingScreen() {
    return S().screen;
}

void PublisherSdk::NotifyLevelStarted(int levelID, std::function<void()> onFinished) {
    NotifyLevel("LevelStarted", levelID, std::move(onFinished));
}

void PublisherSdk::NotifyLevelCompleted(int levelID, std::function<void()> onFinished) {
    NotifyLevel("LevelCompleted", levelID, std::move(onFinished));
}

void PublisherSdk::NotifyLevelFailed(int levelID, std::function<void()> onFinished) {
    NotifyLevel("LevelFailed", levelID, std::move(onFinished));
}

const char* PublisherSdk::ToString(RemoteConfigError error) {
    switch (error) {
    case RemoteConfigError::None:
        return "None";
    case RemoteConfigError::Timeout:
        return "Timeout";
    case RemoteConfigError::NetworkError:
        return "NetworkError";
    case RemoteConfigError::ParseError:
        return "ParseError";
    }
    return "None";
}

// Cancelling comes before the state is replaced, since the ids live in it. A privacy callback
// still waiting for the screen to close is dropped without being run.
void PublisherSdk::Reset() {
    for (DispatchId id : S().calls) {
        Dispatcher::Cancel(id);
    }
    S() = State{};
}

} // namespace sdk
