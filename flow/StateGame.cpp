/*
 * Plays a career level on top of the shared run frame: a static helper opens the economy session
 * and switches the state, Enter prepares ball, HUD and pickups, and the remaining overrides add
 * career reactions to the frame's hooks. Enter depends on its order: BeginRun clears the run's
 * counters before a detour's coins are put back, and the listeners are bound only once the run is
 * set up. The idle logger follows the run's progress as -1 before it, 0 once it has started, and
 * then the number of the spawnpoint taken.
 */
#include "flow/StateGame.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereSoundController.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/InternetConnection.h"
#include "core/Localization.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/Portals.h"
#include "services/GameAnalyticsController.h"
#include "services/HadrelController.h"
#include "services/IdleLoggerManager.h"
#include "ui/HudButtons.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/InGameSpheres.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/UI.h"

namespace Vexa {

namespace {

float Now() {
    // The base hands its fall times to respawns from this same clock, so they can be subtracted
    // from it.
    return Dromel::SessionManager::TotalPlayTime();
}
} // namespace

// --- menu hand-over ---

bool StateGame::StartFromMenu(SharedData& shared, StateMachine& stateMachine) {
    if (!shared.economy) {
        return false;
    }
    LevelManager* manager = FindLevelManager(shared);
    // The level standing in the career window wins; the last unlocked one is used only when there
    // is no window or it holds no level.
    const int levelID = manager != nullptr && manager->currentLevel() != nullptr
                            ? manager->currentLevel()->id
                            : shared.economy->GetLastUnlockedLevel();
    const auto status = shared.economy->StartSession(levelID, std::make_shared<GameObjective>(MissionTypes::NoMission));
    // The state changes only with a session open; on any other status the menu stays where it is
    // and the caller gets false.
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
    // The level gives its start in its own space, so the root pose carries it into the world. It
    // is set before Respawn, which would otherwise work with the spawn point of an earlier run.
    g->spawnPoint = level->RootPose().TransformOrientedPoint(level->GetStartSpawnPoint(engine::Space::Self));
    g->Respawn(5.0f);
}

// --- policy, shortcuts ---

StateGameBase::RunPolicy StateGame::Policy() const {
    // Fields not set here keep the defaults of RunPolicy. The base asks for the policy again at
    // each use, so the answer should stay the same throughout a run.
    RunPolicy p;
    p.roulette = true;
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
    // These flags belong to the career alone; BeginRun resets just the base's own waiting flags,
    // and the state object serves more than one run.
    bonusPortal.waitingForBonusPortalLevel = waitingForRL = waitingForSBL = false;
    IdleLoggerManager::SetCheckpoint(-1);
    // A run coming back from its bonus portal counts what it had taken before and the detour's coins.
    counters.ResumeDetour(shared.bonusCollectedCoins);
    Gameplay* g = gameplay();
    Level* level = currentLevel();
    if (UI* u = ui()) {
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
    // Lives and spawnpoint balls are in place before Start releases the ball and the push sets it
    // rolling.
    CheckLives();
    ResetSpawnpointSpheres();
    Start();
    if (g != nullptr) {
        g->PushSphereForward(START_PUSH);
    }
    showingProgress = false;
    showingCoins = false;
    const int id = currentLevelID();
    ShowLevelLabel(id);
    // The pitch scale is static and outlives the run, so the plain value is written too; otherwise
    // a bonus level's 1.2 would carry over into the next ordinary level.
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

void StateGame::ShowLevelLabel(int id) {
    UI* u = ui();
    // Without a progress display the method ends here and showingProgress stays false, as Enter
    // left it, so Update reports no progress to the HUD.
    if (u == nullptr || u->levelProgressDisplay == nullptr) {
        return;
    }
    u->levelProgressDisplay->Show(false);
    u->levelProgressDisplay->ResetProgress();
    InGameNotificationLabel* label = u->inGameNotificationLabel;
    if (EconomySettings::IsBonusLevel(id)) {
        const std::string text = Localised(&Localization::txtBonusLevel, "BONUS LEVEL");
        u->levelProgressDisplay->SetLabel(text, LABEL_YELLOW);
        if (label != nullptr) {
            label->SetLabel(text, LABEL_YELLOW);
        }
    } else {
        // With no localisation loaded, level 12 reads "LEVEL 12"; otherwise the translated word is
        // joined to the number by a space.
        const std::string text = Localization::instance() != nullptr
                                     ? Localization::instance()->txtLevel + " " + std::to_string(id)
                                     : "LEVEL " + std::to_string(id);
        u->levelProgressDisplay->SetLabel(text, LABEL_WHITE);
        if (label != nullptr) {
            label->SetLabel(Localised(&Localization::txtGo, "GO!"), LABEL_WHITE);
        }
    }
    showingProgress = true;
    if (label != nullptr) {
        label->Show(false);
    }
}

void StateGame::OnExit() {
    careerLives.Stop();
}

// --- run start and restart ---

void StateGame::Start() {
    // Also reached through RestartRun, so logging is switched on again for a restarted run and not
    // just on entry.
    IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
    StateGameBase::Start();
}

void StateGame::LogStart() {
    // The base's Start calls this for runs begun from the menu or a finish continuation; restarts
    // do not report the level as started again.
    if (shared.hadrelController) {
        HadrelController::NotifyLevelStarted(currentLevelID(), nullptr);
    }
}

void StateGame::ResetRunLevel() {
    // Back to "not started": OnRunStarted sets 0 when the economy's timer has reported for the new
    // attempt.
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
    // The logger takes "active" where the frame takes "paused", hence the negation.
    IdleLoggerManager::SetActive(!state, IdleLoggerManager::Source::unknown);
}

// --- spawnpoint pickups ---

void StateGame::ResetSpawnpointSpheres() {
    StateGameBase::ResetSpawnpointSpheres(); // clears the tickets too, through ClearSpawnpointSpheres
    tickets.Reset();
}

void StateGame::ClearSpawnpointSpheres() {
    StateGameBase::ClearSpawnpointSpheres();
    tickets.Clear();
}

void StateGame::Gameplay_OnSpawnpointReached(engine::Collider* collider) {
    IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
    Level* level = currentLevel();
    if (level == nullptr || economy() == nullptr) {
        return;
    }
    const int n = level->GetSpawnpointNumber(collider);
    // Touching the same spawnpoint again logs nothing. A first touch logs the play time since the
    // last respawn: a respawn at 100 and a touch at 130 give 30. This happens before the base
    // decides whether the checkpoint counts.
    if (n != respawns.lastLoggedSpawnpoint) {
        if (auto* ga = GameAnalyticsController::Instance()) {
            ga->LogCheckpointContinuousPlay(Now() - respawns.lastRespawnTime);
        }
        respawns.lastLoggedSpawnpoint = n;
    }
    StateGameBase::Gameplay_OnSpawnpointReached(collider);
}

void StateGame::OnSpawnpointTaken(int n) {
    // Replaces the base's hook without calling it, so the base's "CHECKPOINT" notice is not raised
    // from here.
    IdleLoggerManager::SetCheckpoint(n);
    tickets.OnSpawnpointTaken(n);
}

void StateGame::EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal* portal) {
    if (SoundController* sound = soundController()) {
        sound->OnEnvironmentPortal();
    }
    if (portal != nullptr && economy() != nullptr) {
        // Going forward selects the portal's environmentID1, coming back its environmentID0; the
        // two handlers must stay a mirrored pair.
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
