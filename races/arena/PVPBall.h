#pragma once
// The big ball both sides push in the arena match. It is a part of the arena level: the level's init fixes its
// authored pose, the level's reset and every kick-off put it back there at rest, and the level's pause freezes and
// unfreezes it. After each frame it checks whether it dropped out of the arena; then it raises OnDie and returns
// to its pose. One exists at a time, reachable through instance (the arena AI reads it) and through
// ArenaBall::instance (the player's respawn and camera face it).

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "level/LevelPart.h"

namespace engine {
class Collider;
class Renderer;
class Rigidbody;
} // namespace engine

namespace Vexa {

/// The arena ball.
class PVPBall : public LevelPart {
public:
    /// How far below its authored height the ball may drop before it counts as fallen out, metres.
    static constexpr float fallDistance = 10.0f;
    /// Linear and angular drag given to the ball's body, 1/s.
    static constexpr float BALL_DRAG = 0.25f;

    /// The current arena ball; null when there is none.
    static inline PVPBall* instance = nullptr;
    /// Raised with the ball's world position when it has fallen out (before it resets itself).
    static inline engine::Event<engine::Vector3> OnDie;

    engine::Vector3 initialPosition;        ///< Authored world position, metres.
    engine::Quaternion initialRotation;     ///< Authored world rotation.
    engine::Vector3 freezedVelocity;        ///< Velocity kept by the last freeze, m/s.
    engine::Vector3 freezedAngularVelocity; ///< Spin kept by the last freeze, rad/s.
    /// While true the fall check and the pause handling are skipped; every reset clears it.
    bool dead = false;
    engine::Rigidbody* rigidbody = nullptr; ///< The body on the same object, or null.
    engine::Renderer* renderer = nullptr;   ///< The mesh renderer on the same object, or null.
    engine::Collider* collider = nullptr;   ///< The collider on the same object, or null.

    /// Finds renderer, collider and body, sets both drags and takes the current pose as the authored one.
    void Init();
    /// Back to the authored pose, at rest, visible and colliding.
    void ResetAll();
    /// Stops the ball and keeps its motion for Unfreeze (only with a body).
    void Freeze();
    /// Gives the kept motion back (only with a body).
    void Unfreeze();

    void OnLevelInit() override { Init(); }
    void OnLevelReset() override { ResetAll(); }
    /// The collider follows state; the body is made kinematic either way (the arena never calls it).
    void OnLevelEnablePhysics(bool state) override;
    void OnLevelPause(bool state) override;

    void Awake() override;
    /// The fall check, after all per-frame work.
    void LateUpdate() override;
    void OnDestroy() override;
};

} // namespace Vexa
