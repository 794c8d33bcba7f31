#include "races/ml/ScriptedFollower.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

void ScriptedFollower::Act(std::span<const float> o, std::span<float> actions) {
    if (o.size() < 22 || actions.size() < 2) {
        return;
    }
    // Direction to the guide in the ground plane (world x, z).
    float dx = o[15];
    float dz = o[17];
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length < 1e-5f) {
        actions[0] = BLIND_FORWARD;
        actions[1] = 0.0f;
        return;
    }
    dx /= length;
    dz /= length;
    // Velocity across that direction, braked so the ball does not swing wide of the line.
    const float vx = o[2];
    const float vz = o[4];
    const float along = vx * dx + vz * dz;
    const float lateralX = vx - dx * along;
    const float lateralZ = vz - dz * along;
    // Heading away from the guide (entry 18 below 1): push less, let the brake turn the ball first.
    const float k = 0.6f + 0.4f * std::clamp(o[18], 0.0f, 1.0f);
    actions[0] = std::clamp(k * dz - LATERAL_BRAKE * lateralZ, -1.0f, 1.0f);
    actions[1] = std::clamp(k * dx - LATERAL_BRAKE * lateralX, -1.0f, 1.0f);
}

} // namespace Vexa
