#include "races/ml/VXMLEnvironmentController.h"

#include "ball/VexaTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/CompositeLevel.h"
#include "level/Level.h"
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
    if (useRealPlayer) {
        engine::Log::Warning("[VXMLEnvironmentController] The player's own ball is not offered; a mock player races");
    }
    if (env->AddMockPlayerAgent(nullptr) != nullptr) {
        env->OnMockPlayerReachedSpawnpoint.Add(this, &VXMLEnvironmentController::MockPlayer_OnSpawnpointReached);
        env->OnMockPlayerReacheFinish.Add(this, &VXMLEnvironmentController::MockPlayer_OnFinishReached);
    }
    ResetEnvironment();
}

void VXMLEnvironmentController::OnDestroy() {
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
