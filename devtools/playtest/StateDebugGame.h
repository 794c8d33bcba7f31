#pragma once
// The play-test's game state: it plays one level, first the one standing in the scene, later any level picked
// on the play-test panel. The run itself (the ball's triggers, falls, resets and starts) is StateDebugRun's; this
// state times the run on the panel, lets the developer respawn, rewind, skip ahead, restart, switch ball model and
// world and mute music and effects, records the run and replays it as a ghost.
//
// Opponents (second source file), each switched on in the controller's settings: seven ghost followers five
// metres ahead of the start, built-in recorded runs of the level replayed from each new run, and machine-learned
// follow agents on a start grid behind the player.

#include "core/OrientedPoint.h"
#include "core/VexaSphere.h"
#include "devtools/playtest/StateDebugRun.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Canvas;
class Component;
class GameObject;
class Text;
} // namespace engine

namespace Vexa {

class DebugController;
class MediatorPlayARace;
class MediatorPVP3;
class PhysicalOpponent;
class PlayTestController;
class VXMLEnvironmentModel;
class VXMLLevelDataProvider;
class VexaTarget;

class StateDebugGame : public StateDebugRun {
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

    StateDebugGame(StateMachine& stateMachine, SharedData& shared, DebugController& debugController);
    ~StateDebugGame() override;

    DebugController& debugController;
    engine::Ref<PlayTestController> testUI;
    /// The recording panel counts the run's time until the record is ready.
    bool recordingInProgress = false;

    // --- Opponents ---
    std::vector<engine::Ref<VexaTarget>> vexaTargetOpponentGhosts;
    /// Each agent's ball and its start pose, in creation order.
    std::vector<std::pair<engine::Ref<VexaTarget>, OrientedPoint>> mlAgentsStartLocations;
    engine::Ref<VXMLEnvironmentModel> model;
    std::shared_ptr<VXMLLevelDataProvider> mlLevelProvider;
    /// The ghost player's targets of the recorded opponents loaded for the current run.
    std::vector<engine::Ref<VexaTarget>> recordedOpponents;

    /// The race replay by id, made on enter when the panel shows its race-replay row.
    std::shared_ptr<MediatorPlayARace> mediatorPlayARace;
    /// The one-on-one arena prototype, made after each level load when the controller's arena option is set.
    std::shared_ptr<MediatorPVP3> mediatorPVP;
    /// The prototype's HUD: the canvas inside the "Prefabs/MultiplayerHud" copy and the score label on it.
    engine::Ref<engine::Canvas> multiplayerCanvas;
    engine::Ref<engine::Text> multiplayerScore;

    void Enter() override;
    void Exit() override;
    void Update() override;

    // --- The run ---
    void Level_OnLoaded() override;
    /// The start pose: two metres along the level's start spawn point, in world space.
    OrientedPoint PlayerSpawnPose() const override;
    /// A run has begun: recording, the recorded opponents and the agents.
    void NewRun();
    /// Ends a run with every checkpoint taken; the record is made once the run timer has stopped.
    void Gameplay_OnFinishReached() override;
    void Recording_FinishRecording();
    void Recording_PlayGameRecord();
    void Recording_SaveGameRecord();
    void Gameplay_OnBonusLevelReached();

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

protected:
    DromelX::GameTimer* RunTimer() const override;
    /// The panel's commands and the opponents' falls.
    void OnListeners(bool active) override;
    /// The panel's run timer starts; a new run once it runs.
    void OnSphereStarted(bool newRun) override;
    /// The rewind time, and the agents learn the player's spawnpoint.
    void OnSpawnpointTaken(engine::Collider* collider) override;
    /// The opponents stand at the start.
    void OnBallOnStart() override { ShowOpponentsAtStart(); }
    /// The ghost opponents are let go.
    void OnStarted() override;

private:
    /// The respawner and the panel, where present (the bottom-left corner flips them).
    std::vector<engine::Component*> DeveloperObjects() const;
    /// Shows the run time on the recording panel.
    void ShowRecordingTime();
    /// Ends the arena prototype (its handlers, its opponent, its HUD), if one runs.
    void DestroyMediatorPVP();
    /// The HUD copy and the prototype on its canvas.
    void CreateMediatorPVP();

    /// The "Prefabs/MultiplayerHud" copy of the running prototype.
    engine::Ref<engine::GameObject> multiplayerHud;
};

} // namespace Vexa
