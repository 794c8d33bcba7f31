/*
 * Runs the play-test game as one state of a state machine. Level_OnLoaded prepares the camera,
 * ghosts and agents for a level, and the timer's start callback, NewRun, begins the recording and
 * sets the opponents going. At the finish the timer's stop callback turns the recording into
 * runGameRecord, which the recording panel can replay or save. Panel commands arrive through the
 * listeners bound in OnListeners and act on the same level, ball and timer. The record player's
 * ghosts and recordedOpponents are cleared together before new ones are loaded.
 */
#include "devtools/playtest/StateDebugGame.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/PhysicalOpponent.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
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
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameCommon.h"
#include "level/Environment.h"
#include "level/Level.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"
#include "races/arena/PVPBall.h"
#include "races/ml/VXMLEnvironmentModel.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecorder.h"
#include "races/records/GameRecordsHandler.h"

#include <functional>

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
    : StateDebugRun(stateMachine, shared, debugController.gameplay, debugController.soundController),
      debugController(debugController) {}

StateDebugGame::~StateDebugGame() {
    // Exit performs these two steps as well, so they have to tolerate running twice;
    // DestroyMediatorPVP does so by emptying each reference it has dealt with.
    SetActiveListeners(false);
    DestroyMediatorPVP();
}

void StateDebugGame::DestroyMediatorPVP() {
    // Moving the pointer into a local empties the member before DestroyMediator runs, so a call
    // back into this method finds nothing to destroy a second time.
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
        // The local pose is reset after parenting, so the prefab's own placement does not carry
        // over; the score then sits 200 units below its anchor.
        t->SetLocalPosition(Vector3::Zero());
        t->SetLocalRotation(engine::Quaternion::Identity());
        t->SetLocalScale(Vector3::One());
        if (auto* rect = engine::RectTransform::Of(score)) {
            rect->SetAnchoredPosition({0.0f, -200.0f});
        }
    } else if (score != nullptr && hud != nullptr) {
        score->GetTransform()->SetParent(hud->GetTransform(), false); // goes with the HUD
    }
    // Made even when the HUD prefab gave no canvas, in which case the mediator receives a null
    // canvas.
    mediatorPVP = MediatorPVP3::Create(shared, canvas, debugController);
}

DromelX::GameTimer* StateDebugGame::RunTimer() const {
    // The run is timed by the panel's timer, so without a panel there is none. OnSphereStarted
    // then begins no new run either, since it passes NewRun on as the timer's callback.
    PlayTestController* panel = testUI.Get();
    return panel != nullptr ? panel->runTimer.Get() : nullptr;
}

// --- enter, exit, frame ---

void StateDebugGame::Enter() {
    engine::Log::Info("[StateDebugGame] Recordings folder: ", GameRecordsHandler::GetFilePath());
    EnterRun();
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
        ForwardSoundEmitters(*level);
        level->skipSkinablesSetupAtInit = true;
        LoadLevel(*level, level->pointStart);
    } else {
        engine::Log::Warning("[StateDebugGame] No level in the scene; pick one on the panel");
    }
    testUI = shared.playtestUI;
    PlayTestController* panel = testUI.Get();
    // The record panel has to be really visible, meaning active together with its parents. The
    // player's own ball is hidden first, because a recorded race is about to be shown instead.
    if (panel != nullptr && panel->playRecordPanel && panel->playRecordPanel->GetGameObject()->ActiveInHierarchy()) {
        if (Gameplay* g = gameplay()) {
            g->Hide();
        }
        mediatorPlayARace = MediatorPlayARace::Create(shared, panel, debugController, *this);
    }
    if (debugController.hideUIOnPlay) {
        for (engine::Component* tool : DeveloperObjects()) {
            // The tools are deactivated, not destroyed, so a click in the bottom-left corner can
            // bring them back through Update.
            tool->GetGameObject()->SetActive(false);
        }
    }
}

void StateDebugGame::Exit() {
    // Removing the listeners first keeps events raised during the teardown below from reaching
    // this state.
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
            // Blanked in each frame that has a mediator, so a text written here by other code does
            // not last beyond the next Update.
            score->SetText("");
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        const engine::Vector2 p = engine::Input::MousePosition();
        const float w = static_cast<float>(engine::Input::ScreenWidth());
        const float h = static_cast<float>(engine::Input::ScreenHeight());
        // CORNER is a fraction of the screen and y counts from the bottom. Releasing the button in
        // the bottom-right corner kills the ball, but only in a run whose sphere has started; the
        // bottom-left corner toggles the developer tools.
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
    // Collected anew on each call from the live references, so a tool that is gone or was never
    // made is left out and callers need no null checks.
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
    DromelX::GameTimer* timer = RunTimer();
    if (recording == nullptr || !recording->textDescription || timer == nullptr) {
        return;
    }
    engine::Text* label = recording->textDescription.Get();
    // The fraction is drawn at three quarters of the label's size, with halves rounded to the even
    // number: size 32 gives 24, and size 30 gives 22.5 and so 22.
    const int fractionSize = engine::Mathf::RoundHalfToEvenToInt(static_cast<float>(label->GetFontSize()) * 0.75f);
    label->SetText(GameCommon::FormatGameTime(timer->GetTimeMilliseconds(), false, fractionSize));
}

void StateDebugGame::OnListeners(bool active) {
    // Only binding happens here. A listener added straight to an event, and not through BindEvent
    // or BindStatic, would not be removed by this method when it is called with false.
    if (!active) {
        return;
    }
    const auto bind = [this](auto* owner, auto& event, auto action) { BindEvent(owner, event, std::move(action)); };
    if (Gameplay* g = gameplay()) {
        bind(g, g->OnBonusLevelReached, [this] { Gameplay_OnBonusLevelReached(); });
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
    // This event belongs to the class and not to one opponent, so the handler is passed the
    // opponent that died.
    BindStatic(PhysicalOpponent::OnSphereDeath, [this](PhysicalOpponent* o) { PhysicalOpponent_OnSphereDeath(o); });
}

// --- levels ---

void StateDebugGame::Level_OnLoaded() {
    // Prepares everything that depends on the level before GameReset and GameStart, and adds the
    // arena mediator after them. Ghosts of the previous level are unloaded before new opponents
    // are created.
    Level* level = CurrentLevel();
    if (level == nullptr) {
        return;
    }
    Gameplay* g = gameplay();
    BeginLevel(debugController.environment, debugController.debugModel);
    DebugRun::EnsureFinishTrigger(*level);
    TakeCameraPaths(*level);
    if (g != nullptr && g->GetCameraOperator() != nullptr) {
        g->GetCameraOperator()->SetCameraPaths(CameraPaths());
    }
    if (GameRecordPlayer* ghosts = shared.gameRecordPlayer.Get()) {
        // The ghosts' finish is given in the frame of the level's finish point, 1 unit up and 4
        // units along its z axis, so it turns with the finish.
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
    // An earlier mediator has to go first, because CreateMediatorPVP overwrites the references
    // without destroying what they point to.
    DestroyMediatorPVP();
    if (debugController.debugIsPVP) {
        if (PlayTestController* panel = testUI.Get()) {
            panel->GetGameObject()->SetActive(false);
        }
        CreateMediatorPVP();
    }
    // Counted last, so a changed number means that the whole setup above has run; a call without a
    // level is not counted.
    ++levelLoads;
}

OrientedPoint StateDebugGame::PlayerSpawnPose() const {
    Level* level = CurrentLevel();
    if (level == nullptr) {
        return OrientedPoint::none();
    }
    const OrientedPoint s = level->GetStartSpawnPoint(engine::Space::Self);
    // The step of 2 units along the spawn point's z axis is taken in the level's own space. The
    // root pose then carries the result into the world, so it follows a level that is placed away
    // from the origin.
    const OrientedPoint p = s.TransformOrientedPoint(OrientedPoint(Vector3(0.0f, 0.0f, 2.0f), s.rotation));
    return level->RootPose().TransformOrientedPoint(p);
}

void StateDebugGame::OnStarted() {
    if (debugController.debugIsGhost) {
        for (const auto& ref : vexaTargetOpponentGhosts) {
            // Either the target or its physical opponent may be gone by now, so both are checked
            // and such a ghost is skipped.
            if (PhysicalOpponent* opponent = ref ? ref->physicalOpponent.Get() : nullptr) {
                opponent->SetInteractable(true);
                opponent->SetActive(true);
            }
        }
    }
}

// --- the run ---

void StateDebugGame::OnSphereStarted(bool newRun) {
    if (DromelX::GameTimer* timer = RunTimer()) {
        // A start that is not a new run passes an empty callback, so the clock runs while the
        // recording and the ghosts are left as they are. Both lambdas are wrapped in std::function
        // because their two types have no common type for the conditional operator.
        timer->StartTimer(newRun ? std::function<void()>([this] { NewRun(); }) : std::function<void()>([] {}));
    }
}

void StateDebugGame::NewRun() {
    // The order matters: ghosts of the last run are unloaded, the level's recorded opponents are
    // loaded, and only then does playback start, so the new ghosts set off together with the
    // player and do not pile up over repeated runs.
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
        // From here on Update writes the running time into the panel's description, until
        // Recording_FinishRecording clears the flag.
        recordingInProgress = true;
    }
    if (Level* level = CurrentLevel()) {
        LoadRecordedOpponents(level->id, level->version, level->prefix);
    }
    if (ghosts != nullptr) {
        ghosts->StartPlaying();
    }
    if (VXMLEnvironmentModel* env = model.Get()) {
        env->ActivateAgents(true);
    }
}

void StateDebugGame::Gameplay_OnFinishReached() {
    Level* level = CurrentLevel();
    // With a checkpoint missed the finish is ignored and the clock keeps running, so the player
    // can go back for it and finish later.
    if (level != nullptr && !level->AllCheckpointsActivated()) {
        engine::Log::Info("Some checkpoints have not been activated!");
        return;
    }
    if (!runInProgress) {
        return;
    }
    StopAtFinish();
    if (DromelX::GameTimer* timer = RunTimer()) {
        timer->StopTimer([this] {
            // These conditions are read when the timer calls back and not when the finish is
            // reached, so a panel that has gone in the meantime is noticed.
            if (testUI && debugController.showRecording) {
                Recording_FinishRecording();
            }
        });
    }
}

void StateDebugGame::Recording_FinishRecording() {
    // Reached in two ways: from the panel's Finish button during a run and from the timer's stop
    // callback at the finish.
    PlayTestController* panel = testUI.Get();
    GameRecorder* recorder = shared.gameRecorder.Get();
    if (panel == nullptr || recorder == nullptr) {
        return;
    }
    recorder->PauseRecording();
    if (GameRecord* record = recorder->GetGameRecord()) {
        // The state keeps its own copy and stamps that one, so the recorder can go on to another
        // run while this one is still offered for replay.
        runGameRecord = DebugRun::CopyOf(*record);
        DebugRun::StampRun(*runGameRecord, RunTimer());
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
    // The ghosts are cleared before the check for a record, so pressing Play with nothing recorded
    // still removes the opponents on the track.
    ghosts->UnloadGameRecords();
    recordedOpponents.clear();
    if (!runGameRecord) {
        return; // nothing recorded yet: the replay has nobody to show
    }
    VexaTarget* ghost = ghosts->LoadGameRecord(runGameRecord, true, runGameRecord->sphereModel,
                                               debugController.physicalOpponents, std::string(REPLAY_NAME), false);
    ghosts->StartPlaying();
    FollowGhost(ghost);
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
    // Without a record the save is not attempted and nothing is logged. The reset below follows in
    // either case, so Save also ends the present run and sets up a fresh one.
    if (runGameRecord && !GameRecordsHandler::SaveGameRecordToResources(*runGameRecord, -1)) {
        engine::Log::Info("[StateDebugGame] Built-in records are not written by the running game; nothing saved");
    }
    GameReset();
    GameStart();
}

// --- triggers ---

void StateDebugGame::OnSpawnpointTaken(engine::Collider* collider) {
    DromelX::GameTimer* timer = RunTimer();
    // Remembers the clock at this spawn point for UI_OnGameRewind. If it is taken at 12500 ms and
    // the developer rewinds at 20000 ms, the timer is set back to 12500. Without a timer the value
    // is 0.
    rewindTime = timer != nullptr ? timer->GetTimeMilliseconds() : 0;
    if (VXMLEnvironmentModel* env = model.Get(); env != nullptr && gameplay() != nullptr) {
        env->OnSphereAgentSpawnpointReached(gameplay()->GetVexaTarget(), collider, true);
    }
}

void StateDebugGame::Gameplay_OnBonusLevelReached() {
    if (Level* level = CurrentLevel()) {
        // Takes down the portal that Level_OnLoaded put up, now that the bonus level has been
        // reached.
        level->ShowBonusLevelPortal(false);
        level->ShowBonusLevelPortalGate(false, nullptr, false);
        level->ShowBonusLevelHardcorePortal_Particles(false, nullptr);
    }
}

// --- panel commands ---

void StateDebugGame::UI_OnSpawnpointSelected(int index) {
    Level* level = CurrentLevel();
    if (level == nullptr) {
        return;
    }
    // This value means "no target": an index that is neither the finish button's nor in range
    // leaves it unchanged, and the ball is not moved. With 5 spawn points the range is 0 to 4.
    OrientedPoint pose = OrientedPoint::none();
    if (index == PlayTestController::FINISH_BUTTON_ID) {
        engine::GameObject* finish = engine::GameObject::Find("FinishPlatform");
        if (finish != nullptr) {
            engine::Transform* t = finish->GetTransform();
            // The offset of 6 units turns with the platform, but the pose's rotation is the
            // identity, so the ball's heading does not follow the platform.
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
        PutBall(pose, RESPAWN_CAMERA_OFFSET);
    }
}

void StateDebugGame::UI_OnLevelSelected(int levelID, int levelVersion, const std::string& prefix) {
    if (Level* old = CurrentLevel()) {
        // The agents are unloaded while their level still exists. Clearing the current level
        // afterwards matters when the load below fails: CurrentLevel then gives null, not the
        // destroyed level, and the commands that need a level return early.
        UnloadMLAgents();
        old->Destroy();
        ReplaceLevel(nullptr);
    }
    Level* level = ResourceHandler::LoadLevel(levelID, levelVersion, prefix);
    if (level == nullptr) {
        return;
    }
    if (Gameplay* g = gameplay()) {
        g->Deactivate();
    }
    LoadLevel(*level, level->pointStart);
}

void StateDebugGame::UI_OnSphereModelSelected(VexaSphereModels sphereModel) {
    // Stored as well as applied, because Level_OnLoaded hands this setting to BeginLevel for the
    // next level. Only the visual sphere is exchanged here; the physical one stays.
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
    // The panel counts from 0 and the environments from 1, so index 2 selects environment 3.
    const int id = index + 1;
    debugController.environment = id;
    if (SoundController* sound = soundController()) {
        sound->PrepareForEnvironment(id);
    }
    EnvironmentSetter::instance()->SetUpEnvironment(id);
}

void StateDebugGame::UI_OnMusicChanged() {
    if (SoundController* sound = soundController()) {
        // Any volume above zero counts as on: 0.5 goes to 0, and the next press gives 1, not 0.5
        // again. The sound toggle follows the same rule.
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
    // Until the sphere starts again, the corner click and UI_OnGameReset have no effect, as both
    // require a started sphere.
    sphereStarted = false;
    if (DromelX::GameTimer* timer = RunTimer()) {
        timer->SetTimeMilliseconds(rewindTime);
    }
    if (VisualSphereGameController* view = g->GetVisualSphereGameController()) {
        view->StopAnimations();
        // Started before PutBall, while the ball is still at the place it is being rewound from.
        view->StartRewindAnimation(rewindSpawnPoint);
    }
    PutBall(rewindSpawnPoint, 2.0f);
}

void StateDebugGame::UI_OnGameSkipForward() {
    Level* level = CurrentLevel();
    Gameplay* g = gameplay();
    const int reached = respawns.currentSpawnpointNumber;
    // The last spawn point has no successor: with 5 as the last number, a player at 4 moves on to
    // 5 and a player at 5 stays.
    if (level == nullptr || g == nullptr || reached >= level->GetLastSpawnPointNumber()) {
        return;
    }
    const OrientedPoint next = level->GetSpawnpointByNumber(reached + 1, engine::Space::World);
    if (next.isNone()) {
        return;
    }
    // Unlike the rewind, a skip leaves the timer's value alone, so the time already spent still
    // counts.
    sphereStarted = false;
    if (VisualSphereGameController* view = g->GetVisualSphereGameController()) {
        view->StopAnimations();
        view->StartSkipAnimation(next);
    }
    PutBall(next, RESPAWN_CAMERA_OFFSET);
}

void StateDebugGame::UI_OnGameRestart() {
    // Works at any moment, with or without a started sphere, whereas UI_OnGameReset needs a run in
    // progress.
    GameReset();
    GameStart();
}

void StateDebugGame::UI_OnGameReset() {
    if (runInProgress && sphereStarted) {
        // Handled as a death of the ball, so a reset takes the same path as the click in the
        // bottom-right corner.
        Gameplay_OnSphereDeath();
    }
}

} // namespace Vexa
