// A real career level at 1280x720 with software GL: the level template loaded through the level runtime with its
// theme, its coins and its moving obstacles, lit by a sun with shadows, seen from behind and above its start so
// the whole course is in view. BM_CareerLevelRenderedFrame times a whole frame (the level's hooks, physics and
// drawing, finished on the GPU); BM_CareerLevelFrameWithoutDrawing the same frame with the null renderer, which is
// what the game's thread spends on the level. Args are career level numbers.

#include "app/TypeRegistry.h"
#include "level/Level.h"
#include "level/LevelTheme.h"
#include "level/ResourceHandler.h"

#include "engine/core/Clock.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <memory>

namespace {

using engine::Color;
using engine::Vector3;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

/// Loads the level into the current scene, starts it and places a sun and a camera over it; false when it does
/// not load.
bool PlaceLevel(int id, const std::function<void(int)>& step) {
    Vexa::Level* level = Vexa::ResourceHandler::LoadLevel(id, 1, "");
    if (level == nullptr) {
        return false;
    }
    level->PrepareActiveCollectableGroup(Vexa::CollectableGroups::Group0, Vexa::CollectableTypes::coin);
    level->Init(Vector3::Zero(), engine::Quaternion::Identity(), true);
    step(6);
    level->SetTheme(Vexa::ResourceHandler::LoadLevelTheme(1));
    step(2);
    bool first = true;
    engine::Bounds bounds;
    for (engine::MeshRenderer* r : level->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
        if (first) {
            bounds = r->GetBounds();
            first = false;
        } else {
            bounds.Encapsulate(r->GetBounds());
        }
    }
    const float extent = std::max({bounds.extents.x, bounds.extents.z, 10.0f});
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(Color(1.0f, 0.97f, 0.9f));
    light->SetShadows(engine::LightShadows::Soft);
    sun->GetTransform()->SetEulerAngles(Vector3(50, -30, 0));
    engine::RenderSettings::SetAmbientLight(Color(0.5f, 0.55f, 0.65f));
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition(bounds.center +
                                              Vector3(-0.55f * extent, 1.25f * extent, -1.45f * extent));
    cameraObject->GetTransform()->LookAt(bounds.center, Vector3::Up());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.55f, 0.78f, 0.96f, 1.0f));
    camera->SetFieldOfView(50.0f);
    camera->SetFarClipPlane(extent * 6.0f);
    step(2);
    return true;
}

void CareerLevelFrame(benchmark::State& state, bool draw) {
    const int id = static_cast<int>(state.range(0));
    engine::RenderSettings::Reset();
    std::unique_ptr<engine::OffscreenContext> context;
    if (draw) {
        context = engine::OffscreenContext::Create(WIDTH, HEIGHT);
        if (!context) {
            state.SkipWithError("no EGL surfaceless OpenGL context");
            return;
        }
    }
    Vexa::RegisterAllTypes();
    Vexa::ResourceHandler::ResetPools();
    engine::RenderSystem renderer(context.get());
    engine::Display::SetSize(WIDTH, HEIGHT);
    engine::ManualClock clock;
    engine::Application application(clock);
    engine::PhysicsWorld physics;
    application.AddSystem(&physics);
    application.AddSystem(&renderer);
    {
        auto scene = std::make_unique<engine::Scene>("Bench");
        const auto step = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                clock.Advance(1.0f / 60.0f);
                application.RunFrame();
            }
        };
        if (!PlaceLevel(id, step)) {
            state.SkipWithError("the level does not load");
        } else {
            for (auto _ : state) {
                step(1);
                if (draw) {
                    glFinish();
                }
            }
            state.counters["draws"] = renderer.Stats().drawCalls;
            state.counters["triangles"] = renderer.Stats().triangles;
        }
    }
    application.RemoveSystem(&renderer);
    application.RemoveSystem(&physics);
    engine::RenderSettings::Reset();
}

void BM_CareerLevelRenderedFrame(benchmark::State& state) {
    CareerLevelFrame(state, true);
}
BENCHMARK(BM_CareerLevelRenderedFrame)
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_CareerLevelFrameWithoutDrawing(benchmark::State& state) {
    CareerLevelFrame(state, false);
}
BENCHMARK(BM_CareerLevelFrameWithoutDrawing)
    ->Arg(1)
    ->Arg(5)
    ->Arg(9)
    ->Arg(10)
    ->Arg(11)
    ->Arg(20)
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond);

} // namespace
