/*
 * Runs the training races as a loop of courses. Start binds to the environment model, makes the
 * agents, their leader and a visual for each, then asks for the first course. ResetEnvironment
 * stops the agents, destroys the old course and loads the next, and CurrentLevel_OnLoaded finishes
 * that course, places the balls and sets them going. A reset request from the model or the real
 * player's finish starts the loop again. The level, gameplay rig and sound controller may each be
 * absent, so the handlers check for them before use.
 */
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
#include "ball/PhysicalOpponent.h"
#include "ball/PhysicalSphere.h"
#include "level/FinishGate.h"
#include "level/Spawnpoints.h"
#include "races/ml/AIInputProcessorML.h"
#include "races/ml/MLCourse.h"
#include "races/ml/MLSphereAgentVXFollowRaceV1.h"
#include "races/ml/VXMLLevelDataProvider.h"
#include "races/records/NameGenerator.h"
#include "races/ml/RacesRules.h"

namespace Vexa {

// The order matters: the model is initialised before agents are added, and agents and leader exist
// before the first reset, because the load callback hands out start slots by walking the model's
// list of targets.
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
    // Tells OnDestroy that the model's events were subscribed; it stays unset when Start gives up
    // for want of a model.
    bound = true;
    if (UseGameCamera || FollowUseGameCamera || useRealPlayer) {
        LoadGameplay();
        if (Gameplay* g = gameplay.Get()) {
            // With a mock leader the gameplay rig is wanted for its camera alone, so its own ball
            // is switched off and cannot get in the way of the race.
            if (!useRealPlayer) {
                g->Deactivate();
                if (PhysicalSphere* body = g->physicalSphere.Get()) {
                    body->GetGameObject()->SetActive(false);
                }
            }
            if (VisualSphereGameController* own = g->GetVisualSphereGameController(); own && own->view) {
                own->view->GetGameObject()->SetActive(false); // every ball wears a view of this scene's own
            }
        }
    }
    // Each step may yield null, and the agents are then made with a null camera rather than not at
    // all.
    Gameplay* g = gameplay.Get();
    CameraOperator* rig = g != nullptr ? g->GetCameraOperator() : nullptr;
    engine::Camera* gameCamera = rig != nullptr ? rig->theCamera.Get() : nullptr;
    for (int i = 0; i < numMLAgents; ++i) {
        VexaSphereModels sphere = VexaSphereModels::Skull;
        if (!followAgentUseSkull) {
            // Draws again until the model differs from the player's, so the leader can be told
            // apart. The upper bound of Range is exclusive, hence the + 1 to include
            // AGENT_MODEL_MAX.
            do {
                sphere = static_cast<VexaSphereModels>(engine::Random::Range(1, AGENT_MODEL_MAX + 1));
            } while (sphere == PLAYER_MODEL);
        }
        VexaTarget* target = nullptr;
        if (equallyDistribuitedAgentHandicap) {
            // The cast to float matters, since integer division would make every share 0. With 8
            // agents, agent 0 gets 0 and 0.5, agent 4 gets 0.5 and 0.75, and agent 7 gets 0.875
            // and 0.9375.
            const float share = static_cast<float>(i) / static_cast<float>(numMLAgents);
            target = env->AddFollowAgent(share, 0.5f + 0.5f * share, gameCamera);
        } else {
            target = env->AddFollowAgent(gameCamera);
        }
        // A failed add or an agent of another class gives null here and skips these settings, but
        // CreateSphereView is still called for it.
        if (auto* agent = target ? dynamic_cast<MLSphereAgentVXFollowRaceV1*>(target->agent.Get()) : nullptr) {
            agent->trainingMode = trainingMode;
            if (AIInputProcessorML* input = agent->InputProcessorML.Get()) {
                input->developerKeys = true; // R puts the ball on the test pose here, never in a race
            }
        }
        CreateSphereView(target, sphere);
    }
    VexaTarget* player = nullptr;
    if (useRealPlayer) {
        if (VexaTarget* real = CreateRealPlayer()) {
            player = env->AddRealPlayer(real);
        }
    } else if ((player = env->AddMockPlayerAgent(gameCamera)) != nullptr) {
        env->OnMockPlayerReachedSpawnpoint.Add(this, &VXMLEnvironmentController::MockPlayer_OnSpawnpointReached);
        env->OnMockPlayerReacheFinish.Add(this, &VXMLEnvironmentController::MockPlayer_OnFinishReached);
    }
    CreateSphereView(player, PLAYER_MODEL);
    // Sound is tied to the leader. Without one soundController stays unset, and the later cues are
    // skipped by their null checks.
    if (player != nullptr) {
        SoundController* sound = SoundController::Init();
        sound->SetVexaTarget(player);
        soundController = sound;
    }
    ResetEnvironment();
}

// Gives a ball its name and its visual. The name is set first, so a target whose visual cannot be
// created still has one. The links run both ways: the visual's controller learns its target, and
// the target's physical body, if it has one, learns its visual.
void VXMLEnvironmentController::CreateSphereView(VexaTarget* target, VexaSphereModels sphereModel) {
    if (target == nullptr) {
        engine::Log::Info("VexaTarget should not be null!");
        return;
    }
    target->playerName = Dromel::NameGenerator::GetRandomName();
    VisualSphereView* view = SphereManager::CreateVisualSphere(sphereModel, false, "");
    if (view == nullptr) {
        return;
    }
    if (VisualSphereGameController* controller = SphereManager::PrepareForGame(view)) {
        controller->SetVexaTarget(target);
        if (PhysicalOpponent* body = target->physicalOpponent.Get()) {
            body->visualSphere = controller;
        }
    }
    view->GetGameObject()->SetActive(true);
    view->GetTransform()->SetParent(GetTransform());
    sphereViews.emplace_back(view);
}

void VXMLEnvironmentController::OnDestroy() {
    // This and the finish platform are dealt with before the early return below, because neither
    // depends on the model still being there.
    SetupRealPlayerListeners(false);
    if (FinishPlatformRaces* platform = finishPlatform.Get()) {
        engine::Object::Destroy(platform->GetGameObject());
    }
    VXMLEnvironmentModel* env = model.Get();
    if (!bound || env == nullptr) {
        return;
    }
    env->OnResetEnvironment.Remove(this, &VXMLEnvironmentController::ResetEnvironment);
    env->OnAgentFinished.Remove(this, &VXMLEnvironmentController::Model_OnSphereFinish);
    env->OnMockPlayerReachedSpawnpoint.Remove(this, &VXMLEnvironmentController::MockPlayer_OnSpawnpointReached);
    env->OnMockPlayerReacheFinish.Remove(this, &VXMLEnvironmentController::MockPlayer_OnFinishReached);
}

// Number of segment ids to draw from for the chosen template version: 15 for version 3 and 35 for
// any other, taken from the race rules so that the two cannot drift apart.
int VXMLEnvironmentController::SegmentCount() const {
    using RV = GameAnalyticsController::RacesVersions;
    const RacesCourse shorter = RacesRules::CourseFor(RV::v19);
    return segmentsVersion == shorter.segmentVersion ? shorter.cycle : RacesRules::CourseFor(RV::none).cycle;
}

// Picks the segment ids of the next course in one of three ways: a fixed range, two random ids, or
// five ids led by the configured list. The list is shuffled in place, so each reset starts from
// the order the last one left.
std::vector<int> VXMLEnvironmentController::ChooseLevels() {
    std::vector<int> ids;
    if (!segmentsInLevel.empty()) {
        // Fisher-Yates from the end: for k from the count down to 2, swap k - 1 with a uniform j in [0, k - 1].
        for (size_t k = segmentsInLevel.size(); k >= 2; --k) {
            const size_t j = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(k)));
            std::swap(segmentsInLevel[j], segmentsInLevel[k - 1]);
        }
    }
    const int count = SegmentCount();
    if (!randomiseLevel) {
        // Both ends are included, so 3 to 5 gives three segments; a start above the end gives
        // none.
        for (int id = fromLevel; id <= toLevel; ++id) {
            ids.push_back(id);
        }
    } else if (useShorterLevels) {
        // The two draws are independent, so the same segment may come up twice.
        ids = {engine::Random::Range(1, count + 1), engine::Random::Range(1, count + 1)};
    } else {
        for (size_t i = 0; i < 5; ++i) {
            // A list of three fills the first three positions and the last two are random,
            // possibly repeating a listed id. From a list of eight, the shuffle decides which five
            // are used.
            ids.push_back(i < segmentsInLevel.size() ? segmentsInLevel[i] : engine::Random::Range(1, count + 1));
        }
    }
    return ids;
}

// Agents are stopped before the course under them goes away, and they are started again in
// CurrentLevel_OnLoaded. If no new course can be made they stay stopped, with currentLevel null.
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
    const std::vector<int> ids = ChooseLevels();
    std::vector<int> present;
    for (int id : ids) {
        // A missing template shortens the course instead of failing it; the remaining ids keep
        // their order.
        if (ResourceHandler::LevelExists(id, segmentsVersion, RacesRules::SEGMENT_PREFIX)) {
            present.push_back(id);
        } else {
            engine::Log::Info("[VXMLEnvironmentController] No race segment ",
                              RacesRules::SegmentName(id, segmentsVersion, RacesRules::SEGMENT_PREFIX), "; skipped");
        }
    }
    std::string missing;
    CompositeLevel* level = MLCourse::CreateRaceCourse(present, segmentsVersion, &missing);
    if (level == nullptr) {
        engine::Log::Error("[VXMLEnvironmentController] No course to race on: ", missing, " could not be loaded");
        return;
    }
    level->initSpawnpoints = false; // made on load, with the training scene's own triggers
    level->initGates = false;
    level->initPortals = false;
    // Set before Init, along with the handlers below, because CurrentLevel_OnLoaded returns at
    // once when currentLevel is null. This way it does not matter how soon the load completes.
    currentLevel = level;
    if (SoundController* sound = soundController.Get()) {
        level->OnSoundEmitterCreated.Add([sound](SoundEmitter* emitter) { sound->OnSoundEmitterCreated(emitter); });
    }
    level->OnLoaded.Add([this] { CurrentLevel_OnLoaded(); });
    level->Init(GetTransform()->GetPosition(), engine::Quaternion::Identity(), true);
}

// Completes a loaded course in dependency order: finish platform, spawnpoints, path measures,
// level start, then agents, and last the camera and sound. Agents are switched on once the model
// knows the new course, so they do not act on data from the old one.
void VXMLEnvironmentController::CurrentLevel_OnLoaded() {
    CompositeLevel* level = currentLevel.Get();
    VXMLEnvironmentModel* env = model.Get();
    if (level == nullptr || env == nullptr) {
        return;
    }
    ++coursesBuilt;
    cameraPaths = level->GetCameraPaths(engine::Space::World);
    // The finish platform, loaded once, across the end of the new course's track.
    if (!finishPlatform) {
        finishPlatform = ResourceHandler::LoadLevelFinishRaces();
    }
    // The one platform is kept across courses, so it has to be moved to the new end and pointed at
    // the new level each time.
    if (FinishPlatformRaces* platform = finishPlatform.Get()) {
        const OrientedPoint pose = MLCourse::RaceFinishPose(*level, engine::Vector3::Zero());
        platform->GetTransform()->SetPositionAndRotation(pose.position, pose.rotation);
        platform->SetLevel(level);
    }
    // A spawnpoint at the start of every part after the first, its trigger a wide upright capsule.
    const OrientedPoint turn(engine::Vector3::Zero(), Spawnpoint::MarkerTurn());
    // Starts at 1 because the first part is where the balls line up. A course of six parts thus
    // gets five spawnpoints.
    for (size_t i = 1; i < level->levels.size(); ++i) {
        // The turn has no offset, so the spawnpoint stands exactly at the part's start and only
        // its facing changes.
        const OrientedPoint at = level->levels[i]->GetPointStart(engine::Space::World).TransformOrientedPoint(turn);
        level->AddSpawnpoint(at.position, at.rotation);
    }
    for (Spawnpoint* spawnpoint : level->spawnpoints) {
        MLCourse::ShapeSpawnpointTrigger(*spawnpoint);
    }
    MLCourse::MeasurePaths(*env, cameraPaths);
    level->ResetLevel();
    level->StartLevel();
    // Made once the spawnpoints above have been added, as the real player's spawnpoint handler
    // looks up their triggers through it.
    currentLevelProvider = std::make_shared<VXMLLevelDataProvider>(level);
    for (size_t idx = 0; idx < env->allVexaTargets.size(); ++idx) {
        if (MLSphereAgentVXInterface* agent = VXMLEnvironmentModel::AgentOf(env->allVexaTargets[idx].Get())) {
            // The slot is the target's index in the model's list. A target without an agent is
            // skipped but still uses up its index, so the others do not shift.
            const OrientedPoint slot = currentLevelProvider->GetStartLocationForCompositeLevel(static_cast<int>(idx));
            agent->SetStartSpawnPoint(slot);
            // The current point is set as well as the start, since it could otherwise still be a
            // pose on the destroyed course.
            agent->SetCurrentSpawnPoint(slot);
        }
    }
    env->returnPlayerSpawnPoint = returnPlayerSpawnPoint;
    env->OnLevelLoaded(currentLevelProvider);
    env->ActivateAgents(true);
    Gameplay* g = gameplay.Get();
    if (g != nullptr) {
        // The camera is handed a pointer to this vector, so the paths are copied into a member
        // that outlives this call and is refilled in place for each course.
        playerCameraPaths.clear();
        for (const auto& path : cameraPaths) {
            playerCameraPaths.push_back(*path);
        }
        if (CameraOperator* camera = g->GetCameraOperator()) {
            camera->SetCameraPaths(&playerCameraPaths);
        }
    }
    if (g != nullptr && useRealPlayer) {
        // GameReset puts the player's ball on the start with input off, so it has to come before
        // GameStart.
        GameReset();
        GameStart();
    }
    if (g != nullptr && (UseGameCamera || FollowUseGameCamera)) {
        // With a real player GameReset has already enabled the camera, so a target is chosen just
        // for the mock case.
        if (!useRealPlayer) {
            g->EnableCamera(true, env->GetVexaTargetForCamera(FollowUseGameCamera));
        }
        g->ActivateCamera(true);
        // Also brings the camera back from the gate mode that the real player's finish switches
        // to.
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
    }
    if (SoundController* sound = soundController.Get()) {
        sound->PrepareForEnvironment(0);
        sound->PrepareForSphere(PLAYER_MODEL);
        sound->SetTopSpeed(GameConfig::TOPSPEED_MAX);
        sound->EnterLevel();
        sound->SetMusicVolume(0.0f);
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
    // The rig may come with a visual of its own. It is destroyed and replaced before Init, and
    // gameplay is assigned last, so a rig that could not be made leaves it null for Start to
    // notice.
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

// Readies the rig's own ball to lead the race and returns its target, or null when there is none;
// Start then goes on without a leader. Camera, listeners and view are linked before the speeds are
// set.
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
    // One multiplier scales speed and handling together: 1 gives the configured maximums, 0.9
    // gives nine tenths of each.
    g->SetMaxTopSpeed(realPlayerSpeedMultiplyer * GameConfig::TOPSPEED_MAX);
    g->SetTopSpeed(realPlayerSpeedMultiplyer * GameConfig::TOPSPEED_MAX);
    g->SetHandling(realPlayerSpeedMultiplyer * GameConfig::HANDLING_MAX);
    return target;
}

void VXMLEnvironmentController::SetupRealPlayerListeners(bool add) {
    Gameplay* g = gameplay.Get();
    // A repeated call with the same value does nothing, so a handler is not added twice.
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
    // Both are checked because ResetEnvironment clears the level but leaves the provider of the
    // previous course in place.
    if (currentLevel.Get() == nullptr || currentLevelProvider == nullptr) {
        return OrientedPoint::none();
    }
    // Position -1 of the grid: left of slot 0, one row ahead of it.
    return currentLevelProvider->GetStartLocationForCompositeLevel(-1);
}

// Puts the player's ball on the start of the current course and holds it there without input. With
// no course the rig is deactivated instead. The spawn point must be set before Respawn, which
// would otherwise use the previous one.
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

// Makes a reached spawnpoint the player's new respawn place. The pose is stored in the model for
// the agents' side and in the rig for the player's next death; then the level marks the trigger
// and the model is told who reached it.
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

// Sends the ball back to the pose last given to SetSpawnPoint, which is the start slot or the
// latest spawnpoint reached. The course and the agents carry on.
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
    // What the level returns for the collected item goes straight to the sound controller. Camera
    // and target may both be null here.
    sound->OnCollectable(level->CollectCollectable(collider, camera, target ? target->GetTransform() : nullptr));
}

// The player's finish ends the race for all: input goes off, the camera moves to its gate mode and
// the course is replaced, even if agents are still on their way.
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

// Plays the cue and nothing more; unlike the real player's handler, it records no spawn point.
void VXMLEnvironmentController::MockPlayer_OnSpawnpointReached(engine::Collider*) {
    if (SoundController* sound = soundController.Get()) {
        sound->OnSpawnPoint();
    }
}

void VXMLEnvironmentController::MockPlayer_OnFinishReached() {
    // Only the cue: the course is rebuilt when the model asks for a reset (an agent's new episode) or when the
    // real player finishes, so agents still racing when the stand-in finishes race on to their own finish.
    if (SoundController* sound = soundController.Get()) {
        sound->OnFinishReached();
    }
}

void VXMLEnvironmentController::Update() {
    VXMLEnvironmentModel* env = model.Get();
    if (env == nullptr) {
        return;
    }
    // R pressed has moved each agent's ball to its input source's test pose (in the sources' own frame step);
    // R released puts them all back on the start.
    if (engine::Input::GetKeyUp(engine::KeyCode::R)) {
        // Agents are inactive while they are moved, so none acts halfway through the reset. The
        // course itself is kept.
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
