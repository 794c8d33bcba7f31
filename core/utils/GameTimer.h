#pragma once
// The stopwatch of a run. Start requests take effect in the timer's late step (the end of the frame in which
// they were made), stop requests in its next per-frame step; it pauses and resumes, stops counting at
// 3599.999 s and carries one one-shot alert. The economy's run protocol drives it.

#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>

namespace DromelX {

/// Run timer component.
class GameTimer : public engine::Behaviour {
public:
    /// Timer states; `hitlimit` stays until ResetTimer.
    enum class TimerState { reset = 0, running = 1, paused = 2, hitlimit = -1 };

    /// The largest time reported, seconds (one hour less a millisecond).
    float gameTimeLimit = 3599.999f;
    TimerState sessionTimerState = TimerState::reset;
    float sessionTimeKeep = 0.0f;  ///< Seconds accumulated up to the last pause, or set by SetTime.
    float sessionTimeStart = 0.0f; ///< Clock reading at the last start, seconds.
    bool doStartTimer = false;
    bool doStopTimer = false;
    bool useUnscaledTime = false; ///< False: scaled game time; true: real time.
    std::function<void()> OnTimerStarted;
    std::function<void()> OnTimerStopped;
    bool alertActive = false;
    float alertTime = 0.0f; ///< Seconds of timer time.
    std::function<void(float)> OnTimerAlert;

    /// A new scene object with that name carrying a new timer.
    static GameTimer* Create(const std::string& name);

    /// The clock, seconds: scaled or unscaled time since start.
    float currentTime() const;
    /// Requests a start (applied in the late step); the callback replaces an earlier pending one.
    void StartTimer(std::function<void()> onTimerStarted);
    /// Requests a stop (applied in the next per-frame step); the callback replaces an earlier pending one.
    void StopTimer(std::function<void()> onTimerStopped);
    /// Time 0, state reset, alert cleared; pending requests stay.
    void ResetTimer();
    void ResetAlert();
    /// Arms the alert at time seconds of timer time.
    void SetAlert(float time, std::function<void(float)> onTimerAlert);
    /// Sets the elapsed seconds; a running timer continues from there.
    void SetTime(float time);
    /// SetTime in milliseconds.
    void SetTimeMilliseconds(int timeInMilliseconds) { SetTime(static_cast<float>(timeInMilliseconds) / 1000.0f); }
    /// Elapsed seconds rounded half to even at decimals places; a read past the limit moves it to hitlimit.
    float GetTime(int decimals);
    /// Whole milliseconds of GetTime(3).
    int GetTimeMilliseconds();
    /// GetTime(3) split into minutes, seconds and hundredths.
    void GetTime(int& minutes, int& seconds, int& hundreds);
    /// "mm:ss.hh".
    std::string ToString();

    void Update() override;
    void LateUpdate() override;

private:
    void PerformStart();
    void PerformStop();
};

} // namespace DromelX
