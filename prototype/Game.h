#pragma once
// The early prototype's controller on the object "_GAME_": owns the prototype's game state, loads and places
// levels, puts the spawn point at the level start, runs the respawn sequence (the camera watches the spawn point,
// the shell hides and appears again, the ball is reset and released after a short delay) and turns the ball's
// events into game events. Almost all of its interface is static and does nothing without a controller in the
// scene; the static state outlives the scene.

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <string>

namespace Vexa::Prototype {

class BallBehaviour;
class BallKavro;
class OrbitCamera;

/// The prototype's game states (stable codes).
enum class GameState : int32_t {
    NoGame = -1,
    CanceledSpawn = 1,
    WillSpawn = 2,
    LevelLoading = 11,
    LevelReady = 12,
    Playing = 21,
    ReadyToStart = 22,
    ReadyToContinue = 23,
    Paused = 24,
    Finished = 25,
    SpawningForStart = 26,
    SpawningForRestart = 27,
    SpawningForReset = 28,
};

/// Older game modes; the controller only assigns Unknown.
enum class GameMode_legacy : int32_t { Unknown = -1, Normal = 1, NormalWildcard = 2 };

/// The prototype game controller.
class Game : public engine::Behaviour {
public:
    /// Name of the controller's object.
    static constexpr const char* OBJECT_NAME = "_GAME_";
    /// Seconds after start-up before a level already in the scene starts by itself.
    static constexpr float DEBUG_START_DELAY = 0.2f;
    /// Frames counted before a late resource unload.
    static constexpr int UNLOAD_LATER_FRAMES = 301;

    using GameEventHandler = engine::Event<>;
    using CheckpointEventHandler = engine::Event<int>;
    static inline GameEventHandler GameStartEvent;                 ///< First move of the ball in a level run.
    static inline GameEventHandler GameWillFinishEvent;            ///< The level end was reached (first time).
    static inline GameEventHandler GameFinishEvent;                ///< The ball's level-end animation has finished.
    static inline GameEventHandler GameStateChangedEvent;          ///< After every state assignment.
    static inline GameEventHandler WillDieEvent;                   ///< The ball is falling to its death.
    static inline GameEventHandler WillRespawnEvent;               ///< A respawn is about to continue; may be held.
    static inline CheckpointEventHandler CheckpointActivatedEvent; ///< Nothing in the prototype raises it.

    static inline GameState gameState = GameState::NoGame;
    static inline GameState gameStatePrevious = GameState::NoGame;
    static inline int currentLevelNumber = -1;
    static inline std::string currentLevelName;
    static inline GameMode_legacy currentGameMode = GameMode_legacy::Unknown;
    static inline bool unloadResources = false;
    static inline bool unloadResourcesLater = false;
    static inline int unloadResourcesFrameCounter = 0;

    bool levelLoading = false;
    bool gameStarted = false;
    bool gameFinished = false;
    engine::Ref<engine::GameObject> levelCurrent;
    engine::Ref<engine::GameObject> levelCurrentStart;
    engine::Ref<engine::GameObject> levelCurrentFinish;
    engine::Ref<BallBehaviour> ball;
    engine::Ref<BallKavro> ballKavro;
    engine::Ref<OrbitCamera> orbitCamera;

    /// The controller of "_GAME_", found while none is stored; null without one.
    static Game* GetInstance();
    /// Puts every static field back to its start value (a fresh prototype scene and tests).
    static void ResetStatics();
    /// Assigns the state (also an unchanged one) and fires GameStateChangedEvent.
    static void SetGameState(GameState state);
    /// Always 0: the prototype has no run timer.
    static float levelTime() { return 0.0f; }
    /// The template path of a level number: "LevelPrefabs/Level.07/Level.07".
    static std::string LevelPath(int levelNumber);
    /// Loads the level of that number.
    static void LoadLevel(int levelNumber);
    /// Loads the template at the resource path as the level of that number.
    static void LoadLevel(const std::string& path, int levelNumber);
    /// Removes the current level.
    static void UnloadLevel();
    /// Puts the spawn point at the current level's start (no respawn).
    static void ResetLevel();
    /// True while a level load is in progress.
    static bool IsLevelLoading();
    /// Starts the respawn sequence; restart puts the spawn point back at the level start.
    static void Respawn(bool restart, float delay);
    /// Holds a respawn from a WillRespawnEvent listener: time stops.
    static void CancelRespawn();
    /// Continues a held respawn (or places the ball at once).
    static void ContinueRespawn();
    /// Stops time.
    static void Pause();
    /// Restarts time; restorePreviousState returns to the state before the pause.
    static void Unpause(bool restorePreviousState);
    static bool GetTouchActive();
    static void SetTouchActive(bool active);
    static bool GetDying();
    static void SetDying(bool dying);
    static bool BallActive();
    static bool BallAirborne();
    static void StopBall();
    /// Unloads unreferenced assets after this frame.
    static void UnloadResources() { unloadResources = true; }
    /// Unloads unreferenced assets about 300 frames from now (a second call does not restart the count).
    static void UnloadResourcesLater();

    static void FireGameStartEvent() { GameStartEvent.Invoke(); }
    static void FireGameWillFinishEvent() { GameWillFinishEvent.Invoke(); }
    static void FireGameFinishEvent() { GameFinishEvent.Invoke(); }
    static void FireGameStateChangedEvent() { GameStateChangedEvent.Invoke(); }
    static void FireWillDieEvent() { WillDieEvent.Invoke(); }
    static void FireWillRespawnEvent() { WillRespawnEvent.Invoke(); }
    static void FireCheckpointActivatedEvent(int checkPointNumber) {
        CheckpointActivatedEvent.Invoke(checkPointNumber);
    }

    /// The level's finish was reached: GameWillFinishEvent once per run, state Finished.
    void OnGameFinish(engine::GameObject* levelEnd);
    /// The ball's first move after a reset.
    void OnGameStart();
    /// The ball fell too far.
    void OnBallWillDie();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void DoStartLevel();
    void FindMarkers();
    void DoLoadLevel(const std::string& path, int levelNumber);
    void DoUnloadLevel();
    void SetSpawnPointToLevelStart();
    void DoRespawn(bool restart, float delay);
    void RespawnAfterDelay(bool restart);
    void DoContinueRespawn();
    engine::Routine StartGameForDebug();
    engine::Routine LoadRoutine(std::string path, int levelNumber);
    engine::Routine RespawnRoutine(bool restart, float delay);
    engine::Routine UnloadRoutine();

    static inline engine::Ref<Game> instance;
    static inline engine::Ref<engine::GameObject> parentObject;
    bool subscribed = false;
};

} // namespace Vexa::Prototype
