/*
 * Connects the publisher SDK's two notifications to the game and answers remote switches from
 * static functions. Init stores the caller's action and starts the SDK; the later ready
 * notification sets the ready flag, raises the static event and then runs that action. The flags
 * and the instance pointer are static, so the constructor and destructor reset them by hand. Level
 * notices, the privacy page and the tracking request go straight to the SDK.
 */
#include "services/HadrelController.h"

#include "core/UserPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/AdMediation.h"
#include "sdk/PublisherSdk.h"

namespace Vexa {

engine::Event<> HadrelController::OnHadrelReady;

HadrelController::HadrelController() {
    // A new controller (the next launch's, in a process that launches again) has not started the SDK yet.
    instance = this;
    initialized = false;
    ready = false;
    loadedToken = sdk::PublisherSdk::OnLoaded.Add(
        [this](bool success, sdk::RemoteConfigError error) { OnHadrelLoadedEvent(success, static_cast<int>(error)); });
    readyToken = sdk::PublisherSdk::OnReady.Add([this] { OnHadrelReadyEvent(); });
}

HadrelController::~HadrelController() {
    // Both callbacks capture this, so they must be removed here, or the SDK would call into a
    // destroyed controller.
    sdk::PublisherSdk::OnLoaded.Remove(loadedToken);
    sdk::PublisherSdk::OnReady.Remove(readyToken);
    // If a replacement was constructed before this one is destroyed, instance already points to
    // it, and clearing the flags would wipe the replacement's state.
    if (instance == this) {
        instance = nullptr;
        initialized = false;
        ready = false;
    }
}

void HadrelController::Init(std::function<void()> onLoaded) {
    OnLoaded = std::move(onLoaded);
    sdk::PublisherSdk::Start();
    initialized = true;
}

void HadrelController::OnHadrelLoadedEvent(bool success, int error) {
    engine::Log::Info(engine::Time::FrameCount(),
                      " [HadrelController] OnHadrelLoadedEvent success: ", success ? "True" : "False",
                      " error: ", sdk::PublisherSdk::ToString(static_cast<sdk::RemoteConfigError>(error)));
    // Runs after a failed load too; success and error reach only the log.
    sdk::AdMediation::ShouldTrackNetworkState(true);
}

void HadrelController::OnHadrelReadyEvent() {
    ready = true;
    OnHadrelReady.Invoke();
    // Runs a copy, so an action that assigns OnLoaded, for example by calling Init again, does not
    // destroy the function being executed.
    if (auto action = OnLoaded) {
        action();
    }
}

int HadrelController::GetConfigValue(const std::string& key, int defaultValue) {
    if (!instance) {
        return defaultValue;
    }
    const std::string debugKey = DEBUG_PREFIX + key;
    // For the key "IAPShop" the override is looked up as "debugIAPShop". Its presence decides, not
    // its value, so a stored 0 hides a remote 1.
    if (UserPrefs::HasKey(debugKey)) {
        return UserPrefs::GetInt(debugKey, defaultValue);
    }
    return sdk::PublisherSdk::GetRemoteInt(key).value_or(defaultValue);
}

void HadrelController::DebugSetConfigValue(const std::string& key, int val) {
    UserPrefs::SetInt(DEBUG_PREFIX + key, val);
}

bool HadrelController::IsRVTickets() {
    return GetConfigValue(abIAPShop, abDefaultIAPShop) > 0;
}

void HadrelController::NotifyLevelStarted(int levelID, std::function<void()> onFinished) {
    sdk::PublisherSdk::NotifyLevelStarted(levelID, std::move(onFinished));
}

void HadrelController::NotifyLevelCompleted(int levelID, std::function<void()> onFinished) {
    sdk::PublisherSdk::NotifyLevelCompleted(levelID, std::move(onFinished));
}

void HadrelController::NotifyLevelFailed(int levelID, std::function<void()> onFinished) {
    sdk::PublisherSdk::NotifyLevelFailed(levelID, std::move(onFinished));
}

void HadrelController::OpenPrivacy(std::function<void()> onComplete) {
    sdk::PublisherSdk::OpenPrivacy(std::move(onComplete));
}

void HadrelController::RequestAttAuthorization() {
    sdk::PublisherSdk::RequestAttAuthorization();
}

} // namespace Vexa
