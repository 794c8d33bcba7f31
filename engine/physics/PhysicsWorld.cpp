#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

PhysicsWorld* currentWorld = nullptr;

// Components enabled while no world exists; the next world adopts them in this order.
std::vector<Collider*> waitingColliders;
std::vector<Rigidbody*> waitingBodies;
std::vector<HingeJoint*> waitingHinges;

template <typename T> void EraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

const detail::ProxyInfo* InfoOf(const btCollisionObject* object) {
    return static_cast<const detail::ProxyInfo*>(object->getUserPointer());
}

// The layer matrix lives in Physics.cpp; the filter reads it through this.
bool LayersCollide(int a, int b) {
    return !Physics::GetIgnoreLayerCollision(a, b);
}

// Pairs that may touch: layers meet, both detect collisions, not two parts of one body, and for solid pairs at
// least one dynamic body (triggers: at least one rigid body, kinematic ones included).
struct LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* a = InfoOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        const auto* b = InfoOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        if (!a || !b) {
            return true; // query objects
        }
        if (!a->detect || !b->detect) {
            return false;
        }
        if (a->attached && a->attached == b->attached) {
            return false;
        }
        if (!LayersCollide(a->layer, b->layer)) {
            return false;
        }
        if (a->trigger || b->trigger) {
            return a->attached || b->attached;
        }
        return a->dynamic || b->dynamic;
    }
};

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

void InstallGlobalCallbacks() {
    gContactAddedCallback = ContactAdded;
    gCalculateCombinedFrictionCallback = CombinedFriction;
    gCalculateCombinedRestitutionCallback = CombinedRestitution;
}

Vector3 AbsScale(Vector3 s) {
    return {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
}

bool SameTransform(const btTransform& a, const btTransform& b) {
    const btScalar eps = 1e-6f;
    return (a.getOrigin() - b.getOrigin()).length2() < eps * eps &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) < eps;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// PhysicsWorld

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<detail::PhysicsWorldImpl>(*this)) {
    currentWorld = this;
    for (Rigidbody* body : std::exchange(waitingBodies, {})) {
        impl->AddRigidbody(*body);
    }
    for (Collider* collider : std::exchange(waitingColliders, {})) {
        impl->AddCollider(*collider);
    }
    for (HingeJoint* joint : std::exchange(waitingHinges, {})) {
        impl->AddHinge(*joint);
    }
}

PhysicsWorld::~PhysicsWorld() {
    impl.reset();
    if (currentWorld == this) {
        currentWorld = nullptr;
    }
}

PhysicsWorld* PhysicsWorld::Current() {
    return currentWorld;
}

void PhysicsWorld::OnFixedStep(float dt) {
    impl->Step(dt);
}

long long PhysicsWorld::StepCount() const {
    return impl->StepCount();
}

namespace detail {

// ---------------------------------------------------------------------------------------------------------------
// Registration

PhysicsWorldImpl* PhysicsWorldImpl::CurrentImpl() {
    return currentWorld ? &currentWorld->Impl() : nullptr;
}

void PhysicsWorldImpl::Join(Collider& collider) {
    if (auto* w = CurrentImpl()) {
        w->AddCollider(collider);
    } else if (std::find(waitingColliders.begin(), waitingColliders.end(), &collider) == waitingColliders.end()) {
        waitingColliders.push_back(&collider);
    }
}

void PhysicsWorldImpl::Leave(Collider& collider) {
    EraseValue(waitingColliders, &collider);
    if (auto* w = CurrentImpl()) {
        w->RemoveCollider(collider);
    }
}

void PhysicsWorldImpl::Join(Rigidbody& body) {
    if (auto* w = CurrentImpl()) {
        w->AddRigidbody(body);
    } else if (std::find(waitingBodies.begin(), waitingBodies.end(), &body) == waitingBodies.end()) {
        waitingBodies.push_back(&body);
    }
}

void PhysicsWorldImpl::Leave(Rigidbody& body) {
    EraseValue(waitingBodies, &body);
    if (auto* w = CurrentImpl()) {
        w->RemoveRigidbody(body);
    }
}

void PhysicsWorldImpl::Join(HingeJoint& joint) {
    if (auto* w = CurrentImpl()) {
        w->AddHinge(joint);
    } else if (std::find(waitingHinges.begin(), waitingHinges.end(), &joint) == waitingHinges.end()) {
        waitingHinges.push_back(&joint);
    }
}

void PhysicsWorldImpl::Leave(HingeJoint& joint) {
    EraseValue(waitingHinges, &joint);
    if (auto* w = CurrentImpl()) {
        w->RemoveHinge(joint);
    }
}

PhysicsWorldImpl::PhysicsWorldImpl(PhysicsWorld& owner) : owner(owner) {
    InstallGlobalCallbacks();
    btDefaultCollisionConstructionInfo construction;
    construction.m_customCollisionAlgorithmMaxElementSize = static_cast<int>(sizeof(BoxMeshAlgorithm));
    configuration = std::make_unique<btDefaultCollisionConfiguration>(construction);
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE, &boxMeshCreate);
    dispatcher->registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &meshBoxCreate);
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<SteppedWorld>(dispatcher.get(), broadphase.get(), solver.get(), configuration.get());
    filter = std::make_unique<LayerFilter>();
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    world->setGravity(ToBt(Physics::Gravity()));
    world->setForceUpdateAllAabbs(false);
    // Bounces start at 1 m/s of approach speed, below which contacts rest.
    world->getSolverInfo().m_restitutionVelocityThreshold = 1.0f;
    queryObject.setCollisionShape(&querySphere);
    queryStack.reserve(128);
    queryCandidates.reserve(256);
    pairs.reserve(256);
    previousPairs.reserve(256);
    points.reserve(1024);
    events.reserve(256);
    pendingExits.reserve(64);
    scratchCollision.contacts.reserve(16);
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    // Components outlive the world in some orders of teardown: detach them and send them back to waiting.
    for (HingeJoint* joint : hinges) {
        DestroyHinge(*joint);
        joint->data->registered = false;
        waitingHinges.push_back(joint);
    }
    for (Collider* collider : colliders) {
        RemoveStandalone(*collider);
        collider->data->registered = false;
        collider->data->attached = nullptr;
        collider->data->childIndex = -1;
        collider->data->id = 0;
        waitingColliders.push_back(collider);
    }
    for (Rigidbody* body : bodies) {
        if (body->data->inWorld) {
            world->removeRigidBody(body->data->body.get());
        }
        body->data->inWorld = false;
        body->data->registered = false;
        body->data->colliders.clear();
        body->data->body->setCollisionShape(&body->data->emptyShape);
        body->data->compound.reset();
        body->data->shapeDirty = true;
        waitingBodies.push_back(body);
    }
}

void PhysicsWorldImpl::AddCollider(Collider& collider) {
    auto& d = *collider.data;
    if (d.registered) {
        return;
    }
    d.registered = true;
    d.id = nextId++;
    d.gameObject = Ref<GameObject>(collider.GetGameObject());
    d.shapeDirty = true;
    d.transformVersion = ~0ull;
    colliders.push_back(&collider);
    colliderById[d.id] = &collider;
    structureDirty = true;
}

void PhysicsWorldImpl::RemoveCollider(Collider& collider) {
    auto& d = *collider.data;
    if (!d.registered) {
        return;
    }
    QueueExitsFor(d.id);
    RemoveStandalone(collider);
    if (d.attached) {
        // Out of the body's list at once: the body may go before the next step rebuilds the list, and the
        // collider's memory with its object.
        EraseValue(d.attached->data->colliders, &collider);
        MarkBodyDirty(*d.attached);
    }
    d.attached = nullptr;
    d.childIndex = -1;
    colliderById.erase(d.id);
    EraseValue(colliders, &collider);
    d.registered = false;
    d.id = 0;
    structureDirty = true;
}

void PhysicsWorldImpl::AddRigidbody(Rigidbody& rb) {
    auto& d = *rb.data;
    if (d.registered) {
        return;
    }
    d.registered = true;
    d.id = nextId++;
    d.gameObject = Ref<GameObject>(rb.GetGameObject());
    d.info = ProxyInfo{};
    d.info.body = &rb;
    d.info.attached = &rb;
    btRigidBody::btRigidBodyConstructionInfo ci(rb.mass, nullptr, &d.emptyShape);
    d.body = std::make_unique<btRigidBody>(ci);
    d.body->setUserPointer(&d.info);
    d.body->setWorldTransform(BodyFrame(rb));
    d.body->setInterpolationWorldTransform(d.body->getWorldTransform());
    d.shapeDirty = true;
    d.transformVersion = rb.GetTransform()->ChangeVersion();
    bodies.push_back(&rb);
    structureDirty = true;
    for (HingeJoint* joint : hinges) {
        joint->data->dirty = true;
    }
}

void PhysicsWorldImpl::RemoveRigidbody(Rigidbody& rb) {
    auto& d = *rb.data;
    if (!d.registered) {
        return;
    }
    for (HingeJoint* joint : hinges) {
        if (joint->data->bodyA == &rb || joint->data->bodyB == &rb) {
            DestroyHinge(*joint);
            joint->data->dirty = true;
        }
    }
    if (d.inWorld) {
        world->removeRigidBody(d.body.get());
        d.inWorld = false;
    }
    for (Collider* collider : d.colliders) {
        collider->data->attached = nullptr;
        collider->data->childIndex = -1;
        collider->data->shapeDirty = true;
    }
    for (Collider* collider : colliders) {
        if (collider->data->attached == &rb) {
            collider->data->attached = nullptr; // triggers attached to this body
            collider->data->shapeDirty = true;
        }
    }
    d.colliders.clear();
    d.body.reset();
    d.compound.reset();
    EraseValue(bodies, &rb);
    d.registered = false;
    d.id = 0;
    structureDirty = true;
}

void PhysicsWorldImpl::AddHinge(HingeJoint& joint) {
    if (joint.data->registered) {
        return;
    }
    joint.data->registered = true;
    joint.data->dirty = true;
    hinges.push_back(&joint);
    structureDirty = true;
}

void PhysicsWorldImpl::RemoveHinge(HingeJoint& joint) {
    if (!joint.data->registered) {
        return;
    }
    DestroyHinge(joint);
    EraseValue(hinges, &joint);
    joint.data->registered = false;
}

void PhysicsWorldImpl::MarkColliderShapeDirty(Collider& collider) {
    collider.data->shapeDirty = true;
    if (collider.data->attached) {
        collider.data->attached->data->shapeDirty = true;
    }
    structureDirty = true;
}

void PhysicsWorldImpl::MarkBodyDirty(Rigidbody& body) {
    if (body.data->registered) {
        body.data->shapeDirty = true;
        structureDirty = true;
    }
}

Collider* PhysicsWorldImpl::ColliderById(uint32_t id) const {
    const auto it = colliderById.find(id);
    return it == colliderById.end() ? nullptr : it->second;
}

Collider* PhysicsWorldImpl::ResolveCollider(const btCollisionObject* object, int childIndex) const {
    const ProxyInfo* info = InfoOf(object);
    if (!info) {
        return nullptr;
    }
    if (info->collider) {
        return info->collider;
    }
    if (info->body) {
        const auto& list = info->body->data->colliders;
        if (list.empty()) {
            return nullptr;
        }
        if (!info->body->data->usesCompound) {
            return list.front();
        }
        if (childIndex >= 0 && childIndex < static_cast<int>(list.size())) {
            return list[static_cast<size_t>(childIndex)];
        }
        return list.front();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Frames and shapes

btTransform PhysicsWorldImpl::ColliderFrame(const Collider& collider) {
    const Transform* t = collider.GetTransform();
    const Quaternion rotation = t->GetRotation();
    const Vector3 position = t->GetPosition() + rotation * Vector3::Scale(t->GetLossyScale(), collider.GetCenter());
    return btTransform(ToBt(rotation), ToBt(position));
}

btTransform PhysicsWorldImpl::BodyFrame(const Rigidbody& body) {
    const Transform* t = body.GetTransform();
    const Quaternion rotation = t->GetRotation();
    return btTransform(ToBt(rotation), ToBt(t->GetPosition() + rotation * body.data->comLocal));
}

void PhysicsWorldImpl::BuildShape(Collider& collider) {
    auto& d = *collider.data;
    const Vector3 scale = AbsScale(collider.GetTransform()->GetLossyScale());
    d.builtScale = scale;
    d.shape.reset();
    d.meshArray.reset();
    d.infoMap.reset();
    const float maxScale = std::max({scale.x, scale.y, scale.z});
    switch (collider.GetKind()) {
    case ColliderKind::Sphere: {
        const float r = std::max(static_cast<SphereCollider&>(collider).GetRadius() * maxScale, 1e-4f);
        d.shape = std::make_unique<btSphereShape>(r);
        d.volume = 4.0f / 3.0f * SIMD_PI * r * r * r;
        break;
    }
    case ColliderKind::Box: {
        const Vector3 half = Vector3::Scale(static_cast<BoxCollider&>(collider).GetSize(), scale) * 0.5f;
        const btVector3 h(std::max(half.x, 1e-4f), std::max(half.y, 1e-4f), std::max(half.z, 1e-4f));
        auto box = std::make_unique<btBoxShape>(h);
        // The library rounds box corners by its margin: keep it small against thin boxes.
        box->setMargin(std::min(0.04f, 0.1f * h.minAxis() == 0 ? 0.04f : 0.1f * h[h.minAxis()]));
        d.volume = 8.0f * h.x() * h.y() * h.z();
        d.shape = std::move(box);
        break;
    }
    case ColliderKind::Capsule: {
        auto& capsule = static_cast<CapsuleCollider&>(collider);
        const int axis = capsule.GetDirection();
        const float axisScale = axis == 0 ? scale.x : axis == 1 ? scale.y : scale.z;
        const float radialScale = axis == 0   ? std::max(scale.y, scale.z)
                                  : axis == 1 ? std::max(scale.x, scale.z)
                                              : std::max(scale.x, scale.y);
        const float r = std::max(capsule.GetRadius() * radialScale, 1e-4f);
        const float cylinder = std::max(capsule.GetHeight() * axisScale - 2.0f * r, 0.0f);
        if (axis == 0) {
            d.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
        } else if (axis == 2) {
            d.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        } else {
            d.shape = std::make_unique<btCapsuleShape>(r, cylinder);
        }
        d.volume = SIMD_PI * r * r * (cylinder + 4.0f / 3.0f * r);
        break;
    }
    case ColliderKind::Mesh: {
        auto& mesh = static_cast<MeshCollider&>(collider);
        const auto& vertices = mesh.GetVertices();
        const auto& indices = mesh.GetIndices();
        if (vertices.empty() || indices.size() < 3) {
            d.shape = std::make_unique<btEmptyShape>();
            d.volume = 0.0f;
            break;
        }
        if (mesh.IsConvex()) {
            auto hull = std::make_unique<btConvexHullShape>();
            for (const Vector3& v : vertices) {
                hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
            }
            hull->recalcLocalAabb();
            hull->optimizeConvexHull();
            d.shape = std::move(hull);
        } else {
            d.meshVertices.resize(vertices.size() * 3);
            for (size_t i = 0; i < vertices.size(); ++i) {
                d.meshVertices[i * 3 + 0] = vertices[i].x * scale.x;
                d.meshVertices[i * 3 + 1] = vertices[i].y * scale.y;
                d.meshVertices[i * 3 + 2] = vertices[i].z * scale.z;
            }
            d.meshIndices.assign(indices.begin(), indices.end());
            d.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(d.meshIndices.size() / 3), d.meshIndices.data(), static_cast<int>(3 * sizeof(int)),
                static_cast<int>(vertices.size()), d.meshVertices.data(), static_cast<int>(3 * sizeof(float)));
            auto shape = std::make_unique<btBvhTriangleMeshShape>(d.meshArray.get(), true, true);
            auto edges = std::make_unique<MeshEdgeInfo>();
            btGenerateInternalEdgeInfo(shape.get(), edges.get());
            edges->ClassifyTriangles(static_cast<int>(d.meshIndices.size() / 3));
            d.infoMap = std::move(edges);
            d.shape = std::move(shape);
        }
        btVector3 lo, hi;
        d.shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 size = hi - lo;
        d.volume = std::max(size.x() * size.y() * size.z(), 1e-6f);
        break;
    }
    }
    // Inertia per kilogram: the library's formulas where exact (sphere, box), the bounding box otherwise.
    if (collider.GetKind() == ColliderKind::Sphere || collider.GetKind() == ColliderKind::Box ||
        collider.GetKind() == ColliderKind::Capsule) {
        d.shape->calculateLocalInertia(1.0f, d.unitInertia);
    } else {
        btVector3 lo, hi;
        d.shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 s = hi - lo;
        d.unitInertia =
            btVector3(s.y() * s.y() + s.z() * s.z(), s.x() * s.x() + s.z() * s.z(), s.x() * s.x() + s.y() * s.y()) /
            12.0f;
    }
    d.shapeDirty = false;
}

void PhysicsWorldImpl::UpdateProxyInfo(Collider& collider) {
    auto& d = *collider.data;
    d.info.collider = &collider;
    d.info.body = nullptr;
    d.info.attached = d.attached;
    d.info.layer = collider.GetGameObject()->GetLayer();
    d.info.trigger = collider.IsTrigger();
    d.info.dynamic = d.attached && !d.attached->IsKinematic();
    d.info.detect = !d.attached || d.attached->GetDetectCollisions();
}

void PhysicsWorldImpl::UpdateProxyInfo(Rigidbody& body) {
    auto& d = *body.data;
    d.info.collider = nullptr;
    d.info.body = &body;
    d.info.attached = &body;
    d.info.layer = body.GetGameObject()->GetLayer();
    d.info.trigger = false;
    d.info.dynamic = !body.IsKinematic();
    d.info.detect = body.GetDetectCollisions();
}

void PhysicsWorldImpl::PlaceStandalone(Collider& collider) {
    auto& d = *collider.data;
    if (d.standalone) {
        world->removeCollisionObject(d.standalone.get());
    } else {
        d.standalone = std::make_unique<btCollisionObject>();
    }
    UpdateProxyInfo(collider);
    btCollisionObject& object = *d.standalone;
    object.setCollisionShape(d.shape.get());
    object.setUserPointer(&d.info);
    object.setWorldTransform(ColliderFrame(collider));
    int flags = d.attached ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.IsTrigger()) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    if (d.infoMap) {
        flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    }
    object.setCollisionFlags(flags);
    const PhysicsMaterial& material = *collider.GetSharedMaterial();
    object.setFriction(material.GetDynamicFriction());
    object.setRestitution(material.GetBounciness());
    // Static objects sleep so that their bounds are not recomputed every step; moves update them explicitly.
    object.forceActivationState(d.attached ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    world->addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    d.transformVersion = collider.GetTransform()->ChangeVersion();
}

void PhysicsWorldImpl::RemoveStandalone(Collider& collider) {
    auto& d = *collider.data;
    if (d.standalone) {
        world->removeCollisionObject(d.standalone.get());
        d.standalone.reset();
    }
}

void PhysicsWorldImpl::RebuildBody(Rigidbody& rb) {
    auto& d = *rb.data;
    btRigidBody& body = *d.body;
    if (d.inWorld) {
        world->removeRigidBody(&body);
        d.inWorld = false;
    }
    const Transform* t = rb.GetTransform();
    const Quaternion objectRotation = t->GetRotation();
    const Vector3 objectPosition = t->GetPosition();
    // Keep the simulated pose: the transform may lag behind a teleport made through the body.
    const btTransform previousFrame = body.getWorldTransform();
    const bool keepPose = d.compound || !d.colliders.empty();
    (void)previousFrame;
    (void)keepPose;

    // Centre of mass: volume-weighted centres of the colliders unless set.
    const Quaternion inverseRotation = Quaternion::Inverse(objectRotation);
    float totalVolume = 0.0f;
    Vector3 weighted;
    std::vector<btTransform> frames; // collider frames in the object's unscaled local frame
    frames.reserve(d.colliders.size());
    for (Collider* collider : d.colliders) {
        const btTransform world = ColliderFrame(*collider);
        const Vector3 localPos = inverseRotation * (FromBt(world.getOrigin()) - objectPosition);
        const Quaternion localRot = inverseRotation * FromBt(world.getRotation());
        frames.emplace_back(ToBt(localRot), ToBt(localPos));
        totalVolume += collider->data->volume;
        weighted += localPos * collider->data->volume;
    }
    if (!d.comSet) {
        d.comLocal = totalVolume > 0.0f ? weighted / totalVolume : Vector3();
    }

    // Shape: the collider's own shape for a single collider centred on the body, a compound otherwise.
    d.compound.reset();
    d.usesCompound = false;
    const bool single = d.colliders.size() == 1 && SameTransform(frames[0], btTransform::getIdentity()) &&
                        d.comLocal.SqrMagnitude() < 1e-12f;
    btVector3 inertia(0, 0, 0);
    if (d.colliders.empty()) {
        body.setCollisionShape(&d.emptyShape);
        inertia = btVector3(1, 1, 1) * rb.mass * 0.1f;
    } else if (single) {
        body.setCollisionShape(d.colliders[0]->data->shape.get());
        d.colliders[0]->data->childIndex = -1;
        inertia = d.colliders[0]->data->unitInertia * rb.mass;
    } else {
        d.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(d.colliders.size()));
        d.usesCompound = true;
        const btVector3 com = ToBt(d.comLocal);
        btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
        for (size_t i = 0; i < d.colliders.size(); ++i) {
            auto& cd = *d.colliders[i]->data;
            btTransform child = frames[i];
            child.setOrigin(child.getOrigin() - com);
            cd.childLocal = child;
            cd.childIndex = static_cast<int>(i);
            d.compound->addChildShape(child, cd.shape.get());
            const float share =
                totalVolume > 0.0f ? cd.volume / totalVolume : 1.0f / static_cast<float>(d.colliders.size());
            const float m = rb.mass * share;
            const btMatrix3x3& r = child.getBasis();
            btMatrix3x3 local = r.scaled(cd.unitInertia * m) * r.transpose();
            const btVector3 o = child.getOrigin();
            const btScalar o2 = o.length2();
            // Parallel axis theorem: I + m (|o|^2 E - o o^T).
            for (int a = 0; a < 3; ++a) {
                for (int b = 0; b < 3; ++b) {
                    local[a][b] += m * ((a == b ? o2 : 0) - o[a] * o[b]);
                }
            }
            tensor = tensor + local;
        }
        // Products of inertia are dropped: the diagonal is kept in the body's frame.
        inertia = btVector3(tensor[0][0], tensor[1][1], tensor[2][2]);
        body.setCollisionShape(d.compound.get());
    }

    UpdateProxyInfo(rb);
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    if (rb.kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    if (single && d.colliders[0]->data->infoMap) {
        flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    }
    body.setCollisionFlags(flags);
    if (rb.kinematic) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setMassProps(rb.mass, inertia);
        body.forceActivationState(ACTIVE_TAG);
    }
    body.updateInertiaTensor();

    const btTransform frame = BodyFrame(rb);
    body.setWorldTransform(frame);
    body.setInterpolationWorldTransform(frame);
    d.transformVersion = t->ChangeVersion();
    for (Collider* collider : d.colliders) {
        collider->data->transformVersion = collider->GetTransform()->ChangeVersion();
    }

    // Continuous detection: sweep a sphere inside the shape whenever a step moves the body further than half
    // its smallest extent.
    btVector3 lo, hi;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 extent = (hi - lo) * 0.5f;
    const float smallest = std::max(std::min({extent.x(), extent.y(), extent.z()}), 1e-3f);
    if (rb.detectionMode == CollisionDetectionMode::Continuous && !d.colliders.empty()) {
        body.setCcdMotionThreshold(smallest * 0.5f);
        body.setCcdSweptSphereRadius(smallest * 0.8f);
    } else {
        body.setCcdMotionThreshold(0.0f);
        body.setCcdSweptSphereRadius(0.0f);
    }
    const PhysicsMaterial& material =
        d.colliders.empty() ? *PhysicsMaterial::Default() : *d.colliders.front()->GetSharedMaterial();
    body.setFriction(material.GetDynamicFriction());
    body.setRestitution(material.GetBounciness());
    body.setSleepingThresholds(0.1f, 0.1f);
    RefreshBody(rb);
    world->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    d.inWorld = true;
    d.shapeDirty = false;
    for (HingeJoint* joint : hinges) {
        if (joint->data->bodyA == &rb || joint->data->bodyB == &rb) {
            DestroyHinge(*joint);
            joint->data->dirty = true;
        }
    }
}

void PhysicsWorldImpl::RefreshBody(Rigidbody& rb) {
    auto& d = *rb.data;
    if (!d.body) {
        return;
    }
    btRigidBody& body = *d.body;
    UpdateProxyInfo(rb);
    const btVector3 gravity = rb.useGravity ? world->getGravity() : btVector3(0, 0, 0);
    int flags = body.getFlags();
    flags = rb.useGravity ? (flags & ~BT_DISABLE_WORLD_GRAVITY) : (flags | BT_DISABLE_WORLD_GRAVITY);
    body.setFlags(flags);
    body.setGravity(gravity);
    const int c = static_cast<int>(rb.constraints);
    const auto bit = [c](RigidbodyConstraints flag) { return (c & static_cast<int>(flag)) ? 0.0f : 1.0f; };
    body.setLinearFactor(btVector3(bit(RigidbodyConstraints::FreezePositionX),
                                   bit(RigidbodyConstraints::FreezePositionY),
                                   bit(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(bit(RigidbodyConstraints::FreezeRotationX),
                                    bit(RigidbodyConstraints::FreezeRotationY),
                                    bit(RigidbodyConstraints::FreezeRotationZ)));
    ApplyBodySettings(rb, lastDt);
}

// Drag as a typical engine defines it: v *= 1 / (1 + drag dt) per step. The library damps by (1 - d)^dt per
// substep inside its integration, so d is chosen to give exactly that factor over one whole step.
void PhysicsWorldImpl::ApplyBodySettings(Rigidbody& rb, float dt) {
    const auto damping = [dt](float drag) {
        if (drag <= 0.0f) {
            return 0.0f;
        }
        return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
    };
    rb.data->body->setDamping(damping(rb.drag), damping(rb.angularDrag));
}

void PhysicsWorldImpl::RefreshAllProxies() {
    for (Collider* collider : colliders) {
        if (collider->data->standalone) {
            UpdateProxyInfo(*collider);
            world->refreshBroadphaseProxy(collider->data->standalone.get());
        }
    }
    for (Rigidbody* rb : bodies) {
        if (rb->data->inWorld) {
            UpdateProxyInfo(*rb);
            world->refreshBroadphaseProxy(rb->data->body.get());
        }
    }
}

void PhysicsWorldImpl::RefreshProxiesOf(Rigidbody& rb) {
    for (Collider* collider : colliders) {
        if (collider->data->standalone && collider->data->attached == &rb) {
            UpdateProxyInfo(*collider);
            world->refreshBroadphaseProxy(collider->data->standalone.get());
        }
    }
    if (rb.data->inWorld) {
        UpdateProxyInfo(rb);
        world->refreshBroadphaseProxy(rb.data->body.get());
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Hinges

void PhysicsWorldImpl::BuildHinge(HingeJoint& joint) {
    auto& d = *joint.data;
    DestroyHinge(joint);
    d.dirty = false;
    Rigidbody* a = joint.GetComponent<Rigidbody>();
    if (!a || !a->data->registered || !a->data->inWorld) {
        d.dirty = true; // waits for its body
        return;
    }
    Rigidbody* b = joint.GetConnectedBody();
    if (b && (!b->data->registered || !b->data->inWorld)) {
        d.dirty = true;
        return;
    }
    btRigidBody& bodyA = *a->data->body;
    btRigidBody& bodyB = b ? *b->data->body : btTypedConstraint::getFixedBody();
    if (d.framesValid && d.framesConnected == b) {
        d.constraint = std::make_unique<btHingeConstraint>(bodyA, bodyB, d.frameInA, d.frameInB);
    } else {
        const Transform* t = joint.GetTransform();
        const Vector3 worldPivot = t->TransformPoint(joint.GetAnchor());
        Vector3 axis = joint.GetAxis().Normalized();
        if (axis.SqrMagnitude() < 0.5f) {
            axis = Vector3::Right();
        }
        const Vector3 worldAxis = (t->GetRotation() * axis).Normalized();
        const btTransform& frameA = bodyA.getWorldTransform();
        const btVector3 pivotInA = frameA.invXform(ToBt(worldPivot));
        const btVector3 axisInA = frameA.getBasis().transpose() * ToBt(worldAxis);
        if (b) {
            const btTransform& frameB = bodyB.getWorldTransform();
            d.constraint =
                std::make_unique<btHingeConstraint>(bodyA, bodyB, pivotInA, frameB.invXform(ToBt(worldPivot)), axisInA,
                                                    frameB.getBasis().transpose() * ToBt(worldAxis));
        } else {
            d.constraint = std::make_unique<btHingeConstraint>(bodyA, pivotInA, axisInA);
        }
        d.angleOffset = d.constraint->getHingeAngle();
        d.frameInA = d.constraint->getAFrame();
        d.frameInB = d.constraint->getBFrame();
        d.framesValid = true;
        d.framesConnected = b;
    }
    d.bodyA = a;
    d.bodyB = b;
    world->addConstraint(d.constraint.get(), !joint.GetEnableCollision());
    bodyA.activate(true);
}

void PhysicsWorldImpl::DestroyHinge(HingeJoint& joint) {
    auto& d = *joint.data;
    if (d.constraint) {
        world->removeConstraint(d.constraint.get());
        d.constraint.reset();
    }
    d.bodyA = d.bodyB = nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Sync

void PhysicsWorldImpl::Sync() {
    SyncStructure();
    SyncTransforms();
}

void PhysicsWorldImpl::SyncStructure() {
    if (!structureDirty) {
        return;
    }
    structureDirty = false;
    // Attach every collider to the nearest live rigid body above it.
    std::vector<std::vector<Collider*>> lists(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->data->listIndex = i;
    }
    for (Collider* collider : colliders) {
        auto& d = *collider->data;
        Rigidbody* attached = nullptr;
        for (const GameObject* o = collider->GetGameObject(); o; o = o->GetParent()) {
            if (Rigidbody* rb = o->GetComponent<Rigidbody>(); rb && rb->data->registered) {
                attached = rb;
                break;
            }
        }
        if (d.shapeDirty || !d.shape) {
            BuildShape(*collider);
            if (attached) {
                attached->data->shapeDirty = true;
            }
        }
        if (attached != d.attached) {
            if (d.attached) {
                MarkBodyDirty(*d.attached);
            }
            if (attached) {
                attached->data->shapeDirty = true;
            }
            d.attached = attached;
            d.childIndex = -1;
            RemoveStandalone(*collider);
        }
        if (attached && !collider->IsTrigger()) {
            RemoveStandalone(*collider);
            lists[attached->data->listIndex].push_back(collider);
        } else {
            d.childIndex = -1;
            if (!d.standalone || d.standalone->getCollisionShape() != d.shape.get()) {
                PlaceStandalone(*collider);
            } else {
                UpdateProxyInfo(*collider);
            }
        }
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
        auto& d = *bodies[i]->data;
        if (d.colliders != lists[i]) {
            d.colliders = std::move(lists[i]);
            d.shapeDirty = true;
        }
        if (d.shapeDirty || !d.inWorld) {
            RebuildBody(*bodies[i]);
        }
    }
    for (HingeJoint* joint : hinges) {
        if (joint->data->dirty) {
            BuildHinge(*joint);
        }
    }
}

void PhysicsWorldImpl::SyncTransforms() {
    for (Rigidbody* rb : bodies) {
        auto& d = *rb->data;
        if (d.inWorld && rb->GetGameObject()->GetLayer() != d.info.layer) {
            // Moved to another layer: its pairs are filtered again.
            RefreshProxiesOf(*rb);
        }
        const uint64_t version = rb->GetTransform()->ChangeVersion();
        if (version != d.transformVersion) {
            // Moved by code: teleport, keeping velocities (kinematic bodies report no velocity for it).
            const btTransform frame = BodyFrame(*rb);
            d.body->setWorldTransform(frame);
            d.body->setInterpolationWorldTransform(frame);
            d.body->activate(true);
            d.transformVersion = version;
            world->updateSingleAabb(d.body.get());
        }
        for (Collider* collider : d.colliders) {
            auto& cd = *collider->data;
            const uint64_t cv = collider->GetTransform()->ChangeVersion();
            if (cv == cd.transformVersion) {
                continue;
            }
            cd.transformVersion = cv;
            if (!(AbsScale(collider->GetTransform()->GetLossyScale()) == cd.builtScale)) {
                MarkColliderShapeDirty(*collider);
                continue;
            }
            if (d.usesCompound && cd.childIndex >= 0) {
                // A child collider moved relative to its body.
                const btTransform local = d.body->getWorldTransform().inverse() * ColliderFrame(*collider);
                if (!SameTransform(local, cd.childLocal)) {
                    MarkBodyDirty(*rb);
                }
            }
        }
    }
    for (Collider* collider : colliders) {
        auto& d = *collider->data;
        if (!d.standalone) {
            continue;
        }
        if (collider->GetGameObject()->GetLayer() != d.info.layer) {
            UpdateProxyInfo(*collider);
            world->refreshBroadphaseProxy(d.standalone.get());
        }
        const uint64_t version = collider->GetTransform()->ChangeVersion();
        // Triggers carried by a body follow it every step.
        if (version == d.transformVersion && !d.attached) {
            continue;
        }
        d.transformVersion = version;
        if (!(AbsScale(collider->GetTransform()->GetLossyScale()) == d.builtScale)) {
            MarkColliderShapeDirty(*collider);
            continue;
        }
        d.standalone->setWorldTransform(ColliderFrame(*collider));
        world->updateSingleAabb(d.standalone.get());
    }
    if (structureDirty) {
        SyncStructure();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Step

void PhysicsWorldImpl::Step(float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        return;
    }
    Sync();
    if (dt != lastDt) {
        lastDt = dt;
        for (Rigidbody* rb : bodies) {
            ApplyBodySettings(*rb, dt);
        }
    }
    const int substeps = std::max(1, static_cast<int>(std::ceil(dt / PhysicsWorld::MAX_SUBSTEP - 1e-3f)));
    const float sub = dt / static_cast<float>(substeps);

    for (Rigidbody* rb : bodies) {
        auto& d = *rb->data;
        btRigidBody& body = *d.body;
        d.preStepVelocity = body.getLinearVelocity();
        if (rb->kinematic) {
            d.moveStart = body.getWorldTransform();
            continue;
        }
        if (d.hasMovePosition || d.hasMoveRotation) {
            btTransform frame = body.getWorldTransform();
            const Quaternion rotation = d.hasMoveRotation ? d.moveRotation : FromBt(frame.getRotation());
            if (d.hasMoveRotation) {
                frame.setRotation(ToBt(rotation));
            }
            if (d.hasMovePosition) {
                frame.setOrigin(ToBt(d.movePosition + rotation * d.comLocal));
            }
            body.setWorldTransform(frame);
            body.setInterpolationWorldTransform(frame);
            body.activate(true);
            d.hasMovePosition = d.hasMoveRotation = false;
        }
        const bool pushed = d.force.SqrMagnitude() > 0 || d.torque.SqrMagnitude() > 0 ||
                            d.acceleration.SqrMagnitude() > 0 || d.angularAcceleration.SqrMagnitude() > 0;
        if (pushed) {
            body.activate(true);
        }
    }
    for (HingeJoint* joint : hinges) {
        auto& hd = *joint->data;
        if (!hd.constraint) {
            continue;
        }
        const JointMotor motor = joint->GetMotor();
        bool drive = joint->GetUseMotor() && motor.force > 0.0f;
        if (drive && motor.freeSpin) {
            // Free spin: only accelerate toward the target, never brake.
            const float speed = joint->Velocity();
            drive = motor.targetVelocity >= 0.0f ? speed < motor.targetVelocity : speed > motor.targetVelocity;
        }
        hd.constraint->enableAngularMotor(drive, HINGE_SIGN * motor.targetVelocity * Mathf::DEG2RAD, motor.force * sub);
        if (joint->GetUseLimits()) {
            const JointLimits limits = joint->GetLimits();
            const float a = hd.angleOffset + HINGE_SIGN * limits.min * Mathf::DEG2RAD;
            const float b = hd.angleOffset + HINGE_SIGN * limits.max * Mathf::DEG2RAD;
            hd.constraint->setLimit(std::min(a, b), std::max(a, b));
        } else {
            hd.constraint->setLimit(1.0f, -1.0f);
        }
        if (drive) {
            hd.constraint->getRigidBodyA().activate(true);
        }
    }

    for (int s = 0; s < substeps; ++s) {
        const float fraction = static_cast<float>(s + 1) / static_cast<float>(substeps);
        for (Rigidbody* rb : bodies) {
            auto& d = *rb->data;
            btRigidBody& body = *d.body;
            if (rb->kinematic) {
                if (d.hasMovePosition || d.hasMoveRotation) {
                    btTransform frame = d.moveStart;
                    const Quaternion startRotation = FromBt(d.moveStart.getRotation());
                    const Quaternion rotation =
                        d.hasMoveRotation ? Quaternion::SlerpUnclamped(startRotation, d.moveRotation, fraction)
                                          : startRotation;
                    frame.setRotation(ToBt(rotation));
                    if (d.hasMovePosition) {
                        const Vector3 startObject = FromBt(d.moveStart.getOrigin()) - startRotation * d.comLocal;
                        const Vector3 object = Vector3::LerpUnclamped(startObject, d.movePosition, fraction);
                        frame.setOrigin(ToBt(object + rotation * d.comLocal));
                    } else {
                        const Vector3 object = FromBt(d.moveStart.getOrigin()) - startRotation * d.comLocal;
                        frame.setOrigin(ToBt(object + rotation * d.comLocal));
                    }
                    body.setWorldTransform(frame);
                }
                continue;
            }
            if (body.isActive()) {
                body.applyCentralForce(ToBt(d.force + d.acceleration * rb->mass));
                body.applyTorque(ToBt(d.torque));
                if (d.angularAcceleration.SqrMagnitude() > 0) {
                    body.setAngularVelocity(body.getAngularVelocity() +
                                            ToBt(d.angularAcceleration * sub) * body.getAngularFactor());
                }
            }
        }
        world->SingleStep(sub);
        for (Rigidbody* rb : bodies) {
            if (rb->kinematic) {
                continue;
            }
            btRigidBody& body = *rb->data->body;
            const btScalar limit = rb->maxAngularVelocity;
            const btScalar spin2 = body.getAngularVelocity().length2();
            if (spin2 > limit * limit) {
                body.setAngularVelocity(body.getAngularVelocity() * (limit / std::sqrt(spin2)));
            }
        }
    }
    for (Rigidbody* rb : bodies) {
        auto& d = *rb->data;
        d.force = d.torque = d.acceleration = d.angularAcceleration = Vector3();
    }
    WriteBack();
    for (Rigidbody* rb : bodies) {
        rb->data->hasMovePosition = rb->data->hasMoveRotation = false;
    }
    ++stepCount;
    GatherContacts();
    DispatchEvents();
}

void PhysicsWorldImpl::WriteBack() {
    for (Rigidbody* rb : bodies) {
        auto& d = *rb->data;
        btRigidBody& body = *d.body;
        const bool moved = rb->kinematic ? (d.hasMovePosition || d.hasMoveRotation) : body.isActive();
        if (!moved) {
            continue;
        }
        const btTransform& frame = body.getWorldTransform();
        const Quaternion rotation = FromBt(frame.getRotation());
        const Vector3 position = FromBt(frame.getOrigin()) - rotation * d.comLocal;
        Transform* t = rb->GetTransform();
        t->SetPositionAndRotation(position, rotation);
        d.transformVersion = t->ChangeVersion();
        for (Collider* collider : d.colliders) {
            collider->data->transformVersion = collider->GetTransform()->ChangeVersion();
        }
    }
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

} // namespace detail
} // namespace engine
