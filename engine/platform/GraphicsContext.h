#pragma once
// A current OpenGL 3.3 core context with a default framebuffer: a window's back buffer or an offscreen FBO.
// The render system draws into DefaultFramebuffer() and calls Present() once per frame.

#include <cstdint>

namespace engine {

/// An OpenGL context the render system draws with; created by Window or OffscreenContext.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;

    /// Makes this context current on the calling thread; false when the driver refuses.
    virtual bool MakeCurrent() = 0;
    /// Shows the finished frame (swaps a window's buffers; an offscreen context waits until it is drawn).
    virtual void Present() = 0;
    /// True once after the picture shown was lost (a window uncovered): the next frame must be drawn in full.
    virtual bool TakePictureLost() { return false; }
    /// Width of the drawable area, pixels.
    virtual int Width() const = 0;
    /// Height of the drawable area, pixels.
    virtual int Height() const = 0;
    /// GL name of the framebuffer that stands for the screen (0 for a window).
    virtual uint32_t DefaultFramebuffer() const = 0;
    /// True when nothing is shown on a display.
    virtual bool IsOffscreen() const = 0;
};

} // namespace engine
