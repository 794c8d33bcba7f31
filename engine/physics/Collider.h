#pragma once
// Base of the collision shapes on game objects. A collider belongs to the rigid body found on its object or the
// nearest parent (its attached rigid body); without one it is static. Layer and tag come from its object.
// Triggers report overlaps (OnTriggerEnter/Exit) and push nothing. Disabling or destroying a collider in contact
// makes both sides receive the exit at the next step.

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace engine {

class PhysicsMaterial;
class Rigidbody;
template <class T> class FieldList;

namespace detail {
struct ColliderData;
class PhysicsWorldImpl;
} // namespace detail

/// The shape families; fixed per subclass.
enum class ColliderKind { Sphere = 0, Box = 1, Capsule = 2, Mesh = 3 };

/// A collision shape on a game object.
class Collider : public Behaviour {
public:
    ~Collider() override;

    /// The shape family of this collider.
    ColliderKind GetKind() const { return kind; }
    /// Centre of the shape in the object's local space, metres (scaled with the object).
    Vector3 GetCenter() const { return center; }
    void SetCenter(Vector3 local);
    /// A trigger reports overlaps and never pushes.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    /// The rigid body this collider belongs to, or null for a static collider.
    Rigidbody* GetAttachedRigidbody() const;
    /// World bounds of the shape (empty bounds at the object's position while not in a physics world).
    Bounds GetBounds() const;
    /// The material shared with other colliders (never null; the default material when none was set).
    const std::shared_ptr<PhysicsMaterial>& GetSharedMaterial() const { return sharedMaterial; }
    /// Shares the material (null selects the default material).
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material);
    /// This collider's own material: on first use a copy of the shared one is made for this collider alone, so
    /// changing it changes no other collider.
    PhysicsMaterial& GetMaterial();
    /// The point on this collider closest to a world point (the point itself when inside), metres.
    Vector3 ClosestPoint(Vector3 worldPoint) const;

    /// The Bullet side of this component: opaque outside engine/physics.
    std::unique_ptr<detail::ColliderData> data;

    /// The stored fields: centre, trigger flag and shared material. A stored material equal to a registered one
    /// of the same name (or to the default) is read as that one, so copies share the registry's materials.
    static FieldList<Collider> Fields();

protected:
    explicit Collider(ColliderKind kind);
    void OnEnable() override;
    void OnDisable() override;
    /// Subclasses call it when a size parameter changed, so the shape is rebuilt before the next step or query.
    void MarkShapeChanged();
    /// After fields were read or copied in: takes them into the physics world.
    void AfterFieldsRead();
    std::string CheckFields();

private:
    friend class detail::PhysicsWorldImpl;
    std::shared_ptr<PhysicsMaterial> sharedMaterial;
    bool ownMaterial = false;
    ColliderKind kind;
    Vector3 center;
    bool trigger = false;
};

} // namespace engine
