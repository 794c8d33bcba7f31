#include "engine/render/Presentation.h"

#include "engine/core/FrameLoop.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowSystem.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"

namespace engine {

std::unique_ptr<Presentation> Presentation::Create(PresentationMode mode, int width, int height) {
    std::unique_ptr<Presentation> result(new Presentation());
    result->mode = mode;
    switch (mode) {
    case PresentationMode::Headless:
        break;
    case PresentationMode::Offscreen:
        result->context = OffscreenContext::Create(width, height);
        if (result->context == nullptr) {
            return nullptr;
        }
        break;
    case PresentationMode::Windowed: {
        WindowOptions options;
        options.width = width;
        options.height = height;
        auto window = Window::Create(options);
        if (window == nullptr) {
            return nullptr;
        }
        result->window = window.get();
        result->windowSystem = std::make_unique<WindowSystem>(*window);
        result->context = std::move(window);
        break;
    }
    }
    result->renderer = std::make_unique<RenderSystem>(result->context.get());
    if (mode != PresentationMode::Headless && result->renderer->IsNull()) {
        return nullptr;
    }
    // The screen is this presentation's from its first frame: a headless one never draws, so without this it
    // would keep the size of whatever presented before it in this process.
    if (result->context != nullptr) {
        Display::SetSize(result->context->Width(), result->context->Height());
    } else {
        Display::SetSize(width, height);
    }
    return result;
}

Presentation::~Presentation() {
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

} // namespace engine
