#pragma once
// The session tracker: what the player is doing (GameSessionStatus), how long they played in total and in this
// session, and when the app goes to the background and comes back. All state is static; one component on the
// object "SessionManager" (made by the first loading step) receives the engine's pause and quit notifications.
// Three clocks, never mixed: play times use the engine's unscaled frame time (which does not advance while the
// app is in the background), the background duration uses the real-time clock of this launch, and the time
// since quit uses the calendar clock (UTC, so a daylight-saving change cannot fake an absence).

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

#include <optional>
#include <string>

#include "core/utils/TimeUtils.h"

namespace Dromel {

/// What the player is doing; the numbers are stored and fixed (2, 4 and 6 are not used; 2 to 6 is the band of
/// statuses outside the game's own screens).
enum class GameSessionStatus {
    Unknown = 0,
    Loading = 1,
    GameCenter = 3,
    RewardedAd = 5,
    Menu = 7,
    Garage = 8,
    Worlds = 9,
    LevelPlay = 10,
    LevelFinish = 11,
};

const char* ToString(GameSessionStatus status);

/// The stored record under "STORED_SESSIONMANAGER_DATA".
struct SessionManagerData {
    /// Foreground seconds over all launches up to the last pause.
    float TotalPlayTime = 0.0f;
    /// Real-time clock (seconds since that launch started) at the last pause.
    float RealTimeWhenApplicationPaused = 0.0f;
    /// Calendar time of the last pause, "MM/dd/yyyy HH:mm:ss" (UTC).
    std::string DateTimeOnApplicationPausedString;
    /// Status at the last pause.
    GameSessionStatus SessionStatusOnQuit = GameSessionStatus::Unknown;
    /// Not stored.
    bool changed = false;

    static engine::FieldList<SessionManagerData> Fields();
    /// Reads the stored text over the fields when the key exists and clears the changed flag.
    void Load();
    /// Stores the record when changed and clears the flag.
    void Save();
};

/// Static session and play-time tracker.
class SessionManager : public engine::Behaviour {
public:
    static constexpr const char* STORAGE_KEY = "STORED_SESSIONMANAGER_DATA";
    /// Background seconds after which the current play time starts again from 0 (30 minutes).
    static constexpr float CURRENT_PLAY_TIME_RESET_SECONDS = 1800.0f;

    /// True between a pause and the next resume.
    static inline bool ApplicationIsPaused = false;
    /// Raised with the current status after a pause (or quit) was handled.
    static engine::Event<GameSessionStatus> OnApplicationEnteredBackground;
    /// Raised with the current status after a resume was handled.
    static engine::Event<GameSessionStatus> OnApplicationResumed;

    /// Creates the object "SessionManager" with the tracker (its creation step runs at once).
    static SessionManager* Create();
    /// The live tracker component, or null.
    static SessionManager* Instance();

    /// Stored total plus the unscaled seconds of the current stretch.
    static float TotalPlayTime();
    /// Seconds played in this session (reset after 30 minutes in the background).
    static float CurrentPlayTime();
    /// Real seconds between the last pause and the last resume; 0 when negative or before a resume.
    static float TimeSpentInBackground();
    /// Calendar seconds from the stored pause date to start-up or the last resume; 0 without a readable date.
    static float TimeSinceQuit();
    static GameSessionStatus CurrentSessionStatus() { return currentSessionStatus; }
    static GameSessionStatus PreviousSessionStatus() { return previousSessionStatus; }
    /// Makes value current and the old current previous; nothing when it is already current.
    static void SetSessionStatus(GameSessionStatus value);
    /// The previous status becomes current and the previous Unknown; nothing when the previous is Unknown.
    static void ReturnToPreviousSessionStatus();
    /// The loaded record.
    static const SessionManagerData& PersistentData() { return persistentData; }

    /// The stored date form "MM/dd/yyyy HH:mm:ss".
    static std::string FormatPauseDate(DromelX::DateTime time);
    /// The date of a stored form; none when the text is not exactly one.
    static std::optional<DromelX::DateTime> ParsePauseDate(const std::string& text);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static void HandlePause();
    static void HandleResume();
    static void UpdatePlayTime(bool pause);

    static inline GameSessionStatus currentSessionStatus = GameSessionStatus::Unknown;
    static inline GameSessionStatus previousSessionStatus = GameSessionStatus::Unknown;
    static inline float startSessionTimeStamp = 0.0f;      ///< Unscaled seconds.
    static inline float resumeSessionRealTimeStamp = 0.0f; ///< Real-time clock seconds.
    static inline float currentPlayTime = 0.0f;            ///< Seconds.
    static inline DromelX::DateTime dateTimeAtResumeSession{};
    static SessionManagerData persistentData;
};

} // namespace Dromel
