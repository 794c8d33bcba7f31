/*
 * Reads steady time for real runs and rejects steps that would break the promise that clocks never
 * go back.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace engine {

double SystemClock::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void ManualClock::Advance(double seconds) {
    // Zero passes; NaN needs the finite test, because NaN < 0.0 is false and it would stick in
    // now.
    if (!std::isfinite(seconds) || seconds < 0.0) {
        throw std::logic_error("[ManualClock] a clock cannot go back or jump by a non-finite step");
    }
    now += seconds;
}

FixedStepClock::FixedStepClock(double frameSeconds) : step(frameSeconds) {
    if (!std::isfinite(frameSeconds) || frameSeconds <= 0.0) {
        throw std::logic_error("[FixedStepClock] the frame length must be positive and finite");
    }
}

} // namespace engine
