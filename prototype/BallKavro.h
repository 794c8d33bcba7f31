#pragma once
// The visible shell of the prototype ball on the object "BallKavro": follows the ball, turns its forward axis onto
// the ball's rolling axis and spins its inner part in step with the rolling. The controller hides it at the start
// of a respawn and lets it appear before the ball is released.

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Vexa::Prototype {

class BallBehaviour;

/// The ball's shell.
class BallKavro : public engine::Behaviour {
public:
    /// Name of the shell's object.
    static constexpr const char* OBJECT_NAME = "BallKavro";
    /// Seconds the shell takes to appear; the ball is released after it.
    static constexpr float APPEAR_SECONDS = 0.11f;

    /// The shell of "BallKavro", found once; logs and gives null while the object is missing.
    static BallKavro* GetInstance();

    bool isActive = true;
    engine::Ref<engine::GameObject> rotationParent; ///< The inner part that spins; hidden with the shell.
    engine::Vector3 lookVelocity;                   ///< The axis the shell faces.
    engine::Ref<BallBehaviour> ball;
    bool freezed = false;

    void Hide();
    void Show();
    /// Shows the shell and answers the seconds it takes to appear (0.11).
    float Appear();
    /// The physics-step turn and spin.
    void UpdateKavro();
    /// Told of hard contacts by the ball; the shell has no reaction of its own.
    void OnObjectCollision(const engine::Collision& collision, float collisionIntensity) {}
    void SetPosition(engine::Vector3 pos);
    /// Turns and spins the shell from recorded values.
    void SetAspect(engine::Vector3 velocity, engine::Vector3 angularVelocity);
    void SetDirection(engine::Vector3 angularVelocity) { lookVelocity = angularVelocity; }
    /// Spins the inner part by the length of the angular velocity, in degrees.
    void SetRotation(engine::Vector3 angularVelocity);
    void OnGameFreeze() { freezed = true; }
    void OnGameUnfreeze() { freezed = false; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Routine AppearRoutine();
    void Spin(float degrees);

    static inline engine::Ref<BallKavro> instance;
    static inline engine::Ref<engine::GameObject> parentObject;
};

} // namespace Vexa::Prototype
