/*
 * Keeps the game's clocks in one shared state that the frame loop advances and other code reads.
 * BeginFrame adds the frame's deltas to the scaled and unscaled clocks. Between BeginFixedStep and
 * EndFixedStep the scaled time and delta readers switch to the physics clock, so the same hook
 * code works in both phases. RealtimeSinceStartup alone reads the injected clock at the moment of
 * the call.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

struct TimeState {
    const IClock* clock = nullptr;
    double clockOrigin = 0.0;
    // The sums are doubles because a float running past 524288 s could no longer register a 1/60 s
    // frame.
    double time = 0.0;         // scaled, at frame start
    double unscaledTime = 0.0; // unscaled, at frame start
    double fixedTime = 0.0;    // scaled physics clock
    double sceneLoadTime = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    float fixedDelta = 1.0f / Time::FIXED_STEPS_PER_SECOND;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

TimeState& State() {
    static TimeState state;
    return state;
}

} // namespace

float Time::TimeSinceStart() {
    return static_cast<float>(TimeSinceStartAsDouble());
}
double Time::TimeSinceStartAsDouble() {
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::UnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
double Time::UnscaledTimeAsDouble() {
    return State().unscaledTime;
}
float Time::RealtimeSinceStartup() {
    const TimeState& s = State();
    // Subtracts in double and narrows last, so a large clock reading costs no precision. Without a
    // clock the result is 0.
    return s.clock ? static_cast<float>(s.clock->Now() - s.clockOrigin) : 0.0f;
}
float Time::TimeSinceSceneLoad() {
    return static_cast<float>(TimeSinceStartAsDouble() - State().sceneLoadTime);
}
float Time::DeltaTime() {
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedDelta : s.delta;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDelta;
}
float Time::FixedDeltaTime() {
    return State().fixedDelta;
}
float Time::FixedTime() {
    return static_cast<float>(State().fixedTime);
}
double Time::FixedTimeAsDouble() {
    return State().fixedTime;
}
float Time::TimeScale() {
    return State().scale;
}

void Time::SetTimeScale(float scale) {
    // The finite test is needed for NaN, which would pass the comparison with 0.
    if (!std::isfinite(scale) || scale < 0.0f) {
        throw std::logic_error("[Time] time scale must be finite and not negative, got " + std::to_string(scale));
    }
    TimeState& s = State();
    s.scale = scale;
    // Applies at once, while the current frame's delta stays as it was. Scale 0.5 gives steps of
    // 1/120 s, so 60 of them cover half a scaled second.
    s.fixedDelta = scale / FIXED_STEPS_PER_SECOND;
}

int Time::FrameCount() {
    return State().frameCount;
}
int Time::TargetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}
bool Time::InFixedStep() {
    return State().inFixedStep;
}

void Time::Reset() {
    // Drops the clock too, so RealtimeSinceStartup returns 0 until SetClock is called again.
    State() = TimeState{};
}

void Time::SetClock(const IClock* clock) {
    TimeState& s = State();
    // Only the pointer is kept, so the clock must stay alive until it is replaced or cleared.
    s.clock = clock;
    s.clockOrigin = clock ? clock->Now() : 0.0;
}

void Time::BeginFrame(float scaledDelta, float unscaledDelta) {
    TimeState& s = State();
    // Routine waits count in these numbers, so this must rise exactly once per frame.
    ++s.frameCount;
    s.delta = scaledDelta;
    s.unscaledDelta = unscaledDelta;
    s.time += scaledDelta;
    s.unscaledTime += unscaledDelta;
}

void Time::BeginFixedStep() {
    TimeState& s = State();
    // Advanced before the step's work, so at scale 1 the first step reads 1/60 rather than 0.
    s.fixedTime += s.fixedDelta;
    s.inFixedStep = true;
}

void Time::EndFixedStep() {
    State().inFixedStep = false;
}

void Time::MarkSceneLoaded() {
    State().sceneLoadTime = State().time;
}

} // namespace engine
