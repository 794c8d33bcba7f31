#pragma once
// What the physics step reports to components: contacts of a collision and the result records of queries.

#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// How a query treats trigger colliders.
enum class QueryTriggerInteraction { Ignore = 0, Collide = 1 };

/// One point of contact, seen from the component that receives the collision callback.
struct ContactPoint {
    /// World position between the two surfaces, metres.
    Vector3 point;
    /// World unit normal pointing from the other collider toward the receiving one.
    Vector3 normal;
    /// Distance between the surfaces at this point, metres; negative while they interpenetrate.
    float separation = 0.0f;
};

/// A collision as passed to OnCollisionEnter/Stay/Exit: the other side and the contact points.
/// The pointers are null when the other collider or its object was destroyed before the callback ran.
class Collision {
public:
    /// The other collider.
    Collider* collider = nullptr;
    /// The other collider's object.
    GameObject* gameObject = nullptr;
    /// The rigid body attached to the other collider, or null for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// Contact points of this step (empty in an exit).
    std::vector<ContactPoint> contacts;
    /// Velocity of the other body minus the velocity of the receiving body before the step, m/s.
    Vector3 relativeVelocity;

    /// Number of contact points.
    int ContactCount() const { return static_cast<int>(contacts.size()); }
    /// Contact point by index; throws std::out_of_range when there is none.
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

/// Result of a ray or sphere cast.
struct RaycastHit {
    /// World position of the hit, metres (the touching point on the surface for a sphere cast).
    Vector3 point;
    /// World unit surface normal at the hit.
    Vector3 normal;
    /// Distance from the origin along the direction, metres.
    float distance = 0.0f;
    /// The collider hit.
    Collider* collider = nullptr;
    /// The rigid body attached to that collider, or null.
    Rigidbody* rigidbody = nullptr;
    /// Index of the triangle hit on a triangle mesh, -1 otherwise.
    int triangleIndex = -1;
};

} // namespace engine
