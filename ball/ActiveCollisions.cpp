/*
 * Keeps a ball's contacts as a flat list of records matched by the other collider's address.
 * Adding and removing both look the entry up through FindIndex, and each change to the list also
 * updates collisionCount, which bounds the loops. The queries go through weak object references
 * and skip entries whose object is gone; such entries stay listed until they are removed.
 */
#include "ball/ActiveCollisions.h"

#include "core/utils/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace DromelX {

CollisionRecord CollisionRecord::From(const engine::Collision& collision) {
    CollisionRecord record;
    record.Assign(collision);
    return record;
}

void CollisionRecord::Assign(const engine::Collision& collision) {
    collider = collision.collider;
    gameObject = collision.gameObject;
    rigidbody = collision.rigidbody;
    // The weak reference turns null when the collider is destroyed, so the plain address is kept
    // for matching. It is only compared here, never dereferenced.
    colliderIdentity = collision.collider;
    contacts.assign(collision.contacts.begin(), collision.contacts.end());
}

int ActiveCollisions::FindIndex(const void* identity) const {
    for (int i = 0; i < collisionCount; ++i) {
        if (collisions[static_cast<size_t>(i)].colliderIdentity == identity) {
            return i;
        }
    }
    return -1;
}

bool ActiveCollisions::TryToAddCollision(const engine::Collision& collision, bool forceUpdate) {
    const int index = FindIndex(collision.collider);
    if (index >= 0) {
        // Without forceUpdate a known collider keeps the contact points it was stored with, and
        // false tells the caller that nothing changed.
        if (!forceUpdate) {
            return false;
        }
        collisions[static_cast<size_t>(index)].Assign(collision);
        return true;
    }
    collisions.push_back(CollisionRecord::From(collision));
    collisionCount = static_cast<int32_t>(collisions.size());
    return true;
}

bool ActiveCollisions::TryToRemoveCollision(const engine::Collision& collision) {
    return TryToRemoveCollisionCollider(collision.collider);
}

bool ActiveCollisions::TryToRemoveCollisionCollider(const engine::Collider* collider) {
    const int index = FindIndex(collider);
    if (index < 0) {
        return false;
    }
    // Later entries move down one place, which keeps their order but invalidates indices and
    // record pointers taken before.
    collisions.erase(collisions.begin() + index);
    collisionCount = static_cast<int32_t>(collisions.size());
    return true;
}

// The holder receives pointers into the list itself, so use them before the next add or remove,
// which may move the records.
void ActiveCollisions::GetCollisionsWithLayerMask(int32_t layerMask,
                                                  std::vector<const CollisionRecord*>& collisionHolder) const {
    collisionHolder.clear();
    for (int i = 0; i < collisionCount; ++i) {
        const CollisionRecord& record = collisions[static_cast<size_t>(i)];
        engine::GameObject* object = record.gameObject.Get();
        if (object != nullptr && Utils::IsInLayerMask(object->GetLayer(), layerMask)) {
            collisionHolder.push_back(&record);
        }
    }
}

void ActiveCollisions::RemoveAllCollisions() {
    collisions.clear();
    collisionCount = 0;
}

bool ActiveCollisions::HasCollisionWithTag(std::string_view tag) const {
    for (int i = 0; i < collisionCount; ++i) {
        engine::GameObject* object = collisions[static_cast<size_t>(i)].gameObject.Get();
        if (object != nullptr && object->CompareTag(tag)) {
            return true;
        }
    }
    return false;
}

void ActiveCollisions::DebugLogContacts() {
    std::string text;
    if (collisionCount == 0) {
        text = "[NONE]";
    } else {
        for (int i = 0; i < collisionCount; ++i) {
            if (engine::GameObject* object = collisions[static_cast<size_t>(i)].gameObject.Get()) {
                text += "[" + object->GetName() + "]     ";
            }
        }
    }
    // The old text starts empty, so a first call without contacts still logs "[NONE]". If entries
    // exist but their objects are all gone, the text is empty instead.
    if (text != oldDebugOutput) {
        engine::Log::Info(text, "at frame:", engine::Time::FrameCount());
    }
    oldDebugOutput = std::move(text);
}

} // namespace DromelX
