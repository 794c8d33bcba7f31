#pragma once
// The moving obstacles: a kinematic platform along a sampled path, a swinging hammer, a balance platform that
// tilts on the timetable or hangs on a hinge a motor levels out, a free-swinging hinge platform rebuilt at every
// reset, and a conveyor belt that carries what rests on it. Their bodies move by kinematic moves inside the
// physics step, so the physics reports the move's velocity to what rides on them.
#include "core/OrientedPoint.h"
#include "engine/math/Vector2.h"
#include "level/MaterialSets.h"
#include "level/MovingObject.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>
#include <cstdint>

namespace engine {
class CapsuleCollider;
class Collider;
class HingeJoint;
class Renderer;
class Rigidbody;
} // namespace engine

namespace Vexa {

/// Moves a body along a path of poses given in the space of the mover's parent (shared by the platform and the
/// sliding skinables).
OrientedPoint PathPose(const std::vector<OrientedPoint>& path, float v);

/// A kinematic platform along a path.
class MovingPlatform : public MovingObject {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<MovingPlatform> Fields();
    engine::Rigidbody* rigidbody = nullptr;
    engine::Renderer* theRenderer = nullptr;
    /// Poses along the path (at least two), in the space of the platform's parent.
    std::vector<OrientedPoint> path;
    /// World pose of the parent object, taken at level init (the path is in its space).
    OrientedPoint levelLocation;

    void OnLevelInit() override;
    void UpdateObject(float t, int32_t direction) override;
    void OnLevelThemeChanged(LevelTheme* theme) override;
};

/// A kinematic hammer swinging about its local up axis.
class Hammer : public MovingObject {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<Hammer> Fields();
    engine::Rigidbody* rigidbody = nullptr;
    engine::Quaternion initialRotation;
    /// Swing amplitude, degrees.
    float rotationAngle = 60.0f;
    bool useCylinderCollider = false;
    engine::Collider* colliderCapsule = nullptr;
    engine::Collider* colliderCylinder = nullptr;
    bool initialized = false;
    std::vector<engine::Collider*> colliders;
    engine::Renderer* theRenderer = nullptr;

    void Initialize();
    void OnLevelInit() override {}
    void OnLevelReset() override;
    void OnLevelEnablePhysics(bool state) override;
    void UpdateObject(float t, int32_t direction) override;

private:
    void ApplyColliderChoice();
};

/// A platform that tilts on the timetable or hangs on a motor-levelled hinge.
class BalancePlatform : public MovingObject {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<BalancePlatform> Fields();
    engine::Renderer* rendererPlatfrom = nullptr;
    engine::Renderer* rendererNutMoving1 = nullptr;
    engine::Renderer* rendererNutMoving2 = nullptr;
    engine::Renderer* rendererNutStationary1 = nullptr;
    engine::Renderer* rendererNutStationary2 = nullptr;
    engine::Rigidbody* rigidbody = nullptr;
    engine::HingeJoint* platformHinge = nullptr;
    int32_t contacts = 0;
    /// Physics steps since the last contact ended.
    int32_t wait = 10;
    bool activated = false;
    engine::Quaternion initialRotation;
    /// Tilt amplitude and hinge limit, degrees.
    float platformAngle = 15.0f;
    bool automaticMovement = false;
    bool initialized = false;
    engine::Collider* theCollider = nullptr;

    void Initialize();
    void OnLevelInit() override {}
    void OnLevelReset() override;
    void OnLevelEnablePhysics(bool state) override;
    void OnFixedUpdate() override;
    void UpdateObject(float t, int32_t direction) override;
    void OnLevelThemeChanged(LevelTheme* theme) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    /// One levelling step of the hinge mode (what the physics step runs).
    void LevellingStep();
};

/// A free-swinging platform on a hinge joint, rebuilt at every reset.
class HingePlatform : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<HingePlatform> Fields();
    engine::GameObject* platformParent = nullptr;
    engine::GameObject* mount = nullptr;
    engine::GameObject* mountCollider = nullptr;
    engine::GameObject* nut1 = nullptr;
    engine::GameObject* nut2 = nullptr;
    engine::GameObject* platform = nullptr;
    /// Metres.
    float platformLenght = 4.0f;
    float platformWidth = 2.0f;
    engine::Vector3 initialPosition;
    engine::Quaternion initialRotation;
    engine::Rigidbody* rigidbody_ = nullptr;
    engine::HingeJoint* joint_ = nullptr;
    std::vector<engine::Collider*> colliders;

    void OnLevelInit() override;
    void OnLevelReset() override;
    void OnLevelEnablePhysics(bool state) override;
};

/// A belt that carries what rests on it along its forward axis.
class Conveyor : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<Conveyor> Fields();
    /// Belt speed, metres per second (0..20).
    float speed = 5.0f;
    engine::Rigidbody* rigidBody = nullptr;
    engine::GameObject* mainBody = nullptr;
    engine::GameObject* frontStep = nullptr;
    engine::GameObject* backStep = nullptr;
    engine::GameObject* visualBelt = nullptr;
    engine::GameObject* visualStepFront = nullptr;
    engine::GameObject* visualStepBack = nullptr;
    engine::GameObject* visualLidFrontLeft = nullptr;
    engine::GameObject* visualLidFrontRight = nullptr;
    engine::GameObject* visualLidBackLeft = nullptr;
    engine::GameObject* visualLidBackRight = nullptr;
    bool isActive = false;
    engine::Vector3 initialPosition;
    /// Metres per physics step.
    float moveOffset = 0.0f;
    std::vector<MaterialRef> beltMaterials;
    engine::Vector2 beltMaterialOffset;

    void Start() override;
    void OnLevelStart() override;
    void OnLevelReset() override { isActive = false; }
    void FixedUpdate() override;
};

} // namespace Vexa
