#pragma once
// What shows the game: a desktop window, an offscreen software-GL framebuffer, or nothing (headless). Owns the
// graphics context and the frame systems that go with it (window events, rendering) so app/main.cpp only picks a
// mode and attaches it to the Application.

#include "engine/platform/Window.h"

#include <memory>

namespace engine {

class FrameLoop;
class GraphicsContext;
class RenderSystem;
class Texture2D;
class WindowSystem;

/// How the game is shown.
enum class PresentationMode {
    Headless,  ///< No window, no GL: the null renderer.
    Offscreen, ///< Software GL into an FBO without a display (EGL surfaceless).
    Windowed   ///< An SDL window with OpenGL 3.3.
};

/// The context plus the window and render systems of one run.
class Presentation {
public:
    /// Opens the mode at the window's size, pixels (the rest of the options serve the windowed mode only); nullptr
    /// with one log line when no display or no OpenGL exists.
    static std::unique_ptr<Presentation> Create(PresentationMode mode, const WindowOptions& window);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    /// Registers the window and render systems with the frame loop.
    void Attach(FrameLoop& application);
    /// Unregisters them (before the application or this object goes away).
    void Detach(FrameLoop& application);

    PresentationMode Mode() const { return mode; }
    RenderSystem& Renderer() { return *renderer; }
    /// The window in windowed mode, else nullptr.
    Window* GetWindow() { return window; }

private:
    Presentation() = default;

    PresentationMode mode = PresentationMode::Headless;
    std::unique_ptr<GraphicsContext> context;
    Window* window = nullptr; // the context, when it is a window
    std::unique_ptr<WindowSystem> windowSystem;
    std::unique_ptr<RenderSystem> renderer;
};

/// The texture's pixels as a window icon (rows top first, as the window system takes them).
WindowIcon WindowIconOf(const Texture2D& texture);

} // namespace engine
