/*
 * Rolls a ball along the course from guide point to guide point, steered by a network, the
 * keyboard or a scripted fallback. FixedUpdate serves a queued respawn and then runs PhysicsStep,
 * which stores the measurements that CollectObservations later passes on; the chosen actions
 * return through OnActionReceived to the input processor. The ball's trigger events report
 * spawnpoints and the finish to the environment, which also hears of falls. isResetting holds the
 * agent idle: a finish, a training restart or Destroy raises it, and Reset lowers it once the
 * environment is ready.
 */
#include "races/ml/MLSphereAgentVXFollowRaceV1.h"

#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/PointsPath.h"
#include "races/ml/AIInputProcessorML.h"
#include "races/ml/MLAgentDebug.h"
#include "races/ml/MLEnvironmentControllerVXAbstract.h"
#include "races/ml/ScriptedFollower.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace Vexa {

using engine::Vector3;

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

MLSphereAgentVXFollowRaceV1::MLSphereAgentVXFollowRaceV1() {
    behaviourParameters.observationSize = OBSERVATION_SIZE;
    behaviourParameters.actionSize = ACTION_SIZE;
    // The leash's default shape: no limit level with the player, easing off to 0.6 at twice the leash length.
    playerDistanceSpeedCurve.AddKey(0.0f, 1.0f);
    playerDistanceSpeedCurve.AddKey(1.0f, 0.8f);
    playerDistanceSpeedCurve.AddKey(2.0f, 0.6f);
}

// Simulation time, not wall-clock time, so respawn spacing holds at any running speed. Without an
// environment it stands at 0.
double MLSphereAgentVXFollowRaceV1::Now() const {
    return environmentController != nullptr ? environmentController->UnscaledTime() : 0.0;
}

// --- Engine hooks ---

void MLSphereAgentVXFollowRaceV1::OnEnable() {
    // The base is enabled before the ball's events are wired and disabled after they are unwired,
    // so no event arrives at a disabled agent.
    Agent::OnEnable();
    Subscribe(true);
}

void MLSphereAgentVXFollowRaceV1::OnDisable() {
    Subscribe(false);
    Agent::OnDisable();
}

// Repeated calls are harmless: `subscribed` keeps a handler from being added twice, which would
// report each finish twice. Without a body the flag is left alone, so a later call can still
// subscribe.
void MLSphereAgentVXFollowRaceV1::Subscribe(bool subscribe) {
    PhysicalOpponent* body = vexaTarget ? vexaTarget->physicalOpponent.Get() : nullptr;
    if (body == nullptr || subscribe == subscribed) {
        return;
    }
    subscribed = subscribe;
    if (subscribe) {
        body->OnFinishTriggerEnter.Add(this, &MLSphereAgentVXFollowRaceV1::OnFinish);
        body->OnSpawnpointTriggerEnter.Add(this, &MLSphereAgentVXFollowRaceV1::OnSpawnpoint);
    } else {
        body->OnFinishTriggerEnter.Remove(this, &MLSphereAgentVXFollowRaceV1::OnFinish);
        body->OnSpawnpointTriggerEnter.Remove(this, &MLSphereAgentVXFollowRaceV1::OnSpawnpoint);
    }
}

// The queued respawn is checked even while the agent is resetting. PhysicsStep and its overrides
// rely on the test below and use the target and the environment without checking them again.
void MLSphereAgentVXFollowRaceV1::FixedUpdate() {
    CheckRespawnDelayed();
    if (isResetting || environmentController == nullptr || !vexaTarget) {
        return;
    }
    PhysicsStep();
}

void MLSphereAgentVXFollowRaceV1::PhysicsStep() {
    // True on every step from the fall to the respawn, so a fallen agent neither moves its guide
    // nor earns rewards.
    if (DidFall()) {
        return;
    }
    UpdateAgentRotation();
    if (isMockAgent) {
        CheckIfMockAgentNeedsToFall();
    }
    VexaTarget* target = vexaTarget.Get();
    MLEnvironmentControllerVXAbstract* env = environmentController;
    const Vector3 position = target->position;
    // Both positions are taken at the same moment and only on the ground; in the air the gap stays
    // frozen, so a jump or a drop does not change the pace or the fall penalty.
    if (!target->isJumping) {
        lastGroundedPosition = position;
        playerPositionWhenLastGrounded = env->GetNextPlayerPosition();
    }
    const float zDistanceToPlayer = lastGroundedPosition.z - playerPositionWhenLastGrounded.z;
    ReEvaluateHandlingBasedOnDistanceToPlayer(zDistanceToPlayer, false);
    ReEvaluateSpeedBasedOnDistanceToPlayer(zDistanceToPlayer, false);
    aheadOfPlayer01 = Clamp01(zDistanceToPlayer / AHEAD_OF_PLAYER_RANGE);

    Vector3 raw;
    env->GetNextPointPositionAndDirection(position, raw, nextGuideDirection, nextGuideIsOnGround, pathIndex, pointIndex,
                                          isFollowingPlayer);
    // Has to come before MeasureStep, which works from nextGuidePosition and never sees the raw
    // point.
    ApplyLateralError(raw);
    MeasureStep(position);
    if (showDebug) {
        DrawStepDebug();
    }

    // The reward reads the visit count before IncreaseGuideScore raises it; swapped, the first
    // arrival at a point would already be scored as a repeat.
    if (trainingMode) {
        AddProgressReward();
        IncreaseGuideScore(pathIndex, pointIndex);
        if (isFollowingPlayer) {
            AddReward(closeToPlayerScore01 * FOLLOW_REWARD);
            RecordStatistic("Follow Reward", closeToPlayerScore01 * FOLLOW_REWARD);
        }
    }
}

// Must run once per step: `move` is the displacement since the last call, and a second call would
// make it zero. guideCloseness falls with the square of the distance: 2 m from the guide gives 1 -
// 4 / 10 = 0.6, and beyond about 3.16 m it is 0.
void MLSphereAgentVXFollowRaceV1::MeasureStep(Vector3 position) {
    directionToNextGuide = nextGuidePosition - position;
    move = position - lastFramePosition;
    lastFramePosition = position;
    distanceToPlayer = environmentController->GetNextPlayerPosition() - position;
    closeToPlayerScore01 = 1.0f - std::min(distanceToPlayer.SqrMagnitude() * CLOSE_TO_PLAYER_SCALE, 1.0f);
    guideCloseness = Clamp01(1.0f - directionToNextGuide.SqrMagnitude() / 10.0f);
}

// A product, so any zero factor cancels the reward, and rolling away from the guide turns it
// negative through the dot product. A step of 0.2 m straight at an unvisited guide 1 m away gives
// 0.04 * 0.9 * 1 * 1 = 0.036, before the closeness to the player is applied.
void MLSphereAgentVXFollowRaceV1::AddProgressReward() {
    const Vector3 moveDir = move.Normalized();
    const Vector3 guideDir = directionToNextGuide.Normalized();
    float reward = std::min(move.SqrMagnitude(), 1.0f) * guideCloseness * Vector3::Dot(moveDir, guideDir) *
                   ScoreForGuideIndex01(pathIndex, pointIndex);
    if (isFollowingPlayer) {
        reward *= closeToPlayerScore01;
    }
    AddReward(reward);
}

void MLSphereAgentVXFollowRaceV1::LateUpdate() {
    UpdateAgentPosition();
}

// --- Framework hooks ---

void MLSphereAgentVXFollowRaceV1::BeginTrainingEpisode() {
    // Does nothing outside training. The flag is raised after the environment call, so
    // OnEnvironmentReady has to come later: a Reset run inside ResetEnvironment would have its
    // cleared flag raised again.
    if (trainingMode) {
        if (environmentController != nullptr) {
            environmentController->ResetEnvironment();
        }
        isResetting = true;
    }
}

void MLSphereAgentVXFollowRaceV1::OnEpisodeBegin() {
    BeginTrainingEpisode();
    UpdatePhysicalSphereProperties();
    // A negative layer number is raised to 0, because shifting by it would be undefined. Layer 8
    // gives the mask 256.
    groundLayerMask = 1u << static_cast<uint32_t>(std::max(0, Layers::TerrainStatic()));
}

// The order and the sizes are a contract with the trained network: 1 + 1 + 3 + 3 + 1 + 1 + 4 + 1 +
// 3 + 1 + 3 = 22 values. Adding, removing or swapping one here means changing OBSERVATION_SIZE or
// retraining.
void MLSphereAgentVXFollowRaceV1::CollectObservations(engine::ml::VectorSensor& sensor) {
    const VexaTarget* target = vexaTarget.Get();
    if (showDebug) {
        DrawObservationDebug();
    }
    // Zeros are sent rather than nothing, so that the vector keeps its full length. A guide
    // position at the origin counts as not fetched yet.
    if (isResetting || didReachFinish || target == nullptr || nextGuidePosition.SqrMagnitude() < 1e-10f) {
        for (int i = 0; i < OBSERVATION_SIZE; ++i) {
            sensor.AddObservation(0.0f);
        }
        return;
    }
    sensor.AddObservation(closeToPlayerScore01);
    sensor.AddObservation(target->velocityMagnitude / GameConfig::VELOCITY_LIMIT);
    sensor.AddObservation(target->velocity);
    sensor.AddObservation(target->angularVelocity);
    sensor.AddObservation(target->isJumping);
    sensor.AddObservation(aheadOfPlayer01);
    // Normalised by hand so the network gets a unit quaternion; one of almost no length becomes
    // the identity instead of being divided by zero.
    engine::Quaternion rotation = target->rotation;
    const float length = std::sqrt(engine::Quaternion::Dot(rotation, rotation));
    rotation =
        length < std::numeric_limits<float>::min()
            ? engine::Quaternion::Identity()
            : engine::Quaternion(rotation.x / length, rotation.y / length, rotation.z / length, rotation.w / length);
    sensor.AddObservation(rotation);
    sensor.AddObservation(nextGuideIsOnGround);
    const Vector3 guideDir = directionToNextGuide.Normalized();
    sensor.AddObservation(guideDir);
    sensor.AddObservation(Vector3::Dot(target->heading.Normalized(), guideDir));
    sensor.AddObservation(nextGuideDirection);
}

void MLSphereAgentVXFollowRaceV1::OnActionReceived(std::span<const float> actions) {
    // Actions are dropped until the agent has been reset and respawned, so a fallen ball gets no
    // new control.
    if (isResetting || hasFallen || actions.size() < 2 || !InputProcessorML) {
        return;
    }
    // The range is the policy's: clipped to [-1, 1] so no network can ask for more than the force model's scale.
    const float scale = playerDistanceSpeedFactor * humanlikeSpeedFactor;
    // The clip comes before the scaling, so the factors always bite: with a leash factor of 0.8
    // and a pace factor of 0.9, an action of 3 is clipped to 1 and sent as 0.72.
    const float forward = std::clamp(actions[0], -1.0f, 1.0f) * scale;
    const float right = std::clamp(actions[1], -1.0f, 1.0f) * scale;
    InputProcessorML->ReceiveControl(forward, right);
}

// Turns the input axes, which are relative to the ball's course, into the world axes that the
// actions use. With the ball rolling towards +x and Vertical at 1, the direction is (1, 0, 0), so
// the actions are 0 along z and 1 along x. Sideways input counts for only 0.3 of its value.
void MLSphereAgentVXFollowRaceV1::Heuristic(std::span<float> actionsOut) {
    const VexaTarget* target = vexaTarget.Get();
    if (isResetting || target == nullptr || actionsOut.size() < 2) {
        return;
    }
    const float v = engine::Input::GetAxis("Vertical");
    const float h = engine::Input::GetAxis("Horizontal");
    const Vector3 m = target->position - positionLastFrameUsedForInput;
    positionLastFrameUsedForInput = target->position;
    // Moves of up to 0.1 m between calls keep the previous direction, so a nearly still ball does
    // not make the controls spin.
    if (m.SqrMagnitude() > 0.01f) {
        currentForwardDirection = m.Normalized();
    }
    // LookRotation needs a direction with length; world forward stands in until there is one.
    if (currentForwardDirection.SqrMagnitude() == 0.0f) {
        currentForwardDirection = Vector3::Forward();
    }
    const OrientedPoint pose(target->position, engine::Quaternion::LookRotation(currentForwardDirection));
    const Vector3 d = pose.TransformDirection(Vector3(h * 0.3f, 0.0f, v));
    actionsOut[0] = d.z;
    actionsOut[1] = d.x;
}

// Receives the same observation vector as the network, so a change to its layout concerns the
// scripted follower too.
void MLSphereAgentVXFollowRaceV1::FallbackAction(std::span<const float> observation, std::span<float> actionsOut) {
    ScriptedFollower::Act(observation, actionsOut);
}

// --- Falls, respawns, finish ---

bool MLSphereAgentVXFollowRaceV1::DidFall() {
    // Once set, the flag answers for every later step, so the penalty and the event are issued
    // once per fall. With a lowest point of -7, a fall begins below y = -8.
    if (hasFallen) {
        return true;
    }
    VexaTarget* target = vexaTarget.Get();
    if (target == nullptr || !(target->position.y < environmentController->LowestYInLevel() - 1.0f)) {
        return false;
    }
    if (trainingMode) {
        if (isFollowingPlayer) {
            // Falling ahead of the player costs less: r = 0.25 adds -0.75 * FOLLOW_FALL_PENALTY,
            // level or behind adds the full -1 times it, and a lead of the whole range or more
            // adds nothing.
            const float r = (lastGroundedPosition.z - playerPositionWhenLastGrounded.z) / AHEAD_OF_PLAYER_RANGE;
            const float penalty = (Clamp01(r) - 1.0f) * FOLLOW_FALL_PENALTY;
            AddReward(penalty);
            RecordStatistic("Death Penalty sum", penalty);
            RecordStatistic("Death position relative to player 0-1", std::clamp(r, -1.0f, 1.0f));
            const bool ahead = Clamp01(r) > 0.0f;
            RecordStatistic("Ahead Of Player on fall", ahead ? 1.0f : 0.0f);
            RecordStatistic("Behind Player On fall", ahead ? 0.0f : 1.0f);
            if (showDebug) {
                std::ostringstream line;
                line << "aheadOfPlayerOnFall01:" << std::clamp(r, -1.0f, 1.0f) << " Penalty:" << penalty;
                engine::Log::Info(line.str());
            }
        } else {
            AddReward(FALL_PENALTY);
            RecordStatistic("Death Penalty sum", FALL_PENALTY);
            RecordStatistic("Deaths", 1.0f);
        }
    }
    // Set before the environment is told: it may respawn the agent within the call, and setting
    // the flag afterwards would mark the respawned agent as fallen.
    hasFallen = true;
    environmentController->OnSphereAgentFall(target);
    return true;
}

// Mock agents and respawns on a ready environment happen at once; the others wait in
// CheckRespawnDelayed for their turn.
void MLSphereAgentVXFollowRaceV1::Respawn(bool onEnvironmentReady) {
    if (onEnvironmentReady || isMockAgent) {
        RespawnNow();
    } else {
        isWaitingToRespawn = true;
    }
}

void MLSphereAgentVXFollowRaceV1::CheckRespawnDelayed() {
    if (!isWaitingToRespawn || environmentController == nullptr) {
        return;
    }
    // A reference into the environment's shared clock, so writing `now` also holds back the other
    // agents of this class. If two are queued in the same step, the first respawns and the second
    // waits until more than RESPAWN_SPACING has passed.
    double& last = environmentController->lastRespawnTime[RespawnClockIndex()];
    const double now = Now();
    if (now - last > RESPAWN_SPACING) {
        last = now;
        isWaitingToRespawn = false;
        RespawnNow();
    }
}

// Puts the ball on currentSpawnPoint and brings every remembered position there with it. The
// caller must have set that point beforehand.
void MLSphereAgentVXFollowRaceV1::RespawnNow() {
    VexaTarget* target = vexaTarget.Get();
    if (target == nullptr) {
        return;
    }
    target->spawnPoint = currentSpawnPoint;
    if (PhysicalOpponent* body = target->physicalOpponent.Get()) {
        body->Reset();
        body->SetToPositionAndOrientation(currentSpawnPoint);
    }
    // Written directly, so code that reads the target before its next update already finds it at
    // the spawn point.
    target->position = currentSpawnPoint.position;
    hasFallen = false;
    // Without this the jump to the spawn point would count as movement in the next MeasureStep and
    // be scored.
    lastFramePosition = currentSpawnPoint.position;
    positionLastFrameUsedForInput = currentSpawnPoint.position;
    currentForwardDirection = currentSpawnPoint.rotation * Vector3::Forward();
    ++timesFallen;
    AfterRespawn();
}

// Fixed gaps of 0 and -1 are passed because the stored grounded positions still belong to the
// place of the fall. Forcing applies them now instead of at the next regular evaluation.
void MLSphereAgentVXFollowRaceV1::AfterRespawn() {
    playerDistanceSpeedFactor = 1.0f;
    ReEvaluateHandlingBasedOnDistanceToPlayer(0.0f, true);
    ReEvaluateSpeedBasedOnDistanceToPlayer(-1.0f, true);
}

void MLSphereAgentVXFollowRaceV1::OnFinish(engine::Collider*) {
    // Ignores further finish contacts until the next Reset, so the reward and the report are given
    // once.
    if (isResetting) {
        return;
    }
    VexaTarget* target = vexaTarget.Get();
    if (trainingMode) {
        AddReward(isFollowingPlayer ? FINISH_REWARD * closeToPlayerScore01 : FINISH_REWARD);
    }
    // Both flags are raised before the environment and EndEpisode are called, since either may
    // begin a new round and lower them again. didReachFinish also makes the observations zero.
    isResetting = true;
    didReachFinish = true;
    if (target != nullptr) {
        if (PhysicalOpponent* body = target->physicalOpponent.Get()) {
            body->SetActive(false);
        }
    }
    if (environmentController != nullptr) {
        environmentController->OnSphereAgentFinished(target, isMockAgent);
    }
    if (endEpisodeOnFinish) {
        EndEpisode();
    }
}

// Only passes the contact on; currentSpawnPoint is not changed here.
void MLSphereAgentVXFollowRaceV1::OnSpawnpoint(engine::Collider* collider) {
    if (environmentController != nullptr) {
        environmentController->OnSphereAgentSpawnpointReached(vexaTarget.Get(), collider, isMockAgent);
    }
}

// --- Reset ---

void MLSphereAgentVXFollowRaceV1::OnEnvironmentReady() {
    Reset();
}

// Starts a fresh run from the start slot. The spawn point is set before RespawnNow uses it, the
// guide map is rebuilt from the environment's present camera paths, and isResetting is lowered
// last, when everything is in place.
void MLSphereAgentVXFollowRaceV1::Reset() {
    currentSpawnPoint = startSpawnPoint;
    currentSpawnPointIndex = 0;
    currentGuideIndex = 0;
    currentPathIndex = 0;
    loggedWrongIndex = false;
    GenerateGuideMap();
    didReachFinish = false;
    InitFallingForMockAgent();
    RespawnNow();
    isResetting = false;
}

// Unsubscribing needs the target's body, so it comes before the references are cleared.
// isResetting stops hooks that still run before the object is gone.
void MLSphereAgentVXFollowRaceV1::Destroy() {
    Subscribe(false);
    environmentController = nullptr;
    InputProcessorML = nullptr;
    vexaTarget = nullptr;
    isResetting = true;
    engine::Object::Destroy(GetGameObject());
}

// --- Guide map ---

void MLSphereAgentVXFollowRaceV1::GenerateGuideMap() {
    // One row per path and one counter per point. A null path still gets an empty row, so that row
    // numbers keep matching the environment's path indices.
    guideScoreMap.clear();
    if (environmentController == nullptr) {
        return;
    }
    if (const auto* paths = environmentController->GetCameraPaths()) {
        for (const auto& path : *paths) {
            guideScoreMap.emplace_back(path ? path->points.size() : 0, 0);
        }
    }
    engine::Log::Debug("guideScoreMap.GetLength(0):", guideScoreMap.size());
}

void MLSphereAgentVXFollowRaceV1::IncreaseGuideScore(int32_t path, int32_t guide) {
    // PATH_END_INDEX fails the size test, so reaching the end of a path counts nothing.
    if (path < 0 || guide < 0 || static_cast<size_t>(path) >= guideScoreMap.size() ||
        static_cast<size_t>(guide) >= guideScoreMap[static_cast<size_t>(path)].size()) {
        return;
    }
    // Staying at a point counts once; leaving and coming back counts again. As Reset starts at
    // path 0, point 0, that point is not counted until the agent has been elsewhere.
    if (path == currentPathIndex && guide == currentGuideIndex) {
        return;
    }
    ++guideScoreMap[static_cast<size_t>(path)][static_cast<size_t>(guide)];
    currentPathIndex = path;
    currentGuideIndex = guide;
}

// Falls from 1 to 0 as a point is revisited, so circling between guides stops paying. With 4
// allowed traversals and 1 counted the share is (4 - 1) / 4 = 0.75; from the fourth on it is 0.
// allowedNumberOfTraversals must not be 0.
float MLSphereAgentVXFollowRaceV1::ScoreForGuideIndex01(int32_t path, int32_t guide) {
    if (path < 0 || guide < 0 || static_cast<size_t>(path) >= guideScoreMap.size() ||
        static_cast<size_t>(guide) >= guideScoreMap[static_cast<size_t>(path)].size()) {
        // At a path's end this happens every step: one line per reset is enough to see it.
        if (!loggedWrongIndex) {
            loggedWrongIndex = true;
            engine::Log::Error("[MLSphereAgentVXFollowRaceV1] Wrong index size");
        }
        return 0.0f;
    }
    const float count = static_cast<float>(guideScoreMap[static_cast<size_t>(path)][static_cast<size_t>(guide)]);
    const float allowed = static_cast<float>(allowedNumberOfTraversals);
    return Clamp01((allowed - count) / allowed);
}

// --- Mock agent ---

void MLSphereAgentVXFollowRaceV1::InitFallingForMockAgent() {
    if (!isMockAgent) {
        return;
    }
    timesToFall = engine::Random::Range(timesToFallMin, timesToFallMax + 1);
    timesFallen = 0;
    // A chance of 0.25 plans a fall in about a quarter of the runs; in the others zToFall lies
    // beyond any course and is never passed. A planned first fall is spread evenly over the course
    // length.
    if (engine::Random::Value() > mockAgentFallChance) {
        zToFall = 3.4028235e38f;
    } else {
        zToFall = engine::Random::Value() * (environmentController ? environmentController->LervelZLength() : 0.0f);
    }
    if (showDebug) {
        engine::Log::Info("timesToFall:", timesToFall, " zToFall:", zToFall);
    }
}

// The fall is staged: the ball need not drop, the environment is simply told that it fell.
// hasFallen stays untouched here.
void MLSphereAgentVXFollowRaceV1::CheckIfMockAgentNeedsToFall() {
    VexaTarget* target = vexaTarget.Get();
    if (target == nullptr || !(target->position.z > zToFall) || timesFallen >= timesToFall) {
        return;
    }
    const float p = engine::Random::Value();
    const OrientedPoint s = environmentController->GetSpawnPointByIndex(currentSpawnPointIndex);
    const float length = environmentController->LervelZLength();
    // The next fall lies at least 5 m past the spawnpoint, so the agent does not fall again as
    // soon as it is back. Spawnpoint z 100, length 300 and p = 0.5 give 100 + 5 + 200 * 0.5 = 205.
    zToFall = s.position.z + 5.0f + (length - s.position.z) * p;
    if (showDebug) {
        engine::Log::Info("MockFall!, zToFall:", zToFall);
        engine::Log::Info("fallZPercentage:", p, " currentSpawnPoint.position.z:", s.position.z,
                          " environmentController.LervelZLength:", length);
    }
    environmentController->OnSphereAgentFall(target);
}

// --- The agent object ---

void MLSphereAgentVXFollowRaceV1::UpdateAgentRotation() {
    const VexaTarget* target = vexaTarget.Get();
    if (target == nullptr) {
        return;
    }
    const Vector3 heading = target->heading;
    float angle = 0.0f;
    if (heading.SqrMagnitude() > 0.0f) {
        angle = Vector3::Angle(Vector3::Up(), heading);
    }
    // Spin crossed with up is the rolling direction: a spin about +x gives +z. Without spin the
    // last direction stays.
    if (target->angularVelocity.SqrMagnitude() > 0.0f) {
        lookDirection = Vector3::Cross(target->angularVelocity, Vector3::Up());
    }
    // An almost still ball has no useful rolling direction, so the heading is used.
    if (target->relativeVelocityMagnitude < 0.001f) {
        lookDirection = heading;
    }
    // The height is dropped to keep the agent upright. If nothing is left, the rotation stays as
    // it was.
    lookDirection.y = 0.0f;
    lookDirection = lookDirection * static_cast<float>(target->headingDirection);
    if (lookDirection.SqrMagnitude() > 0.0f) {
        // The turn per step grows with the square of the speed: 0.3 gives 0.09, and from 0.5 on it
        // is capped at 0.25. With a heading within 1 degree of horizontal, e lifts the lower bound
        // to 0.25, so the agent turns even at rest.
        const float e = std::fabs(90.0f - angle) <= 1.0f ? 0.25f : 0.0f;
        const float speed = target->relativeVelocityMagnitude;
        const float t = std::clamp(speed * speed, e, 0.25f);
        engine::Transform* transform = GetTransform();
        transform->SetRotation(engine::Quaternion::Lerp(
            transform->GetRotation(), engine::Quaternion::LookRotation(lookDirection.Normalized()), t));
    }
}

void MLSphereAgentVXFollowRaceV1::UpdateAgentPosition() {
    const VexaTarget* target = vexaTarget.Get();
    // A fallen or resetting agent stays where it was instead of following the ball down.
    if (isResetting || hasFallen || target == nullptr) {
        return;
    }
    GetTransform()->SetPosition(target->position);
}

// --- Debug drawing ---

void MLSphereAgentVXFollowRaceV1::EnsureDebugMaterials() {
    // Each material is made on first use and then kept, so agents that draw nothing create none.
    if (!redMat) {
        redMat = MLAgentDebug::Colour(MLAgentDebug::RED);
    }
    if (!greenMat) {
        greenMat = MLAgentDebug::Colour(MLAgentDebug::GREEN);
    }
    if (!yellowMat) {
        yellowMat = MLAgentDebug::Colour(MLAgentDebug::YELLOW);
    }
    if (!waitingMat) {
        waitingMat = MLAgentDebug::Colour(MLAgentDebug::WAITING);
    }
}

void MLSphereAgentVXFollowRaceV1::DrawStepDebug() {
    const VexaTarget* target = vexaTarget.Get();
    if (target == nullptr) {
        return;
    }
    EnsureDebugMaterials();
    if (!stepLines) {
        stepLines = GetGameObject()->AddComponent<MLDebugLines>();
    }
    stepLines->Begin();
    stepLines->Ray(target->position, move, 10.0f, MLAgentDebug::YELLOW);
    stepLines->Ray(target->position, directionToNextGuide, 10.0f, MLAgentDebug::MAGENTA);
    if (!nextGuideMarker) {
        // The guide marker hangs under the environment, so it does not move or turn with the
        // agent, unlike the player distance marker below.
        engine::Transform* parent = environmentController ? environmentController->GetTransform() : nullptr;
        nextGuideMarker = MLAgentDebug::CreateMarker("Guide Marker", MLAgentDebug::Shape::Sphere, parent, yellowMat);
    }
    engine::Transform* guide = nextGuideMarker->GetTransform();
    guide->SetPosition(nextGuidePosition);
    if (nextGuideDirection.SqrMagnitude() > 1e-10f) {
        guide->SetRotation(engine::Quaternion::LookRotation(nextGuideDirection));
    }
    if (!distanceToPlayerMarker) {
        engine::GameObject* marker =
            MLAgentDebug::CreateMarker("Player Distance Marker", MLAgentDebug::Shape::Cube, GetTransform(), yellowMat);
        marker->GetTransform()->SetLocalScale(Vector3(0.1f, 0.1f, 0.1f));
        marker->GetTransform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
        distanceToPlayerMarker = marker;
    }
}

void MLSphereAgentVXFollowRaceV1::DrawObservationDebug() {
    const VexaTarget* target = vexaTarget.Get();
    if (!observationLines) {
        observationLines = GetGameObject()->AddComponent<MLDebugLines>();
    }
    observationLines->Begin();
    // The same test as in CollectObservations: when zeros are sent, no lines are drawn.
    if (isResetting || didReachFinish || target == nullptr || nextGuidePosition.SqrMagnitude() < 1e-10f) {
        return;
    }
    if (!nextGuideIsOnGround) {
        observationLines->Ray(nextGuidePosition, Vector3::Up(), 5.0f, MLAgentDebug::RED);
    }
    // Drawn twice, the second a centimetre off, so the line stays visible edge-on.
    observationLines->Ray(target->position, directionToNextGuide, 5.0f, MLAgentDebug::MAGENTA);
    observationLines->Ray(target->position + Vector3(0.01f, 0.0f, 0.0f), directionToNextGuide, 5.0f,
                          MLAgentDebug::MAGENTA);
    observationLines->Ray(nextGuidePosition, nextGuideDirection, 3.0f, MLAgentDebug::YELLOW);
}

void MLSphereAgentVXFollowRaceV1::DebugAdvanceReward(float reward01) {
    if (!showDebug) {
        return;
    }
    EnsureDebugMaterials();
    if (!advancementScoreMarker) {
        engine::GameObject* marker =
            MLAgentDebug::CreateMarker("Reward Marker", MLAgentDebug::Shape::Cube, GetTransform(), yellowMat);
        marker->GetTransform()->SetLocalScale(Vector3(0.1f, 0.1f, 0.1f));
        marker->GetTransform()->SetLocalPosition(Vector3(0.0f, 3.0f, 0.0f));
        advancementScoreMarker = marker;
    }
    engine::GameObject* marker = advancementScoreMarker.Get();
    marker->GetTransform()->SetLocalScale(Vector3(0.1f, reward01, 0.1f));
    // The bar's centre moves by half its height, so its foot stays at 3: a reward of 0.4 spans 3.0
    // to 3.4, and a negative one hangs below.
    marker->GetTransform()->SetLocalPosition(Vector3(0.0f, 3.0f + reward01 * 0.5f, 0.0f));
    if (reward01 > 0.0f) {
        MLAgentDebug::SetMaterial(*marker, greenMat);
    } else if (reward01 < 0.0f) {
        MLAgentDebug::SetMaterial(*marker, redMat);
    } else {
        MLAgentDebug::SetMaterial(*marker, yellowMat);
        marker->GetTransform()->SetLocalScale(Vector3(0.0f, 0.1f, 0.0f));
    }
}

void MLSphereAgentVXFollowRaceV1::DebugSpeedBasedOnDistance(float factor) {
    if (!debugSpeed) {
        return;
    }
    EnsureDebugMaterials();
    // Creates a marker only while its slot is empty, so the repeated calls reuse the first one.
    const auto bar = [this](engine::Ref<engine::GameObject>& slot, const char* name, float scale, Vector3 at,
                            const std::shared_ptr<engine::Material>& material) {
        if (!slot) {
            engine::GameObject* marker =
                MLAgentDebug::CreateMarker(name, MLAgentDebug::Shape::Cube, GetTransform(), material);
            marker->GetTransform()->SetLocalScale(Vector3(scale, scale, scale));
            marker->GetTransform()->SetLocalPosition(at);
            slot = marker;
        }
    };
    bar(speedlegendMarker, "Speed Legend Marker", 0.1f, Vector3(0.1f, 3.5f, 0.0f), yellowMat);
    // The legend spans 3 to 4 and marks a factor of 1; the other two bars also start at 3, so a
    // factor of 0.8 ends at 3.8, visibly short of it.
    speedlegendMarker->GetTransform()->SetLocalScale(Vector3(0.1f, 1.0f, 0.1f));
    bar(speedOnDistanceMarker, "Leash Speed Marker", 0.2f, Vector3(0.1f, 3.0f, 0.0f), waitingMat);
    bar(humanlikeSpeedMarker, "Humanlike Speed Marker", 0.2f, Vector3(0.1f, 3.0f, 0.0f), yellowMat);
    speedOnDistanceMarker->GetTransform()->SetLocalScale(Vector3(0.1f, factor, 0.1f));
    speedOnDistanceMarker->GetTransform()->SetLocalPosition(Vector3(0.2f, 3.0f + factor * 0.5f, 0.0f));
    humanlikeSpeedMarker->GetTransform()->SetLocalScale(Vector3(0.1f, humanlikeSpeedFactor, 0.1f));
    humanlikeSpeedMarker->GetTransform()->SetLocalPosition(Vector3(0.3f, 3.0f + humanlikeSpeedFactor * 0.5f, 0.0f));
}

} // namespace Vexa
