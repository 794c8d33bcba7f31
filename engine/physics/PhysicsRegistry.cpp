// The field lists of the physics components and materials, and their registration. Components are read while
// their objects are inactive (templates and copies), so the stored values reach the physics world when the
// objects join it; values read into a live component are taken in by its after-read hook.

#include "engine/physics/PhysicsRegistry.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldList.h"
#include "engine/serial/JsonIO.h"

#include <cmath>

namespace engine {

namespace {

// The comparison already fails for NaN; isfinite is there to refuse infinity as well.
bool Positive(float value) {
    return std::isfinite(value) && value > 0.0f;
}

bool NotNegative(float value) {
    return std::isfinite(value) && value >= 0.0f;
}

} // namespace

// The list reaches the members through pointers and so bypasses the setters and their exceptions.
// CheckFields therefore repeats their rules for values that come from a file.
FieldList<PhysicsMaterial> PhysicsMaterial::Fields() {
    return FieldList<PhysicsMaterial>("PhysicsMaterial")
        .Add("name", &PhysicsMaterial::name)
        .Add("dynamicFriction", &PhysicsMaterial::dynamicFriction)
        .Add("staticFriction", &PhysicsMaterial::staticFriction)
        .Add("bounciness", &PhysicsMaterial::bounciness)
        .Add("frictionCombine", &PhysicsMaterial::frictionCombine)
        .Add("bounceCombine", &PhysicsMaterial::bounceCombine)
        .Check(&PhysicsMaterial::CheckFields);
}

// Returns an empty string when the values are valid, otherwise the reason; the other checks in
// this file follow the same convention. It may also change a field, as the clamp of bounciness
// shows.
std::string PhysicsMaterial::CheckFields() {
    if (!NotNegative(dynamicFriction) || !NotNegative(staticFriction)) {
        return "friction must be finite and not negative";
    }
    // Must come before the clamp: std::fmax(NaN, 0) returns 0 and would silently turn a bad value
    // into a valid one.
    if (!std::isfinite(bounciness)) {
        return "bounciness must be finite";
    }
    // Same range as SetBounciness, so a stored 1.7 is read as 1 instead of being refused.
    bounciness = std::fmin(std::fmax(bounciness, 0.0f), 1.0f);
    // The modes are stored as plain numbers, so a file can hold one outside the enum, such as 4.
    // The test relies on Average being the first enumerator and Maximum the last.
    const auto validMode = [](PhysicsMaterialCombine mode) {
        return mode >= PhysicsMaterialCombine::Average && mode <= PhysicsMaterialCombine::Maximum;
    };
    if (!validMode(frictionCombine) || !validMode(bounceCombine)) {
        return "combine modes are 0 (average) to 3 (maximum)";
    }
    return {};
}

// The fields every collider shares. The lists of the concrete colliders pull them in through Base,
// together with the hook and check given here.
FieldList<Collider> Collider::Fields() {
    return FieldList<Collider>("Collider")
        .Add("center", &Collider::center)
        .Add("isTrigger", &Collider::trigger)
        .Add("sharedMaterial", &Collider::sharedMaterial)
        .AfterRead(&Collider::AfterFieldsRead)
        .Check(&Collider::CheckFields);
}

FieldList<SphereCollider> SphereCollider::Fields() {
    return FieldList<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Add("radius", &SphereCollider::radius)
        .Check(&SphereCollider::CheckSize);
}

std::string SphereCollider::CheckSize() {
    return Positive(radius) ? std::string() : "the radius must be finite and positive";
}

FieldList<BoxCollider> BoxCollider::Fields() {
    return FieldList<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Add("size", &BoxCollider::size)
        .Check(&BoxCollider::CheckSize);
}

std::string BoxCollider::CheckSize() {
    // Each side is tested by itself, so a flat box such as (1, 0, 1) is refused.
    return Positive(size.x) && Positive(size.y) && Positive(size.z) ? std::string()
                                                                    : "the size must be finite and positive";
}

FieldList<CapsuleCollider> CapsuleCollider::Fields() {
    return FieldList<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Add("radius", &CapsuleCollider::radius)
        .Add("height", &CapsuleCollider::height)
        .Add("direction", &CapsuleCollider::direction)
        .Check(&CapsuleCollider::CheckSize);
}

std::string CapsuleCollider::CheckSize() {
    if (!Positive(radius) || !Positive(height)) {
        return "the radius and height must be finite and positive";
    }
    // The direction is stored as an axis number, and anything outside 0 to 2 names no axis.
    return direction >= 0 && direction <= 2 ? std::string() : "the direction must be 0 (x), 1 (y) or 2 (z)";
}

// The place of Base in the chain decides when its hook runs. It stands last here, while the
// sphere, box and capsule lists put it first.
FieldList<MeshCollider> MeshCollider::Fields() {
    // The mesh is taken in before the base's hook rebuilds the shape in the world.
    return FieldList<MeshCollider>("MeshCollider")
        .Add("sharedMesh", &MeshCollider::sharedMesh)
        .Add("convex", &MeshCollider::convex)
        .BeforeWrite(&MeshCollider::WrapArrays)
        .AfterRead(&MeshCollider::TakeSharedMesh)
        .Check(&MeshCollider::CheckMesh)
        .Base<Collider>();
}

FieldList<Rigidbody> Rigidbody::Fields() {
    return FieldList<Rigidbody>("Rigidbody")
        .Add("mass", &Rigidbody::mass)
        .Add("drag", &Rigidbody::drag)
        .Add("angularDrag", &Rigidbody::angularDrag)
        .Add("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .Add("isKinematic", &Rigidbody::kinematic)
        .Add("useGravity", &Rigidbody::useGravity)
        .Add("detectCollisions", &Rigidbody::detectCollisions)
        .Add("collisionDetectionMode", &Rigidbody::detectionMode)
        .Add("constraints", &Rigidbody::constraints)
        .AfterRead(&Rigidbody::AfterFieldsRead)
        .Check(&Rigidbody::CheckFields);
}

// Reading writes the members directly, so a body already in the world has to be told about its new
// values. The body is marked for update and its proxies are refreshed, since fields such as
// detectCollisions and isKinematic were read too. An unregistered body, or one without a current
// world, needs nothing here.
void Rigidbody::AfterFieldsRead() {
    if (data->registered) {
        if (auto* w = detail::PhysicsWorldImpl::CurrentImpl()) {
            w->MarkBodyDirty(*this);
            w->RefreshProxiesOf(*this);
        }
    }
}

std::string Rigidbody::CheckFields() {
    // Zero is refused too: Bullet takes a mass of 0 to mean a body that never moves.
    if (!Positive(mass)) {
        return "the mass must be finite and positive";
    }
    if (!NotNegative(drag) || !NotNegative(angularDrag) || !NotNegative(maxAngularVelocity)) {
        return "drag, angular drag and the maximum angular velocity must be finite and not negative";
    }
    return {};
}

// Has no check of its own. HingeJoint::CheckFields tests these limits, and the motor values below,
// as part of the joint that holds them.
FieldList<JointLimits> JointLimits::Fields() {
    return FieldList<JointLimits>("JointLimits").Add("min", &JointLimits::min).Add("max", &JointLimits::max);
}

FieldList<JointMotor> JointMotor::Fields() {
    return FieldList<JointMotor>("JointMotor")
        .Add("targetVelocity", &JointMotor::targetVelocity)
        .Add("force", &JointMotor::force)
        .Add("freeSpin", &JointMotor::freeSpin);
}

// limits and motor are nested values with their own field lists. MarkChanged runs after a read
// because the fields are written without going through setters.
FieldList<HingeJoint> HingeJoint::Fields() {
    return FieldList<HingeJoint>("HingeJoint")
        .Add("anchor", &HingeJoint::anchor)
        .Add("axis", &HingeJoint::axis)
        .Add("connectedBody", &HingeJoint::connectedBody)
        .Add("enableCollision", &HingeJoint::enableCollision)
        .Add("limits", &HingeJoint::limits)
        .Add("useLimits", &HingeJoint::useLimits)
        .Add("motor", &HingeJoint::motor)
        .Add("useMotor", &HingeJoint::useMotor)
        .AfterRead(&HingeJoint::MarkChanged)
        .Check(&HingeJoint::CheckFields);
}

std::string HingeJoint::CheckFields() {
    // The limit applies to the squared length, so an axis shorter than about 0.000001 counts as
    // zero. (0, 0, 1e-7) has a squared length of 1e-14 and is refused, as it gives no dependable
    // direction; longer axes need not be unit length.
    if (!anchor.IsFinite() || !axis.IsFinite() || axis.SqrMagnitude() < 1e-12f) {
        return "the anchor must be finite and the axis finite and not zero";
    }
    // The finite tests come first because NaN would slip through all the comparisons. -45 to 90
    // passes, 30 to -30 fails, and equal limits are allowed. The range is checked even when
    // useLimits is off, so switching it on later finds valid values.
    if (!std::isfinite(limits.min) || !std::isfinite(limits.max) || limits.min < -180.0f || limits.max > 180.0f ||
        limits.min > limits.max) {
        return "the limits must satisfy -180 <= min <= max <= 180";
    }
    // The velocity may be negative, which turns the hinge the other way; the force is a magnitude
    // and may not.
    if (!std::isfinite(motor.targetVelocity) || !NotNegative(motor.force)) {
        return "the motor velocity must be finite and its force finite and not negative";
    }
    return {};
}

// Registers the component types and the material loader once; later calls return at the flag.
void RegisterPhysicsTypes() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<MeshCollider>("MeshCollider");
    ComponentRegistry::Register<HingeJoint>("HingeJoint");
    // The loader reports failure by returning null and does not throw on a bad file itself.
    Resources::RegisterLoader<PhysicsMaterial>(
        {".json"}, [](const ResourceFile& file) -> std::shared_ptr<PhysicsMaterial> {
            auto text = file.ReadText();
            // A file that cannot be read gives null without a warning from here; only bad content
            // is logged below.
            if (!text) {
                return nullptr;
            }
            JsonValue json;
            std::string error;
            // Named after its path unless the file names it.
            auto material = std::make_shared<PhysicsMaterial>(file.path);
            // The short circuit means fields are read only from JSON that parsed. Both steps write
            // to the same error, so one warning covers a syntax error as well as a value refused
            // by CheckFields. A partly filled material is dropped with its pointer and never
            // reaches the caller.
            if (!serialio::Parse(*text, json, error) ||
                !serialio::ReadValue(json, TypeOf<PhysicsMaterial>(), material.get(), nullptr, error)) {
                Log::Warning("[PhysicsMaterial] '", file.path, "' is not a valid physics material: ", error);
                return nullptr;
            }
            return material;
        });
}

} // namespace engine
