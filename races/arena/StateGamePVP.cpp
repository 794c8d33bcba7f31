/*
 * Runs one arena match from loading to clean-up. Enter creates the level and the ball, and the
 * level's load event leads to CurrentLevel_OnLoaded, which places the player, creates the opponent
 * and opens the matchmaking window. When that window reports an opponent, a short delay leads to
 * StartPVP_Play, then the countdown, then KickOff. gameState decides which requests count at each
 * stage, so late or repeated ones are dropped. The state owns the level, the ball and the opponent
 * and frees them in DestroyRunLevel, while OnExit ends the pending tweens and the load
 * subscription.
 */
#include "races/arena/StateGamePVP.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/PhysicalOpponent.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/GameConfig.h"
#include "core/InternetConnection.h"
#include "core/Localization.h"
#include "core/SharedData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/Powerups.h"
#include "races/arena/AIInputProcessorPVP.h"
#include "races/arena/ArenaPrefabs.h"
#include "ui/screens/arena/ArenaScreens.h"
#include "races/arena/PVPBall.h"
#include "races/records/NameGenerator.h"
#include "services/AdController.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinsDisplay.h"
#include "ui/GameStartCountdown.h"
#include "ui/HudButtons.h"
#include "ui/InGameSpheres.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/ScreenGameplayHelp.h"
#include "flow/GameCommon.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/UIPublicEvents.h"
#include "ui/screens/menu/ScreenNoInternet.h"
#include "ui/screens/career/ScreenPause.h"

#include <typeinfo>

namespace Vexa {

using engine::Quaternion;
using engine::Vector3;

namespace {

int CameraMode(CameraOperator::Mode mode) {
    return static_cast<int>(mode);
}

} // namespace

// --- shortcuts ---

StateGameBase::RunPolicy StateGamePVP::Policy() const {
    RunPolicy p;
    p.course = false; // an arena: no spawnpoints, pickups, gates or skips
    p.gates = false;
    p.keys = false;
    p.pauseQuit = true;
    p.haptics = false;
    p.startHelp = false;
    p.feel.shakeMagnitudeMax = 0.08f;
    p.feel.particleScaleMax = 0.5f;
    return p;
}

// Null without an interface or without this window, as with the two getters below, so callers test
// the result.
ScreenPVPStart* StateGamePVP::StartScreen() const {
    UI* u = ui();
    return u != nullptr ? u->screenPVPStart : nullptr;
}

ScreenPVPIngame* StateGamePVP::IngameScreen() const {
    UI* u = ui();
    return u != nullptr ? u->screenPVPIngame : nullptr;
}

ScreenFinishPVP* StateGamePVP::FinishScreen() const {
    UI* u = ui();
    return u != nullptr ? u->screenFinishPVP : nullptr;
}

// --- enter, exit ---

void StateGamePVP::Enter() {
    StateGameBase::Enter();
    BeginRun(CameraMode(CameraOperator::Mode::pvpEnter));
    gameState = GameState::preparing;
    guidedExperienceFinish = false;
    // Copied before the shared request is cleared: this match stays guided, while the next one is
    // not unless the request is made again.
    guidedExperience = shared.showingPVPHelp;
    if (shared.showingPVPHelp) {
        shared.showingPVPHelp = false;
        SharedData::SetHasSeenPVPHelp();
        if (UI* u = ui(); u != nullptr && u->screenPVPHelp != nullptr) {
            u->screenPVPHelp->Hide(true);
        }
    }
    GameConfig::isPVPGame = true;
    waitingForPVPEarningsMultiplier = false;
    if (LevelManager* m = levelManager()) {
        m->UnloadAllLevels();
    }
    currentLevel = ArenaPrefabs::LoadPVPLevel();
    PVPBall* ball = ArenaPrefabs::LoadPVPTheBall();
    // The match cannot go on without a level, so it quits before anything subscribes to it. A
    // missing ball is not treated as fatal.
    if (currentLevel == nullptr) {
        engine::Log::Error("[StateGamePVP] No arena level; back to the menu");
        Quit();
        return;
    }
    // The ball comes from its own template, so it is joined to the level here, before Init runs.
    if (ball != nullptr) {
        ball->SetLevel(currentLevel);
    }
    Level* level = currentLevel;
    engine::Ref<Level> levelRef(level);
    // Subscribed before Init, because the level may report as loaded while Init is still running.
    // The comparison with currentLevel drops a report from a level that has since been given up.
    engine::EventToken token = level->OnLoaded.Add([this, levelRef] {
        if (levelRef && levelRef.Get() == currentLevel) {
            CurrentLevel_OnLoaded();
        }
    });
    // Keeps the token together with a Ref to the level, since the level may already be destroyed
    // when OnExit calls this.
    levelLoadedUnbind = [levelRef, token] {
        if (levelRef) {
            levelRef.Get()->OnLoaded.Remove(token);
        }
    };
    level->Init(Vector3::Zero(), Quaternion::Identity(), false);
}

void StateGamePVP::CurrentLevel_OnLoaded() {
    // Loading can finish after the player has chosen to leave; no opponent or window may be
    // created then.
    if (currentLevel == nullptr || leaving) {
        return;
    }
    currentLevel->ResetLevel();
    currentLevel->StartLevel();
    RespawnPlayer();
    // Must come before the score reset and the start window below, which use the opponent's target
    // and its name.
    InitOpponent();
    goalInProgress = false;
    outsCount = deathCount = winCount = loseCount = 0;
    if (currentVexaTarget != nullptr) {
        currentVexaTarget->playerScore = 0;
        currentVexaTarget->playerName = economy() != nullptr ? economy()->GetPlayerName() : std::string();
    }
    if (vexaTargetOpponent != nullptr) {
        vexaTargetOpponent->playerScore = 0;
    }
    UI* u = ui();
    if (u != nullptr) {
        u->HideTransitionScreen(0.5f, nullptr);
    }
    // The window's callbacks are connected before it is shown, so that its opponent-ready report
    // finds a receiver.
    SetActiveListeners(true);
    if (ScreenPVPStart* panel = StartScreen()) {
        panel->SetDetails(economy() != nullptr ? economy()->GetPlayerName() : std::string(),
                          vexaTargetOpponent != nullptr ? vexaTargetOpponent->playerName : std::string(), ENTRY_PRICE,
                          REWARD_COINS, true);
        panel->Show(false);
    }
    if (u != nullptr) {
        HideItems(false, {u->displayCoins, u->displayKeys});
        HideItems(true, {u->displayRVTickets});
    }
}

void StateGamePVP::RespawnPlayer() {
    if (Gameplay* g = gameplay()) {
        g->spawnPoint = OrientedPoint(PlayerSpawnPosition(), Quaternion::Identity());
        g->Respawn(RESPAWN_CAMERA_OFFSET); // turns the spawn to face the arena ball
    }
}

// Creates the opponent in three parts: the physical body, the visible ball and the AI that steers
// the body. All three stay inactive or hidden after this: the view appears when the search ends,
// and the body becomes active at kick-off.
void StateGamePVP::InitOpponent() {
    const VexaSphereModels selected = economy() != nullptr ? economy()->GetSelectedSphere() : currentSphere.model;
    std::vector<VexaSphereModels> candidates;
    // The opponent gets a different ball from the player's where possible. With models A, B and C
    // and B selected, the choice is between A and C; with no other model it falls back to the
    // player's own.
    for (VexaSphereModels model : EconomySettings::spheresProgressionAsc) {
        if (model != selected) {
            candidates.push_back(model);
        }
    }
    // The index relies on Range leaving out its upper bound: two candidates give 0 or 1.
    const VexaSphereModels model =
        candidates.empty() ? selected : candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    opponent = PhysicalOpponent::Create(ToString(model));
    vexaTargetOpponent = opponent->vexaTarget.Get();
    // Looking along Back turns the opponent towards the goal the player defends, opposite to the
    // player's unrotated spawn.
    vexaTargetOpponent->spawnPoint =
        OrientedPoint(OpponentSpawnPosition(), Quaternion::LookRotation(Vector3::Back(), Vector3::Up()));
    SphereManager* spheres = sphereManager();
    // A view from the sphere manager is preferred, and a new one is created only if the manager is
    // absent or has none to give. ReleaseOpponent later hands it back.
    opponentView = spheres != nullptr ? spheres->GetSphereView(model) : nullptr;
    if (opponentView == nullptr) {
        opponentView = SphereManager::CreateVisualSphere(model, false, "");
    }
    if (opponentView != nullptr) {
        VisualSphereGameController* controller = SphereManager::PrepareForGame(opponentView);
        if (controller != nullptr) {
            controller->SetVexaTarget(vexaTargetOpponent);
            opponent->visualSphere = controller;
        }
        opponentView->GetGameObject()->SetActive(false); // shown once the search has "found" the opponent
    }
    opponentAI = opponent->GetGameObject()->AddComponent<AIInputProcessorPVP>();
    // The AI is given both targets and its difficulty before it becomes the body's input source.
    // Without an economy the difficulty is 0.
    opponentAI->vexaTargetSelf = vexaTargetOpponent;
    opponentAI->vexaTargetPlayer = currentVexaTarget;
    opponentAI->difficulty = economy() != nullptr ? economy()->GetPVPDifficulty01() : 0.0f;
    opponent->inputProcessor = opponentAI;
    // Uses the spawn point set above, so it cannot be moved ahead of it.
    ResetOpponent();
    // Keeps the opponent inert through matchmaking and the countdown; KickOff reverses both calls.
    opponent->SetInteractable(false);
    opponent->SetActive(false);
    vexaTargetOpponent->playerName = Dromel::NameGenerator::GetRandomName();
}

void StateGamePVP::ResetOpponent() {
    if (opponent == nullptr) {
        return;
    }
    opponent->SetToPositionAndOrientation(vexaTargetOpponent->spawnPoint);
    opponent->Reset();
}

// The delayed calls capture this state, so they must end here or they could act on a match that is
// already over.
void StateGamePVP::OnExit() {
    finishScreenSequence.Kill();
    countdownSequence.Kill();
    startDelay.Kill();
    goalDelay.Kill();
    countdownResume.Kill();
    if (levelLoadedUnbind) {
        levelLoadedUnbind();
        levelLoadedUnbind = nullptr;
    }
    if (UI* u = ui()) {
        HideItems(false, {u->screenFinishPVP, u->screenPVPIngame, u->screenPVPStart, u->screenPause});
    }
    GameConfig::isPVPGame = false;
}

// --- listeners ---

void StateGamePVP::OnListeners(bool active) {
    // The windows belong to the interface and can outlast the match, so callbacks that capture
    // this state are taken out of them.
    if (!active) {
        if (ScreenFinishPVP* p = FinishScreen()) {
            p->SetActions(nullptr, nullptr);
        }
        if (ScreenPVPStart* p = StartScreen()) {
            p->SetActions(nullptr, nullptr, nullptr, nullptr, nullptr);
        }
        return;
    }
    // These events are static, so the state can listen without holding a pointer to the ball, the
    // goals or the opponent that raises them.
    BindStatic(PVPBall::OnDie, [this](Vector3 p) { PVPBall_OnDie(p); });
    BindStatic(GoalCollider::OnGoal, [this](Vector3 p) { GoalCollider_OnGoal(p); });
    BindStatic(PhysicalOpponent::OnSphereDeath, [this](PhysicalOpponent* o) { PhysicalOpponent_OnSphereDeath(o); });
    if (ScreenFinishPVP* p = FinishScreen()) {
        p->SetActions([this] { ScreenFinish_Claim(); }, [this] { ScreenFinish_Continue(); });
    }
    ScreenPVPStart::checkPlayerName = [](const std::string& name) { return GameCommon::CheckPlayerName(name); };
    ScreenPVPStart::playerNameLimit = GameCommon::playerNameMaxLength;
    if (ScreenPVPStart* p = StartScreen()) {
        p->SetActions([this] { StartPVP_Play(); }, [this] { StartPVP_Quit(); }, [this] { StartPVP_NameChange(); },
                      [this](const std::string& name) { StartPVP_NameChanged(name); },
                      [this] { StartPVP_OnOpponentReady(); });
    }
}

// --- matchmaking and start ---

void StateGamePVP::StartPVP_OnOpponentReady() {
    if (opponentView != nullptr) {
        opponentView->GetGameObject()->SetActive(true);
    }
    // A repeated report restarts the delay and does not queue a second start.
    startDelay.Kill();
    startDelay = engine::Tweens::DelayedCall(PLAY_DELAY, [this] { StartPVP_Play(); });
}

void StateGamePVP::StartPVP_Play() {
    // StartCountdown moves gameState on from preparing, and that is what makes a second call
    // return here.
    if (leaving || gameState != GameState::preparing) {
        return; // the delayed start and the (hidden) play button must not start the match twice
    }
    // If the start came from the button, the automatic one may still be pending.
    startDelay.Kill();
    Economy* e = economy();
    // Reached once per match thanks to the check above, so a match is counted when it starts and
    // not when it is entered and left during the search.
    if (e != nullptr) {
        e->AddPVPPlayCount();
    }
    UI* u = ui();
    if (u != nullptr) {
        if (u->displayCoins != nullptr && e != nullptr) {
            u->displayCoins->SetValue(e->GetCoins());
        }
        HideItems(false, {u->displayCoins});
        HideItems(true, {u->displayRVTickets});
        HideItems(false, {u->screenPVPStart});
        ShowItem(u->buttonGamePause);
        ShowItem(u->screenPVPIngame);
    }
    if (ScreenPVPIngame* bar = IngameScreen()) {
        bar->SetDetails(currentVexaTarget != nullptr ? currentVexaTarget->playerName : std::string(),
                        vexaTargetOpponent != nullptr ? vexaTargetOpponent->playerName : std::string());
        bar->SetScore(currentVexaTarget != nullptr ? currentVexaTarget->playerScore : 0,
                      vexaTargetOpponent != nullptr ? vexaTargetOpponent->playerScore : 0);
    }
    if (Gameplay* g = gameplay()) {
        g->SetCameraMode(CameraMode(CameraOperator::Mode::pvpStart));
    }
    StartCountdown(true);
}

void StateGamePVP::StartPVP_Quit() {
    HideItems(false, {ui() != nullptr ? ui()->screenPVPStart : nullptr});
    Quit();
}

void StateGamePVP::StartPVP_NameChanged(const std::string& newName) {
    if (economy() != nullptr) {
        economy()->SetPlayerName(newName);
    }
}

// --- countdown and kick-off ---

void StateGamePVP::StartCountdown(bool longCountdown) {
    // Set before the sequence is made, so a pause from now on is handled as a countdown pause.
    gameState = GameState::countdown;
    countdownSequence.Kill();
    // KickOff is handed over as the countdown's final step; killing the sequence therefore also
    // prevents the kick-off.
    countdownSequence = MakeStartCountdown(longCountdown, COUNTDOWN_LEAD, COUNTDOWN_STEP, [this] { KickOff(); });
}

// Covers the delayed resume as well as the sequence, since a resume left pending could set the
// countdown going again.
void StateGamePVP::StopCountdown() {
    StopStartCountdown(countdownSequence, countdownResume);
}

void StateGamePVP::PlayCountdown() {
    countdownSequence.Play();
}

void StateGamePVP::KickOff() {
    if (opponent != nullptr) {
        opponent->SetInteractable(true);
        opponent->SetActive(true);
    }
    // Cleared before the player gets control, so the new kick-off does not inherit the mark from
    // the one before.
    sphereStarted = false;
    if (Gameplay* g = gameplay()) {
        g->Activate();
        g->SetInteractable(true);
    }
    StartRun();
}

bool StateGamePVP::RunTimerStartCounts() {
    // Kick-offs ask again; only a match that ended or was left meanwhile ignores the report.
    return !leaving && gameState != GameState::runFinished && gameState != GameState::preparing;
}

void StateGamePVP::StartRunOnPush() {
    // KickOff has normally started the run already, and a push during play must not start it
    // again.
    if (gameState != GameState::runInProgress) {
        StartRun();
    }
}

// --- pause ---

void StateGamePVP::GameUI_OnPause() {
    // There is nothing to pause during matchmaking or after the match, so the request is dropped
    // in those stages.
    if (gameState != GameState::countdown && gameState != GameState::runInProgress) {
        return;
    }
    StateGameBase::GameUI_OnPause();
}

// Takes one of two routes. A countdown has only its sequence held, and resumes after a short
// delay. A run goes through the economy, which calls PauseContinue back with the state to apply,
// or straight to PauseContinue when there is no economy. In other stages the call does nothing.
void StateGamePVP::Pause(bool state) {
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

// --- background ---

void StateGamePVP::SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus sessionStatus) {
    // The check reads the session's current status, while the status passed in goes on to the base
    // class unchanged.
    const auto status = Dromel::SessionManager::CurrentSessionStatus();
    if ((status == Dromel::GameSessionStatus::LevelPlay || status == Dromel::GameSessionStatus::LevelFinish) &&
        gameState == GameState::countdown) {
        Pause(true);
    }
    StateGameBase::SessionManager_OnApplicationEnteredBackground(sessionStatus);
}

void StateGamePVP::SessionManager_OnApplicationResumed(Dromel::GameSessionStatus sessionStatus) {
    StateGameBase::SessionManager_OnApplicationResumed(sessionStatus);
    UI* u = ui();
    // Coming back without a connection ends the match: the window's continue button leads to Quit,
    // and without that window the match quits at once.
    if (!Dromel::InternetConnection::isInternetReachable()) {
        if (u != nullptr && u->screenNoInternet != nullptr) {
            u->screenNoInternet->SetActions([this] { ScreenNoInternet_Continue(); });
            u->screenNoInternet->Show(false);
        } else {
            ScreenNoInternet_Continue();
        }
    } else if (gameState == GameState::countdown) {
        // Only a countdown is resumed here, matching the pause made on the way to the background.
        Pause(false);
    }
    StateGameBase::SessionManager_OnApplicationEnteredBackground(sessionStatus);
}

void StateGamePVP::ScreenNoInternet_Continue() {
    if (UI* u = ui(); u != nullptr && u->screenNoInternet != nullptr) {
        // Dropped first because the callback captures this state, which is about to be left.
        u->screenNoInternet->SetActions(nullptr);
        u->screenNoInternet->Hide(false);
    }
    Quit();
}

// --- leaving ---

void StateGamePVP::OnQuit() {
    // Stops whatever could still start or restart play after the player has decided to leave: the
    // countdown, the automatic start and the pause after a goal.
    StopCountdown();
    startDelay.Kill();
    goalDelay.Kill();
}

void StateGamePVP::DestroyRunLevel() {
    if (currentLevel != nullptr) {
        engine::Object::Destroy(currentLevel->GetGameObject());
        // With the pointer cleared, a late load report no longer matches currentLevel and is
        // ignored.
        currentLevel = nullptr;
    }
    // The state keeps no pointer to the ball, so it is found through its static instance. It was
    // created apart from the level and is destroyed by its own call.
    if (PVPBall* ball = PVPBall::instance) {
        engine::Object::Destroy(ball->GetGameObject());
    }
    DestroyOpponent();
}

// Takes both pointers by reference and leaves them null, so a second call has no effect. The view
// goes first, back to the sphere manager if there is one and otherwise destroyed, and the body
// that displays it follows.
void StateGamePVP::ReleaseOpponent(SphereManager* spheres, VisualSphereView*& view, PhysicalOpponent*& body) {
    if (view != nullptr) {
        if (spheres != nullptr) {
            spheres->ReleaseSphereView(view);
        } else {
            engine::Object::Destroy(view->GetGameObject());
        }
        view = nullptr;
    }
    if (body != nullptr) {
        engine::Object::Destroy(body->GetGameObject());
    }
    body = nullptr;
}

void StateGamePVP::DestroyOpponent() {
    ReleaseOpponent(sphereManager(), opponentView, opponent);
    // The AI is a component on the opponent's object and the target was obtained from the
    // opponent, so neither is destroyed separately; the pointers just must not be used any more.
    opponentAI = nullptr;
    vexaTargetOpponent = nullptr;
}

} // namespace Vexa
