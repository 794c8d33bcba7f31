#pragma once
// Offline earnings: coins for the time spent away from the game, and three comeback notifications scheduled
// each time the app goes to the background (cancelled when it returns), both only after the player accepted them
// in the consent pop-up. The controller is created by the loading step on "Offline Earnings Controller" and
// keeps one stored record ("STORED_OE_DATA"). Asking for the authorisation is granting it: no system prompt.

#include "engine/scene/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/serial/FieldListFwd.h"

namespace Vexa {

/// The stored record of offline earnings.
struct OfflineEarningsData {
    /// The consent pop-up was accepted (the authorisation was asked for).
    bool didRequestAuthorisation = false;
    /// Offline earnings and comeback notifications are allowed.
    bool hasAuthorisation = false;

    static engine::FieldList<OfflineEarningsData> Fields();
};

/// Computes the coins due for the time away and keeps the comeback notifications.
class OfflineEarningsController : public engine::Behaviour {
public:
    /// Preference key of the stored record.
    static constexpr const char* STORAGE_KEY = "STORED_OE_DATA";
    /// Name of the scene object the loading step creates.
    static constexpr const char* OBJECT_NAME = "Offline Earnings Controller";
    /// Notification channel id and name.
    static constexpr const char* CHANNEL_ID = "Tolvin2";
    /// Seconds away below which nothing is due (five minutes).
    static constexpr float MIN_SECONDS_AWAY = 300.0f;
    /// Seconds away at which the curve reaches its cap (one week).
    static constexpr float FULL_SECONDS_AWAY = 604800.0f;
    static constexpr int MIN_COINS = 25;
    static constexpr int MAX_COINS = 2000;
    /// Ids of the comeback notifications; 66604 is cancelled too though nothing schedules it any more.
    static constexpr int NOTIFICATION_IDS[] = {66601, 66602, 66603};
    static constexpr int CANCELLED_IDS[] = {66601, 66602, 66603, 66604};

    /// The controller of the running game (the last one initialised), or null.
    static inline OfflineEarningsController* instance = nullptr;
    /// Makes the scene object with its controller and runs Init.
    static OfflineEarningsController* Create();

    OfflineEarningsData persistentData;
    bool didInit = false;

    /// Loads the record, cancels pending notifications and registers the channel; once per instance.
    void Init();
    bool HasAuthorisation();
    bool DidRequestAuthorisation();
    /// The first call marks the authorisation as asked and granted (granted one frame later); later calls do nothing.
    void RequestAutorization();
    /// The coins due now for the time away; the level is not used.
    int GetCurrentOfflineEarningsForLevel(int currentLevel) const;
    /// The coins of the curve for a time away in seconds (0 below five minutes, capped at one week).
    static int CoinsForSecondsAway(float seconds);

    /// Schedules the three comeback notifications (authorised players only).
    void setNotificationsOnPause();
    /// Cancels the comeback notifications (authorised players only).
    void clearNotificationsOnResume();

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    static engine::FieldList<OfflineEarningsController> Fields();

private:
    void Save() const;
    engine::Routine RequestAuthorization();
};

} // namespace Vexa
