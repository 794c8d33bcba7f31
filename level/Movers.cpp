/*
 * Turns timetable progress into poses for the timed movers, and sets up and steers the physics
 * bodies of the hinged platforms and the belt. For a timed mover the base clock calls
 * UpdateObject, which eases the progress, works out a world pose and passes it to MoveBody or
 * TurnBody. BalancePlatform takes that route only with automaticMovement; otherwise its collision
 * callbacks keep a contact count from which LevellingStep decides when to bring the hinge back to
 * level. Poses are built from a rest pose taken earlier, so OnLevelInit or the first Initialize
 * has to run while the part still stands at rest.
 */
#include "level/Movers.h"

#include "level/LevelFieldKit.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "level/LevelTheme.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Quaternion;
using engine::Vector3;

namespace {
// A body is asked to move so that the physics step sweeps it there and riders feel the motion; a
// part without a body is simply placed by its transform.
void MoveBody(engine::Component& owner, engine::Rigidbody* body, const Vector3& position, const Quaternion& rotation) {
    if (body) {
        body->MovePosition(position);
        body->MoveRotation(rotation);
    } else {
        owner.GetTransform()->SetPositionAndRotation(position, rotation);
    }
}

void TurnBody(engine::Component& owner, engine::Rigidbody* body, const Quaternion& rotation) {
    if (body) {
        body->MoveRotation(rotation);
    } else {
        owner.GetTransform()->SetRotation(rotation);
    }
}

/// The parent's world pose: body moves are in world space, and the level has been placed by the time it inits.
OrientedPoint ParentWorldPose(const engine::Component& part) {
    engine::Transform* parent = part.GetTransform()->GetParent();
    if (!parent) {
        return OrientedPoint::zero();
    }
    return OrientedPoint(parent->GetPosition(), parent->GetRotation());
}
} // namespace

// Spreads v evenly over the segments by pose count, not by distance, so unevenly spaced poses give
// uneven speed. Values of v below 0 give the first pose and values from 1 up the last.
OrientedPoint PathPose(const std::vector<OrientedPoint>& path, float v) {
    const int n = static_cast<int>(path.size());
    if (n == 0) {
        return OrientedPoint::zero();
    }
    // Handling a single pose here also keeps n - 2 below from becoming negative.
    if (n == 1 || v >= 1.0f) {
        return path[n - 1];
    }
    // With 5 poses and v = 0.6, s is 2.4, so the result lies 0.4 of the way from path[2] to
    // path[3].
    const float s = std::max(0.0f, v) * static_cast<float>(n - 1);
    // The cap at n - 2 keeps path[i + 1] inside the path.
    const int i = std::min(static_cast<int>(std::floor(s)), n - 2);
    return OrientedPoint::Lerp(path[i], path[i + 1], s - static_cast<float>(i));
}

// --- MovingPlatform -----------------------------------------------------------------------------------------------

void MovingPlatform::OnLevelInit() {
    // UpdateObject converts path poses through this copy, so a parent moved after init is not
    // followed.
    levelLocation = ParentWorldPose(*this);
}

void MovingPlatform::UpdateObject(float t, int32_t direction) {
    float v = EasedProgress(t, direction);
    // Backward movements run the path from its end: an eased progress of 0.25 becomes 0.75. In
    // yoyo mode the return therefore starts at the pose where the forward movement finished. The
    // flip comes after easing, so the backward curve still shapes the trip from its own start.
    if (direction <= 0) {
        v = 1.0f - v;
    }
    const OrientedPoint target = levelLocation.TransformOrientedPoint(PathPose(path, v));
    MoveBody(*this, rigidbody, target.position, target.rotation);
}

void MovingPlatform::OnLevelThemeChanged(LevelTheme* theme) {
    if (theme && theRenderer) {
        theRenderer->SetSharedMaterials(
            {theme->movingPlatform.details, theme->movingPlatform.bottom, theme->movingPlatform.top});
    }
}

// --- Hammer -------------------------------------------------------------------------------------------------------

void Hammer::Initialize() {
    // A second pass would take a swung rotation as the rest rotation and shift every later swing.
    if (initialized) {
        return;
    }
    colliders = GetComponents<engine::Collider>();
    initialRotation = GetTransform()->GetRotation();
    ApplyColliderChoice();
    initialized = true;
}

// Leaves one of the two shapes enabled and the other disabled, according to useCylinderCollider;
// either pointer may be null.
void Hammer::ApplyColliderChoice() {
    if (colliderCapsule) {
        colliderCapsule->SetEnabled(!useCylinderCollider);
    }
    if (colliderCylinder) {
        colliderCylinder->SetEnabled(useCylinderCollider);
    }
}

void Hammer::OnLevelReset() {
    // The base reset calls UpdateObject, which turns from initialRotation, so that must be
    // captured first.
    Initialize();
    ApplyColliderChoice();
    MovingObject::OnLevelReset();
}

void Hammer::OnLevelEnablePhysics(bool state) {
    Initialize();
    for (engine::Collider* collider : colliders) {
        collider->SetEnabled(state);
    }
    // The loop has just enabled both shapes, so the choice is applied again. When switching off it
    // must be skipped, since it would turn one of them back on.
    if (state) {
        ApplyColliderChoice();
    }
}

void Hammer::UpdateObject(float t, int32_t direction) {
    const float v = EasedProgress(t, direction);
    // At 60 degrees a forward swing goes from +60 at v = 0 through 0 at v = 0.5 to -60 at v = 1. A
    // direction of -1 mirrors this, so a yoyo return starts at the -60 where the last swing ended.
    const float angle = rotationAngle * static_cast<float>(direction) * (1.0f - 2.0f * v);
    TurnBody(*this, rigidbody, initialRotation * Quaternion::AngleAxis(angle, Vector3::Up()));
}

// --- BalancePlatform ----------------------------------------------------------------------------------------------

void BalancePlatform::Initialize() {
    // Runs its body once, because initialRotation must be the untilted rotation. Callbacks that
    // depend on it call this first, so whichever arrives earliest does the capture.
    if (initialized) {
        return;
    }
    theCollider = GetComponent<engine::Collider>();
    initialRotation = GetTransform()->GetRotation();
    // Only the hinge mode needs a joint; in automatic mode TurnBody sets the rotation directly.
    if (!automaticMovement) {
        platformHinge = GetGameObject()->GetOrAddComponent<engine::HingeJoint>();
        engine::JointLimits limits = platformHinge->GetLimits();
        limits.min = -platformAngle;
        limits.max = platformAngle;
        platformHinge->SetLimits(limits);
        platformHinge->SetUseLimits(true);
        // The same local axis that UpdateObject tilts about, so both modes tip the platform the
        // same way.
        platformHinge->SetAxis(Vector3::Right());
        platformHinge->SetAnchor(Vector3::Zero());
    }
    initialized = true;
}

void BalancePlatform::OnLevelEnablePhysics(bool state) {
    Initialize();
    if (theCollider) {
        theCollider->SetEnabled(state);
    }
    // The body is held still whether physics goes on or off. In hinge mode it can swing only once
    // a later OnLevelReset makes it non-kinematic.
    if (rigidbody) {
        rigidbody->SetKinematic(true);
    }
}

void BalancePlatform::OnLevelReset() {
    Initialize();
    if (rigidbody) {
        // Timetable tilting needs a kinematic body, while the hinge mode needs one that weight and
        // the motor can turn.
        rigidbody->SetKinematic(automaticMovement);
    }
    if (automaticMovement) {
        MovingObject::OnLevelReset();
        return;
    }
    // Clears what the last LevellingStep left in the motor, so the platform is not pushed as the
    // new run begins.
    if (platformHinge) {
        engine::JointMotor motor = platformHinge->GetMotor();
        motor.targetVelocity = 0.0f;
        motor.force = 0.0f;
        platformHinge->SetMotor(motor);
        platformHinge->SetUseMotor(false);
    }
    // The hinge mode skips the base reset, so the flag that stops FixedUpdate until the level
    // starts is cleared here.
    isActive = false;
    activated = false;
    wait = 0;
    if (rigidbody) {
        rigidbody->SetRotation(initialRotation);
        rigidbody->SetAngularVelocity(Vector3::Zero());
    } else {
        GetTransform()->SetRotation(initialRotation);
    }
}

void BalancePlatform::OnCollisionEnter(const engine::Collision&) {
    if (automaticMovement) {
        return;
    }
    Initialize();
    // The motor is released at once so that it does not work against the weight of whatever
    // landed.
    if (platformHinge) {
        platformHinge->SetUseMotor(false);
    }
    // Makes the first step without contacts restart the wait in LevellingStep.
    activated = true;
    ++contacts;
}

void BalancePlatform::OnCollisionExit(const engine::Collision&) {
    if (automaticMovement) {
        return;
    }
    Initialize();
    // Contacts are counted rather than flagged: with two bodies touching, one leaving brings the
    // count to 1 and levelling still holds off.
    --contacts;
}

void BalancePlatform::OnFixedUpdate() {
    // In hinge mode the timetable clock never advances; the step is spent on levelling instead.
    if (automaticMovement) {
        MovingObject::OnFixedUpdate();
    } else {
        LevellingStep();
    }
}

void BalancePlatform::LevellingStep() {
    const int touching = contacts;
    // Runs once after the last contact ends. The increment below makes wait 1 in this same step,
    // so levelling begins on the tenth step without contact.
    if (touching == 0 && activated) {
        wait = 0;
        activated = false;
    }
    // Counting stops at 50000, which keeps a long-idle platform from overflowing the counter.
    if (wait <= 49999) {
        ++wait;
    }
    if (touching != 0 || wait < 10) {
        return;
    }
    if (!platformHinge) {
        return;
    }
    const float a = platformHinge->Angle();
    engine::JointMotor motor = platformHinge->GetMotor();
    if (std::fabs(a) > 0.5f) {
        // The product keeps the sign of a while growing with its square, so the motor turns
        // against the tilt and slows near level. At 4 degrees the target is -16 with force 16; at
        // 10 degrees it is -100 with force capped at 20, a cap reached from 5 degrees on.
        motor.targetVelocity = -a * std::fabs(a);
        motor.force = std::min(4.0f * std::fabs(a), 20.0f);
        platformHinge->SetMotor(motor);
        platformHinge->SetUseMotor(true);
    } else {
        // Within half a degree the platform counts as level and the motor lets go instead of
        // chasing tiny angles.
        motor.targetVelocity = 0.0f;
        motor.force = 0.0f;
        platformHinge->SetMotor(motor);
        platformHinge->SetUseMotor(false);
    }
}

void BalancePlatform::UpdateObject(float t, int32_t direction) {
    const float v = EasedProgress(t, direction);
    // With 15 degrees, a forward movement at v = 0.25 gives +7.5 and a backward one -7.5.
    const float angle = platformAngle * static_cast<float>(direction) * (1.0f - 2.0f * v);
    TurnBody(*this, rigidbody, initialRotation * Quaternion::AngleAxis(angle, Vector3::Right()));
}

void BalancePlatform::OnLevelThemeChanged(LevelTheme* theme) {
    if (!theme) {
        return;
    }
    if (rendererPlatfrom) {
        rendererPlatfrom->SetSharedMaterials({theme->balancePlatform.sides, theme->balancePlatform.middle});
    }
    for (engine::Renderer* nut :
         {rendererNutMoving1, rendererNutMoving2, rendererNutStationary1, rendererNutStationary2}) {
        if (nut) {
            nut->SetSharedMaterial(theme->balancePlatform.nut);
        }
    }
}

// --- HingePlatform ------------------------------------------------------------------------------------------------

void HingePlatform::OnLevelInit() {
    // Rebuilding the list from scratch keeps stored entries or a repeated init from listing a
    // collider twice.
    colliders.clear();
    if (platform) {
        if (auto* c = platform->GetComponent<engine::Collider>()) {
            colliders.push_back(c);
        }
        // The platform moves under this object before platformParent is destroyed below, and the
        // nuts go under the platform so that they swing with it.
        platform->GetTransform()->SetParent(GetTransform());
        if (nut1) {
            nut1->GetTransform()->SetParent(platform->GetTransform());
        }
        if (nut2) {
            nut2->GetTransform()->SetParent(platform->GetTransform());
        }
        // World pose after reparenting; OnLevelReset puts the platform back here.
        initialPosition = platform->GetTransform()->GetPosition();
        initialRotation = platform->GetTransform()->GetRotation();
    }
    if (mountCollider) {
        if (auto* c = mountCollider->GetComponent<engine::Collider>()) {
            colliders.push_back(c);
        }
    }
    // The comparison protects the platform when both fields name the same object.
    if (platformParent && platformParent != platform) {
        engine::Object::Destroy(platformParent);
        platformParent = nullptr;
    }
}

void HingePlatform::OnLevelEnablePhysics(bool state) {
    for (engine::Collider* c : colliders) {
        c->SetEnabled(state);
    }
}

void HingePlatform::OnLevelReset() {
    if (!platform) {
        return;
    }
    // The joint and body are replaced rather than rewound, so no swing carries over into the next
    // run. The joint goes first because it acts on the body, and both go immediately because new
    // ones are added to the same object below.
    if (auto* joint = platform->GetComponent<engine::HingeJoint>()) {
        engine::Object::DestroyImmediate(joint);
    }
    if (auto* body = platform->GetComponent<engine::Rigidbody>()) {
        engine::Object::DestroyImmediate(body);
    }
    // The pose is restored before the new joint is made, so the hinge is set up from rest and not
    // from a swung position.
    platform->GetTransform()->SetPositionAndRotation(initialPosition, initialRotation);
    const float length = platformLenght > 0.0f ? platformLenght : 1.0f; // an unset length must not divide by zero
    rigidbody_ = platform->AddComponent<engine::Rigidbody>();
    // Mass follows the area: 2 by 4 metres gives 8. The floor keeps a zero or negative width from
    // producing a massless body.
    rigidbody_->SetMass(std::max(0.01f, platformWidth * length));
    // 30.000002 is the single-precision number just above 30.
    rigidbody_->SetMaxAngularVelocity(30.000002f / length);
    rigidbody_->SetKinematic(false);
    joint_ = platform->AddComponent<engine::HingeJoint>();
    // For a length of 4 this is 0.5625, which times the length is 2.25: the half length of 2 plus
    // a quarter metre.
    joint_->SetAnchor(Vector3(0.0f, 0.25f / length + 0.5f, 0.0f));
    joint_->SetAxis(Vector3::Right());
    joint_->SetEnableCollision(true);
    joint_->SetConnectedBody(nullptr);
}

// --- Conveyor -----------------------------------------------------------------------------------------------------

void Conveyor::Start() {
    if (visualBelt) {
        if (auto* renderer = visualBelt->GetComponent<engine::Renderer>()) {
            beltMaterials = renderer->GetMaterials();
            // With no materials the offset stays as it is and FixedUpdate skips the scrolling.
            if (!beltMaterials.empty()) {
                beltMaterialOffset = beltMaterials[0]->GetMainTextureOffset();
            }
        }
    }
}

void Conveyor::OnLevelStart() {
    isActive = true;
    if (rigidBody) {
        initialPosition = rigidBody->GetPosition();
    }
    // A speed of 5 with a 0.02 s step gives 0.1 m. It is worked out once here, so a later change
    // of speed takes effect at the next level start.
    moveOffset = speed * engine::Time::FixedDeltaTime();
}

void Conveyor::FixedUpdate() {
    if (!isActive || !rigidBody || engine::Time::FixedDeltaTime() < MovingObject::MIN_STEP) {
        return;
    }
    const Vector3 forward = GetTransform()->Forward();
    // Back by one step's belt travel, then a kinematic move to the rest position: the body never leaves its place
    // but sweeps forward at the belt speed within each step, carrying what rests on it.
    rigidBody->SetPosition(initialPosition - forward * moveOffset);
    rigidBody->MovePosition(initialPosition);
    if (!beltMaterials.empty()) {
        // The texture scrolls by a quarter of the travel, 0.025 for a 0.1 m step. A level reset
        // leaves the offset alone, so the pattern carries on from where it stopped.
        beltMaterialOffset.y -= 0.25f * moveOffset;
        beltMaterials[0]->SetMainTextureOffset(beltMaterialOffset);
    }
}

// --- Stored fields ---

engine::FieldList<MovingPlatform> MovingPlatform::Fields() {
    return engine::FieldList<MovingPlatform>("MovingPlatform")
        .Base<MovingObject>()
        .Add("rigidbody", &MovingPlatform::rigidbody)
        .Add("theRenderer", &MovingPlatform::theRenderer)
        .Add("path", &MovingPlatform::path);
}

engine::FieldList<Hammer> Hammer::Fields() {
    // The rest rotation and the initialized flag are not listed, as Initialize captures them on
    // the object itself.
    return engine::FieldList<Hammer>("Hammer")
        .Base<MovingObject>()
        .Add("rigidbody", &Hammer::rigidbody)
        .Add("rotationAngle", &Hammer::rotationAngle)
        .Add("useCylinderCollider", &Hammer::useCylinderCollider)
        .Add("colliderCapsule", &Hammer::colliderCapsule)
        .Add("colliderCylinder", &Hammer::colliderCylinder)
        .Add("colliders", &Hammer::colliders)
        .Add("theRenderer", &Hammer::theRenderer);
}

engine::FieldList<BalancePlatform> BalancePlatform::Fields() {
    return engine::FieldList<BalancePlatform>("BalancePlatform")
        .Base<MovingObject>()
        .Add("rendererPlatfrom", &BalancePlatform::rendererPlatfrom)
        .Add("rendererNutMoving1", &BalancePlatform::rendererNutMoving1)
        .Add("rendererNutMoving2", &BalancePlatform::rendererNutMoving2)
        .Add("rendererNutStationary1", &BalancePlatform::rendererNutStationary1)
        .Add("rendererNutStationary2", &BalancePlatform::rendererNutStationary2)
        .Add("rigidbody", &BalancePlatform::rigidbody)
        .Add("platformHinge", &BalancePlatform::platformHinge)
        .Add("platformAngle", &BalancePlatform::platformAngle)
        .Add("automaticMovement", &BalancePlatform::automaticMovement)
        .Add("theCollider", &BalancePlatform::theCollider);
}

engine::FieldList<HingePlatform> HingePlatform::Fields() {
    // The body and joint made by OnLevelReset are left out, since each reset creates them anew.
    return engine::FieldList<HingePlatform>("HingePlatform")
        .Base<LevelPart>()
        .Add("platformParent", &HingePlatform::platformParent)
        .Add("mount", &HingePlatform::mount)
        .Add("mountCollider", &HingePlatform::mountCollider)
        .Add("nut1", &HingePlatform::nut1)
        .Add("nut2", &HingePlatform::nut2)
        .Add("platform", &HingePlatform::platform)
        .Add("platformLenght", &HingePlatform::platformLenght)
        .Add("platformWidth", &HingePlatform::platformWidth)
        .Add("colliders", &HingePlatform::colliders);
}

engine::FieldList<Conveyor> Conveyor::Fields() {
    auto list = engine::FieldList<Conveyor>("Conveyor")
                    .Base<LevelPart>()
                    .Add("speed", &Conveyor::speed)
                    .Add("rigidBody", &Conveyor::rigidBody)
                    .Add("mainBody", &Conveyor::mainBody)
                    .Add("frontStep", &Conveyor::frontStep)
                    .Add("backStep", &Conveyor::backStep)
                    .Add("visualBelt", &Conveyor::visualBelt)
                    .Add("visualStepFront", &Conveyor::visualStepFront)
                    .Add("visualStepBack", &Conveyor::visualStepBack)
                    .Add("visualLidFrontLeft", &Conveyor::visualLidFrontLeft)
                    .Add("visualLidFrontRight", &Conveyor::visualLidFrontRight)
                    .Add("visualLidBackLeft", &Conveyor::visualLidBackLeft)
                    .Add("visualLidBackRight", &Conveyor::visualLidBackRight);
    levelfields::AddAsset(list, "beltMaterials", &Conveyor::beltMaterials);
    return list;
}

} // namespace Vexa
