#include "flow/StateGame.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/PhysicalSphere.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/SphereSoundController.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/GameConfig.h"
#include "core/InternetConnection.h"
#include "core/Localization.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "core/UserPrefs.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/GameCommon.h"
#include "flow/GameModesManager.h"
#include "flow/MediatorGameFinish.h"
#include "level/Collectables.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/Portals.h"
#include "level/PushObjects.h"
#include "level/ResourceHandler.h"
#include "level/Spawnpoints.h"
#include "level/TicketView.h"
#include "services/AdController.h"
#include "services/AnalyticsController.h"
#include "services/GameAnalyticsController.h"
#include "services/HadrelController.h"
#include "services/IdleLoggerManager.h"
#include "ui/CoinsDisplay.h"
#include "ui/HudButtons.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/InGameSpheres.h"
#include "ui/InGameWarningLabel.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/Screens.h"
#include "ui/UI.h"
#include "ui/UIPublicEvents.h"

namespace Vexa {

using Dromel::AdPlacement;
using engine::Color;

namespace {
const Color WHITE{1, 1, 1, 1};
const Color BONUS_YELLOW{1.0f, 0.92156863f, 0.015686275f, 1.0f};

void SetLayerRecursively(engine::GameObject* object, int layer) {
    object->SetLayer(layer);
    engine::Transform* t = object->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        SetLayerRecursively(t->GetChild(i)->GetGameObject(), layer);
    }
}

std::string Text(const std::string Localization::*field, const char* fallback) {
    Localization* l = Localization::instance();
    return l != nullptr ? l->*field : std::string(fallback);
}

engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

float Now() {
    return Dromel::SessionManager::TotalPlayTime();
}
} // namespace

// --- menu hand-over ---

bool StateGame::StartFromMenu(SharedData& shared, StateMachine& stateMachine) {
    if (!shared.economy) {
        return false;
    }
    LevelManager* manager = FindLevelManager(shared);
    const int levelID = manager != nullptr && manager->currentLevel() != nullptr
                            ? manager->currentLevel()->id
                            : shared.economy->GetLastUnlockedLevel();
    const auto status = shared.economy->StartSession(levelID, std::make_shared<GameObjective>(MissionTypes::NoMission));
    if (status != StartSessionStatus::SUCCESS) {
        return false;
    }
    stateMachine.ChangeState(StateId::Game);
    return true;
}

void StateGame::PrepareCareerStart(SharedData& shared) {
    LevelManager* manager = FindLevelManager(shared);
    Gameplay* g = FindGameplay();
    Level* level = manager != nullptr ? manager->currentLevel() : nullptr;
    if (manager == nullptr || level == nullptr || g == nullptr) {
        return;
    }
    manager->ResetLevels(false);
    manager->StartLevels();
    g->Activate();
    g->spawnPoint = level->RootPose().TransformOrientedPoint(level->GetStartSpawnPoint(engine::Space::Self));
    g->Respawn(5.0f);
}

// --- shortcuts ---

Level* StateGame::currentLevel() const {
    LevelManager* m = levelManager();
    return m != nullptr ? m->currentLevel() : nullptr;
}

int StateGame::currentLevelID() const {
    Level* level = currentLevel();
    return level != nullptr ? level->id : -1;
}

OrientedPoint StateGame::ToWorld(const OrientedPoint& p) const {
    Level* level = currentLevel();
    if (level == nullptr) {
        return p;
    }
    engine::Transform* t = level->GetTransform();
    return OrientedPoint(t->GetLocalPosition(), t->GetLocalRotation()).TransformOrientedPoint(p);
}

void StateGame::Notify(const std::string& text, Color color) {
    UI* u = ui();
    if (u != nullptr && u->inGameNotificationLabel != nullptr) {
        u->inGameNotificationLabel->SetLabel(text, color);
        u->inGameNotificationLabel->Show(false);
    }
}

// --- enter, exit ---

void StateGame::Enter() {
    StateGameBase::Enter();
    Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelPlay);
    waitingForBonusPortalLevel = waitingForRefillBalls = waitingForLeapForward = waitingForRL = waitingForSBL = false;
    gameType = GameType::play;
    gameState = GameState::runNotStarted;
    IdleLoggerManager::SetCheckpoint(-1);
    runStartSource = RunStartSource::Menu;
    runStartPending = false;
    currentSpawnpointNumber = -1;
    currentSpawnpointDeaths = 0;
    runCollectedCoins = static_cast<int>(shared.resumeCollectedCoins.size()) + shared.bonusCollectedCoins;
    runCollectedKeys = static_cast<int>(shared.resumeCollectedKeys.size());
    Gameplay* g = gameplay();
    currentVexaTarget = g != nullptr ? g->GetVexaTarget() : nullptr;
    if (economy() != nullptr) {
        currentSphere = economy()->GetCurrentUserSphere();
    }
    SphereManager* spheres = sphereManager();
    if (g != nullptr && spheres != nullptr && spheres->currentView) {
        g->SetVisualSphereGameController(SphereManager::PrepareForGame(spheres->currentView.Get()));
        spheres->currentView->GetGameObject()->SetActive(true);
    }
    Level* level = currentLevel();
    if (g != nullptr) {
        g->SetMaxTopSpeed(GameConfig::TOPSPEED_MAX);
        g->SetTopSpeed(GameConfig::TOPSPEED_MAX);
        g->SetHandling(GameConfig::HANDLING_MAX);
        g->EnableCamera(true, currentVexaTarget);
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::gameStart));
    }
    UI* u = ui();
    if (u != nullptr) {
        if (u->buttonGamePause != nullptr) {
            u->buttonGamePause->Show(true);
        }
        if (u->buttonGameSpheres != nullptr) {
            u->buttonGameSpheres->Show(false);
        }
    }
    if (g != nullptr) {
        if (auto* c = g->cameraVexasphereUITransition.Get()) {
            c->SetEnabled(false);
        }
        if (auto* c = g->cameraVexasphereUIFinal.Get()) {
            c->SetEnabled(true);
        }
    }
    if (LevelManager* m = levelManager(); m != nullptr && m->previousGate() != nullptr) {
        m->previousGate()->SetOpenBarrier(0.0f);
    }
    startSpawnPoint =
        level != nullptr ? ToWorld(level->GetStartSpawnPoint(engine::Space::Self)) : OrientedPoint::zero();
    CheckLives();
    ResetSpawnpointSpheres();
    Start();
    if (g != nullptr) {
        g->PushSphereForward(START_PUSH);
    }
    showingProgress = false;
    showingCoins = false;
    const int id = currentLevelID();
    if (u != nullptr && u->levelProgressDisplay != nullptr) {
        u->levelProgressDisplay->Show(false);
        u->levelProgressDisplay->ResetProgress();
        if (EconomySettings::IsBonusLevel(id)) {
            const std::string text = Text(&Localization::txtBonusLevel, "BONUS LEVEL");
            u->levelProgressDisplay->SetLabel(text, BONUS_YELLOW);
            if (u->inGameNotificationLabel != nullptr) {
                u->inGameNotificationLabel->SetLabel(text, BONUS_YELLOW);
            }
        } else {
            const std::string text = Localization::instance() != nullptr
                                         ? Localization::instance()->txtLevel + " " + std::to_string(id)
                                         : "LEVEL " + std::to_string(id);
            u->levelProgressDisplay->SetLabel(text, WHITE);
            if (u->inGameNotificationLabel != nullptr) {
                u->inGameNotificationLabel->SetLabel(Text(&Localization::txtGo, "GO!"), WHITE);
            }
        }
        showingProgress = true;
        if (u->inGameNotificationLabel != nullptr) {
            u->inGameNotificationLabel->Show(false);
        }
    }
    SphereSoundController::pitchScale = EconomySettings::IsBonusLevel(id) ? 1.2f : 1.0f;
    if (SoundController* sound = soundController()) {
        sound->OnSphereStartMoving();
    }
    SetActiveListeners(true);
    NoNetManager::SetCurrentLevel(id);
    if (level != nullptr && level->HasBonusLevelPortal()) {
        if (auto* ga = GameAnalyticsController::Instance()) {
            ga->LogBonusPortalLevelAction(id, GameAnalyticsController::BonusPortalLevelAction::Available);
        }
    }
    shared.ResetResumeGameData();
}

void StateGame::Exit() {
    SetActiveListeners(false);
    if (economy() != nullptr) {
        economy()->Save();
    }
    NoNetManager::SetCurrentLevel(-1);
    ClearSpawnpointSpheres();
    refillSequence.Kill();
    if (UI* u = ui()) {
        for (UIItem* item : std::initializer_list<UIItem*>{u->buttonGamePause, u->buttonGameSpheres, u->ingameTickets,
                                                           u->levelProgressDisplay, u->levelCoinsDisplay}) {
            if (item != nullptr) {
                item->Hide(false);
            }
        }
    }
    if (Gameplay* g = gameplay()) {
        if (auto* c = g->cameraVexasphereUITransition.Get()) {
            c->SetEnabled(false);
        }
        if (auto* c = g->cameraVexasphereUIFinal.Get()) {
            c->SetEnabled(false);
        }
    }
    StateGameBase::Exit();
}

// --- run start and restart ---

void StateGame::Start() {
    IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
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
    case RunStartSource::Menu:
    case RunStartSource::FinishContinue:
        if (shared.hadrelController) {
            HadrelController::NotifyLevelStarted(currentLevelID(), nullptr);
        }
        break;
    case RunStartSource::RestartDeath:
        break;
    }
}

void StateGame::Reset() {
    gameState = GameState::runNotStarted;
    runStartPending = false;
    ResetSpawnpointSpheres();
    UI* u = ui();
    if (u != nullptr && u->buttonGameSpheres != nullptr) {
        u->buttonGameSpheres->SetOccupiedSlots(static_cast<int>(lives.size()), 0.0f);
    }
    IdleLoggerManager::SetCheckpoint(-1);
    currentSpawnpointNumber = -1;
    currentSpawnpointDeaths = 0;
    lastRespawnTime = Now();
    lastLoggedSpawnpoint = -1;
    runCollectedCoins = 0;
    runCollectedKeys = 0;
    if (economy() != nullptr) {
        economy()->ResetRun();
    }
    if (LevelManager* m = levelManager()) {
        m->ResetLevels(false);
        m->StartLevels();
    }
    if (Gameplay* g = gameplay()) {
        g->ActivateCamera(true);
        g->Deactivate();
        g->SetInteractable(false);
        if (Level* level = currentLevel()) {
            g->spawnPoint = ToWorld(level->GetStartSpawnPoint(engine::Space::Self));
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

void StateGame::RestartRun(bool restartSession) {
    if (restartSession && economy() != nullptr) {
        Economy& e = *economy();
        const int levelID = e.GetSessionLevelID();
        auto objective = e.GetSessionGameObjective();
        auto fresh = std::make_shared<GameObjective>(objective ? objective->missionType : MissionTypes::NoMission,
                                                     objective ? objective->data : std::any{});
        e.FinishSession();
        const auto status = e.StartSession(levelID, fresh);
        if (status != StartSessionStatus::SUCCESS) {
            engine::Log::Warning("New session cannot be started (", static_cast<int>(status), "). Quiting level...");
            Quit();
            return;
        }
    }
    Reset();
    Start();
}

void StateGame::Gameplay_OnSphereStart() {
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
        // A second start while the timer's start is still pending must not start the run twice.
        runStartPending = true;
        StartRun();
    }
}

void StateGame::StartRun() {
    Level* level = currentLevel();
    std::map<CollectableTypes, int> counts =
        level != nullptr ? level->GetCollectablesCount() : std::map<CollectableTypes, int>{};
    if (economy() == nullptr) {
        StartRunContinue();
        return;
    }
    economy()->StartRun(counts, [this] { StartRunContinue(); });
}

void StateGame::StartRunContinue() {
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
    IdleLoggerManager::SetCheckpoint(0);
    engine::Log::Info("Run started on level ", economy() != nullptr ? economy()->GetSessionLevelID() : -1);
}

void StateGame::Update() {
    StateGameBase::Update();
    UI* u = ui();
    Level* level = currentLevel();
    if (showingProgress && gameState != GameState::runFinished && u != nullptr && u->levelProgressDisplay != nullptr &&
        level != nullptr && currentVexaTarget != nullptr) {
        u->levelProgressDisplay->SetProgress(
            level->GetStartToFinishProgress(currentVexaTarget->GetTransform()->GetPosition()));
    }
    if (u != nullptr && u->screenGameplayHelp != nullptr && u->screenGameplayHelp->isVisible &&
        !u->screenGameplayHelp->doHide && sphereStarted && currentVexaTarget != nullptr) {
        const float d = (startSpawnPoint.position - currentVexaTarget->GetTransform()->GetPosition()).SqrMagnitude();
        if (d > 300.0f) {
            u->screenGameplayHelp->ShowLabel(false);
        }
        if (d > 1000.0f) {
            u->screenGameplayHelp->doHide = true;
        }
    }
}

// --- listeners ---

void StateGame::SetActiveListeners(bool active) {
    const bool was = listenersBound;
    StateGameBase::SetActiveListeners(active);
    if (was == active) {
        return;
    }
    if (!active) {
        UnbindAll();
        if (UI* u = ui(); u != nullptr && u->screenPause != nullptr) {
            u->screenPause->SetActions(nullptr, nullptr, nullptr, nullptr);
        }
        return;
    }
    UI* u = ui();
    if (u != nullptr && u->buttonSkip != nullptr) {
        BindClick(u->buttonSkip, [this] { OnSkipForward(); });
    }
    if (Gameplay* g = gameplay()) {
        engine::Ref<Gameplay> ref(g);
        const auto bind0 = [&](engine::Event<>& event, void (StateGame::*handler)()) {
            engine::EventToken t = event.Add([this, handler] { (this->*handler)(); });
            engine::Event<>* e = &event;
            unbind.push_back([ref, e, t] {
                if (ref) {
                    e->Remove(t);
                }
            });
        };
        const auto bindC = [&](engine::Event<engine::Collider*>& event, void (StateGame::*handler)(engine::Collider*)) {
            engine::EventToken t = event.Add([this, handler](engine::Collider* c) { (this->*handler)(c); });
            auto* e = &event;
            unbind.push_back([ref, e, t] {
                if (ref) {
                    e->Remove(t);
                }
            });
        };
        bind0(g->OnSphereDeath, &StateGame::Gameplay_OnSphereDeath);
        bind0(g->OnSphereStart, &StateGame::Gameplay_OnSphereStart);
        bindC(g->OnSpawnpointReached, &StateGame::Gameplay_OnSpawnpointReached);
        engine::EventToken tc = g->OnSphereCollision.Add(
            [this](const engine::Collision& c, engine::Rigidbody* r) { Gameplay_OnSphereCollision(c, r); });
        engine::EventToken te =
            g->OnPushObjectExplosion.Add([this](engine::Vector3 p, float r) { Gameplay_OnPushObjectExplosion(p, r); });
        unbind.push_back([ref, tc, te] {
            if (ref) {
                ref.Get()->OnSphereCollision.Remove(tc);
                ref.Get()->OnPushObjectExplosion.Remove(te);
            }
        });
        bindC(g->OnKeyReached, &StateGame::Gameplay_OnKeyReached);
        bindC(g->OnCollectableReached, &StateGame::Gameplay_OnCollectableReached);
        bind0(g->OnBonusLevelReached, &StateGame::Gameplay_OnBonusLevelReached);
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
        if (u->screenPause != nullptr) {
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
        engine::EventToken t = NoNetManager::OnScreenLocked.Add([this] { NoNetManager_OnScreenLocked(); });
        engine::EventToken a = EnvironmentPortal::OnEnvironmentChanged.Add(
            [this](EnvironmentPortal* p) { EnvironmentPortal_OnEnvironmentChanged(p); });
        engine::EventToken b = EnvironmentPortal::OnEnvironmentChangedBack.Add(
            [this](EnvironmentPortal* p) { EnvironmentPortal_OnEnvironmentChangedBack(p); });
        unbind.push_back([t, a, b] {
            NoNetManager::OnScreenLocked.Remove(t);
            EnvironmentPortal::OnEnvironmentChanged.Remove(a);
            EnvironmentPortal::OnEnvironmentChangedBack.Remove(b);
        });
    }
}

void StateGame::PauseContinue(bool state) {
    StateGameBase::PauseContinue(state);
    if (Level* level = currentLevel()) {
        level->Pause(state);
    }
    IdleLoggerManager::SetActive(!state, IdleLoggerManager::Source::unknown);
}

void StateGame::SessionManager_OnApplicationResumed(Dromel::GameSessionStatus status) {
    StateGameBase::SessionManager_OnApplicationResumed(status);
}

void StateGame::Quit() {
    StateGameBase::Quit();
    gameState = GameState::preparing;
    runStartPending = false;
    if (economy() != nullptr) {
        economy()->FinishSession();
    }
    UI* u = ui();
    if (u != nullptr) {
        u->ShowTransitionScreen(
            0.3f, [this] { stateMachine.ChangeState(StateId::Menu); }, false);
    } else {
        stateMachine.ChangeState(StateId::Menu);
    }
}

// --- spawnpoint pickups ---

void StateGame::ResetSpawnpointSpheres() {
    ClearSpawnpointSpheres();
    Level* level = currentLevel();
    SphereManager* spheres = sphereManager();
    if (level == nullptr) {
        return;
    }
    for (Spawnpoint* spawnpoint : level->spawnpoints) {
        if (spawnpoint == nullptr) {
            continue;
        }
        if (spheres != nullptr) {
            VexaSphereModels model = spheres->currentView ? spheres->currentView->sphereModel : currentSphere.model;
            if (VisualSphereView* view = spheres->GetSphereView(model)) {
                spawnpointSpheres[spawnpoint->spawnpointNumber] =
                    SphereManager::PrepareForSpawnpoint(view, spawnpoint->GetTransform());
                view->GetGameObject()->SetActive(true);
            }
        }
        spawnpointTicketsEnabled = true;
        if (TicketView* view = TicketView::GetTicketView()) {
            auto* ticket = view->GetGameObject()->GetOrAddComponent<TicketSpawnpointController>();
            ticket->SetView(view);
            ticket->SetOnSpawnpoint(spawnpoint->GetTransform());
            SetLayerRecursively(view->GetGameObject(), Layers::Default());
            view->SetActive(false);
            spawnpointTickets[spawnpoint->spawnpointNumber] = ticket;
        }
    }
    UpdateSpawnpointSpheresStates(true);
}

void StateGame::ClearSpawnpointSpheres() {
    SphereManager* spheres = sphereManager();
    for (auto& [number, controller] : spawnpointSpheres) {
        if (spheres != nullptr && controller != nullptr && controller->view) {
            spheres->ReleaseSphereView(controller->view.Get());
        }
    }
    spawnpointSpheres.clear();
    for (auto& [number, ticket] : spawnpointTickets) {
        if (ticket != nullptr && ticket->view) {
            TicketView::ReleaseTicketView(ticket->view.Get());
        }
    }
    spawnpointTickets.clear();
}

void StateGame::UpdateSpawnpointSpheresStates(bool updateTicketsValue) {
    if (!spawnpointTicketsEnabled || economy() == nullptr) {
        return;
    }
    const bool full = economy()->GetLives() == MAX_LIVES;
    for (auto& [number, controller] : spawnpointSpheres) {
        if (controller != nullptr && controller->view) {
            controller->view->GetGameObject()->SetActive(!full);
        }
    }
    for (auto& [number, ticket] : spawnpointTickets) {
        if (ticket != nullptr) {
            full ? ticket->Show() : ticket->Hide();
        }
    }
    UI* u = ui();
    if (u == nullptr || u->ingameTickets == nullptr) {
        return;
    }
    if (full) {
        u->ingameTickets->Show(false);
        if (updateTicketsValue) {
            u->ingameTickets->SetValue(economy()->GetTickets(), EconomySettings::GetMaxTickets());
        }
    } else {
        u->ingameTickets->Hide(false);
    }
}

void StateGame::Gameplay_OnSpawnpointReached(engine::Collider* collider) {
    IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
    Level* level = currentLevel();
    if (level == nullptr || economy() == nullptr) {
        return;
    }
    const int n = level->GetSpawnpointNumber(collider);
    if (n != lastLoggedSpawnpoint) {
        if (auto* ga = GameAnalyticsController::Instance()) {
            ga->LogCheckpointContinuousPlay(Now() - lastRespawnTime);
        }
        lastLoggedSpawnpoint = n;
    }
    UI* u = ui();
    if (!NoNetManager::spawnpointsActive()) {
        if (u != nullptr && u->inGameWarningLabel != nullptr) {
            u->inGameWarningLabel->SetLabel("NO INTERNET\nCONNECTION", {1, 0, 0, 1});
            u->inGameWarningLabel->Show(false);
        }
        return;
    }
    if (!level->HaveSpawnpoint(collider)) {
        return;
    }
    level->SetSpawnpointActivated(collider, true);
    if (SoundController* sound = soundController()) {
        sound->OnSpawnPoint();
    }
    currentSpawnpointNumber = n;
    IdleLoggerManager::SetCheckpoint(n);
    Gameplay* g = gameplay();
    if (gameType == GameType::play && g != nullptr) {
        g->spawnPoint = ToWorld(level->GetSpawnpoint(collider));
    }
    bool ticketTaken = false;
    const auto sphere = spawnpointSpheres.find(n);
    const auto ticket = spawnpointTickets.find(n);
    const bool hasSphere = sphere != spawnpointSpheres.end();
    const bool hasTicket = ticket != spawnpointTickets.end() && ticket->second != nullptr;
    if (hasSphere || hasTicket) {
        Economy& e = *economy();
        SphereManager* spheres = sphereManager();
        const int slot = static_cast<int>(lives.size());
        if (e.AddLife()) {
            if (hasSphere && sphere->second != nullptr && sphere->second->view && g != nullptr) {
                const engine::Vector3 target = u != nullptr ? u->GetScreenPointForSlot(slot) : engine::Vector3::Zero();
                VisualSphereLifeController* life = SphereManager::PrepareForLife(
                    sphere->second->view.Get(), Flat(target), g->cameraVexasphereUITransition.Get(),
                    g->cameraVexasphereUIFinal.Get(), slot);
                if (life != nullptr) {
                    lives.push_back(life);
                    life->StartCollectAnimation(nullptr);
                }
            }
            if (hasTicket && ticket->second->view) {
                TicketView::ReleaseTicketView(ticket->second->view.Get());
            }
            Notify(Text(&Localization::txt1Ball, "1 BALL"), WHITE);
        } else {
            if (hasSphere && spheres != nullptr && sphere->second != nullptr && sphere->second->view) {
                spheres->ReleaseSphereView(sphere->second->view.Get());
            }
            if (hasTicket) {
                engine::Camera* camera = g != nullptr ? g->cameraVexasphereUITransition.Get() : nullptr;
                if (camera != nullptr && u != nullptr) {
                    ticket->second->StartCollectAnimation(camera, u->GetScreenPointForIngameTicket());
                } else if (ticket->second->view) {
                    TicketView::ReleaseTicketView(ticket->second->view.Get()); // nowhere to fly: it just goes
                }
                e.AddTickets(1, EconomySettings::GetMaxTickets());
                ticketTaken = true;
                if (u != nullptr && u->ingameTickets != nullptr) {
                    u->ingameTickets->SetValueAnimated(e.GetTickets(), EconomySettings::GetMaxTickets(), 0.15f);
                }
                Notify("1 TICKET", WHITE);
            }
        }
        spawnpointSpheres.erase(n);
        spawnpointTickets.erase(n);
        UpdateSpawnpointSpheresStates(!ticketTaken);
    }
    if (u != nullptr && u->buttonGameSpheres != nullptr) {
        u->buttonGameSpheres->SetOccupiedSlots(static_cast<int>(lives.size()), 0.666f);
    }
    currentSpawnpointDeaths = 0;
    RefreshSkipForwardButton(false);
}

void StateGame::Gameplay_OnKeyReached(engine::Collider* collider) {
    Level* level = currentLevel();
    if (level == nullptr || level->CollectKey(collider) < 0) {
        return; // a collider that is no kept key of this level gives nothing
    }
    if (SoundController* sound = soundController()) {
        sound->OnKey();
    }
    Notify(Text(&Localization::txtKeyFound, "KEY FOUND!"), WHITE);
    ++runCollectedKeys;
    if (collider != nullptr) {
        shared.resumeCollectedKeys.push_back(collider->GetTransform()->GetSiblingIndex());
    }
}

void StateGame::Gameplay_OnCollectableReached(engine::Collider* collider) {
    Level* level = currentLevel();
    Gameplay* g = gameplay();
    if (level == nullptr) {
        return;
    }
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
    if (collider != nullptr) {
        engine::Transform* parent = collider->GetTransform()->GetParent();
        shared.resumeCollectedCoins.push_back(parent != nullptr ? parent->GetSiblingIndex() : 0);
    }
    UI* u = ui();
    if (showingCoins && u != nullptr && u->levelCoinsDisplay != nullptr) {
        u->levelCoinsDisplay->SetValueAnimated(runCollectedCoins * 10, 0.0f);
    }
    Notify("+" + std::to_string(10), WHITE);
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

void StateGame::Gameplay_OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* rigidBody) {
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

void StateGame::Gameplay_OnPushObjectExplosion(engine::Vector3 position, float radius) {
    PlayExplosionEffect(position, radius);
}

void StateGame::EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal* portal) {
    if (SoundController* sound = soundController()) {
        sound->OnEnvironmentPortal();
    }
    if (portal != nullptr && economy() != nullptr) {
        economy()->SelectEnvironment(portal->environmentID1, true);
    }
}

void StateGame::EnvironmentPortal_OnEnvironmentChangedBack(EnvironmentPortal* portal) {
    if (SoundController* sound = soundController()) {
        sound->OnEnvironmentPortal();
    }
    if (portal != nullptr && economy() != nullptr) {
        economy()->SelectEnvironment(portal->environmentID0, true);
    }
}

void StateGame::NoNetManager_OnScreenLocked() {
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

} // namespace Vexa
