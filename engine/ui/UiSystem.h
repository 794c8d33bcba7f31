#pragma once
// The UI's frame system. After the components' late hooks (OnLateUpdateDone) it sizes the root canvases for the
// screen (their CanvasScalers first), runs the layouts that changes marked (LayoutRebuilder), lets the event
// system route this frame's input, and lays out again what the handlers changed so it is drawn this frame. With a
// render system it draws the canvases in the render system's overlay pass, after the scene's cameras; without one
// (headless runs) it does everything but draw.
//
// 3D content over the UI (cards, tickets, balls over windows): a camera renders into a render texture that a
// RawImage shows at its place in the canvas, so the 3D content sorts with the UI like any image; UiCameraView
// keeps that texture sized to the image. The developer GUI draws after the UI.

#include "engine/core/FrameSystem.h"

#include <memory>

namespace engine {

class RenderSystem;
class UiRenderer;
struct UiRenderStats;

/// Layout, events and drawing of the canvases.
class UiSystem : public FrameSystem {
public:
    /// A UI that draws through the render system's overlay pass (null: no drawing).
    explicit UiSystem(RenderSystem* renderSystem = nullptr);
    ~UiSystem() override;

    void OnLateUpdateDone() override;
    /// After the game's systems (physics, audio), before the render system.
    int SystemOrder() const override { return 900; }

    /// Sizes the root canvases and runs the marked layouts now.
    static void UpdateCanvasesAndLayout();
    /// Draws the canvases into the bound framebuffer (the overlay pass calls it).
    void Draw(int width, int height);
    /// Counters of the last draw; zero without a render system.
    const UiRenderStats& Stats() const;

private:
    RenderSystem* renderSystem = nullptr;
    int overlayId = 0;
    std::unique_ptr<UiRenderer> renderer;
};

} // namespace engine
