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
#include "ui/UI.h"
#include "ui/UIPublicEvents.h"

namespace Vexa {

using Dromel::AdPlacement;
using engine::Color;

namespace {

void SetLayerRecursively(engine::GameObject* object, int layer) {
    object->SetLayer(layer);
    engine::Transform* t = object->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        SetLayerRecursively(t->GetChild(i)->GetGameObject(), layer);
    }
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

// --- policy, shortcuts ---

StateGameBase::RunPolicy StateGame::Policy() const {
    RunPolicy p;
    p.roulette = true;
    p.haptics = false;
    p.resumable = true; // a bonus portal's detour comes back into this run
    p.ownLevel = false; // the career window is the run's level
    p.spawnpointSpheres = true;
    return p;
}

Level* StateGame::currentLevel() const {
    LevelManager* m = levelManager();
    return m != nullptr ? m->currentLevel() : nullptr;
}

int StateGame::currentLevelID() const {
    return RunLevelID();
}

// --- enter, exit ---

void StateGame::Enter() {
    StateGameBase::Enter();
    BeginRun(static_cast<int>(CameraOperator::Mode::gameStart));
    waitingForBonusPortalLevel = waitingForRL = waitingForSBL = false;
    IdleLoggerManager::SetCheckpoint(-1);
    // A run coming back from its bonus portal counts what it had taken before and the detour's coins.
    counters.ResumeDetour(shared.bonusCollectedCoins);
    Gameplay* g = gameplay();
    Level* level = currentLevel();
    UI* u = ui();
    if (u != nullptr) {
        if (u->buttonGamePause != nullptr) {
            u->buttonGamePause->Show(true);
        }
        if (u->buttonGameSpheres != nullptr) {
            u->buttonGameSpheres->Show(false);
        }
    }
    EnableUIBallCameras(false, true);
    if (LevelManager* m = levelManager(); m != nullptr && m->previousGate() != nullptr) {
        m->previousGate()->SetOpenBarrier(0.0f);
    }
    startSpawnPoint = StartPose();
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
            const std::string text = Localised(&Localization::txtBonusLevel, "BONUS LEVEL");
            u->levelProgressDisplay->SetLabel(text, LABEL_YELLOW);
            if (u->inGameNotificationLabel != nullptr) {
                u->inGameNotificationLabel->SetLabel(text, LABEL_YELLOW);
            }
        } else {
            const std::string text = Localization::instance() != nullptr
                                         ? Localization::instance()->txtLevel + " " + std::to_string(id)
                                         : "LEVEL " + std::to_string(id);
            u->levelProgressDisplay->SetLabel(text, LABEL_WHITE);
            if (u->inGameNotificationLabel != nullptr) {
                u->inGameNotificationLabel->SetLabel(Localised(&Localization::txtGo, "GO!"), LABEL_WHITE);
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

void StateGame::OnExit() {
    refillSequence.Kill();
}

// --- run start and restart ---

void StateGame::Start() {
    IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
    StateGameBase::Start();
}

void StateGame::LogStart() {
    if (shared.hadrelController) {
        HadrelController::NotifyLevelStarted(currentLevelID(), nullptr);
    }
}

void StateGame::ResetRunLevel() {
    IdleLoggerManager::SetCheckpoint(-1);
    if (LevelManager* m = levelManager()) {
        m->ResetLevels(false);
        m->StartLevels();
    }
}

void StateGame::OnRunStarted() {
    IdleLoggerManager::SetCheckpoint(0);
}

// --- listeners ---

void StateGame::OnListeners(bool active) {
    if (!active) {
        return; // every handler below left through unbind
    }
    if (Gameplay* g = gameplay()) {
        BindEvent(g, g->OnBonusLevelReached, [this] { Gameplay_OnBonusLevelReached(); });
    }
    BindStatic(EnvironmentPortal::OnEnvironmentChanged,
               [this](EnvironmentPortal* p) { EnvironmentPortal_OnEnvironmentChanged(p); });
    BindStatic(EnvironmentPortal::OnEnvironmentChangedBack,
               [this](EnvironmentPortal* p) { EnvironmentPortal_OnEnvironmentChangedBack(p); });
}

void StateGame::PauseContinue(bool state) {
    StateGameBase::PauseContinue(state);
    IdleLoggerManager::SetActive(!state, IdleLoggerManager::Source::unknown);
}

// --- spawnpoint pickups ---

void StateGame::ResetSpawnpointSpheres() {
    StateGameBase::ResetSpawnpointSpheres();
    if (Level* level = currentLevel()) {
        for (Spawnpoint* spawnpoint : level->spawnpoints) {
            if (spawnpoint == nullptr) {
                continue;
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
    }
    UpdateSpawnpointSpheresStates(true);
}

void StateGame::ClearSpawnpointSpheres() {
    StateGameBase::ClearSpawnpointSpheres();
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
    for (auto& [number, controller] : spawnpointBalls.spawnpointSpheres) {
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
    if (n != respawns.lastLoggedSpawnpoint) {
        if (auto* ga = GameAnalyticsController::Instance()) {
            ga->LogCheckpointContinuousPlay(Now() - respawns.lastRespawnTime);
        }
        respawns.lastLoggedSpawnpoint = n;
    }
    StateGameBase::Gameplay_OnSpawnpointReached(collider);
}

void StateGame::OnSpawnpointTaken(int n) {
    IdleLoggerManager::SetCheckpoint(n);
    UI* u = ui();
    Gameplay* g = gameplay();
    bool ticketTaken = false;
    const auto sphere = spawnpointBalls.spawnpointSpheres.find(n);
    const auto ticket = spawnpointTickets.find(n);
    const bool hasSphere = sphere != spawnpointBalls.spawnpointSpheres.end();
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
            Notify(Localised(&Localization::txt1Ball, "1 BALL"), LABEL_WHITE);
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
                Notify("1 TICKET", LABEL_WHITE);
            }
        }
        spawnpointBalls.spawnpointSpheres.erase(n);
        spawnpointTickets.erase(n);
        UpdateSpawnpointSpheresStates(!ticketTaken);
    }
    if (u != nullptr && u->buttonGameSpheres != nullptr) {
        u->buttonGameSpheres->SetOccupiedSlots(static_cast<int>(lives.size()), 0.666f);
    }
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

} // namespace Vexa
