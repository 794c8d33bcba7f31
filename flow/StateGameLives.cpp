// The career run's deaths, lives, skips, pause and rewarded results.
#include "flow/StateGame.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/SharedData.h"
#include "core/UserPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "flow/MenuRewarded.h"
#include "level/Level.h"
#include "services/AdController.h"
#include "services/AnalyticsController.h"
#include "services/GameAnalyticsController.h"
#include "services/IdleLoggerManager.h"
#include "ui/CoinsDisplay.h"
#include "ui/HudButtons.h"
#include "ui/InGameSpheres.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/UIPublicEvents.h"
#include "ui/screens/career/ScreenNoSpheres.h"

namespace Vexa {

using Dromel::AdPlacement;

namespace {
engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}
float Now() {
    return Dromel::SessionManager::TotalPlayTime();
}
void LogNoSpheres(AnalyticsController::NoSpheresAction action, VexaSphereModels model, int lastUnlocked) {
    if (auto* a = AnalyticsController::Instance()) {
        a->LogNoSpheres(action, model, lastUnlocked);
    }
    if (auto* ga = GameAnalyticsController::Instance()) {
        ga->LogNoSpheres(action, model, lastUnlocked);
    }
}
} // namespace

VisualSphereLifeController* StateGame::MakeLife(int slot, bool activateAfter) {
    SphereManager* spheres = sphereManager();
    Gameplay* g = gameplay();
    UI* u = ui();
    if (spheres == nullptr || g == nullptr) {
        return nullptr;
    }
    const VexaSphereModels model = spheres->currentView ? spheres->currentView->sphereModel : currentSphere.model;
    VisualSphereView* view = spheres->GetSphereView(model);
    if (view == nullptr) {
        return nullptr;
    }
    if (!activateAfter) {
        view->GetGameObject()->SetActive(true);
    }
    const engine::Vector3 point = u != nullptr ? u->GetScreenPointForSlot(slot) : engine::Vector3::Zero();
    VisualSphereLifeController* life = SphereManager::PrepareForLife(
        view, Flat(point), g->cameraVexasphereUITransition.Get(), g->cameraVexasphereUIFinal.Get(), slot);
    if (life != nullptr) {
        life->SetCollected();
    }
    if (activateAfter) {
        view->GetGameObject()->SetActive(true);
    }
    return life;
}

void StateGame::CheckLives() {
    const int n = economy() != nullptr ? economy()->GetLives() : 0;
    bool keep = static_cast<int>(lives.size()) == n;
    for (VisualSphereLifeController* life : lives) {
        keep = keep && life != nullptr && life->view && life->view->sphereModel == currentSphere.model;
    }
    if (!keep) {
        ClearLives();
        for (int i = 0; i < n; ++i) {
            if (VisualSphereLifeController* life = MakeLife(i, false)) {
                lives.push_back(life);
            }
        }
    }
    if (UI* u = ui(); u != nullptr && u->buttonGameSpheres != nullptr) {
        u->buttonGameSpheres->SetOccupiedSlots(n, 0.0f);
    }
    SetVisibleLives(true);
}

void StateGame::ClearLives() {
    SphereManager* spheres = sphereManager();
    for (VisualSphereLifeController* life : lives) {
        if (spheres != nullptr && life != nullptr && life->view) {
            spheres->ReleaseSphereView(life->view.Get());
        }
    }
    lives.clear();
}

void StateGame::ReleaseLastLife() {
    if (!lives.empty()) {
        VisualSphereLifeController* life = lives.back();
        lives.pop_back();
        if (SphereManager* spheres = sphereManager(); spheres != nullptr && life != nullptr && life->view) {
            spheres->ReleaseSphereView(life->view.Get());
        }
    }
    if (UI* u = ui(); u != nullptr && u->buttonGameSpheres != nullptr) {
        u->buttonGameSpheres->SetOccupiedSlots(static_cast<int>(lives.size()), 0.0f);
    }
}

void StateGame::OnFall() {
    CountFall();
    Economy* e = economy();
    if (e == nullptr) {
        return;
    }
    Gameplay* g = gameplay();
    UI* u = ui();
    if (e->ConsumeLife()) {
        const int slot = std::max(0, static_cast<int>(lives.size()) - 1);
        const engine::Vector3 from = u != nullptr ? u->GetScreenPointForSlot(slot) : engine::Vector3::Zero();
        if (g != nullptr) {
            g->Respawn(Flat(from), 5.0f);
        }
        ReleaseLastLife();
        RefreshSkipForwardButton(false);
        UpdateSpawnpointSpheresStates(true);
        return;
    }
    suspendedFrom = gameState;
    gameState = GameState::runSuspended;
    if (g != nullptr) {
        g->RespawnHalf(0.0f);
    }
    Pause(true);
    IdleLoggerManager::SetActive(false, IdleLoggerManager::Source::unknown);
    if (u != nullptr && u->screenNoSpheres != nullptr) {
        u->screenNoSpheres->Show(false);
        u->screenNoSpheres->SetActions([this] { NoSpheres_OnRefill(); }, [this] { NoSpheres_OnRestart(); });
    }
    LogNoSpheres(AnalyticsController::NoSpheresAction::Open, currentSphere.model, e->GetLastUnlockedLevel());
}

void StateGame::NoSpheres_OnRestart() {
    IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
    waitingForRefillBalls = false;
    Gameplay* g = gameplay();
    if (g != nullptr && g->GetVisualSphereGameController() != nullptr && g->GetVisualSphereGameController()->view) {
        VisualSphereGameController* controller = g->GetVisualSphereGameController();
        controller->view->GetGameObject()->SetActive(true);
        // The suspension hid the ball's model and shadow (RespawnHalf); the restarted level needs them drawn.
        controller->SetVisible(true);
    }
    UI* u = ui();
    if (u != nullptr && u->screenNoSpheres != nullptr) {
        u->screenNoSpheres->Hide(false);
    }
    // The suspended run paused the world; the restart plays again from the level's start.
    StateGameBase::PauseContinue(false);
    runStartSource = RunStartSource::RestartDeath;
    RestartRun(false);
    LogNoSpheres(AnalyticsController::NoSpheresAction::Restart, currentSphere.model,
                 economy() != nullptr ? economy()->GetLastUnlockedLevel() : 0);
}

void StateGame::NoSpheres_OnRefill() {
    Economy* e = economy();
    if (e == nullptr) {
        return;
    }
    if (e->ConsumeRVTicket()) {
        if (UI* u = ui()) {
            u->ConsumeRVTicket(e->GetRVTickets(), [this] { OnRewardedSuccess_RefillBalls(); });
        } else {
            OnRewardedSuccess_RefillBalls();
        }
        return;
    }
    LogNoSpheres(AnalyticsController::NoSpheresAction::Refill, currentSphere.model, e->GetLastUnlockedLevel());
    RequestRewarded(AdPlacement::lvl_fail_RV, &waitingForRefillBalls);
}

void StateGame::RequestRewarded(AdPlacement placement, bool* waitingFlag) {
    MenuRewarded::RequestAd(placement, currentAdPlacement, *waitingFlag);
}

void StateGame::OnRewardedResult(const Dromel::AdViewInfo& info) {
    if (info.result != Dromel::AdResult::RewardedFinished_GiveReward) {
        return;
    }
    bool* flag = nullptr;
    void (StateGame::*reward)() = nullptr;
    switch (currentAdPlacement) {
    case AdPlacement::lvl_fail_RV:
        flag = &waitingForRefillBalls;
        reward = &StateGame::OnRewardedSuccess_RefillBalls;
        break;
    case AdPlacement::skip_RV:
        flag = &waitingForLeapForward;
        reward = &StateGame::OnRewardedSuccess_SkipForward;
        break;
    case AdPlacement::Bonus_Portal_Level:
        flag = &waitingForBonusPortalLevel;
        reward = &StateGame::OnRewardedSuccess_BonusPortalLevel;
        break;
    default:
        return;
    }
    if (MenuRewarded::CheckRewardedSuccess(info, currentAdPlacement, currentAdPlacement, *flag)) {
        (this->*reward)();
    }
}

void StateGame::OnRewardedSuccess_RefillBalls() {
    IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
    UI* u = ui();
    if (u != nullptr && u->screenNoSpheres != nullptr) {
        u->screenNoSpheres->Hide(false);
    }
    Economy* e = economy();
    if (e == nullptr) {
        return;
    }
    if (e->RefillLives()) {
        refillSequence.Kill();
        engine::Sequence s = engine::Tweens::CreateSequence();
        s.AppendCallback([this] { NoSpheres_BeforeLivesAdded(); });
        s.AppendInterval(0.2f);
        for (int i = 0; i < MAX_LIVES; ++i) {
            s.AppendCallback([this] { NoSpheres_AddLife(); });
            s.AppendInterval(0.2f);
        }
        s.AppendCallback([this] { NoSpheres_AfterLivesAdded(); });
        // The world is still paused when the refill starts; the sequence runs in real time so it never stalls.
        s.SetUpdate(engine::UpdateType::Unscaled);
        refillSequence = s;
    } else if (gameState == GameState::runSuspended) {
        // Lives already full (a refill granted elsewhere): give the ball back instead of leaving the player stuck.
        NoSpheres_BeforeLivesAdded();
        NoSpheres_AfterLivesAdded();
    }
    LogNoSpheres(AnalyticsController::NoSpheresAction::RefillSuccess, currentSphere.model, e->GetLastUnlockedLevel());
}

void StateGame::NoSpheres_BeforeLivesAdded() {
    StateGameBase::PauseContinue(false);
    if (Gameplay* g = gameplay()) {
        g->SetInteractable(false);
    }
}

void StateGame::NoSpheres_AddLife() {
    if (static_cast<int>(lives.size()) >= MAX_LIVES) {
        return;
    }
    if (VisualSphereLifeController* life = MakeLife(static_cast<int>(lives.size()), true)) {
        lives.push_back(life);
    }
    if (UI* u = ui(); u != nullptr && u->buttonGameSpheres != nullptr) {
        u->buttonGameSpheres->SetOccupiedSlots(static_cast<int>(lives.size()), 0.0f);
    }
    UIPublicEvents::FireUISphereUnlocked();
}

void StateGame::NoSpheres_AfterLivesAdded() {
    Economy* e = economy();
    if (e == nullptr || !e->ConsumeLife()) {
        return;
    }
    respawns.lastRespawnTime = Now();
    respawns.lastLoggedSpawnpoint = -1;
    UI* u = ui();
    Gameplay* g = gameplay();
    const int slot = std::max(0, static_cast<int>(lives.size()) - 1);
    if (g != nullptr) {
        g->Activate(); // a fall while the balls were counted in stopped the ball
        g->Respawn(Flat(u != nullptr ? u->GetScreenPointForSlot(slot) : engine::Vector3::Zero()), 0.0f);
    }
    ReleaseLastLife();
    if (g != nullptr) {
        g->SetInteractable(true);
    }
    // The ball is back in play: a fall from here on costs a ball and respawns it, also before the next drag.
    if (gameState == GameState::runSuspended) {
        gameState = suspendedFrom;
        if (gameState == GameState::runInProgress && e != nullptr) {
            e->PauseRun(false, nullptr); // the run timer was never stopped; this only confirms it runs
        }
    }
    RefreshSkipForwardButton(false);
    UpdateSpawnpointSpheresStates(true);
}

// --- skip forward ---

bool StateGame::RefreshSkipForwardButton(bool instant) {
    Level* level = currentLevel();
    bool wanted = false;
    if (level != nullptr && respawns.currentSpawnpointDeaths > 0) {
        wanted = level->IsSpawnpointAvailable(respawns.currentSpawnpointNumber + 1) ||
                 level->IsSpawnpointAvailable(respawns.currentSpawnpointNumber + 2) ||
                 respawns.currentSpawnpointNumber == level->GetLastAvailableSpawnPointNumber();
    }
    const bool free = GetUserSkipsCount() == 0;
    UI* u = ui();
    if (u != nullptr && u->buttonSkip != nullptr) {
        u->buttonSkip->Show(wanted, instant);
        u->buttonSkip->SetFree(free);
    }
    ScreenSkipForwardHelp* help = u != nullptr ? u->screenSkipForwardHelp : nullptr;
    if (wanted && free && respawns.currentSpawnpointDeaths >= 3) {
        if (help != nullptr) {
            help->Show(false);
            help->ShowScreen(0);
        }
        return true;
    }
    if (help != nullptr) {
        help->Hide(false);
    }
    return false;
}

void StateGame::OnSkipForward() {
    IdleLoggerManager::SetActive(false, IdleLoggerManager::Source::unknown);
    const int k = GetUserSkipsCount();
    if (auto* a = AnalyticsController::Instance()) {
        a->LogSkipForward(currentLevelID(), respawns.currentSpawnpointNumber, k);
    }
    if (auto* ga = GameAnalyticsController::Instance()) {
        ga->LogSkipForward(currentLevelID(), respawns.currentSpawnpointNumber, k);
    }
    UI* u = ui();
    if (u != nullptr && u->screenSkipForwardHelp != nullptr) {
        u->screenSkipForwardHelp->Hide(false);
    }
    if (k == 0) {
        OnRewardedSuccess_SkipForward();
        return;
    }
    Economy* e = economy();
    if (e != nullptr && e->ConsumeRVTicket()) {
        if (u != nullptr) {
            u->ConsumeRVTicket(e->GetRVTickets(), [this] { OnRewardedSuccess_SkipForward(); });
        } else {
            OnRewardedSuccess_SkipForward();
        }
        return;
    }
    RequestRewarded(AdPlacement::skip_RV, &waitingForLeapForward);
}

void StateGame::OnRewardedSuccess_SkipForward() {
    IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
    OrientedPoint target = OrientedPoint::none();
    Level* level = currentLevel();
    if (level != nullptr) {
        if (level->IsSpawnpointAvailable(respawns.currentSpawnpointNumber + 1)) {
            target = ToWorld(level->GetSpawnpointByNumber(respawns.currentSpawnpointNumber + 1, engine::Space::Self));
        } else if (level->IsSpawnpointAvailable(respawns.currentSpawnpointNumber + 2)) {
            target = ToWorld(level->GetSpawnpointByNumber(respawns.currentSpawnpointNumber + 2, engine::Space::Self));
        } else if (respawns.currentSpawnpointNumber == level->GetLastAvailableSpawnPointNumber() &&
                   !level->pointFinish.isNone()) {
            const OrientedPoint& finish = level->pointFinish;
            OrientedPoint local(finish.TransformPoint({0.0f, 0.5f, -6.0f}), finish.rotation);
            target = ToWorld(local);
            target.setUp(engine::Vector3::Down());
            respawns.currentSpawnpointNumber = FINISH_SPAWNPOINT;
            respawns.currentSpawnpointDeaths = 0;
            IdleLoggerManager::SetCheckpoint(FINISH_SPAWNPOINT);
        }
    }
    if (!target.isNone()) {
        sphereStarted = false;
        respawns.lastRespawnTime = Now();
        respawns.lastLoggedSpawnpoint = -1;
        if (Gameplay* g = gameplay()) {
            if (VisualSphereGameController* view = g->GetVisualSphereGameController()) {
                view->StopAnimations();
                view->StartSkipAnimation(target);
            }
            g->spawnPoint = target;
            g->Respawn(5.0f);
        }
    }
    IncreaseUserSkipsCount();
    RefreshSkipForwardButton(false);
}

// --- pause ---

void StateGame::OnPauseClosed() {
    if (UI* u = ui(); u != nullptr && u->buttonGameSpheres != nullptr) {
        u->buttonGameSpheres->Show(false);
    }
    SetVisibleLives(true);
    UpdateSpawnpointSpheresStates(true);
}

} // namespace Vexa
