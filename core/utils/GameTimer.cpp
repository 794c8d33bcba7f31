/*
 * Measures time as a kept amount plus, while running, the clock's advance since the last start;
 * stopping folds that advance into the kept amount. StartTimer and StopTimer only store a callback
 * and raise a flag, which LateUpdate and Update later act on. When both flags are up as Update
 * begins, the stop is therefore applied before the start. Reading the time can itself change the
 * state, because GetTime enforces the limit.
 */
#include "core/utils/GameTimer.h"

#include "core/utils/TimeUtils.h"
#include "core/utils/Utils.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <cstdio>

namespace DromelX {

GameTimer* GameTimer::Create(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    return object->AddComponent<GameTimer>();
}

// sessionTimeStart holds a reading of the clock selected at the start, so flipping useUnscaledTime
// while running would subtract readings of two different clocks.
float GameTimer::currentTime() const {
    return useUnscaledTime ? engine::Time::UnscaledTime() : engine::Time::TimeSinceStart();
}

void GameTimer::StartTimer(std::function<void()> onTimerStarted) {
    OnTimerStarted = std::move(onTimerStarted);
    doStartTimer = true;
}

void GameTimer::StopTimer(std::function<void()> onTimerStopped) {
    OnTimerStopped = std::move(onTimerStopped);
    doStopTimer = true;
}

void GameTimer::ResetTimer() {
    sessionTimeKeep = 0.0f;
    sessionTimeStart = 0.0f;
    sessionTimerState = TimerState::reset;
    ResetAlert();
}

void GameTimer::ResetAlert() {
    alertActive = false;
    alertTime = 0.0f;
    OnTimerAlert = nullptr;
}

void GameTimer::SetAlert(float time, std::function<void(float)> onTimerAlert) {
    alertActive = true;
    alertTime = time;
    OnTimerAlert = std::move(onTimerAlert);
}

void GameTimer::SetTime(float time) {
    sessionTimeKeep = time;
    // Restamping the start drops the stretch already counted: SetTime(10) five seconds after a
    // start reads 10, not 15.
    if (sessionTimerState == TimerState::running) {
        sessionTimeStart = currentTime();
    }
}

float GameTimer::GetTime(int decimals) {
    float v = sessionTimeKeep;
    if (sessionTimerState == TimerState::running) {
        v += currentTime() - sessionTimeStart;
    }
    // Checked in every state, so SetTime(4000) on a paused timer also ends in hitlimit at the next
    // read.
    if (v > gameTimeLimit) {
        sessionTimerState = TimerState::hitlimit;
        sessionTimeKeep = gameTimeLimit;
        v = gameTimeLimit;
    }
    return FloatExtensions::Round_(v, decimals);
}

int GameTimer::GetTimeMilliseconds() {
    return static_cast<int>(GetTime(3) * 1000.0f);
}

void GameTimer::GetTime(int& minutes, int& seconds, int& hundreds) {
    TimeUtils::SplitSeconds(GetTime(3), minutes, seconds, hundreds);
}

std::string GameTimer::ToString() {
    int minutes = 0;
    int seconds = 0;
    int hundreds = 0;
    GetTime(minutes, seconds, hundreds);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d.%02d", minutes, seconds, hundreds);
    return buffer;
}

void GameTimer::Update() {
    if (alertActive && GetTime(3) >= alertTime) {
        // Disarmed before the call, so an alert that the callback arms through SetAlert stays
        // armed. The copy keeps the running function alive when that call replaces OnTimerAlert.
        alertActive = false;
        auto alert = OnTimerAlert;
        if (alert) {
            alert(alertTime);
        }
    }
    if (doStopTimer) {
        // Cleared first, so a stop requested from inside the callback stays pending for the next
        // Update.
        doStopTimer = false;
        PerformStop();
    }
}

void GameTimer::LateUpdate() {
    if (doStartTimer) {
        doStartTimer = false;
        PerformStart();
    }
}

void GameTimer::PerformStart() {
    // Resuming from a pause only restamps the clock and leaves the kept time as it is. When
    // already running or at the limit nothing changes, yet the callback still runs.
    if (sessionTimerState == TimerState::reset || sessionTimerState == TimerState::paused) {
        sessionTimerState = TimerState::running;
        sessionTimeStart = currentTime();
    }
    auto callback = OnTimerStarted;
    if (callback) {
        callback();
    }
}

void GameTimer::PerformStop() {
    if (sessionTimerState == TimerState::running) {
        sessionTimerState = TimerState::paused;
        // With 10 s kept, a start at clock 100 and a stop at 104, the kept time becomes 14 s.
        sessionTimeKeep += currentTime() - sessionTimeStart;
        if (sessionTimeKeep > gameTimeLimit) {
            sessionTimerState = TimerState::hitlimit;
            sessionTimeKeep = gameTimeLimit;
        }
    }
    auto callback = OnTimerStopped;
    if (callback) {
        callback();
    }
}

} // namespace DromelX
