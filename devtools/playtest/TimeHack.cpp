/*
 * Keeps one simulated time for the whole program and republishes it after each call, so switching
 * and setting work in any order; fields written directly take effect only at the next call.
 */
#include "devtools/playtest/TimeHack.h"

#include <chrono>

namespace Vexa {

void TimeHack::Publish() {
    DromelX::TimeUtils::SetSimulatedNow(active ? std::optional<DromelX::DateTime>(simulatedNow) : std::nullopt);
}

void TimeHack::SetActive(bool value) {
    active = value;
    Publish();
}

void TimeHack::Init(DromelX::DateTime initialTime) {
    simulatedNow = initialTime;
    Publish();
}

void TimeHack::AdvanceTime(double seconds) {
    // The cast drops fractions of a millisecond: 1.2345 seconds moves the clock by 1234, and steps
    // below 0.001 do not move it.
    const auto milliseconds = static_cast<int64_t>(seconds * 1000.0);
    simulatedNow += std::chrono::milliseconds(milliseconds);
    Publish();
}

} // namespace Vexa
