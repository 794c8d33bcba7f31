#pragma once
// Writes developer tuning values into the player's ball: the force model of the physical sphere reached through
// the scene's Gameplay. Used by the play-test panel and the tuning panel; tests replace the virtual setters to
// see what a panel hands over. Without a Gameplay or a ball the setters do nothing.

#include "engine/scene/Behaviour.h"

namespace Vexa {

/// Stateless writer of the ball's handling, top speed, jump power and grip.
class PropertySetter : public engine::Behaviour {
public:
    /// Handling factor of the force model (physical value, e.g. 0.9 .. 1.8).
    virtual void SetHandling(float v);
    /// Top speed, metres per second; also handed to the scene's "SoundController" when there is one.
    virtual void SetTopSpeed(float v);
    /// Jump power of the force model.
    virtual void SetJumpPower(float v);
    /// Ground grip (gripNormal) of the force model.
    virtual void SetGrip(float v);
};

} // namespace Vexa
