/*
 * Opens an SDL window with an OpenGL core context and turns SDL's events into window state,
 * listener calls and raw handler calls. Create checks that a visible display exists, fits the size
 * to the screen, then builds window and context; once the Window object holds them, its destructor
 * undoes everything. PollEvents drives the rest: each event first updates the members in
 * HandleEvent, then goes to the raw handlers. The drawable size is kept in pixels and read again
 * from SDL whenever it may have changed.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine {

// Shrinks a request to the usable area, keeping its proportions, and never enlarges it. One scale,
// the smaller of the two ratios, applies to both sides: 2000x1000 in 1000x800 gives min(0.5, 0.8)
// = 0.5, so 1000x500. A usable area without positive sides sets no limit.
WindowSize FitWindowSize(WindowSize requested, WindowSize usable) {
    WindowSize size{std::max(1, requested.width), std::max(1, requested.height)};
    if (usable.width <= 0 || usable.height <= 0 || (size.width <= usable.width && size.height <= usable.height)) {
        return size;
    }
    const double scale =
        std::min(static_cast<double>(usable.width) / size.width, static_cast<double>(usable.height) / size.height);
    // Rounded down so that the scaled side never passes its bound.
    size.width = std::max(1, static_cast<int>(size.width * scale));
    // The floor of 1 matters for thin shapes: 4000x1 in 1000x1000 scales by 0.25, and the height
    // would otherwise truncate to 0.
    size.height = std::max(1, static_cast<int>(size.height * scale));
    return size;
}

// Returns nullptr after logging the reason. Until the Window object exists, each failure undoes by
// hand what has been acquired so far, including the video subsystem, whose starts SDL counts.
std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    const char* requestedDriver = std::getenv("SDL_VIDEODRIVER");
    // A driver named by the user is respected even if it shows nothing, so both display checks
    // below are skipped for it. An empty variable counts as no request.
    const bool driverRequested = requestedDriver != nullptr && requestedDriver[0] != '\0';
#if defined(__linux__)
    // Without a display server SDL would try Wayland (printing noise) and then settle on its invisible offscreen
    // driver, so the game would run with nobody able to see it.
    if (!driverRequested && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        Log::Error("[Window] No display available (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        return nullptr;
    }
#endif
    // The final 1 replaces values already in the environment. They stay set for the process, so a
    // later window with an empty wmClass still gets them.
    if (!options.wmClass.empty()) {
        // SDL reads the class from the environment when it opens the window: X11's WM_CLASS, Wayland's app id.
        setenv("SDL_VIDEO_X11_WMCLASS", options.wmClass.c_str(), 1);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.wmClass.c_str(), 1);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("[Window] No display available: ", SDL_GetError());
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // Catches what the environment check cannot: a display variable may be set while no display
    // server answers, and other platforms skip that check.
    if (!driverRequested && driver != nullptr &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        Log::Error("[Window] No display available (SDL fell back to its ", driver, " driver)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL chooses the window's pixel format from these attributes, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // A window taller or wider than the screen would open with its bottom (and the game's buttons) out of reach.
    WindowSize usable;
    SDL_Rect bounds{};
    // Display 0 is also where SDL_WINDOWPOS_CENTERED places the window, so the size is measured
    // against the screen it opens on.
    if (SDL_GetDisplayUsableBounds(0, &bounds) == 0) {
        usable = {bounds.w, bounds.h};
    }
    const WindowSize size = FitWindowSize({options.width, options.height}, usable);
    if (size.width != options.width || size.height != options.height) {
        Log::Info("[Window] ", options.width, "x", options.height, " does not fit the display's ", usable.width, "x",
                  usable.height, "; opening ", size.width, "x", size.height);
    }
    SDL_Window* sdlWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             size.width, size.height, flags);
    if (sdlWindow == nullptr) {
        Log::Error("[Window] Could not open a window: ", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext glContext = SDL_GL_CreateContext(sdlWindow);
    if (glContext == nullptr) {
        Log::Error("[Window] Could not create an OpenGL 3.3 core context: ", SDL_GetError());
        SDL_DestroyWindow(sdlWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // From here the destructor cleans up, so the version check below can simply return.
    std::unique_ptr<Window> result(new Window());
    result->window = sdlWindow;
    result->context = glContext;
    result->fullscreen = options.fullscreen;
    result->MakeCurrent();
    if (epoxy_gl_version() < 33) {
        Log::Error("[Window] OpenGL 3.3 is needed, the driver offers ", epoxy_gl_version() / 10, ".",
                   epoxy_gl_version() % 10);
        return nullptr;
    }
    result->SetIcon(options.icon);
    // The swap interval applies to the current context, so this must follow MakeCurrent. A refusal
    // is only logged and the window still opens.
    result->SetVSync(options.vsync);
    result->RefreshDrawableSize();
    Log::Info("[Window] Opened \"", options.title, "\" ", result->drawableWidth, "x", result->drawableHeight, " with ",
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)), ", class ",
              options.wmClass.empty() ? "SDL's own" : options.wmClass,
              result->hasIcon ? ", with its icon" : ", no icon");
    return result;
}

// The context goes before the window it draws to, and the subsystem last. That final call balances
// the SDL_InitSubSystem in Create.
Window::~Window() {
    if (context != nullptr) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::MakeCurrent() {
    return SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context)) == 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

// Reading clears the flag, so several exposures between two calls ask for one full redraw.
bool Window::TakePictureLost() {
    const bool lost = pictureLost;
    pictureLost = false;
    return lost;
}

// The window's own state is updated first, so raw handlers already see the new size or focus.
// Because each event walks a copy of the list, a handler removed during an event may still run for
// that event, and one added during it starts with the next.
void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
        // Copy: a handler may add or remove handlers.
        auto handlers = rawHandlers;
        for (auto& [id, handler] : handlers) {
            handler(event);
        }
    }
}

// Handlers run in the order they were added. Ids count upwards and are not handed out again after
// removal, so an old id cannot remove someone else's handler.
int Window::AddRawEventHandler(RawEventHandler handler) {
    rawHandlers.emplace_back(nextHandlerId, std::move(handler));
    return nextHandlerId++;
}

void Window::RemoveRawEventHandler(int id) {
    std::erase_if(rawHandlers, [id](const auto& entry) { return entry.first == id; });
}

void Window::SetIcon(const WindowIcon& icon) {
    if (icon.Empty()) {
        return;
    }
    // SDL gets a bare pointer and trusts the dimensions, so a short buffer would be read past its
    // end. A 32x32 icon needs exactly 32 * 32 * 4 = 4096 bytes. The cast makes the product a
    // size_t, and the checks before it keep out zero and negative sides.
    if (icon.width < 1 || icon.height < 1 || icon.rgba.size() != static_cast<size_t>(icon.width) * icon.height * 4) {
        Log::Warning("[Window] The icon's ", icon.rgba.size(), " bytes are not ", icon.width, "x", icon.height,
                     " RGBA pixels: the window has none");
        return;
    }
    // SDL copies the pixels into the window system's own icon and never writes to them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Warning("[Window] The icon cannot be used: ", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, surface);
    // Frees only the surface; the pixels still belong to the icon passed in.
    SDL_FreeSurface(surface);
    hasIcon = true;
}

// The flag changes only once SDL has agreed, so a refused switch leaves the next toggle asking for
// the same mode again. The listener is not called here; it hears of a new size through the size
// event.
void Window::SetFullscreen(bool enabled) {
    if (SDL_SetWindowFullscreen(window, enabled ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("[Window] Could not switch fullscreen: ", SDL_GetError());
        return;
    }
    fullscreen = enabled;
    RefreshDrawableSize();
}

bool Window::SetVSync(bool enabled) {
    if (SDL_GL_SetSwapInterval(enabled ? 1 : 0) != 0) {
        Log::Warning("[Window] The driver refused to turn vsync ", enabled ? "on" : "off", ": ", SDL_GetError());
        return false;
    }
    return true;
}

// Members are updated before the listener is called, so it can query the window for the new state.
// A quit is only recorded and reported; the window stays open.
void Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quitRequested = true;
        if (listener != nullptr) {
            listener->OnWindowQuit();
        }
        break;
    case SDL_KEYDOWN: {
        const bool altEnter = (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) &&
                              (event.key.keysym.mod & KMOD_ALT) != 0;
        // Holding the key sends repeats, which would flip the mode back and forth, so only the
        // first press counts. The press still reaches the raw handlers.
        if (event.key.repeat == 0 && (event.key.keysym.sym == SDLK_F11 || altEnter)) {
            SetFullscreen(!fullscreen);
        }
        break;
    }
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            pictureLost = true; // what was uncovered shows nothing until the next drawn frame
            break;
        // SDL sends this for changes made by the program as well as by the user, so fullscreen
        // switches are covered too.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            RefreshDrawableSize();
            if (listener != nullptr) {
                listener->OnWindowResized(drawableWidth, drawableHeight);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            const bool nowFocused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            // Repeated events with the same state are dropped, so the listener hears only real
            // changes.
            if (nowFocused != focused) {
                focused = nowFocused;
                if (listener != nullptr) {
                    listener->OnWindowFocus(focused);
                }
            }
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: {
            // Restored and maximised both mean visible again. Maximising a window that was not
            // minimised therefore changes nothing and calls nobody.
            const bool nowMinimised = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
            if (nowMinimised != minimised) {
                minimised = nowMinimised;
                if (listener != nullptr) {
                    listener->OnWindowPause(minimised);
                }
            }
            break;
        }
        default:
            break;
        }
        break;
    default:
        break;
    }
}

// Pixels, not window units: on a high-DPI display at scale 2, an 800x600 window can have a
// 1600x1200 drawable.
void Window::RefreshDrawableSize() {
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
}

} // namespace engine
