#pragma once
// Desktop stand-in of the trackpad plug-in: this platform reports no trackpad touches (mouse and touches come
// through engine/input).

namespace sdk {

/// Static trackpad plug-in.
class Trackpad {
public:
    /// The platform has a trackpad the plug-in reads.
    static bool IsSupported() { return false; }
    /// Touches on the trackpad this frame.
    static int TouchCount() { return 0; }
};

} // namespace sdk
