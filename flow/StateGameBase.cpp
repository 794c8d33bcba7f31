/*
 * Drives one run of the ball, from entry to the return to the menu, as a state machine on
 * gameState. Events bound in SetActiveListeners move it: the ball's first start asks the economy
 * for a timer, and the run is in progress only once that reports; a fall goes to the OnFall hook;
 * the run's own finish gate or a roulette ends it through FinishRun. Handlers that must not act
 * late check gameState first. What differs between modes comes from Policy and the virtual hooks.
 * Quit ends the session and LeaveRun leads back, with the leaving flag keeping a second Quit out.
 */
#include "flow/StateGameBase.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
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
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "flow/finish/MediatorGameFinish.h"
#include "flow/menu/MediatorOEReward.h"
#include "flow/run/RunBall.h"
#include "flow/run/RunSession.h"
#include "flow/run/RunWayBack.h"
#include "level/Environment.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/LevelServices.h"
#include "sdk/Haptics.h"
#include "services/AdController.h"
#include "services/AnalyticsController.h"
#include "services/GameAnalyticsController.h"
#include "ui/HudButtons.h"
#include "ui/InGameSpheres.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/screens/career/ScreenPause.h"

#include <typeinfo>

namespace Vexa {

namespace {
float Now() {
    return Dromel::SessionManager::TotalPlayTime();
}
} // namespace

// --- the parts' link to the run ---

class StateGameBase::InterruptionLink final : public RunInterruptions::Run {
public:
    // Keeps only a reference: the run owns this link, so the link cannot outlive it.
    explicit InterruptionLink(StateGameBase& run) : s(run) {}
    bool Live() const override {
        // Live covers the wait for the first push as well as the rolling run. A suspended,
        // finished or leaving run is not live, so an interruption finds nothing to pause.
        return s.gameState == GameState::runNotStarted || s.gameState == GameState::runInProgress;
    }
    // Narrower than Live: before the first push the run has no timer that counts.
    bool TimerCounts() const override { return s.gameState == GameState::runInProgress; }
    bool Leaving() const override { return s.leaving; }
    void Pause(bool state) override { s.Pause(state); }
    void PauseContinue(bool state) override { s.PauseContinue(state); }
    void Quit() override { s.Quit(); }
    bool PauseTimer(bool state, std::function<void(bool)> then) override {
        Economy* e = s.economy();
        if (e != nullptr) {
            e->PauseRun(state, std::move(then));
        }
        // False means there was no economy to take the request; the callback has then been neither
        // kept nor called, so the caller has to carry on by itself.
        return e != nullptr;
    }
    void PausePlay(bool state) override {
        if (Gameplay* g = s.gameplay()) {
            g->Pause(state);
        } else {
            // With no Gameplay to pause the play, time itself is stopped: scale 0 while paused, 1
            // afterwards. The level and an own level source are told in both cases.
            DromelX::TimeUtils::SetTimeScale(state ? 0.0f : 1.0f);
        }
        if (Level* level = s.RunLevel()) {
            level->Pause(state);
        }
        if (s.runLevelSource != nullptr) {
            s.runLevelSource->PauseRunLevel(state);
        }
    }
    bool PauseScreenVisible() const override { return RunHud::PauseScreenVisible(s.ui()); }
    void ShowPauseScreenAtOnce() override { RunHud::ShowPauseScreenAtOnce(s.ui()); }
    void LogBackgroundPause() override { Log(GameAnalyticsController::PauseScreenSource::AppBackground); }
    void LogPauseButton() override { Log(GameAnalyticsController::PauseScreenSource::PauseButton); }
    void OpenPauseScreen() override {
        SoundController* sound = s.soundController();
        if (sound != nullptr) {
            sound->OnPause();
        }
        // The spare balls stand in the scene rather than on the pause screen, so they are hidden
        // separately before it opens.
        s.SetVisibleLives(false);
        RunHud::OpenPauseScreen(s.ui(), sound);
    }
    void ShowPauseButton() override {
        UI* u = s.ui();
        RunHud::ShowItem(u != nullptr ? u->buttonGamePause : nullptr);
    }
    void OnPauseClosed() override { s.OnPauseClosed(); }
    void ClosePauseScreen() override {
        RunHud::ClosePauseScreen(s.ui());
        if (SoundController* sound = s.soundController()) {
            sound->OnResume();
        }
    }
    void Save() override {
        if (Economy* e = s.economy()) {
            e->Save();
        }
    }
    void OnRewardedResult(const Dromel::AdViewInfo& info) override { s.OnRewardedResult(info); }

private:
    void Log(GameAnalyticsController::PauseScreenSource source) const {
        if (auto* ga = GameAnalyticsController::Instance()) {
            // typeid on a reference to a polymorphic object gives its dynamic type, so the log
            // names the mode that is running and not this base class.
            ga->LogPauseScreen(source, typeid(s));
        }
    }

    StateGameBase& s;
};

// The link is made while the run is still under construction; that works because its constructor
// only stores the reference. It has to exist before the interruptions part, which is handed a
// reference to it.
StateGameBase::StateGameBase(StateMachine& stateMachine, SharedData& shared)
    : BaseState(stateMachine, shared), counters(shared.resumeCollectedCoins, shared.resumeCollectedKeys),
      interruptionLink(std::make_unique<InterruptionLink>(*this)), interruptions(*interruptionLink) {}

// Defined here because InterruptionLink is a complete type only in this source file, and the
// owning pointer needs the complete type to delete it.
StateGameBase::~StateGameBase() = default;

// --- subsystems ---

Economy* StateGameBase::economy() const {
    // A borrowed pointer, null when there is no economy; callers test it at each use, so a run can
    // go on without one.
    return shared.economy.get();
}

VisualSphereView* StateGameBase::currentSphereView() const {
    SphereManager* spheres = sphereManager();
    return spheres != nullptr ? spheres->currentView.Get() : nullptr;
}

// --- small helpers ---

int StateGameBase::GetUserSkipsCount() {
    // A missing entry reads as 0, which RefreshSkipForwardButton takes to mean that no skip has
    // been used yet.
    return UserPrefs::GetInt(SKIPS_COUNT_KEY, 0);
}

void StateGameBase::IncreaseUserSkipsCount() {
    UserPrefs::SetInt(SKIPS_COUNT_KEY, GetUserSkipsCount() + 1);
    UserPrefs::Save(); // a used skip stays used (the free first one is not given again after a relaunch)
}

// The text is picked by a pointer to a member of Localization, so callers name the field and a
// fallback in one call. The result is a copy and does not depend on the table staying loaded.
std::string StateGameBase::Localised(const std::string Localization::*field, const char* fallback) {
    Localization* l = Localization::instance();
    return l != nullptr ? l->*field : std::string(fallback);
}

void StateGameBase::Haptic() const {
    if (Policy().haptics) {
        sdk::Haptics::Impact(sdk::ImpactStyle::Medium);
    }
}

int StateGameBase::CurrentLives() const {
    return economy() != nullptr ? economy()->GetLives() : 0;
}

OrientedPoint StateGameBase::ToWorld(const OrientedPoint& p) const {
    Level* level = RunLevel();
    if (level == nullptr) {
        return p;
    }
    // The level's local position and rotation form the frame, and scale takes no part. For an
    // unrotated level at (0, 0, 100) the point (1, 0, 2) becomes (1, 0, 102). Without a level the
    // point comes back unchanged.
    engine::Transform* t = level->GetTransform();
    return OrientedPoint(t->GetLocalPosition(), t->GetLocalRotation()).TransformOrientedPoint(p);
}

int StateGameBase::RunLevelID() const {
    // An own level source takes precedence over the level object. With neither, the id is -1.
    if (runLevelSource != nullptr) {
        return runLevelSource->RunLevelID();
    }
    Level* level = RunLevel();
    return level != nullptr ? level->id : -1;
}

OrientedPoint StateGameBase::StartPose() const {
    if (runLevelSource != nullptr) {
        // Same precedence as RunLevelID. A source's pose is returned as it is, while a level's
        // start is given in the level's space and goes through ToWorld.
        return runLevelSource->StartPose();
    }
    Level* level = RunLevel();
    return level != nullptr ? ToWorld(level->GetStartSpawnPoint(engine::Space::Self)) : OrientedPoint::zero();
}

// --- enter, exit, frame ---

void StateGameBase::BeginRun(int cameraMode) {
    Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelPlay);
    // Quit sets this and then refuses a second call; without the reset a later run in the same
    // state object could not be left through Quit.
    leaving = false;
    waitingForRefillBalls = waitingForLeapForward = false;
    gameType = GameType::play;
    gameState = GameState::runNotStarted;
    // Entering counts as a start from the menu, which is what makes Start call LogStart.
    runStartSource = RunStartSource::Menu;
    runStartPending = false;
    respawns.Begin();
    counters.Clear();
    finish.finishMediator.reset();
    Gameplay* g = gameplay();
    // Kept for the whole run: Update, the pickups and the collision effects use this pointer, and
    // each of them allows for it being null.
    currentVexaTarget = g != nullptr ? g->GetVexaTarget() : nullptr;
    if (economy() != nullptr) {
        currentSphere = economy()->GetCurrentUserSphere();
    }
    RunBall::HandOver(g, currentSphereView(), currentVexaTarget, cameraMode);
}

void StateGameBase::Exit() {
    // Listeners go first, so that nothing torn down below can call back into a run that is ending.
    SetActiveListeners(false);
    if (economy() != nullptr) {
        economy()->Save();
    }
    const RunPolicy policy = Policy();
    if (policy.course) {
        NoNetManager::SetCurrentLevel(-1);
    }
    // A virtual call: a mode with pickups of its own clears them here as well, before OnExit stops
    // its other parts.
    ClearSpawnpointSpheres();
    finish.StopSlowDown();
    OnExit();
    RunHud::HideOnExit(ui(), policy.exitButton);
    EnableUIBallCameras(false, false);
    BaseState::Exit();
}

void StateGameBase::Update() {
    BaseState::Update();
    if (!Policy().startHelp || currentVexaTarget == nullptr) {
        return;
    }
    // Progress is passed as shown only until the run is finished, so the display does not follow
    // the ball while it rolls out behind the gate.
    RunHud::FollowBall(ui(), RunLevel(), currentVexaTarget->GetTransform()->GetPosition(), startSpawnPoint,
                       showingProgress && gameState != GameState::runFinished, sphereStarted);
}

// --- listeners ---

void StateGameBase::SetActiveListeners(bool active) {
    using Dromel::SessionManager;
    if (!binder.Switch(active)) {
        return; // binding twice would deliver every event twice
    }
    UI* u = ui();
    if (!active) {
        UnbindAll();
        // The pause actions hold this state through their captures, so they are emptied along with
        // the bindings.
        RunHud::SetPauseActions(u, nullptr, nullptr, nullptr, nullptr);
        OnListeners(false);
        return;
    }
    BindStatic(EnvironmentSetter::OnEnvironmentChanged, [this](int id) { EnvironmentSetter_OnEnvironmentChanged(id); });
    BindStatic(SessionManager::OnApplicationEnteredBackground,
               [this](Dromel::GameSessionStatus s) { SessionManager_OnApplicationEnteredBackground(s); });
    BindStatic(SessionManager::OnApplicationResumed,
               [this](Dromel::GameSessionStatus s) { SessionManager_OnApplicationResumed(s); });
    BindStatic(DeepLinkingHandler::OnDeepLinkActivated,
               [this](DeepLinkingHandler::Param p) { DeepLinkingHandler_OnDeepLinkActivated(p); });

    const RunPolicy policy = Policy();
    Gameplay* g = gameplay();
    if (g != nullptr) {
        // These events matter in every mode; spawnpoints, pickups, gates and the connection lock
        // are bound further down, for course modes only.
        BindEvent(g, g->OnSphereDeath, [this] { Gameplay_OnSphereDeath(); });
        BindEvent(g, g->OnSphereStart, [this] { Gameplay_OnSphereStart(); });
        BindEvent(g, g->OnSphereCollision,
                  [this](const engine::Collision& c, engine::Rigidbody* r) { Gameplay_OnSphereCollision(c, r); });
    }
    if (policy.course) {
        if (g != nullptr) {
            BindEvent(g, g->OnSpawnpointReached, [this](engine::Collider* c) { Gameplay_OnSpawnpointReached(c); });
            BindEvent(g, g->OnPushObjectExplosion,
                      [this](engine::Vector3 p, float r) { Gameplay_OnPushObjectExplosion(p, r); });
            BindEvent(g, g->OnKeyReached, [this](engine::Collider* c) { Gameplay_OnKeyReached(c); });
            BindEvent(g, g->OnCollectableReached, [this](engine::Collider* c) { Gameplay_OnCollectableReached(c); });
        }
        BindStatic(FinishGate::OnGateEnter, [this](FinishGate* gate) { FinishGate_OnGateEnter(gate); });
        BindStatic(FinishGate::OnGateExit, [this](FinishGate* gate) { FinishGate_OnGateExit(gate); });
        BindStatic(FinishGate::OnGateCross, [this](FinishGate* gate) { FinishGate_OnGateCross(gate); });
        BindStatic(NoNetManager::OnScreenLocked, [this] { NoNetManager_OnScreenLocked(); });
        BindStatic(NoNetManager::OnScreenUnlocked, [this] { NoNetManager_OnScreenUnlocked(); });
        // Skip and respawn make sense only where there are spawnpoints, so their buttons are bound
        // with the course events.
        if (u != nullptr) {
            BindClick(u->buttonSkip, [this] { OnSkipForward(); });
            BindClick(u->buttonGameSpheres, [this] { GameUI_OnRespawn(); });
        }
    }
    if (u != nullptr) {
        BindClick(u->buttonGamePause, [this] { GameUI_OnPause(); });
        if (policy.exitButton) {
            BindClick(u->buttonGameExit, [this] { GameUI_OnExit(); });
        }
    }
    // Without a quit action a mode is left by its exit button, its finish or a deep link.
    RunHud::SetPauseActions(
        u, [this] { ScreenPause_OnResume(); }, policy.pauseQuit ? std::function<void()>([this] { Quit(); }) : nullptr,
        [this] { ScreenPause_OnMusic(); }, [this] { ScreenPause_OnSound(); });
    if (Dromel::AdController* ads = Dromel::AdController::Instance()) {
        BindEvent(ads, ads->RewardedResultEvent, [this](const Dromel::AdViewInfo& info) { OnRewardedAdResult(info); });
    }
    // Last, after the common handlers; on switching off, the hook runs after UnbindAll, so a mode
    // only has to add its bindings and never to remove them.
    OnListeners(true);
}

// --- run start and restart ---

void StateGameBase::Reset() {
    gameState = GameState::runNotStarted;
    // Drops a timer start still on its way: when it reports, RunTimerStartCounts finds nothing
    // pending and the reset run stays unstarted.
    runStartPending = false;
    const RunPolicy policy = Policy();
    if (policy.spawnpointSpheres) {
        ResetSpawnpointSpheres();
    } else {
        ClearSpawnpointSpheres();
    }
    ResetRunCounters();
    // A resumable run is restarted differently from one that cannot be resumed, since its counters
    // also hold what was taken before a detour.
    counters.Restart(policy.resumable);
    if (economy() != nullptr) {
        economy()->ResetRun();
    }
    ResetRunLevel();
    // The ball is placed after the level's reset, so the pose is read from the level as it now
    // stands. With no level an empty optional is passed instead of a made-up position.
    RunBall::PutOnStart(gameplay(), RunLevel() != nullptr ? std::optional(StartPose()) : std::nullopt);
    RunHud::ResetRunDisplays(ui(), static_cast<int>(lives.size()));
    RefreshSkipForwardButton(false);
}

void StateGameBase::Start() {
    // Stays false until the ball's start event; Update and the respawn button both read it.
    sphereStarted = false;
    RunBall::Release(gameplay());
    // A restart from the pause or finish screen brings the game camera back. A restart after a
    // death leaves the camera alone. The remaining two sources begin a level anew and are the ones
    // that get logged.
    switch (runStartSource) {
    case RunStartSource::RestartPause:
    case RunStartSource::RestartFinish:
        RunBall::GameCamera(gameplay());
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
    // The session is renewed before anything is reset. If that fails the run is left for the menu,
    // since it could not go on without a session.
    if (restartSession && economy() != nullptr && !RunSession::Renew(*economy())) {
        Quit();
        return;
    }
    // The restart is bracketed for the respawn bookkeeping: it is told before the reset and again
    // after the ball is released.
    respawns.RestartBegins();
    Reset();
    Start();
    respawns.Restarted();
}

void StateGameBase::StartRun() {
    // The economy may answer later, so the run is not in progress yet when this returns;
    // StartRunContinue finishes the start.
    RunSession::StartTimer(economy(), RunLevel(), [this] { StartRunContinue(); });
}

bool StateGameBase::RunTimerStartCounts() {
    if (!runStartPending) {
        return false; // the run was restarted or left before the timer reported
    }
    // The flag is used up here, so one push leads to one start at most. The state is tested too,
    // because only a run that has not begun may start.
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
    // From here on gates, roulettes and collision effects count; while the timer was pending they
    // were ignored.
    gameState = GameState::runInProgress;
    respawns.Started();
    OnRunStarted();
    engine::Log::Info("Run started on level ", economy() != nullptr ? economy()->GetSessionLevelID() : -1);
}

void StateGameBase::Gameplay_OnSphereStart() {
    // Set before the run start is requested, as the ball is already moving even if the economy has
    // not answered yet.
    sphereStarted = true;
    if (SoundController* sound = soundController()) {
        sound->OnSphereStartMoving();
    }
    RunBall::GameCamera(gameplay());
    StartRunOnPush();
}

void StateGameBase::StartRunOnPush() {
    // A suspended run has been started before, so a push only takes it up again and lifts the
    // economy's pause. The second test below then fails, and no new timer is requested.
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
    // A ball that falls after the finish, or while the run is suspended or being left, costs
    // nothing: it is only switched off. Falls before the timer reports do count, because the ball
    // may already be rolling.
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
        // Logged with the spawnpoint the ball last reached, before the fall is entered in the
        // respawn bookkeeping.
        a->LogRespawn(RunLevelID(), respawns.currentSpawnpointNumber);
    }
    if (SoundController* sound = soundController()) {
        sound->OnSphereDeath();
    }
    if (economy() != nullptr) {
        economy()->IncreaseDeathCount();
    }
    sphereStarted = false;
    respawns.Fall(Now());
}

void StateGameBase::GameUI_OnRespawn() {
    const bool live = gameState == GameState::runNotStarted || gameState == GameState::runInProgress;
    // The button is treated as a fall, with all that a mode charges for one. The bookkeeping
    // decides whether the press counts, given whether the run is live and the ball has started.
    if (respawns.PressRespawn(live, sphereStarted)) {
        Gameplay_OnSphereDeath();
    }
}

// --- spawnpoints, pickups, collisions ---

void StateGameBase::ResetSpawnpointSpheres() {
    Level* level = RunLevel();
    if (level == nullptr) {
        ClearSpawnpointSpheres();
        return;
    }
    const VisualSphereView* current = currentSphereView();
    // The spare balls take the model of the ball on show; without a view they use the sphere read
    // from the economy in BeginRun.
    spawnpointBalls.Reset(sphereManager(), level->spawnpoints,
                          current != nullptr ? current->sphereModel : currentSphere.model);
}

void StateGameBase::SetVisibleLives(bool state) {
    for (VisualSphereLifeController* life : lives) {
        if (life != nullptr) {
            life->SetVisible(state);
        }
    }
}

bool StateGameBase::TakeSpawnpoint(Level* level, engine::Collider* collider) {
    // A collider that belongs to another level is refused before anything changes, so the caller
    // may treat true as a checkpoint of this run.
    if (level == nullptr || !level->HaveSpawnpoint(collider)) {
        return false;
    }
    level->SetSpawnpointActivated(collider, true);
    if (SoundController* sound = soundController()) {
        sound->OnSpawnPoint();
    }
    respawns.Reached(level->GetSpawnpointNumber(collider));
    return true;
}

void StateGameBase::Gameplay_OnSpawnpointReached(engine::Collider* collider) {
    Level* level = RunLevel();
    // Checked before the spawnpoint is touched: while spawnpoints are inactive it is not marked as
    // activated, and the player gets a warning instead.
    if (!NoNetManager::spawnpointsActive()) {
        RunHud::WarnNoInternet(ui());
        return;
    }
    if (!TakeSpawnpoint(level, collider)) {
        return;
    }
    if (Gameplay* g = gameplay(); g != nullptr && gameType == GameType::play) {
        // The level gives the point in its own space, while the ball's spawn point is in world
        // space. In other game types the ball keeps the spawn point it had.
        g->spawnPoint = ToWorld(level->GetSpawnpoint(collider));
    }
    OnSpawnpointTaken(respawns.currentSpawnpointNumber);
    // Falls are counted per spawnpoint. They are zeroed after the hook and before the skip button
    // is refreshed, so the button is judged by the new spawnpoint.
    respawns.currentSpawnpointDeaths = 0;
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
    // In a resumable run a key is remembered by its place among its siblings, so that place has to
    // stay stable within the level.
    counters.TakeKey(policy.resumable && collider != nullptr,
                     collider != nullptr ? collider->GetTransform()->GetSiblingIndex() : 0);
    Haptic();
}

void StateGameBase::Gameplay_OnCollectableReached(engine::Collider* collider) {
    Level* level = RunLevel();
    if (level == nullptr) {
        return;
    }
    Gameplay* g = gameplay();
    CameraOperator* camera = g != nullptr ? g->GetCameraOperator() : nullptr;
    // The level decides what the collider was worth. Camera and ball may both be missing and are
    // then passed as null.
    const CollectableTypes type =
        level->CollectCollectable(collider, camera != nullptr ? camera->theCamera.Get() : nullptr,
                                  currentVexaTarget != nullptr ? currentVexaTarget->GetTransform() : nullptr);
    if (SoundController* sound = soundController()) {
        sound->OnCollectable(type);
    }
    if (type != CollectableTypes::coin) {
        // Only coins go on to the counter, the coin display and the pickup effect below; other
        // types are left entirely to the hook.
        OnOtherCollectableTaken(type);
        return;
    }
    engine::Transform* parent = collider != nullptr ? collider->GetTransform()->GetParent() : nullptr;
    // A coin is identified by the place of its parent, whereas a key uses its own. With no parent
    // the index is 0.
    counters.TakeCoin(Policy().resumable && collider != nullptr, parent != nullptr ? parent->GetSiblingIndex() : 0);
    // The display gets the run's total in coin value, not in pieces: after three coins it is three
    // times COIN_VALUE, and the last argument is the gain of this one.
    RunHud::ShowCoinTaken(ui(), showingCoins, counters.runCollectedCoins * COIN_VALUE, COIN_VALUE);
    Haptic();
    engine::Camera* game = camera != nullptr ? camera->theCamera.Get() : nullptr;
    RunEffects::PlayPickup(game,
                           collider != nullptr ? std::optional(collider->GetTransform()->GetPosition()) : std::nullopt);
}

void StateGameBase::Gameplay_OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* rigidBody) {
    if (gameState != GameState::runInProgress) {
        return;
    }
    const RunPolicy policy = Policy();
    // The roulette is looked for only where the policy allows one, and touching it ends the
    // handling, so no ordinary collision effect is played for it.
    if (RoulleteCollider* roulette = policy.roulette ? RunFinishLine::RouletteOf(collision.gameObject) : nullptr) {
        OnRouletteEnter(roulette);
        return;
    }
    PlayCollisionEffects(collision, rigidBody, policy.feel, currentVexaTarget);
}

void StateGameBase::Level_OnSoundEmitterCreated(SoundEmitter* emitter) {
    if (SoundController* sound = soundController()) {
        sound->OnSoundEmitterCreated(emitter);
    }
}

// The ball is a parameter rather than always currentVexaTarget, so a mode can play the same
// effects for another ball.
void StateGameBase::PlayCollisionEffects(const engine::Collision& collision, engine::Rigidbody* rigidBody,
                                         const CollisionFeel& feel, const VexaTarget* ball) {
    Gameplay* g = gameplay();
    RunEffects::PlayCollision(collision, rigidBody, feel, soundController(),
                              g != nullptr ? g->GetCameraOperator() : nullptr, ball);
}

// --- the start countdown ---

engine::Sequence StateGameBase::MakeStartCountdown(bool longCountdown, float lead, float step,
                                                   std::function<void()> atGo) {
    UI* u = ui();
    // The text for the final step is fetched now, when the sequence is made. A missing UI hands
    // over a null display.
    return StartCountdown::Make(u != nullptr ? u->gameStartCountdown : nullptr, longCountdown, lead, step,
                                std::move(atGo), Localised(&Localization::txtGo, "GO!"));
}

void StateGameBase::StopStartCountdown(engine::Sequence& countdown, engine::Tween& resume) {
    UI* u = ui();
    StartCountdown::Stop(u != nullptr ? u->gameStartCountdown : nullptr, countdown, resume);
}

// --- skip ---

bool StateGameBase::RefreshSkipForwardButton(bool instant) {
    RunHud::RefreshSkipButton(ui(), GetUserSkipsCount() == 0, instant);
    return false;
}

// --- finish gate, roulette ---

void StateGameBase::FinishGate_OnGateEnter(FinishGate* gate) {
    if (!Policy().gates) {
        return; // a mode without gates ends only at a roulette
    }
    const bool own = gate != nullptr && gate == RunFinishGate();
    if (own) {
        // The own gate brakes the ball whatever the state of the run, whereas the finish below
        // needs a run in progress. Any other gate is simply passed.
        OnFinishGateReached(gate);
    } else {
        RunFinishLine::PassGate(gameplay());
    }
    if (own && gameState == GameState::runInProgress) {
        FinishRun(true);
    }
}

void StateGameBase::OnFinishGateReached(FinishGate* gate) {
    Level* level = RunLevel();
    if (level == nullptr) {
        // The gate is used without a test because FinishGate_OnGateEnter calls this only for a
        // non-null gate of the run.
        gate->PlayFinishParticles();
        return;
    }
    // Braked 6 past the level's finish point.
    const OrientedPoint& end = level->pointFinish;
    // The offset lies in the finish point's frame, half a unit up and 6 ahead, and ToWorld then
    // adds the level's pose. With an unrotated finish at z 200 in a level at z 1000, the ball is
    // braked at height 0.5 and z 1206.
    RunFinishLine::BrakeAtFinish(*gate, gameplay(),
                                 ToWorld(OrientedPoint(end.TransformPoint({0.0f, 0.5f, 6.0f}), end.rotation)));
}

void StateGameBase::FinishGate_OnGateExit(FinishGate* gate) {
    // Once the own gate has finished the run, leaving that gate is ignored, so the braking begun
    // there is not disturbed.
    if (!Policy().gates || gameState != GameState::runInProgress) {
        return;
    }
    RunFinishLine::LeaveGate(gate, gameplay());
}

void StateGameBase::FinishRun(bool atGate) {
    respawns.Finished();
    // Set before the HUD and the mediator are touched, so a further gate or roulette event cannot
    // finish the run twice.
    gameState = GameState::runFinished;
    HideRunHud(atGate);
    // The lives are noted before the mediator is created, so they show the count the run ended
    // with.
    livesOnLevelFinish = CurrentLives();
    finish.finishMediator = CreateFinishMediator();
}

void StateGameBase::OnRouletteEnter(RoulleteCollider* roulette) {
    if (roulette == nullptr || gameState != GameState::runInProgress) {
        return;
    }
    UI* u = ui();
    // The counters are handed over before FinishRun creates the mediator. The coin display is
    // passed only if it is on screen, otherwise null.
    finish.EnterRoulette(*roulette, gameplay(), currentVexaTarget, counters,
                         showingCoins && u != nullptr ? u->levelCoinsDisplay : nullptr, COIN_VALUE);
    FinishRun(false);
}

// --- app state, deep links ---

void StateGameBase::SessionManager_OnApplicationResumed(Dromel::GameSessionStatus) {
    // The shared data learns of the return first; the offline earnings are considered after that.
    shared.AppActivated();
    // A long absence in the middle of a run pays its offline earnings at once, over the run's pause window;
    // nothing due leaves no window.
    MediatorOEReward::Create(shared, nullptr);
}

void StateGameBase::EnvironmentSetter_OnEnvironmentChanged(int) {
    RunEffects::RefreshSnow(gameplay());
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
    // A pause may have stopped time, so the normal scale is restored before the way back begins.
    DromelX::TimeUtils::SetTimeScale(1.0f);
    if (UI* u = ui()) {
        HideItems(false, {u->screenPause, u->buttonGamePause, u->buttonSkip});
    }
    // No gameplay handler takes this state for a live run, so falls, gates and roulettes stay
    // without effect until the menu takes over.
    gameState = GameState::preparing;
    runStartPending = false;
    if (economy() != nullptr) {
        // The session ends before the mode's OnQuit hook and the way back, and a timer still
        // pending was dropped just above.
        economy()->FinishSession();
    }
    OnQuit();
    // The policy is read now and captured by value, while the lives are read inside the callback,
    // when the career levels are needed again. The change to the menu comes last, after the
    // difficulty is set.
    const bool ownLevel = Policy().ownLevel;
    LeaveRun([this, ownLevel] {
        if (ownLevel) {
            SetCareerDifficulty(CurrentLives());
        }
        ChangeToMenu();
    });
}

void StateGameBase::LeaveRun(std::function<void()> then) {
    // Set here too, because a run can be led out through this method without passing through Quit.
    leaving = true;
    runStartPending = false;
    OnLeaving();
    // The level manager is given as a getter, so it is looked up when the way back asks for it and
    // not at the moment of this call.
    RunWayBack::Leave(
        ui(), Policy().ownLevel, [this] { DestroyRunLevel(); }, [this] { return levelManager(); }, std::move(then));
}

bool StateGameBase::SetCareerDifficulty(int lives) {
    return RunWayBack::SetCareerDifficulty(levelManager(), lives);
}

void StateGameBase::ChangeToMenu() {
    stateMachine.ChangeState(StateId::Menu);
}

} // namespace Vexa
