#pragma once
// Screen-size scaling of touch movement against a reference phone screen (326 dpi, 750 pixels high), so a swipe
// of the same physical length pushes the ball equally on every screen; a mouse drag on the desktop goes through
// the same scaling.

namespace Vexa {

/// The reference-screen touch scaling.
class UtilsOld {
public:
    static constexpr float iPhone6DPI = 326.0f;              ///< Dots per inch.
    static constexpr float iPhone6ScreenHeight = 750.0f;     ///< Pixels.
    static constexpr float iPhone6ScreenSize = 2.3006134f;   ///< Inches of screen height (750 / 326).
    static constexpr float iPhone6ScreenTouchLimit = 150.0f; ///< Reference pixels per drag event.
    static constexpr float iPhone6FPS = 60.0f;               ///< Frames per second.

    /// The last computed limit, reference pixels; 1000 until first computed.
    static inline float screenTouchLimit = 1000.0f;

    /// The platform reports a density strictly between 100 and 1500 dpi.
    static bool isDPIAvailable();
    /// 326 / dpi with a usable density, else 750 / screen height in pixels.
    static float GetScreenTouchMultiplier();
    /// Recomputes the stored limit when asked; returns it, but never below 75.
    static float GetScreenTouchLimit(bool recalculate, float fps);
};

} // namespace Vexa
