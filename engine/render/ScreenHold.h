#pragma once
// Keeps the last picture on screen while nothing in it changes. A screen that one opaque picture covers (the
// loading splash) changes only when its owner says so, yet the frame loop would draw it sixty times a second, and
// software GL pays for every pixel of every one of those frames. While the screen is held, the render system draws
// and presents a frame only when the picture was marked changed since the last drawn frame, the screen's size
// changed, the window lost its picture, a screenshot is due or what an overlay pass (the interface) draws changed;
// the other frames leave the last picture showing.

namespace engine {

/// The screen's hold: one holder at a time (the frame loop draws one screen).
class ScreenHold {
public:
    /// Holds the screen and marks its picture changed, so the next frame draws it.
    static void Hold() { held = changed = true; }
    /// Lets every frame draw again.
    static void Release() { held = false; }
    static bool Held() { return held; }
    /// The held picture changed: the next frame draws it.
    static void MarkChanged() { changed = true; }
    /// Whether the picture was marked changed since the last call (the render system's, once a frame).
    static bool TakeChanged() {
        const bool was = changed;
        changed = false;
        return was;
    }

private:
    static inline bool held = false;
    static inline bool changed = false;
};

} // namespace engine
