#pragma once
// The play-test's game state: it plays one level, first the one standing in the scene, later any level picked
// on the play-test panel. It places the ball, times the run on the panel, answers the ball's triggers the way the
// career run does (checkpoints, spawnpoints, keys, collectables, collisions, explosions, environment portals),
// lets the developer respawn, rewind, skip ahead, restart, switch ball model and world and mute music and
// effects, records the run and replays it as a ghost. It keeps no economy: no lives, coins or keys are counted.
//
// Opponents (second source file), each switched on in the controller's settings: seven ghost followers five
// metres ahead of the start, built-in recorded runs of the level replayed from each new run, and machine-learned
// follow agents on a start grid behind the player.

#include "core/BaseState.h"
#include "core/OrientedPoint.h"
#include "core/VexaSphere.h"
#include "devtools/playtest/DebugRunSupport.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "level/PointsPath.h"

#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class Collider;
class Collision;
class Component;
class GameObject;
class Rigidbody;
class Text;
} // namespace engine

namespace Vexa {

class DebugController;
class EnvironmentPortal;
class GameRecord;
class Gameplay;
class Level;
class MediatorPlayARace;
class MediatorPVP3;
class PhysicalOpponent;
class PlayTestController;
class SoundController;
class VXMLEnvironmentModel;
class VXMLLevelDataProvider;
class VexaTarget;

class StateDebugGame : public BaseState {
public:
    /// The ghost opponents' models, in creation order.
    static constexpr VexaSphereModels GHOST_MODELS[] = {
        VexaSphereModels::Skull,    VexaSphereModels::Cat,        VexaSphereModels::Melon, VexaSphereModels::Money,
        VexaSphereModels::Baseball, VexaSphereModels::Basketball, VexaSphereModels::Cake};
    /// Built-in records "1", "2", ... are tried up to this number, or until this many were missing.
    static constexpr int RECORDED_OPPONENTS_MAX = 99;
    static constexpr int RECORDED_OPPONENTS_MISSES = 3;
    /// The screen corners that take a pointer release: this share of the width and height, from the bottom.
    static constexpr float CORNER = 0.1f;
    /// Name given to the replay of the run just recorded.
    static constexpr const char* REPLAY_NAME = "recorded gameplay";

    StateDebugGame(StateMachine& stateMachine, SharedData& shared, DebugController& debugController);
    ~StateDebugGame() override;

    DebugController& debugController;
    engine::Ref<PlayTestController> testUI;
    int currentSpawnPointNumber = -1;
    bool sphereStarted = false;
    bool runInProgress = false;
    bool recordingInProgress = false;
    int runDeaths = 0;
    std::shared_ptr<GameRecord> runGameRecord;
    OrientedPoint rewindSpawnPoint = OrientedPoint::none();
    int rewindTime = 0; ///< Milliseconds of run time.
    std::vector<engine::Ref<EnvironmentPortal>> environmentPortals;
    float collisionIntensityThreshold = 0.02f;
    float shkDurationMin = 0.0f, shkDurationMax = 0.2f;
    float shkMagnitudeMin = 0.0f, shkMagnitudeMax = 0.15f;
    float partScaleMin = 0.0f, partScaleMax = 0.75f;
    /// Levels loaded and started since the state was entered.
    int levelLoads = 0;

    // --- Opponents ---
    std::vector<engine::Ref<VexaTarget>> vexaTargetOpponentGhosts;
    /// Each agent's ball and its start pose, in creation order.
    std::vector<std::pair<engine::Ref<VexaTarget>, OrientedPoint>> mlAgentsStartLocations;
    engine::Ref<VXMLEnvironmentModel> model;
    std::shared_ptr<VXMLLevelDataProvider> mlLevelProvider;
    /// The ghost player's targets of the recorded opponents loaded for the current run.
    std::vector<engine::Ref<VexaTarget>> recordedOpponents;

    /// The level being played, or null.
    Level* CurrentLevel() const { return currentLevel.Get(); }
    /// Takes level (or none) as the one played without initialising it (the race replay loads its own).
    void ReplaceLevel(Level* level);
    /// The race replay by id, made on enter when the panel shows its race-replay row.
    std::shared_ptr<MediatorPlayARace> mediatorPlayARace;
    /// The one-on-one arena prototype, made after each level load when the controller's arena option is set.
    std::shared_ptr<MediatorPVP3> mediatorPVP;
    /// The prototype's HUD: the canvas inside the "Prefabs/MultiplayerHud" copy and the score label on it.
    engine::Ref<engine::Canvas> multiplayerCanvas;
    engine::Ref<engine::Text> multiplayerScore;
    Gameplay* gameplay() const;
    SoundController* soundController() const;

    void Enter() override;
    void Exit() override;
    void Update() override;

    // --- The run ---
    void Level_OnLoaded();
    void GameReset();
    void GameStart();
    /// The start pose: two metres along the level's start spawn point, in world space.
    OrientedPoint PlayerSpawnPose() const;
    void Gameplay_OnSphereStart();
    void NewRun();
    void Gameplay_OnSphereDeath();
    void Gameplay_OnFinishReached();
    void Recording_FinishRecording();
    void Recording_PlayGameRecord();
    void Recording_SaveGameRecord();

    // --- Triggers and effects ---
    void Gameplay_OnCheckpointV2Reached(engine::Collider* collider);
    void Gameplay_OnCheckpointReached(engine::Collider* collider);
    void Gameplay_OnSpawnpointReached(engine::Collider* collider);
    void Gameplay_OnKeyReached(engine::Collider* collider);
    void Gameplay_OnCollectableReached(engine::Collider* collider);
    void Ghost_OnCollectableReached(VexaTarget* ghost, engine::Collider* collider);
    void Gameplay_OnBonusLevelReached();
    void Gameplay_OnSphereCollision(const engine::Collision& collision, engine::Rigidbody* rigidBody);
    void Gameplay_OnPushObjectExplosion(engine::Vector3 position, float radius);
    void EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal* portal);

    // --- Panel commands ---
    void UI_OnSpawnpointSelected(int index);
    void UI_OnLevelSelected(int levelID, int levelVersion, const std::string& prefix);
    void UI_OnSphereModelSelected(VexaSphereModels sphereModel);
    void UI_OnEnvironmentSelected(int index);
    void UI_OnMusicChanged();
    void UI_OnSoundChanged();
    void UI_OnGameRewind();
    void UI_OnGameSkipForward();
    void UI_OnGameRestart();
    void UI_OnGameReset();

    // --- Opponents (second source file) ---
    void CreateGhostOpponents();
    /// Destroys the ghost opponents (balls and views) and empties their list.
    void ReleaseGhostOpponents();
    void LoadMLAgents();
    void UnloadMLAgents();
    void ShowOpponentsAtStart();
    /// Start grid slot pos behind the player's spawn (spacing and columns from the controller).
    OrientedPoint GetMLAgentStartLocation(int pos) const;
    /// The grid offset of slot pos in the player's spawn frame.
    static engine::Vector3 GridOffset(int pos, float spacing, int columns);
    void Model_OnAgentFinished(VexaTarget* target);
    void PhysicalOpponent_OnSphereDeath(PhysicalOpponent* opponent);
    /// Loads the level's built-in recorded opponents into the ghost player.
    void LoadRecordedOpponents(int levelID, int levelVersion, const std::string& prefix);

private:
    /// Binds (true) or unbinds every handler, one list both ways.
    void SetActiveListeners(bool active);
    /// Takes level as the one played and initialises it at its start pose.
    void InitLevel(Level* level);
    /// Puts the ball on pose and respawns it.
    void Respawn(const OrientedPoint& pose, float cameraOffset);
    /// The level pose of a spawnpoint trigger, none when it is none of the level's.
    OrientedPoint SpawnpointPose(engine::Collider* collider) const;
    /// The respawner and the panel, where present (the bottom-left corner flips them).
    std::vector<engine::Component*> DeveloperObjects() const;
    /// Shows the run time on the recording panel.
    void ShowRecordingTime();
    /// Ends the arena prototype (its handlers, its opponent, its HUD), if one runs.
    void DestroyMediatorPVP();
    /// The HUD copy and the prototype on its canvas.
    void CreateMediatorPVP();

    engine::Ref<Level> currentLevel;
    DebugRun::Bindings bindings;
    bool listenersBound = false;
    /// Expires with the state: what waits on a level's load checks it first.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    /// World copies of the level's camera paths handed to the camera.
    std::vector<PointsPath> worldCameraPaths;
    /// The "Prefabs/MultiplayerHud" copy of the running prototype.
    engine::Ref<engine::GameObject> multiplayerHud;
};

} // namespace Vexa
