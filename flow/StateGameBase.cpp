#include "flow/StateGameBase.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/GameConfig.h"
#include "core/InternetConnection.h"
#include "core/Localization.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "core/UserPrefs.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "flow/GameCommon.h"
#include "flow/MediatorGameFinish.h"
#include "flow/MediatorOEReward.h"
#include "level/Environment.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/LevelServices.h"
#include "level/PushObjects.h"
#include "level/ResourceHandler.h"
#include "level/Spawnpoints.h"
#include "sdk/Haptics.h"
#include "services/AdController.h"
#include "services/AnalyticsController.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinsDisplay.h"
#include "ui/GameStartCountdown.h"
#include "ui/HudButtons.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/InGameSpheres.h"
#include "ui/InGameWarningLabel.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/UIPublicEvents.h"
#include "ui/screens/career/ScreenPause.h"

#include <typeinfo>

namespace Vexa {

namespace {
float Now() {
    return Dromel::SessionManager::TotalPlayTime();
}
} // namespace

// --- subsystems ---

Gameplay* StateGameBase::FindGameplay() {
    return Gameplay::Instance();
}

LevelManager* StateGameBase::FindLevelManager(const SharedData& shared) {
    if (auto* career = dynamic_cast<CareerLevels*>(shared.levelManager.get())) {
        if (LevelManager* manager = career->Manager()) {
            return manager;
        }
    }
    engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->FindObjectOfType<LevelManager>() : nullptr;
}

UI* StateGameBase::FindUI(const SharedData& shared) {
    return UI::From(shared.UI);
}

SphereManager* StateGameBase::FindSphereManager(const SharedData& shared) {
    return dynamic_cast<SphereManager*>(shared.sphereManager.get());
}

SoundController* StateGameBase::FindSoundController() {
    engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->FindObjectOfType<SoundController>() : nullptr;
}

Gameplay* StateGameBase::gameplay() const {
    return FindGameplay();
}
Economy* StateGameBase::economy() const {
    return shared.economy.get();
}
LevelManager* StateGameBase::levelManager() const {
    return FindLevelManager(shared);
}
UI* StateGameBase::ui() const {
    return FindUI(shared);
}
SphereManager* StateGameBase::sphereManager() const {
    return FindSphereManager(shared);
}
SoundController* StateGameBase::soundController() const {
    return FindSoundController();
}

VisualSphereView* StateGameBase::currentSphereView() const {
    SphereManager* spheres = sphereManager();
    return spheres != nullptr ? spheres->currentView.Get() : nullptr;
}

// --- small helpers ---

int StateGameBase::GetUserSkipsCount() {
    return UserPrefs::GetInt(SKIPS_COUNT_KEY, 0);
}

void StateGameBase::IncreaseUserSkipsCount() {
    UserPrefs::SetInt(SKIPS_COUNT_KEY, GetUserSkipsCount() + 1);
    UserPrefs::Save(); // a used skip stays used (the free first one is not given again after a relaunch)
}

std::string StateGameBase::Localised(const std::string Localization::*field, const char* fallback) {
    Localization* l = Localization::instance();
    return l != nullptr ? l->*field : std::string(fallback);
}

void StateGameBase::Notify(const std::string& text, engine::Color color) {
    UI* u = ui();
    if (u != nullptr && u->inGameNotificationLabel != nullptr) {
        u->inGameNotificationLabel->SetLabel(text, color);
        u->inGameNotificationLabel->Show(false);
    }
}

void StateGameBase::Haptic() const {
    if (Policy().haptics) {
        sdk::Haptics::Impact(sdk::ImpactStyle::Medium);
    }
}

void StateGameBase::HideItems(bool instant, std::initializer_list<UIItem*> items) {
    for (UIItem* item : items) {
        if (item != nullptr) {
            item->Hide(instant);
        }
    }
}

void StateGameBase::ShowItem(UIItem* item) {
    if (item == nullptr) {
        return;
    }
    if (item->isVisible && !item->GetGameObject()->ActiveSelf()) {
        item->Hide(true);
    }
    item->Show(false);
}

int StateGameBase::CurrentLives() const {
    return economy() != nullptr ? economy()->GetLives() : 0;
}

OrientedPoint StateGameBase::ToWorld(const OrientedPoint& p) const {
    Level* level = RunLevel();
    if (level == nullptr) {
        return p;
    }
    engine::Transform* t = level->GetTransform();
    return OrientedPoint(t->GetLocalPosition(), t->GetLocalRotation()).TransformOrientedPoint(p);
}

int StateGameBase::RunLevelID() const {
    if (runLevelSource != nullptr) {
        return runLevelSource->RunLevelID();
    }
    Level* level = RunLevel();
    return level != nullptr ? level->id : -1;
}

FinishGate* StateGameBase::RunFinishGate() const {
    return currentFinishGate.Get();
}

OrientedPoint StateGameBase::StartPose() const {
    if (runLevelSource != nullptr) {
        return runLevelSource->StartPose();
    }
    Level* level = RunLevel();
    return level != nullptr ? ToWorld(level->GetStartSpawnPoint(engine::Space::Self)) : OrientedPoint::zero();
}

// --- enter, exit, frame ---

void StateGameBase::BeginRun(int cameraMode) {
    Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelPlay);
    leaving = false;
    waitingForRefillBalls = waitingForLeapForward = false;
    gameType = GameType::play;
    gameState = GameState::runNotStarted;
    runStartSource = RunStartSource::Menu;
    runStartPending = false;
    currentSpawnpointNumber = -1;
    currentSpawnpointDeaths = 0;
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
        // Every mode plays with the strongest ball values, whatever ball is selected.
        g->SetMaxTopSpeed(GameConfig::TOPSPEED_MAX);
        g->SetTopSpeed(GameConfig::TOPSPEED_MAX);
        g->SetHandling(GameConfig::HANDLING_MAX);
        g->EnableCamera(true, currentVexaTarget);
        g->SetCameraMode(cameraMode);
    }
}

void StateGameBase::EnableUIBallCameras(bool transition, bool final) {
    Gameplay* g = gameplay();
    if (g == nullptr) {
        return;
    }
    if (engine::Camera* c = g->cameraVexasphereUITransition.Get()) {
        c->SetEnabled(transition);
    }
    if (engine::Camera* c = g->cameraVexasphereUIFinal.Get()) {
        c->SetEnabled(final);
    }
}

void StateGameBase::ShowModeHud() {
    if (UI* u = ui()) {
        HideItems(false, {u->displayCoins, u->displayKeys, u->buttonGameSpheres});
        u->SetActiveDisplayRVTickets(false, -1, false);
        ShowItem(u->buttonGamePause);
    }
    EnableUIBallCameras(false, false);
}

void StateGameBase::Exit() {
    SetActiveListeners(false);
    if (economy() != nullptr) {
        economy()->Save();
    }
    const RunPolicy policy = Policy();
    if (policy.course) {
        NoNetManager::SetCurrentLevel(-1);
    }
    ClearSpawnpointSpheres();
    timeScaleTween.Kill();
    OnExit();
    if (UI* u = ui()) {
        HideItems(false, {u->buttonGamePause, u->buttonGameSpheres, u->ingameTickets, u->levelProgressDisplay,
                          u->levelCoinsDisplay});
        if (policy.exitButton) {
            HideItems(false, {u->buttonGameExit});
        }
    }
    EnableUIBallCameras(false, false);
    BaseState::Exit();
}

void StateGameBase::Update() {
    BaseState::Update();
    if (!Policy().startHelp) {
        return;
    }
    UI* u = ui();
    Level* level = RunLevel();
    const engine::Transform* ball = currentVexaTarget != nullptr ? currentVexaTarget->GetTransform() : nullptr;
    if (u == nullptr || ball == nullptr) {
        return;
    }
    if (showingProgress && gameState != GameState::runFinished && u->levelProgressDisplay != nullptr &&
        level != nullptr) {
        u->levelProgressDisplay->SetProgress(level->GetStartToFinishProgress(ball->GetPosition()));
    }
    if (u->screenGameplayHelp != nullptr && u->screenGameplayHelp->isVisible && !u->screenGameplayHelp->doHide &&
        sphereStarted) {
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

void StateGameBase::SetActiveListeners(bool active) {
    using Dromel::SessionManager;
    if (active == listenersBound) {
        return; // binding twice would deliver every event twice
    }
    listenersBound = active;
    UI* u = ui();
    if (!active) {
        EnvironmentSetter::OnEnvironmentChanged.Remove(environmentToken);
        SessionManager::OnApplicationEnteredBackground.Remove(backgroundToken);
        SessionManager::OnApplicationResumed.Remove(resumeToken);
        DeepLinkingHandler::OnDeepLinkActivated.Remove(deepLinkToken);
        UnbindAll();
        if (u != nullptr && u->screenPause != nullptr) {
            u->screenPause->SetActions(nullptr, nullptr, nullptr, nullptr);
        }
        OnListeners(false);
        return;
    }
    environmentToken =
        EnvironmentSetter::OnEnvironmentChanged.Add([this](int id) { EnvironmentSetter_OnEnvironmentChanged(id); });
    backgroundToken = SessionManager::OnApplicationEnteredBackground.Add(
        [this](Dromel::GameSessionStatus s) { SessionManager_OnApplicationEnteredBackground(s); });
    resumeToken = SessionManager::OnApplicationResumed.Add(
        [this](Dromel::GameSessionStatus s) { SessionManager_OnApplicationResumed(s); });
    deepLinkToken = DeepLinkingHandler::OnDeepLinkActivated.Add(
        [this](DeepLinkingHandler::Param p) { DeepLinkingHandler_OnDeepLinkActivated(p); });

    const RunPolicy policy = Policy();
    if (policy.course && u != nullptr) {
        BindClick(u->buttonSkip, [this] { OnSkipForward(); });
    }
    if (Gameplay* g = gameplay()) {
        BindEvent(g, g->OnSphereDeath, [this] { Gameplay_OnSphereDeath(); });
        BindEvent(g, g->OnSphereStart, [this] { Gameplay_OnSphereStart(); });
        BindEvent(g, g->OnSphereCollision,
                  [this](const engine::Collision& c, engine::Rigidbody* r) { Gameplay_OnSphereCollision(c, r); });
        if (policy.course) {
            BindEvent(g, g->OnSpawnpointReached, [this](engine::Collider* c) { Gameplay_OnSpawnpointReached(c); });
            BindEvent(g, g->OnPushObjectExplosion,
                      [this](engine::Vector3 p, float r) { Gameplay_OnPushObjectExplosion(p, r); });
            BindEvent(g, g->OnKeyReached, [this](engine::Collider* c) { Gameplay_OnKeyReached(c); });
            BindEvent(g, g->OnCollectableReached, [this](engine::Collider* c) { Gameplay_OnCollectableReached(c); });
        }
    }
    if (policy.course) {
        BindStatic(FinishGate::OnGateEnter, [this](FinishGate* gate) { FinishGate_OnGateEnter(gate); });
        BindStatic(FinishGate::OnGateExit, [this](FinishGate* gate) { FinishGate_OnGateExit(gate); });
        BindStatic(FinishGate::OnGateCross, [this](FinishGate* gate) { FinishGate_OnGateCross(gate); });
    }
    if (u != nullptr) {
        BindClick(u->buttonGamePause, [this] { GameUI_OnPause(); });
        if (policy.course) {
            BindClick(u->buttonGameSpheres, [this] { GameUI_OnRespawn(); });
        }
        if (policy.exitButton) {
            BindClick(u->buttonGameExit, [this] { GameUI_OnExit(); });
        }
        if (u->screenPause != nullptr) {
            // Without a quit action a mode is left by its exit button, its finish or a deep link.
            std::function<void()> quit;
            if (policy.pauseQuit) {
                quit = [this] { Quit(); };
            }
            u->screenPause->SetActions([this] { ScreenPause_OnResume(); }, quit, [this] { ScreenPause_OnMusic(); },
                                       [this] { ScreenPause_OnSound(); });
        }
    }
    if (Dromel::AdController* ads = Dromel::AdController::Instance()) {
        BindEvent(ads, ads->RewardedResultEvent, [this](const Dromel::AdViewInfo& info) { OnRewardedAdResult(info); });
    }
    if (policy.course) {
        BindStatic(NoNetManager::OnScreenLocked, [this] { NoNetManager_OnScreenLocked(); });
        BindStatic(NoNetManager::OnScreenUnlocked, [this] { NoNetManager_OnScreenUnlocked(); });
    }
    OnListeners(true);
}

void StateGameBase::BindClick(UIButton* button, std::function<void()> action) {
    if (button == nullptr) {
        return;
    }
    engine::EventToken token = button->AddListener(std::move(action));
    engine::Ref<UIButton> ref(button);
    unbind.push_back([ref, token] {
        if (ref) {
            ref.Get()->RemoveListener(token);
        }
    });
}

void StateGameBase::UnbindAll() {
    for (auto& undo : unbind) {
        undo();
    }
    unbind.clear();
}

// --- run start and restart ---

void StateGameBase::ResetRunCounters() {
    currentSpawnpointNumber = -1;
    currentSpawnpointDeaths = 0;
    lastRespawnTime = Now();
    lastLoggedSpawnpoint = -1;
    runCollectedCoins = runCollectedKeys = 0;
    userUsedUIRespawnButton = false;
}

void StateGameBase::Reset() {
    gameState = GameState::runNotStarted;
    runStartPending = false;
    const RunPolicy policy = Policy();
    if (policy.spawnpointSpheres) {
        ResetSpawnpointSpheres();
    } else {
        ClearSpawnpointSpheres();
    }
    UI* u = ui();
    if (u != nullptr && u->buttonGameSpheres != nullptr) {
        u->buttonGameSpheres->SetOccupiedSlots(static_cast<int>(lives.size()), 0.0f);
    }
    ResetRunCounters();
    if (policy.resumable) {
        // The restarted level puts its pickups back: a later detour must not take them again on the way back.
        shared.resumeCollectedCoins.clear();
        shared.resumeCollectedKeys.clear();
    }
    if (economy() != nullptr) {
        economy()->ResetRun();
    }
    ResetRunLevel();
    if (Gameplay* g = gameplay()) {
        g->ActivateCamera(true);
        g->Deactivate();
        g->SetInteractable(false);
        if (RunLevel() != nullptr) {
            g->spawnPoint = StartPose();
        }
        if (VisualSphereGameController* view = g->GetVisualSphereGameController()) {
            view->StopAnimations();
        }
        g->Respawn(5.0f);
    }
    if (u != nullptr) {
        if (u->levelProgressDisplay != nullptr) {
            u->levelProgressDisplay->ResetProgress();
        }
        if (u->levelCoinsDisplay != nullptr) {
            u->levelCoinsDisplay->SetValue(0);
        }
    }
    RefreshSkipForwardButton(false);
}

void StateGameBase::Start() {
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

void StateGameBase::RestartRun(bool restartSession) {
    if (restartSession && economy() != nullptr) {
        Economy& e = *economy();
        const int levelID = e.GetSessionLevelID();
        auto objective = e.GetSessionGameObjective();
        auto fresh = std::make_shared<GameObjective>(objective ? objective->missionType : MissionTypes::NoMission,
                                                     objective ? objective->data : std::any{});
        e.FinishSession();
        const auto status = e.StartSession(levelID, fresh);
        if (status != StartSessionStatus::SUCCESS) {
            engine::Log::Warning("[StateGameBase] A new session cannot be started (", static_cast<int>(status),
                                 "); back to the menu");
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

void StateGameBase::StartRun() {
    Level* level = RunLevel();
    std::map<CollectableTypes, int> counts =
        level != nullptr ? level->GetCollectablesCount() : std::map<CollectableTypes, int>{};
    if (economy() == nullptr) {
        StartRunContinue();
        return;
    }
    economy()->StartRun(counts, [this] { StartRunContinue(); });
}

bool StateGameBase::RunTimerStartCounts() {
    if (!runStartPending) {
        return false; // the run was restarted or left before the timer reported
    }
    runStartPending = false;
    return gameState == GameState::runNotStarted;
}

void StateGameBase::StartRunContinue() {
    if (!RunTimerStartCounts()) {
        return;
    }
    if (SoundController* sound = soundController()) {
        sound->OnSphereStartMoving();
    }
    gameState = GameState::runInProgress;
    currentSpawnpointNumber = 0;
    OnRunStarted();
    engine::Log::Info("Run started on level ", economy() != nullptr ? economy()->GetSessionLevelID() : -1);
}

void StateGameBase::Gameplay_OnSphereStart() {
    sphereStarted = true;
    if (SoundController* sound = soundController()) {
        sound->OnSphereStartMoving();
    }
    if (Gameplay* g = gameplay()) {
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
    }
    StartRunOnPush();
}

void StateGameBase::StartRunOnPush() {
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

// --- falls ---

void StateGameBase::Gameplay_OnSphereDeath() {
    if (gameState != GameState::runNotStarted && gameState != GameState::runInProgress) {
        if (Gameplay* g = gameplay()) {
            g->Deactivate(); // the next start activates it again
        }
        return;
    }
    OnFall();
}

void StateGameBase::CountFall() {
    if (auto* a = AnalyticsController::Instance()) {
        a->LogRespawn(RunLevelID(), currentSpawnpointNumber);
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
}

void StateGameBase::GameUI_OnRespawn() {
    if ((gameState == GameState::runNotStarted || gameState == GameState::runInProgress) && sphereStarted) {
        userUsedUIRespawnButton = true;
        Gameplay_OnSphereDeath();
    }
}

// --- spawnpoints, pickups, collisions ---

void StateGameBase::ClearSpawnpointSpheres() {
    SphereManager* spheres = sphereManager();
    for (auto& [number, controller] : spawnpointSpheres) {
        if (spheres != nullptr && controller != nullptr && controller->view) {
            spheres->ReleaseSphereView(controller->view.Get());
        }
    }
    spawnpointSpheres.clear();
}

void StateGameBase::ResetSpawnpointSpheres() {
    ClearSpawnpointSpheres();
    Level* level = RunLevel();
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

void StateGameBase::SetVisibleLives(bool state) {
    for (VisualSphereLifeController* life : lives) {
        if (life != nullptr) {
            life->SetVisible(state);
        }
    }
}

bool StateGameBase::TakeSpawnpoint(Level* level, engine::Collider* collider) {
    if (level == nullptr || !level->HaveSpawnpoint(collider)) {
        return false;
    }
    level->SetSpawnpointActivated(collider, true);
    if (SoundController* sound = soundController()) {
        sound->OnSpawnPoint();
    }
    currentSpawnpointNumber = level->GetSpawnpointNumber(collider);
    return true;
}

void StateGameBase::Gameplay_OnSpawnpointReached(engine::Collider* collider) {
    Level* level = RunLevel();
    if (!NoNetManager::spawnpointsActive()) {
        if (UI* u = ui(); u != nullptr && u->inGameWarningLabel != nullptr) {
            u->inGameWarningLabel->SetLabel("NO INTERNET\nCONNECTION", {1, 0, 0, 1});
            u->inGameWarningLabel->Show(false);
        }
        return;
    }
    if (!TakeSpawnpoint(level, collider)) {
        return;
    }
    if (Gameplay* g = gameplay(); g != nullptr && gameType == GameType::play) {
        g->spawnPoint = ToWorld(level->GetSpawnpoint(collider));
    }
    OnSpawnpointTaken(currentSpawnpointNumber);
    currentSpawnpointDeaths = 0;
    RefreshSkipForwardButton(false);
    Haptic();
}

void StateGameBase::OnSpawnpointTaken(int) {
    Notify(Localised(&Localization::txtCheckpoint, "CHECKPOINT"), LABEL_WHITE);
}

void StateGameBase::Gameplay_OnKeyReached(engine::Collider* collider) {
    const RunPolicy policy = Policy();
    Level* level = RunLevel();
    if (!policy.keys || level == nullptr || level->CollectKey(collider) < 0) {
        return; // a collider that is no kept key of this level gives nothing
    }
    if (SoundController* sound = soundController()) {
        sound->OnKey();
    }
    Notify(Localised(&Localization::txtKeyFound, "KEY FOUND!"), LABEL_WHITE);
    ++runCollectedKeys;
    if (policy.resumable && collider != nullptr) {
        shared.resumeCollectedKeys.push_back(collider->GetTransform()->GetSiblingIndex());
    }
    Haptic();
}

void StateGameBase::Gameplay_OnCollectableReached(engine::Collider* collider) {
    Level* level = RunLevel();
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
        OnOtherCollectableTaken(type);
        return;
    }
    ++runCollectedCoins;
    if (Policy().resumable && collider != nullptr) {
        engine::Transform* parent = collider->GetTransform()->GetParent();
        shared.resumeCollectedCoins.push_back(parent != nullptr ? parent->GetSiblingIndex() : 0);
    }
    UI* u = ui();
    if (showingCoins && u != nullptr && u->levelCoinsDisplay != nullptr) {
        u->levelCoinsDisplay->SetValueAnimated(runCollectedCoins * COIN_VALUE, 0.0f);
    }
    Notify("+" + std::to_string(COIN_VALUE), LABEL_WHITE);
    Haptic();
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

void StateGameBase::Gameplay_OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* rigidBody) {
    if (gameState != GameState::runInProgress) {
        return;
    }
    const RunPolicy policy = Policy();
    engine::GameObject* other = collision.gameObject;
    if (policy.roulette && other != nullptr && other->GetLayer() == Layers::Obstacle() &&
        other->CompareTag("Roullete")) {
        if (auto* roulette = other->GetComponent<RoulleteCollider>()) {
            OnRouletteEnter(roulette);
            return;
        }
    }
    PlayCollisionEffects(collision, rigidBody, policy.feel, currentVexaTarget);
}

void StateGameBase::Gameplay_OnPushObjectExplosion(engine::Vector3 position, float radius) {
    PlayExplosionEffect(position, radius);
}

void StateGameBase::Level_OnSoundEmitterCreated(SoundEmitter* emitter) {
    if (SoundController* sound = soundController()) {
        sound->OnSoundEmitterCreated(emitter);
    }
}

void StateGameBase::PlayCollisionEffects(const engine::Collision& collision, engine::Rigidbody* rigidBody,
                                         const CollisionFeel& feel, const VexaTarget* ball) {
    const float i = GameCommon::CalculateSphereCollisionIntensity(collision, rigidBody);
    if (!(i > feel.threshold)) {
        return;
    }
    if (SoundController* sound = soundController()) {
        sound->OnSphereCollision(collision, i);
    }
    const float t = engine::Mathf::Clamp01((i - feel.threshold) * 0.5f);
    Gameplay* g = gameplay();
    if (g != nullptr && g->GetCameraOperator() != nullptr) {
        g->GetCameraOperator()->Shake(feel.shakeDurationMin + (feel.shakeDurationMax - feel.shakeDurationMin) * t,
                                      feel.shakeMagnitudeMin + (feel.shakeMagnitudeMax - feel.shakeMagnitudeMin) * t);
    }
    if (collision.ContactCount() == 0) {
        return;
    }
    const float s = feel.particleScaleMin +
                    (feel.particleScaleMax - feel.particleScaleMin) * engine::Mathf::Clamp01(i - feel.threshold);
    const engine::ContactPoint& contact = collision.GetContact(0);
    if (engine::GameObject* hit = ResourceHandler::LoadParticleHit()) {
        hit->GetTransform()->SetPosition(contact.point);
        hit->GetTransform()->SetLocalScale({s, s, s});
    }
    if (ball != nullptr && engine::Vector3::Dot(contact.normal, ball->groundNormal) > 0.9f) {
        if (engine::GameObject* puff = ResourceHandler::LoadParticlePuff()) {
            puff->GetTransform()->SetPosition(contact.point);
            puff->GetTransform()->SetLocalScale({s, s, s});
        }
    }
}

void StateGameBase::PlayExplosionEffect(engine::Vector3 position, float radius) {
    if (engine::GameObject* particle = ResourceHandler::LoadParticleExplosion()) {
        particle->GetTransform()->SetPosition(position);
        const float s = radius / 5.0f;
        particle->GetTransform()->SetLocalScale({s, s, s});
    }
}

// --- the start countdown ---

engine::Sequence StateGameBase::MakeStartCountdown(bool longCountdown, float lead, float step,
                                                   std::function<void()> atGo) {
    UI* u = ui();
    GameStartCountdown* label = u != nullptr ? u->gameStartCountdown : nullptr;
    engine::Ref<GameStartCountdown> ref(label);
    if (label != nullptr) {
        label->GetGameObject()->SetActive(true);
        label->SetTransition(0.0f);
    }
    const auto text = [ref](std::string value) {
        return [ref, value] {
            if (ref) {
                ref.Get()->SetText(value);
            }
        };
    };
    const auto pop = [ref, step] {
        return engine::Tweens::Value(0.0f, 1.0f, step,
                                     [ref](float v) {
                                         if (ref) {
                                             ref.Get()->SetTransition(v);
                                         }
                                     })
            .SetEase(engine::Ease::InSine);
    };
    engine::Sequence s = engine::Tweens::CreateSequence();
    s.AppendInterval(lead);
    if (longCountdown) {
        for (const char* n : {"3", "2"}) {
            s.AppendCallback(text(n));
            s.AppendCallback([] { UIPublicEvents::FireUIStarCountNo(); });
            s.Append(pop());
        }
    }
    s.AppendCallback(text("1"));
    s.AppendCallback([] { UIPublicEvents::FireUIStarCountNo(); });
    s.Append(pop());
    s.AppendCallback(std::move(atGo));
    s.AppendCallback(text(Localised(&Localization::txtGo, "GO!")));
    s.AppendCallback([] { UIPublicEvents::FireUIStarCountGo(); });
    s.Append(pop());
    s.OnComplete([ref] {
        if (ref) {
            ref.Get()->SetTransition(0.0f);
            ref.Get()->GetGameObject()->SetActive(false);
        }
    });
    return s;
}

void StateGameBase::StopStartCountdown(engine::Sequence& countdown, engine::Tween& resume) {
    countdown.Kill();
    resume.Kill();
    if (UI* u = ui(); u != nullptr && u->gameStartCountdown != nullptr) {
        u->gameStartCountdown->SetTransition(0.0f);
        u->gameStartCountdown->GetGameObject()->SetActive(false);
    }
}

void StateGameBase::PauseStartCountdown(bool state, engine::Sequence& countdown, engine::Tween& resume, float& elapsed,
                                        float delay) {
    if (state) {
        elapsed = countdown.Elapsed(true);
        countdown.Pause();
        return;
    }
    countdown.Goto(elapsed, false);
    resume.Kill();
    engine::Sequence held = countdown;
    resume = engine::Tweens::DelayedCall(
        delay, [held]() mutable { held.Play(); }, true);
}

// --- skip ---

bool StateGameBase::RefreshSkipForwardButton(bool instant) {
    UI* u = ui();
    if (u != nullptr && u->buttonSkip != nullptr) {
        u->buttonSkip->Show(false, instant);
        u->buttonSkip->SetFree(GetUserSkipsCount() == 0);
    }
    if (u != nullptr && u->screenSkipForwardHelp != nullptr) {
        u->screenSkipForwardHelp->Hide(false);
    }
    return false;
}

// --- finish gate, roulette ---

void StateGameBase::FinishGate_OnGateEnter(FinishGate* gate) {
    if (!Policy().gates) {
        return; // a mode without gates ends only at a roulette
    }
    Gameplay* g = gameplay();
    const bool own = gate != nullptr && gate == RunFinishGate();
    if (own) {
        OnFinishGateReached(gate);
    } else if (g != nullptr) {
        g->StopSphere(false, OrientedPoint::none());
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::gate));
    }
    if (own && gameState == GameState::runInProgress) {
        FinishRun(true);
    }
}

void StateGameBase::OnFinishGateReached(FinishGate* gate) {
    gate->PlayFinishParticles();
    Gameplay* g = gameplay();
    Level* level = RunLevel();
    if (g != nullptr && level != nullptr) {
        // Braked 6 past the level's finish point.
        const OrientedPoint& finish = level->pointFinish;
        g->StopSphere(true, ToWorld(OrientedPoint(finish.TransformPoint({0.0f, 0.5f, 6.0f}), finish.rotation)));
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::gateFinish));
    }
}

void StateGameBase::FinishGate_OnGateExit(FinishGate* gate) {
    if (!Policy().gates || gameState != GameState::runInProgress) {
        return;
    }
    if (Gameplay* g = gameplay()) {
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
    }
    if (gate != nullptr) {
        gate->CloseBarrier();
    }
}

void StateGameBase::HideRunHud(bool includeDisplays) {
    if (UI* u = ui()) {
        HideItems(false, {u->buttonSkip, u->screenSkipForwardHelp, u->buttonGamePause, u->buttonGameSpheres,
                          u->ingameTickets});
        if (includeDisplays) {
            HideItems(false, {u->levelProgressDisplay, u->levelCoinsDisplay});
            if (Policy().exitButton) {
                HideItems(false, {u->buttonGameExit});
            }
        }
    }
    SetVisibleLives(false);
}

void StateGameBase::FinishRun(bool atGate) {
    currentSpawnpointNumber = FINISH_SPAWNPOINT;
    gameState = GameState::runFinished;
    HideRunHud(atGate);
    livesOnLevelFinish = CurrentLives();
    finishMediator = CreateFinishMediator();
}

void StateGameBase::OnRouletteEnter(RoulleteCollider* roulette) {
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
    runCollectedCoins *= roulette->value;
    UI* u = ui();
    if (showingCoins && u != nullptr && u->levelCoinsDisplay != nullptr) {
        engine::Vector2 screen;
        CameraOperator* camera = g != nullptr ? g->GetCameraOperator() : nullptr;
        if (camera != nullptr && camera->theCamera && roulette->snapPoint != nullptr) {
            const engine::Vector3 p = camera->theCamera->WorldToScreenPoint(roulette->snapPoint->GetPosition());
            screen = {p.x, p.y};
        }
        u->levelCoinsDisplay->ShowMultiplier(roulette->value, LABEL_WHITE, screen);
        u->levelCoinsDisplay->SetValueAnimated(runCollectedCoins * COIN_VALUE, 0.5f);
    }
    FinishRun(false);
}

// --- pause ---

void StateGameBase::GameUI_OnPause() {
    if (auto* ga = GameAnalyticsController::Instance()) {
        ga->LogPauseScreen(GameAnalyticsController::PauseScreenSource::PauseButton, typeid(*this));
    }
    SoundController* sound = soundController();
    if (sound != nullptr) {
        sound->OnPause();
    }
    UI* u = ui();
    if (u != nullptr) {
        HideItems(false, {u->buttonGamePause, u->buttonGameSpheres, u->ingameTickets});
    }
    SetVisibleLives(false);
    if (u != nullptr && u->screenPause != nullptr) {
        u->screenPause->Show(false);
        if (sound != nullptr && u->screenPause->buttonSound != nullptr) {
            u->screenPause->buttonSound->SetToggle(sound->GetSoundVolume() > 0.5f);
        }
        if (sound != nullptr && u->screenPause->buttonMusic != nullptr) {
            u->screenPause->buttonMusic->SetToggle(sound->GetMusicVolume() > 0.5f);
        }
    }
    Pause(true);
}

void StateGameBase::ScreenPause_OnResume() {
    UI* u = ui();
    if (u != nullptr) {
        ShowItem(u->buttonGamePause);
    }
    OnPauseClosed();
    if (u != nullptr && u->screenPause != nullptr) {
        u->screenPause->Hide(false);
    }
    if (SoundController* sound = soundController()) {
        sound->OnResume();
    }
    Pause(false);
}

void StateGameBase::Pause(bool state) {
    if (gameState == GameState::runInProgress && economy() != nullptr) {
        economy()->PauseRun(state, [this](bool paused) { PauseContinue(paused); });
    } else {
        PauseContinue(state);
    }
}

void StateGameBase::PauseContinue(bool state) {
    if (state && leaving) {
        return; // the run timer's late answer to a pause must not freeze the way out (it set time running again)
    }
    if (Gameplay* g = gameplay()) {
        g->Pause(state);
    } else {
        DromelX::TimeUtils::SetTimeScale(state ? 0.0f : 1.0f);
    }
    if (Level* level = RunLevel()) {
        level->Pause(state);
    }
    if (runLevelSource != nullptr) {
        runLevelSource->PauseRunLevel(state);
    }
}

void StateGameBase::ScreenPause_OnMusic() {
    SoundController* sound = soundController();
    if (sound == nullptr) {
        return;
    }
    sound->SetMusicVolume(sound->GetMusicVolume() > 0.5f ? 0.0f : 1.0f);
    if (UI* u = ui(); u != nullptr && u->screenPause != nullptr && u->screenPause->buttonMusic != nullptr) {
        u->screenPause->buttonMusic->SetToggle(sound->GetMusicVolume() > 0.5f);
    }
}

void StateGameBase::ScreenPause_OnSound() {
    SoundController* sound = soundController();
    if (sound == nullptr) {
        return;
    }
    sound->SetSoundVolume(sound->GetSoundVolume() > 0.5f ? 0.0f : 1.0f);
    if (UI* u = ui(); u != nullptr && u->screenPause != nullptr && u->screenPause->buttonSound != nullptr) {
        u->screenPause->buttonSound->SetToggle(sound->GetSoundVolume() > 0.5f);
    }
}

void StateGameBase::NoNetManager_OnScreenLocked() {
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

void StateGameBase::OnRewardedAdResult(const Dromel::AdViewInfo& info) {
    // A closing ad (also the finish flow's) restores the play status; the flow's own handler, bound later, sets
    // its status after this.
    if (Dromel::AdController::RewardedAdResultClosed(info.result)) {
        Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelPlay);
    }
    OnRewardedResult(info);
}

// --- app state, deep links ---

void StateGameBase::SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus) {
    const auto status = Dromel::SessionManager::CurrentSessionStatus();
    const bool playing =
        status == Dromel::GameSessionStatus::LevelPlay || status == Dromel::GameSessionStatus::LevelFinish;
    const bool running = gameState == GameState::runNotStarted || gameState == GameState::runInProgress;
    if (playing && running) {
        UI* u = ui();
        const bool pauseVisible = u != nullptr && u->screenPause != nullptr && u->screenPause->isVisible;
        if (!pauseVisible) {
            if (auto* ga = GameAnalyticsController::Instance()) {
                ga->LogPauseScreen(GameAnalyticsController::PauseScreenSource::AppBackground, typeid(*this));
            }
        }
        Pause(true);
        if (u != nullptr) {
            if (u->buttonGamePause != nullptr) {
                u->buttonGamePause->Hide(true);
            }
            if (u->screenPause != nullptr) {
                u->screenPause->Show(true);
            }
        }
    }
    if (economy() != nullptr) {
        economy()->Save();
    }
}

void StateGameBase::SessionManager_OnApplicationResumed(Dromel::GameSessionStatus) {
    shared.AppActivated();
    // A long absence in the middle of a run pays its offline earnings at once, over the run's pause window;
    // nothing due leaves no window.
    MediatorOEReward::Create(shared, nullptr);
}

void StateGameBase::EnvironmentSetter_OnEnvironmentChanged(int) {
    Gameplay* g = gameplay();
    EnvironmentSetter* setter = EnvironmentSetter::instance();
    if (g == nullptr || setter == nullptr) {
        return;
    }
    VexaTarget* target = g->GetVexaTarget();
    CameraOperator* camera = g->GetCameraOperator();
    setter->RefreshSnow(target != nullptr ? target->GetTransform() : nullptr,
                        camera != nullptr ? camera->theCamera.Get() : nullptr);
}

void StateGameBase::DeepLinkingHandler_OnDeepLinkActivated(DeepLinkingHandler::Param) {
    Quit();
}

// --- the way back ---

void StateGameBase::GameUI_OnExit() {
    DromelX::TimeUtils::SetTimeScale(1.0f);
    Quit();
}

void StateGameBase::Quit() {
    if (leaving) {
        return; // a second way out (a deep link during the fade) must not leave twice
    }
    leaving = true;
    DromelX::TimeUtils::SetTimeScale(1.0f);
    if (UI* u = ui()) {
        HideItems(false, {u->screenPause, u->buttonGamePause, u->buttonSkip});
    }
    gameState = GameState::preparing;
    runStartPending = false;
    if (economy() != nullptr) {
        economy()->FinishSession();
    }
    OnQuit();
    const bool ownLevel = Policy().ownLevel;
    LeaveRun([this, ownLevel] {
        if (ownLevel) {
            SetCareerDifficulty(CurrentLives());
        }
        ChangeToMenu();
    });
}

void StateGameBase::LeaveRun(std::function<void()> then) {
    leaving = true;
    runStartPending = false;
    OnLeaving();
    const bool ownLevel = Policy().ownLevel;
    const auto shown = [this, ownLevel, then = std::move(then)] {
        if (!ownLevel) {
            then();
            return;
        }
        DestroyRunLevel();
        if (LevelManager* m = levelManager()) {
            m->LoadLevels(then);
        } else {
            then();
        }
    };
    if (UI* u = ui()) {
        u->ShowTransitionScreen(0.3f, shown, false);
    } else {
        shown();
    }
}

bool StateGameBase::SetCareerDifficulty(int lives) {
    LevelManager* m = levelManager();
    Level* level = m != nullptr ? m->currentLevel() : nullptr;
    if (level == nullptr) {
        return false;
    }
    level->SetDifficulty(SharedData::CalculateLevelDifficulty(level->id, lives));
    return true;
}

void StateGameBase::ChangeToMenu() {
    stateMachine.ChangeState(StateId::Menu);
}

} // namespace Vexa
