#pragma once
// The controller of the training scene (`vexa-dev --scene ml-training`): it builds a race course (the start segment
// "races0", race segments of one template version, the races' finish platform, a spawnpoint at every join),
// fills it with follow agents of spread or default handicaps on the start grid and a scripted mock player (or
// the player's own ball) for them to follow, and rebuilds the course whenever the environment asks for a reset
// (training agents ending their episodes) or the reference run ends. Every ball wears a view of a random model
// under a generated name; the game's chase camera follows the first agent, the mock player or the player's ball.
// Keys: R pressed puts every agent's ball on the input source's test pose; R released puts every agent back on
// the start; P pauses and wakes them.
//
// The segments are those of one shipped set, segmentsVersion 2 (ids 1..35) or 3 (ids 1..15): random ids are
// drawn among that set's own. Ids without a template are skipped with a log line.

#include "core/VexaSphere.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "level/PointsPath.h"
#include "races/ml/VXMLEnvironmentModel.h"

#include <memory>
#include <vector>

namespace engine {
class Collider;
}

namespace Vexa {

class CompositeLevel;
class FinishPlatformRaces;
class Gameplay;
class SoundController;
class VXMLLevelDataProvider;
class VisualSphereView;

/// The training scene's controller.
class VXMLEnvironmentController : public engine::Behaviour {
public:
    /// The ball model of the player's or the mock player's ball; the agents never wear it.
    static constexpr VexaSphereModels PLAYER_MODEL = VexaSphereModels::OldBall;
    /// Ball models the agents' views are drawn from, ids 1..38.
    static constexpr int AGENT_MODEL_MAX = 38;

    /// Use the game's chase camera (on the real player's ball when there is one).
    bool UseGameCamera = false;
    /// The game camera follows the first follow agent (otherwise the mock player).
    bool FollowUseGameCamera = false;
    /// The player's own ball takes part (steered by the player); otherwise the scripted mock player does.
    bool useRealPlayer = false;
    /// Factor on the best top speed and handling the real player's ball starts with.
    float realPlayerSpeedMultiplyer = 1.0f;
    engine::Ref<VXMLEnvironmentModel> model;
    bool returnPlayerSpawnPoint = false;
    int32_t numMLAgents = 1;
    bool equallyDistribuitedAgentHandicap = false;
    /// Every follow agent wears the ball model Skull.
    bool followAgentUseSkull = false;
    int32_t fromLevel = 1;
    int32_t toLevel = 14;
    bool randomiseLevel = false;
    bool useShorterLevels = false;
    /// Template version of the race segments: 2 (35 segments) or 3 (15).
    int32_t segmentsVersion = 2;
    VXMLEnvironmentModel::AgentVersion AgentVersion = VXMLEnvironmentModel::AgentVersion::v1;
    std::vector<int32_t> segmentsInLevel;
    bool isPaused = false;
    /// Agents train (episodes, rewards, statistics) instead of racing.
    bool trainingMode = false;

    engine::Ref<CompositeLevel> currentLevel;
    /// Loaded with the first course and moved to every next course's finish.
    engine::Ref<FinishPlatformRaces> finishPlatform;
    std::vector<std::shared_ptr<PointsPath>> cameraPaths;
    std::shared_ptr<VXMLLevelDataProvider> currentLevelProvider;
    /// Courses built since the scene started (tests, the statistics overlay).
    int coursesBuilt = 0;
    /// The player's ball rig and its sounds, with useRealPlayer.
    engine::Ref<Gameplay> gameplay;
    engine::Ref<SoundController> soundController;
    /// World copies of the course's camera paths handed to the player's camera (it keeps a pointer to them).
    std::vector<PointsPath> playerCameraPaths;
    /// The balls' views, in the order of the environment's targets.
    std::vector<engine::Ref<VisualSphereView>> sphereViews;

    /// Race segments of segmentsVersion, the ids random courses draw from (1..that count).
    int SegmentCount() const;
    /// The race segment ids of the next course, by the course rules (fixed range, two or five random).
    std::vector<int> ChooseLevels();
    /// A generated name on the target and a view of the model shown on its ball.
    void CreateSphereView(VexaTarget* target, VexaSphereModels sphereModel);
    void ResetEnvironment();
    void LoadLevel();
    void CurrentLevel_OnLoaded();
    void Model_OnSphereFinish(VexaTarget* target);
    void MockPlayer_OnSpawnpointReached(engine::Collider* collider);
    void MockPlayer_OnFinishReached();

    // --- The real player ---
    /// Finds or loads the gameplay rig and gives it a ball view of its own.
    void LoadGameplay();
    /// The player's target, bound to the rig's events, with speeds scaled by realPlayerSpeedMultiplyer.
    VexaTarget* CreateRealPlayer();
    void SetupRealPlayerListeners(bool add);
    /// Puts the player's ball on its start, not steerable, the camera on the course.
    void GameReset();
    /// Hands the ball to the player at full top speed and handling.
    void GameStart();
    /// Where the player's ball starts: position -1 of the start grid.
    OrientedPoint RealPlayerStart() const;
    void RealPlayer_OnSpawnpointReached(engine::Collider* collider);
    void RealPlayer_OnSphereDeath();
    void RealPlayer_OnCollectableReached(engine::Collider* collider);
    void RealPlayer_OnFinishReached();
    void RealPlayer_OnSphereStart();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool bound = false;
    bool playerBound = false;
};

} // namespace Vexa
