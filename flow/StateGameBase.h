#pragma once
// Base of every state in which the ball is played (the career run, the side modes, races and arena). It keeps
// the run's bookkeeping (where the run stands, why it was started, whether the ball has moved since the last
// spawn, the rewarded placement waited on), finds the subsystems the modes drive, and handles what every mode
// handles alike: the app going to the background (pause screen, save), coming back, and a deep link (quit).
// Each mode binds all its handlers in SetActiveListeners(true) at the end of Enter and unbinds them first in
// Exit; overrides run the base version first.

#include "core/BaseState.h"
#include "core/MissionTypes.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "services/AdPlacement.h"
#include "services/DeepLinkingHandler.h"
#include "services/SessionManager.h"

#include <functional>
#include <vector>

namespace engine {
class Collision;
class Rigidbody;
} // namespace engine

namespace Vexa {

class Economy;
class Gameplay;
class VexaTarget;
class LevelManager;
class SoundController;
class SphereManager;
class UI;
class UIButton;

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

    StateGameBase(StateMachine& stateMachine, SharedData& shared) : BaseState(stateMachine, shared) {}

    GameType gameType = GameType::play;
    GameState gameState = GameState::preparing;
    RunStartSource runStartSource = RunStartSource::Menu;
    bool sphereStarted = false;
    Dromel::AdPlacement currentAdPlacement = Dromel::AdPlacement::None;

    /// Binds (true) or unbinds (false) every handler of the state.
    virtual void SetActiveListeners(bool active);
    /// Leaves the mode: time scale 1, pause screen, pause and skip buttons hidden.
    virtual void Quit();
    /// Pauses (true) or resumes play; through the economy's run timer while the run is in progress.
    virtual void Pause(bool state);
    /// The second half of a pause, once the run timer has stopped or started.
    virtual void PauseContinue(bool state);
    /// The app went to the background: pause screen during a run, and always a save.
    virtual void SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus sessionStatus);
    /// The app came back.
    virtual void SessionManager_OnApplicationResumed(Dromel::GameSessionStatus sessionStatus);
    void EnvironmentSetter_OnEnvironmentChanged(int environmentID);
    /// A deep link during a mode ends the mode.
    void DeepLinkingHandler_OnDeepLinkActivated(DeepLinkingHandler::Param param);
    /// The pause screen's music switch: full volume becomes silence and anything else full volume.
    void ScreenPause_OnMusic();
    /// The pause screen's sound switch, as the music one.
    void ScreenPause_OnSound();

    // The subsystems, found when asked (null while a subsystem is absent).
    Gameplay* gameplay() const;
    Economy* economy() const;
    LevelManager* levelManager() const;
    UI* ui() const;
    SphereManager* sphereManager() const;
    SoundController* soundController() const;

    /// The scene's gameplay facade, or null.
    static Gameplay* FindGameplay();
    /// The career window behind the shared context's level manager, or the scene's, or null.
    static LevelManager* FindLevelManager(const SharedData& shared);
    static UI* FindUI(const SharedData& shared);
    static SphereManager* FindSphereManager(const SharedData& shared);
    static SoundController* FindSoundController();

protected:
    /// How hard the ball's collisions feel in a mode: the intensity below which nothing happens, and the ranges of
    /// camera shake (seconds, metres) and hit particle scale that the intensity above it spans.
    struct CollisionFeel {
        float threshold;
        float shakeDurationMin, shakeDurationMax;
        float shakeMagnitudeMin, shakeMagnitudeMax;
        float particleScaleMin, particleScaleMax;
    };
    /// A collision of the ball: its sound, a camera shake and hit particles by intensity, and a puff where the
    /// contact faces the ball's ground.
    void PlayCollisionEffects(const engine::Collision& collision, engine::Rigidbody* rigidBody,
                              const CollisionFeel& feel, const VexaTarget* ball);
    /// The explosion particle of a push object, a fifth of its radius in scale.
    static void PlayExplosionEffect(engine::Vector3 position, float radius);

    /// Binds a click action to a button that may be destroyed before the state lets go of it (UnbindAll removes it).
    void BindClick(UIButton* button, std::function<void()> action);
    /// Runs, newest last, and forgets every removal SetActiveListeners(true) stored in unbind.
    void UnbindAll();

    bool listenersBound = false;
    /// How to take off each handler the state bound; filled by SetActiveListeners(true), run by UnbindAll.
    std::vector<std::function<void()>> unbind;

private:
    engine::EventToken environmentToken;
    engine::EventToken backgroundToken;
    engine::EventToken resumeToken;
    engine::EventToken deepLinkToken;
};

} // namespace Vexa
