#include "devtools/playtest/StateDebugGame.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/PhysicalGhost.h"
#include "ball/PhysicalOpponent.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/GameConfig.h"
#include "core/utils/GameTimer.h"
#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/DebugRespawner.h"
#include "devtools/playtest/DebugRunSupport.h"
#include "devtools/playtest/MediatorPVP3.h"
#include "devtools/playtest/MediatorPlayARace.h"
#include "devtools/playtest/PVPPrefabs.h"
#include "devtools/playtest/PlayRecordPanel.h"
#include "devtools/playtest/PlayTestController.h"
#include "devtools/playtest/SaveRecordPanel.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameCommon.h"
#include "geometry/LevelController.h"
#include "level/Environment.h"
#include "level/Level.h"
#include "level/Portals.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"
#include "races/arena/PVPBall.h"
#include "races/ml/MLCourse.h"
#include "races/ml/VXMLEnvironmentModel.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecorder.h"
#include "races/records/GameRecordsHandler.h"

namespace Vexa {

using engine::Vector3;

namespace {

void SetButtonShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) {
        b->GetGameObject()->SetActive(shown);
    }
}

/// The recording panel while recording (Finish shown) or once the record is ready (Play and Save shown).
void ShowRecordingStage(SaveRecordPanel& recording, bool recordingNow) {
    SetButtonShown(recording.buttonFinish, recordingNow);
    SetButtonShown(recording.buttonPlay, !recordingNow);
    SetButtonShown(recording.buttonSave, !recordingNow);
    if (recording.textTitle) {
        recording.textTitle->SetText(recordingNow ? "Recording gameplay..." : "Recording ready");
    }
    if (recording.textDescription) {
        recording.textDescription->SetText("");
    }
}

} // namespace

StateDebugGame::StateDebugGame(StateMachine& stateMachine, SharedData& shared, DebugController& debugController)
    : BaseState(stateMachine, shared), debugController(debugController) {}

StateDebugGame::~StateDebugGame() {
    SetActiveListeners(false);
    DestroyMediatorPVP();
}

void StateDebugGame::DestroyMediatorPVP() {
    if (std::shared_ptr<MediatorPVP3> mediator = std::move(mediatorPVP)) {
        mediator->DestroyMediator();
    }
    // A screen-space canvas leaves its parent when laid out, so the canvas goes on its own.
    if (engine::Canvas* canvas = multiplayerCanvas.Get()) {
        engine::Object::Destroy(canvas->GetGameObject());
    }
    if (engine::GameObject* hud = multiplayerHud.Get()) {
        engine::Object::Destroy(hud);
    }
    multiplayerHud.Reset();
    multiplayerCanvas.Reset();
    multiplayerScore.Reset();
}

void StateDebugGame::CreateMediatorPVP() {
    PVPPrefabs::Register();
    engine::GameObject* hud = PrefabLibrary::Instantiate(PVPPrefabs::MULTIPLAYER_HUD);
    multiplayerHud = hud;
    engine::Canvas* canvas = hud != nullptr ? hud->GetComponentInChildren<engine::Canvas>(true) : nullptr;
    multiplayerCanvas = canvas;
    engine::GameObject* score = PrefabLibrary::Instantiate(PVPPrefabs::SCORE);
    multiplayerScore = score != nullptr ? score->GetComponent<engine::Text>() : nullptr;
    if (score != nullptr && canvas != nullptr) {
        engine::Transform* t = score->GetTransform();
        t->SetParent(canvas->GetTransform(), false);
        t->SetLocalPosition(Vector3::Zero());
        t->SetLocalRotation(engine::Quaternion::Identity());
        t->SetLocalScale(Vector3::One());
        if (auto* rect = engine::RectTransform::Of(score)) {
            rect->SetAnchoredPosition({0.0f, -200.0f});
        }
    } else if (score != nullptr && hud != nullptr) {
        score->GetTransform()->SetParent(hud->GetTransform(), false); // goes with the HUD
    }
    mediatorPVP = MediatorPVP3::Create(shared, canvas, debugController);
}

Gameplay* StateDebugGame::gameplay() const {
    return debugController.gameplay.Get();
}

SoundController* StateDebugGame::soundController() const {
    return debugController.soundController.Get();
}

// --- enter, exit, frame ---

void StateDebugGame::Enter() {
    engine::Log::Info("[StateDebugGame] Recordings folder: ", GameRecordsHandler::GetFilePath());
    SetActiveListeners(true);
    if (Gameplay* g = gameplay()) {
        g->EnableCamera(true, g->GetVexaTarget());
        g->ActivateCamera(true);
    }
    Level* sceneLevel = nullptr;
    if (debugController.debugIsPVP) {
        // The arena prototype plays on the arena level with its big ball, whatever the scene holds.
        sceneLevel = ResourceHandler::LoadPVPLevel();
        engine::GameObject* ballObject = ResourceHandler::LoadPVPTheBall();
        PVPBall* ball = ballObject != nullptr ? ballObject->GetComponent<PVPBall>() : nullptr;
        if (ball != nullptr && sceneLevel != nullptr) {
            ball->SetLevel(sceneLevel);
        }
    } else {
        sceneLevel = DebugRun::FindSceneLevel();
    }
    if (Level* level = sceneLevel) {
        level->OnSoundEmitterCreated.Add([this](SoundEmitter* emitter) {
            if (SoundController* sound = soundController()) {
                sound->OnSoundEmitterCreated(emitter);
            }
        });
        level->skipSkinablesSetupAtInit = true;
        InitLevel(level);
    } else {
        engine::Log::Warning("[StateDebugGame] No level in the scene; pick one on the panel");
    }
    testUI = shared.playtestUI;
    PlayTestController* panel = testUI.Get();
    if (panel != nullptr && panel->playRecordPanel && panel->playRecordPanel->GetGameObject()->ActiveInHierarchy()) {
        if (Gameplay* g = gameplay()) {
            g->Hide();
        }
        mediatorPlayARace = MediatorPlayARace::Create(shared, panel, debugController, *this);
    }
    if (debugController.hideUIOnPlay) {
        for (engine::Component* tool : DeveloperObjects()) {
            tool->GetGameObject()->SetActive(false);
        }
    }
}

void StateDebugGame::Exit() {
    SetActiveListeners(false);
    DestroyMediatorPVP();
    UnloadMLAgents();
    if (Gameplay* g = gameplay()) {
        g->Hide();
    }
}

void StateDebugGame::Update() {
    if (mediatorPVP) {
        mediatorPVP->Step();
        if (engine::Text* score = multiplayerScore.Get()) {
            score->SetText("");
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        const engine::Vector2 p = engine::Input::MousePosition();
        const float w = static_cast<float>(engine::Input::ScreenWidth());
        const float h = static_cast<float>(engine::Input::ScreenHeight());
        if (p.y < CORNER * h && p.x > (1.0f - CORNER) * w) {
            if (runInProgress && sphereStarted) {
                Gameplay_OnSphereDeath();
            }
        } else if (p.y < CORNER * h && p.x < CORNER * w) {
            // Flips what the developer sees: the respawner and the panel, each on its own.
            for (engine::Component* tool : DeveloperObjects()) {
                tool->GetGameObject()->SetActive(!tool->GetGameObject()->ActiveSelf());
            }
        }
    }
    if (testUI && debugController.showRecording && recordingInProgress) {
        ShowRecordingTime();
    }
}

std::vector<engine::Component*> StateDebugGame::DeveloperObjects() const {
    std::vector<engine::Component*> tools;
    if (DebugRespawner* respawner = debugController.respawner.Get()) {
        tools.push_back(respawner);
    }
    if (PlayTestController* panel = shared.playtestUI.Get()) {
        tools.push_back(panel);
    }
    return tools;
}

void StateDebugGame::ShowRecordingTime() {
    PlayTestController* panel = testUI.Get();
    SaveRecordPanel* recording = panel != nullptr ? panel->saveRecordPanel.Get() : nullptr;
    if (recording == nullptr || !recording->textDescription || !panel->runTimer) {
        return;
    }
    engine::Text* label = recording->textDescription.Get();
    const int fractionSize = engine::Mathf::RoundHalfToEvenToInt(static_cast<float>(label->GetFontSize()) * 0.75f);
    label->SetText(GameCommon::FormatGameTime(panel->runTimer->GetTimeMilliseconds(), false, fractionSize));
}

void StateDebugGame::SetActiveListeners(bool active) {
    if (active == listenersBound) {
        return;
    }
    listenersBound = active;
    if (!active) {
        bindings.UnbindAll();
        return;
    }
    const auto bind = [this](auto* owner, auto& event, auto action) { bindings.Bind(owner, event, std::move(action)); };
    const auto bindStatic = [this](auto& event, auto action) { bindings.BindStatic(event, std::move(action)); };
    Gameplay* g = gameplay();
    DebugRun::BindRunHandlers(bindings, g, *this);
    if (g != nullptr) {
        bindings.Bind(g, g->OnBonusLevelReached, [this] { Gameplay_OnBonusLevelReached(); });
    }
    if (PlayTestController* ui = shared.playtestUI.Get()) {
        bind(ui, ui->OnLevelSelected,
             [this](int id, int version, std::string prefix) { UI_OnLevelSelected(id, version, prefix); });
        bind(ui, ui->OnSpawnpointSelected, [this](int index) { UI_OnSpawnpointSelected(index); });
        bind(ui, ui->OnSphereModelSelected, [this](VexaSphereModels m) { UI_OnSphereModelSelected(m); });
        bind(ui, ui->OnEnvironmentSelected, [this](int index) { UI_OnEnvironmentSelected(index); });
        bind(ui, ui->OnSoundChanged, [this] { UI_OnSoundChanged(); });
        bind(ui, ui->OnMusicChanged, [this] { UI_OnMusicChanged(); });
        bind(ui, ui->OnGameRestart, [this] { UI_OnGameRestart(); });
        bind(ui, ui->OnGameReset, [this] { UI_OnGameReset(); });
        bind(ui, ui->OnGameRewind, [this] { UI_OnGameRewind(); });
        bind(ui, ui->OnGameSkipForward, [this] { UI_OnGameSkipForward(); });
    }
    bindStatic(PhysicalOpponent::OnSphereDeath, [this](PhysicalOpponent* o) { PhysicalOpponent_OnSphereDeath(o); });
}

// --- levels ---

void StateDebugGame::ReplaceLevel(Level* level) {
    currentLevel = level;
}

void StateDebugGame::InitLevel(Level* level) {
    currentLevel = level;
    auto token = std::make_shared<engine::EventToken>();
    std::weak_ptr<bool> alive = this->alive;
    *token = level->OnLoaded.Add([this, level, token, alive] {
        level->OnLoaded.Remove(*token);
        // A level may finish loading after the play-test has gone (the scene torn down first).
        if (!alive.expired() && level == currentLevel.Get()) {
            Level_OnLoaded();
        }
    });
    level->Init(level->pointStart.position, level->pointStart.rotation, true);
}

void StateDebugGame::Level_OnLoaded() {
    Level* level = currentLevel.Get();
    if (level == nullptr) {
        return;
    }
    Gameplay* g = gameplay();
    if (SoundController* sound = soundController()) {
        sound->PrepareForEnvironment(debugController.environment);
        sound->PrepareForSphere(debugController.debugModel);
        sound->SetTopSpeed(GameConfig::TOPSPEED_MAX);
        sound->EnterLevel();
    }
    runInProgress = false;
    runDeaths = 0;
    runGameRecord = nullptr;
    DebugRun::EnsureFinishTrigger(*level);
    worldCameraPaths.clear();
    for (const auto& path : level->GetCameraPaths(engine::Space::World)) {
        worldCameraPaths.push_back(*path);
    }
    if (g != nullptr && g->GetCameraOperator() != nullptr) {
        g->GetCameraOperator()->SetCameraPaths(&worldCameraPaths);
    }
    if (GameRecordPlayer* ghosts = shared.gameRecordPlayer.Get()) {
        ghosts->SetFinishPoint(level->GetPointFinish(engine::Space::World)
                                   .TransformOrientedPoint(OrientedPoint(Vector3(0.0f, 1.0f, 4.0f), {})));
        ghosts->UnloadGameRecords();
    }
    recordedOpponents.clear();
    if (PlayTestController* panel = testUI.Get(); panel != nullptr && panel->saveRecordPanel) {
        panel->saveRecordPanel->Hide();
    }
    if (debugController.debugIsGhost) {
        CreateGhostOpponents();
    }
    LoadMLAgents();
    if (level->HasBonusLevelPortal()) {
        level->ShowBonusLevelPortal(true);
    }
    level->ShowBonusLevelPortalGate(false, nullptr, false);
    GameReset();
    GameStart();
    DestroyMediatorPVP();
    if (debugController.debugIsPVP) {
        if (PlayTestController* panel = testUI.Get()) {
            panel->GetGameObject()->SetActive(false);
        }
        CreateMediatorPVP();
    }
    ++levelLoads;
}

OrientedPoint StateDebugGame::PlayerSpawnPose() const {
    Level* level = currentLevel.Get();
    if (level == nullptr) {
        return OrientedPoint::none();
    }
    const OrientedPoint s = level->GetStartSpawnPoint(engine::Space::Self);
    const OrientedPoint p = s.TransformOrientedPoint(OrientedPoint(Vector3(0.0f, 0.0f, 2.0f), s.rotation));
    return level->RootPose().TransformOrientedPoint(p);
}

void StateDebugGame::Respawn(const OrientedPoint& pose, float cameraOffset) {
    if (Gameplay* g = gameplay()) {
        g->SetSpawnPoint(pose);
        g->Respawn(cameraOffset);
    }
}

void StateDebugGame::GameReset() {
    Gameplay* g = gameplay();
    Level* level = currentLevel.Get();
    if (level == nullptr) {
        if (g != nullptr) {
            g->Deactivate();
        }
    } else if (g != nullptr) {
        sphereStarted = false;
        rewindSpawnPoint = OrientedPoint::none();
        rewindTime = 0;
        currentSpawnPointNumber = 0;
        level->ResetLevel();
        g->Activate();
        if (VisualSphereGameController* view = g->GetVisualSphereGameController()) {
            view->StopAnimations();
        }
        Respawn(PlayerSpawnPose(), 5.0f);
        g->EnableCamera(true, g->GetVexaTarget());
        g->SetInteractable(false);
        ShowOpponentsAtStart();
    }
    if (GameRecorder* recorder = shared.gameRecorder.Get()) {
        recorder->ResetRecording();
    }
    if (PlayTestController* panel = testUI.Get(); panel != nullptr && panel->runTimer) {
        panel->runTimer->ResetTimer();
    }
}

void StateDebugGame::GameStart() {
    Gameplay* g = gameplay();
    if (g == nullptr) {
        return;
    }
    GameCommon::StartPlayOnLevel(*g, currentLevel.Get());
    if (!currentLevel) {
        return;
    }
    DebugRun::StartEnvironmentPortals(environmentPortals);
    if (debugController.debugIsGhost) {
        for (const auto& ref : vexaTargetOpponentGhosts) {
            if (PhysicalOpponent* opponent = ref ? ref->physicalOpponent.Get() : nullptr) {
                opponent->SetInteractable(true);
                opponent->SetActive(true);
            }
        }
    }
}

// --- the run ---

void StateDebugGame::Gameplay_OnSphereStart() {
    if (SoundController* sound = soundController()) {
        sound->OnSphereStartMoving();
    }
    sphereStarted = true;
    std::function<void()> continuation = [] {};
    if (!runInProgress) {
        runInProgress = true;
        runDeaths = 0;
        runGameRecord = nullptr;
        continuation = [this] { NewRun(); };
    }
    if (PlayTestController* panel = testUI.Get(); panel != nullptr && panel->runTimer) {
        panel->runTimer->StartTimer(std::move(continuation));
    }
}

void StateDebugGame::NewRun() {
    GameRecordPlayer* ghosts = shared.gameRecordPlayer.Get();
    if (GameRecorder* recorder = shared.gameRecorder.Get()) {
        recorder->StartRecording();
    }
    if (ghosts != nullptr) {
        ghosts->UnloadGameRecords();
    }
    recordedOpponents.clear();
    PlayTestController* panel = testUI.Get();
    if (panel != nullptr && debugController.showRecording && panel->saveRecordPanel) {
        SaveRecordPanel* recording = panel->saveRecordPanel.Get();
        recording->Show();
        recording->SetActions([this] { Recording_PlayGameRecord(); }, [this] { Recording_SaveGameRecord(); },
                              [this] { Recording_FinishRecording(); });
        ShowRecordingStage(*recording, true);
        recordingInProgress = true;
    }
    if (Level* level = currentLevel.Get()) {
        LoadRecordedOpponents(level->id, level->version, level->prefix);
    }
    if (ghosts != nullptr) {
        ghosts->StartPlaying();
    }
    if (VXMLEnvironmentModel* env = model.Get()) {
        env->ActivateAgents(true);
    }
}

void StateDebugGame::Gameplay_OnSphereDeath() {
    sphereStarted = false;
    if (SoundController* sound = soundController()) {
        sound->OnSphereDeath();
    }
    if (Gameplay* g = gameplay()) {
        g->Respawn(5.0f);
    }
    ++runDeaths;
}

void StateDebugGame::Gameplay_OnFinishReached() {
    Level* level = currentLevel.Get();
    if (level != nullptr && !level->AllCheckpointsActivated()) {
        engine::Log::Info("Some checkpoints have not been activated!");
        return;
    }
    if (!runInProgress) {
        return;
    }
    if (SoundController* sound = soundController()) {
        sound->OnFinishReached();
    }
    if (Gameplay* g = gameplay()) {
        g->StopSphere(false, OrientedPoint::none());
        g->SetInteractable(false);
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::gate));
    }
    runInProgress = false;
    if (PlayTestController* panel = testUI.Get(); panel != nullptr && panel->runTimer) {
        panel->runTimer->StopTimer([this] {
            if (testUI && debugController.showRecording) {
                Recording_FinishRecording();
            }
        });
    }
}

void StateDebugGame::Recording_FinishRecording() {
    PlayTestController* panel = testUI.Get();
    GameRecorder* recorder = shared.gameRecorder.Get();
    if (panel == nullptr || recorder == nullptr) {
        return;
    }
    recorder->PauseRecording();
    if (GameRecord* record = recorder->GetGameRecord()) {
        // A copy through the stored form: the recorder reuses its record for the next run.
        runGameRecord = std::make_shared<GameRecord>(record->Encode());
        runGameRecord->sphereHandling = 0.0f;
        runGameRecord->sphereTopSpeed = 0.0f;
        runGameRecord->sphereModel = VexaSphereModels::Tolvin;
        runGameRecord->gameTimeInSeconds = panel->runTimer ? panel->runTimer->GetTime(3) : 0.0f;
    }
    if (SaveRecordPanel* recording = panel->saveRecordPanel.Get()) {
        ShowRecordingStage(*recording, false);
    }
    recordingInProgress = false;
}

void StateDebugGame::Recording_PlayGameRecord() {
    GameRecordPlayer* ghosts = shared.gameRecordPlayer.Get();
    if (!testUI || ghosts == nullptr) {
        return;
    }
    ghosts->UnloadGameRecords();
    recordedOpponents.clear();
    if (!runGameRecord) {
        return; // nothing recorded yet: the replay has nobody to show
    }
    VexaTarget* ghost = ghosts->LoadGameRecord(runGameRecord, true, runGameRecord->sphereModel,
                                               debugController.physicalOpponents, std::string(REPLAY_NAME), false);
    ghosts->StartPlaying();
    if (Gameplay* g = gameplay(); g != nullptr && ghost != nullptr) {
        g->EnableCamera(true, ghost);
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
    }
}

void StateDebugGame::Recording_SaveGameRecord() {
    GameRecordPlayer* ghosts = shared.gameRecordPlayer.Get();
    if (!testUI) {
        return;
    }
    if (ghosts != nullptr) {
        ghosts->UnloadGameRecords();
    }
    recordedOpponents.clear();
    if (runGameRecord && !GameRecordsHandler::SaveGameRecordToResources(*runGameRecord, -1)) {
        engine::Log::Info("[StateDebugGame] Built-in records are not written by the running game; nothing saved");
    }
    GameReset();
    GameStart();
}

// --- triggers and effects ---

OrientedPoint StateDebugGame::SpawnpointPose(engine::Collider* collider) const {
    Level* level = currentLevel.Get();
    if (level == nullptr || !level->HaveSpawnpoint(collider)) {
        return OrientedPoint::none();
    }
    return level->GetSpawnpoint(collider);
}

void StateDebugGame::Gameplay_OnCheckpointV2Reached(engine::Collider* collider) {
    DebugRun::CheckpointV2Reached(currentLevel.Get(), gameplay(), soundController(), collider);
}

void StateDebugGame::Gameplay_OnCheckpointReached(engine::Collider* collider) {
    DebugRun::CheckpointReached(currentLevel.Get(), soundController(), collider);
}

void StateDebugGame::Gameplay_OnSpawnpointReached(engine::Collider* collider) {
    Level* level = currentLevel.Get();
    const OrientedPoint pose = SpawnpointPose(collider);
    if (level == nullptr || pose.isNone()) {
        return;
    }
    rewindSpawnPoint = pose;
    PlayTestController* panel = testUI.Get();
    rewindTime = panel != nullptr && panel->runTimer ? panel->runTimer->GetTimeMilliseconds() : 0;
    if (Gameplay* g = gameplay()) {
        g->SetSpawnPoint(pose);
    }
    level->SetSpawnpointActivated(collider, true);
    if (SoundController* sound = soundController()) {
        sound->OnSpawnPoint();
    }
    currentSpawnPointNumber = level->GetSpawnpointNumber(collider);
    if (VXMLEnvironmentModel* env = model.Get(); env != nullptr && gameplay() != nullptr) {
        env->OnSphereAgentSpawnpointReached(gameplay()->GetVexaTarget(), collider, true);
    }
}

void StateDebugGame::Gameplay_OnKeyReached(engine::Collider* collider) {
    DebugRun::KeyReached(currentLevel.Get(), soundController(), collider);
}

void StateDebugGame::Gameplay_OnCollectableReached(engine::Collider* collider) {
    DebugRun::CollectableReached(currentLevel.Get(), gameplay(), soundController(), collider);
}

void StateDebugGame::Ghost_OnCollectableReached(VexaTarget* ghost, engine::Collider* collider) {
    DebugRun::GhostCollectableReached(currentLevel.Get(), ghost, collider);
}

void StateDebugGame::Gameplay_OnBonusLevelReached() {
    if (Level* level = currentLevel.Get()) {
        level->ShowBonusLevelPortal(false);
        level->ShowBonusLevelPortalGate(false, nullptr, false);
        level->ShowBonusLevelHardcorePortal_Particles(false, nullptr);
    }
}

void StateDebugGame::Gameplay_OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* rigidBody) {
    DebugRun::SphereCollision(gameplay(), soundController(),
                              {collisionIntensityThreshold, shkDurationMin, shkDurationMax, shkMagnitudeMin,
                               shkMagnitudeMax, partScaleMin, partScaleMax},
                              collision, rigidBody);
}

void StateDebugGame::Gameplay_OnPushObjectExplosion(Vector3 position, float radius) {
    DebugRun::PushObjectExplosion(position, radius);
}

void StateDebugGame::EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal* passed) {
    DebugRun::EnvironmentPortalPassed(environmentPortals, passed, soundController());
}

// --- panel commands ---

void StateDebugGame::UI_OnSpawnpointSelected(int index) {
    Level* level = currentLevel.Get();
    if (level == nullptr) {
        return;
    }
    OrientedPoint pose = OrientedPoint::none();
    if (index == PlayTestController::FINISH_BUTTON_ID) {
        engine::GameObject* finish = engine::GameObject::Find("FinishPlatform");
        if (finish != nullptr) {
            engine::Transform* t = finish->GetTransform();
            pose = OrientedPoint(t->GetPosition() + t->GetRotation() * Vector3(0.0f, 0.0f, 6.0f),
                                 engine::Quaternion::Identity());
        } else {
            // No finish platform: aim at the level's own finish point, a little short of it.
            const OrientedPoint f = level->GetPointFinish(engine::Space::World);
            pose = OrientedPoint(f.TransformPoint(Vector3(0.0f, 0.5f, -2.0f)), f.rotation);
        }
    } else if (index >= 0 && index < level->GetNumberOfSpawnPoints_Debug()) {
        pose = level->GetSpawnpointByIndex_Debug(index);
    }
    if (!pose.isNone()) {
        Respawn(pose, 5.0f);
    }
}

void StateDebugGame::UI_OnLevelSelected(int levelID, int levelVersion, const std::string& prefix) {
    if (Level* old = currentLevel.Get()) {
        UnloadMLAgents();
        old->Destroy();
        currentLevel = nullptr;
    }
    Level* level = ResourceHandler::LoadLevel(levelID, levelVersion, prefix);
    if (level == nullptr) {
        return;
    }
    if (Gameplay* g = gameplay()) {
        g->Deactivate();
    }
    InitLevel(level);
}

void StateDebugGame::UI_OnSphereModelSelected(VexaSphereModels sphereModel) {
    debugController.debugModel = sphereModel;
    if (Gameplay* g = gameplay()) {
        if (VisualSphereGameController* old = g->GetVisualSphereGameController()) {
            engine::Object::Destroy(old->GetGameObject());
        }
        if (VisualSphereView* view = SphereManager::CreateVisualSphere(sphereModel, false, "")) {
            view->SetActive(true);
            g->SetVisualSphereGameController(SphereManager::PrepareForGame(view));
        }
    }
    if (SoundController* sound = soundController()) {
        sound->PrepareForSphere(sphereModel);
    }
}

void StateDebugGame::UI_OnEnvironmentSelected(int index) {
    const int id = index + 1;
    debugController.environment = id;
    if (SoundController* sound = soundController()) {
        sound->PrepareForEnvironment(id);
    }
    EnvironmentSetter::instance()->SetUpEnvironment(id);
}

void StateDebugGame::UI_OnMusicChanged() {
    if (SoundController* sound = soundController()) {
        sound->SetMusicVolume(sound->GetMusicVolume() > 0.0f ? 0.0f : 1.0f);
    }
}

void StateDebugGame::UI_OnSoundChanged() {
    if (SoundController* sound = soundController()) {
        sound->SetSoundVolume(sound->GetSoundVolume() > 0.0f ? 0.0f : 1.0f);
    }
}

void StateDebugGame::UI_OnGameRewind() {
    Gameplay* g = gameplay();
    if (rewindSpawnPoint.isNone() || g == nullptr) {
        return;
    }
    sphereStarted = false;
    if (PlayTestController* panel = testUI.Get(); panel != nullptr && panel->runTimer) {
        panel->runTimer->SetTimeMilliseconds(rewindTime);
    }
    if (VisualSphereGameController* view = g->GetVisualSphereGameController()) {
        view->StopAnimations();
        view->StartRewindAnimation(rewindSpawnPoint);
    }
    Respawn(rewindSpawnPoint, 2.0f);
}

void StateDebugGame::UI_OnGameSkipForward() {
    Level* level = currentLevel.Get();
    Gameplay* g = gameplay();
    if (level == nullptr || g == nullptr || currentSpawnPointNumber >= level->GetLastSpawnPointNumber()) {
        return;
    }
    const OrientedPoint next = level->GetSpawnpointByNumber(currentSpawnPointNumber + 1, engine::Space::World);
    if (next.isNone()) {
        return;
    }
    sphereStarted = false;
    if (VisualSphereGameController* view = g->GetVisualSphereGameController()) {
        view->StopAnimations();
        view->StartSkipAnimation(next);
    }
    Respawn(next, 5.0f);
}

void StateDebugGame::UI_OnGameRestart() {
    GameReset();
    GameStart();
}

void StateDebugGame::UI_OnGameReset() {
    if (runInProgress && sphereStarted) {
        Gameplay_OnSphereDeath();
    }
}

} // namespace Vexa
