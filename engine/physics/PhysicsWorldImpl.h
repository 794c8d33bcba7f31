#pragma once
// Internals of the physics world, shared by the sources of engine/physics only (this header brings in Bullet).
// Every collider, rigid body and joint keeps its Bullet side in a *Data record owned by the component; the
// world keeps the lists in registration order (never in pointer order), so that two worlds fed the same calls
// step identically.

#include "engine/physics/BoxMeshCollision.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereMeshCollision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::detail {

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

/// What the filter and the contact scan need to know about one Bullet collision object.
struct ProxyInfo {
    /// The collider a standalone object stands for (static colliders and triggers), else null.
    Collider* collider = nullptr;
    /// The body a rigid-body object stands for, else null.
    Rigidbody* body = nullptr;
    /// The rigid body the object belongs to (its own body, or a trigger's attached body), else null.
    Rigidbody* attached = nullptr;
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;
    bool detect = true;
};

/// The proxy record a collision object carries in its user pointer, or null (query objects).
inline const ProxyInfo* InfoOf(const btCollisionObject* object) {
    return static_cast<const ProxyInfo*>(object->getUserPointer());
}

/// The scale with every axis made positive (shapes are built from magnitudes; mirroring is in the frame).
inline Vector3 AbsScale(Vector3 s) {
    return {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
}

/// True when two frames differ by less than a micrometre and a millionth of a turn.
inline bool SameTransform(const btTransform& a, const btTransform& b) {
    const btScalar eps = 1e-6f;
    return (a.getOrigin() - b.getOrigin()).length2() < eps * eps &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) < eps;
}

/// Installs Bullet's process-wide contact callbacks: material combination and the internal-edge cure.
void InstallContactCallbacks();

struct ColliderData {
    uint32_t id = 0; // world sequence number; 0 while not in a world
    bool registered = false;
    Ref<GameObject> gameObject;
    std::unique_ptr<btCollisionShape> shape;
    // Triangle-mesh storage referenced by the shape.
    std::vector<float> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btTriangleInfoMap> infoMap;
    bool shapeDirty = true;
    Vector3 builtScale{1.0f, 1.0f, 1.0f};
    /// Standalone Bullet object (static colliders and every trigger).
    std::unique_ptr<btCollisionObject> standalone;
    ProxyInfo info;
    Rigidbody* attached = nullptr;
    int childIndex = -1; // index in the attached body's compound, -1 when not a compound child
    btTransform childLocal = btTransform::getIdentity();
    uint64_t transformVersion = ~0ull;
    float volume = 0.0f;   // cubic metres, for the centre of mass and the mass split
    btVector3 unitInertia; // diagonal inertia per kilogram in the shape's own frame
};

struct RigidbodyData {
    uint32_t id = 0;
    size_t listIndex = 0; // position in the world's body list during a structure sync
    bool registered = false;
    Ref<GameObject> gameObject;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape emptyShape;
    std::vector<Collider*> colliders; // attached non-trigger colliders, in registration order
    bool usesCompound = false;
    bool shapeDirty = true;
    bool inWorld = false;
    ProxyInfo info;
    bool comSet = false;
    Vector3 comLocal; // centre of mass in the object's unscaled local frame
    Vector3 force, torque, acceleration, angularAcceleration;
    bool hasMovePosition = false, hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
    btTransform moveStart;
    btVector3 preStepVelocity{0, 0, 0};
    uint64_t transformVersion = ~0ull;
    float smallestExtent = 0.0f; // half the shape's smallest side, metres; 0 without colliders
    bool sweeping = false;       // a discrete body moving fast enough to be swept this step
};

struct HingeData {
    bool registered = false;
    bool dirty = true;
    std::unique_ptr<btHingeConstraint> constraint;
    Rigidbody* bodyA = nullptr;
    Rigidbody* bodyB = nullptr;
    float angleOffset = 0.0f; // radians, the library's angle at creation
    // Frames of the first creation, reused when the bodies are rebuilt (kinematic switches, shape changes), so
    // that the angle keeps measuring from the pose at creation.
    bool framesValid = false;
    Rigidbody* framesConnected = nullptr;
    btTransform frameInA, frameInB;
};

/// +1 when the library's hinge angle grows in the axis's rotation sense (Quaternion::AngleAxis), -1 otherwise.
constexpr float HINGE_SIGN = 1.0f;

/// The dynamics world with a step the caller drives substep by substep.
class SteppedWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    /// One internal step of dt seconds; forces are cleared afterwards.
    void SingleStep(btScalar dt) {
        saveKinematicState(dt);
        applyGravity();
        internalSingleStepSimulation(dt);
        clearForces();
    }
};

/// One touching pair of colliders found by a step (ids ordered a < b).
struct ContactPair {
    uint32_t a = 0, b = 0;
    bool trigger = false;
    int firstPoint = 0, pointCount = 0;
};

/// A point of a pair, in the orientation of the pair (a, b).
struct PairPoint {
    btVector3 onA, onB, normalTowardA;
    float distance = 0.0f;
};

/// One side of a queued event.
struct EventSide {
    uint32_t colliderId = 0;
    Ref<Collider> collider;
    Ref<GameObject> colliderObject;
    Ref<GameObject> bodyObject; // the attached body's object when it differs, else empty
};

enum class EventKind { Enter, Stay, Exit };

struct PendingEvent {
    EventKind kind = EventKind::Enter;
    bool trigger = false;
    EventSide a, b;
    int pairIndex = -1; // into the current pairs for points; -1 for none
    btVector3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
};

class PhysicsWorldImpl {
public:
    explicit PhysicsWorldImpl(PhysicsWorld& owner);
    ~PhysicsWorldImpl();

    // Registration (components call these from OnEnable/OnDisable through the static helpers).
    static void Join(Collider& collider);
    static void Leave(Collider& collider);
    static void Join(Rigidbody& body);
    static void Leave(Rigidbody& body);
    static void Join(HingeJoint& joint);
    static void Leave(HingeJoint& joint);
    static PhysicsWorldImpl* CurrentImpl();

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddRigidbody(Rigidbody& body);
    void RemoveRigidbody(Rigidbody& body);
    void AddHinge(HingeJoint& joint);
    void RemoveHinge(HingeJoint& joint);

    void MarkStructureDirty() { structureDirty = true; }
    void MarkColliderShapeDirty(Collider& collider);
    void MarkBodyDirty(Rigidbody& body);
    void RefreshBody(Rigidbody& body); // flags, mass, gravity, constraints changed
    void RefreshAllProxies();
    /// Re-filters the pairs of a body and of the colliders attached to it.
    void RefreshProxiesOf(Rigidbody& body);

    void Step(float dt);
    /// Brings the Bullet side up to date with the components (structure and transforms).
    void Sync();

    long long StepCount() const { return stepCount; }
    SteppedWorld& World() { return *world; }

    // Queries.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t mask,
                 QueryTriggerInteraction triggers);
    int RaycastAll(Vector3 origin, Vector3 direction, RaycastHit* results, int capacity, float maxDistance,
                   uint32_t mask, QueryTriggerInteraction triggers);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t mask,
                    QueryTriggerInteraction triggers);
    int OverlapSphere(Vector3 center, float radius, Collider** results, int capacity, uint32_t mask,
                      QueryTriggerInteraction triggers);

    /// The collider a contact or ray hit on a Bullet object stands for (child index for compounds).
    Collider* ResolveCollider(const btCollisionObject* object, int childIndex) const;
    Collider* ColliderById(uint32_t id) const;

    static btTransform ColliderFrame(const Collider& collider);
    static btTransform BodyFrame(const Rigidbody& body);

private:
    void SyncStructure();
    void SyncTransforms();
    void BuildShape(Collider& collider);
    void RebuildBody(Rigidbody& body);
    /// Turns the body's swept-sphere detection on or off (never on without colliders).
    void SetSweep(Rigidbody& body, bool on);
    void PlaceStandalone(Collider& collider);
    void RemoveStandalone(Collider& collider);
    void UpdateProxyInfo(Collider& collider);
    void UpdateProxyInfo(Rigidbody& body);
    void BuildHinge(HingeJoint& joint);
    void DestroyHinge(HingeJoint& joint);
    void ApplyBodySettings(Rigidbody& body, float dt);
    void WriteBack();
    void GatherContacts();
    void DispatchEvents();
    void QueueExitsFor(uint32_t colliderId);
    void FillSide(EventSide& side, uint32_t colliderId);
    void Deliver(const EventSide& receiver, const EventSide& other, const PendingEvent& event, bool receiverIsA);

    PhysicsWorld& owner;
    // Declared before the dispatcher, which refers to them until it is gone.
    BoxMeshAlgorithm::CreateFunc boxMeshCreate{false}, meshBoxCreate{true};
    SphereMeshAlgorithm::CreateFunc sphereMeshCreate{false}, meshSphereCreate{true};
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<SteppedWorld> world;

    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<HingeJoint*> hinges;
    std::unordered_map<uint32_t, Collider*> colliderById;
    uint32_t nextId = 1;
    bool structureDirty = true;
    long long stepCount = 0;
    float lastDt = 1.0f / 60.0f;

    std::vector<ContactPair> pairs, previousPairs;
    std::vector<PairPoint> points;
    std::vector<PendingEvent> events, pendingExits;
    Collision scratchCollision;

    // Query scratch, kept so queries do not allocate in steady state.
    btSphereShape querySphere{1.0f};
    btCollisionObject queryObject;
    btAlignedObjectArray<const btDbvtNode*> queryStack;
    std::vector<btCollisionObject*> queryCandidates;
};

} // namespace engine::detail
