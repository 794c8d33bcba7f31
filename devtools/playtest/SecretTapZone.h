#pragma once
// The secret tap zone of the developer tools: a strip along the top of the screen's right edge, given as
// fractions of the screen (y from the bottom). A tap counts when it begins and ends inside the zone; a press
// outside, or a release outside after a press inside, starts the count again. The pointer is one finger on a
// touch screen (none or several fingers: the frame counts for nothing) and the primary mouse button otherwise.

#include "engine/math/Vector2.h"

namespace Vexa {

/// One frame of the pointer as the tap zone sees it.
struct TapSample {
    bool pressed = false;     ///< Went down this frame.
    bool released = false;    ///< Went up this frame.
    engine::Vector2 position; ///< Pixels from the bottom-left corner.
};

/// Counts consecutive taps inside the zone.
class SecretTapZone {
public:
    /// Zone bounds as fractions of the screen: strictly between MIN_X and MAX_X, and above MIN_Y.
    static constexpr float MIN_X = 0.8f;
    static constexpr float MAX_X = 1.0f;
    static constexpr float MIN_Y = 0.85f;

    /// True when a position (pixels, y from the bottom) lies inside the zone of a screen of that size.
    static bool IsInside(engine::Vector2 position, float screenWidth, float screenHeight);
    /// This frame's pointer: one touch, or the mouse when no finger is down (menu builds in the editor: the
    /// mouse only); none when several fingers are down or nothing happened.
    static bool ReadPointer(bool mouseOnly, TapSample& sample);

    /// Feeds one frame; true when the count reached `needed` (the count then starts again).
    bool Feed(const TapSample& sample, float screenWidth, float screenHeight, int needed);

    bool clickStartedInTheZone = false;
    int consecutiveValidTaps = 0;
};

} // namespace Vexa
