/*
 * Runs one race from the paid entry to the return to the menu. Enter checks the assets, builds the
 * course and waits for its OnLoaded; that handler makes the opponents, resets the field and starts
 * the countdown, whose end starts the run. Each frame ranks the racers, and the player's rank at
 * the finish goes to the finish mediator as the place to pay. allVexaTargets is reordered by that
 * ranking, while shared.opponentsVexaTargets keeps creation order and shares its indices with the
 * views and controllers. The entry price can be refunded until the opponents' model has loaded.
 */
#include "races/racing/StateGameRaces.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/PhysicalOpponent.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/SphereSoundController.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/InternetConnection.h"
#include "core/Localization.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "core/UserPrefs.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/StateMenu.h"
#include "level/FinishGate.h"
#include "level/LevelManager.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"
#include "level/Spawnpoints.h"
#include "races/ml/MLCourse.h"
#include "races/ml/MLSphereAgentVXInterface.h"
#include "races/ml/VXMLEnvironmentModel.h"
#include "races/ml/VXMLLevelDataProvider.h"
#include "races/racing/MediatorGameFinishRaces.h"
#include "races/records/GameRecordPlayer.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinsDisplay.h"
#include "ui/GameStartCountdown.h"
#include "ui/HudButtons.h"
#include "ui/InGameSpheres.h"
#include "ui/InGameWarningLabel.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/SphereSprites.h"
#include "ui/UI.h"
#include "ui/UIPublicEvents.h"
#include "ui/screens/career/ScreenPause.h"

namespace Vexa {

using engine::Quaternion;
using engine::Vector3;
using GA = GameAnalyticsController;

namespace {

int CameraMode(CameraOperator::Mode mode) {
    return static_cast<int>(mode);
}

int LastUnlockedLevel(const Economy* e) {
    return e != nullptr ? e->GetLastUnlockedLevel() : 0;
}

} // namespace

StateGameRaces::StateGameRaces(StateMachine& stateMachine, SharedData& shared) : StateGameBase(stateMachine, shared) {}

// Created on first use. It times the current course segment and restarts at each new spawnpoint,
// apart from the economy's game time that gives the race result.
DromelX::GameTimer* StateGameRaces::Timer() {
    if (!cpTimer) {
        cpTimer = DromelX::GameTimer::Create("cpTimer");
    }
    return cpTimer.Get();
}

// --- policy and the course ---

StateGameBase::RunPolicy StateGameRaces::Policy() const {
    RunPolicy p;
    p.gates = false; // the race ends at the finish platform's trigger, not at a gate
    p.keys = false;
    p.pauseQuit = true;
    return p;
}

Level* StateGameRaces::RunLevel() const {
    return currentLevel.Get();
}

std::vector<int> StateGameRaces::NextSegmentCandidates() const {
    const RacesCourse course = RacesRules::CourseFor(GA::racesVersion);
    // The number of races played selects the candidates, so the set stays the same from the check
    // in IsPlayable to the draw in Enter; without an economy it counts as 0.
    const int played = shared.economy ? shared.economy->GetTotalRacesPlayed() : 0;
    return RacesRules::SegmentCandidates(played, course.segments, course.cycle);
}

// Checks each candidate segment, not just the ones that will be raced, because the draw comes
// later in Enter and may pick any of them.
bool StateGameRaces::IsPlayable() const {
    const RacesCourse course = RacesRules::CourseFor(GA::racesVersion);
    if (!ResourceHandler::LevelExists(RacesRules::START_ID, RacesRules::START_VERSION, RacesRules::START_PREFIX)) {
        return false;
    }
    for (int id : NextSegmentCandidates()) {
        if (!ResourceHandler::LevelExists(id, course.segmentVersion, RacesRules::SEGMENT_PREFIX)) {
            return false;
        }
    }
    return PrefabLibrary::Exists(VXMLEnvironmentModel::TEMPLATE_PATH);
}

OrientedPoint StateGameRaces::GetStartLocation(int pos) const {
    const Level* level = currentLevel.Get();
    return level != nullptr ? MLCourse::RaceStartSlot(*level, pos) : OrientedPoint::zero();
}

OrientedPoint StateGameRaces::StartPose() const {
    return GetStartLocation(playerStartPos);
}

OrientedPoint StateGameRaces::FinishPose(Vector3 local) const {
    const Level* level = currentLevel.Get();
    return level != nullptr ? MLCourse::RaceFinishPose(*level, local) : OrientedPoint::zero();
}

// --- entering ---

void StateGameRaces::Enter() {
    StateGameBase::Enter();
    paidTickets = paidRVTickets = 0;
    if (StateMenu* menu = stateMachine.GetState<StateMenu>(StateId::Menu)) {
        paidTickets = menu->racesEntryPayment.tickets;
        paidRVTickets = menu->racesEntryPayment.rvTickets;
        // The payment moves from the menu into this state, so a later entry cannot refund the same
        // price again.
        menu->racesEntryPayment = {};
    }
    raceFinished = false;
    finishRaces.reset();
    returnToMenu = false;
    if (!IsPlayable()) {
        // Checked before anything is torn down: the career window and the ball stay as the menu left them.
        engine::Log::Error("[StateGameRaces] The race cannot start: its course or its opponents are missing");
        RefundEntry();
        Notify(RACE_CANNOT_START_TEXT, LABEL_WHITE);
        // The change of state waits for the next Update, so Enter does not switch states while it
        // is itself being entered.
        returnToMenu = true;
        return;
    }
    BeginRun(CameraMode(CameraOperator::Mode::gameStartRaces));
    Timer()->ResetTimer();
    if (currentVexaTarget != nullptr) {
        currentVexaTarget->inRace = true;
        currentVexaTarget->inRaceView = currentSphereView();
        currentVexaTarget->inRaceFinished = false;
    }
    ShowModeHud();
    if (LevelManager* m = levelManager()) {
        m->UnloadAllLevels();
    }
    // Drawn before the course exists because both the player's pose and the opponents' slots are
    // derived from it once the level has loaded.
    playerStartPos = engine::Random::Range(0, RacesRules::SLOTS);

    const RacesCourse course = RacesRules::CourseFor(GA::racesVersion);
    segmentVersion = course.segmentVersion;
    chosenSegments = RacesRules::DrawSegments(NextSegmentCandidates());
    std::string missing;
    CompositeLevel* level = MLCourse::CreateRaceCourse(chosenSegments, segmentVersion, &missing);
    // A null course means a segment failed to load although IsPlayable found it; missing then
    // names it for the log.
    if (level == nullptr) {
        FailToStart("the course segments " + missing + " could not be loaded");
        return;
    }
    currentLevel = level;
    engine::Ref<CompositeLevel> ref(level);
    // Subscribed before Init, so a load that completes inside Init is still heard. The comparison
    // with currentLevel ignores a late signal from a course that has been replaced or dropped.
    const engine::EventToken loaded = level->OnLoaded.Add([this, ref] {
        if (ref && ref.Get() == currentLevel.Get()) {
            CurrentLevel_OnLoaded();
        }
    });
    const engine::EventToken emitters =
        level->OnSoundEmitterCreated.Add([this](SoundEmitter* emitter) { Level_OnSoundEmitterCreated(emitter); });
    // Holds a reference and both tokens, so it can be called after the course has gone and then
    // does nothing.
    levelUnbind = [ref, loaded, emitters] {
        if (ref) {
            ref.Get()->OnLoaded.Remove(loaded);
            ref.Get()->OnSoundEmitterCreated.Remove(emitters);
        }
    };
    level->Init(Vector3::Zero(), Quaternion::Identity(), true);
    finishPlatform = MLCourse::PlaceRaceFinishPlatform(*level); // its trigger across the end of the track
    if (auto* ga = GA::Instance()) {
        ga->LogRacesInteraction(GA::RacesInteraction::RaceStart, LastUnlockedLevel(economy()));
    }
}

// For failures after BeginRun, when the run has to be taken down through Quit. The early exit in
// Enter refunds without it because nothing has been built yet.
void StateGameRaces::FailToStart(const std::string& reason) {
    engine::Log::Error("[StateGameRaces] The race cannot start: ", reason, "; back to the menu");
    RefundEntry();
    Notify(RACE_CANNOT_START_TEXT, LABEL_WHITE);
    Quit();
}

void StateGameRaces::RefundEntry() {
    if (Economy* e = economy()) {
        // The lobby took the price before the state could see its course: give it back.
        if (paidTickets > 0) {
            e->AddTickets(paidTickets, 0);
        }
        if (paidRVTickets > 0) {
            e->AddRVTickets(paidRVTickets);
        }
        e->Save();
    }
    // Zeroed after the refund so that a second failure in the same entry credits nothing.
    paidTickets = paidRVTickets = 0;
}

void StateGameRaces::CurrentLevel_OnLoaded() {
    CompositeLevel* level = currentLevel.Get();
    // The load can complete after the player has begun to leave; building opponents then would
    // leave them without a race.
    if (level == nullptr || leaving) {
        return;
    }
    if (GameRecordPlayer* ghosts = GameRecordPlayer::instance.Get()) {
        ghosts->SetFinishPoint(FinishPose(FINISH_ANIMATION_POINT));
    }
    // The camera operator gets a pointer to this vector, not a copy, so the vector is filled first
    // and must stay unchanged while the pointer is set. DestroyRunLevel takes the pointer back
    // before it clears the paths.
    worldCameraPaths.clear();
    for (const auto& path : level->GetCameraPaths(engine::Space::World)) {
        if (path) {
            worldCameraPaths.push_back(*path);
        }
    }
    Gameplay* g = gameplay();
    if (g != nullptr && g->GetCameraOperator() != nullptr) {
        g->GetCameraOperator()->SetCameraPaths(&worldCameraPaths);
    }
    LoadOpponents();
    // LoadOpponents returns nothing and reports failure by leaving model null. The test stands
    // before the paid amounts are zeroed, so this failure can still be refunded.
    if (model == nullptr) {
        FailToStart("the opponents' environment could not be loaded");
        return;
    }
    paidTickets = paidRVTickets = 0; // the race stands: what it cost stays spent
    // Puts the racers on their slots and the level in its starting state before the countdown
    // begins.
    Reset();
    StartCountdown(true);

    showingProgress = true;
    showingCoins = false;
    UI* u = ui();
    if (LevelProgressDisplayRaces* display = u != nullptr ? u->levelProgressDisplayRaces : nullptr) {
        ShowItem(display);
        display->ResetProgress();
        display->SetLabel("", LABEL_WHITE);
        display->HideSpheres();
        // Icon i belongs to entry i of shared.opponentsVexaTargets, the same index Update uses to
        // move it. The second bound guards against a shorter list of balls.
        for (size_t i = 0; i < shared.opponentsVexaTargets.size() && i < shared.opponentsSpheres.size(); ++i) {
            display->ShowOpponent(static_cast<int>(i), SphereSprites::GetSprite(shared.opponentsSpheres[i]));
            display->SetOpponentProgress(static_cast<int>(i), 0.0f, true);
        }
        display->ShowPlayerSphere(
            SphereSprites::GetSprite(economy() != nullptr ? economy()->GetSelectedSphere() : currentSphere.model));
    }
    startSpawnPoint = ToWorld(level->GetStartSpawnPoint(engine::Space::Self));
    SetActiveListeners(true);
    if (u != nullptr) {
        u->HideTransitionScreen(0.5f, nullptr);
    }
    NoNetManager::SetCurrentLevel(-1); // the course carries no career id
}

// --- opponents ---

void StateGameRaces::LoadOpponents() {
    // Clears what an earlier load left, including the ranking list, so the player must be added
    // after this call.
    UnloadOpponents();
    CompositeLevel* level = currentLevel.Get();
    if (level == nullptr) {
        return;
    }
    // The player is ranked together with the opponents but is kept out of
    // shared.opponentsVexaTargets, which holds only the others.
    allVexaTargets.emplace_back(currentVexaTarget);
    Economy* e = economy();
    // The last race's score steers the opponents' strength; without an economy the middle value
    // 0.5 stands in.
    const float lastScore = e != nullptr ? e->GetRacesScore(1) : 0.5f;
    opponentsScoreMinMax = {0.0f, 1.0f};
    engine::GameObject* object = ResourceHandler::LoadMLVXEnvironmentModel();
    model = object != nullptr ? object->GetComponent<VXMLEnvironmentModel>() : nullptr;
    if (model == nullptr) {
        // A loaded object without the component would stay in the scene with nobody owning it.
        if (object != nullptr) {
            engine::Object::Destroy(object);
        }
        return;
    }
    model->Init(VXMLEnvironmentModel::AgentVersion::v1);
    MLCourse::MeasurePaths(*model, level->GetCameraPaths(engine::Space::World));
    auto provider = std::make_shared<VXMLLevelDataProvider>(level);
    model->returnPlayerSpawnPoint = true;
    if (currentVexaTarget != nullptr) {
        model->AddRealPlayer(currentVexaTarget);
    }
    if (shared.opponentsNames.size() < static_cast<size_t>(RacesRules::OPPONENTS) ||
        shared.opponentsSpheres.size() < static_cast<size_t>(RacesRules::OPPONENTS)) {
        shared.UpdateOpponentsDetails(); // a race entered without the lobby still names its opponents
    }
    const RacesCourse course = RacesRules::CourseFor(GA::racesVersion);
    // Computed once and passed as both handicap arguments below, so the opponents of a race share
    // one value.
    opponentsHandicap = RacesRules::OpponentHandicap(course, lastScore);
    Gameplay* g = gameplay();
    CameraOperator* camera = g != nullptr ? g->GetCameraOperator() : nullptr;
    engine::Camera* gameCamera = camera != nullptr ? camera->theCamera.Get() : nullptr;
    const std::vector<int> slots = RacesRules::OpponentSlots(playerStartPos);
    shared.opponentsVexaTargets.clear();
    for (size_t i = 0; i < slots.size(); ++i) {
        VexaTarget* target = model->AddFollowAgent(opponentsHandicap, opponentsHandicap, gameCamera);
        // A failed opponent is skipped before anything is added, so the views, controllers and
        // targets still have matching indices; the race goes on with fewer.
        if (target == nullptr) {
            engine::Log::Error("[StateGameRaces] Opponent ", i, " could not be made");
            continue;
        }
        const OrientedPoint slot = GetStartLocation(slots[i]);
        if (MLSphereAgentVXInterface* agent = VXMLEnvironmentModel::AgentOf(target)) {
            agent->SetStartSpawnPoint(slot);
            agent->SetCurrentSpawnPoint(slot);
        }
        // The conditional yields a temporary string, and binding it to the reference keeps it
        // alive until the end of this iteration. An opponent without an entry gets an empty name.
        const std::string& name = i < shared.opponentsNames.size() ? shared.opponentsNames[i] : std::string();
        const VexaSphereModels sphere =
            i < shared.opponentsSpheres.size() ? shared.opponentsSpheres[i] : VexaSphereModels::OldBall;
        target->playerName = name;
        target->inRace = true;
        VisualSphereView* view = SphereManager::CreateVisualSphere(sphere, false, name);
        VisualSphereGameController* controller = nullptr;
        // An opponent without a view still races, it just has nothing to show.
        if (view != nullptr) {
            controller = SphereManager::PrepareForGame(view);
            if (controller != nullptr) {
                controller->SetVexaTarget(target);
            }
            if (PhysicalOpponent* body = target->physicalOpponent.Get()) {
                body->visualSphere = controller;
            }
            view->GetGameObject()->SetActive(true);
        }
        // Added even when null, so that index i means the same opponent in the views, the
        // controllers and the shared targets. Readers must test the entry before using it.
        opponentsViews.emplace_back(view);
        opponentsControllers.emplace_back(controller);
        // Keyed by the ball because ShowOpponentsAtStart needs the slot again on each reset.
        opponentsStartLocations[target] = slot;
        allVexaTargets.emplace_back(target);
        shared.opponentsVexaTargets.emplace_back(target);
    }
    // The level is announced only after the agents exist and have their start slots.
    model->OnLevelLoaded(provider);
    BindEvent(model, model->OnAgentFinished, [this](VexaTarget* target) { Model_OnAgentFinished(target); });
}

// Called before a new load, when the course is destroyed and on exit. A repeated call finds model
// null and the lists empty, so it destroys nothing twice.
void StateGameRaces::UnloadOpponents() {
    if (model != nullptr) {
        for (const auto& view : opponentsViews) {
            if (view) {
                engine::Object::Destroy(view.Get()->GetGameObject());
            }
        }
        // The model lets go of its references before its object is destroyed, and the pointer is
        // cleared at once because other methods take a null model to mean no opponents.
        model->ReleaseReferences();
        engine::Object::Destroy(model->GetGameObject());
        model = nullptr;
    }
    opponentsViews.clear();
    opponentsControllers.clear();
    allVexaTargets.clear();
    opponentsStartLocations.clear();
    if (GameRecordPlayer* ghosts = GameRecordPlayer::instance.Get()) {
        ghosts->UnloadGameRecords();
    }
}

// --- the start line and the countdown ---

void StateGameRaces::Reset() {
    StateGameBase::Reset();
    if (UI* u = ui(); u != nullptr && u->buttonGameSpheres != nullptr) {
        u->buttonGameSpheres->SetOccupiedSlots(0, 0.0f);
    }
    Timer()->ResetTimer();
    if (CompositeLevel* level = currentLevel.Get()) {
        level->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
        // Keys are switched off to match Policy, which plays races without them; coins stay
        // collectable.
        level->SetActiveCollectableKeys(false);
        level->SetEnablePhysics(true);
        // The level is put back first and started afterwards, so that the start acts on a fresh
        // course.
        level->ResetLevel();
        level->StartLevel();
    }
    if (Gameplay* g = gameplay()) {
        g->SetCameraMode(CameraMode(CameraOperator::Mode::gameStartRaces));
    }
    RefreshRestartLevelButton(false);
    if (GameRecordPlayer* ghosts = GameRecordPlayer::instance.Get()) {
        ghosts->StopPlaying();
    }
    ShowOpponentsAtStart();
}

void StateGameRaces::ShowOpponentsAtStart() {
    if (model != nullptr) {
        // The agents stay inactive on their slots through the countdown; OnRunStarted wakes them.
        model->ActivateAgents(false);
        model->ResetAgentPositions();
    }
    for (size_t i = 0; i < shared.opponentsVexaTargets.size(); ++i) {
        VexaTarget* target = shared.opponentsVexaTargets[i].Get();
        if (target == nullptr) {
            continue;
        }
        target->inRaceFinished = false;
        // A negative time means still racing. The finish mediator tests for it and draws a time
        // for such an opponent, so 0 would pass for a real result.
        target->inRaceFinishTime = -1.0f;
        target->levelStartToFinishProgress = 0.0f;
        if (auto it = opponentsStartLocations.find(target); it != opponentsStartLocations.end()) {
            // The standings are computed from this field, so it is set to the slot at once;
            // otherwise the first ranking could use a position from before the reset.
            target->position = it->second.position;
        }
        target->GetGameObject()->SetActive(true);
        if (i < opponentsControllers.size() && opponentsControllers[i]) {
            opponentsControllers[i].Get()->StopAnimations();
        }
        if (i < opponentsViews.size() && opponentsViews[i]) {
            opponentsViews[i].Get()->GetGameObject()->SetActive(true);
        }
    }
}

void StateGameRaces::StartCountdown(bool longCountdown) {
    gameState = GameState::countdown;
    // Ends an earlier countdown, so that two sequences cannot both call Start.
    countdownSequence.Kill();
    countdownSequence = MakeStartCountdown(longCountdown, COUNTDOWN_LEAD, COUNTDOWN_STEP, [this] { Start(); });
}

void StateGameRaces::StopCountdown() {
    StopStartCountdown(countdownSequence, countdownResume);
}

// Runs at the end of the countdown. It gives the player control and then asks the base class for
// the run, which is under way only when OnRunStarted is called.
void StateGameRaces::Start() {
    if (leaving) {
        return;
    }
    sphereStarted = false;
    if (Gameplay* g = gameplay()) {
        g->Activate();
        g->SetInteractable(true);
    }
    SphereSoundController::pitchScale = 1.1f;
    if (SoundController* sound = soundController()) {
        sound->OnSphereStartMoving();
    }
    // The pending flag keeps a second call from asking for another run while the first request is
    // unanswered. RunTimerStartCounts clears it.
    if (gameState != GameState::runInProgress && !runStartPending) {
        runStartPending = true;
        StartRun();
    }
}

// Tells whether a start of the run timer is the one Start asked for. The flag is used up by the
// first answer, so later timer starts return false, and a request that comes through after the
// player has begun to leave is refused too.
bool StateGameRaces::RunTimerStartCounts() {
    if (!runStartPending) {
        return false;
    }
    runStartPending = false;
    return !leaving && (gameState == GameState::countdown || gameState == GameState::runNotStarted);
}

void StateGameRaces::OnRunStarted() {
    // Ghosts, segment clock and agents start together here and not in Start, so none of them runs
    // ahead of the run timer.
    if (GameRecordPlayer* ghosts = GameRecordPlayer::instance.Get()) {
        ghosts->StartPlaying();
    }
    Timer()->ResetTimer();
    Timer()->StartTimer(nullptr);
    if (model != nullptr) {
        model->ActivateAgents(true);
    }
}

// --- the frame and the standings ---

void StateGameRaces::Update() {
    if (returnToMenu) {
        // Cleared before the change so it is requested once. The base update is skipped because
        // the failed entry built no run to update.
        returnToMenu = false;
        if (stateMachine.IsCurrent(StateId::GameRaces)) {
            ChangeToMenu();
        }
        return;
    }
    StateGameBase::Update();
    // Stands before the return below, so opponents keep being ranked after the player has
    // finished; only the progress display stops then.
    UpdateTargetsProgress();
    UI* u = ui();
    LevelProgressDisplayRaces* display = u != nullptr ? u->levelProgressDisplayRaces : nullptr;
    CompositeLevel* level = currentLevel.Get();
    if (!showingProgress || gameState == GameState::runFinished || display == nullptr || level == nullptr) {
        return;
    }
    if (currentVexaTarget != nullptr) {
        display->SetProgress(level->GetStartToFinishProgress(currentVexaTarget->GetTransform()->GetPosition()));
    }
    for (size_t i = 0; i < shared.opponentsVexaTargets.size(); ++i) {
        if (const VexaTarget* target = shared.opponentsVexaTargets[i].Get()) {
            display->SetOpponentProgress(static_cast<int>(i), target->levelStartToFinishProgress, false);
        }
    }
}

void StateGameRaces::UpdateTargetsProgress() {
    const CompositeLevel* level = currentLevel.Get();
    if (level == nullptr || allVexaTargets.empty()) {
        return;
    }
    std::vector<VexaTarget*> targets;
    targets.reserve(allVexaTargets.size());
    for (const auto& ref : allVexaTargets) {
        VexaTarget* target = ref.Get();
        // Balls that no longer exist are left out here and so drop off the list when it is
        // reassigned below.
        if (target == nullptr) {
            continue;
        }
        // A finished opponent is held at 1, so whatever its ball does after the line cannot lower
        // its progress.
        target->levelStartToFinishProgress =
            target->inRaceFinished ? 1.0f : level->GetStartToFinishProgress(target->position);
        targets.push_back(target);
    }
    RacesRules::RankByProgress(targets);
    // Stores the ranked order back, so this list must not be indexed by opponent number.
    allVexaTargets.assign(targets.begin(), targets.end());
}

void StateGameRaces::Model_OnAgentFinished(VexaTarget* target) {
    // Only the first signal counts; a repeated one would overwrite the finish time with a later
    // one.
    if (target == nullptr || target->inRaceFinished) {
        return;
    }
    target->inRaceFinished = true;
    // Read from the same clock as the player's time, so the two can be compared in the results
    // table.
    target->inRaceFinishTime = economy() != nullptr ? economy()->GetGameTimeInSeconds() : 0.0f;
    // The controller is found by its place in the shared list, since allVexaTargets changes order
    // from frame to frame.
    for (size_t i = 0; i < shared.opponentsVexaTargets.size(); ++i) {
        if (shared.opponentsVexaTargets[i].Get() == target && i < opponentsControllers.size() &&
            opponentsControllers[i]) {
            opponentsControllers[i].Get()->StartFinishAnimation(FinishPose(FINISH_ANIMATION_POINT));
        }
    }
}

// --- checkpoints and falls ---

void StateGameRaces::RecordSegmentTime(int segment) {
    Economy* e = economy();
    // Segments are numbered from 1 like the spawnpoints: segment 2 is chosenSegments[1]. Number 0
    // or one beyond the drawn segments records nothing.
    if (e == nullptr || segment < 1 || segment > static_cast<int>(chosenSegments.size())) {
        return;
    }
    e->AddRacesLevelTime(chosenSegments[static_cast<size_t>(segment - 1)], segmentVersion, Timer()->GetTime(3));
    e->Save(); // on disk as soon as it is run
}

void StateGameRaces::Gameplay_OnSpawnpointReached(engine::Collider* collider) {
    CompositeLevel* level = currentLevel.Get();
    // While spawnpoints are inactive the player gets the warning and nothing else changes: the
    // previous spawnpoint stays in force and the segment clock runs on.
    if (!NoNetManager::spawnpointsActive()) {
        if (UI* u = ui(); u != nullptr && u->inGameWarningLabel != nullptr) {
            u->inGameWarningLabel->SetLabel("NO INTERNET\nCONNECTION", {1, 0, 0, 1});
            u->inGameWarningLabel->Show(false);
        }
        return;
    }
    if (level == nullptr || !level->HaveSpawnpoint(collider)) {
        return;
    }
    // Read before TakeSpawnpoint, which updates the number.
    const int previous = respawns.currentSpawnpointNumber;
    TakeSpawnpoint(level, collider);
    const int n = respawns.currentSpawnpointNumber;
    if (n == previous) {
        return; // a respawn on the spawnpoint touches it again: its segment's clock runs on, falls included
    }
    // Going from 2 to 3 records segment 2. Jumping from 1 to 3 records nothing, because the clock
    // then covers more than one segment, and a previous number of 0 has no segment to record. The
    // clock restarts in each case.
    if (previous > 0 && n == previous + 1) {
        RecordSegmentTime(previous);
    }
    Timer()->ResetTimer();
    Timer()->StartTimer(nullptr);
    Notify(Localised(&Localization::txtCheckpoint, "CHECKPOINT"), LABEL_WHITE);
    if (Gameplay* g = gameplay()) {
        // A later fall brings the ball back to this pose.
        g->spawnPoint = ToWorld(level->GetBallSpawnPoint(collider));
    }
    if (model != nullptr && currentVexaTarget != nullptr) {
        model->OnSphereAgentSpawnpointReached(currentVexaTarget, collider, true);
    }
    respawns.currentSpawnpointDeaths = 0;
    Haptic();
}

// The segment clock and the run timer are not touched, so a fall costs the time it takes.
void StateGameRaces::OnFall() {
    CountFall();
    if (Gameplay* g = gameplay()) {
        g->Respawn(RESPAWN_CAMERA_OFFSET);
    }
    RefreshRestartLevelButton(false);
    respawns.userUsedUIRespawnButton = false;
}

// A race offers no skipping, so the button and its help are hidden whatever the player's progress,
// and the answer is false.
bool StateGameRaces::RefreshSkipForwardButton(bool instant) {
    UI* u = ui();
    if (u != nullptr && u->buttonSkip != nullptr) {
        u->buttonSkip->Hide(instant);
        u->buttonSkip->SetFree(GetUserSkipsCount() == 0);
    }
    if (u != nullptr && u->screenSkipForwardHelp != nullptr) {
        u->screenSkipForwardHelp->Hide(instant);
    }
    return false;
}

void StateGameRaces::RefreshRestartLevelButton(bool instant) {
    if (UI* u = ui(); u != nullptr && u->buttonRestartLevel != nullptr) {
        u->buttonRestartLevel->Hide(instant);
        u->buttonRestartLevel->SetFree(UserPrefs::GetInt("RestartLevelCount", 0) == 0);
    }
}

// --- the finish ---

void StateGameRaces::Gameplay_OnFinishReached() {
    CompositeLevel* level = currentLevel.Get();
    // The ball may touch the finish trigger again while it is being stopped; the state is
    // runFinished by then, so only the first touch pays.
    if (gameState != GameState::runInProgress || level == nullptr) {
        return;
    }
    // Tells OnQuit that leaving from here on is not a race given up.
    raceFinished = true;
    if (FinishPlatformRaces* platform = finishPlatform.Get()) {
        platform->PlayFinishParticles();
    }
    if (Gameplay* g = gameplay()) {
        g->StopSphere(true, FinishPose(FINISH_STOP_POINT));
        g->SetCameraMode(CameraMode(CameraOperator::Mode::gameFinishRaces));
    }
    const int spawnpoints = static_cast<int>(level->spawnpoints.size());
    // No spawnpoint follows the last segment, so its time is recorded here. With three spawnpoints
    // the current number must be 3; a player who missed the last one has no clean time for it.
    // This has to come before the number is overwritten below.
    if (respawns.currentSpawnpointNumber > 0 && respawns.currentSpawnpointNumber == spawnpoints) {
        RecordSegmentTime(respawns.currentSpawnpointNumber);
    }
    respawns.currentSpawnpointNumber = FINISH_SPAWNPOINT;
    gameState = GameState::runFinished;
    HideRunHud(true);
    if (UI* u = ui()) {
        HideItems(false, {u->buttonRestartLevel, u->levelProgressDisplayRaces});
    }
    // The rank from the latest standings update. Without a player ball the last place is assumed.
    const int place = currentVexaTarget != nullptr ? currentVexaTarget->inRacePosition : RacesRules::SLOTS;
    // Created after the state is runFinished and the HUD is hidden. If the state is left first,
    // OnExit calls EndOnLeave, which empties this callback so that it does not quit a second time.
    finishRaces = MediatorGameFinishRaces::Create(shared, place, opponentsScoreMinMax, shared.opponentsVexaTargets,
                                                  [this] { OnFinishContinue(); });
}

void StateGameRaces::OnFinishContinue() {
    DromelX::TimeUtils::SetTimeScale(1.0f);
    // Quits only while the races are still the current state, so a continuation that comes late
    // does not disturb another one.
    if (stateMachine.IsCurrent(StateId::GameRaces)) {
        Quit();
    }
}

// --- pause, background ---

void StateGameRaces::Pause(bool state) {
    // A countdown has no run timer yet, so its sequence is paused directly. A running race goes
    // through the economy first and pauses the rest in PauseContinue; in other states the call
    // does nothing.
    if (gameState == GameState::countdown) {
        PauseStartCountdown(state, countdownSequence, countdownResume, elapsed, COUNTDOWN_RESUME_DELAY);
    } else if (gameState == GameState::runInProgress) {
        if (economy() != nullptr) {
            economy()->PauseRun(state, [this](bool paused) { PauseContinue(paused); });
        } else {
            PauseContinue(state);
        }
    }
}

void StateGameRaces::PauseContinue(bool state) {
    StateGameBase::PauseContinue(state);
    // The economy's answer may come after the race has ended; the clock and the ghosts must not be
    // started again then.
    if (gameState != GameState::runInProgress) {
        return;
    }
    GameRecordPlayer* ghosts = GameRecordPlayer::instance.Get();
    if (state) {
        Timer()->StopTimer(nullptr);
        if (ghosts != nullptr) {
            ghosts->PausePlaying();
        }
    } else {
        Timer()->StartTimer(nullptr);
        if (ghosts != nullptr) {
            ghosts->ContinuePlaying();
        }
    }
}

void StateGameRaces::SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus sessionStatus) {
    // A countdown running on in the background would start the race unseen: it waits behind the pause screen too.
    const auto status = Dromel::SessionManager::CurrentSessionStatus();
    const bool playing =
        status == Dromel::GameSessionStatus::LevelPlay || status == Dromel::GameSessionStatus::LevelFinish;
    if (playing && gameState == GameState::countdown) {
        UI* u = ui();
        // With the pause screen already visible the countdown is paused, so it is not paused a
        // second time.
        if (u == nullptr || u->screenPause == nullptr || !u->screenPause->isVisible) {
            Pause(true);
        }
        if (u != nullptr) {
            HideItems(true, {u->buttonGamePause});
            if (u->screenPause != nullptr) {
                u->screenPause->Show(true);
            }
        }
    }
    StateGameBase::SessionManager_OnApplicationEnteredBackground(sessionStatus);
}

void StateGameRaces::SessionManager_OnApplicationResumed(Dromel::GameSessionStatus sessionStatus) {
    StateGameBase::SessionManager_OnApplicationResumed(sessionStatus);
    // Back from the background a race stays paused behind the pause screen, and the record is saved again.
    StateGameRaces::SessionManager_OnApplicationEnteredBackground(sessionStatus);
}

// --- listeners, leaving ---

void StateGameRaces::OnListeners(bool active) {
    // Only binds; the false case does nothing here.
    if (!active) {
        return;
    }
    if (Gameplay* g = gameplay()) {
        BindEvent(g, g->OnFinishReached, [this] { Gameplay_OnFinishReached(); });
    }
}

void StateGameRaces::OnQuit() {
    // A race that reached the finish also leaves through Quit, and must not be logged as
    // abandoned.
    if (!raceFinished) {
        if (auto* ga = GA::Instance()) {
            ga->LogRacesInteraction(GA::RacesInteraction::RaceQuit, LastUnlockedLevel(economy()));
        }
    }
    StopCountdown();
    Timer()->ResetTimer();
}

void StateGameRaces::DestroyRunLevel() {
    // The opponents go first because their model was given a level data provider that refers to
    // this course.
    UnloadOpponents();
    if (Gameplay* g = gameplay(); g != nullptr && g->GetCameraOperator() != nullptr) {
        g->GetCameraOperator()->SetCameraPaths(nullptr); // the copies die with the course
    }
    worldCameraPaths.clear();
    if (levelUnbind) {
        // Handlers are removed while the course still exists, so its destruction cannot call back
        // into this state.
        levelUnbind();
        levelUnbind = nullptr;
    }
    if (FinishPlatformRaces* platform = finishPlatform.Get()) {
        engine::Object::Destroy(platform->GetGameObject());
    }
    finishPlatform = nullptr;
    if (CompositeLevel* level = currentLevel.Get()) {
        level->Destroy();
    }
    currentLevel = nullptr;
}

void StateGameRaces::OnExit() {
    StopCountdown();
    if (currentVexaTarget != nullptr) {
        currentVexaTarget->inRace = false;
        currentVexaTarget->inRaceView = nullptr;
    }
    // Repeats part of DestroyRunLevel, so leaving cleans up even if that has not run. Each step
    // tests its reference or finds an empty list, which makes the repetition harmless.
    UnloadOpponents();
    if (UI* u = ui()) {
        HideItems(false, {u->levelProgressDisplayRaces, u->buttonSkip, u->buttonRestartLevel});
    }
    if (FinishPlatformRaces* platform = finishPlatform.Get()) {
        engine::Object::Destroy(platform->GetGameObject());
    }
    finishPlatform = nullptr;
    if (levelUnbind) {
        levelUnbind();
        levelUnbind = nullptr;
    }
    if (finishRaces) {
        // If the mediator's own continuation caused this exit, it is already marked destroyed and
        // returns at once, and its keep pointer holds it past the reset below.
        finishRaces->EndOnLeave(); // a reward offered and not yet taken is the player's
        finishRaces.reset();
    }
    // Undoes the raised pitch from Start for a race left before the finish, where the mediator
    // never got to do it.
    SphereSoundController::pitchScale = 1.0f;
    showingProgress = false;
}

} // namespace Vexa
