#pragma once
// The scripted driver of a follow agent: steers straight for the guide point from the agent's own 22-float
// observation (the direction to the guide, entries 15 and 17, maps almost directly onto forward and right), eases
// off when the ball heads away from the guide and brakes its sideways drift. It drives the agents whenever no
// usable network is loaded, and it is what training starts from.

#include <span>

namespace Vexa {

/// The follow agent's fallback policy.
class ScriptedFollower {
public:
    /// Share of the sideways velocity (m/s) taken off per unit of action.
    static constexpr float LATERAL_BRAKE = 0.12f;
    /// Forward push without a guide point (the courses run along +z).
    static constexpr float BLIND_FORWARD = 0.5f;

    /// Writes forward and right in [-1, 1] for one observation of 22 floats.
    static void Act(std::span<const float> observation, std::span<float> actions);
};

} // namespace Vexa
