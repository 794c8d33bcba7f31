#pragma once
// The one object that hosts the machine-learned opponents of a race or of the training scene: it makes each
// opponent (an opponent ball steered by an AIInputProcessorML plus an agent from an agent template), keeps the
// opponents and one reference player (the real player's ball or a scripted mock player), finds every agent's next
// guide point on the level's camera paths, decides where a fallen agent comes back, relays finish and spawnpoint
// events, and steps all its agents as one batch each physics step (after their own fixed hooks, before the ball
// bodies consume their steering).
//
// Owners: the races mode, the training scene and the play-test opponents. Order of use: Init, the level's height
// and length, AddRealPlayer or AddMockPlayerAgent, AddFollowAgent per opponent, OnLevelLoaded, ActivateAgents.
//
// Timers run on the environment's simulated clock (UnscaledTime, SceneTime), advanced once per physics step.
// Where the closest path point is the last of its path, the guide continues a few metres straight on along the
// path's end (continuePastPathEnd) instead of vanishing, so an agent is never left blind and standing there.

#include "engine/ml/AgentGroup.h"
#include "engine/scene/Ref.h"
#include "races/ml/MLEnvironmentControllerVXAbstract.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Vexa {

class MLSphereAgentVXFollowRaceV1;
class MLSphereAgentVXInterface;
class PhysicalOpponent;
class VXMLLevelDataProvider;

/// The machine-learning race environment.
class VXMLEnvironmentModel : public MLEnvironmentControllerVXAbstract {
public:
    /// Which agent template AddFollowAgent instantiates.
    enum class AgentVersion : int32_t { undefined = 0, old = 1, v1 = 2 };

    /// Resource path of the environment's template, and of its agent templates.
    static constexpr const char* TEMPLATE_PATH = "Prefabs/MLAgents/MLVXEnvironmentModel";
    /// How far past the end of a path the guide point is carried, metres.
    static constexpr float PATH_END_LOOKAHEAD = 4.0f;

    std::string mockPlayerAgentPrefab; ///< Template path of the scripted reference player; empty for none.
    std::string MLAgentPrefab;         ///< Template path of the earlier follow agent.
    std::string MLAgentV1Prefab;       ///< Template path of the follow agent.

    engine::Event<> OnResetEnvironment;
    engine::Event<VexaTarget*> OnAgentFinished;

    AgentVersion agentVersion = AgentVersion::undefined;
    std::vector<engine::Ref<VexaTarget>> followAgentVexaTargets;
    std::vector<engine::Ref<VexaTarget>> allVexaTargets;
    engine::Ref<VexaTarget> mockPlayerAgentVexaTarget;
    std::vector<std::shared_ptr<PointsPath>> cameraPaths;
    bool hasCameraPaths = false; ///< cameraPaths were taken from a level (OnLevelLoaded or SetCameraPaths).
    int32_t nextPlayerIndex = 0;
    engine::Vector3 nextPlayerPosition;
    bool useRealPlayer = false;
    std::shared_ptr<VXMLLevelDataProvider> currentLevelDataProvider;
    OrientedPoint lastPlayerSpawnPoint = OrientedPoint::none();
    bool returnPlayerSpawnPoint = false;
    engine::Ref<engine::Transform> customSpawnpointLocation;
    double timeWhenLastResetEnvironment = -3.4028235e38;
    /// Carry the guide past a path's last point (see the file comment); false leaves the agent without a guide.
    bool continuePastPathEnd = true;
    /// Steps the agents: one batch per network, actions repeated between decisions.
    engine::ml::AgentGroup agentGroup;

    void Init(AgentVersion version);
    VexaTarget* AddFollowAgent(engine::Camera* camera);
    VexaTarget* AddFollowAgent(float agentHandicap01, float fuzzy01, engine::Camera* camera);
    VexaTarget* AddRealPlayer(VexaTarget* realPlayer);
    VexaTarget* AddMockPlayerAgent(engine::Camera* camera);
    void ActivateAgents(bool active);
    void OnLevelLoaded(std::shared_ptr<VXMLLevelDataProvider> levelProvider);
    VexaTarget* GetVexaTargetForCamera(bool getFollowAgent);
    void ResetAgentPositions();
    void ReleaseReferences();
    void SetCameraPaths(std::vector<std::shared_ptr<PointsPath>> paths);

    /// The agent steering a ball, or null.
    static MLSphereAgentVXInterface* AgentOf(const VexaTarget* target);

    void ResetEnvironment() override;
    OrientedPoint GetSpawnPointByIndex(int index) override;
    int32_t GetNextPointPositionAndDirection(engine::Vector3 targetPosition, engine::Vector3& position,
                                             engine::Vector3& direction, bool& isOnGround,
                                             bool isFollowingPlayer) override;
    void GetNextPointPositionAndDirection(engine::Vector3 targetPosition, engine::Vector3& position,
                                          engine::Vector3& direction, bool& isOnGround, int32_t& pathIndex,
                                          int32_t& pointIndex, bool isFollowingPlayer) override;
    void OnSphereAgentFinished(VexaTarget* vexaTarget, bool isMockAgent) override;
    void OnSphereAgentSpawnpointReached(VexaTarget* vexaTarget, engine::Collider* spawnPointCollider,
                                        bool isMockPlayer) override;
    void OnSphereAgentFall(VexaTarget* vexaTarget) override;
    int32_t GetNextPlayerIndex() override;
    engine::Vector3 GetNextPlayerPosition() override;
    int32_t GetSpawnpointIndex(engine::Collider* collider, bool isPlayer) override;
    std::vector<std::shared_ptr<PointsPath>>* GetCameraPaths() override;
    double UnscaledTime() const override { return unscaledTime; }
    double SceneTime() const override { return sceneTime; }

    /// After the agents' fixed hooks, before the bodies'.
    int ExecutionOrder() const override { return -30; }
    /// Advances the simulated clock, then steps the agents.
    void FixedUpdate() override;
    /// Hands the provider back the engine's clock: it may outlive this environment.
    void OnDestroy() override;

private:
    PhysicalOpponent* AddPhysicalOpponent();
    VexaTarget* AddAgentFromTemplate(const std::string& path, bool mockPlayer, engine::Camera* camera);
    /// Closest point over all paths (earlier path wins ties): path index and point index, or -1 and -1.
    void FindClosest(engine::Vector3 targetPosition, int& bestPath, int& bestIndex) const;

    double unscaledTime = 0.0;
    double sceneTime = 0.0;
};

} // namespace Vexa
