#pragma once
// The thin layer between the game and the publisher's SDK (consent, privacy page, tracking authorisation,
// remote switches, level notifications). The loading sequence starts the SDK through Init and goes on only once
// the SDK reported ready; the rest of the game reads remote switches and reports level starts and completions
// through the static calls. One controller exists per program (made by the services setup); without one,
// GetConfigValue answers its default.

#include "engine/core/Event.h"

#include <functional>
#include <string>

namespace Vexa {

/// Publisher-SDK glue.
class HadrelController {
public:
    /// Key and default of the RV-ticket switch.
    static constexpr const char* abIAPShop = "IAPShop";
    static constexpr int abDefaultIAPShop = 0;
    /// Prefix of the developer menu's stored overrides.
    static constexpr const char* DEBUG_PREFIX = "debug";

    /// Becomes the instance and listens for the SDK's loaded and ready notifications.
    HadrelController();
    ~HadrelController();
    HadrelController(const HadrelController&) = delete;
    HadrelController& operator=(const HadrelController&) = delete;

    static inline HadrelController* instance = nullptr;
    static inline bool initialized = false;
    static inline bool ready = false;
    /// Raised when the SDK reported ready.
    static engine::Event<> OnHadrelReady;

    /// The action handed to Init.
    std::function<void()> OnLoaded;

    /// Remembers OnLoaded and starts the SDK (again, when called twice).
    void Init(std::function<void()> onLoaded);
    /// The stored "debug" + key override, else the SDK's remote value, else the default; the default without a
    /// controller.
    static int GetConfigValue(const std::string& key, int defaultValue);
    /// Stores an override under "debug" + key (developer menu).
    static void DebugSetConfigValue(const std::string& key, int val);
    /// The RV-ticket economy is switched on.
    static bool IsRVTickets();
    static void NotifyLevelStarted(int levelID, std::function<void()> onFinished);
    static void NotifyLevelCompleted(int levelID, std::function<void()> onFinished);
    static void NotifyLevelFailed(int levelID, std::function<void()> onFinished);
    static void OpenPrivacy(std::function<void()> onComplete);
    static void RequestAttAuthorization();
    /// Makes sure the static state exists (the analytics logger calls it; nothing to do in this build).
    static void EnsureStaticState() {}

private:
    void OnHadrelLoadedEvent(bool success, int error);
    void OnHadrelReadyEvent();
    engine::EventToken loadedToken;
    engine::EventToken readyToken;
};

} // namespace Vexa
