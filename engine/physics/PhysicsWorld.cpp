// The physics world itself: the current world, the components waiting for one, the Bullet world with its pair
// filter, and the registration of colliders, bodies and joints. Building, stepping and contacts are in
// PhysicsWorldBuild.cpp, PhysicsWorldStep.cpp and PhysicsWorldContacts.cpp.

#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace engine {

namespace {

// The world that Join and Leave act on. The PhysicsWorld constructor sets it and empties the three
// waiting lists into its implementation. While it is null, enabled components queue in those
// lists, and the implementation's destructor puts its components back there for the next world.
// The lists hold raw pointers, so a component has to leave before its memory goes.
PhysicsWorld* currentWorld = nullptr;

// Components enabled while no world exists; the next world adopts them in this order.
std::vector<Collider*> waitingColliders;
std::vector<Rigidbody*> waitingBodies;
std::vector<HingeJoint*> waitingHinges;

// Closes the gap with remove and cuts the tail with erase, so the remaining elements keep their
// order. A value that is not in the list changes nothing, which lets callers use it without
// checking first.
template <typename T> void EraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// The layer matrix lives in Physics.cpp; the filter reads it through this.
bool LayersCollide(int a, int b) {
    return !Physics::GetIgnoreLayerCollision(a, b);
}

// Pairs that may touch: layers meet, both detect collisions, not two parts of one body, and for solid pairs at
// least one dynamic body (triggers: at least one rigid body, kinematic ones included).
struct LayerFilter : btOverlapFilterCallback {
    // Bullet asks this when two bounding boxes start to overlap, and a refused pair gets no
    // narrow-phase work. The answer comes from the ProxyInfo behind each user pointer, so that
    // must be up to date before an object is added or its proxy refreshed.
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* a = detail::InfoOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        const auto* b = detail::InfoOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        if (!a || !b) {
            return true; // query objects
        }
        if (!a->detect || !b->detect) {
            return false;
        }
        // Null means "no body", so two unattached colliders are not taken for parts of one body
        // here. The last two tests turn them away.
        if (a->attached && a->attached == b->attached) {
            return false;
        }
        if (!LayersCollide(a->layer, b->layer)) {
            return false;
        }
        // A static trigger meets a kinematic body, since one side is attached, but two static
        // triggers do not meet.
        if (a->trigger || b->trigger) {
            return a->attached || b->attached;
        }
        // Kinematic against static and kinematic against kinematic both fail here; either of them
        // against a dynamic body passes.
        return a->dynamic || b->dynamic;
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// PhysicsWorld

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<detail::PhysicsWorldImpl>(*this)) {
    currentWorld = this;
    // The exchange empties the waiting list before the loop starts, so the loop runs over its own
    // copy and no adopted component stays queued.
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
    // The implementation goes first: its destructor detaches the components and queues them as
    // waiting.
    impl.reset();
    // A world created later may already have taken over as current, and its pointer must survive
    // this destructor.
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

// With a world, the collider is registered at once; without one it is queued. The search keeps a
// collider enabled twice from being queued twice.
void PhysicsWorldImpl::Join(Collider& collider) {
    if (auto* w = CurrentImpl()) {
        w->AddCollider(collider);
    } else if (std::find(waitingColliders.begin(), waitingColliders.end(), &collider) == waitingColliders.end()) {
        waitingColliders.push_back(&collider);
    }
}

// Clears the waiting entry as well as the registration, because the collider may be in either
// place. RemoveCollider returns early for an unregistered collider, so a second Leave does
// nothing.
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
    InstallContactCallbacks();
    btDefaultCollisionConstructionInfo construction;
    // The pools are written through when made, so every element is resident memory: 1024 contact manifolds and
    // 1024 algorithms (the library's 4096 of each held 4.4 MB); beyond them the dispatcher allocates each one, with
    // the same results.
    construction.m_defaultMaxPersistentManifoldPoolSize = 1024;
    construction.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    // Bullet takes collision algorithms from a pool with one element size, so the elements must
    // fit the larger of the two custom algorithms. This has to be set before the configuration
    // below creates the pool.
    construction.m_customCollisionAlgorithmMaxElementSize =
        static_cast<int>(std::max(sizeof(BoxMeshAlgorithm), sizeof(SphereMeshAlgorithm)));
    configuration = std::make_unique<btDefaultCollisionConfiguration>(construction);
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    // Bullet looks algorithms up by the ordered pair of shape types, so each combination is
    // registered in both orders. The dispatcher keeps the pointers, so the create functions must
    // live as long as it does.
    dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE, &boxMeshCreate);
    dispatcher->registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &meshBoxCreate);
    // Spheres against meshes, in the steps and in the overlap queries.
    dispatcher->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE, &sphereMeshCreate);
    dispatcher->registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &meshSphereCreate);
    // Closest-point queries use a second table in the dispatcher. The entries above do not cover
    // them.
    dispatcher->registerClosestPointsCreateFunc(SPHERE_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE,
                                                &sphereMeshCreate);
    dispatcher->registerClosestPointsCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                                &meshSphereCreate);
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    // The world keeps plain pointers to these four objects, so they are made first and must
    // outlive it. The same goes for the filter and the pair cache below.
    world = std::make_unique<SteppedWorld>(dispatcher.get(), broadphase.get(), solver.get(), configuration.get());
    filter = std::make_unique<LayerFilter>();
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    world->setGravity(ToBt(Physics::Gravity()));
    // Bounds are then recomputed for active objects only. A sleeping static collider that is moved
    // needs its bounds updated explicitly.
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
        // The btRigidBody outlives this world until AddRigidbody replaces it, so it is pointed at
        // emptyShape before the compound it was using is freed.
        body->data->body->setCollisionShape(&body->data->emptyShape);
        body->data->compound.reset();
        body->data->shapeDirty = true;
        waitingBodies.push_back(body);
    }
}

// Only records the collider; no Bullet object is made here. Each registration takes a new id, so a
// collider that is disabled and enabled again does not answer to its old one.
void PhysicsWorldImpl::AddCollider(Collider& collider) {
    auto& d = *collider.data;
    if (d.registered) {
        return;
    }
    d.registered = true;
    d.id = nextId++;
    d.gameObject = Ref<GameObject>(collider.GetGameObject());
    d.shapeDirty = true;
    // A placeholder until PlaceStandalone or RebuildBody stores the transform's real version.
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
    // Must come before the id is erased from the map and set to zero below.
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
    // A body counts as attached to itself, so the filter's same-body test also separates it from
    // its own triggers.
    d.info.attached = &rb;
    // The null motion state means poses are written to and read from the body directly. The shape
    // is a placeholder, and RebuildBody sets the real shape and inertia.
    btRigidBody::btRigidBodyConstructionInfo ci(rb.mass, nullptr, &d.emptyShape);
    d.body = std::make_unique<btRigidBody>(ci);
    d.body->setUserPointer(&d.info);
    d.body->setWorldTransform(BodyFrame(rb));
    // Bullet derives a kinematic body's velocity from the difference between these two transforms,
    // so a new body starts with them equal.
    d.body->setInterpolationWorldTransform(d.body->getWorldTransform());
    d.shapeDirty = true;
    d.transformVersion = rb.GetTransform()->ChangeVersion();
    bodies.push_back(&rb);
    structureDirty = true;
    // A hinge may have been waiting for this body, so every hinge is marked for another try by
    // BuildHinge.
    for (HingeJoint* joint : hinges) {
        joint->data->dirty = true;
    }
}

void PhysicsWorldImpl::RemoveRigidbody(Rigidbody& rb) {
    auto& d = *rb.data;
    if (!d.registered) {
        return;
    }
    // The constraints hold references to the btRigidBody, so they are destroyed before the body
    // is. The joints stay registered and dirty, ready to be built again if a body returns.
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
    // Attached triggers are standalone objects and not in the body's own list, so the whole
    // registry is searched for them.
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

// A collider's shape also feeds its body's compound, centre of mass and inertia, so both are
// marked.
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

// Gives null for an id whose collider has been removed, so code that stored an id can tell that
// the collider is gone.
Collider* PhysicsWorldImpl::ColliderById(uint32_t id) const {
    const auto it = colliderById.find(id);
    return it == colliderById.end() ? nullptr : it->second;
}

// Maps a Bullet hit back to a collider. Standalone objects name theirs directly; for a body the
// child index selects from its list.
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
        // RebuildBody adds the children in list order, so a child index is also a list position.
        // With three colliders, index 2 gives the third, while -1 or 3 falls through to the first.
        if (childIndex >= 0 && childIndex < static_cast<int>(list.size())) {
            return list[static_cast<size_t>(childIndex)];
        }
        return list.front();
    }
    return nullptr;
}

} // namespace detail
} // namespace engine
