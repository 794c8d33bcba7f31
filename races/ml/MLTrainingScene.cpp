#include "races/ml/MLTrainingScene.h"

#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "level/ResourceHandler.h"
#include "races/ml/VXMLEnvironmentController.h"
#include "races/ml/VXMLEnvironmentModel.h"

namespace Vexa {

using engine::Color;
using engine::Vector3;

namespace {

/// Follows one ball from behind and above, easing so the view does not shake with the ball.
class MLTrainingCamera : public engine::Behaviour {
public:
    engine::Ref<VXMLEnvironmentModel> model;
    /// Offset of the camera from the ball, metres; and the share of the way it closes per frame.
    static constexpr Vector3 OFFSET{0.0f, 7.0f, -11.0f};
    static constexpr float EASE = 0.12f;

    void LateUpdate() override {
        VXMLEnvironmentModel* env = model.Get();
        VexaTarget* target =
            env != nullptr && !env->allVexaTargets.empty() ? env->GetVexaTargetForCamera(false) : nullptr;
        if (target == nullptr) {
            return;
        }
        engine::Transform* t = GetTransform();
        const Vector3 wanted = target->position + OFFSET;
        t->SetPosition(t->GetPosition() + (wanted - t->GetPosition()) * EASE);
        t->LookAt(target->position + Vector3(0.0f, 1.0f, 4.0f));
    }
};

/// A coloured sphere on every ball the environment made (agent balls carry no view of their own here).
void DressBalls(VXMLEnvironmentModel& env) {
    const Color colours[] = {{0.95f, 0.35f, 0.3f}, {0.3f, 0.6f, 0.95f}, {0.35f, 0.8f, 0.4f},  {0.95f, 0.75f, 0.25f},
                             {0.7f, 0.4f, 0.9f},   {0.2f, 0.8f, 0.8f},  {0.95f, 0.5f, 0.75f}, {0.6f, 0.6f, 0.6f}};
    int i = 0;
    for (const auto& ref : env.allVexaTargets) {
        VexaTarget* target = ref.Get();
        if (target == nullptr || target->physicalOpponent == nullptr) {
            continue;
        }
        const bool mock = target == env.mockPlayerAgentVexaTarget.Get();
        engine::GameObject* object = target->GetGameObject();
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::Sphere());
        auto material = engine::Material::Create("Standard");
        material->SetColor(mock ? Color(1.0f, 1.0f, 1.0f) : colours[i++ % 8]);
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
}

} // namespace

bool BuildMLTrainingScene(engine::Scene& scene, bool realPlayer) {
    engine::Scene::SetCurrent(&scene);
    engine::RenderSettings::SetAmbientLight(Color(0.5f, 0.52f, 0.58f));
    auto sky = engine::Material::Create("Skybox/Gradient");
    sky->SetColor("_SkyColor", Color(0.25f, 0.55f, 0.95f));
    sky->SetColor("_HorizonColor", Color(0.80f, 0.90f, 1.0f));
    sky->SetColor("_GroundColor", Color(0.55f, 0.65f, 0.8f));
    engine::RenderSettings::SetSkybox(sky);
    engine::GameObject* sun = scene.CreateGameObject("Sun");
    auto* light = sun->AddComponent<engine::Light>();
    light->SetIntensity(0.9f);
    sun->GetTransform()->SetEulerAngles(Vector3(55.0f, -35.0f, 0.0f));

    engine::GameObject* modelObject = ResourceHandler::LoadMLVXEnvironmentModel();
    auto* env = modelObject != nullptr ? modelObject->GetComponent<VXMLEnvironmentModel>() : nullptr;
    if (env == nullptr) {
        return false;
    }
    engine::GameObject* controllerObject = scene.CreateGameObject("VXMLEnvironmentController");
    auto* controller = controllerObject->AddComponent<VXMLEnvironmentController>();
    controller->model = env;
    controller->numMLAgents = 8;
    controller->equallyDistribuitedAgentHandicap = true;
    controller->fromLevel = 1;
    controller->toLevel = 3;
    controller->returnPlayerSpawnPoint = true;
    controller->useRealPlayer = realPlayer;
    // The controller makes the balls in its first Start: dress them once they exist.
    struct Dresser : engine::Behaviour {
        engine::Ref<VXMLEnvironmentModel> model;
        bool done = false;
        void Update() override {
            if (!done && model && !model->allVexaTargets.empty()) {
                done = true;
                DressBalls(*model);
            }
        }
    };
    controllerObject->AddComponent<Dresser>()->model = env;

    if (realPlayer) {
        return true; // the player's ball brings the game's chase camera
    }
    engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60.0f);
    cameraObject->GetTransform()->SetPosition(Vector3(0.0f, 8.0f, -10.0f));
    cameraObject->AddComponent<MLTrainingCamera>()->model = env;
    return true;
}

} // namespace Vexa
