#pragma once
// The frame timer: reads an injected clock once per frame and says how long the frame was and how many fixed
// steps it owes. The game, not the physics library, owns this accumulator: only whole steps run, the leftover
// time is kept for the next frame, and a frame never owes more than MAX_FIXED_STEPS_PER_FRAME steps (time beyond
// that is dropped so a long hitch cannot snowball into ever longer frames).

#include "engine/core/Clock.h"

namespace engine {

/// What one frame owes, as computed by FrameTimer::Advance.
struct FrameTick {
    float unscaledDelta = 0.0f; ///< Real seconds of the frame, clamped to FrameTimer::MAX_FRAME_DELTA.
    float scaledDelta = 0.0f;   ///< unscaledDelta times the time scale.
    int fixedSteps = 0;         ///< Whole fixed steps to run in this frame.
    float fixedDelta = 0.0f;    ///< Scaled seconds of each of those steps.
};

/// Accumulator of scaled time into whole fixed steps.
class FrameTimer {
public:
    /// Most fixed steps one frame may run.
    static constexpr int MAX_FIXED_STEPS_PER_FRAME = 5;
    /// Longest frame the game sees, seconds; a longer gap (breakpoint, window drag) counts as this long.
    static constexpr double MAX_FRAME_DELTA = 1.0 / 3.0;

    /// Starts timing from the clock's current reading; the clock must outlive the timer.
    explicit FrameTimer(const IClock& clock);

    /// Reads the clock and returns the frame's deltas and owed steps; fixedDelta 0 or timeScale 0 owe none.
    FrameTick Advance(float timeScale, float fixedDelta);
    /// Scaled seconds carried over to the next frame (always below one step after Advance).
    double Leftover() const { return accumulator; }
    /// Forgets the leftover and restarts timing from the clock's current reading.
    void Restart();

private:
    const IClock& clock;
    double last;
    double accumulator = 0.0;
};

} // namespace engine
