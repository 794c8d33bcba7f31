#pragma once
// The physical contacts a ball body has right now, kept from the physics callbacks: begin adds, stay refreshes,
// end removes (and a vanished temporary terrain piece removes by collider). The force model asks it for ground
// contacts, the moving object below and slippery ground. Entries are matched by the other collider's identity,
// so a destroyed collider still matches its own entry and nothing else.

#include "engine/physics/Collision.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
} // namespace engine

namespace DromelX {

/// One contact as the ball saw it: the other side (weakly held) and this step's contact points.
struct CollisionRecord {
    engine::Ref<engine::Collider> collider;     ///< The other collider; null once destroyed.
    engine::Ref<engine::GameObject> gameObject; ///< Its object.
    engine::Ref<engine::Rigidbody> rigidbody;   ///< Its rigid body, or none.
    const void* colliderIdentity = nullptr;     ///< The collider's address at the time: matches entries.
    std::vector<engine::ContactPoint> contacts; ///< World points and normals (normal toward the ball).

    /// The record of an engine collision callback.
    static CollisionRecord From(const engine::Collision& collision);
    /// Overwrites this record in place (reusing the contact list's storage).
    void Assign(const engine::Collision& collision);
};

/// Ordered list of a ball's current contacts, at most one per other collider.
class ActiveCollisions {
public:
    std::vector<CollisionRecord> collisions; ///< In order of first addition.
    std::string oldDebugOutput;              ///< Last text written by DebugLogContacts.
    int32_t collisionCount = 0;              ///< Always equal to collisions.size().

    int32_t GetCollisionsCount() const { return collisionCount; }
    /// Appends a new collider's record (true); an existing entry is replaced in place only with forceUpdate.
    bool TryToAddCollision(const engine::Collision& collision, bool forceUpdate);
    /// Removes the entry of the collision's collider; false when there is none.
    bool TryToRemoveCollision(const engine::Collision& collision);
    /// Removes the entry of a collider (a temporary terrain piece that vanished without an exit callback).
    bool TryToRemoveCollisionCollider(const engine::Collider* collider);
    /// The list itself.
    std::vector<CollisionRecord>& GetCollisions() { return collisions; }
    /// Refills the holder with the entries whose object still exists and whose layer is in the mask.
    void GetCollisionsWithLayerMask(int32_t layerMask, std::vector<const CollisionRecord*>& collisionHolder) const;
    /// Empties the list.
    void RemoveAllCollisions();
    /// True when an entry's (existing) object carries the tag.
    bool HasCollisionWithTag(std::string_view tag) const;
    /// Logs the names of the contacts ("[NONE]" when empty) when the text changed since the last call.
    void DebugLogContacts();

private:
    int FindIndex(const void* identity) const;
};

} // namespace DromelX
