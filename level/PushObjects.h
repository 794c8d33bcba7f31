#pragma once
// Level parts that react to the ball physically: loose push objects the ball shoves around (an explosive one
// blows up when the player's ball hits it, pushing every body nearby), trampolines that replace the velocity along
// the pad's axis by a fixed launch speed, and the finish roulette whose sectors multiply the run's coins.
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "level/LevelPart.h"
#include "level/MaterialSets.h"
#include "engine/serial/FieldListFwd.h"

#include <vector>
#include <cstdint>

namespace engine {
class Collider;
class Renderer;
class Rigidbody;
} // namespace engine

namespace Vexa {

class SoundEmitter;

/// A loose rigid body the ball shoves around.
class PushObject : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<PushObject> Fields();
    /// Raised with the position and radius (metres) after an explosion.
    static inline engine::Event<engine::Vector3, float> OnExplosion;
    /// Metres below the start height after which the object is removed.
    static constexpr float fallDistance = 500.0f;

    engine::Vector3 initialPosition;
    engine::Quaternion initialRotation;
    engine::Vector3 freezedVelocity, freezedAngularVelocity;
    bool dead = false;
    engine::Rigidbody* rigidbody = nullptr;
    engine::Renderer* renderer = nullptr;
    engine::Collider* collider = nullptr;
    /// 1/s.
    float drag = 0.25f;
    float angularDrag = 0.25f;
    bool isExplosive = false;
    float explosionPower = 200.0f;
    /// Metres.
    float explosionRadius = 10.0f;
    float explosionUpwardsModifier = 0.5f;

    void Init();
    void ResetAll();
    void Die();
    void Freeze();
    void Unfreeze();
    /// Blows up at the object's position: every body within the radius is pushed once, then OnExplosion.
    void Explode();

    void OnLevelInit() override { Init(); }
    void OnLevelReset() override { ResetAll(); }
    void OnLevelEnablePhysics(bool state) override;
    void OnLevelPause(bool state) override;
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

class PushBall : public PushObject {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<PushBall> Fields();
    engine::Renderer* theRenderer = nullptr;
};
class PushBox : public PushObject {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<PushBox> Fields();
    engine::Renderer* theRenderer = nullptr;
};
class PushSmallBox : public PushObject {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<PushSmallBox> Fields();
    engine::Renderer* theRenderer = nullptr;
};

class Trampoline;

/// The trampoline's trigger: hands balls and obstacles to the trampoline.
class TrampolineTrigger : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<TrampolineTrigger> Fields();
    Trampoline* target = nullptr;
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A pad launching what enters it at a fixed speed along its axis.
class Trampoline : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<Trampoline> Fields();
    engine::Collider* triggerCollider = nullptr;
    engine::GameObject* trampoline = nullptr;
    SoundEmitter* soundEmitter = nullptr;
    engine::Renderer* renderer1 = nullptr;
    engine::Renderer* renderer2 = nullptr;
    /// Launch speed along the pad's axis, metres per second.
    float force = 10.0f;
    bool initAnimationData = true;
    engine::Sequence animationSeq;
    float trampolineInitialY = 0.0f;

    void OnTrigger(engine::Rigidbody* actor);
    void SetForce(float newForce) { force = newForce; }
    void DoAnimation();
    void StopAnimation();
};

/// The finish roulette wheel.
class Roullete : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<Roullete> Fields();
    engine::Transform* wheel = nullptr;
    engine::Renderer* wheelRenderer = nullptr;
    std::vector<MaterialRef> sharedMaterials;
    /// Degrees per second.
    float rotateSpeed = 45.0f;
    bool isActive = false;

    void SetMaterial(int materialIndex, const MaterialRef& material);
    void OnLevelReset() override;
    void OnLevelStart() override { isActive = true; }
    void FixedUpdate() override;

private:
    void EnsureMaterials();
};

/// One sector of the roulette.
class RoulleteCollider : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<RoulleteCollider> Fields();
    int32_t value = 1;
    engine::Transform* snapPoint = nullptr;
    Roullete* roullete = nullptr;
    engine::Transform* label = nullptr;
    int32_t materialIndex = 0;
    MaterialRef materialOff, materialOn;
    engine::Color colorOff, colorOn;
    engine::Vector3 labelScale{1.0f, 1.0f, 1.0f};
    engine::Sequence highlightSeq;

    void Awake() override;
    void SetOn(bool state);
    void ShowHighlight();
    void StopHighlight();
    void SetLabelScale(float scale);
};

/// The colour with the same hue, saturation halved and value doubled (values above 1 allowed).
engine::Color HighlightColor(engine::Color color);

} // namespace Vexa
