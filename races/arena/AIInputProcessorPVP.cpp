/*
 * Steers the arena opponent by writing a push into inputContainer each frame. OnUpdate first
 * refreshes the flattened positions and the dribbling flag, then re-aims through
 * UpdateCurrentWaypoint at intervals set by difficulty, and last turns the offset to the waypoint
 * into a randomised push. The re-aim reads the positions and flag stored just before it, so that
 * order matters.
 */
#include "races/arena/AIInputProcessorPVP.h"

#include "ball/VexaTarget.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "races/arena/PVPBall.h"

#include <algorithm>

namespace Vexa {

using engine::Vector3;

namespace {
float Now() {
    return engine::Time::TimeSinceStart();
}
} // namespace

float AIInputProcessorPVP::SpawnHeight() const {
    return vexaTargetSelf != nullptr ? vexaTargetSelf->spawnPoint.position.y : 0.0f;
}

Vector3 AIInputProcessorPVP::SpawnPosition() const {
    return vexaTargetSelf != nullptr ? vexaTargetSelf->spawnPoint.position : Vector3::Zero();
}

float AIInputProcessorPVP::ConductPersistence() const {
    // Runs from 0.1 s at difficulty 0 through 1.05 s at 0.5 to 2 s at 1.
    return difficulty < 0.0f ? 0.1f : 1.9f * std::min(difficulty, 1.0f) + 0.1f;
}

float AIInputProcessorPVP::PushMin() const {
    return 10.0f * engine::Mathf::Clamp01(difficulty);
}

float AIInputProcessorPVP::PushMax() const {
    return 30.0f + 70.0f * engine::Mathf::Clamp01(difficulty);
}

void AIInputProcessorPVP::OnStart() {
    UpdateCurrentWaypoint();
}

void AIInputProcessorPVP::Reset() {
    state = State::Start;
    currentWayPoint = SpawnPosition();
    // Only the height changes; x and z keep whatever goal was set.
    goalPosition.y = SpawnHeight();
}

void AIInputProcessorPVP::OnUpdate() {
    PVPBall* ball = PVPBall::instance;
    if (ball == nullptr || vexaTargetSelf == nullptr) {
        return; // the container keeps what it holds
    }
    const float height = SpawnHeight();
    ballPos = ball->GetTransform()->GetPosition();
    ballPos.y = height;
    const Vector3 own = vexaTargetSelf->position;
    selfPos = own;
    selfPos.y = height;
    currentWayPointDistance = (selfPos - currentWayPoint).Magnitude();
    ballDistance = (selfPos - ballPos).Magnitude();
    // Between 1.5 and 1.6 m neither branch fires, so a ball hovering at the edge does not keep
    // restarting the dribble timer.
    if (ballConduct && ballDistance > CONDUCT_END_DISTANCE) {
        ballConduct = false;
    } else if (!ballConduct && ballDistance < CONDUCT_START_DISTANCE) {
        ballConduct = true;
        ballConductStart = Now();
    }
    const float now = Now();
    // Difficulty 0.3 re-aims about every 0.7 s; at 1 it happens on every frame in which time has
    // advanced.
    if (now > lastUpdateTime + (1.0f - difficulty)) {
        lastUpdateTime = now;
        UpdateCurrentWaypoint();
    }
    Vector3 push = currentWayPoint - own;
    push = push * engine::Random::Range(PushMin(), PushMax());
    // The cap is a second, separate draw. At difficulty 0.5 both lie in 5 to 65: a waypoint 4 m
    // off with factor 20 gives 80, which a cap of 40 cuts to 40.
    const float limit = engine::Random::Range(PushMin(), PushMax());
    if (push.Magnitude() > limit) {
        push = push.Normalized() * limit;
    }
    inputContainer = push;
}

void AIInputProcessorPVP::UpdateCurrentWaypoint() {
    if (PVPBall::instance == nullptr) {
        currentWayPoint = SpawnPosition();
        return;
    }
    const Vector3 toGoal = (goalPosition - ballPos).Normalized();
    const Vector3 toSelf = (selfPos - ballPos).Normalized();
    // Near 1 the AI stands between ball and goal, near -1 it is behind the ball, ready to push. g
    // maps this to 1 down to 0 and so sets how far out the waypoint lies.
    const float dot = Vector3::Dot(toGoal, toSelf);
    float g = (dot + 1.0f) * 0.5f;
    float f;
    if (dot > 0.0f) {
        f = dot; // on the goal side of the ball: swing round it
    } else if (ballConduct) {
        if (Now() - ballConductStart > ConductPersistence()) {
            f = 1.0f; // dribbled long enough: let go and come round again
            g = 1.0f;
        } else {
            f = 0.0f;
        }
    } else {
        // Behind the ball but not yet dribbling: the approach is 45 degrees off the line at
        // difficulty 0 and straight at 1.
        f = difficulty < 0.0f ? 0.5f : 0.5f - 0.5f * std::min(difficulty, 1.0f);
    }
    const float angle = f * 90.0f * (ballPos.x >= 0.0f ? -1.0f : 1.0f);
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(angle, Vector3::Up());
    const Vector3 fromGoal = (ballPos - goalPosition).Normalized();
    const float reach = difficulty < 0.0f ? 9.3f : 9.3f - 5.0f * std::min(difficulty, 1.0f);
    const float distance = engine::Mathf::Clamp01(g) * reach + 0.7f;
    // With no turn the waypoint lies on the line from the goal through the ball, on the far side.
    // For dot 0.5 at difficulty 1, f 0.5 turns it 45 degrees and g 0.75 puts it 0.75 * 4.3 + 0.7 =
    // 3.925 m from the ball.
    currentWayPoint = ballPos + (turn * fromGoal) * distance;
}

} // namespace Vexa
