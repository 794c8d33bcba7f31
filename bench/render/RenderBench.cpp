// One frame of 200 lit objects (100,000 triangles) at 1280x720 drawn with software GL through EGL surfaceless, with
// and without the sun's shadow map; and the same frame's CPU time with the null renderer of headless runs.

#include "engine/platform/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessWorld.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

using namespace engine;

namespace {

// Builds one fixed scene and measures what a frame of it costs, either drawn through an offscreen
// GL context or run through the world's step with a renderer that has no context. The drawn runs
// call the renderer directly and wait for GL to finish, so each iteration covers the complete
// drawing work. Render settings are global: they are reset before the scene is built and again
// after the run, so that the fog does not carry over into other benchmarks.
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int OBJECTS = 200;

// 25 segments x (2 x 11 - 2) triangles per sphere = 500; 200 spheres = 100,000 triangles.
void BuildScene(vexatest::HeadlessWorld& world, bool shadows) {
    RenderSettings::Reset();
    RenderSettings::SetFog(true);
    RenderSettings::SetFogStartDistance(20.0f);
    RenderSettings::SetFogEndDistance(120.0f);
    GameObject* cameraObject = world.CreateObject("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition(Vector3(0, 12, -30));
    cameraObject->GetTransform()->LookAt(Vector3(0, 0, 10));
    cameraObject->AddComponent<Camera>()->SetClearFlags(CameraClearFlags::SolidColor);
    GameObject* sunObject = world.CreateObject("Sun");
    sunObject->GetTransform()->SetEulerAngles(Vector3(50, -30, 0));
    sunObject->AddComponent<Light>()->SetShadows(shadows ? LightShadows::Hard : LightShadows::None);
    // All spheres share this mesh and one of four materials, so they differ only in position and
    // colour.
    auto mesh = Primitives::Sphere(1.0f, 25, 11);
    auto ground = Material::Create("Standard");
    GameObject* groundObject = world.CreateObject("Ground");
    groundObject->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Plane(200.0f, 1));
    groundObject->AddComponent<MeshRenderer>()->SetSharedMaterial(ground);
    std::shared_ptr<Material> materials[4];
    // Colours run from (0.3, 0.9, 0.5) for the first material to (0.9, 0.3, 0.5) for the last.
    for (int i = 0; i < 4; ++i) {
        materials[i] = Material::Create("Standard");
        materials[i]->SetColor(Color(0.3f + 0.2f * i, 0.9f - 0.2f * i, 0.5f, 1.0f));
    }
    // The ground is the 200th object, so 199 spheres follow, in rows of 15. The last one, i = 198,
    // has column 3 and row 13 and stands at x = -10.5, z = 32.5.
    for (int i = 0; i < OBJECTS - 1; ++i) {
        GameObject* object = world.CreateObject("Sphere");
        object->GetTransform()->SetPosition(Vector3(-18.0f + 2.5f * (i % 15), 1.0f, 2.5f * (i / 15)));
        object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[i % 4]);
    }
}

void RenderedFrame(benchmark::State& state, bool shadows) {
    // Without a context the benchmark is reported as skipped with an error, and nothing is built.
    auto context = OffscreenContext::Create(WIDTH, HEIGHT);
    if (context == nullptr) {
        state.SkipWithError("no EGL surfaceless OpenGL context");
        return;
    }
    {
        // World and renderer live in an inner block so that both are gone before the context they
        // draw with is released.
        RenderSystem renderer(context.get());
        vexatest::HeadlessWorld world;
        BuildScene(world, shadows);
        renderer.RenderFrame(); // uploads and compiles outside the timing
        // Without this wait, work left over from the warm-up frame would be counted in the first
        // iteration.
        glFinish();
        for (auto _ : state) {
            renderer.RenderFrame();
            glFinish();
        }
        state.counters["triangles"] = renderer.Stats().triangles;
        state.counters["draws"] = renderer.Stats().drawCalls;
        world.DestroyScene();
    }
    RenderSettings::Reset();
}

void BM_RenderedFrame100kTriangles(benchmark::State& state) {
    RenderedFrame(state, false);
}
// Real time is used because a software rasteriser may draw on threads of its own, whose work the
// main thread's CPU time would miss.
BENCHMARK(BM_RenderedFrame100kTriangles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderedFrame100kTrianglesWithShadows(benchmark::State& state) {
    RenderedFrame(state, true);
}
BENCHMARK(BM_RenderedFrame100kTrianglesWithShadows)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole frame loop (hooks, render system) with the null renderer: what headless runs pay per frame.
void BM_NullRendererFrame(benchmark::State& state) {
    RenderSystem renderer(nullptr);
    vexatest::HeadlessWorld world;
    world.AddSystem(&renderer);
    // Shadows are on, so this pairs with the shadowed drawn run.
    BuildScene(world, true);
    for (auto _ : state) {
        world.Step();
    }
    // The renderer was registered by pointer, so it is taken out of the world while both still
    // exist.
    world.RemoveSystem(&renderer);
    world.DestroyScene();
    RenderSettings::Reset();
}
BENCHMARK(BM_NullRendererFrame)->Unit(benchmark::kMicrosecond);

} // namespace
