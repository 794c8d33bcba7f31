/*
 * Builds the output side of a run for the chosen mode: a context, a window system when there is a
 * window, and the renderer. Create returns null when a part the mode needs does not come up, so a
 * caller never gets a half-built object. Attach hands plain pointers to the frame loop while
 * ownership stays here, so Detach belongs before destruction if the loop lives on.
 */
#include "engine/render/Presentation.h"

#include "engine/core/FrameLoop.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowSystem.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"

#include <cstring>

namespace engine {

std::unique_ptr<Presentation> Presentation::Create(PresentationMode mode, const WindowOptions& window) {
    std::unique_ptr<Presentation> result(new Presentation());
    result->mode = mode;
    switch (mode) {
    case PresentationMode::Headless:
        break;
    case PresentationMode::Offscreen:
        result->context = OffscreenContext::Create(window.width, window.height);
        if (result->context == nullptr) {
            return nullptr;
        }
        break;
    case PresentationMode::Windowed: {
        auto opened = Window::Create(window);
        if (opened == nullptr) {
            return nullptr;
        }
        // The plain pointer and the window system's reference are taken before ownership moves
        // into context. The move passes on the pointer and leaves the window itself in place, so
        // both stay valid.
        result->window = opened.get();
        result->windowSystem = std::make_unique<WindowSystem>(*opened);
        result->context = std::move(opened);
        break;
    }
    }
    result->renderer = std::make_unique<RenderSystem>(result->context.get());
    // Headless runs without a context, so a null renderer is accepted there; in the other modes it
    // means failure.
    if (mode != PresentationMode::Headless && result->renderer->IsNull()) {
        return nullptr;
    }
    // The screen is this presentation's from its first frame: a headless one never draws, so without this it
    // would keep the size of whatever presented before it in this process.
    if (result->context != nullptr) {
        Display::SetSize(result->context->Width(), result->context->Height());
    } else {
        Display::SetSize(window.width, window.height);
    }
    return result;
}

Presentation::~Presentation() {
    // The renderer was given the context and the window system refers to the window, so both go
    // before the context that owns it.
    renderer.reset();
    windowSystem.reset();
    context.reset();
}

void Presentation::Attach(FrameLoop& application) {
    if (windowSystem != nullptr) {
        application.AddSystem(windowSystem.get());
    }
    application.AddSystem(renderer.get());
}

void Presentation::Detach(FrameLoop& application) {
    if (windowSystem != nullptr) {
        application.RemoveSystem(windowSystem.get());
    }
    application.RemoveSystem(renderer.get());
}

WindowIcon WindowIconOf(const Texture2D& texture) {
    WindowIcon icon;
    icon.width = texture.Width();
    icon.height = texture.Height();
    const std::vector<Color32>& pixels = texture.GetPixels32(); // row 0 at the bottom
    icon.rgba.resize(pixels.size() * 4);
    for (int y = 0; y < icon.height; ++y) {
        // Reverses the row order so the icon starts with the top row: at height 3, icon row 0
        // comes from texture row 2. The copy relies on Color32 being four bytes in r, g, b, a
        // order.
        std::memcpy(&icon.rgba[static_cast<size_t>(y) * icon.width * 4],
                    &pixels[static_cast<size_t>(icon.height - 1 - y) * icon.width],
                    static_cast<size_t>(icon.width) * 4);
    }
    return icon;
}

} // namespace engine
