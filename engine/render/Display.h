#pragma once
// Size of the screen the render system draws to, in pixels. A presentation sets it when it is made (a headless one
// to the size it would draw at) and the render system from its context every frame. Cameras without a target
// texture measure their pixel rect against it.

namespace engine {

/// The screen's pixel size as the renderer sees it.
class Display {
public:
    /// Width, pixels.
    static int Width() { return width; }
    /// Height, pixels.
    static int Height() { return height; }
    /// Sets the size; values below 1 are raised to 1.
    static void SetSize(int newWidth, int newHeight) {
        width = newWidth < 1 ? 1 : newWidth;
        height = newHeight < 1 ? 1 : newHeight;
    }

private:
    static inline int width = 1280;
    static inline int height = 720;
};

} // namespace engine
