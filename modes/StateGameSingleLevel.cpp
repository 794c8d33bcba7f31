#include "modes/StateGameSingleLevel.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/SphereSoundController.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/GameConfig.h"
#include "core/InternetConnection.h"
#include "core/Localization.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/GameCommon.h"
#include "flow/MediatorGameFinish.h"
#include "flow/StateGame.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/PushObjects.h"
#include "level/ResourceHandler.h"
#include "level/Spawnpoints.h"
#include "sdk/Haptics.h"
#include "services/AdController.h"
#include "services/AnalyticsController.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinsDisplay.h"
#include "ui/HudButtons.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/InGameSpheres.h"
#include "ui/InGameWarningLabel.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/StarsDisplay.h"
#include "ui/Screens.h"
#include "ui/UI.h"
#include "ui/UIButton.h"

#include <typeinfo>

namespace Vexa {

namespace {
const engine::Color WHITE{1, 1, 1, 1};
const engine::Color START_YELLOW{1.0f, 0.92156863f, 0.015686275f, 1.0f};

float Now() {
    return Dromel::SessionManager::TotalPlayTime();
}

/// Hides each present item (the interface may lack any of them).
template <typename... Items> void HideItems(bool instant, Items*... items) {
    const auto hide = [instant](UIItem* item) {
        if (item != nullptr) {
            item->Hide(instant);
        }
    };
    (hide(items), ...);
}

/// Shows an item. The interface builds some run displays with their object inactive while they still report
/// visible, and a visible item ignores Show: such an item is hidden first so that it really appears.
void ShowItem(UIItem* item) {
    if (item == nullptr) {
        return;
    }
    if (item->isVisible && !item->GetGameObject()->ActiveSelf()) {
        item->Hide(true);
    }
    item->Show(false);
}

void HapticMedium() {
    sdk::Haptics::Impact(sdk::ImpactStyle::Medium);
}
} // namespace

StateGameSingleLevel::StateGameSingleLevel(StateMachine& stateMachine, SharedData& shared)
    : StateGameBase(stateMachine, shared) {}

std::string StateGameSingleLevel::Localised(const std::string Localization::*field, const char* fallback) {
    Localization* l = Localization::instance();
    return l != nullptr ? l->*field : std::string(fallback);
}

VisualSphereView* StateGameSingleLevel::currentSphereView() const {
    SphereManager* spheres = sphereManager();
    return spheres != nullptr ? spheres->currentView.Get() : nullptr;
}

OrientedPoint StateGameSingleLevel::ToWorld(const OrientedPoint& p) const {
    Level* level = currentLevel.Get();
    if (level == nullptr) {
        return p;
    }
    engine::Transform* t = level->GetTransform();
    return OrientedPoint(t->GetLocalPosition(), t->GetLocalRotation()).TransformOrientedPoint(p);
}

bool StateGameSingleLevel::IsPlayable() const {
    return ResourceHandler::LevelExists(ChooseLevelID(), 1, LevelPrefix());
}

void StateGameSingleLevel::Notify(const std::string& text, engine::Color color) {
    UI* u = ui();
    if (u != nullptr && u->inGameNotificationLabel != nullptr) {
        u->inGameNotificationLabel->SetLabel(text, color);
        u->inGameNotificationLabel->Show(false);
    }
}

void StateGameSingleLevel::PrepareCollectables(Level& level) {
    level.PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
}

std::string StateGameSingleLevel::StartLabel() const {
    return Localised(&Localization::txtGo, "GO!");
}

void StateGameSingleLevel::LogChallengeStart() {
    Economy* e = economy();
    auto* a = AnalyticsController::Instance();
    if (e != nullptr && a != nullptr) {
        a->LogCLStart(e->GetLastChallengeLevel() + 1, e->GetLastUnlockedLevel(), e->GetLives(), e->GetSelectedSphere());
    }
}

// --- enter, exit ---

void StateGameSingleLevel::Enter() {
    StateGameBase::Enter();
    Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelPlay);
    quitting = false;
    waitingForRefillBalls = waitingForLeapForward = false;
    runStartSource = RunStartSource::Menu;
    runStartPending = false;
    currentSpawnpointNumber = -1;
    currentSpawnpointDeaths = 0;
    gameType = GameType::play;
    gameState = GameState::runNotStarted;
    countRespawns = countRestarts = 0;
    runCollectedCoins = runCollectedKeys = 0;
    finishMediator.reset();
    Gameplay* g = gameplay();
    currentVexaTarget = g != nullptr ? g->GetVexaTarget() : nullptr;
    if (economy() != nullptr) {
        currentSphere = economy()->GetCurrentUserSphere();
    }
    if (VisualSphereView* view = currentSphereView(); g != nullptr && view != nullptr) {
        g->SetVisualSphereGameController(SphereManager::PrepareForGame(view));
        view->GetGameObject()->SetActive(true);
    }
    if (g != nullptr) {
        g->SetMaxTopSpeed(GameConfig::TOPSPEED_MAX);
        g->SetTopSpeed(GameConfig::TOPSPEED_MAX);
        g->SetHandling(GameConfig::HANDLING_MAX);
        g->EnableCamera(true, currentVexaTarget);
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::gameStart));
    }
    if (UI* u = ui()) {
        HideItems(false, u->displayCoins, u->displayKeys, u->buttonGameSpheres);
        u->SetActiveDisplayRVTickets(false, -1, false);
        ShowItem(u->buttonGamePause);
    }
    if (g != nullptr) {
        for (engine::Camera* c : {g->cameraVexasphereUITransition.Get(), g->cameraVexasphereUIFinal.Get()}) {
            if (c != nullptr) {
                c->SetEnabled(false);
            }
        }
    }
    if (LevelManager* m = levelManager()) {
        m->UnloadAllLevels();
    }

    currentLevelID = ChooseLevelID();
    const std::string prefix = LevelPrefix();
    Level* level = ResourceHandler::LoadLevel(currentLevelID, 1, prefix);
    if (level == nullptr) {
        // The content has no such template: nothing was taken or granted yet, so the way back loses nothing.
        engine::Log::Error("[", LogName(), "] No level template ",
                           ResourceHandler::GetLevelResourceName(currentLevelID, 1, prefix),
                           " to play; back to the menu");
        currentLevel = nullptr;
        Quit();
        return;
    }
    currentLevel = level;
    level->id = -1;
    level->version = 1;
    level->OnSoundEmitterCreated.Add([this](SoundEmitter* emitter) { Level_OnSoundEmitterCreated(emitter); });
    level->GetGameObject()->SetName("Single Level " + ResourceHandler::GetLevelResourceName(currentLevelID, 1, prefix));
    for (engine::GameObject** platform : {&level->platformStart, &level->platformFinish}) {
        if (*platform != nullptr) {
            engine::Object::Destroy(*platform);
            *platform = nullptr;
        }
    }
    level->OnLoaded.Add([this] { CurrentLevel_OnLoaded(); });
    PrepareCollectables(*level);
    // The start pose seen from the finish point, lifted: with the start as pivot this puts the finish point at
    // LEVEL_HEIGHT above the origin, facing the world's forward axis.
    OrientedPoint pose = level->pointFinish.InverseTransformOrientedPoint(level->pointStart);
    pose.position = pose.position + engine::Vector3::Up() * LEVEL_HEIGHT;
    level->Init(pose.position, pose.rotation, true);
    if (UsesGates()) {
        PlaceGates(*level);
    }
}

void StateGameSingleLevel::PlaceGates(Level& level) {
    const auto place = [&level](float barrier, bool finish) -> FinishGate* {
        FinishGate* gate = ResourceHandler::GetFinishGate();
        if (gate == nullptr) {
            return nullptr;
        }
        gate->SetOpenBarrier(barrier);
        gate->SetTerrainLook(false, false, nullptr);
        gate->GetGameObject()->SetActive(true);
        gate->GetTransform()->SetParent(level.GetTransform()->GetParent());
        engine::Vector3 position;
        engine::Quaternion rotation;
        if (finish) {
            LevelManager::CalculateFinishGateLocation(&level, position, rotation);
        } else {
            LevelManager::CalculateStartGateLocation(&level, position, rotation);
        }
        gate->GetTransform()->SetLocalPositionAndRotation(position, rotation);
        return gate;
    };
    currentFinishGate = place(1.0f, true);
    currentStartGate = place(0.0f, false);
}

void StateGameSingleLevel::ReleaseGates() {
    for (engine::Ref<FinishGate>* gate : {&currentFinishGate, &currentStartGate}) {
        if (*gate) {
            ResourceHandler::ReleaseFinishGate(gate->Get());
        }
        *gate = nullptr;
    }
}

void StateGameSingleLevel::Exit() {
    SetActiveListeners(false);
    if (economy() != nullptr) {
        economy()->Save();
    }
    NoNetManager::SetCurrentLevel(-1);
    ClearSpawnpointSpheres();
    timeScaleTween.Kill();
    coinsCountTween.Kill();
    if (UI* u = ui()) {
        HideItems(false, u->buttonGamePause, u->buttonGameSpheres, u->levelProgressDisplay, u->levelCoinsDisplay,
                  u->buttonGameExit);
    }
    if (Gameplay* g = gameplay()) {
        for (engine::Camera* c : {g->cameraVexasphereUITransition.Get(), g->cameraVexasphereUIFinal.Get()}) {
            if (c != nullptr) {
                c->SetEnabled(false);
            }
        }
        if (CameraOperator* camera = g->GetCameraOperator()) {
            camera->SetCameraPaths(nullptr); // the copies die with this run's level
        }
    }
    worldCameraPaths.clear();
    SphereSoundController::pitchScale = 1.0f;
    StateGameBase::Exit();
}

// --- level loaded, reset, start ---

void StateGameSingleLevel::CurrentLevel_OnLoaded() {
    Level* level = currentLevel.Get();
    if (level == nullptr || quitting) {
        return;
    }
    worldCameraPaths.clear();
    for (const auto& path : level->GetCameraPaths(engine::Space::World)) {
        worldCameraPaths.push_back(*path);
    }
    Gameplay* g = gameplay();
    if (g != nullptr && g->GetCameraOperator() != nullptr) {
        g->GetCameraOperator()->SetCameraPaths(&worldCameraPaths);
    }
    Reset();
    Start();
    if (g != nullptr) {
        g->PushSphereForward(START_PUSH);
    }
    UI* u = ui();
    showingCoins = ShowsCoins();
    showingProgress = !showingCoins;
    if (u != nullptr) {
        if (showingProgress && u->levelProgressDisplay != nullptr) {
            ShowItem(u->levelProgressDisplay);
            u->levelProgressDisplay->ResetProgress();
            u->levelProgressDisplay->SetLabel("", WHITE);
        }
        if (showingProgress) {
            ShowItem(u->buttonGameExit);
        } else {
            HideItems(true, u->levelProgressDisplay, u->buttonGameExit);
        }
        if (showingCoins && u->levelCoinsDisplay != nullptr) {
            ShowItem(u->levelCoinsDisplay);
            u->levelCoinsDisplay->HideMultiplier();
            u->levelCoinsDisplay->SetValue(0);
        }
    }
    Notify(StartLabel(), START_YELLOW);
    SphereSoundController::pitchScale = RollingPitch();
    startSpawnPoint = ToWorld(level->GetStartSpawnPoint(engine::Space::Self));
    if (SoundController* sound = soundController()) {
        sound->OnSphereStartMoving();
    }
    SetActiveListeners(true);
    if (u != nullptr) {
        u->HideTransitionScreen(0.5f, nullptr);
    }
    NoNetManager::SetCurrentLevel(-1); // the mode's level carries no career id
}

void StateGameSingleLevel::Reset() {
    gameState = GameState::runNotStarted;
    runStartPending = false;
    if (ShowsSpawnpointSpheres()) {
        ResetSpawnpointSpheres();
    } else {
        ClearSpawnpointSpheres();
    }
    UI* u = ui();
    if (u != nullptr && u->buttonGameSpheres != nullptr) {
        u->buttonGameSpheres->SetOccupiedSlots(static_cast<int>(lives.size()), 0.0f);
    }
    userUsedUIRespawnButton = false;
    currentSpawnpointNumber = -1;
    currentSpawnpointDeaths = 0;
    runCollectedCoins = runCollectedKeys = 0;
    lastRespawnTime = Now();
    lastLoggedSpawnpoint = -1;
    if (economy() != nullptr) {
        economy()->ResetRun();
    }
    Level* level = currentLevel.Get();
    if (level != nullptr) {
        level->SetActiveCollectables(true);
        level->SetActiveCollectableKeys(false); // no key can be taken in a single-level mode
        level->SetEnablePhysics(true);
        level->ResetLevel();
        level->StartLevel();
    }
    if (Gameplay* g = gameplay()) {
        g->ActivateCamera(true);
        g->Deactivate();
        g->SetInteractable(false);
        if (level != nullptr) {
            const OrientedPoint start = level->GetStartSpawnPoint(engine::Space::Self);
            g->spawnPoint = ToWorld(OrientedPoint(start.TransformPoint({0.0f, 0.0f, START_AHEAD}), start.rotation));
        }
        if (VisualSphereGameController* view = g->GetVisualSphereGameController()) {
            view->StopAnimations();
        }
        g->Respawn(5.0f);
    }
    if (u != nullptr) {
        if (u->levelProgressDisplay != nullptr) {
            u->levelProgressDisplay->SetProgress(0.0f);
        }
        if (u->levelCoinsDisplay != nullptr) {
            u->levelCoinsDisplay->SetValue(0);
        }
    }
    RefreshSkipForwardButton(false);
}

void StateGameSingleLevel::Start() {
    sphereStarted = false;
    Gameplay* g = gameplay();
    if (g != nullptr) {
        g->Activate();
        g->SetInteractable(true);
    }
    switch (runStartSource) {
    case RunStartSource::RestartPause:
    case RunStartSource::RestartFinish:
        if (g != nullptr) {
            g->SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
        }
        break;
    case RunStartSource::RestartDeath:
        break;
    case RunStartSource::Menu:
    case RunStartSource::FinishContinue:
        LogStart();
        break;
    }
}

void StateGameSingleLevel::RestartRun(bool restartSession) {
    if (restartSession && economy() != nullptr) {
        Economy& e = *economy();
        const int levelID = e.GetSessionLevelID();
        e.FinishSession();
        if (e.StartSession(levelID, std::make_shared<GameObjective>(MissionTypes::NoMission)) !=
            StartSessionStatus::SUCCESS) {
            engine::Log::Warning("[", LogName(), "] A new session cannot be started; back to the menu");
            Quit();
            return;
        }
    }
    restartSpawnpointNumber = currentSpawnpointNumber;
    Reset();
    Start();
    countRespawns = 0;
    ++countRestarts;
}

void StateGameSingleLevel::Gameplay_OnSphereStart() {
    sphereStarted = true;
    if (SoundController* sound = soundController()) {
        sound->OnSphereStartMoving();
    }
    if (Gameplay* g = gameplay()) {
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
    }
    if (gameState == GameState::runSuspended) {
        gameState = GameState::runInProgress;
        if (economy() != nullptr) {
            economy()->PauseRun(false, nullptr);
        }
    }
    if (gameState == GameState::runNotStarted && !runStartPending) {
        runStartPending = true; // a second push before the timer reports must not start the run twice
        StartRun();
    }
}

void StateGameSingleLevel::StartRun() {
    Level* level = currentLevel.Get();
    std::map<CollectableTypes, int> counts =
        level != nullptr ? level->GetCollectablesCount() : std::map<CollectableTypes, int>{};
    if (economy() == nullptr) {
        StartRunContinue();
        return;
    }
    economy()->StartRun(counts, [this] { StartRunContinue(); });
}

void StateGameSingleLevel::StartRunContinue() {
    if (!runStartPending) {
        return; // the run was restarted or left before the timer reported
    }
    runStartPending = false;
    if (gameState != GameState::runNotStarted) {
        return;
    }
    if (SoundController* sound = soundController()) {
        sound->OnSphereStartMoving();
    }
    gameState = GameState::runInProgress;
    currentSpawnpointNumber = 0;
    engine::Log::Info("Run started on level ", economy() != nullptr ? economy()->GetSessionLevelID() : -1);
}

void StateGameSingleLevel::Update() {
    StateGameBase::Update();
    UI* u = ui();
    Level* level = currentLevel.Get();
    const engine::Transform* ball = currentVexaTarget != nullptr ? currentVexaTarget->GetTransform() : nullptr;
    if (showingProgress && gameState != GameState::runFinished && u != nullptr && u->levelProgressDisplay != nullptr &&
        level != nullptr && ball != nullptr) {
        u->levelProgressDisplay->SetProgress(level->GetStartToFinishProgress(ball->GetPosition()));
    }
    if (u != nullptr && u->screenGameplayHelp != nullptr && u->screenGameplayHelp->isVisible &&
        !u->screenGameplayHelp->doHide && sphereStarted && ball != nullptr) {
        const float d = (startSpawnPoint.position - ball->GetPosition()).SqrMagnitude();
        if (d > 300.0f) {
            u->screenGameplayHelp->ShowLabel(false);
        }
        if (d > 1000.0f) {
            u->screenGameplayHelp->doHide = true;
        }
    }
}

// --- listeners ---

void StateGameSingleLevel::SetActiveListeners(bool active) {
    const bool was = listenersBound;
    StateGameBase::SetActiveListeners(active);
    if (was == active) {
        return;
    }
    UI* u = ui();
    if (!active) {
        UnbindAll();
        if (u != nullptr && u->screenPause != nullptr) {
            u->screenPause->SetActions(nullptr, nullptr, nullptr, nullptr);
        }
        return;
    }
    if (u != nullptr) {
        BindClick(u->buttonSkip, [this] { OnSkipForward(); });
    }
    if (Gameplay* g = gameplay()) {
        engine::Ref<Gameplay> ref(g);
        std::vector<engine::EventToken> tokens{
            g->OnSphereDeath.Add([this] { Gameplay_OnSphereDeath(); }),
            g->OnSphereStart.Add([this] { Gameplay_OnSphereStart(); }),
            g->OnSpawnpointReached.Add([this](engine::Collider* c) { Gameplay_OnSpawnpointReached(c); }),
            g->OnSphereCollision.Add(
                [this](const engine::Collision& c, engine::Rigidbody* r) { Gameplay_OnSphereCollision(c, r); }),
            g->OnPushObjectExplosion.Add([this](engine::Vector3 p, float r) { Gameplay_OnPushObjectExplosion(p, r); }),
            g->OnKeyReached.Add([this](engine::Collider* c) { Gameplay_OnKeyReached(c); }),
            g->OnCollectableReached.Add([this](engine::Collider* c) { Gameplay_OnCollectableReached(c); }),
        };
        unbind.push_back([ref, tokens] {
            if (Gameplay* live = ref.Get()) {
                live->OnSphereDeath.Remove(tokens[0]);
                live->OnSphereStart.Remove(tokens[1]);
                live->OnSpawnpointReached.Remove(tokens[2]);
                live->OnSphereCollision.Remove(tokens[3]);
                live->OnPushObjectExplosion.Remove(tokens[4]);
                live->OnKeyReached.Remove(tokens[5]);
                live->OnCollectableReached.Remove(tokens[6]);
            }
        });
    }
    {
        engine::EventToken a = FinishGate::OnGateEnter.Add([this](FinishGate* gate) { FinishGate_OnGateEnter(gate); });
        engine::EventToken b = FinishGate::OnGateExit.Add([this](FinishGate* gate) { FinishGate_OnGateExit(gate); });
        engine::EventToken c = FinishGate::OnGateCross.Add([this](FinishGate* gate) { FinishGate_OnGateCross(gate); });
        unbind.push_back([a, b, c] {
            FinishGate::OnGateEnter.Remove(a);
            FinishGate::OnGateExit.Remove(b);
            FinishGate::OnGateCross.Remove(c);
        });
    }
    if (u != nullptr) {
        BindClick(u->buttonGamePause, [this] { GameUI_OnPause(); });
        BindClick(u->buttonGameSpheres, [this] { GameUI_OnRespawn(); });
        if (!ShowsCoins()) {
            BindClick(u->buttonGameExit, [this] { GameUI_OnExit(); });
        }
        if (u->screenPause != nullptr) {
            // No quit action: a single-level mode is left by its exit button or its finish.
            u->screenPause->SetActions([this] { ScreenPause_OnResume(); }, nullptr, [this] { ScreenPause_OnMusic(); },
                                       [this] { ScreenPause_OnSound(); });
        }
    }
    {
        Dromel::AdController* ads = Dromel::AdController::Instance();
        engine::Ref<Dromel::AdController> ref(ads);
        engine::EventToken t =
            ads->RewardedResultEvent.Add([this](const Dromel::AdViewInfo& info) { OnRewardedAdResult(info); });
        unbind.push_back([ref, t] {
            if (ref) {
                ref.Get()->RewardedResultEvent.Remove(t);
            }
        });
    }
    {
        engine::EventToken a = NoNetManager::OnScreenLocked.Add([this] { NoNetManager_OnScreenLocked(); });
        engine::EventToken b = NoNetManager::OnScreenUnlocked.Add([this] { NoNetManager_OnScreenUnlocked(); });
        unbind.push_back([a, b] {
            NoNetManager::OnScreenLocked.Remove(a);
            NoNetManager::OnScreenUnlocked.Remove(b);
        });
    }
}

void StateGameSingleLevel::Level_OnSoundEmitterCreated(SoundEmitter* emitter) {
    if (SoundController* sound = soundController()) {
        sound->OnSoundEmitterCreated(emitter);
    }
}

// --- spawnpoints, pickups, collisions ---

void StateGameSingleLevel::ClearSpawnpointSpheres() {
    SphereManager* spheres = sphereManager();
    for (auto& [number, controller] : spawnpointSpheres) {
        if (spheres != nullptr && controller != nullptr && controller->view) {
            spheres->ReleaseSphereView(controller->view.Get());
        }
    }
    spawnpointSpheres.clear();
}

void StateGameSingleLevel::ResetSpawnpointSpheres() {
    ClearSpawnpointSpheres();
    Level* level = currentLevel.Get();
    SphereManager* spheres = sphereManager();
    if (level == nullptr || spheres == nullptr) {
        return;
    }
    const VisualSphereView* current = currentSphereView();
    const VexaSphereModels model = current != nullptr ? current->sphereModel : currentSphere.model;
    for (Spawnpoint* spawnpoint : level->spawnpoints) {
        if (spawnpoint == nullptr) {
            continue;
        }
        if (VisualSphereView* view = spheres->GetSphereView(model)) {
            spawnpointSpheres[spawnpoint->spawnpointNumber] =
                SphereManager::PrepareForSpawnpoint(view, spawnpoint->GetTransform());
            view->GetGameObject()->SetActive(true);
        }
    }
}

void StateGameSingleLevel::Gameplay_OnSpawnpointReached(engine::Collider* collider) {
    Level* level = currentLevel.Get();
    UI* u = ui();
    if (!NoNetManager::spawnpointsActive()) {
        if (u != nullptr && u->inGameWarningLabel != nullptr) {
            u->inGameWarningLabel->SetLabel("NO INTERNET\nCONNECTION", {1, 0, 0, 1});
            u->inGameWarningLabel->Show(false);
        }
        return;
    }
    if (level == nullptr || !level->HaveSpawnpoint(collider)) {
        return;
    }
    level->SetSpawnpointActivated(collider, true);
    if (SoundController* sound = soundController()) {
        sound->OnSpawnPoint();
    }
    currentSpawnpointNumber = level->GetSpawnpointNumber(collider);
    Notify(Localised(&Localization::txtCheckpoint, "CHECKPOINT"), WHITE);
    if (Gameplay* g = gameplay(); g != nullptr && gameType == GameType::play) {
        g->spawnPoint = ToWorld(level->GetSpawnpoint(collider));
    }
    currentSpawnpointDeaths = 0;
    RefreshSkipForwardButton(false);
    HapticMedium();
}

void StateGameSingleLevel::Gameplay_OnKeyReached(engine::Collider* collider) {
    Level* level = currentLevel.Get();
    if (level == nullptr || level->CollectKey(collider) < 0) {
        return; // no kept key: the modes deactivate their keys at every reset
    }
    if (SoundController* sound = soundController()) {
        sound->OnKey();
    }
    Notify(Localised(&Localization::txtKeyFound, "KEY FOUND!"), WHITE);
    ++runCollectedKeys;
    HapticMedium();
}

void StateGameSingleLevel::Gameplay_OnCollectableReached(engine::Collider* collider) {
    Level* level = currentLevel.Get();
    if (level == nullptr) {
        return;
    }
    Gameplay* g = gameplay();
    CameraOperator* camera = g != nullptr ? g->GetCameraOperator() : nullptr;
    const CollectableTypes type =
        level->CollectCollectable(collider, camera != nullptr ? camera->theCamera.Get() : nullptr,
                                  currentVexaTarget != nullptr ? currentVexaTarget->GetTransform() : nullptr);
    if (SoundController* sound = soundController()) {
        sound->OnCollectable(type);
    }
    if (type != CollectableTypes::coin) {
        return;
    }
    ++runCollectedCoins;
    UI* u = ui();
    if (showingCoins && u != nullptr && u->levelCoinsDisplay != nullptr) {
        u->levelCoinsDisplay->SetValueAnimated(runCollectedCoins * 10, 0.0f);
    }
    Notify("+" + std::to_string(10), WHITE);
    HapticMedium();
    if (engine::GameObject* particle = ResourceHandler::LoadParticlePickup()) {
        if (camera != nullptr && camera->theCamera) {
            particle->GetTransform()->SetParent(camera->theCamera->GetTransform());
        }
        if (collider != nullptr) {
            particle->GetTransform()->SetPosition(collider->GetTransform()->GetPosition());
        }
        particle->GetTransform()->SetLocalScale({1.25f, 1.25f, 1.25f});
    }
}

void StateGameSingleLevel::Gameplay_OnSphereCollision(const engine::Collision& collision,
                                                      engine::Rigidbody* rigidBody) {
    if (gameState != GameState::runInProgress) {
        return;
    }
    engine::GameObject* other = collision.gameObject;
    if (other != nullptr && other->GetLayer() == Layers::Obstacle() && other->CompareTag("Roullete")) {
        if (auto* roulette = other->GetComponent<RoulleteCollider>()) {
            OnRouletteEnter(roulette);
            return;
        }
    }
    PlayCollisionEffects(collision, rigidBody,
                         {collisionIntensityThreshold, shkDurationMin, shkDurationMax, shkMagnitudeMin, shkMagnitudeMax,
                          partScaleMin, partScaleMax},
                         currentVexaTarget);
}

void StateGameSingleLevel::Gameplay_OnPushObjectExplosion(engine::Vector3 position, float radius) {
    PlayExplosionEffect(position, radius);
}

// --- deaths, skip, pause ---

void StateGameSingleLevel::Gameplay_OnSphereDeath() {
    Gameplay* g = gameplay();
    if (gameState != GameState::runNotStarted && gameState != GameState::runInProgress) {
        if (g != nullptr) {
            g->Deactivate();
        }
        return;
    }
    if (auto* a = AnalyticsController::Instance()) {
        a->LogRespawn(currentLevelID, currentSpawnpointNumber);
    }
    if (SoundController* sound = soundController()) {
        sound->OnSphereDeath();
    }
    if (economy() != nullptr) {
        economy()->IncreaseDeathCount();
    }
    sphereStarted = false;
    ++currentSpawnpointDeaths;
    ++countRespawns;
    lastRespawnTime = Now();
    lastLoggedSpawnpoint = -1;
    if (RestartsOnDeath()) {
        runStartSource = RunStartSource::RestartDeath;
        RestartRun(false);
        if (g != nullptr) {
            g->PushSphereForward(START_PUSH);
        }
    } else if (g != nullptr) {
        g->Respawn(5.0f);
    }
    userUsedUIRespawnButton = false;
}

void StateGameSingleLevel::GameUI_OnRespawn() {
    if ((gameState == GameState::runNotStarted || gameState == GameState::runInProgress) && sphereStarted) {
        userUsedUIRespawnButton = true;
        Gameplay_OnSphereDeath();
    }
}

int StateGameSingleLevel::GetUserSkipsCount() {
    return StateGame::GetUserSkipsCount();
}

bool StateGameSingleLevel::RefreshSkipForwardButton(bool instant) {
    Level* level = currentLevel.Get();
    // Called only right after the death counter went to 0, so the skip never shows in these modes.
    const bool wanted =
        level != nullptr && currentSpawnpointDeaths > 0 && level->IsSpawnpointAvailable(currentSpawnpointNumber + 1);
    UI* u = ui();
    if (u != nullptr && u->buttonSkip != nullptr) {
        u->buttonSkip->Show(wanted, instant);
        u->buttonSkip->SetFree(GetUserSkipsCount() == 0);
    }
    if (u != nullptr && u->screenSkipForwardHelp != nullptr) {
        u->screenSkipForwardHelp->Hide(false);
    }
    return false;
}

void StateGameSingleLevel::GameUI_OnPause() {
    if (auto* ga = GameAnalyticsController::Instance()) {
        ga->LogPauseScreen(GameAnalyticsController::PauseScreenSource::PauseButton, typeid(*this));
    }
    SoundController* sound = soundController();
    if (sound != nullptr) {
        sound->OnPause();
    }
    UI* u = ui();
    if (u != nullptr) {
        HideItems(false, u->buttonGamePause, u->buttonGameSpheres);
        if (u->screenPause != nullptr) {
            u->screenPause->Show(false);
            if (sound != nullptr && u->screenPause->buttonSound != nullptr) {
                u->screenPause->buttonSound->SetToggle(sound->GetSoundVolume() > 0.5f);
            }
            if (sound != nullptr && u->screenPause->buttonMusic != nullptr) {
                u->screenPause->buttonMusic->SetToggle(sound->GetMusicVolume() > 0.5f);
            }
        }
    }
    Pause(true);
}

void StateGameSingleLevel::ScreenPause_OnResume() {
    UI* u = ui();
    if (u != nullptr) {
        ShowItem(u->buttonGamePause);
    }
    if (u != nullptr && u->screenPause != nullptr) {
        u->screenPause->Hide(false);
    }
    if (SoundController* sound = soundController()) {
        sound->OnResume();
    }
    Pause(false);
}

void StateGameSingleLevel::PauseContinue(bool state) {
    StateGameBase::PauseContinue(state);
    if (Level* level = currentLevel.Get()) {
        level->Pause(state);
    }
}

void StateGameSingleLevel::SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus status) {
    StateGameBase::SessionManager_OnApplicationEnteredBackground(status);
}

void StateGameSingleLevel::SessionManager_OnApplicationResumed(Dromel::GameSessionStatus status) {
    StateGameBase::SessionManager_OnApplicationResumed(status);
}

void StateGameSingleLevel::OnRewardedAdResult(const Dromel::AdViewInfo& info) {
    // These modes start no rewarded ad; a closing one (the finish flow's) only restores the play status, and the
    // flow's own handler, bound later, sets its status after this.
    if (Dromel::AdController::RewardedAdResultClosed(info.result)) {
        Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelPlay);
    }
}

void StateGameSingleLevel::NoNetManager_OnScreenLocked() {
    Pause(true);
    if (UI* u = ui()) {
        if (u->buttonGamePause != nullptr) {
            u->buttonGamePause->Hide(true);
        }
        if (u->screenPause != nullptr) {
            u->screenPause->Show(true);
        }
    }
}

// --- finish and the way back ---

void StateGameSingleLevel::HideRunHud(bool includeDisplays) {
    UI* u = ui();
    if (u == nullptr) {
        return;
    }
    HideItems(false, u->buttonSkip, u->screenSkipForwardHelp, u->buttonGamePause, u->buttonGameSpheres);
    if (includeDisplays) {
        HideItems(false, u->levelProgressDisplay, u->levelCoinsDisplay);
        if (!ShowsCoins() && u->buttonGameExit != nullptr) {
            u->buttonGameExit->Hide(false);
        }
    }
}

void StateGameSingleLevel::Finish() {
    currentSpawnpointNumber = 100;
    gameState = GameState::runFinished;
    livesOnLevelFinish = economy() != nullptr ? economy()->GetLives() : 0;
    finishMediator = CreateFinishMediator();
}

void StateGameSingleLevel::FinishGate_OnGateEnter(FinishGate* gate) {
    if (!UsesGates()) {
        return; // a super bonus level has no gate of its own
    }
    Gameplay* g = gameplay();
    Level* level = currentLevel.Get();
    const bool own = gate != nullptr && gate == currentFinishGate.Get();
    if (own) {
        gate->PlayFinishParticles();
        if (g != nullptr && level != nullptr) {
            const OrientedPoint& finish = level->pointFinish;
            g->StopSphere(true, ToWorld(OrientedPoint(finish.TransformPoint({0.0f, 0.5f, 6.0f}), finish.rotation)));
            g->SetCameraMode(static_cast<int>(CameraOperator::Mode::gateFinish));
        }
    } else if (g != nullptr) {
        g->StopSphere(false, OrientedPoint::none());
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::gate));
    }
    if (!own || gameState != GameState::runInProgress) {
        return;
    }
    HideRunHud(true);
    Finish();
}

void StateGameSingleLevel::FinishGate_OnGateExit(FinishGate* gate) {
    if (!UsesGates() || gameState != GameState::runInProgress) {
        return;
    }
    if (Gameplay* g = gameplay()) {
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
    }
    if (gate != nullptr) {
        gate->CloseBarrier();
    }
}

void StateGameSingleLevel::OnRouletteEnter(RoulleteCollider* roulette) {
    if (roulette == nullptr || gameState != GameState::runInProgress) {
        return;
    }
    if (roulette->roullete != nullptr) {
        roulette->roullete->isActive = false;
    }
    roulette->ShowHighlight();
    Gameplay* g = gameplay();
    if (roulette->snapPoint != nullptr && g != nullptr) {
        g->StopSphere(true, OrientedPoint(roulette->snapPoint->GetPosition() + roulette->snapPoint->Up() * 0.5f,
                                          roulette->snapPoint->GetRotation()));
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::roullete));
    }
    timeScaleTween.Kill();
    timeScaleTween = engine::Tweens::Value(1.0f, 0.0f, 2.0f, [](float v) { DromelX::TimeUtils::SetTimeScale(v); })
                         .SetEase(engine::Ease::OutSine)
                         .SetUpdate(engine::UpdateType::Unscaled);
    if (engine::GameObject* confetti = ResourceHandler::LoadParticleConfetti()) {
        if (currentVexaTarget != nullptr) {
            confetti->GetTransform()->SetPosition(currentVexaTarget->GetTransform()->GetPosition());
        }
    }
    HideRunHud(false);
    runCollectedCoins *= roulette->value;
    UI* u = ui();
    if (showingCoins && u != nullptr && u->levelCoinsDisplay != nullptr) {
        engine::Vector2 screen;
        CameraOperator* camera = g != nullptr ? g->GetCameraOperator() : nullptr;
        if (camera != nullptr && camera->theCamera && roulette->snapPoint != nullptr) {
            const engine::Vector3 p = camera->theCamera->WorldToScreenPoint(roulette->snapPoint->GetPosition());
            screen = {p.x, p.y};
        }
        u->levelCoinsDisplay->ShowMultiplier(roulette->value, WHITE, screen);
        u->levelCoinsDisplay->SetValueAnimated(runCollectedCoins * 10, 0.5f);
    }
    Finish();
}

void StateGameSingleLevel::OnFinishContinue() {
    timeScaleTween.Kill();
    DromelX::TimeUtils::SetTimeScale(1.0f);
    Quit();
}

void StateGameSingleLevel::GameUI_OnExit() {
    DromelX::TimeUtils::SetTimeScale(1.0f);
    Quit();
}

void StateGameSingleLevel::Quit() {
    if (quitting) {
        return; // a second way out (a deep link during the fade) must not rebuild the career twice
    }
    quitting = true;
    StateGameBase::Quit();
    gameState = GameState::preparing;
    runStartPending = false;
    if (economy() != nullptr) {
        economy()->FinishSession();
    }
    if (UI* u = ui()) {
        u->ShowTransitionScreen(
            0.3f, [this] { OnQuitTransitionShown(); }, false);
    } else {
        OnQuitTransitionShown();
    }
}

void StateGameSingleLevel::OnQuitTransitionShown() {
    if (Level* level = currentLevel.Get()) {
        level->Destroy();
    }
    currentLevel = nullptr;
    ReleaseGates();
    finishMediator.reset();
    if (LevelManager* m = levelManager()) {
        m->LoadLevels([this] { OnQuitLevelsLoaded(); });
    } else {
        OnQuitLevelsLoaded();
    }
}

void StateGameSingleLevel::OnQuitLevelsLoaded() {
    LevelManager* m = levelManager();
    if (Level* level = m != nullptr ? m->currentLevel() : nullptr) {
        const int lives = economy() != nullptr ? economy()->GetLives() : 0;
        level->SetDifficulty(SharedData::CalculateLevelDifficulty(level->id, lives));
    }
    stateMachine.ChangeState(StateId::Menu);
}

} // namespace Vexa
