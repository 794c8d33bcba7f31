#pragma once
// Desktop stand-in of the haptics plug-in: a desktop has no vibration motor, so impacts are only logged at
// debug level.

namespace sdk {

/// Strength of an impact.
enum class ImpactStyle { Light, Medium, Heavy };

/// Static haptics plug-in.
class Haptics {
public:
    /// Plays an impact (nothing on the desktop).
    static void Impact(ImpactStyle style);
    /// The device can vibrate.
    static bool IsSupported() { return false; }
};

} // namespace sdk
