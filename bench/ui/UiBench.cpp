// A screen of 300 UI elements holding 2,000 glyphs of text: a frame's layout of it when nothing changed (layouts
// run only where marked), a full layout, rebuilding the text meshes when every label changes, and drawing it
// with software GL at 540x960.

#include "engine/platform/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/HeadlessWorld.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

/// 100 tiles, each an image with a text of 20 glyphs and an icon: 300 elements, 2,000 glyphs.
std::vector<Text*> BuildScreen(int variant) {
    GameObject* canvas = UiBuilder::CreateCanvas("Bench", {1080, 1920});
    GameObject* grid = UiBuilder::CreateRect(canvas, "Grid", Anchor::Stretch, {20, 20}, {20, 20});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({200, 170});
    layout->SetSpacing({10, 10});
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(5);
    std::vector<Text*> texts;
    for (int i = 0; i < 100; ++i) {
        Image* tile = UiBuilder::CreateImage(grid, "Tile", Anchor::Center, {0, 0}, {1, 1},
                                             Color::HSVToRGB(i / 100.0f, 0.5f, 1.0f), UiBuilder::RoundedSprite(16));
        UiBuilder::CreateImage(tile->GetGameObject(), "Icon", Anchor::Top, {0, -10}, {60, 60}, Color::White(),
                               UiBuilder::CircleSprite(), Image::Type::Simple);
        char label[32];
        std::snprintf(label, sizeof(label), "Level %03d  %03d coin", i + variant, (i * 7 + variant) % 1000);
        texts.push_back(UiBuilder::CreateText(tile->GetGameObject(), "Label", Anchor::StretchBottom, {6, 6}, {6, 80},
                                              label, 22, Color(0.1f, 0.1f, 0.2f, 1)));
    }
    return texts;
}

/// Builds every graphic's mesh, as the renderer does before drawing.
void BuildMeshes() {
    for (Canvas* canvas : CanvasTraversal::SortingCanvases()) {
        for (const DrawEntry& e : CanvasTraversal::Build(*canvas)) {
            benchmark::DoNotOptimize(e.graphic->GetMesh().CurrentVertCount());
        }
    }
}

/// The screen laid out and its draw lists built every iteration, by the frame's marked layout or from scratch.
void LayoutOfTheScreen(benchmark::State& state, bool fromScratch) {
    Display::SetSize(WIDTH, HEIGHT);
    vexatest::HeadlessWorld world;
    UiSystem ui;
    world.AddSystem(&ui);
    BuildScreen(0);
    Canvas::ForceUpdateCanvases();
    BuildMeshes();
    for (auto _ : state) {
        if (fromScratch) {
            for (Canvas* canvas : Canvas::All()) {
                if (canvas->IsRootCanvas()) {
                    LayoutRebuilder::ForceRebuildLayoutImmediate(*canvas->GetRectTransform());
                }
            }
        } else {
            Canvas::ForceUpdateCanvases();
        }
        BuildMeshes();
    }
    world.RemoveSystem(&ui);
}

void BM_UiLayoutOfAStillScreen(benchmark::State& state) {
    LayoutOfTheScreen(state, false);
}
BENCHMARK(BM_UiLayoutOfAStillScreen)->Unit(benchmark::kMicrosecond);

/// The same screen laid out from scratch every time: what a change at the canvas root costs.
void BM_UiFullLayoutOfAScreen(benchmark::State& state) {
    LayoutOfTheScreen(state, true);
}
BENCHMARK(BM_UiFullLayoutOfAScreen)->Unit(benchmark::kMicrosecond);

void BM_UiLayoutWithEveryTextChanged(benchmark::State& state) {
    Display::SetSize(WIDTH, HEIGHT);
    vexatest::HeadlessWorld world;
    UiSystem ui;
    world.AddSystem(&ui);
    std::vector<Text*> texts = BuildScreen(0);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < texts.size(); ++i) {
            char label[32];
            std::snprintf(label, sizeof(label), "Level %03zu  %03d coin", i, (frame + static_cast<int>(i)) % 1000);
            texts[i]->SetText(label);
        }
        Canvas::ForceUpdateCanvases();
        BuildMeshes();
    }
    world.RemoveSystem(&ui);
}
BENCHMARK(BM_UiLayoutWithEveryTextChanged)->Unit(benchmark::kMicrosecond);

void BM_UiLayoutAndDrawSoftwareGL(benchmark::State& state) {
    auto context = OffscreenContext::Create(WIDTH, HEIGHT);
    if (!context) {
        state.SkipWithError("no EGL surfaceless OpenGL 3.3 context");
        return;
    }
    RenderSystem renderer(context.get());
    Display::SetSize(WIDTH, HEIGHT);
    {
        vexatest::HeadlessWorld world;
        UiSystem ui(&renderer);
        world.AddSystem(&ui);
        GameObject* camera = world.CreateObject("Camera");
        camera->AddComponent<Camera>()->SetClearFlags(CameraClearFlags::SolidColor);
        BuildScreen(0);
        Canvas::ForceUpdateCanvases();
        renderer.RenderFrame();
        for (auto _ : state) {
            Canvas::ForceUpdateCanvases();
            renderer.RenderFrame();
            benchmark::DoNotOptimize(renderer.CaptureScreen()); // waits for the frame to finish
        }
        state.counters["drawCalls"] = ui.Stats().drawCalls;
        state.counters["vertices"] = ui.Stats().vertices;
        world.RemoveSystem(&ui);
        world.DestroyScene();
    }
}
BENCHMARK(BM_UiLayoutAndDrawSoftwareGL)->Unit(benchmark::kMillisecond);

} // namespace
