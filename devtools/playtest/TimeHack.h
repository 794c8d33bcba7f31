#pragma once
// A simulated clock for developer tests of date-driven features (seasons, timed chests, offline earnings): while
// `active` is set, the time utilities' current time is `simulatedNow` instead of the real UTC time. Nothing in the
// shipped game switches it on.

#include "core/utils/TimeUtils.h"

namespace Vexa {

/// The developer clock.
class TimeHack {
public:
    static inline bool active = false;
    static inline DromelX::DateTime simulatedNow{};

    static DromelX::DateTime SimulatedNow() { return simulatedNow; }
    /// Switches the simulated clock on or off for the time utilities.
    static void SetActive(bool value);
    /// Sets the simulated time.
    static void Init(DromelX::DateTime initialTime);
    /// Moves the simulated time on by whole milliseconds of the seconds given (truncated).
    static void AdvanceTime(double seconds);

private:
    static void Publish();
};

} // namespace Vexa
