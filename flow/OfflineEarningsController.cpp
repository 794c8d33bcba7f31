/*
 * Turns the time since the last quit into coins, and schedules comeback notifications when the app
 * is paused, cancelling them on resume. One stored record of two flags gates both: coins need the
 * authorisation to have been asked for, notifications need it granted. Init loads that record, and
 * several methods call it first because repeated calls return at once. Each change to a flag is
 * saved straight away.
 */
#include "flow/OfflineEarningsController.h"

#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldList.h"
#include "sdk/LocalNotifications.h"
#include "services/SessionManager.h"
#include "services/StoredRecord.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace Vexa {

namespace {

// One row of the table below. Its id must also be in CANCELLED_IDS, or returning to the game would
// leave that notification pending.
struct ComebackNotification {
    int id;
    double seconds;
    const char* text;
};

// Fire times are counted from the moment of going to the background: 23 h 45 min, then two and six days more.
constexpr ComebackNotification COMEBACK[] = {
    {66601, 85500.0, "Come back to claim your rewards! \U0001F381\U0001F381\U0001F381"},
    {66602, 258300.0, "Let's roll! \U0001F3B1"},
    {66603, 603900.0, "You can unlock a new sphere! \U0001F9F6\U0001F3B1\u26BD\U0001F3C0\U0001F3C9"},
};

/// The game's display name, the title of every notification.
constexpr const char* DISPLAY_NAME = "Vexa";

} // namespace

engine::FieldList<OfflineEarningsData> OfflineEarningsData::Fields() {
    return engine::FieldList<OfflineEarningsData>("OfflineEarningsData")
        .Add("didRequestAuthorisation", &OfflineEarningsData::didRequestAuthorisation)
        .Add("hasAuthorisation", &OfflineEarningsData::hasAuthorisation);
}

OfflineEarningsController* OfflineEarningsController::Create() {
    auto* controller = engine::GameObject::Create(OBJECT_NAME)->AddComponent<OfflineEarningsController>();
    controller->Init();
    return controller;
}

void OfflineEarningsController::Init() {
    if (didInit) {
        return;
    }
    // Set before the rest because clearNotificationsOnResume calls Init again; with the flag still
    // false the two would call each other without end.
    didInit = true;
    instance = this;
    persistentData = OfflineEarningsData{};
    StoredRecord::Load(STORAGE_KEY, persistentData);
    // Needs the loaded record: with the default flags it would return without cancelling anything.
    clearNotificationsOnResume();
    sdk::NotificationChannel channel;
    channel.id = CHANNEL_ID;
    channel.name = CHANNEL_ID;
    channel.description = "Generic notifications";
    channel.importance = 3;
    sdk::LocalNotifications::RegisterChannel(channel);
}

bool OfflineEarningsController::HasAuthorisation() {
    Init();
    return persistentData.hasAuthorisation;
}

bool OfflineEarningsController::DidRequestAuthorisation() {
    Init();
    return persistentData.didRequestAuthorisation;
}

void OfflineEarningsController::RequestAutorization() {
    if (persistentData.didRequestAuthorisation) {
        return;
    }
    // Marked and saved before the routine starts, so a second call stops at the check above
    // instead of starting another.
    persistentData.didRequestAuthorisation = true;
    Save();
    StartRoutine(RequestAuthorization());
}

engine::Routine OfflineEarningsController::RequestAuthorization() {
    persistentData.hasAuthorisation = true;
    Save();
    co_await engine::NextFrame();
}

int OfflineEarningsController::GetCurrentOfflineEarningsForLevel(int) const {
    if (!persistentData.didRequestAuthorisation) {
        return 0;
    }
    return CoinsForSecondsAway(Dromel::SessionManager::TimeSinceQuit());
}

int OfflineEarningsController::CoinsForSecondsAway(float seconds) {
    // A negated comparison, because comparing with NaN gives false: seconds < MIN_SECONDS_AWAY
    // would let NaN through to the rounding.
    if (!(seconds >= MIN_SECONDS_AWAY)) {
        return 0; // also a NaN from a bad stored time
    }
    // Half a week gives p = 0.5, eased to 0.75, so 25 + 1975 * 0.75 = 1506.25, rounded to 1506;
    // one day gives 549. The clamp holds anything past a week at 2000.
    const float p = std::clamp(seconds / FULL_SECONDS_AWAY, 0.0f, 1.0f);
    const float coins =
        static_cast<float>(MIN_COINS) + static_cast<float>(MAX_COINS - MIN_COINS) * (2.0f * p - p * p); // out-quad ease
    return engine::Mathf::RoundHalfToEvenToInt(coins);
}

void OfflineEarningsController::setNotificationsOnPause() {
    Init();
    if (!persistentData.hasAuthorisation) {
        return;
    }
    // Read once, so the three fire times count from the same moment.
    const std::int64_t nowSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(DromelX::TimeUtils::CurrentTime().time_since_epoch()).count();
    for (const ComebackNotification& n : COMEBACK) {
        sdk::LocalNotifications::Schedule(
            {n.id, CHANNEL_ID, DISPLAY_NAME, n.text, nowSeconds + static_cast<std::int64_t>(n.seconds)});
    }
}

void OfflineEarningsController::clearNotificationsOnResume() {
    Init();
    if (!persistentData.hasAuthorisation) {
        return;
    }
    for (int id : CANCELLED_IDS) {
        sdk::LocalNotifications::Cancel(id);
    }
}

void OfflineEarningsController::Start() {
    Init();
}

void OfflineEarningsController::OnApplicationPause(bool paused) {
    if (paused) {
        setNotificationsOnPause();
    } else {
        clearNotificationsOnResume();
    }
}

void OfflineEarningsController::OnDestroy() {
    // A controller initialised later may have taken over instance; destroying an older one must
    // not clear it.
    if (instance == this) {
        instance = nullptr;
    }
}

void OfflineEarningsController::Save() const {
    StoredRecord::Store(STORAGE_KEY, persistentData);
}

engine::FieldList<OfflineEarningsController> OfflineEarningsController::Fields() {
    return engine::FieldList<OfflineEarningsController>("OfflineEarningsController");
}

} // namespace Vexa
