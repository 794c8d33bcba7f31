#pragma once
// Desktop stand-in of the haptics plug-in: a desktop has no vibration motor, so impacts are only logged at
// debug level.

namespace sdk {

/// Strength of an impact.
enum class ImpactStyle { Light, Medium, Heavy };

/// Static haptics plug-in.
class Haptics {
public:
    /// Plays an impact (nothing on the desktop, nothing at all while switched off).
    static void Impact(ImpactStyle style);
    /// The player's switch of the plug-in (on by default).
    static bool IsEnabled() { return enabled; }
    static void SetEnabled(bool value) { enabled = value; }
    /// The device can vibrate.
    static bool IsSupported() { return false; }
    /// Impacts of the style played since the start (the switch on), so that a run's pulses can be counted.
    static int Played(ImpactStyle style) { return played[static_cast<int>(style)]; }

private:
    static inline bool enabled = true;
    static inline int played[3] = {0, 0, 0};
};

} // namespace sdk
