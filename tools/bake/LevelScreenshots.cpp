#include "tools/bake/LevelScreenshots.h"

#include "level/Level.h"
#include "level/LevelTheme.h"
#include "level/ResourceHandler.h"

#include "engine/runtime/Application.h"
#include "engine/core/Clock.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <iostream>
#include <memory>

namespace Vexa {

using engine::Color;
using engine::Vector3;

bool RenderLevelScreenshot(const std::string& templateName, const std::string& pngPath) {
    constexpr int WIDTH = 1280;
    constexpr int HEIGHT = 720;
    engine::RenderSettings::Reset();
    std::unique_ptr<engine::OffscreenContext> context = engine::OffscreenContext::Create(WIDTH, HEIGHT);
    if (!context) {
        std::cerr << "no offscreen OpenGL context for the pictures\n";
        return false;
    }
    engine::RenderSystem renderer(context.get());
    engine::Display::SetSize(WIDTH, HEIGHT);
    engine::ManualClock clock;
    engine::Application application(clock);
    engine::PhysicsWorld physics;
    application.AddSystem(&physics);
    application.AddSystem(&renderer);
    auto scene = std::make_unique<engine::Scene>("Screenshot");
    const auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(1.0f / 60.0f);
            application.RunFrame();
        }
    };

    bool saved = false;
    const bool bonus = templateName.rfind("bonus_", 0) == 0;
    Level* level = ResourceHandler::LoadLevel(ResourceHandler::ExtractLevelID(templateName), 1, bonus ? "bonus" : "");
    if (!level) {
        std::cerr << templateName << ": the level does not load\n";
    } else {
        // Show the coins as a career run does: group 0 holds coins.
        level->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
        level->Init(Vector3::Zero(), engine::Quaternion::Identity(), false);
        step(6);
        level->SetTheme(ResourceHandler::LoadLevelTheme(bonus ? 2 : 1));
        step(2);
        // Frame the drawn level: its bounds seen from behind the start and above.
        bool first = true;
        engine::Bounds bounds;
        for (engine::MeshRenderer* meshRenderer :
             level->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
            const engine::Bounds b = meshRenderer->GetBounds();
            if (first) {
                bounds = b;
                first = false;
            } else {
                bounds.Encapsulate(b);
            }
        }
        const Vector3 center = bounds.center;
        const float extent = std::max({bounds.extents.x, bounds.extents.z, 10.0f});
        engine::GameObject* sun = engine::GameObject::Create("Sun");
        sun->AddComponent<engine::Light>()->SetColor(Color(1.0f, 0.97f, 0.9f));
        sun->GetTransform()->SetEulerAngles(Vector3(50, -30, 0));
        engine::RenderSettings::SetAmbientLight(Color(0.5f, 0.55f, 0.65f));
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform()->SetPosition(center + Vector3(-0.55f * extent, 1.25f * extent, -1.45f * extent));
        cameraObject->GetTransform()->LookAt(center, Vector3::Up());
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color(0.55f, 0.78f, 0.96f, 1.0f));
        camera->SetFieldOfView(50.0f);
        camera->SetFarClipPlane(extent * 6.0f);
        step(1);
        if (const auto image = renderer.CaptureScreen()) {
            saved = image->SavePNG(pngPath);
        }
    }
    scene.reset();
    application.RemoveSystem(&renderer);
    application.RemoveSystem(&physics);
    engine::RenderSettings::Reset();
    return saved;
}

} // namespace Vexa
