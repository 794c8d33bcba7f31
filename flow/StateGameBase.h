#pragma once
// Base of every state in which the ball is played (the career run, the side modes, races and arena). It is the
// run frame: it keeps where the run stands, why it was started, whether the ball has moved since the last spawn and
// the rewarded placement waited on, finds the subsystems the modes drive, and routes the run's events through small
// parts it owns, each a plain class of its own in flow/run/:
// - counters: the coins and keys taken and the resume lists of the shared context (their only writer);
// - respawns and spawnpointBalls: the spawnpoint reached, the falls and restarts, the balls on the spawnpoints;
// - finish: the finish gates, the roulette and the live finish flow;
// - interruptions (private): pause, the app going to the background, the no-internet lock, ad results, deep links;
// - binder (private): the handlers bound and how to take each off again;
// and, without state of their own, RunHud (the interface), RunEffects (collisions, explosions, pickups) and
// StartCountdown. The parts with data are public so that a mode reads their fields under their own names.
// A mode states what differs as a Policy() value (lives, exit button, quit on the pause screen, roulette, keys,
// collision feel ...) and fills in the hooks below (its level, its falls, its finish flow).
// Each mode binds all its handlers in SetActiveListeners(true) at the end of Enter and unbinds them first in
// Exit; overrides run the base version first. Every way out ends in Quit or in a change of state, never both.

#include "core/BaseState.h"
#include "core/CollectableTypes.h"
#include "core/MissionTypes.h"
#include "core/OrientedPoint.h"
#include "core/VexaSphere.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "flow/RunLevelSource.h"
#include "flow/run/ListenerBinder.h"
#include "flow/run/RunCounters.h"
#include "flow/run/RunEffects.h"
#include "flow/run/RunFinishLine.h"
#include "flow/run/RunHud.h"
#include "flow/run/RunInterruptions.h"
#include "flow/run/RunRespawns.h"
#include "flow/run/RunScene.h"
#include "flow/run/StartCountdown.h"
#include "flow/run/SpawnpointBalls.h"
#include "services/AdPlacement.h"
#include "services/AdViewInfo.h"
#include "services/DeepLinkingHandler.h"
#include "services/SessionManager.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Collider;
class Collision;
class Rigidbody;
} // namespace engine

namespace Vexa {

class Economy;
class FinishGate;
class Gameplay;
class Level;
class LevelManager;
class Localization;
class MediatorGameFinish;
class RoulleteCollider;
class SoundController;
class SoundEmitter;
class SphereManager;
class UI;
class UIButton;
class UIItem;
class VexaTarget;
class VisualSphereLifeController;
class VisualSphereSpawnpointController;
class VisualSphereView;

/// Base of the game-mode states.
class StateGameBase : public BaseState {
public:
    enum class GameType : int { play = 0 };
    enum class GameState : int {
        preparing = 0,
        countdown = 1,
        runNotStarted = 2,
        runInProgress = 3,
        runFinished = 4,
        runSuspended = 5
    };
    enum class RunStartSource : int {
        Menu = 0,
        FinishContinue = 1,
        RestartPause = 2,
        RestartFinish = 3,
        RestartDeath = 4
    };

    /// Stored preference: skips the player has ever used (shared by every mode).
    static constexpr const char* SKIPS_COUNT_KEY = "SkipsCount";
    /// Spawnpoint number that stands for the finish (a finished run, or a skip onto the finish).
    static constexpr int FINISH_SPAWNPOINT = RunRespawns::FINISH_SPAWNPOINT;
    /// Coins shown on the counter per coin taken.
    static constexpr int COIN_VALUE = 10;
    /// Colour of the run's ordinary labels.
    static constexpr engine::Color LABEL_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
    /// Colour of the start and bonus labels (the interface's yellow, 255/235/4).
    static constexpr engine::Color LABEL_YELLOW{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    StateGameBase(StateMachine& stateMachine, SharedData& shared);
    ~StateGameBase() override;

    GameType gameType = GameType::play;
    GameState gameState = GameState::preparing;
    RunStartSource runStartSource = RunStartSource::Menu;
    bool sphereStarted = false;
    Dromel::AdPlacement currentAdPlacement = Dromel::AdPlacement::None;

    // --- The run's parts ---
    /// The coins and keys taken (read counters.runCollectedCoins and counters.runCollectedKeys).
    RunCounters counters;
    /// The spawnpoint reached, the falls and the restarts.
    RunRespawns respawns;
    /// The balls on the level's spawnpoints (a mode whose policy asks for them).
    SpawnpointBalls spawnpointBalls;
    /// The finish gates, the roulette and the live finish flow.
    RunFinishLine finish;

    /// The level the run is played on (the mode's own), or null.
    Level* PlayedLevel() const { return RunLevel(); }
    VexaSphereData currentSphere;
    /// The player's ball.
    VexaTarget* currentVexaTarget = nullptr;
    /// The ball views standing in the life slots (only a mode with lives fills them).
    std::vector<VisualSphereLifeController*> lives;
    bool waitingForRefillBalls = false;
    bool waitingForLeapForward = false;
    int livesOnLevelFinish = 0;
    bool showingProgress = false;
    bool showingCoins = false;
    /// The start spawn point in world space.
    OrientedPoint startSpawnPoint;
    /// The gates a mode places around a level of its own (empty in the career run, whose gates the levels keep).
    engine::Ref<FinishGate> currentFinishGate;
    engine::Ref<FinishGate> currentStartGate;
    /// The economy's run start was asked for and has not reported yet.
    bool runStartPending = false;
    /// A way out (quit, the end of a detour) has begun; a second one is ignored.
    bool leaving = false;

    /// Binds (true) or unbinds (false) every handler of the state.
    virtual void SetActiveListeners(bool active);
    /// Leaves the mode for the menu: time scale 1, pause screen, pause and skip buttons hidden, the session
    /// finished, the transition shown and (for a mode with a level of its own) the career window rebuilt.
    virtual void Quit();
    /// Pauses (true) or resumes play; through the economy's run timer while the run is in progress.
    virtual void Pause(bool state) { interruptions.Pause(state); }
    /// The second half of a pause, once the run timer has stopped or started: play and the run's level.
    virtual void PauseContinue(bool state) { interruptions.PauseContinue(state); }
    /// The app went to the background: pause screen during a run, and always a save.
    virtual void SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus) {
        interruptions.EnteredBackground(Dromel::SessionManager::CurrentSessionStatus());
    }
    /// The app came back.
    virtual void SessionManager_OnApplicationResumed(Dromel::GameSessionStatus sessionStatus);
    void EnvironmentSetter_OnEnvironmentChanged(int environmentID);
    /// A deep link during a mode ends the mode.
    void DeepLinkingHandler_OnDeepLinkActivated(DeepLinkingHandler::Param) { interruptions.DeepLink(); }
    /// The pause screen's music switch: full volume becomes silence and anything else full volume.
    void ScreenPause_OnMusic() { RunHud::SwitchVolume(ui(), soundController(), true); }
    /// The pause screen's sound switch, as the music one.
    void ScreenPause_OnSound() { RunHud::SwitchVolume(ui(), soundController(), false); }

    void Exit() override;
    void Update() override;

    // --- The run's handlers ---
    /// The level's own-space pose composed with the run level's pose.
    OrientedPoint ToWorld(const OrientedPoint& levelPoint) const;
    /// The live finish flow of this run, or null.
    MediatorGameFinish* FinishMediator() const { return finish.finishMediator.get(); }
    /// Puts the run back to its start: counters, spawnpoint balls, the economy's run, the level, the ball, the HUD.
    virtual void Reset();
    /// Hands the ball over for a run; a run entered from the menu or a finish logs its start.
    virtual void Start();
    /// Starts the run again from the level's start; with restartSession in a fresh economy session (Quit when the
    /// economy refuses one).
    void RestartRun(bool restartSession);
    /// Asks the economy to start the run timer with the run level's collectables; StartRunContinue when it has.
    void StartRun();
    /// The run timer has started: play is on, unless the run was restarted or left meanwhile.
    void StartRunContinue();
    /// The ball moved: camera to play, then StartRunOnPush.
    void Gameplay_OnSphereStart();
    /// A fall: ignored (the ball stopped) unless the run is live, else the mode's OnFall.
    void Gameplay_OnSphereDeath();
    /// A checkpoint: guarded by the no-internet lock; moves the respawn point.
    virtual void Gameplay_OnSpawnpointReached(engine::Collider* collider);
    /// A key of the run level taken, where the mode counts keys.
    void Gameplay_OnKeyReached(engine::Collider* collider);
    /// A collectable taken: its sound; a coin counts, shows on the counter and flies off as a pickup particle.
    void Gameplay_OnCollectableReached(engine::Collider* collider);
    /// A collision during the run: a roulette ends it where the mode has them, anything else is felt.
    void Gameplay_OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* rigidBody);
    /// A push object blew up.
    void Gameplay_OnPushObjectExplosion(engine::Vector3 position, float radius) {
        PlayExplosionEffect(position, radius);
    }
    /// A collision sound emitter of the run level joins the sound controller.
    void Level_OnSoundEmitterCreated(SoundEmitter* emitter);
    /// The run's own finish gate ends a run in progress; any other gate just brakes the ball.
    void FinishGate_OnGateEnter(FinishGate* gate);
    /// Leaving a gate during the run closes its barrier behind the ball.
    void FinishGate_OnGateExit(FinishGate* gate);
    void FinishGate_OnGateCross(FinishGate*) {}
    /// A roulette stops the ball on its snap point, slows time to a halt and multiplies the run's coins.
    void OnRouletteEnter(RoulleteCollider* roulleteCollider);
    /// Hides the skip button and its help unless the mode offers a skip; true when the help showed.
    virtual bool RefreshSkipForwardButton(bool instant);
    /// The skip button (only a mode that offers a skip acts on it).
    virtual void OnSkipForward() {}
    /// The pause button: the run's HUD hidden, the pause screen with the sound switches, play paused.
    virtual void GameUI_OnPause() { interruptions.PauseButton(); }
    /// The respawn button: a fall on demand, once the ball has moved.
    void GameUI_OnRespawn();
    /// The exit button: time runs again and the mode is left.
    void GameUI_OnExit();
    /// The pause screen's resume: the pause button back, the screen hidden, play resumed.
    void ScreenPause_OnResume() { interruptions.ResumeButton(); }
    /// A rewarded-ad result: a closing ad restores the play status, then the mode's OnRewardedResult.
    void OnRewardedAdResult(const Dromel::AdViewInfo& adViewInfo) { interruptions.RewardedResult(adViewInfo); }
    /// The no-internet lock: play paused behind the pause screen at once.
    void NoNetManager_OnScreenLocked() { interruptions.NoInternetLock(); }
    void NoNetManager_OnScreenUnlocked() {}
    /// Gives the spawnpoint balls back to the pool.
    virtual void ClearSpawnpointSpheres() { spawnpointBalls.Clear(sphereManager()); }
    /// A ball of the player's model on every spawnpoint of the run level.
    virtual void ResetSpawnpointSpheres();
    /// Shows or hides the balls in the life slots.
    void SetVisibleLives(bool state);

    /// Skips the player has ever used (the first one is free).
    static int GetUserSkipsCount();
    static void IncreaseUserSkipsCount();

    // The subsystems, found when asked (null while a subsystem is absent).
    Gameplay* gameplay() const { return FindGameplay(); }
    Economy* economy() const;
    LevelManager* levelManager() const { return FindLevelManager(shared); }
    UI* ui() const { return FindUI(shared); }
    SphereManager* sphereManager() const { return FindSphereManager(shared); }
    SoundController* soundController() const { return FindSoundController(); }
    /// The player's current ball view (the shared context's).
    VisualSphereView* currentSphereView() const;

    // The subsystems, as RunScene finds them (null while a subsystem is absent).
    static Gameplay* FindGameplay() { return RunScene::FindGameplay(); }
    static LevelManager* FindLevelManager(const SharedData& shared) { return RunScene::FindLevelManager(shared); }
    static UI* FindUI(const SharedData& shared) { return RunScene::FindUI(shared); }
    static SphereManager* FindSphereManager(const SharedData& shared) { return RunScene::FindSphereManager(shared); }
    static SoundController* FindSoundController() { return RunScene::FindSoundController(); }
    /// Text from the localisation table when it is loaded, else the English fallback.
    static std::string Localised(const std::string Localization::*field, const char* fallback);

    // The rules are public so that the parts a mode assembles (outside this hierarchy) read the same value.
    /// How hard the ball's collisions feel in a mode.
    using CollisionFeel = Vexa::CollisionFeel;
    /// What a mode's run frame does differently; each mode returns its own from Policy().
    struct RunPolicy {
        /// The ball rolls a course: spawnpoints, pickups, push objects, finish gates, the skip and respawn buttons
        /// and the no-internet lock are bound (false in the arena).
        bool course = true;
        /// The finish gate ends the run (false where only a roulette does).
        bool gates = true;
        /// A roulette collider ends the run.
        bool roulette = false;
        /// Keys on the level can be taken.
        bool keys = true;
        /// The HUD's exit button leaves the mode (and is hidden at the finish).
        bool exitButton = false;
        /// The pause screen offers quit.
        bool pauseQuit = false;
        /// A medium haptic pulse at checkpoints and pickups.
        bool haptics = true;
        /// The pickups are listed in the shared context so that a run resumed after a detour takes them again.
        bool resumable = false;
        /// The mode plays a level of its own: leaving destroys it and rebuilds the career window.
        bool ownLevel = true;
        /// The gameplay help fades as the ball leaves the start.
        bool startHelp = true;
        /// Every spawnpoint shows a ball of the player's model.
        bool spawnpointSpheres = false;
        /// The coin counter stays on screen (in place of the progress bar).
        bool coinCounter = false;
        /// A fall restarts the whole run instead of respawning at the last spawnpoint.
        bool restartOnFall = false;
        CollisionFeel feel;
    };

    // --- What each mode decides ---
    /// The mode's policy (read whenever it matters, so a mode may answer from its own state).
    virtual RunPolicy Policy() const = 0;

protected:
    /// The level the run is played on, or null (the default asks the mode's level part).
    virtual Level* RunLevel() const { return runLevelSource != nullptr ? runLevelSource->RunLevel() : nullptr; }
    /// The id the analytics know the run's level by.
    virtual int RunLevelID() const;
    /// The finish gate that ends this run, or null.
    virtual FinishGate* RunFinishGate() const { return currentFinishGate.Get(); }
    /// The ball at the run's own finish gate: brake it where the mode wants and turn the camera.
    virtual void OnFinishGateReached(FinishGate* gate);
    /// The run reached its end at the finish gate (atGate) or a roulette: HUD hidden, the finish flow started.
    virtual void FinishRun(bool atGate);
    /// The mode's finish flow with the run's result; null for a mode without one.
    virtual std::shared_ptr<MediatorGameFinish> CreateFinishMediator() { return nullptr; }
    /// A fall while the run is live.
    virtual void OnFall() = 0;
    /// The start event of a run entered from the menu or a finish.
    virtual void LogStart() {}
    /// Whether the run timer's report still starts play (and nothing is pending any more).
    virtual bool RunTimerStartCounts();
    /// After a push: a suspended run goes on and the first push asks for the run timer.
    virtual void StartRunOnPush();
    /// The run timer has started (the default tells the mode's level part).
    virtual void OnRunStarted() {
        if (runLevelSource != nullptr) {
            runLevelSource->RunLevelStarted();
        }
    }
    /// Reset of the run level before the ball stands on its start.
    virtual void ResetRunLevel() {
        if (runLevelSource != nullptr) {
            runLevelSource->ResetRunLevel();
        }
    }
    /// Where a reset puts the ball, in world space.
    virtual OrientedPoint StartPose() const;
    /// A checkpoint taken (after the respawn point moved): the label and what the mode gives for it.
    virtual void OnSpawnpointTaken(int number);
    /// A collectable other than a coin taken by the player's ball, after its sound.
    virtual void OnOtherCollectableTaken(CollectableTypes) {}
    /// The pause screen closed, before play resumes.
    virtual void OnPauseClosed() {}
    /// A rewarded-ad result, after the play status was restored.
    virtual void OnRewardedResult(const Dromel::AdViewInfo&) {}
    /// The mode's handlers beyond the frame's: bound after them, removed after them.
    virtual void OnListeners(bool) {}
    /// Quit has finished the session, before the way out starts.
    virtual void OnQuit() {}
    /// A way out has begun, before the transition.
    virtual void OnLeaving() {}
    /// Under the transition of a way out: destroys what the mode built (its level, gates, balls).
    virtual void DestroyRunLevel() {
        if (runLevelSource != nullptr) {
            runLevelSource->DestroyRunLevel();
            finish.finishMediator.reset(); // the flow that called for the way out has returned by now
        }
    }
    /// Exit's own clean-up of a mode, after the handlers are off and before the run's HUD is hidden.
    virtual void OnExit() {
        if (runLevelSource != nullptr) {
            runLevelSource->ExitRun();
        }
    }

    /// Marks a checkpoint of level taken (activated, its sound, its number); false when it is none of level's.
    bool TakeSpawnpoint(Level* level, engine::Collider* collider);
    /// A side mode's HUD at entry: the menu's displays and the respawn button hidden, the pause button shown and
    /// the interface's ball cameras off.
    void ShowModeHud() {
        RunHud::ShowModeHud(ui());
        EnableUIBallCameras(false, false);
    }
    /// Switches the two cameras that draw balls into the interface (the transition and the final one).
    void EnableUIBallCameras(bool transition, bool final) {
        RunHud::EnableUIBallCameras(gameplay(), transition, final);
    }
    /// Enter's common start: play status, the bookkeeping cleared, the ball view handed to play with the strongest
    /// ball values, and the camera on the ball in cameraMode.
    void BeginRun(int cameraMode);
    /// One fall's bookkeeping: analytics, the death sound, the economy's death count and the respawn counters.
    void CountFall();
    /// Resets the run's counters for a fresh start.
    void ResetRunCounters() {
        respawns.Reset(Dromel::SessionManager::TotalPlayTime());
        counters.Clear();
    }
    /// Hides the run's HUD; with the displays also the progress bar, coin counter and exit button.
    void HideRunHud(bool includeDisplays) {
        RunHud::HideRunHud(ui(), includeDisplays, Policy().exitButton);
        SetVisibleLives(false);
    }
    /// Shows the transition, runs OnLeaving, destroys the mode's level and rebuilds the career window (for a mode
    /// with a level of its own), then calls then.
    void LeaveRun(std::function<void()> then);
    /// Sets the current career level's difficulty for lives; false when no career level is loaded.
    bool SetCareerDifficulty(int lives);
    /// Changes to the menu.
    void ChangeToMenu();
    /// The current lives, or 0 without an economy.
    int CurrentLives() const;
    /// Shows a label on the in-game notification line.
    void Notify(const std::string& text, engine::Color color) { RunHud::Notify(ui(), text, color); }
    /// A medium haptic pulse where the mode asks for it.
    void Haptic() const;

    /// A collision of the ball: its sound, a camera shake and hit particles by intensity, and a puff where the
    /// contact faces the ball's ground.
    void PlayCollisionEffects(const engine::Collision& collision, engine::Rigidbody* rigidBody,
                              const CollisionFeel& feel, const VexaTarget* ball);
    /// The explosion particle of a push object, a fifth of its radius in scale.
    static void PlayExplosionEffect(engine::Vector3 position, float radius) {
        RunEffects::PlayExplosion(position, radius);
    }

    /// The start countdown on the interface's countdown widget (a mode that counts down keeps the sequence): after
    /// lead seconds, "3" and "2" (long countdown only), then "1", then atGo runs and "GO!" shows; each number
    /// raises the tick event and pops in over step seconds (in-sine); the widget hides at the end.
    engine::Sequence MakeStartCountdown(bool longCountdown, float lead, float step, std::function<void()> atGo);
    /// Ends a countdown and its pending resume, and hides the widget.
    void StopStartCountdown(engine::Sequence& countdown, engine::Tween& resume);
    /// A pause of a running countdown keeps its position (loops included) in elapsed and holds it; the resume moves
    /// it back there and plays it on after delay seconds of real time.
    static void PauseStartCountdown(bool state, engine::Sequence& countdown, engine::Tween& resume, float& elapsed,
                                    float delay) {
        StartCountdown::Pause(state, countdown, resume, elapsed, delay);
    }

    /// Hides each present item (the interface may lack any of them).
    static void HideItems(bool instant, std::initializer_list<UIItem*> items) { RunHud::HideItems(instant, items); }
    /// Shows an item, really (RunHud::ShowItem).
    static void ShowItem(UIItem* item) { RunHud::ShowItem(item); }

    /// Binds a click action to a button that may be destroyed before the state lets go of it (UnbindAll removes it).
    void BindClick(UIButton* button, std::function<void()> action) { binder.BindClick(button, std::move(action)); }
    /// Binds action to an event of owner, which may be destroyed first; UnbindAll removes it while owner lives.
    template <typename Owner, typename EventT, typename Action>
    void BindEvent(Owner* owner, EventT& event, Action action) {
        binder.BindEvent(owner, event, std::move(action));
    }
    /// Binds action to a static event; UnbindAll removes it.
    template <typename EventT, typename Action> void BindStatic(EventT& event, Action action) {
        binder.BindStatic(event, std::move(action));
    }
    /// Takes off every handler bound since SetActiveListeners(true).
    void UnbindAll() { binder.UnbindAll(); }

    // --- A mode's level part ---
    /// Hands the run's level to a part of the mode (null: none): the defaults of RunLevel, RunLevelID, StartPose,
    /// ResetRunLevel, OnRunStarted, DestroyRunLevel and OnExit then ask it, and a pause or resume of play tells it.
    /// The part lives as long as the state.
    void UseRunLevelSource(RunLevelSource* source) { runLevelSource = source; }

private:
    RunLevelSource* runLevelSource = nullptr;

    /// The run as its interruptions reach it (defined with the state's operations).
    class InterruptionLink;

    ListenerBinder binder;
    std::unique_ptr<InterruptionLink> interruptionLink;
    RunInterruptions interruptions;
};

} // namespace Vexa
