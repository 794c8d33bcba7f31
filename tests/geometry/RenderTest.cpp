// Generated pieces drawn with software GL and back-face culling: the faces the generators mark as front are the
// ones a camera sees from outside. Also writes the picture of the kit (geometry-kit.png in the build folder).

#include "geometry/GeneratorPipe.h"
#include "geometry/GeneratorTerrain.h"
#include "geometry/GeneratorTerrainEdge.h"
#include "geometry/ShapeFactory2D.h"
#include "tests/support/HeadlessWorld.h"

#include "engine/platform/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::Color;
using engine::Vector3;

// Builds four generated pieces in one scene, draws a single frame into an offscreen context and
// judges it by the colour of two pixels. The fixture owns the context, the renderer and the world,
// which depend on each other in that order, and each piece enters the scene through Add with its
// own mesh and materials. The test body generates the meshes, places light and camera, steps the
// world once, captures the screen and only then samples it. World points become pixels through the
// same camera that drew the frame.
std::shared_ptr<engine::Material> Lit(Color color) {
    auto material = engine::Material::Create("Standard");
    material->SetColor(color);
    material->SetFloat("_Glossiness", 0.1f);
    return material;
}

class GeometryRenderTest : public testing::Test {
protected:
    // The GL context and Display both get this size, so that a screen point from the camera can be
    // used directly as a pixel position in the captured image.
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 360;

    // The order matters: the renderer is built on the raw context pointer, and the world is then
    // given the raw renderer pointer. A failed ASSERT leaves SetUp early with renderer and world
    // still null; the test body is then skipped, but TearDown still runs.
    void SetUp() override {
        engine::RenderSettings::Reset();
        context = engine::OffscreenContext::Create(WIDTH, HEIGHT);
        ASSERT_NE(context, nullptr) << "an EGL surfaceless OpenGL 3.3 context is required";
        renderer = std::make_unique<engine::RenderSystem>(context.get());
        engine::Display::SetSize(WIDTH, HEIGHT);
        world = std::make_unique<vexatest::HeadlessWorld>();
        world->AddSystem(renderer.get());
    }
    void TearDown() override {
        // The world is null when SetUp stopped at the missing context. Otherwise the renderer is
        // taken out of the world and the scene destroyed while the renderer and the context still
        // exist.
        if (world) {
            world->RemoveSystem(renderer.get());
            world->DestroyScene();
        }
        // Reverse order of creation, because the renderer holds a plain pointer to the context.
        // The render settings are global and outlive the fixture, hence the reset after each test
        // as well as before.
        world.reset();
        renderer.reset();
        context.reset();
        engine::RenderSettings::Reset();
    }

    // Materials are matched to sub-meshes by position, so the order of the list counts: the
    // terrain pieces take walls, margins, top, bottom, while the pipe takes a single material.
    void Add(const char* name, std::shared_ptr<engine::Mesh> mesh, std::vector<std::shared_ptr<engine::Material>> mats,
             Vector3 position = Vector3::Zero(), Vector3 euler = Vector3::Zero()) {
        engine::GameObject* object = world->CreateObject(name);
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetEulerAngles(euler);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(mats));
    }

    std::unique_ptr<engine::OffscreenContext> context;
    std::unique_ptr<engine::RenderSystem> renderer;
    std::unique_ptr<vexatest::HeadlessWorld> world;
};

// Only the terrain's top and the pipe are checked by pixel. The cap and the block appear in the
// saved picture alone, so a change to them has to be judged by eye there.
TEST_F(GeometryRenderTest, TerrainAndPipeShowTheirOutsides) {
    // Terrain: a gentle S-curve rising over 24 m, closed at both ends, textured colours per sub-mesh.
    Vexa::Backbone path;
    path.setZScale(24.0f);
    path.setXWave(Vexa::WaveType::Sine);
    path.setXScale(3.0f);
    path.setXFinish(1.0f);
    path.setYWave(Vexa::WaveType::Quad);
    path.setYScale(1.5f);
    path.setWidthInitial(5.0f);
    Vexa::GeneratorTerrain::Settings terrainSettings;
    terrainSettings.fadeFrontBottom = true;
    terrainSettings.fadeRearBottom = true;
    terrainSettings.fadeFrontMarginLeft = terrainSettings.fadeFrontMarginRight = true;
    terrainSettings.triangulation = Vexa::Triangulation::ZigZag;
    auto terrain = std::make_shared<engine::Mesh>("terrain");
    std::shared_ptr<Vexa::Slice3D> s0, s1;
    Vexa::GeneratorTerrain(terrainSettings)
        .GenerateMesh(path, Vexa::ShapeFactory2D::GetTerrainMesh(), *terrain, s0, s1);
    terrain->RecalculateBounds();
    const auto walls = Lit(Color(0.55f, 0.36f, 0.22f));
    const auto margins = Lit(Color(0.95f, 0.85f, 0.35f));
    const auto top = Lit(Color(0.25f, 0.75f, 0.3f));
    const auto bottom = Lit(Color(0.3f, 0.2f, 0.15f));
    Add("Terrain", terrain, {walls, margins, top, bottom});

    // An end cap closing the start of a second, straight piece beside it.
    Vexa::GeneratorTerrainEdge::Settings capSettings;
    capSettings.width = 4.0f;
    capSettings.cornerRezolution = 8;
    auto cap = std::make_shared<engine::Mesh>("cap");
    Vexa::GeneratorTerrainEdge(capSettings).GenerateMesh(false, *cap, s0);
    // Cap and block share one origin. The half turn about y points the cap's local +z towards
    // world -z, away from the block, which runs 14 m the other way, from z = 4 to z = 18.
    Add("Cap", cap, {walls, margins, top, bottom}, Vector3(-9.0f, 0.0f, 4.0f), Vector3(0, 180, 0));
    Vexa::Backbone straight;
    straight.setZScale(14.0f);
    auto block = std::make_shared<engine::Mesh>("block");
    Vexa::GeneratorTerrain::Settings blockSettings;
    blockSettings.fadeFrontBottom = true;
    Vexa::GeneratorTerrain(blockSettings)
        .GenerateMesh(straight, Vexa::ShapeFactory2D::GetTerrainMesh(), *block, s0, s1);
    Add("Block", block, {walls, margins, top, bottom}, Vector3(-9.0f, 0.0f, 4.0f));

    // Pipe: 2.5 m across, continuing from the terrain's far end and curving to the right.
    Vexa::Backbone tube;
    tube.setXWave(Vexa::WaveType::CircleCos);
    tube.setZWave(Vexa::WaveType::CircleSin);
    tube.setXScale(20.0f);
    tube.setZScale(20.0f);
    tube.setArcDegrees(70.0f);
    tube.setWidthInitial(2.5f);
    Vexa::GeneratorPipe::Settings pipeSettings;
    // With the backbone along the pipe's bottom, the highest point of the outside lies a full
    // width of 2.5 m above the backbone, not half of it. The sampled pipe point below relies on
    // this.
    pipeSettings.backboneAlign = DromelX::VerticalAlign::Bottom;
    auto pipe = std::make_shared<engine::Mesh>("pipe");
    Vexa::GeneratorPipe(pipeSettings).GenerateMesh(tube, Vexa::ShapeFactory2D::GetPipeMesh(16), *pipe, s0, s1);
    const Vector3 pipeStart = path.GetPosition(1.0f) + Vector3(0.0f, 0.0f, 0.5f);
    Add("Pipe", pipe, {Lit(Color(0.3f, 0.55f, 0.95f))}, pipeStart);

    engine::GameObject* sun = world->CreateObject("Sun");
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(Color(1.0f, 0.97f, 0.9f));
    sun->GetTransform()->SetEulerAngles(Vector3(55, -35, 0));
    engine::RenderSettings::SetAmbientLight(Color(0.45f, 0.5f, 0.6f));

    engine::GameObject* cameraObject = world->CreateObject("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition(Vector3(6.0f, 16.0f, -9.0f));
    cameraObject->GetTransform()->LookAt(Vector3(1.0f, 0.0f, 16.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // A plain background gives a known colour wherever no surface is drawn, which the colour
    // comparisons below need.
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.62f, 0.8f, 0.95f, 1.0f));
    camera->SetFarClipPlane(200.0f);

    // The step draws the frame that CaptureScreen reads, so every object, the light and the camera
    // must be set up before it.
    world->Step();
    const auto image = renderer->CaptureScreen();
    ASSERT_NE(image, nullptr);
    // Saved ahead of the colour checks, so the picture is there to look at when one of them fails.
    image->SavePNG((std::filesystem::path(VEXA_GEOMETRY_ACTUAL_DIR) / "geometry-kit.png").string());

    // The cast drops the fraction of the screen position, and y is passed on without a flip, so
    // camera and image have to count rows from the same edge. Nothing here checks the range: a
    // sampled point must lie in the camera's view.
    auto colourAt = [&](Vector3 worldPoint) {
        const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
        return image->GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    // The terrain's top seen from above is green (culling would show the sky if it wound the wrong way).
    const auto topPixel = colourAt(path.GetPosition(0.25f));
    EXPECT_GT(topPixel.g, topPixel.r + 20)
        << "top at (" << int(topPixel.r) << ", " << int(topPixel.g) << ", " << int(topPixel.b) << ")";
    // This comparison tells the top from the background. The sky colour passes the one before, as
    // 0.8 green against 0.62 red is about 46 levels of 255, but fails here because its blue, 0.95,
    // exceeds its green.
    EXPECT_GT(topPixel.g, topPixel.b + 20);
    // The pipe's outside seen from above is blue.
    const Vector3 pipeTop = tube.GetPosition(0.5f) + pipeStart + Vector3(0.0f, 2.5f, 0.0f);
    // The sampled point is the middle of the tube's backbone, moved into the world by the pipe's
    // start position and raised by the 2.5 m width.
    const auto pipePixel = colourAt(pipeTop);
    EXPECT_GT(pipePixel.b, pipePixel.r + 40)
        << "pipe at (" << int(pipePixel.r) << ", " << int(pipePixel.g) << ", " << int(pipePixel.b) << ")";
}

} // namespace
