// Scene queries of the physics world: rays, sphere sweeps and sphere overlaps, with layer masks and trigger
// filtering. Every query works on caller buffers and kept scratch space, so none allocates in steady state.

#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace engine::detail {

namespace {

/// Longest ray or sweep, metres: the library's bounds arithmetic loses all precision on astronomic rays.
constexpr float MAX_QUERY_DISTANCE = 100000.0f;

const ProxyInfo* InfoOf(const btCollisionObject* object) {
    return static_cast<const ProxyInfo*>(object->getUserPointer());
}

// Coarse filter on a whole collision object, run before its shape is tested. Layers are left to
// ColliderMatches, which knows the single collider that was hit. Objects without a ProxyInfo or
// with detect off are hidden from every query here.
bool ObjectMayMatch(const btCollisionObject* object, QueryTriggerInteraction triggers) {
    const ProxyInfo* info = InfoOf(object);
    if (!info || !info->detect) {
        return false;
    }
    return !(info->trigger && triggers == QueryTriggerInteraction::Ignore);
}

// Fine filter on the collider resolved from a hit. For layer 8 and mask 0x100 the shift leaves 1,
// so it matches. The layer must be 0 to 31, because shifting a 32-bit value further is undefined.
bool ColliderMatches(const Collider* collider, uint32_t mask, QueryTriggerInteraction triggers) {
    if (!collider) {
        return false;
    }
    if (collider->IsTrigger() && triggers == QueryTriggerInteraction::Ignore) {
        return false;
    }
    return (mask >> collider->GetGameObject()->GetLayer()) & 1u;
}

// Bullet passes the child index of a compound shape in the same field as the triangle index of a
// mesh, so the meaning depends on the shape that was hit. -1 stands for no shape information.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// Keeps the nearest accepted hit. Lowering m_closestHitFraction, which starts at 1 (the ray's
// end), also lets Bullet skip whatever lies farther away.
struct ClosestRay : btCollisionWorld::RayResultCallback {
    const PhysicsWorldImpl& world;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
    int triangle = -1;

    ClosestRay(const PhysicsWorldImpl& world, uint32_t mask, QueryTriggerInteraction triggers)
        : world(world), mask(mask), triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayMatch(static_cast<const btCollisionObject*>(proxy->m_clientObject), triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet does not report hits in order of distance, so farther ones are dropped here. On a
        // tie the first one reported stays.
        if (result.m_hitFraction >= m_closestHitFraction) {
            return m_closestHitFraction;
        }
        Collider* hit = world.ResolveCollider(result.m_collisionObject, ChildIndex(result.m_localShapeInfo));
        // Returning the unchanged fraction keeps the ray open, so a collider on a masked-out layer
        // does not hide one behind it.
        if (!ColliderMatches(hit, mask, triggers)) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider = hit;
        // A local normal needs only the object's rotation; applying the full transform would add
        // its position to a direction.
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Only a mesh collider gets a triangle number; for other kinds the field may hold a
        // compound child index.
        triangle = result.m_localShapeInfo && collider->GetKind() == ColliderKind::Mesh
                       ? result.m_localShapeInfo->m_triangleIndex
                       : -1;
        return m_closestHitFraction;
    }
};

// Collects hits straight into the caller's buffer, one slot per collider. It never lowers
// m_closestHitFraction, because that would make Bullet skip the farther hits that are wanted too.
struct AllRay : btCollisionWorld::RayResultCallback {
    const PhysicsWorldImpl& world;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    RaycastHit* results;
    int capacity;
    int count = 0;
    btVector3 from, to;
    float length;

    AllRay(const PhysicsWorldImpl& world, uint32_t mask, QueryTriggerInteraction triggers, RaycastHit* results,
           int capacity, btVector3 from, btVector3 to, float length)
        : world(world), mask(mask), triggers(triggers), results(results), capacity(capacity), from(from), to(to),
          length(length) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayMatch(static_cast<const btCollisionObject*>(proxy->m_clientObject), triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        Collider* hit = world.ResolveCollider(result.m_collisionObject, ChildIndex(result.m_localShapeInfo));
        if (!ColliderMatches(hit, mask, triggers)) {
            return m_closestHitFraction;
        }
        m_collisionObject = result.m_collisionObject;
        // The fraction runs from 0 to 1 over the whole ray: 0.25 of a 40 m ray is a hit at 10 m.
        const float distance = result.m_hitFraction * length;
        // One hit per collider (a ray along a mesh edge touches two triangles): keep the nearest.
        int slot = -1;
        for (int i = 0; i < count; ++i) {
            if (results[i].collider == hit) {
                // -2 means the stored hit is at least as near, so the new one is dropped. An index
                // means that slot is overwritten in place and count stays the same. -1 is left
                // when the collider has no slot yet.
                slot = results[i].distance <= distance ? -2 : i;
                break;
            }
        }
        if (slot == -2) {
            return m_closestHitFraction;
        }
        if (slot < 0) {
            if (count < capacity) {
                slot = count++;
            } else {
                // Full: replace the farthest when this one is nearer.
                int farthest = 0;
                // The buffer is unsorted until RaycastAll sorts it, so the farthest entry takes a
                // full scan. With two slots holding 3 m and 8 m, a hit at 5 m replaces the 8 m one
                // and a hit at 9 m is dropped.
                for (int i = 1; i < count; ++i) {
                    if (results[i].distance > results[farthest].distance) {
                        farthest = i;
                    }
                }
                if (results[farthest].distance <= distance) {
                    return m_closestHitFraction;
                }
                slot = farthest;
            }
        }
        RaycastHit& h = results[slot];
        h.collider = hit;
        h.rigidbody = hit->data->attached;
        h.distance = distance;
        h.point = FromBt(from.lerp(to, result.m_hitFraction));
        const btVector3 n = normalInWorldSpace
                                ? result.m_hitNormalLocal
                                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        h.normal = FromBt(n.normalized());
        h.triangleIndex = result.m_localShapeInfo && hit->GetKind() == ColliderKind::Mesh
                              ? result.m_localShapeInfo->m_triangleIndex
                              : -1;
        return m_closestHitFraction;
    }
};

// The sweep counterpart of ClosestRay: keeps the nearest accepted contact and shortens the sweep
// as it goes.
struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorldImpl& world;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    Collider* collider = nullptr;
    btVector3 point{0, 0, 0}, normal{0, 0, 0};

    ClosestSweep(const PhysicsWorldImpl& world, uint32_t mask, QueryTriggerInteraction triggers)
        : world(world), mask(mask), triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayMatch(static_cast<const btCollisionObject*>(proxy->m_clientObject), triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // A shape overlapped at the start is not a hit of the sweep.
        if (result.m_hitFraction <= 0 || result.m_hitFraction >= m_closestHitFraction) {
            return m_closestHitFraction;
        }
        Collider* hit = world.ResolveCollider(result.m_hitCollisionObject, ChildIndex(result.m_localShapeInfo));
        if (!ColliderMatches(hit, mask, triggers)) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        collider = hit;
        // Despite its name, Bullet fills this field with a world position in a convex sweep, so
        // unlike the normal it needs no conversion.
        point = result.m_hitPointLocal;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }
};

// Gathers the objects whose broadphase bounds meet the query volume. This is only a box test, so
// OverlapSphere still runs an exact contact test on each candidate.
struct CandidateCollector : btDbvt::ICollide {
    std::vector<btCollisionObject*>& out;
    explicit CandidateCollector(std::vector<btCollisionObject*>& out) : out(out) {}
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
        out.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
};

// Turns the contact points between the query sphere and one candidate into colliders. count is a
// reference to the caller's counter, so the capacity limit and the duplicate check span all
// candidates of a query.
struct OverlapResults : btCollisionWorld::ContactResultCallback {
    const PhysicsWorldImpl& world;
    const btCollisionObject* candidate;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    Collider** results;
    int capacity;
    int& count;

    OverlapResults(const PhysicsWorldImpl& world, const btCollisionObject* candidate, uint32_t mask,
                   QueryTriggerInteraction triggers, Collider** results, int capacity, int& count)
        : world(world), candidate(candidate), mask(mask), triggers(triggers), results(results), capacity(capacity),
          count(count) {}

    // OverlapSphere has already filtered the candidate, and overriding this switches off the
    // collision group test of the base class.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet also reports points that are still slightly apart. A positive distance is a gap,
        // while zero or less is touching or overlapping and counts.
        if (cp.getDistance() > 0 || count >= capacity) {
            return 0;
        }
        // Bullet may pass the pair in either order, so the side holding the candidate is looked up
        // first; the index of the other side would belong to the query sphere.
        const bool candidateIs0 = wrap0->getCollisionObject() == candidate;
        Collider* hit = world.ResolveCollider(candidate, candidateIs0 ? index0 : index1);
        if (!ColliderMatches(hit, mask, triggers)) {
            return 0;
        }
        // One collider can produce several contact points, and a compound object can hold several
        // colliders, so every earlier result is compared.
        for (int i = 0; i < count; ++i) {
            if (results[i] == hit) {
                return 0;
            }
        }
        results[count++] = hit;
        return 0;
    }
};

} // namespace

// Finds the nearest hit with ClosestRay and turns its fraction back into metres and a world point.
// On a miss hit is left untouched. SyncStructure runs before Bullet is asked, as in the other
// queries below.
bool PhysicsWorldImpl::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t mask,
                               QueryTriggerInteraction triggers) {
    SyncStructure();
    // The default maxDistance of 1e30 becomes 100000 m here. The same length builds the end point
    // and scales the fraction, so a fraction of 0.002 reads as 200 m; using maxDistance for either
    // would give wrong distances.
    const float length = std::min(maxDistance, MAX_QUERY_DISTANCE);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction.Normalized() * length);
    ClosestRay callback(*this, mask, triggers);
    world->rayTest(from, to, callback);
    if (!callback.collider) {
        return false;
    }
    hit.collider = callback.collider;
    hit.rigidbody = callback.collider->data->attached;
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = FromBt(from.lerp(to, callback.m_closestHitFraction));
    hit.normal = FromBt(callback.normal.normalized());
    hit.triangleIndex = callback.triangle;
    return true;
}

// Fills results with at most capacity hits, one per collider. When more colliders are hit, the
// nearest ones are kept, and the return value tells how many entries are valid.
int PhysicsWorldImpl::RaycastAll(Vector3 origin, Vector3 direction, RaycastHit* results, int capacity,
                                 float maxDistance, uint32_t mask, QueryTriggerInteraction triggers) {
    SyncStructure();
    const float length = std::min(maxDistance, MAX_QUERY_DISTANCE);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction.Normalized() * length);
    AllRay callback(*this, mask, triggers, results, capacity, from, to, length);
    world->rayTest(from, to, callback);
    // AllRay fills slots in the order Bullet reports them, so sorting waits until the set is
    // complete. Only the first count entries are touched.
    std::sort(results, results + callback.count,
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return callback.count;
}

// Sweeps the shared querySphere, whose radius must be set before each use because OverlapSphere
// changes it too. On a miss hit is left untouched.
bool PhysicsWorldImpl::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                                  uint32_t mask, QueryTriggerInteraction triggers) {
    SyncStructure();
    const float length = std::min(maxDistance, MAX_QUERY_DISTANCE);
    querySphere.setUnscaledRadius(radius);
    // Both ends have no rotation, since turning a sphere changes nothing; only the position is
    // swept.
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction.Normalized() * length));
    ClosestSweep callback(*this, mask, triggers);
    world->convexSweepTest(&querySphere, from, to, callback, 0.0f);
    if (!callback.collider) {
        return false;
    }
    hit.collider = callback.collider;
    hit.rigidbody = callback.collider->data->attached;
    // This is how far the sphere's centre travelled, not the distance from origin to the touched
    // point. A sphere of radius 0.5 sent straight at a wall 10 m away reports about 9.5.
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = FromBt(callback.point);
    hit.normal = FromBt(callback.normal.normalized());
    hit.triangleIndex = -1;
    return true;
}

// Works in two passes: the broadphase trees give candidates by bounding box, then a contact test
// against queryObject confirms each one. queryObject, queryStack and queryCandidates are members
// reused between calls, which saves allocations but means one query must finish before the next
// starts.
int PhysicsWorldImpl::OverlapSphere(Vector3 center, float radius, Collider** results, int capacity, uint32_t mask,
                                    QueryTriggerInteraction triggers) {
    SyncStructure();
    querySphere.setUnscaledRadius(radius);
    queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    const btVector3 c = ToBt(center);
    const btVector3 r(radius, radius, radius);
    // The box around the sphere: centre (0, 1, 0) with radius 2 gives (-2, -1, -2) to (2, 3, 2).
    // Its corners reach outside the sphere, hence the exact test later.
    const btDbvtVolume volume = btDbvtVolume::FromMM(c - r, c + r);
    queryCandidates.clear();
    CandidateCollector collector(queryCandidates);
    // Bullet's dynamic tree broadphase keeps moving and resting proxies in two separate trees, so
    // both must be searched. An empty tree has a null root.
    for (btDbvt& set : broadphase->m_sets) {
        if (set.m_root) {
            set.collideTVNoStackAlloc(set.m_root, volume, queryStack, collector);
        }
    }
    int count = 0;
    for (btCollisionObject* candidate : queryCandidates) {
        // A full buffer ends the search, so the remaining candidates are not tested and the return
        // value never exceeds capacity.
        if (count >= capacity) {
            break;
        }
        if (!ObjectMayMatch(candidate, triggers)) {
            continue;
        }
        // Each candidate gets a fresh callback, since it must know which side of the pair to
        // resolve; the running count carries over by reference.
        OverlapResults callback(*this, candidate, mask, triggers, results, capacity, count);
        world->contactPairTest(&queryObject, candidate, callback);
    }
    return count;
}

} // namespace engine::detail
