#pragma once
// Keeps the last picture on screen while nothing in it changes. A screen that one opaque picture covers (the
// loading splash) changes only when its owner says so, yet the frame loop would draw it sixty times a second, and
// software GL pays for every pixel of every one of those frames. While the screen is held, the render system draws
// and presents a frame only when the picture was marked changed since the last drawn frame, the screen's size
// changed, the window lost its picture, a screenshot is due or what an overlay pass (the interface) draws changed;
// the other frames leave the last picture showing. A holder whose camera draws an opaque picture over the whole
// screen names that camera: the frames drawn while held show it alone (over black) and the overlay passes, since
// nothing another camera drew could show through (the game's cameras draw their levels unseen behind the splash);
// a cover that must hide the interface too is drawn over it (Camera::SetDrawnOverInterface).

namespace engine {

class Camera;

/// The screen's hold: one holder at a time (the frame loop draws one screen).
class ScreenHold {
public:
    /// Holds the screen and marks its picture changed, so the next frame draws it; `covering`, when given, is the
    /// camera whose opaque picture covers the whole screen (compared with the live cameras, never dereferenced).
    static void Hold(const Camera* covering = nullptr) {
        held = changed = true;
        cover = covering;
    }
    /// Lets every frame draw again, with every camera.
    static void Release() {
        held = false;
        cover = nullptr;
    }
    static bool Held() { return held; }
    /// The camera that alone is drawn while held, or nullptr (every camera is drawn).
    static const Camera* Cover() { return held ? cover : nullptr; }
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
    static inline const Camera* cover = nullptr;
};

} // namespace engine
