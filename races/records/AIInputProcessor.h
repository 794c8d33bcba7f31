#pragma once
// The steering source of an opponent ball: a component on the opponent's object that writes a world-space force
// whenever it decides; the opponent's body takes it once per physics step (ConsumeVexaInput) and applies it with
// the player's force model. The machine-learned race opponents, the arena AI and the play-test follower derive
// from it.

#include "ball/OpponentInputSource.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Vexa {

/// Base of the opponents' input sources.
class AIInputProcessor : public engine::Behaviour, public OpponentInputSource {
public:
    /// Below this squared length a written force counts as none.
    static constexpr float MIN_INPUT_SQR_MAGNITUDE = 1e-10f;

    engine::Vector3 inputContainer; ///< Steering force written since the last consume, world space.

    /// The pending force, cleared; zero (and the container left as it is) when it is shorter than the minimum.
    engine::Vector3 ConsumeVexaInput() override;
    /// x and y of the pending force, not consumed.
    engine::Vector2 GetCurrentInput() const { return {inputContainer.x, inputContainer.y}; }

    /// When the component is first enabled.
    virtual void OnStart() {}
    /// Each frame.
    virtual void OnUpdate() {}
    /// When the body it drives is reset.
    void Reset() override {}

    void Start() override { OnStart(); }
    void Update() override { OnUpdate(); }
};

} // namespace Vexa
