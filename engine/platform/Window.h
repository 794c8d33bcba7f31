#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context (loaded through libepoxy). It owns the only SDL event
// loop: PollEvents handles window events itself (resize, fullscreen toggle on F11 and Alt+Enter, focus, minimise,
// quit), reports them to a WindowEventListener and hands every raw event to the raw handlers (the input module).

#include "engine/platform/GraphicsContext.h"
#include "engine/platform/WindowEvents.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace engine {

/// The picture the desktop shows for a window (title bar, task switcher): RGBA pixels, four bytes each, top row
/// first.
struct WindowIcon {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    bool Empty() const { return rgba.empty(); }
};

/// How the window opens.
struct WindowOptions {
    std::string title = "vexa"; ///< Title bar text.
    /// The class a desktop matches the window with its desktop entry by (X11 WM_CLASS, the Wayland app id); the
    /// entry names it as StartupWMClass. Empty leaves SDL's own (the program's file name).
    std::string wmClass;
    WindowIcon icon;         ///< Empty: the desktop's default.
    int width = 1280;        ///< Client width, pixels.
    int height = 720;        ///< Client height, pixels.
    bool resizable = true;   ///< The user may resize the window.
    bool fullscreen = false; ///< Open as borderless desktop fullscreen.
    bool vsync = false; ///< Wait for the display's refresh on Present (off: the frame loop sleeps to the target rate).
};

/// A client size, pixels.
struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

/// The requested client size scaled down, aspect kept, to fit inside the usable area (the display less its task
/// bars); a size that fits, or an unknown (non-positive) area, is returned as it is. Never below 1 x 1.
WindowSize FitWindowSize(WindowSize requested, WindowSize usable);

/// An SDL window with a current GL context; one per process.
class Window final : public GraphicsContext {
public:
    /// Receives every SDL event after the window has handled it.
    using RawEventHandler = std::function<void(const SDL_Event&)>;

    /// Opens the window; nullptr with one log line when there is no display or no OpenGL 3.3.
    static std::unique_ptr<Window> Create(const WindowOptions& options);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool MakeCurrent() override;
    void Present() override;
    int Width() const override { return drawableWidth; }
    int Height() const override { return drawableHeight; }
    uint32_t DefaultFramebuffer() const override { return 0; }
    bool IsOffscreen() const override { return false; }
    bool TakePictureLost() override;

    /// Drains SDL's event queue; call once per frame before input is read.
    void PollEvents();
    /// Sets who hears about focus, pause, resize and quit (not owned; nullptr for nobody).
    void SetListener(WindowEventListener* listener) { this->listener = listener; }
    /// Adds a handler for raw SDL events and returns its id.
    int AddRawEventHandler(RawEventHandler handler);
    /// Removes a handler added with AddRawEventHandler.
    void RemoveRawEventHandler(int id);

    /// True once the user asked to close the window.
    bool QuitRequested() const { return quitRequested; }
    /// Switches between windowed and borderless desktop fullscreen.
    void SetFullscreen(bool fullscreen);
    /// True while fullscreen.
    bool IsFullscreen() const { return fullscreen; }
    /// Turns waiting for the display refresh on or off; false when the driver refuses.
    bool SetVSync(bool enabled);
    /// True while minimised.
    bool IsMinimised() const { return minimised; }
    /// True while the window has keyboard focus.
    bool HasFocus() const { return focused; }
    /// True once an icon was handed to the window system (SDL cannot be asked for it back).
    bool HasIcon() const { return hasIcon; }
    /// The SDL window, for modules that need it (input, the developer GUI).
    SDL_Window* NativeWindow() const { return window; }
    /// The SDL GL context, for the developer GUI's back end.
    void* NativeContext() const { return context; }

private:
    Window() = default;
    void HandleEvent(const SDL_Event& event);
    void RefreshDrawableSize();
    void SetIcon(const WindowIcon& icon);

    SDL_Window* window = nullptr;
    void* context = nullptr; // SDL_GLContext
    WindowEventListener* listener = nullptr;
    std::vector<std::pair<int, RawEventHandler>> rawHandlers;
    int nextHandlerId = 1;
    int drawableWidth = 0;
    int drawableHeight = 0;
    bool fullscreen = false;
    bool minimised = false;
    bool focused = true;
    bool quitRequested = false;
    bool hasIcon = false;
    bool pictureLost = false; // the window was exposed since the last TakePictureLost
};

} // namespace engine
