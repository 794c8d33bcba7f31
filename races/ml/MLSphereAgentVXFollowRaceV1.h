#pragma once
// The driver of one machine-learned opponent ball. Each physics step (before the environment decides for all
// agents) it checks for a fall, turns its object, paces itself against the reference player, asks the
// environment for the next guide point and, in training, scores the step. Its observation is 22 floats:
//
//   0      closeness to the reference player, 0..1            10-13  ball rotation x, y, z, w
//   1      speed / VELOCITY_LIMIT                              14     guide point has ground (1/0)
//   2-4    velocity x, y, z (m/s)                              15-17  direction to the guide, unit or zero
//   5-7    angular velocity x, y, z (rad/s)                    18     dot(heading, direction to the guide)
//   8      ball in the air (1/0)                               19-21  path direction at the guide point
//   9      ahead of the player, 0..1 over 25 m of z
//
// and 22 zeros while idle, finished or without a guide point. Its two actions are forward (world +z) and right
// (world +x), scaled by the pacing factors and handed to the ball's AIInputProcessorML. Without a usable network
// the scripted follower (ScriptedFollower) drives from the same observation, so a race never stands still for
// want of a model. The pacing (human-like spells, lateral drift, the distance leash) is in the second source file.

#include "core/OrientedPoint.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/ml/Agent.h"
#include "engine/scene/Ref.h"
#include "races/ml/MLSphereAgentVXInterface.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Material;
} // namespace engine

namespace Vexa {

class AIInputProcessorML;
class MLDebugLines;
class MLEnvironmentControllerVXAbstract;
class VexaTarget;

/// The follow agent of the races.
class MLSphereAgentVXFollowRaceV1 : public engine::ml::Agent, public MLSphereAgentVXInterface {
public:
    static constexpr int OBSERVATION_SIZE = 22;
    static constexpr int ACTION_SIZE = 2;
    /// Closeness to the player reaches 0 at |d|^2 x 0.25 / 10 = 1, about 6.3 m.
    static constexpr float CLOSE_TO_PLAYER_SCALE = 0.25f / 10.0f;
    /// z distance over which "ahead of the player" runs from 0 to 1, metres.
    static constexpr float AHEAD_OF_PLAYER_RANGE = 25.0f;
    /// Queued respawns of all agents are carried out at least this far apart, unscaled seconds.
    static constexpr double RESPAWN_SPACING = 0.2;
    /// Rewards of training.
    static constexpr float FOLLOW_REWARD = 0.5f;
    static constexpr float FALL_PENALTY = -2.0f;
    static constexpr float FOLLOW_FALL_PENALTY = 3.0f;
    static constexpr float FINISH_REWARD = 20.0f;

    // --- Configuration (the agent template) ---
    bool trainingMode = false;
    bool showDebug = false;
    bool endEpisodeOnFinish = true;
    bool isFollowingPlayer = false;
    bool adjustSpeedOnPlayerDistance = false;
    float playerDistanceSpeedCurveFactor = 1.0f;
    engine::AnimationCurve playerDistanceSpeedCurve;
    float mockPlayerMaxSpeedFactor = 1.0f;
    bool humanlikeBehaviour = false;
    float playerDistanceSpeedFactor = 1.0f;
    bool debugSpeed = false;
    bool isMockAgent = false;
    float mockAgentFallChance = 0.5f;
    int32_t timesToFallMin = 1;
    int32_t timesToFallMax = 1;
    /// Colours of the debug markers (the agent's own flat colours unless a template sets others).
    std::shared_ptr<engine::Material> redMat, greenMat, yellowMat, waitingMat;

    // --- Links (set by the environment) ---
    MLEnvironmentControllerVXAbstract* environmentController = nullptr;
    engine::Ref<AIInputProcessorML> InputProcessorML;
    engine::Ref<VexaTarget> vexaTarget;

    // --- Running state ---
    bool isResetting = true;
    bool didReachFinish = false;
    engine::Vector3 distanceToPlayer;
    engine::Vector3 lastGroundedPosition;
    engine::Vector3 playerPositionWhenLastGrounded;
    engine::Vector3 directionToNextGuide;
    float aheadOfPlayer01 = 0.0f;
    engine::Vector3 prevNextGuidePosition;
    engine::Vector3 nextGuidePosition;
    engine::Vector3 nextGuideDirection;
    bool nextGuideIsOnGround = true;
    float closeToPlayerScore01 = 0.0f;
    int32_t currentSpawnPointIndex = 0;
    OrientedPoint currentSpawnPoint;
    OrientedPoint startSpawnPoint;
    uint32_t groundLayerMask = 0;
    engine::Vector3 positionLastFrameUsedForInput;
    engine::Vector3 currentForwardDirection = engine::Vector3::Forward();
    engine::Vector3 lastFramePosition;
    float lateralDelta = 0.0f;
    engine::Vector3 lookDirection = engine::Vector3::Forward();
    double choseToGoCrazyTimeLastEvaluated = -3.4028235e38;
    double crazyDuration = -3.4028235e38;
    float humanlikeLateralErrorStep = 0.0f;
    float humanlikeSpeedFactor = 1.0f;
    float humanlikeSpeedVariation = 0.0f;
    float humanlikeLateralErrorVariation = 0.0f;
    bool hasFallen = false;
    bool isWaitingToRespawn = false;
    std::vector<std::vector<int32_t>> guideScoreMap;
    int32_t allowedNumberOfTraversals = 3;
    int32_t currentGuideIndex = 0;
    int32_t currentPathIndex = 0;
    double timeWhenLastEvaluatedAcceleration = 0.0;
    float dogleashLength = 20.0f;
    double dogleashDuration = 2.0;
    float zToFall = 0.0f;
    int32_t timesToFall = 0;
    int32_t timesFallen = 0;
    /// Guide path and point of this step, and this step's movement (training rewards use them).
    int32_t pathIndex = 0;
    int32_t pointIndex = 0;
    float guideCloseness = 0.0f;
    engine::Vector3 move;
    // --- Debug drawing, made on first use ---
    engine::Ref<engine::GameObject> nextGuideMarker;        ///< Sphere on the guide point, under the environment.
    engine::Ref<engine::GameObject> distanceToPlayerMarker; ///< Cube one metre above the agent.
    engine::Ref<engine::GameObject> advancementScoreMarker; ///< Reward bar three metres above the agent.
    engine::Ref<engine::GameObject> speedOnDistanceMarker;  ///< Leash factor bar.
    engine::Ref<engine::GameObject> humanlikeSpeedMarker;   ///< Human-like speed factor bar.
    engine::Ref<engine::GameObject> speedlegendMarker;      ///< The bar of factor 1 beside them.
    engine::Ref<MLDebugLines> stepLines;                    ///< This step's movement and guide directions.
    engine::Ref<MLDebugLines> observationLines;             ///< What the last observation saw of the guide.

    MLSphereAgentVXFollowRaceV1();

    // --- MLSphereAgentVXInterface ---
    bool DidReachFinish() const override { return didReachFinish; }
    void OnEnvironmentReady() override;
    void Reset() override;
    void Respawn(bool onEnvironmentReady) override;
    void SetCurrentSpawnPoint(const OrientedPoint& spawnPoint) override { currentSpawnPoint = spawnPoint; }
    void SetStartSpawnPoint(const OrientedPoint& spawnPoint) override { startSpawnPoint = spawnPoint; }
    void Destroy() override;

    // --- Framework hooks ---
    void OnEpisodeBegin() override;
    void CollectObservations(engine::ml::VectorSensor& sensor) override;
    void OnActionReceived(std::span<const float> actions) override;
    void Heuristic(std::span<float> actionsOut) override;
    void FallbackAction(std::span<const float> observation, std::span<float> actionsOut) override;

    // --- Pacing (second source file) ---
    void UpdatePhysicalSphereProperties();
    /// Human-like behaviour; the earlier agent replaces it with its handicap.
    virtual void ReEvaluateHandlingBasedOnDistanceToPlayer(float zDistanceToPlayer, bool forced);
    void ReEvaluateSpeedBasedOnDistanceToPlayer(float zDistanceToPlayer, bool forced);
    /// Step 9 of the physics step: nextGuidePosition from the raw guide point, possibly shifted sideways.
    void ApplyLateralError(engine::Vector3 raw);

    // --- Guide map ---
    void GenerateGuideMap();
    void IncreaseGuideScore(int32_t pathIndex, int32_t guideIndex);
    float ScoreForGuideIndex01(int32_t pathIndex, int32_t guideIndex);

    /// Adds the progress reward of this step from move, directionToNextGuide, guideCloseness and the guide.
    void AddProgressReward();
    void InitFallingForMockAgent();
    void CheckIfMockAgentNeedsToFall();
    void CheckRespawnDelayed();
    void RespawnNow();
    bool DidFall();
    void OnFinish(engine::Collider* collider);
    void OnSpawnpoint(engine::Collider* collider);
    void UpdateAgentRotation();
    void UpdateAgentPosition();
    /// With showDebug: a bar above the agent, as tall as the reward (0..1), green, red or flat yellow for none.
    void DebugAdvanceReward(float reward01);
    /// With debugSpeed: bars of the leash factor and the human-like factor beside a bar of factor 1.
    void DebugSpeedBasedOnDistance(float playerDistanceSpeedFactor);
    /// Kept for the mock player's keyboard speed switch, which does nothing.
    void CheckKeyboardForMockPlayerSpeed() {}

    /// Before the environment's step (which decides) and the bodies' (which consume).
    int ExecutionOrder() const override { return -40; }
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

protected:
    /// The Part of the physics step after the respawn queue; the earlier agent replaces it.
    virtual void PhysicsStep();
    /// Direction to the guide, this step's movement, the distance and closeness to the player and to the guide.
    void MeasureStep(engine::Vector3 position);
    /// In training: asks the environment for a reset and goes idle until it comes.
    void BeginTrainingEpisode();
    /// Index of this class's shared respawn time in the environment.
    virtual int RespawnClockIndex() const { return 0; }
    /// The pacing a respawn forces.
    virtual void AfterRespawn();
    /// Unscaled seconds on the environment's clock.
    double Now() const;
    /// With showDebug, after the step's measurements: the movement and guide lines and the two markers.
    void DrawStepDebug();
    /// The observation's view of the guide (guide without ground, guide direction, path direction).
    void DrawObservationDebug();
    /// The agent's colours, filled in where the template set none.
    void EnsureDebugMaterials();
    /// Counts a guide index error once per reset (a path's end gives one every step).
    bool loggedWrongIndex = false;
    void Subscribe(bool subscribe);
    bool subscribed = false;
};

} // namespace Vexa
