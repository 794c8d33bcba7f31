/*
 * Gives the environment's non-pure operations a fallback that logs an error and hands back neutral
 * results, so a call that reaches the base does not stop the run.
 */
#include "races/ml/MLEnvironmentControllerVXAbstract.h"

#include "engine/core/Log.h"

namespace Vexa {

namespace {
void VirtualCalled() {
    engine::Log::Error("[MLEnvironmentControllerVXAbstract] Virtual method, should not be called!");
}
} // namespace

// Every output is still written, so the caller reads no stale values; path 0, point 0 looks like
// an ordinary index, and only the log tells the difference.
void MLEnvironmentControllerVXAbstract::GetNextPointPositionAndDirection(engine::Vector3, engine::Vector3& position,
                                                                         engine::Vector3& direction, bool& isOnGround,
                                                                         int32_t& pathIndex, int32_t& pointIndex,
                                                                         bool) {
    VirtualCalled();
    position = direction = engine::Vector3::Zero();
    isOnGround = false;
    pathIndex = pointIndex = 0;
}

void MLEnvironmentControllerVXAbstract::OnSphereAgentFinished(VexaTarget*, bool) {
    VirtualCalled();
}

void MLEnvironmentControllerVXAbstract::OnSphereAgentSpawnpointReached(VexaTarget*, engine::Collider*, bool) {
    VirtualCalled();
}

void MLEnvironmentControllerVXAbstract::OnSphereAgentFall(VexaTarget*) {
    VirtualCalled();
}

// Never null. The list is shared by all callers, who may alter it, hence the clearing on each
// call.
std::vector<std::shared_ptr<PointsPath>>* MLEnvironmentControllerVXAbstract::GetCameraPaths() {
    VirtualCalled();
    static std::vector<std::shared_ptr<PointsPath>> empty;
    empty.clear();
    return &empty;
}

} // namespace Vexa
