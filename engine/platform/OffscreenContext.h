#pragma once
// OpenGL without a display: an EGL surfaceless context on Mesa (software GL where no GPU exists) drawing into a
// framebuffer object with RGBA8 colour and 24-bit depth + 8-bit stencil. Used by --offscreen, tests and benchmarks.

#include "engine/platform/GraphicsContext.h"

#include <memory>

namespace engine {

/// An EGL surfaceless GL 3.3 core context whose "screen" is an FBO of a fixed size.
class OffscreenContext final : public GraphicsContext {
public:
    /// Creates the context and its framebuffer, made current; nullptr (and one log line) when EGL or GL fails.
    static std::unique_ptr<OffscreenContext> Create(int width, int height);
    ~OffscreenContext() override;
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool MakeCurrent() override;
    /// Waits until the frame is drawn, as a window's swap does. Software GL gathers draws until a flush: unflushed,
    /// frame after frame piles into its command buffers (some 90 MB more than a window), and a flush alone lets
    /// the next frame fill a second set while the last one is still drawn (some 18 MB more).
    void Present() override;
    int Width() const override { return width; }
    int Height() const override { return height; }
    uint32_t DefaultFramebuffer() const override { return fbo; }
    bool IsOffscreen() const override { return true; }

    /// Reallocates the framebuffer at a new size, pixels; false for sizes below 1.
    bool Resize(int newWidth, int newHeight);
    /// The GL renderer string ("llvmpipe ..."), for logs.
    const char* RendererName() const;

private:
    OffscreenContext() = default;
    bool AllocateFramebuffer();
    void ReleaseFramebuffer();

    void* display = nullptr; // EGLDisplay
    void* context = nullptr; // EGLContext
    int width = 0;
    int height = 0;
    uint32_t fbo = 0;
    uint32_t colorBuffer = 0;
    uint32_t depthStencilBuffer = 0;
};

} // namespace engine
