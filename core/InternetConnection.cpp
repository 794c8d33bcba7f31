/*
 * Keeps two separate answers about connectivity and a game lock that follows one of them. A check
 * first asks the platform for a network and then pings the configured host; Update polls that ping
 * and hands the outcome to Settle. NoNetManager looks only at the platform's answer, once per
 * LateUpdate while armed, and turns its changes into lock-screen calls and events. The checker
 * creates itself on first use, whereas NoNetManager exists only after Init and starts disarmed.
 */
#include "core/InternetConnection.h"

#include "core/JsonSettingsManager.h"
#include "core/SharedData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/net/Ping.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <nlohmann/json.hpp>

namespace Dromel {

std::string InternetConnection::pingAddress = "one.one.one.one";
int InternetConnection::pingPort = engine::Ping::DEFAULT_PORT;

namespace {
std::string Probed() {
    return InternetConnection::pingAddress + ":" + std::to_string(InternetConnection::pingPort);
}

// The function-local static is built on first use, so callers do not depend on the initialisation
// order of other translation units.
engine::Ref<InternetConnection>& Checker() {
    static engine::Ref<InternetConnection> checker;
    return checker;
}

void LoadPingAddress() {
    static bool loaded = false;
    if (loaded) {
        return;
    }
    // Set before the read, so a missing or malformed resource is tried once and the built-in host
    // and port stay in force.
    loaded = true;
    if (auto text = Vexa::JsonSettingsManager::Load("InternetSettings")) {
        // With exceptions turned off, bad text yields a discarded value that fails is_object().
        // The two keys are taken independently: a file with only pingPort keeps the default host.
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_object() && json.contains("pingAddress") && json["pingAddress"].is_string()) {
            InternetConnection::pingAddress = json["pingAddress"].get<std::string>();
        }
        if (json.is_object() && json.contains("pingPort") && json["pingPort"].is_number_integer()) {
            InternetConnection::pingPort = json["pingPort"].get<int>();
        }
    }
}
} // namespace

// Defined here because the header only forward-declares engine::Ping, and unique_ptr needs the
// complete type to delete it.
InternetConnection::~InternetConnection() = default;

InternetConnection* InternetConnection::Instance() {
    if (!Checker()) {
        // Loaded before the component exists, so its first ping already goes to the configured
        // host.
        LoadPingAddress();
        engine::GameObject* object = engine::GameObject::Create("Internet Connection Checker");
        Checker() = engine::Ref<InternetConnection>(object->AddComponent<InternetConnection>());
    }
    return Checker().Get();
}

// Holds the previous result while a ping is in flight. When a network is present but the host
// stays silent, this is false while isInternetReachable() is true.
bool InternetConnection::isOnline() {
    return Instance()->online;
}
bool InternetConnection::isInternetReachable() {
    return Instance()->internetReachable;
}
void InternetConnection::Init() {
    Instance();
}
float InternetConnection::currentTime() {
    return engine::Time::UnscaledTime();
}

// Overrides the result and drops a pending ping, but leaves lastCheckTime alone, so the next timed
// check still runs and may replace the value.
void InternetConnection::InternetAvailable() {
    InternetConnection* self = Instance();
    self->checking = false;
    self->online = true;
    self->ping.reset();
}

void InternetConnection::InternetIsNotAvailable() {
    InternetConnection* self = Instance();
    self->checking = false;
    self->online = false;
    self->ping.reset();
}

void InternetConnection::Start() {
    StartCheck();
}

void InternetConnection::StartCheck() {
    checking = true;
    // Stamped at the start of the check, so the interval includes the time spent waiting for the
    // ping.
    lastCheckTime = currentTime();
    internetReachable = false;
    engine::Reachability reach = engine::Network::GetReachability();
    bool network = reach == engine::Reachability::LocalNetwork ||
                   (allowCarrierDataNetwork && reach == engine::Reachability::CarrierData);
    if (!network) {
        checking = false;
        ping.reset();
        Settle(false, "the system reports no network");
        return;
    }
    internetReachable = true;
    ping = std::make_unique<engine::Ping>(pingAddress, pingPort, waitingTime);
    pingStartTime = currentTime();
}

// A pending ping blocks new checks until it is answered, fails or times out. For a check begun at
// 20 s with no reply, the time-out settles it at about 22 s and the next check starts just after
// 30 s.
void InternetConnection::Update() {
    if (checking && ping) {
        if (ping->IsDone()) {
            // A negative reply time marks a finished ping that got no answer.
            const bool answered = ping->ReplySeconds() >= 0.0;
            const std::string why =
                answered ? std::string() : "no answer from " + Probed() + ": " + ping->Result().error;
            checking = false;
            ping.reset();
            Settle(answered, why);
        } else if (currentTime() - pingStartTime >= waitingTime) {
            checking = false;
            ping.reset();
            Settle(false,
                   "no answer from " + Probed() + " within " + std::to_string(static_cast<int>(waitingTime)) + " s");
        } else {
            return;
        }
    }
    if (currentTime() - lastCheckTime > checkInterval) {
        StartCheck();
    }
}

void InternetConnection::Settle(bool answered, const std::string& why) {
    online = answered;
    const Answer answer = answered ? Answer::Online : Answer::Offline;
    if (answer == lastAnswer) {
        return; // an offline game checks every few seconds: only a change is news
    }
    lastAnswer = answer;
    if (answered) {
        engine::Log::Info("[InternetConnection] the internet answers (", Probed(), ")");
    } else {
        engine::Log::Info("[InternetConnection] the internet does not answer (", why, "); checking again every ",
                          static_cast<int>(checkInterval), " s");
    }
}

// Real time since start is not negative, so moving the last check to -10 makes the 10 s interval
// count as elapsed. A ping in flight is settled first, and the new check follows in the same
// Update.
void InternetConnection::OnApplicationPause(bool) {
    lastCheckTime = -10.0f;
}
void InternetConnection::OnApplicationFocus(bool) {
    lastCheckTime = -10.0f;
}

void InternetConnection::OnDestroy() {
    ping.reset();
}

} // namespace Dromel

namespace Vexa {

engine::Event<> NoNetManager::OnScreenLocked;
engine::Event<> NoNetManager::OnScreenUnlocked;

namespace {
engine::Ref<NoNetManager>& Manager() {
    static engine::Ref<NoNetManager> manager;
    return manager;
}
} // namespace

NoNetManager* NoNetManager::instance() {
    return Manager().Get();
}

// The new manager carries default state: disarmed, no spawnpoint lock and level -1. The caller
// must arm it again with SetActive.
void NoNetManager::Init(SharedData& shared) {
    if (NoNetManager* previous = Manager().Get()) {
        engine::Object::Destroy(previous->GetGameObject());
    }
    engine::GameObject* object = engine::GameObject::Create("NoNetManager");
    NoNetManager* manager = object->AddComponent<NoNetManager>();
    manager->shared = &shared;
    Manager() = engine::Ref<NoNetManager>(manager);
}

void NoNetManager::SetActive(bool state) {
    if (NoNetManager* manager = instance()) {
        manager->isActive = state;
    }
}

bool NoNetManager::spawnpointsActive() {
    NoNetManager* manager = instance();
    return !manager || !manager->isActive || manager->isOnline;
}

void NoNetManager::SetCurrentLevel(int levelID) {
    NoNetManager* manager = instance();
    if (!manager) {
        return;
    }
    if (levelID != manager->currentLevelID) {
        manager->spawnpointsLocked = false;
        // The level runtime's pools release their no-net spawnpoint objects on the level change themselves.
    }
    manager->currentLevelID = levelID;
}

// Acts only when the network state and screenLocked disagree, so each event fires once per change.
// The flag flips before the event, so handlers see the new state, and the events fire even without
// a UI.
void NoNetManager::LateUpdate() {
    if (!isActive) {
        return;
    }
    isOnline = Dromel::InternetConnection::isInternetReachable();
    if (isOnline && screenLocked) {
        screenLocked = false;
        if (shared && shared->UI) {
            shared->UI->ShowNoInternetLock(false);
        }
        OnScreenUnlocked.Invoke();
    } else if (!isOnline && !screenLocked) {
        screenLocked = true;
        if (shared && shared->UI) {
            shared->UI->ShowNoInternetLock(true);
        }
        OnScreenLocked.Invoke();
    }
}

void NoNetManager::OnDestroy() {
    shared = nullptr;
}

} // namespace Vexa
