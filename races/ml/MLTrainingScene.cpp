/*
 * Turns a training scene's name into options and fills a scene from them: light and sky first,
 * then the environment template, then the controller that runs it. Nothing races here yet, because
 * the builder just sets fields on the controller. Its Start reads them later to make the agents
 * and load the first course.
 */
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

MLTrainingSceneOptions MLTrainingSceneOptionsFor(const std::string& name) {
    MLTrainingSceneOptions options;
    // An unknown name is not rejected: it gets the same defaults as "ml-training", so callers that
    // care check IsMLTrainingScene first.
    options.realPlayer = name == "ml-training-player";
    if (name == "ml-training-old") {
        options.agentVersion = VXMLEnvironmentModel::AgentVersion::old;
    }
    return options;
}

bool IsMLTrainingScene(const std::string& name) {
    return name == "ml-training" || name == "ml-training-old" || name == "ml-training-player";
}

bool BuildMLTrainingScene(engine::Scene& scene, const MLTrainingSceneOptions& options) {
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
    // Covers both a template that did not load and one without the model component. The scene is
    // already current and has its sky and sun by now, so a false result leaves it partly filled.
    if (env == nullptr) {
        return false;
    }
    engine::GameObject* controllerObject = scene.CreateGameObject("VXMLEnvironmentController");
    auto* controller = controllerObject->AddComponent<VXMLEnvironmentController>();
    controller->model = env;
    controller->AgentVersion = options.agentVersion;
    // With the even spread below, eight agents get handicaps 0, 0.125 and so on up to 0.875, never
    // 1.
    controller->numMLAgents = 8;
    controller->equallyDistribuitedAgentHandicap = true;
    controller->randomiseLevel = true;
    controller->segmentsVersion = 2;
    controller->returnPlayerSpawnPoint = true;
    controller->useRealPlayer = options.realPlayer;
    controller->UseGameCamera = true;
    // The camera follows an agent just when the mock player leads; with a real player it stays on
    // the player's ball.
    controller->FollowUseGameCamera = !options.realPlayer;
    return true;
}

} // namespace Vexa
