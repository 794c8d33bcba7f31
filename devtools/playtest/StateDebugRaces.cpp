/*
 * Loads the races composer and then runs its game state. StateDebugRacesLoading works through a
 * list of steps, each opening the way for the next by calling Loaded. In StateDebugRacesGame a
 * loaded segment gets its triggers and spawn points and the run starts; crossing the start begins
 * a recording, the finish pauses it, and the play button replays a copy as a ghost. StartPlayback
 * instead hides the segment, builds a course of several parts and, once that has loaded, plays
 * their stored records joined into one. OnRestartButton leaves either mode and returns to the
 * placed segment.
 */
#include "devtools/playtest/StateDebugRaces.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "core/MediatorManager.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "core/UserPrefs.h"
#include "core/utils/GameTimer.h"
#include "devtools/playtest/DebugRacesController.h"
#include "devtools/playtest/DebugRacesUI.h"
#include "devtools/playtest/DebugRunSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/GameCommon.h"
#include "level/CompositeLevel.h"
#include "level/Level.h"
#include "level/ResourceHandler.h"
#include "level/Spawnpoints.h"
#include "races/backend/Backend.h"
#include "races/ml/MLCourse.h"
#include "races/ml/RacesRules.h"
#include "races/records/CompositeGameRecord.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecorder.h"
#include "races/records/GameRecordsHandler.h"
#include "services/SessionManager.h"

#include <algorithm>

namespace Vexa {

using engine::Vector3;

namespace {

/// The composer's own start gate stands this far ahead of the start spawn point, metres.
constexpr float START_GATE_AHEAD = 1.5f;
/// The ball starts this far behind the start spawn point when there is ground there, metres.
constexpr float START_BEHIND = 6.0f;

/// A race segment has no start or finish trigger of its own (a race starts on the start segment and ends on the
/// course's finish platform): triggers go at its start and finish points, so that the ball's start and finish
/// are reported and the run between them recorded.
void EnsureStartAndFinishTriggers(Level& level) {
    DebugRun::EnsureFinishTrigger(level);
    const auto starts = level.GetGameObject()->GetComponentsInChildren<engine::Collider>(true);
    const bool hasStart = std::any_of(starts.begin(), starts.end(),
                                      [](engine::Collider* c) { return c->GetGameObject()->CompareTag("Start"); });
    // A level that already has a collider tagged Start keeps it, and no second gate is added.
    if (!hasStart) {
        // The finish's gate again, moved onto the track a little ahead of the start spawn point: the ball put at
        // the start crosses it as soon as it rolls.
        engine::GameObject* start = MLCourse::AddFinishTrigger(level);
        start->SetName("Composer Start");
        start->SetTag("Start");
        const OrientedPoint finish = level.GetPointFinish(engine::Space::World);
        const OrientedPoint spawn = level.GetStartSpawnPoint(engine::Space::World);
        const OrientedPoint at(spawn.TransformPoint(Vector3(0.0f, 0.0f, START_GATE_AHEAD)), spawn.rotation);
        engine::Transform* t = start->GetTransform();
        // The gate's offset from the finish is carried over to the start, so its height above the
        // track is kept. With nothing rotated, a gate at (0, 2, 100) for a finish at (0, 0, 100)
        // has the offset (0, 2, 0); for a spawn point at (0, 0, 5) it lands at (0, 2, 6.5).
        const Vector3 lifted = finish.InverseTransformPoint(t->GetPosition());
        t->SetPositionAndRotation(at.TransformPoint(lifted), at.rotation);
    }
}

} // namespace

// --- loading ---

StateDebugRacesLoading::StateDebugRacesLoading(StateMachine& stateMachine, SharedData& shared,
                                               DebugRacesController& controller, VexaSphereModels debugModel)
    : BaseState(stateMachine, shared), debugModel(debugModel), controller(controller) {}

// Completes the running step. The unsubscribe function is taken out of the member before it is
// called, so a repeated report cannot run it twice.
void StateDebugRacesLoading::Loaded() {
    if (stopWaiting) {
        auto stop = std::move(stopWaiting);
        stopWaiting = nullptr;
        stop();
    }
    currentLoaded = true;
}

// The list is rebuilt and the index set back on each entry, so entering again loads from the first
// step. Steps that only call Loaded still take their turn in Update and so cost a frame.
void StateDebugRacesLoading::Enter() {
    loaders = {
        [this] { // generics
            UserPrefs::Init();
            if (Dromel::SessionManager::Instance() == nullptr) {
                Dromel::SessionManager::Create();
            }
            Loaded();
        },
        [this] { // ball views
            shared.SetVisualSphereViewManager(std::make_shared<SphereManager>());
            Loaded();
        },
        [this] { // gameplay: waits for the rig's loaded event
            controller.gameplay = DebugRun::LoadGameplay(
                debugModel, customSphereView.Get(), [this] { Loaded(); }, stopWaiting);
        },
        [this] { // sounds
            SoundController* sound = SoundController::Init();
            // Relies on the gameplay step before it; if the reference is empty, the sound
            // controller is still stored, only without a target set here.
            if (Gameplay* gameplay = controller.gameplay.Get()) {
                sound->SetVexaTarget(gameplay->GetVexaTarget());
            }
            controller.soundController = sound;
            Loaded();
        },
        [this] { // the panel
            DebugRacesUI::Init(shared);
            Loaded();
        },
        [this] { // managers
            shared.SetMediatorManager(MediatorManager::Create());
            Loaded();
        },
        [this] { Loaded(); }, // respawner: the composer has none
        [this] {              // recording
            DebugRun::LoadGameRecording(shared, controller.gameplay.Get());
            Loaded();
        },
        [this] { // backend
            if (Backend* backend = Backend::Load()) {
                shared.SetBackend(backend);
            } else {
                engine::Log::Error("Failed to load backend");
            }
            Loaded();
        },
        [this] { Loaded(); }, // common levels: none
    };
    currentLoaded = true;
    currentIndex = 0;
}

// Leaving while the gameplay step still waits must drop its handler, which captures this and would
// otherwise report into a state that has been left. The flag is not raised here, as no step has
// completed.
void StateDebugRacesLoading::Exit() {
    if (stopWaiting) {
        auto stop = std::move(stopWaiting);
        stopWaiting = nullptr;
        stop();
    }
}

void StateDebugRacesLoading::Update() {
    if (!currentLoaded) {
        return;
    }
    if (currentIndex >= static_cast<int>(loaders.size())) {
        stateMachine.ChangeState(DebugRacesController::GAME);
        return;
    }
    // Must come before the call: nearly every step calls Loaded before returning, and lowering the
    // flag afterwards would undo that and block Update.
    currentLoaded = false;
    // A copy: a step may not outlive its list entry while it runs.
    const std::function<void()> step = loaders[static_cast<size_t>(currentIndex)];
    ++currentIndex;
    step();
}

// --- the game state ---

StateDebugRacesGame::StateDebugRacesGame(StateMachine& stateMachine, SharedData& shared,
                                         DebugRacesController& debugController)
    : StateDebugRun(stateMachine, shared, debugController.gameplay, debugController.soundController),
      debugController(debugController) {}

// The handlers set in OnListeners capture this, and one sits in a static member that outlives the
// object, so they must go first. A virtual call made from here still reaches this class's
// OnListeners; from the base class's destructor it no longer would.
StateDebugRacesGame::~StateDebugRacesGame() {
    SetActiveListeners(false);
}

// Null without a panel or without a timer on it; the methods here then do their work untimed.
DromelX::GameTimer* StateDebugRacesGame::RunTimer() const {
    DebugRacesUI* panel = debugRacesUI.Get();
    return panel != nullptr ? panel->runTimer.Get() : nullptr;
}

void StateDebugRacesGame::Enter() {
    // The value is static and outlives the state object, so an index left by an earlier session is
    // cleared on entry.
    recodingCustomVersion = -1;
    // OnListeners binds the panel's buttons through this reference, so it is fetched before the
    // run is entered.
    debugRacesUI = DebugRacesUI::instance;
    EnterRun();
    Level* level = DebugRun::FindSceneLevel();
    if (level == nullptr) {
        engine::Log::Warning("[StateDebugRacesGame] No level in the scene: nothing to compose on");
        return;
    }
    ForwardSoundEmitters(*level);
    level->skipSkinablesSetupAtInit = true;
    LoadLevel(*level, OrientedPoint::zero());
}

void StateDebugRacesGame::Exit() {
    SetActiveListeners(false);
    if (Gameplay* g = gameplay()) {
        g->Hide();
    }
}

// Copied each frame, so a change of the controller's setting reaches the panel while the state is
// running.
void StateDebugRacesGame::Update() {
    if (DebugRacesUI* panel = debugRacesUI.Get()) {
        panel->showRecording = debugController.showRecording;
    }
}

void StateDebugRacesGame::OnListeners(bool active) {
    DebugRacesUI* panel = debugRacesUI.Get();
    if (!active) {
        // The panel's actions and the start points' handler are assigned, not added: they are cleared here.
        if (panel != nullptr) {
            panel->OnPlayRecordingButton = nullptr;
            panel->OnStartPlayback = nullptr;
            panel->OnRestart = nullptr;
        }
        DebugRacesStartPoint::OnDebugRacesStartPointReached = nullptr;
        return;
    }
    if (Gameplay* g = gameplay()) {
        BindEvent(g, g->OnStartReached, [this] { Gameplay_OnStartReached(); });
    }
    if (panel != nullptr) {
        panel->OnPlayRecordingButton = [this] { Recoding_OnPlayButton(); };
        panel->OnStartPlayback = [this](const std::vector<int>& l, const std::vector<int>& r) { StartPlayback(l, r); };
        panel->OnRestart = [this] { OnRestartButton(); };
    }
    if (GameRecordPlayer* ghosts = shared.gameRecordPlayer.Get()) {
        BindEvent(ghosts, ghosts->OnWillFinishPlaying,
                  [this](int index) { GameRecordPlayer_OnWillFinishPlaying(index); });
    }
    // One static slot serves all start points, which is why the point reached is passed as an
    // argument.
    DebugRacesStartPoint::OnDebugRacesStartPointReached = [this](DebugRacesStartPoint* p) {
        DebugRacesStartPoint_OnReached(p);
    };
}

// --- the placed level ---

void StateDebugRacesGame::Level_OnLoaded() {
    Level* level = CurrentLevel();
    if (level == nullptr) {
        return;
    }
    BeginLevel(debugController.environment, debugController.debugModel);
    // Ghosts belong to the level they were loaded for, so those of an earlier load are dropped
    // before the new run starts.
    if (GameRecordPlayer* ghosts = shared.gameRecordPlayer.Get()) {
        ghosts->UnloadGameRecords();
    }
    EnsureStartAndFinishTriggers(*level);
    for (const OrientedPoint& at :
         {level->GetPointStart(engine::Space::World), level->GetPointFinish(engine::Space::World)}) {
        // The marker's turn is multiplied on the right and so applies in the point's own frame,
        // whichever way the segment faces.
        level->AddSpawnpoint(at.position, at.rotation * Spawnpoint::MarkerTurn());
    }
    TakeCameraPaths(*level);
    GameReset();
    GameStart();
    ++levelLoads;
}

OrientedPoint StateDebugRacesGame::PlayerSpawnPose() const {
    Level* level = CurrentLevel();
    if (level == nullptr) {
        return OrientedPoint::none();
    }
    const OrientedPoint s = level->GetStartSpawnPoint(engine::Space::World);
    // Behind the start, so that the run is recorded from the start on; a segment made to be joined to the one
    // before it has no ground there, and the ball then starts on the start spawn point itself.
    const OrientedPoint behind(s.TransformPoint(Vector3(0.0f, 0.0f, -START_BEHIND)), s.rotation);
    // The ray starts one metre above the candidate point and is three long, so it finds ground
    // down to two metres below it. For an unrotated spawn point at (0, 10, 50) the candidate is
    // (0, 10, 44) and the ray covers heights 11 to 8: ground at 9.5 puts the ball there, ground at
    // 7 leaves it on the spawn point.
    const bool ground = engine::Physics::Raycast(behind.position + Vector3::Up(), Vector3::Down(), 3.0f,
                                                 static_cast<uint32_t>(Layers::Ground()));
    return ground ? behind : s;
}

void StateDebugRacesGame::OnBallOnStart() {
    if (CameraOperator* camera = gameplay()->GetCameraOperator()) {
        camera->SetCameraPaths(CameraPaths());
    }
}

// --- the run ---

void StateDebugRacesGame::Gameplay_OnStartReached() {
    GameRecorder* recorder = shared.gameRecorder.Get();
    if (recorder == nullptr || recorder->IsRecording()) {
        return; // passing the start again keeps the recording going
    }
    // Timer and recording start at the same crossing, so the time before the start line counts in
    // neither. Without a recorder the method has already returned and the timer is left alone.
    if (DromelX::GameTimer* timer = RunTimer()) {
        timer->ResetTimer();
        timer->StartTimer(nullptr);
    }
    recorder->StartRecording();
}

void StateDebugRacesGame::Gameplay_OnFinishReached() {
    Level* level = CurrentLevel();
    // A finish crossed with no run in progress, or with checkpoints still open, changes nothing:
    // the recording and the timer go on. Without a current level the checkpoint test is skipped.
    if (!runInProgress || (level != nullptr && !level->AllCheckpointsActivated())) {
        engine::Log::Info("Some checkpoints have not been activated!");
        return;
    }
    StopAtFinish();
    if (DromelX::GameTimer* timer = RunTimer()) {
        timer->StopTimer(nullptr);
    }
    if (GameRecorder* recorder = shared.gameRecorder.Get()) {
        // Paused rather than reset, because the play button reads the finished run from the
        // recorder.
        recorder->PauseRecording();
    }
}

void StateDebugRacesGame::DebugRacesStartPoint_OnReached(DebugRacesStartPoint* startPoint) {
    Level* level = CurrentLevel();
    if (startPoint == nullptr) {
        return;
    }
    // Stored before the level is looked at, so the index is kept even when there is no spawn point
    // to switch off.
    recodingCustomVersion = startPoint->index;
    if (level != nullptr && !level->spawnpoints.empty() && level->spawnpoints.front() != nullptr) {
        Spawnpoint* first = level->spawnpoints.front();
        // The run goes on from the alternative start, so the first spawn point is counted as taken
        // and hidden; the ball need not go back for it.
        first->SetActivated(true);
        first->GetGameObject()->SetActive(false);
    }
    engine::Transform* t = startPoint->GetTransform();
    PutBall(OrientedPoint(t->GetPosition(), t->GetRotation()), 0.0f);
}

// --- replay, playback, restart ---

OrientedPoint StateDebugRacesGame::GhostFinishPose(const Level& level) const {
    // The offset is in the finish's own frame, one metre up and four ahead: an unrotated finish at
    // (0, 0, 100) gives (0, 1, 104).
    return level.GetFinishPoint().TransformOrientedPoint(OrientedPoint(Vector3(0.0f, 1.0f, 4.0f), {}));
}

void StateDebugRacesGame::SetPlayButtonText(const char* text) {
    if (DebugRacesUI* panel = debugRacesUI.Get()) {
        panel->SetPlayButtonText(text);
    }
}

// Works as a toggle: while a ghost is playing, a press pauses it and stops the timer; otherwise
// the recorded run is loaded afresh and played from its beginning. Nothing happens before there is
// a record.
void StateDebugRacesGame::Recoding_OnPlayButton() {
    GameRecordPlayer* ghosts = shared.gameRecordPlayer.Get();
    GameRecorder* recorder = shared.gameRecorder.Get();
    DromelX::GameTimer* timer = RunTimer();
    if (ghosts == nullptr || recorder == nullptr || recorder->GetGameRecord() == nullptr) {
        return;
    }
    if (ghosts->IsPlaying() && !ghosts->IsFinishedPlaying()) {
        ghosts->PausePlaying();
        if (timer != nullptr) {
            timer->StopTimer(nullptr);
        }
        SetPlayButtonText("REPLAY");
        return;
    }
    if (Level* level = CurrentLevel()) {
        ghosts->SetFinishPoint(GhostFinishPose(*level));
    }
    GameRecord& record = *recorder->GetGameRecord();
    // Stamped before the copy is made, so the ghost's record carries the stamp too. The ghost
    // plays the copy, and the recorder's own record stays available for the next press.
    DebugRun::StampRun(record, timer);
    ghosts->UnloadGameRecords();
    VexaTarget* ghost = ghosts->LoadGameRecord(DebugRun::CopyOf(record), true, VexaSphereModels::Tolvin, true,
                                               std::string(REPLAY_NAME), false);
    playbackGhost = ghost;
    ghosts->StartPlaying();
    FollowGhost(ghost);
    if (timer != nullptr) {
        timer->ResetTimer();
        timer->StartTimer(nullptr);
    }
    SetPlayButtonText("STOP");
}

// Serves the replay of a run and the joined playback alike, since both go through the same ghost
// player; the index is not needed.
void StateDebugRacesGame::GameRecordPlayer_OnWillFinishPlaying(int) {
    if (DromelX::GameTimer* timer = RunTimer()) {
        timer->StopTimer(nullptr);
    }
    SetPlayButtonText("REPLAY");
}

void StateDebugRacesGame::DestroyPlayback() {
    if (CompositeLevel* course = playbackLevel.Get()) {
        course->Destroy();
    }
    // Cleared at once, so a loaded event that still arrives for the old course no longer matches
    // and is ignored.
    playbackLevel = nullptr;
}

// Undoes what a replay or playback set up: course, ghosts and recording go, and the placed segment
// and the records panel come back. The segment is activated before GameReset and GameStart, so the
// new run begins on a level that is active again.
void StateDebugRacesGame::OnRestartButton() {
    DestroyPlayback();
    if (GameRecordPlayer* ghosts = shared.gameRecordPlayer.Get()) {
        ghosts->UnloadGameRecords();
    }
    playbackGhost = nullptr;
    if (GameRecorder* recorder = shared.gameRecorder.Get()) {
        recorder->ResetRecording();
    }
    if (Level* level = CurrentLevel()) {
        level->GetGameObject()->SetActive(true);
    }
    if (DebugRacesUI* panel = debugRacesUI.Get(); panel != nullptr && panel->existingRecordsPanel) {
        panel->existingRecordsPanel->SetActive(true);
    }
    GameReset();
    GameStart();
}

// A playback is watched and not driven, so the recording is dropped, the ball deactivated and the
// placed segment hidden before the course is built. OnRestartButton brings the segment back.
void StateDebugRacesGame::StartPlayback(const std::vector<int>& levels, const std::vector<int>& recordings) {
    if (GameRecorder* recorder = shared.gameRecorder.Get()) {
        recorder->ResetRecording();
    }
    GameReset();
    if (Gameplay* g = gameplay()) {
        g->Deactivate();
    }
    DestroyPlayback();
    // Kept as members because Playback_OnLoaded needs them later, when the caller's lists may be
    // gone.
    playbackLevels = levels;
    playbackRecordings = recordings;
    if (Level* placed = CurrentLevel()) {
        placed->GetGameObject()->SetActive(false);
    }

    CompositeLevel* course = CompositeLevel::Create(COURSE_NAME);
    playbackLevel = course;
    const auto add = [course](int id, int version, const char* prefix) {
        if (Level* part = ResourceHandler::LoadLevel(id, version, prefix)) {
            part->id = id;
            part->version = version;
            part->prefix = prefix;
            course->AddLevel(part);
        }
    };
    // The start segment goes in first and the chosen ones follow in order: levels {4, 7} give the
    // parts start, 4, 7. Playback_OnLoaded counts on this order when it pairs records with parts.
    add(RacesRules::START_ID, RacesRules::START_VERSION, RacesRules::START_PREFIX);
    for (int id : levels) {
        add(id, debugController.segmentVersion, RacesRules::SEGMENT_PREFIX);
    }
    ForwardSoundEmitters(*course);
    engine::Ref<CompositeLevel> ref(course);
    // Subscribed before Init, so that a course which finishes loading inside that call is not
    // missed. A restart or another playback may replace the course in the meantime, hence the
    // check that it is still the current one.
    WhenLoaded(*course, [this, ref] {
        if (ref && playbackLevel.Get() == ref.Get()) {
            Playback_OnLoaded();
        }
    });
    course->Init(Vector3::Zero(), engine::Quaternion::Identity(), true);
    if (GameRecordPlayer* ghosts = shared.gameRecordPlayer.Get()) {
        ghosts->SetFinishPoint(GhostFinishPose(*course));
    }
    if (DebugRacesUI* panel = debugRacesUI.Get(); panel != nullptr && panel->existingRecordsPanel) {
        panel->existingRecordsPanel->SetActive(false);
    }
}

void StateDebugRacesGame::Playback_OnLoaded() {
    CompositeLevel* course = playbackLevel.Get();
    GameRecordPlayer* ghosts = shared.gameRecordPlayer.Get();
    if (course == nullptr || ghosts == nullptr) {
        return;
    }
    // Part 0 is the start segment, and the chosen segment at position i is part i + 1.
    const std::vector<Level*> parts = course->levels;
    auto joined = std::make_shared<CompositeGameRecord>();
    // The start segment ships one run per start version; any of them leads into the first race segment.
    const int startVersion = engine::Random::Range(1, START_RECORD_VERSIONS + 1);
    std::string missing;
    const auto join = [&](int id, int version, const char* prefix, const std::string& name, size_t part) {
        std::shared_ptr<GameRecord> record = GameRecordsHandler::LoadGameRecordFromResources(id, version, prefix, name);
        // A missing or invalid record, or one without a part to lie on, is noted and the joining
        // goes on, so that the log can name all of them at once.
        if (!record || !record->isValid() || part >= parts.size()) {
            missing += (missing.empty() ? "" : ", ") + ResourceHandler::GetLevelResourceName(id, version, prefix) +
                       " record " + name;
            return;
        }
        joined->AddGameRecord(record, parts[part]);
    };
    join(RacesRules::START_ID, startVersion, RacesRules::START_PREFIX, "1", 0);
    // Ends with the shorter list: three levels and two recordings join two race segments after the
    // start.
    for (size_t i = 0; i < playbackRecordings.size() && i < playbackLevels.size(); ++i) {
        join(playbackLevels[i], debugController.segmentVersion, RacesRules::SEGMENT_PREFIX,
             std::to_string(playbackRecordings[i]), i + 1);
    }
    ghosts->UnloadGameRecords();
    playbackGhost = nullptr;
    // One missing record cancels the whole playback, as the joined run would have a gap. The old
    // ghosts are unloaded by then and playbackGhost stays null, while the course remains until a
    // restart or the next playback.
    if (!missing.empty()) {
        engine::Log::Error("[StateDebugRacesGame] No playback: missing records of ", missing);
        return;
    }
    // Comes after the last AddGameRecord and before the ghost is loaded, so it works on the
    // complete set of records.
    joined->Prepare();
    ghosts->SetFinishPoint(GhostFinishPose(*course));
    VexaTarget* ghost =
        ghosts->LoadGameRecord(joined, true, VexaSphereModels::Cat, true, std::string(REPLAY_NAME), false);
    if (ghost == nullptr) {
        engine::Log::Error("[StateDebugRacesGame] The joined record could not be played");
        return;
    }
    playbackGhost = ghost;
    ghosts->StartPlaying();
    FollowGhost(ghost);
}

} // namespace Vexa
