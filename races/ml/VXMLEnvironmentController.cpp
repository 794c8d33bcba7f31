#include "races/ml/VXMLEnvironmentController.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/GameCommon.h"
#include "level/CompositeLevel.h"
#include "level/Level.h"
#include "level/PointsPath.h"
#include "level/ResourceHandler.h"
#include "races/ml/MLCourse.h"
#include "races/ml/MLSphereAgentVXFollowRaceV1.h"
#include "races/ml/VXMLLevelDataProvider.h"

namespace Vexa {

void VXMLEnvironmentController::Start() {
    VXMLEnvironmentModel* env = model.Get();
    if (env == nullptr) {
        engine::Log::Error("[VXMLEnvironmentController] No environment model set");
        return;
    }
    env->Init(AgentVersion);
    env->agentGroup.trainingMode = trainingMode;
    env->OnResetEnvironment.Add(this, &VXMLEnvironmentController::ResetEnvironment);
    env->OnAgentFinished.Add(this, &VXMLEnvironmentController::Model_OnSphereFinish);
    bound = true;
    for (int i = 0; i < numMLAgents; ++i) {
        VexaTarget* target = nullptr;
        if (equallyDistribuitedAgentHandicap) {
            const float share = static_cast<float>(i) / static_cast<float>(numMLAgents);
            target = env->AddFollowAgent(share, 0.5f + 0.5f * share, nullptr);
        } else {
            target = env->AddFollowAgent(nullptr);
        }
        if (auto* agent = target ? dynamic_cast<MLSphereAgentVXFollowRaceV1*>(target->agent.Get()) : nullptr) {
            agent->trainingMode = trainingMode;
        }
    }
    VexaTarget* player = nullptr;
    if (useRealPlayer) {
        LoadGameplay();
        if (VexaTarget* real = CreateRealPlayer()) {
            player = env->AddRealPlayer(real);
        }
    } else if ((player = env->AddMockPlayerAgent(nullptr)) != nullptr) {
        env->OnMockPlayerReachedSpawnpoint.Add(this, &VXMLEnvironmentController::MockPlayer_OnSpawnpointReached);
        env->OnMockPlayerReacheFinish.Add(this, &VXMLEnvironmentController::MockPlayer_OnFinishReached);
    }
    if (useRealPlayer && player != nullptr) {
        // The sounds follow the ball the player hears; a mock player's run is watched in silence.
        SoundController* sound = SoundController::Init();
        sound->SetVexaTarget(player);
        soundController = sound;
    }
    ResetEnvironment();
}

void VXMLEnvironmentController::OnDestroy() {
    SetupRealPlayerListeners(false);
    VXMLEnvironmentModel* env = model.Get();
    if (!bound || env == nullptr) {
        return;
    }
    env->OnResetEnvironment.Remove(this, &VXMLEnvironmentController::ResetEnvironment);
    env->OnAgentFinished.Remove(this, &VXMLEnvironmentController::Model_OnSphereFinish);
    env->OnMockPlayerReachedSpawnpoint.Remove(this, &VXMLEnvironmentController::MockPlayer_OnSpawnpointReached);
    env->OnMockPlayerReacheFinish.Remove(this, &VXMLEnvironmentController::MockPlayer_OnFinishReached);
}

std::vector<int> VXMLEnvironmentController::ChooseLevels() {
    std::vector<int> ids;
    if (!segmentsInLevel.empty()) {
        // Fisher-Yates from the end: for k from the count down to 2, swap k - 1 with a uniform j in [0, k - 1].
        for (size_t k = segmentsInLevel.size(); k >= 2; --k) {
            const size_t j = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(k)));
            std::swap(segmentsInLevel[j], segmentsInLevel[k - 1]);
        }
    }
    if (!randomiseLevel) {
        for (int id = fromLevel; id <= toLevel; ++id) {
            ids.push_back(id);
        }
    } else if (useShorterLevels) {
        ids = {engine::Random::Range(1, RANDOM_LEVEL_MAX + 1), engine::Random::Range(1, RANDOM_LEVEL_MAX + 1)};
    } else {
        for (size_t i = 0; i < 5; ++i) {
            ids.push_back(i < segmentsInLevel.size() ? segmentsInLevel[i]
                                                     : engine::Random::Range(1, RANDOM_LEVEL_MAX + 1));
        }
    }
    return ids;
}

void VXMLEnvironmentController::ResetEnvironment() {
    if (VXMLEnvironmentModel* env = model.Get()) {
        env->ActivateAgents(false);
    }
    if (CompositeLevel* old = currentLevel.Get()) {
        old->Destroy();
        currentLevel = nullptr;
    }
    LoadLevel();
}

void VXMLEnvironmentController::LoadLevel() {
    CompositeLevel* level = CompositeLevel::Create("CompositeLevel");
    level->initSpawnpoints = true;
    level->initGates = false;
    level->initPortals = false;
    for (int id : ChooseLevels()) {
        if (!ResourceHandler::LevelExists(id, 1, "")) {
            engine::Log::Info("[VXMLEnvironmentController] No career level ", id, "; skipped");
            continue;
        }
        level->AddLevel(ResourceHandler::LoadLevel(id, 1, ""));
    }
    if (level->levels.empty()) {
        engine::Log::Error("[VXMLEnvironmentController] No level of the course exists; nothing to race on");
        level->Destroy();
        return;
    }
    currentLevel = level;
    level->OnLoaded.Add([this] { CurrentLevel_OnLoaded(); });
    level->Init(GetTransform()->GetPosition(), engine::Quaternion::Identity(), true);
}

void VXMLEnvironmentController::CurrentLevel_OnLoaded() {
    CompositeLevel* level = currentLevel.Get();
    VXMLEnvironmentModel* env = model.Get();
    if (level == nullptr || env == nullptr) {
        return;
    }
    ++coursesBuilt;
    cameraPaths = level->GetCameraPaths(engine::Space::World);
    MLCourse::AddFinishTrigger(*level);
    MLCourse::MeasurePaths(*env, cameraPaths);
    level->ResetLevel();
    level->StartLevel();
    currentLevelProvider = std::make_shared<VXMLLevelDataProvider>(level);
    const OrientedPoint start = level->GetStartSpawnPoint(engine::Space::World);
    for (size_t idx = 0; idx < env->allVexaTargets.size(); ++idx) {
        if (MLSphereAgentVXInterface* agent = VXMLEnvironmentModel::AgentOf(env->allVexaTargets[idx].Get())) {
            const OrientedPoint slot = MLCourse::NarrowStartSlot(start, static_cast<int>(idx));
            agent->SetStartSpawnPoint(slot);
            agent->SetCurrentSpawnPoint(slot);
        }
    }
    env->returnPlayerSpawnPoint = returnPlayerSpawnPoint;
    env->OnLevelLoaded(currentLevelProvider);
    env->ActivateAgents(true);
    if (Gameplay* g = useRealPlayer ? gameplay.Get() : nullptr) {
        playerCameraPaths.clear();
        for (const auto& path : cameraPaths) {
            playerCameraPaths.push_back(*path);
        }
        if (CameraOperator* camera = g->GetCameraOperator()) {
            camera->SetCameraPaths(&playerCameraPaths);
        }
        GameReset();
        GameStart();
    }
    if (SoundController* sound = soundController.Get()) {
        sound->PrepareForEnvironment(0);
        sound->PrepareForSphere(VexaSphereModels::OldBall);
        sound->SetTopSpeed(GameConfig::TOPSPEED_MAX);
        sound->EnterLevel();
        sound->OnSphereStartMoving();
    }
}

// --- The real player ---

void VXMLEnvironmentController::LoadGameplay() {
    Gameplay* g = Gameplay::FindOrCreate();
    if (g == nullptr) {
        return; // the rig logged why; the mock player is not brought in behind the player's back
    }
    g->SetStandaloneMode(false);
    if (VisualSphereGameController* old = g->GetVisualSphereGameController()) {
        engine::Object::Destroy(old->GetGameObject());
    }
    VisualSphereView* view = SphereManager::CreateVisualSphere(VexaSphereModels::Tolvin, false, "");
    if (view != nullptr) {
        view->SetActive(true);
        g->SetVisualSphereGameController(SphereManager::PrepareForGame(view));
    }
    g->Init();
    gameplay = g;
}

VexaTarget* VXMLEnvironmentController::CreateRealPlayer() {
    Gameplay* g = gameplay.Get();
    VexaTarget* target = g != nullptr ? g->GetVexaTarget() : nullptr;
    if (target == nullptr) {
        engine::Log::Error("[VXMLEnvironmentController] No player's ball to race with");
        return nullptr;
    }
    if (CameraOperator* camera = g->GetCameraOperator()) {
        target->mainCamera = camera->theCamera;
    }
    SetupRealPlayerListeners(true);
    if (VisualSphereGameController* controller = g->GetVisualSphereGameController()) {
        target->inRaceView = controller->view;
    }
    g->SetMaxTopSpeed(realPlayerSpeedMultiplyer * GameConfig::TOPSPEED_MAX);
    g->SetTopSpeed(realPlayerSpeedMultiplyer * GameConfig::TOPSPEED_MAX);
    g->SetHandling(realPlayerSpeedMultiplyer * GameConfig::HANDLING_MAX);
    return target;
}

void VXMLEnvironmentController::SetupRealPlayerListeners(bool add) {
    Gameplay* g = gameplay.Get();
    if (g == nullptr || playerBound == add) {
        return;
    }
    playerBound = add;
    using C = VXMLEnvironmentController;
    if (add) {
        g->OnSphereDeath.Add(this, &C::RealPlayer_OnSphereDeath);
        g->OnSpawnpointReached.Add(this, &C::RealPlayer_OnSpawnpointReached);
        g->OnCollectableReached.Add(this, &C::RealPlayer_OnCollectableReached);
        g->OnFinishReached.Add(this, &C::RealPlayer_OnFinishReached);
        g->OnSphereStart.Add(this, &C::RealPlayer_OnSphereStart);
    } else {
        g->OnSphereDeath.Remove(this, &C::RealPlayer_OnSphereDeath);
        g->OnSpawnpointReached.Remove(this, &C::RealPlayer_OnSpawnpointReached);
        g->OnCollectableReached.Remove(this, &C::RealPlayer_OnCollectableReached);
        g->OnFinishReached.Remove(this, &C::RealPlayer_OnFinishReached);
        g->OnSphereStart.Remove(this, &C::RealPlayer_OnSphereStart);
    }
}

OrientedPoint VXMLEnvironmentController::RealPlayerStart() const {
    CompositeLevel* level = currentLevel.Get();
    if (level == nullptr) {
        return OrientedPoint::none();
    }
    // Slot -2 lies one row behind slots 0 and 1, on the left of the centre line.
    return MLCourse::NarrowStartSlot(level->GetStartSpawnPoint(engine::Space::World), -2);
}

void VXMLEnvironmentController::GameReset() {
    Gameplay* g = gameplay.Get();
    if (g == nullptr) {
        return;
    }
    CompositeLevel* level = currentLevel.Get();
    if (level == nullptr) {
        g->Deactivate();
        return;
    }
    level->ResetLevel();
    g->Activate();
    if (VisualSphereGameController* controller = g->GetVisualSphereGameController()) {
        controller->StopAnimations();
    }
    g->SetSpawnPoint(RealPlayerStart());
    g->Respawn(5.0f);
    g->EnableCamera(true, nullptr);
    g->SetInteractable(false);
}

void VXMLEnvironmentController::GameStart() {
    Gameplay* g = gameplay.Get();
    if (g == nullptr) {
        return;
    }
    GameCommon::StartPlayOnLevel(*g, currentLevel.Get());
}

void VXMLEnvironmentController::RealPlayer_OnSpawnpointReached(engine::Collider* collider) {
    VXMLEnvironmentModel* env = model.Get();
    CompositeLevel* level = currentLevel.Get();
    Gameplay* g = gameplay.Get();
    if (env == nullptr || level == nullptr || g == nullptr || currentLevelProvider == nullptr) {
        return;
    }
    const OrientedPoint pose = currentLevelProvider->GetSpawnPointByCollider(collider, engine::Space::World);
    if (pose.isNone()) {
        return; // a trigger of no spawnpoint of this course
    }
    env->lastPlayerSpawnPoint = pose;
    g->SetSpawnPoint(pose);
    level->SetSpawnpointActivated(collider, true);
    env->OnSphereAgentSpawnpointReached(g->GetVexaTarget(), collider, true);
    if (SoundController* sound = soundController.Get()) {
        sound->OnSpawnPoint();
    }
}

void VXMLEnvironmentController::RealPlayer_OnSphereDeath() {
    if (Gameplay* g = gameplay.Get()) {
        g->Respawn(5.0f);
    }
    if (SoundController* sound = soundController.Get()) {
        sound->OnSphereDeath();
    }
}

void VXMLEnvironmentController::RealPlayer_OnCollectableReached(engine::Collider* collider) {
    SoundController* sound = soundController.Get();
    CompositeLevel* level = currentLevel.Get();
    Gameplay* g = gameplay.Get();
    if (sound == nullptr || level == nullptr || g == nullptr || collider == nullptr) {
        return;
    }
    engine::Log::Info("COLLECTED COLLECTABLE :) ", collider->GetGameObject()->GetName());
    engine::Camera* camera = g->GetCameraOperator() ? g->GetCameraOperator()->theCamera.Get() : nullptr;
    VexaTarget* target = g->GetVexaTarget();
    sound->OnCollectable(level->CollectCollectable(collider, camera, target ? target->GetTransform() : nullptr));
}

void VXMLEnvironmentController::RealPlayer_OnFinishReached() {
    if (Gameplay* g = gameplay.Get()) {
        g->SetInteractable(false);
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::gate));
    }
    ResetEnvironment();
}

void VXMLEnvironmentController::RealPlayer_OnSphereStart() {
    if (SoundController* sound = soundController.Get()) {
        sound->OnSphereStartMoving();
    }
}

void VXMLEnvironmentController::Model_OnSphereFinish(VexaTarget*) {
    engine::Log::Error("[VXMLEnvironmentController] Environment controller does not implement on agent finish");
}

void VXMLEnvironmentController::MockPlayer_OnSpawnpointReached(engine::Collider*) {}

void VXMLEnvironmentController::MockPlayer_OnFinishReached() {
    // The reference run is over: the next course (the real player's finish does the same).
    ResetEnvironment();
}

void VXMLEnvironmentController::Update() {
    VXMLEnvironmentModel* env = model.Get();
    if (env == nullptr) {
        return;
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::R)) {
        env->ActivateAgents(false);
        env->ResetAgentPositions();
        env->ActivateAgents(true);
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::P)) {
        isPaused = !isPaused;
        env->ActivateAgents(isPaused);
    }
}

} // namespace Vexa
