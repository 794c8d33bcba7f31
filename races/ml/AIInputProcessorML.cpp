/*
 * Turns an agent's two action values into the steering vector held in inputContainer, and offers a
 * developer key that puts the ball back at a fixed pose.
 */
#include "races/ml/AIInputProcessorML.h"

#include "ball/PhysicalOpponent.h"
#include "ball/VexaTarget.h"
#include "core/OrientedPoint.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Vector3;

// With forward 1, right 0.5 and heading.y 0.3, a is 1.25 and the vector is (100, 60, 200). A zero
// action makes a 0, so the vertical part vanishes too.
void AIInputProcessorML::ReceiveControl(float forward, float right) {
    const float a = forward * forward + right * right;
    const VexaTarget* target = vexaTargetSelf.Get();
    const float headingY = target != nullptr ? target->heading.y : 0.0f;
    const float h = std::clamp(headingY, -a, a);
    inputContainer = Vector3(right * ACTION_FORCE, h * ACTION_FORCE, forward * ACTION_FORCE);
}

float AIInputProcessorML::GetForceAttenuator(float velocityMagnitude) {
    // The clamp keeps the angle at or below about 1.546, short of the tangent's pole at pi/2. The
    // result stays near 1 for long (about 0.976 at 0.5) and drops steeply close to 1.
    const float t = std::clamp(velocityMagnitude, 0.0f, 1.0f);
    return std::tan(t / 15.0f * 23.187023f) / -40.0f + 1.0f;
}

void AIInputProcessorML::OnUpdate() {
    if (!developerKeys || !engine::Input::GetKeyDown(engine::KeyCode::R)) {
        return;
    }
    VexaTarget* target = vexaTargetSelf.Get();
    if (target == nullptr) {
        return;
    }
    // The fixed test pose: 17.5 m along the course, looking back towards the start.
    const OrientedPoint pose(Vector3(0.0f, 0.5f, 17.5f), engine::Quaternion::LookRotation(Vector3(0.0f, 0.0f, -1.0f)));
    target->spawnPoint = pose;
    if (PhysicalOpponent* body = target->physicalOpponent.Get()) {
        body->Reset();
        body->SetToPositionAndOrientation(pose);
    }
}

} // namespace Vexa
