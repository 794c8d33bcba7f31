// The physics world's contacts: the material combination and the internal-edge cure Bullet calls back during a
// step, then gathering the touching pairs after it and dispatching collision and trigger enter, stay and exit.

#include "engine/physics/PhysicsWorldImpl.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

const PhysicsMaterial& MaterialOf(const btCollisionObject* object) {
    const auto* info = InfoOf(object);
    const Collider* collider = nullptr;
    if (info) {
        collider = info->collider;
        if (!collider && info->body && info->body->data && !info->body->data->colliders.empty()) {
            collider = info->body->data->colliders.front();
        }
    }
    return collider ? *collider->GetSharedMaterial() : *PhysicsMaterial::Default();
}

btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicsMaterial& ma = MaterialOf(a);
    const PhysicsMaterial& mb = MaterialOf(b);
    return PhysicsMaterial::Combine(ma.GetDynamicFriction(), ma.GetFrictionCombine(), mb.GetDynamicFriction(),
                                    mb.GetFrictionCombine());
}

btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicsMaterial& ma = MaterialOf(a);
    const PhysicsMaterial& mb = MaterialOf(b);
    return PhysicsMaterial::Combine(ma.GetBounciness(), ma.GetBounceCombine(), mb.GetBounciness(),
                                    mb.GetBounceCombine());
}

bool IsTriangleOfMesh(const btCollisionObjectWrapper* wrap) {
    return wrap->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE &&
           wrap->getCollisionObject()->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

void SwapSides(btManifoldPoint& cp) {
    std::swap(cp.m_positionWorldOnA, cp.m_positionWorldOnB);
    std::swap(cp.m_localPointA, cp.m_localPointB);
    cp.m_normalWorldOnB = -cp.m_normalWorldOnB;
}

// Internal-edge cure for triangle meshes. The library's adjustment snaps normals at internal edges to the face
// normal, but the contact point stays off-centre under a spinning ball and still kicks it up at seams. For
// sphere contacts whose normal now equals the face normal, both points are moved under the sphere's centre and
// the distance is recomputed against the face plane.
bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* wrap0, int partId0, int index0,
                  const btCollisionObjectWrapper* wrap1, int partId1, int index1) {
    const bool meshIs1 = IsTriangleOfMesh(wrap1);
    const bool meshIs0 = !meshIs1 && IsTriangleOfMesh(wrap0);
    if (!meshIs0 && !meshIs1) {
        return true;
    }
    const btCollisionObjectWrapper* mesh = meshIs1 ? wrap1 : wrap0;
    const btCollisionObjectWrapper* other = meshIs1 ? wrap0 : wrap1;
    // Only round shapes roll across seams; boxes and hulls keep the raw contacts (the adjustment costs a sixth
    // of a step full of boxes).
    const int otherType = other->getCollisionShape()->getShapeType();
    if (otherType != SPHERE_SHAPE_PROXYTYPE && otherType != CAPSULE_SHAPE_PROXYTYPE) {
        return true;
    }
    // The adjustment expects the mesh as body B (normal pointing from the mesh toward the other body).
    if (meshIs0) {
        SwapSides(cp);
    }
    btAdjustInternalEdgeContacts(cp, mesh, other, meshIs1 ? partId1 : partId0, meshIs1 ? index1 : index0,
                                 BT_TRIANGLE_CONVEX_DOUBLE_SIDED | BT_TRIANGLE_CONCAVE_DOUBLE_SIDED);
    if (otherType == SPHERE_SHAPE_PROXYTYPE) {
        const auto* triangle = static_cast<const btTriangleShape*>(mesh->getCollisionShape());
        btVector3 faceNormal;
        triangle->calcNormal(faceNormal);
        const btTransform& meshTransform = mesh->getWorldTransform();
        faceNormal = meshTransform.getBasis() * faceNormal;
        const btScalar alignment = faceNormal.dot(cp.m_normalWorldOnB);
        if (std::abs(alignment) > btScalar(0.9999)) {
            const btVector3 normal = alignment > 0 ? faceNormal : -faceNormal;
            const btScalar radius = static_cast<const btSphereShape*>(other->getCollisionShape())->getRadius();
            const btVector3 centre = other->getWorldTransform().getOrigin();
            const btVector3 planePoint = meshTransform * triangle->m_vertices1[0];
            const btScalar height = (centre - planePoint).dot(normal);
            cp.m_normalWorldOnB = normal;
            cp.m_positionWorldOnB = centre - normal * height;
            cp.m_positionWorldOnA = centre - normal * radius;
            cp.m_distance1 = height - radius;
            cp.m_localPointB = mesh->getCollisionObject()->getWorldTransform().invXform(cp.m_positionWorldOnB);
            cp.m_localPointA = other->getCollisionObject()->getWorldTransform().invXform(cp.m_positionWorldOnA);
        }
    }
    if (meshIs0) {
        SwapSides(cp);
    }
    return true;
}

} // namespace

void InstallContactCallbacks() {
    gContactAddedCallback = ContactAdded;
    gCalculateCombinedFrictionCallback = CombinedFriction;
    gCalculateCombinedRestitutionCallback = CombinedRestitution;
}

// ---------------------------------------------------------------------------------------------------------------
// Contacts and callbacks

void PhysicsWorldImpl::GatherContacts() {
    pairs.clear();
    points.clear();
    const int manifoldCount = dispatcher->getNumManifolds();
    for (int m = 0; m < manifoldCount; ++m) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const int count = manifold->getNumContacts();
        if (count == 0) {
            continue;
        }
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        const ProxyInfo* info0 = InfoOf(object0);
        const ProxyInfo* info1 = InfoOf(object1);
        if (!info0 || !info1) {
            continue;
        }
        const bool trigger = info0->trigger || info1->trigger;
        const float threshold = trigger ? 0.0f : Physics::CONTACT_OFFSET;
        for (int p = 0; p < count; ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > threshold) {
                continue;
            }
            Collider* c0 = ResolveCollider(object0, point.m_index0);
            Collider* c1 = ResolveCollider(object1, point.m_index1);
            if (!c0 || !c1 || c0 == c1) {
                continue;
            }
            const bool swap = c0->data->id > c1->data->id;
            const uint32_t a = swap ? c1->data->id : c0->data->id;
            const uint32_t b = swap ? c0->data->id : c1->data->id;
            // Points of one pair arrive together (one manifold per pair of shapes), so look at the last pair.
            ContactPair* pair = nullptr;
            for (auto it = pairs.rbegin(); it != pairs.rend() && it - pairs.rbegin() < 4; ++it) {
                if (it->a == a && it->b == b) {
                    pair = &*it;
                    break;
                }
            }
            if (!pair || pair->firstPoint + pair->pointCount != static_cast<int>(points.size())) {
                if (pair) {
                    // Same pair from another manifold: start a new run; runs are merged after sorting.
                    pair = nullptr;
                }
                pairs.push_back({a, b, trigger, static_cast<int>(points.size()), 0});
                pair = &pairs.back();
            }
            PairPoint pp;
            pp.onA = swap ? point.m_positionWorldOnB : point.m_positionWorldOnA;
            pp.onB = swap ? point.m_positionWorldOnA : point.m_positionWorldOnB;
            pp.normalTowardA = swap ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
            pp.distance = point.getDistance();
            points.push_back(pp);
            ++pair->pointCount;
        }
    }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const ContactPair& x, const ContactPair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
    // Duplicate runs of one pair (rare: a pair split over manifolds) keep their points through the first run's
    // count only when adjacent; later runs are dropped from the list but their points stay unused.
    size_t write = 0;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (write > 0 && pairs[write - 1].a == pairs[i].a && pairs[write - 1].b == pairs[i].b) {
            continue;
        }
        pairs[write++] = pairs[i];
    }
    pairs.resize(write);

    // Compare with the previous step.
    events.clear();
    size_t i = 0, j = 0;
    const auto velocityOf = [](Collider* c) {
        Rigidbody* rb = c ? c->data->attached : nullptr;
        return rb && rb->data->body ? rb->data->preStepVelocity : btVector3(0, 0, 0);
    };
    const auto makeEvent = [&](EventKind kind, const ContactPair& pair, int pairIndex) {
        PendingEvent e;
        e.kind = kind;
        e.trigger = pair.trigger;
        FillSide(e.a, pair.a);
        FillSide(e.b, pair.b);
        e.pairIndex = pairIndex;
        e.velocityA = velocityOf(ColliderById(pair.a));
        e.velocityB = velocityOf(ColliderById(pair.b));
        events.push_back(std::move(e));
    };
    while (i < pairs.size() || j < previousPairs.size()) {
        const bool takeNew =
            j >= previousPairs.size() ||
            (i < pairs.size() &&
             (pairs[i].a != previousPairs[j].a ? pairs[i].a < previousPairs[j].a : pairs[i].b <= previousPairs[j].b));
        if (takeNew && j < previousPairs.size() && pairs[i].a == previousPairs[j].a &&
            pairs[i].b == previousPairs[j].b) {
            if (!pairs[i].trigger) {
                makeEvent(EventKind::Stay, pairs[i], static_cast<int>(i));
            }
            ++i;
            ++j;
        } else if (takeNew) {
            makeEvent(EventKind::Enter, pairs[i], static_cast<int>(i));
            ++i;
        } else {
            makeEvent(EventKind::Exit, previousPairs[j], -1);
            ++j;
        }
    }
    previousPairs.assign(pairs.begin(), pairs.end());
}

void PhysicsWorldImpl::FillSide(EventSide& side, uint32_t colliderId) {
    side.colliderId = colliderId;
    Collider* collider = ColliderById(colliderId);
    side.collider = Ref<Collider>(collider);
    if (!collider) {
        side.colliderObject = nullptr;
        side.bodyObject = nullptr;
        return;
    }
    GameObject* object = collider->GetGameObject();
    side.colliderObject = Ref<GameObject>(object);
    Rigidbody* rb = collider->data->attached;
    GameObject* bodyObject = rb ? rb->GetGameObject() : nullptr;
    side.bodyObject = bodyObject && bodyObject != object ? Ref<GameObject>(bodyObject) : Ref<GameObject>();
}

void PhysicsWorldImpl::QueueExitsFor(uint32_t colliderId) {
    size_t write = 0;
    for (size_t i = 0; i < previousPairs.size(); ++i) {
        const ContactPair& pair = previousPairs[i];
        if (pair.a != colliderId && pair.b != colliderId) {
            previousPairs[write++] = pair;
            continue;
        }
        PendingEvent e;
        e.kind = EventKind::Exit;
        e.trigger = pair.trigger;
        FillSide(e.a, pair.a);
        FillSide(e.b, pair.b);
        pendingExits.push_back(std::move(e));
    }
    previousPairs.resize(write);
}

void PhysicsWorldImpl::DispatchEvents() {
    // Exits of colliders removed since the last step come first; the list is swapped out because callbacks may
    // remove more colliders (those exits go out after the next step).
    std::vector<PendingEvent> exits;
    exits.swap(pendingExits);
    for (const PendingEvent& e : exits) {
        Deliver(e.a, e.b, e, true);
        Deliver(e.b, e.a, e, false);
    }
    exits.clear();
    if (pendingExits.empty()) {
        pendingExits.swap(exits); // keep the capacity
    }
    for (size_t k = 0; k < events.size(); ++k) {
        const PendingEvent& e = events[k];
        Deliver(e.a, e.b, e, true);
        Deliver(e.b, e.a, e, false);
    }
}

void PhysicsWorldImpl::Deliver(const EventSide& receiver, const EventSide& other, const PendingEvent& event,
                               bool receiverIsA) {
    GameObject* receiverObject = receiver.colliderObject.Get();
    GameObject* receiverBodyObject = receiver.bodyObject.Get();
    if (!receiverObject && !receiverBodyObject) {
        return;
    }
    // Exits also name colliders that were disabled (alive, no longer registered); destroyed ones read null.
    Collider* otherCollider = other.collider.Get();
    if (event.kind != EventKind::Exit && (!ColliderById(other.colliderId) || !ColliderById(receiver.colliderId))) {
        return; // one side went away during this step's callbacks: its exit follows
    }
    const auto forEachLiveComponent = [](GameObject* object, const auto& call) {
        if (!object || !object->ActiveInHierarchy()) {
            return;
        }
        const Ref<GameObject> guard(object);
        for (int i = 0; guard.Get() && i < object->ComponentCount(); ++i) {
            Component* component = object->GetComponentAt(i);
            if (component && component->IsLive()) {
                call(*component);
            }
        }
    };
    if (event.trigger) {
        if (!otherCollider) {
            // A trigger exit needs the other collider: a destroyed one reports nothing.
            return;
        }
        const auto call = [&](Component& component) {
            if (event.kind == EventKind::Enter) {
                component.OnTriggerEnter(*otherCollider);
            } else if (event.kind == EventKind::Exit) {
                component.OnTriggerExit(*otherCollider);
            }
        };
        forEachLiveComponent(receiverObject, call);
        forEachLiveComponent(receiverBodyObject, call);
        return;
    }
    Collision& c = scratchCollision;
    c.collider = otherCollider;
    c.gameObject = other.colliderObject.Get();
    c.rigidbody = otherCollider ? otherCollider->data->attached : nullptr;
    c.contacts.clear();
    if (event.pairIndex >= 0) {
        const ContactPair& pair = pairs[static_cast<size_t>(event.pairIndex)];
        for (int p = 0; p < pair.pointCount; ++p) {
            const PairPoint& pp = points[static_cast<size_t>(pair.firstPoint + p)];
            ContactPoint cp;
            cp.point = FromBt((pp.onA + pp.onB) * 0.5f);
            cp.normal = FromBt(receiverIsA ? pp.normalTowardA : -pp.normalTowardA);
            cp.separation = pp.distance;
            c.contacts.push_back(cp);
        }
    }
    const btVector3 own = receiverIsA ? event.velocityA : event.velocityB;
    const btVector3 theirs = receiverIsA ? event.velocityB : event.velocityA;
    c.relativeVelocity = FromBt(theirs - own);
    const Collision& collision = c;
    const auto call = [&](Component& component) {
        switch (event.kind) {
        case EventKind::Enter:
            component.OnCollisionEnter(collision);
            break;
        case EventKind::Stay:
            component.OnCollisionStay(collision);
            break;
        case EventKind::Exit:
            component.OnCollisionExit(collision);
            break;
        }
    };
    forEachLiveComponent(receiverObject, call);
    forEachLiveComponent(receiverBodyObject, call);
}

} // namespace engine::detail
