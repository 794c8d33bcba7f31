#include "engine/core/FrameTimer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Scaled deltas and steps are both float products of the time scale, so a frame that owes exactly one step can
// come out a rounding error short of it; this fraction of a step counts as a whole one.
constexpr double STEP_TOLERANCE = 1e-4;
} // namespace

FrameTimer::FrameTimer(const IClock& clock) : clock(clock), last(clock.Now()) {}

void FrameTimer::Restart() {
    last = clock.Now();
    accumulator = 0.0;
}

FrameTick FrameTimer::Advance(float timeScale, float fixedDelta) {
    const double now = clock.Now();
    const double raw = std::clamp(now - last, 0.0, MAX_FRAME_DELTA);
    last = now;

    FrameTick tick;
    tick.unscaledDelta = static_cast<float>(raw);
    tick.scaledDelta = tick.unscaledDelta * timeScale;
    tick.fixedDelta = fixedDelta;
    if (timeScale <= 0.0f || fixedDelta <= 0.0f) {
        return tick; // nothing moves the physics clock at time scale 0; the leftover waits for the scale to return
    }
    accumulator += tick.scaledDelta;
    const double step = fixedDelta;
    int steps = static_cast<int>(std::floor(accumulator / step + STEP_TOLERANCE));
    if (steps > MAX_FIXED_STEPS_PER_FRAME) {
        steps = MAX_FIXED_STEPS_PER_FRAME;
        accumulator = std::fmod(accumulator, step); // drop the whole steps beyond the cap, keep the fraction
    } else {
        accumulator -= steps * step;
    }
    accumulator = std::max(accumulator, 0.0);
    tick.fixedSteps = steps;
    return tick;
}

} // namespace engine
