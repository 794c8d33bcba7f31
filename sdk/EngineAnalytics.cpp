/*
 * Start queues one delayed callback that copies the remote values out of the settings, marks them
 * ready and then raises the update event. Until that runs, lookups find no key and return the
 * caller's default. Custom events go straight to the event log if the settings enable them,
 * whether or not Start has run.
 */
#include "sdk/EngineAnalytics.h"

#include "sdk/Dispatcher.h"
#include "sdk/SdkSettings.h"

#include <map>

namespace sdk {

engine::Event<> EngineAnalytics::OnRemoteSettingsUpdated;

namespace {

struct State {
    bool started = false;
    bool remoteReady = false;
    std::map<std::string, int> remote;
    DispatchId remoteCall = 0;
};

State& S() {
    static State state;
    return state;
}

} // namespace

void EngineAnalytics::Start() {
    if (S().started) {
        return;
    }
    S().started = true;
    S().remoteCall = Dispatcher::Post(SdkSettings::Get().analytics.remoteDelaySeconds, [] {
        // Zeroed first, so a Reset made by a listener of the event does not try to cancel the
        // callback that is already running.
        S().remoteCall = 0;
        S().remote = SdkSettings::Get().analytics.remoteSettings;
        S().remoteReady = true;
        OnRemoteSettingsUpdated.Invoke();
    });
}

bool EngineAnalytics::IsEnabled() {
    return SdkSettings::Get().analytics.enabled;
}

bool EngineAnalytics::CustomEvent(const std::string& name, const EventParameters& parameters) {
    if (!IsEnabled()) {
        return false;
    }
    return EventLog::Append(SdkSettings::Get().analytics.eventsFile, "analytics", "custom", name, parameters);
}

bool EngineAnalytics::RemoteHasKey(const std::string& key) {
    return S().remoteReady && S().remote.count(key) > 0;
}

int EngineAnalytics::RemoteGetInt(const std::string& key, int defaultValue) {
    if (!S().remoteReady) {
        return defaultValue;
    }
    auto it = S().remote.find(key);
    return it == S().remote.end() ? defaultValue : it->second;
}

void EngineAnalytics::Reset() {
    // A callback left pending would make the fresh state ready without a new Start.
    if (S().remoteCall) {
        Dispatcher::Cancel(S().remoteCall);
    }
    S() = State{};
}

} // namespace sdk
