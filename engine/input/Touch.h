#pragma once
// One finger on the screen as the game reads it for the current frame.
//
// Screen coordinates, everywhere in engine/input: pixels of the drawable, origin at the BOTTOM-LEFT corner,
// x to the right, y UP; (0, 0) is the bottom-left corner and (ScreenWidth(), ScreenHeight()) the top-right one.
// Camera::ScreenPointToRay and WorldToScreenPoint use the same convention, so a touch position can be handed
// to them as it is. SDL's top-left window coordinates are converted once, in InputState::HandleSdlEvent.

#include "engine/math/Vector2.h"

namespace engine {

/// Where a touch is in its life; Ended and Canceled last one frame, then the touch is gone.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger's state this frame.
struct Touch {
    /// Small id of the finger, the lowest free one when it landed; stable while it stays down.
    int fingerId = 0;
    /// Position, pixels from the bottom-left corner.
    Vector2 position;
    /// Movement since the previous frame, pixels.
    Vector2 deltaPosition;
    /// Seconds between the last two changes of this touch (real time).
    float deltaTime = 0.0f;
    /// Taps in quick succession at about this spot: 1 for a single tap, 2 for a double tap ...
    int tapCount = 1;
    /// Phase this frame.
    TouchPhase phase = TouchPhase::Began;
    /// Estimated radius of the contact, pixels.
    float radius = 0.0f;
    /// How far the true contact radius may differ from radius, pixels.
    float radiusVariance = 0.0f;
};

} // namespace engine
