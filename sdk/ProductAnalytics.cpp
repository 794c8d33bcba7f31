/*
 * Turns design, resource and ad events into lines of one events file and hands out remote texts
 * once a delay has passed. Initialize posts a single delayed call that copies the texts from the
 * settings, marks them ready and tells the listeners; until then lookups give the caller's
 * default. The event methods do not depend on that sequence and write at once, whether or not
 * Initialize has run.
 */
#include "sdk/ProductAnalytics.h"

#include "engine/core/Log.h"
#include "sdk/Dispatcher.h"
#include "sdk/EventLog.h"
#include "sdk/SdkSettings.h"

#include <map>

namespace sdk {

engine::Event<> ProductAnalytics::OnRemoteConfigsUpdated;

namespace {

struct State {
    bool initialized = false;
    bool ready = false;
    std::map<std::string, std::string> configs;
    // Zero means that no delayed call is waiting.
    DispatchId readyCall = 0;
};

State& S() {
    static State state;
    return state;
}

void Write(const char* type, const std::string& name, const EventParameters& parameters = {}) {
    EventLog::Append(SdkSettings::Get().analytics.eventsFile, "product", type, name, parameters);
}

} // namespace

void ProductAnalytics::Initialize(const std::string& gameKey, const std::string& secretKey) {
    if (S().initialized) {
        return;
    }
    S().initialized = true;
    engine::Log::Info("[ProductAnalytics] initialised", gameKey.empty() || secretKey.empty() ? " without keys" : "");
    // The texts are read when the call runs, so settings changed during the delay still count. The
    // ready flag is set before the event is raised so that a listener can look up values straight
    // away.
    S().readyCall = Dispatcher::Post(SdkSettings::Get().analytics.remoteDelaySeconds, [] {
        S().readyCall = 0;
        S().configs = SdkSettings::Get().analytics.remoteConfigs;
        S().ready = true;
        OnRemoteConfigsUpdated.Invoke();
    });
}

bool ProductAnalytics::IsInitialized() {
    return S().initialized;
}

void ProductAnalytics::AddDesignEvent(const std::string& eventId) {
    Write("design", eventId);
}

void ProductAnalytics::AddResourceEvent(ResourceFlow flow, const std::string& currency, int amount,
                                        const std::string& itemType, const std::string& itemId) {
    Write("resource", currency,
          {{"flow", std::string(ToString(flow))},
           {"currency", currency},
           {"amount", std::int64_t(amount)},
           {"itemType", itemType},
           {"itemId", itemId}});
}

void ProductAnalytics::AddAdEvent(AdAction action, AdKind kind, const std::string& network,
                                  const std::string& placement) {
    Write("ad", ToString(action),
          {{"action", std::string(ToString(action))},
           {"adType", std::string(ToString(kind))},
           {"network", network},
           {"placement", placement}});
}

bool ProductAnalytics::IsRemoteConfigsReady() {
    return S().ready;
}

std::string ProductAnalytics::GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) {
    auto it = S().configs.find(key);
    return S().ready && it != S().configs.end() ? it->second : defaultValue;
}

const char* ProductAnalytics::ToString(ResourceFlow flow) {
    return flow == ResourceFlow::Source ? "Source" : "Sink";
}

const char* ProductAnalytics::ToString(AdAction action) {
    switch (action) {
    case AdAction::Show:
        return "Show";
    case AdAction::FailedShow:
        return "FailedShow";
    case AdAction::RewardReceived:
        return "RewardReceived";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

const char* ProductAnalytics::ToString(AdKind) {
    return "RewardedVideo";
}

// Cancelling first keeps an old call from filling the fresh state and raising the event after the
// reset. Listeners stay subscribed, since the event is not part of State.
void ProductAnalytics::Reset() {
    if (S().readyCall) {
        Dispatcher::Cancel(S().readyCall);
    }
    S() = State{};
}

} // namespace sdk
