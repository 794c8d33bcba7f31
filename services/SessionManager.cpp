/*
 * Tracks play time, background time and session status, and carries part of them across launches
 * in a stored record. Awake loads the record and opens the first stretch of play; a pause adds the
 * finished stretch to the totals and saves, and a resume opens a new stretch. The getters add the
 * running stretch to those totals. Because the state is static, only the component held by Live
 * may act on engine notifications. Listeners are told after the state has been updated.
 */
#include "services/SessionManager.h"

#include "core/UserPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/serial/FieldList.h"
#include "services/StoredRecord.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace Dromel {

engine::Event<GameSessionStatus> SessionManager::OnApplicationEnteredBackground;
engine::Event<GameSessionStatus> SessionManager::OnApplicationResumed;
SessionManagerData SessionManager::persistentData;

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of statics in other files.
engine::Ref<SessionManager>& Live() {
    static engine::Ref<SessionManager> live;
    return live;
}

float UnscaledNow() {
    return engine::Time::UnscaledTime();
}

float RealNow() {
    return engine::Time::RealtimeSinceStartup();
}

} // namespace

const char* ToString(GameSessionStatus status) {
    switch (status) {
    case GameSessionStatus::Unknown:
        return "Unknown";
    case GameSessionStatus::Loading:
        return "Loading";
    case GameSessionStatus::GameCenter:
        return "GameCenter";
    case GameSessionStatus::RewardedAd:
        return "RewardedAd";
    case GameSessionStatus::Menu:
        return "Menu";
    case GameSessionStatus::Garage:
        return "Garage";
    case GameSessionStatus::Worlds:
        return "Worlds";
    case GameSessionStatus::LevelPlay:
        return "LevelPlay";
    case GameSessionStatus::LevelFinish:
        return "LevelFinish";
    }
    // Reached by values without an enumerator, such as a 4 read from a stored record.
    return "Unknown";
}

engine::FieldList<SessionManagerData> SessionManagerData::Fields() {
    using D = SessionManagerData;
    return engine::FieldList<D>("SessionManagerData")
        .Add("TotalPlayTime", &D::TotalPlayTime)
        .Add("RealTimeWhenApplicationPaused", &D::RealTimeWhenApplicationPaused)
        .Add("DateTimeOnApplicationPausedString", &D::DateTimeOnApplicationPausedString)
        .Add("SessionStatusOnQuit", &D::SessionStatusOnQuit);
}

void SessionManagerData::Load() {
    if (Vexa::StoredRecord::Load(SessionManager::STORAGE_KEY, *this)) {
        changed = false;
    }
}

void SessionManagerData::Save() {
    // HandlePause and UpdatePlayTime(true) raise the flag; a field changed elsewhere is not
    // written until the flag is raised as well.
    if (!changed) {
        return;
    }
    changed = false;
    Vexa::StoredRecord::Store(SessionManager::STORAGE_KEY, *this);
}

SessionManager* SessionManager::Create() {
    engine::GameObject* object = engine::GameObject::Create("SessionManager");
    return object->AddComponent<SessionManager>();
}

SessionManager* SessionManager::Instance() {
    return Live().Get();
}

// Seconds of the current foreground stretch; none while in the background, where a desktop's frame loop keeps
// running and its unscaled time keeps counting.
float CurrentStretch(float start) {
    return SessionManager::ApplicationIsPaused ? 0.0f : UnscaledNow() - start;
}

float SessionManager::TotalPlayTime() {
    // With 300 stored, a stretch begun at 40 and the clock at 55, this gives 315. A pause at that
    // moment stores 315 and the stretch becomes 0, so the result does not jump.
    return persistentData.TotalPlayTime + CurrentStretch(startSessionTimeStamp);
}

float SessionManager::CurrentPlayTime() {
    return currentPlayTime + CurrentStretch(startSessionTimeStamp);
}

float SessionManager::TimeSpentInBackground() {
    // At start-up the resume stamp is 0 while the pause stamp may come from an earlier launch, say
    // 500; the clamp turns -500 into 0.
    return std::max(0.0f, resumeSessionRealTimeStamp - persistentData.RealTimeWhenApplicationPaused);
}

float SessionManager::TimeSinceQuit() {
    const std::string& text = persistentData.DateTimeOnApplicationPausedString;
    if (text.empty()) {
        return 0.0f;
    }
    auto paused = ParsePauseDate(text);
    if (!paused) {
        return 0.0f;
    }
    // The end point is set in Awake and on resume, so the result stays fixed in between instead of
    // growing.
    return std::chrono::duration<float>(dateTimeAtResumeSession - *paused).count();
}

void SessionManager::SetSessionStatus(GameSessionStatus value) {
    // Without this check, setting RewardedAd twice would make it its own previous status, and the
    // screen to return to would be lost.
    if (value == currentSessionStatus) {
        return;
    }
    previousSessionStatus = currentSessionStatus;
    currentSessionStatus = value;
}

void SessionManager::ReturnToPreviousSessionStatus() {
    if (previousSessionStatus == GameSessionStatus::Unknown) {
        return;
    }
    currentSessionStatus = previousSessionStatus;
    // There is one step of history: after Menu, Garage, Worlds a return gives Garage, and a second
    // return does nothing.
    previousSessionStatus = GameSessionStatus::Unknown;
}

std::string SessionManager::FormatPauseDate(DromelX::DateTime time) {
    // Drops any fraction of a second, so the stored time is not later than the given one.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{seconds - day};
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", unsigned(date.month()), unsigned(date.day()),
                  int(date.year()), int(clock.hours().count()), int(clock.minutes().count()),
                  int(clock.seconds().count()));
    return text;
}

std::optional<DromelX::DateTime> SessionManager::ParsePauseDate(const std::string& text) {
    // Exactly "MM/dd/yyyy HH:mm:ss": 19 characters, digits where digits belong.
    static const char* const PATTERN = "00/00/0000 00:00:00";
    if (text.size() != 19) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // Digits must stand exactly where the pattern has a 0, and separators must match. This
        // keeps signs, spaces and letters away from stoi, which would accept " 7" and throw on
        // "ab".
        if ((PATTERN[i] == '0') != digit || (!digit && text[i] != PATTERN[i])) {
            return std::nullopt;
        }
    }
    // For "03/09/2024 17:05:30" the offsets below give month 3, day 9, year 2024, then 17, 5 and
    // 30.
    auto number = [&text](std::size_t at, std::size_t count) { return std::stoi(text.substr(at, count)); };
    const std::chrono::year_month_day date{std::chrono::year{number(6, 4)}, std::chrono::month(unsigned(number(0, 2))),
                                           std::chrono::day(unsigned(number(3, 2)))};
    const int hours = number(11, 2);
    const int minutes = number(14, 2);
    const int seconds = number(17, 2);
    // The pattern lets "02/30/2024" through; ok() rejects it here, where the conversion below
    // would turn it into March 1.
    if (!date.ok() || hours > 23 || minutes > 59 || seconds > 59) {
        return std::nullopt;
    }
    const auto time = std::chrono::sys_days{date} + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
                      std::chrono::seconds(seconds);
    return std::chrono::time_point_cast<DromelX::DateTime::duration>(time);
}

void SessionManager::Awake() {
    if (SessionManager* other = Live().Get(); other && other != this) {
        engine::Log::Error("[SessionManager] a second instance was created; the first stays in charge");
        // Returning before any assignment leaves the first tracker's static state intact; the
        // checks against Live then make this component ignore pause and quit.
        return;
    }
    Live() = engine::Ref<SessionManager>(this);
    // Load leaves the fields alone when nothing is stored, so they are reset first; otherwise
    // values from an earlier run in the same process would remain.
    persistentData = SessionManagerData{};
    persistentData.Load();
    ApplicationIsPaused = false;
    currentSessionStatus = GameSessionStatus::Loading;
    previousSessionStatus = persistentData.SessionStatusOnQuit;
    dateTimeAtResumeSession = DromelX::TimeUtils::CurrentTime();
    resumeSessionRealTimeStamp = 0.0f;
    currentPlayTime = 0.0f;
    UpdatePlayTime(false);
}

void SessionManager::OnDestroy() {
    if (Live().Get() == this) {
        Live().Reset();
    }
}

void SessionManager::OnApplicationPause(bool paused) {
    if (Live().Get() != this) {
        return;
    }
    paused ? HandlePause() : HandleResume();
}

void SessionManager::OnApplicationQuit() {
    if (Live().Get() == this) {
        HandlePause();
    }
}

void SessionManager::HandlePause() {
    if (ApplicationIsPaused) {
        // A quit right after a pause: the stretch was already counted; only the status and date are refreshed.
        persistentData.DateTimeOnApplicationPausedString = FormatPauseDate(DromelX::TimeUtils::CurrentTime());
        persistentData.SessionStatusOnQuit = currentSessionStatus;
        persistentData.changed = true;
        persistentData.Save();
        OnApplicationEnteredBackground.Invoke(currentSessionStatus);
        Vexa::UserPrefs::Save();
        return;
    }
    ApplicationIsPaused = true;
    persistentData.RealTimeWhenApplicationPaused = RealNow();
    persistentData.DateTimeOnApplicationPausedString = FormatPauseDate(DromelX::TimeUtils::CurrentTime());
    persistentData.SessionStatusOnQuit = currentSessionStatus;
    persistentData.changed = true;
    // Must come before Save, so the record includes the stretch that just ended.
    UpdatePlayTime(true);
    persistentData.Save();
    OnApplicationEnteredBackground.Invoke(currentSessionStatus);
    // Comes after the listeners, so preferences they set are covered by this save.
    Vexa::UserPrefs::Save();
}

void SessionManager::HandleResume() {
    ApplicationIsPaused = false;
    const int current = static_cast<int>(currentSessionStatus);
    // Of the named statuses, GameCenter and RewardedAd fall in this range. With RewardedAd current
    // and Menu previous, the resume makes Menu current and RewardedAd previous.
    if (current >= 2 && current <= 6) {
        std::swap(currentSessionStatus, previousSessionStatus);
    }
    // Must be set before UpdatePlayTime, which derives the background duration from it.
    resumeSessionRealTimeStamp = RealNow();
    dateTimeAtResumeSession = DromelX::TimeUtils::CurrentTime();
    UpdatePlayTime(false);
    persistentData.Save();
    OnApplicationResumed.Invoke(currentSessionStatus);
}

void SessionManager::UpdatePlayTime(bool pause) {
    const float now = UnscaledNow();
    if (pause) {
        const float played = now - startSessionTimeStamp;
        persistentData.TotalPlayTime += played;
        currentPlayTime += played;
        persistentData.SessionStatusOnQuit = currentSessionStatus;
        persistentData.changed = true;
    } else if (TimeSpentInBackground() > CURRENT_PLAY_TIME_RESET_SECONDS) {
        // A pause at 100 and a resume at 2000 give 1900 seconds, above 1800, so the session count
        // starts again; exactly 1800 would keep it. The stored total is not touched.
        currentPlayTime = 0.0f;
    }
    // Set in both cases: after a pause so the counted stretch is not added twice, and on resume so
    // time the clock gained in the background is not taken for play.
    startSessionTimeStamp = now;
}

} // namespace Dromel
