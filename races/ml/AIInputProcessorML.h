#pragma once
// The steering source of a ball driven by a machine-learned agent: the agent hands it forward and right, and it
// writes the world-space steering vector the opponent body consumes at its next physics step. Forward drives
// along world +z and right along world +x (the courses run along +z), not relative to the ball.

#include "races/records/AIInputProcessor.h"
#include "engine/scene/Ref.h"

namespace Vexa {

class VexaTarget;

/// Input source of an agent's ball.
class AIInputProcessorML : public AIInputProcessor {
public:
    /// Steering per unit of action, newtons (the force model clamps to its own ground and air limits).
    static constexpr float ACTION_FORCE = 200.0f;

    engine::Ref<VexaTarget> vexaTargetSelf; ///< The ball this source steers; set by the environment.
    /// The developer key R (put the ball at the fixed test pose) works only where a developer scene asks for it:
    /// in a race a key press must not move every opponent.
    bool developerKeys = false;

    /// Replaces the steering with (right, clamp(heading.y, -a, a), forward) x ACTION_FORCE, a = forward^2 + right^2.
    void ReceiveControl(float forward, float right);
    /// tan(clamp01(v) / 15 x 23.187023) / -40 + 1: 1 at rest, 0 at v = 1.
    static float GetForceAttenuator(float velocityMagnitude);

    void OnUpdate() override;
};

} // namespace Vexa
