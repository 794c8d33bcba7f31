/*
 * Builds the balls and agents of a race, then answers what those agents ask while they drive. An
 * opponent is a PhysicalOpponent body with its VexaTarget and input source, joined to an agent
 * object instantiated from a template; it stays parked and inactive until ActivateAgents. Level
 * data comes through a shared VXMLLevelDataProvider, whose camera paths are copied here and
 * searched for guide points. Guide queries made with isFollowingPlayer false also record the
 * reference player's progress, which GetNextPlayerIndex and GetNextPlayerPosition hand back later.
 * Spawnpoint, fall and finish calls arrive from the agents and are passed on as events or as new
 * respawn poses.
 */
#include "races/ml/VXMLEnvironmentModel.h"

#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/PointsPath.h"
#include "level/PrefabLibrary.h"
#include "races/ml/AIInputProcessorML.h"
#include "races/ml/MLSphereAgentVXFollowRace.h"
#include "races/ml/MLSphereAgentVXFollowRaceV1.h"
#include "races/ml/VXMLLevelDataProvider.h"

#include <limits>

namespace Vexa {

using engine::Vector3;

namespace {

// Gives null for a null target, for a ball without an agent and for an agent of another class, so
// callers need one null test. The real player's ball passes through the same calls and is skipped
// by that test when no follow agent steers it.
MLSphereAgentVXFollowRaceV1* FollowAgentOf(const VexaTarget* target) {
    return target != nullptr ? dynamic_cast<MLSphereAgentVXFollowRaceV1*>(target->agent.Get()) : nullptr;
}

} // namespace

MLSphereAgentVXInterface* VXMLEnvironmentModel::AgentOf(const VexaTarget* target) {
    return FollowAgentOf(target);
}

void VXMLEnvironmentModel::FixedUpdate() {
    // One physics step is 1/60 s of unscaled time at any time scale; its scaled length is the fixed step.
    unscaledTime += 1.0 / static_cast<double>(engine::Time::FIXED_STEPS_PER_SECOND);
    sceneTime += static_cast<double>(engine::Time::FixedDeltaTime());
    // The clocks are advanced first, so an agent that reads SceneTime during its step gets the
    // time of this step and not of the one before.
    agentGroup.EnvironmentStep();
}

// The clock set in OnLevelLoaded captures this environment. The provider is shared and can live
// longer, so that function has to be replaced before this object goes, or the next start point
// request would call into a destroyed object.
void VXMLEnvironmentModel::OnDestroy() {
    if (currentLevelDataProvider) {
        currentLevelDataProvider->sceneTime = [] { return static_cast<double>(engine::Time::TimeSinceSceneLoad()); };
    }
}

// Empties the lists without destroying any ball; ReleaseReferences is the call that destroys them.
// The version has to be set here before AddFollowAgent, which refuses to work with undefined.
void VXMLEnvironmentModel::Init(AgentVersion version) {
    agentVersion = version;
    followAgentVexaTargets.clear();
    allVexaTargets.clear();
    lastPlayerSpawnPoint = OrientedPoint::none();
}

// Makes the ball and its input source, without an agent. The slot depends on the followers already
// registered: with two in the list, the new ball is parked 3 m along world z from the transformed
// base point. The ball leaves here neither interactable nor active, and ActivateAgents changes
// both together.
PhysicalOpponent* VXMLEnvironmentModel::AddPhysicalOpponent() {
    PhysicalOpponent* body = PhysicalOpponent::Create("");
    VexaTarget* target = body->vexaTarget.Get();
    // Parking slots in a row behind the environment's origin, one metre apart, looking back along -z.
    const Vector3 position = GetTransform()->TransformPoint(Vector3(0.0f, 0.5f, 7.5f)) +
                             Vector3(0.0f, 0.0f, 1.0f) * static_cast<float>(followAgentVexaTargets.size() + 1);
    const OrientedPoint pose(position, engine::Quaternion::LookRotation(Vector3(0.0f, 0.0f, -1.0f)));
    target->spawnPoint = pose;
    body->GetTransform()->SetParent(GetTransform());
    auto* source = body->GetGameObject()->AddComponent<AIInputProcessorML>();
    source->vexaTargetSelf = target;
    body->inputProcessor = source;
    body->Reset();
    body->SetToPositionAndOrientation(pose);
    target->position = pose.position;
    body->SetInteractable(false);
    body->SetActive(false);
    return body;
}

VexaTarget* VXMLEnvironmentModel::AddAgentFromTemplate(const std::string& path, bool mockPlayer,
                                                       engine::Camera* camera) {
    // Checked before the ball is made, so a wrong path leaves nothing behind to clean up.
    if (!PrefabLibrary::Exists(path)) {
        engine::Log::Error("[VXMLEnvironmentModel] No agent template at '", path, "'");
        return nullptr;
    }
    PhysicalOpponent* body = AddPhysicalOpponent();
    VexaTarget* target = body->vexaTarget.Get();
    engine::GameObject* object = PrefabLibrary::Instantiate(path, GetTransform());
    auto* agent = object != nullptr ? object->GetComponent<MLSphereAgentVXFollowRaceV1>() : nullptr;
    // By now both the ball and perhaps the template's object exist. Both are destroyed, so a
    // failed call leaves no ball without an agent under the environment.
    if (agent == nullptr) {
        engine::Log::Error("[VXMLEnvironmentModel] The template '", path, "' carries no follow agent");
        if (object != nullptr) {
            engine::Object::Destroy(object);
        }
        engine::Object::Destroy(body->GetGameObject());
        return nullptr;
    }
    agent->environmentController = this;
    agent->vexaTarget = target;
    agent->InputProcessorML = dynamic_cast<AIInputProcessorML*>(body->inputProcessor);
    agent->group = &agentGroup;
    // Training can be switched on by the template or by the group; neither switches the other off.
    agent->trainingMode = agent->trainingMode || agentGroup.trainingMode;
    // The mock player's target gets its agent before the object is activated, so code that runs on
    // enabling can already reach the agent through the target. Its player name is the name of the
    // environment's object.
    if (mockPlayer) {
        target->agent = agent;
        target->playerName = GetGameObject()->GetName();
    }
    // Templates are stored inactive: the agent's enabling (which subscribes it to its ball) runs only now.
    object->SetActive(true);
    target->agent = agent;
    if (camera != nullptr) {
        target->mainCamera = camera;
    }
    return target;
}

// Only a target that was really made enters the two lists, so a failed template adds no empty
// entry and does not shift the parking slots. A caller has to handle null.
VexaTarget* VXMLEnvironmentModel::AddFollowAgent(engine::Camera* camera) {
    if (agentVersion == AgentVersion::undefined) {
        engine::Log::Error("[VXMLEnvironmentModel] Please set agent version on model in Init!");
        return nullptr;
    }
    VexaTarget* target =
        AddAgentFromTemplate(agentVersion == AgentVersion::old ? MLAgentPrefab : MLAgentV1Prefab, false, camera);
    if (target != nullptr) {
        allVexaTargets.emplace_back(target);
        followAgentVexaTargets.emplace_back(target);
    }
    return target;
}

// Adds a follower and then spreads the two values over the fields its class uses. If no follower
// could be made, the null target is returned as it is.
VexaTarget* VXMLEnvironmentModel::AddFollowAgent(float agentHandicap01, float fuzzy01, engine::Camera* camera) {
    VexaTarget* target = AddFollowAgent(camera);
    MLSphereAgentVXFollowRaceV1* agent = FollowAgentOf(target);
    if (agent == nullptr) {
        return target;
    }
    // The earlier agent also passes as a MLSphereAgentVXFollowRaceV1, so it has to be tested for
    // first. It takes the handicap and fuzziness directly, while the other one uses the fuzziness
    // for both speed and lateral variation and the handicap as a factor on its distance curve.
    if (auto* old = dynamic_cast<MLSphereAgentVXFollowRace*>(agent)) {
        old->handicap01 = agentHandicap01;
        old->fuzzyInput = fuzzy01;
    } else {
        agent->humanlikeSpeedVariation = fuzzy01;
        agent->humanlikeLateralErrorVariation = fuzzy01;
        agent->playerDistanceSpeedCurveFactor = agentHandicap01;
    }
    return target;
}

// The real ball goes into the same field as a mock player, so the camera choice and the progress
// queries work for either. useRealPlayer then makes GetNextPlayerPosition read the ball itself
// instead of the last recorded guide point.
VexaTarget* VXMLEnvironmentModel::AddRealPlayer(VexaTarget* realPlayer) {
    mockPlayerAgentVexaTarget = realPlayer;
    useRealPlayer = true;
    allVexaTargets.emplace_back(realPlayer);
    return realPlayer;
}

VexaTarget* VXMLEnvironmentModel::AddMockPlayerAgent(engine::Camera* camera) {
    if (mockPlayerAgentPrefab.empty()) {
        return nullptr;
    }
    VexaTarget* target = AddAgentFromTemplate(mockPlayerAgentPrefab, true, camera);
    if (target != nullptr) {
        mockPlayerAgentVexaTarget = target;
        allVexaTargets.emplace_back(target);
    }
    return target;
}

// Targets without a PhysicalOpponent are passed over, so a reference ball driven by other means
// keeps its state.
void VXMLEnvironmentModel::ActivateAgents(bool active) {
    if (VexaTarget* player = mockPlayerAgentVexaTarget.Get()) {
        if (PhysicalOpponent* body = player->physicalOpponent.Get()) {
            body->SetInteractable(active);
            body->SetActive(active);
        }
    }
    for (const auto& ref : followAgentVexaTargets) {
        if (VexaTarget* target = ref.Get()) {
            if (PhysicalOpponent* body = target->physicalOpponent.Get()) {
                body->SetInteractable(active);
                body->SetActive(active);
            }
        }
    }
}

void VXMLEnvironmentModel::OnLevelLoaded(std::shared_ptr<VXMLLevelDataProvider> levelProvider) {
    currentLevelDataProvider = std::move(levelProvider);
    if (currentLevelDataProvider) {
        // From here the provider measures the gaps between start point requests on simulated time,
        // so the grid order does not depend on how fast the scene runs.
        currentLevelDataProvider->sceneTime = [this] { return sceneTime; };
        cameraPaths = currentLevelDataProvider->CameraPaths();
        hasCameraPaths = true;
    }
    // The agents are told last, when provider, clock and camera paths are in place, because they
    // may query the environment from this call.
    if (MLSphereAgentVXFollowRaceV1* agent = FollowAgentOf(mockPlayerAgentVexaTarget.Get())) {
        agent->OnEnvironmentReady();
    }
    for (const auto& ref : followAgentVexaTargets) {
        if (MLSphereAgentVXFollowRaceV1* agent = FollowAgentOf(ref.Get())) {
            agent->OnEnvironmentReady();
        }
    }
}

// A follower is returned when asked for, or when there is no reference player. Without followers
// the answer is the reference player, which can be null.
VexaTarget* VXMLEnvironmentModel::GetVexaTargetForCamera(bool getFollowAgent) {
    VexaTarget* player = mockPlayerAgentVexaTarget.Get();
    if ((player == nullptr || getFollowAgent) && !followAgentVexaTargets.empty()) {
        return followAgentVexaTargets.front().Get();
    }
    return player;
}

// Clears the remembered spawn point before the agents are reset, so a fall in the new run cannot
// send a follower to a point the player reached in the last one.
void VXMLEnvironmentModel::ResetAgentPositions() {
    lastPlayerSpawnPoint = OrientedPoint::none();
    nextPlayerIndex = 0;
    if (currentLevelDataProvider) {
        // The provider counts requests for index 0, so this one takes part in its start grid
        // sequence ahead of any request the agents make while resetting.
        nextPlayerPosition = currentLevelDataProvider->GetSpawnPointByIndex(0, engine::Space::World).position;
    }
    if (MLSphereAgentVXFollowRaceV1* agent = FollowAgentOf(mockPlayerAgentVexaTarget.Get())) {
        agent->Reset();
    }
    for (const auto& ref : followAgentVexaTargets) {
        if (MLSphereAgentVXFollowRaceV1* agent = FollowAgentOf(ref.Get())) {
            agent->Reset();
        }
    }
}

// Call it while the targets still exist. The reference player is destroyed only if a follow agent
// steers it, so a real player's ball stays with its owner; every follower's ball goes, with or
// without an agent.
void VXMLEnvironmentModel::ReleaseReferences() {
    if (currentLevelDataProvider) {
        currentLevelDataProvider->ReleaseReferences();
    }
    if (VexaTarget* player = mockPlayerAgentVexaTarget.Get()) {
        if (MLSphereAgentVXFollowRaceV1* agent = FollowAgentOf(player)) {
            agent->Destroy();
            engine::Object::Destroy(player->GetGameObject());
        }
    }
    for (const auto& ref : followAgentVexaTargets) {
        if (VexaTarget* target = ref.Get()) {
            if (MLSphereAgentVXFollowRaceV1* agent = FollowAgentOf(target)) {
                agent->Destroy();
            }
            engine::Object::Destroy(target->GetGameObject());
        }
    }
    followAgentVexaTargets.clear();
    allVexaTargets.clear();
}

void VXMLEnvironmentModel::SetCameraPaths(std::vector<std::shared_ptr<PointsPath>> paths) {
    cameraPaths = std::move(paths);
    hasCameraPaths = true;
}

// Several agents can ask for a reset at nearly the same moment, so requests less than one
// simulated second after the last accepted one are dropped. After a reset at 10.0, a request at
// 10.4 is ignored and one at 11.0 passes. The time is stored before the event, so a request made
// by a listener is dropped too.
void VXMLEnvironmentModel::ResetEnvironment() {
    if (sceneTime - timeWhenLastResetEnvironment < 1.0) {
        return;
    }
    timeWhenLastResetEnvironment = sceneTime;
    OnResetEnvironment.Invoke();
}

// A custom spawnpoint transform overrides every index, and works even before a level is loaded.
OrientedPoint VXMLEnvironmentModel::GetSpawnPointByIndex(int index) {
    if (engine::Transform* custom = customSpawnpointLocation.Get()) {
        return OrientedPoint(custom->GetPosition(), custom->GetRotation());
    }
    if (!currentLevelDataProvider) {
        return OrientedPoint::none();
    }
    return currentLevelDataProvider->GetSpawnPointByIndex(index, engine::Space::World);
}

void VXMLEnvironmentModel::FindClosest(Vector3 targetPosition, int& bestPath, int& bestIndex) const {
    bestPath = -1;
    bestIndex = -1;
    float best = 3.4028235e38f;
    for (size_t p = 0; p < cameraPaths.size(); ++p) {
        const PointsPath* path = cameraPaths[p].get();
        if (path == nullptr) {
            continue;
        }
        // A negative index means this path offers no point to compare, so it must not reach
        // GetSqrDistance.
        const int index = path->GetClosestPointIndex(targetPosition);
        if (index < 0) {
            continue;
        }
        const float distance = path->GetSqrDistance(index, targetPosition);
        if (distance < best) {
            best = distance;
            bestPath = static_cast<int>(p);
            bestIndex = index;
        }
    }
}

// Finds the closest path point and guides to the one after it. On a path of 10 points with point 6
// closest, position is point 7 and pointIndex is 6; with point 9 closest there is no next point,
// and pointIndex becomes PATH_END_INDEX. The outputs are filled with defaults first, so a caller
// gets a zero position and direction when no guide is found.
void VXMLEnvironmentModel::GetNextPointPositionAndDirection(Vector3 targetPosition, Vector3& position,
                                                            Vector3& direction, bool& isOnGround, int32_t& pathIndex,
                                                            int32_t& pointIndex, bool isFollowingPlayer) {
    pathIndex = 0;
    pointIndex = 0;
    position = Vector3::Zero();
    direction = Vector3::Zero();
    isOnGround = true;
    if (cameraPaths.empty()) {
        return;
    }
    int best = -1;
    int closest = -1;
    FindClosest(targetPosition, best, closest);
    if (best >= 0) {
        const PointsPath& path = *cameraPaths[static_cast<size_t>(best)];
        const int next = closest + 1;
        if (next < static_cast<int>(path.points.size())) {
            position = path.points[static_cast<size_t>(next)];
            isOnGround =
                path.isOnGround.size() > static_cast<size_t>(next) && path.isOnGround[static_cast<size_t>(next)];
            direction = path.GetDirection(next, targetPosition);
            pathIndex = best;
            pointIndex = closest;
        } else {
            pointIndex = PATH_END_INDEX;
            if (continuePastPathEnd && !path.points.empty()) {
                // Past the last point: aim a few metres on along the path's end, so the ball keeps rolling
                // towards the finish or the next path instead of seeing no guide at all.
                const Vector3 end = path.points.back();
                direction = path.GetDirection(closest, targetPosition);
                // With an end at (0, 0, 50) and direction (0, 0, 1), the guide point is (0, 0,
                // 54).
                position = end + direction * PATH_END_LOOKAHEAD;
                isOnGround = path.isOnGround.empty() || path.isOnGround.back();
                pathIndex = best;
            }
        }
    }
    // A caller that is not following counts as the reference player, and its guide point is what
    // GetNextPlayerPosition reports. Followers must pass true, or they would overwrite it.
    if (!isFollowingPlayer) {
        nextPlayerIndex = pointIndex;
        nextPlayerPosition = position;
    }
}

// Returns the index of the guide point itself, so point 6 closest gives 7, where the other
// overload reports 6. The result is -1 without paths, the smallest int32_t when no path offers a
// point, and PATH_END_INDEX at a path's end. For the reference player this value replaces the
// index that the inner call stored.
int32_t VXMLEnvironmentModel::GetNextPointPositionAndDirection(Vector3 targetPosition, Vector3& position,
                                                               Vector3& direction, bool& isOnGround,
                                                               bool isFollowingPlayer) {
    if (cameraPaths.empty()) {
        position = direction = Vector3::Zero();
        isOnGround = true;
        return -1;
    }
    int32_t pathIndex = 0;
    int32_t pointIndex = 0;
    GetNextPointPositionAndDirection(targetPosition, position, direction, isOnGround, pathIndex, pointIndex,
                                     isFollowingPlayer);
    int best = -1;
    int closest = -1;
    FindClosest(targetPosition, best, closest);
    int32_t result = std::numeric_limits<int32_t>::min();
    if (best >= 0) {
        result = pointIndex == PATH_END_INDEX ? PATH_END_INDEX : closest + 1;
    }
    if (!isFollowingPlayer) {
        nextPlayerIndex = result;
    }
    return result;
}

void VXMLEnvironmentModel::OnSphereAgentFinished(VexaTarget* vexaTarget, bool isMockAgent) {
    OnAgentFinished.Invoke(vexaTarget);
    if (isMockAgent) {
        OnMockPlayerReacheFinish.Invoke();
    }
}

void VXMLEnvironmentModel::OnSphereAgentSpawnpointReached(VexaTarget* vexaTarget, engine::Collider* collider,
                                                          bool isMockPlayer) {
    if (!currentLevelDataProvider) {
        return;
    }
    // A collider that is no spawn point of the level gives none, and the whole event is then
    // dropped for player and followers alike.
    const OrientedPoint point = currentLevelDataProvider->GetSpawnPointByCollider(collider, engine::Space::World);
    if (point.isNone()) {
        return;
    }
    if (isMockPlayer) {
        if (returnPlayerSpawnPoint) {
            lastPlayerSpawnPoint = point;
        }
        OnMockPlayerReachedSpawnpoint.Invoke(collider);
    }
    if (MLSphereAgentVXFollowRaceV1* agent = FollowAgentOf(vexaTarget)) {
        agent->SetCurrentSpawnPoint(point);
    }
}

// Each later SetCurrentSpawnPoint replaces the one before, so the custom location wins over the
// player's last spawn point, and that one over the point the agent reached itself.
void VXMLEnvironmentModel::OnSphereAgentFall(VexaTarget* vexaTarget) {
    MLSphereAgentVXFollowRaceV1* agent = FollowAgentOf(vexaTarget);
    if (agent == nullptr) {
        return;
    }
    if (returnPlayerSpawnPoint && !lastPlayerSpawnPoint.isNone()) {
        agent->SetCurrentSpawnPoint(lastPlayerSpawnPoint);
    }
    if (engine::Transform* custom = customSpawnpointLocation.Get()) {
        agent->SetCurrentSpawnPoint(OrientedPoint(custom->GetPosition(), custom->GetRotation()));
    }
    agent->Respawn(false);
}

int32_t VXMLEnvironmentModel::GetNextPlayerIndex() {
    VexaTarget* player = mockPlayerAgentVexaTarget.Get();
    if (player == nullptr) {
        return std::numeric_limits<int32_t>::min();
    }
    if (!useRealPlayer) {
        if (MLSphereAgentVXFollowRaceV1* agent = FollowAgentOf(player); agent != nullptr && agent->DidReachFinish()) {
            return PATH_END_INDEX;
        }
    }
    return nextPlayerIndex;
}

// A real player gives its ball's position, a scripted one its last guide point. Once the scripted
// player has finished, the largest float on z stands in, a point far beyond the course.
Vector3 VXMLEnvironmentModel::GetNextPlayerPosition() {
    VexaTarget* player = mockPlayerAgentVexaTarget.Get();
    if (player == nullptr) {
        return Vector3::Zero();
    }
    if (useRealPlayer) {
        return player->position;
    }
    if (MLSphereAgentVXFollowRaceV1* agent = FollowAgentOf(player); agent != nullptr && agent->DidReachFinish()) {
        return Vector3(0.0f, 0.0f, 3.4028235e38f);
    }
    return nextPlayerPosition;
}

int32_t VXMLEnvironmentModel::GetSpawnpointIndex(engine::Collider* collider, bool) {
    return currentLevelDataProvider ? currentLevelDataProvider->GetSpawnpointNumber(collider, false) : -1;
}

// Returns a pointer to the member, so a later OnLevelLoaded or SetCameraPaths changes what the
// caller sees. A loaded level without paths gives an empty list, not null.
std::vector<std::shared_ptr<PointsPath>>* VXMLEnvironmentModel::GetCameraPaths() {
    if (!hasCameraPaths) {
        engine::Log::Error("[VXMLEnvironmentModel] GetCameraPath called before initialisation!");
        return nullptr;
    }
    return &cameraPaths;
}

} // namespace Vexa
