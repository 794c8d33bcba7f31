/*
 * Runs the UI once per frame: layout, then input, then layout again, with drawing left to a
 * callback the render system makes. Layout and events work without a renderer, so a headless run
 * goes through the same steps.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

UiSystem::UiSystem(RenderSystem* renderSystem) : renderSystem(renderSystem) {
    Sprite::RegisterLoader();
    Font::RegisterLoader();
    RegisterUiComponents();
    if (renderSystem != nullptr && !renderSystem->IsNull()) {
        renderer = std::make_unique<UiRenderer>();
        // The callback holds this object's address, which is why the destructor has to remove the
        // pass.
        overlayId = renderSystem->AddOverlayPass([this](int width, int height) { Draw(width, height); },
                                                 [] { return UiRenderer::ContentKey(); });
    }
}

UiSystem::~UiSystem() {
    // An id of 0 means no pass was added. The render system must still exist here.
    if (renderSystem != nullptr && overlayId != 0) {
        renderSystem->RemoveOverlayPass(overlayId);
    }
}

void UiSystem::UpdateCanvasesAndLayout() {
    const int width = Display::Width(), height = Display::Height();
    const std::vector<Canvas*> canvases = Canvas::All();
    for (Canvas* canvas : canvases) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) {
            continue;
        }
        // The scaler goes first so that the placement below works with the new scale; nested
        // canvases are skipped.
        if (CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>(); scaler != nullptr && scaler->IsEnabled()) {
            scaler->Apply(width, height);
        }
        canvas->UpdateRootPlacement(width, height);
    }
    LayoutRebuilder::RebuildMarked();
}

void UiSystem::OnLateUpdateDone() {
    // Input is routed against this frame's rects, so layout has to be current before Process.
    UpdateCanvasesAndLayout();
    if (EventSystem* events = EventSystem::Current()) {
        events->Process();
        UpdateCanvasesAndLayout();
    }
}

void UiSystem::Draw(int width, int height) {
    if (renderer) {
        renderer->DrawAll(width, height);
    }
}

const UiRenderStats& UiSystem::Stats() const {
    // Static, so the returned reference stays valid.
    static const UiRenderStats none;
    return renderer ? renderer->Stats() : none;
}

} // namespace engine
