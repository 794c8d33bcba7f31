#pragma once
// Online checks: InternetConnection asks the platform for a network every 10 s of real time and pings a
// public host with a 2 s time-out; NoNetManager is the game's no-internet lock, which while armed shows the
// lock screen and announces it when the platform reports no network.

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>

namespace engine {
class Ping;
}

namespace Dromel {

/// The reachability and ping checker; one instance on "Internet Connection Checker".
class InternetConnection : public engine::Behaviour {
public:
    static constexpr float checkInterval = 10.0f; ///< Real seconds between checks.
    static constexpr float waitingTime = 2.0f;    ///< Ping time-out, seconds.
    static constexpr bool allowCarrierDataNetwork = true;

    /// Host probed by the ping (the "InternetSettings" resource may replace it).
    static std::string pingAddress;
    /// TCP port the ping connects to (the "InternetSettings" resource may replace it; 443 by default).
    static int pingPort;

    ~InternetConnection() override;

    /// The last ping was answered (creates the checker when there is none).
    static bool isOnline();
    /// The platform reported a network at the last check (creates the checker when there is none).
    static bool isInternetReachable();
    /// Creates the checker when there is none.
    static void Init();
    /// Unscaled real time since start, seconds.
    static float currentTime();
    /// Stops checking and sets online / offline.
    static void InternetAvailable();
    static void InternetIsNotAvailable();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    bool checking = false;
    bool internetReachable = false;
    bool online = false;
    float pingStartTime = 0.0f;
    float lastCheckTime = 0.0f;

private:
    static InternetConnection* Instance();
    void StartCheck();
    /// Sets `online` after a check; one log line when the answer differs from the last check's.
    void Settle(bool answered, const std::string& why);
    /// What the last check found: unknown before the first.
    enum class Answer { Unknown, Online, Offline } lastAnswer = Answer::Unknown;
    std::unique_ptr<engine::Ping> ping;
};

} // namespace Dromel

namespace Vexa {

class SharedData;

/// The no-internet lock of the game.
class NoNetManager : public engine::Behaviour {
public:
    static engine::Event<> OnScreenLocked;
    static engine::Event<> OnScreenUnlocked;

    bool isActive = false;
    bool isOnline = true;
    bool screenLocked = false;
    bool spawnpointsLocked = false;
    int currentLevelID = -1; ///< The level the game runs (its id; -1 for none).
    SharedData* shared = nullptr;

    /// Replaces a previous manager with a new one on "NoNetManager".
    static void Init(SharedData& shared);
    /// Arms or disarms the lock of the current manager.
    static void SetActive(bool state);
    /// True without a manager, while disarmed, or while the platform reports a network.
    static bool spawnpointsActive();
    /// Notes the level; a change clears the spawnpoint lock.
    static void SetCurrentLevel(int levelID);
    /// The current manager, or null.
    static NoNetManager* instance();

    void LateUpdate() override;
    void OnDestroy() override;
};

} // namespace Vexa
