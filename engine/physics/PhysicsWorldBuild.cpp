// The physics world's building: the Bullet shape of each collider, the standalone objects of static colliders
// and triggers, the rigid bodies with their compound shapes and mass properties, and the hinge constraints.

#include "engine/physics/PhysicsWorldImpl.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

// ---------------------------------------------------------------------------------------------------------------
// Frames and shapes

btTransform PhysicsWorldImpl::ColliderFrame(const Collider& collider) {
    // A btTransform holds rotation and origin but no scale, so scale enters here only through the
    // centre offset, and BuildShape works it into the sizes. Position (1, 0, 0), scale 2, centre
    // (0, 0.5, 0) and no rotation give an origin of (1, 1, 0).
    const Transform* t = collider.GetTransform();
    const Quaternion rotation = t->GetRotation();
    const Vector3 position = t->GetPosition() + rotation * Vector3::Scale(t->GetLossyScale(), collider.GetCenter());
    return btTransform(ToBt(rotation), ToBt(position));
}

// Bullet takes a body's origin as its centre of mass, so this frame sits at comLocal and not at
// the object's position. comLocal is rotated but not scaled, because RebuildBody computes it from
// offsets that already include the scale.
btTransform PhysicsWorldImpl::BodyFrame(const Rigidbody& body) {
    const Transform* t = body.GetTransform();
    const Quaternion rotation = t->GetRotation();
    return btTransform(ToBt(rotation), ToBt(t->GetPosition() + rotation * body.data->comLocal));
}

void PhysicsWorldImpl::BuildShape(Collider& collider) {
    auto& d = *collider.data;
    const Vector3 scale = AbsScale(collider.GetTransform()->GetLossyScale());
    d.builtScale = scale;
    // The shape is released first because a mesh shape points into the vertex array and the edge
    // info.
    d.shape.reset();
    d.meshArray.reset();
    d.infoMap.reset();
    const float maxScale = std::max({scale.x, scale.y, scale.z});
    switch (collider.GetKind()) {
    case ColliderKind::Sphere: {
        // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 2, 3)
        // becomes 1.5. The lower bound keeps a zero radius or scale from making a shape without
        // size.
        const float r = std::max(static_cast<SphereCollider&>(collider).GetRadius() * maxScale, 1e-4f);
        d.shape = std::make_unique<btSphereShape>(r);
        d.volume = 4.0f / 3.0f * SIMD_PI * r * r * r;
        break;
    }
    case ColliderKind::Box: {
        // Bullet wants half extents: size (1, 2, 4) at scale 1 gives (0.5, 1, 2) and a volume of
        // 8.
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
        // The height follows the scale along the capsule's axis, the radius the larger scale
        // across it.
        const float axisScale = axis == 0 ? scale.x : axis == 1 ? scale.y : scale.z;
        const float radialScale = axis == 0   ? std::max(scale.y, scale.z)
                                  : axis == 1 ? std::max(scale.x, scale.z)
                                              : std::max(scale.x, scale.y);
        const float r = std::max(capsule.GetRadius() * radialScale, 1e-4f);
        // The height includes both caps, while Bullet wants just the straight part. Radius 0.5 and
        // height 2 leave 1; height 0.8 would leave -0.2 and is clamped to 0, which makes a sphere.
        const float cylinder = std::max(capsule.GetHeight() * axisScale - 2.0f * r, 0.0f);
        if (axis == 0) {
            d.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
        } else if (axis == 2) {
            d.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        } else {
            d.shape = std::make_unique<btCapsuleShape>(r, cylinder);
        }
        // Cylinder plus the two half spheres, with pi r squared factored out.
        d.volume = SIMD_PI * r * r * (cylinder + 4.0f / 3.0f * r);
        break;
    }
    case ColliderKind::Mesh: {
        auto& mesh = static_cast<MeshCollider&>(collider);
        const auto& vertices = mesh.GetVertices();
        const auto& indices = mesh.GetIndices();
        // Without a single triangle there is nothing to collide with. The empty shape keeps
        // d.shape non-null for the code below, and zero volume gives the collider no weight in the
        // centre of mass.
        if (vertices.empty() || indices.size() < 3) {
            d.shape = std::make_unique<btEmptyShape>();
            d.volume = 0.0f;
            break;
        }
        if (mesh.IsConvex()) {
            auto hull = std::make_unique<btConvexHullShape>();
            for (const Vector3& v : vertices) {
                // False puts off the bounds update, which would otherwise run for each point;
                // recalcLocalAabb does it once after the loop.
                hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
            }
            hull->recalcLocalAabb();
            hull->optimizeConvexHull();
            d.shape = std::move(hull);
        } else {
            // The scaled vertices and the indices are kept in the collider's data because
            // btTriangleIndexVertexArray stores pointers and copies nothing. Neither vector may be
            // resized while the shape is alive.
            d.meshVertices.resize(vertices.size() * 3);
            for (size_t i = 0; i < vertices.size(); ++i) {
                d.meshVertices[i * 3 + 0] = vertices[i].x * scale.x;
                d.meshVertices[i * 3 + 1] = vertices[i].y * scale.y;
                d.meshVertices[i * 3 + 2] = vertices[i].z * scale.z;
            }
            d.meshIndices.assign(indices.begin(), indices.end());
            // The division drops an incomplete last triangle: 7 indices give 2 triangles.
            d.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(d.meshIndices.size() / 3), d.meshIndices.data(), static_cast<int>(3 * sizeof(int)),
                static_cast<int>(vertices.size()), d.meshVertices.data(), static_cast<int>(3 * sizeof(float)));
            auto shape = std::make_unique<btBvhTriangleMeshShape>(d.meshArray.get(), true, true);
            auto edges = std::make_unique<MeshEdgeInfo>();
            // Walks the finished mesh shape and stores a pointer to the edge info in it, so the
            // info must live as long as the shape. A non-null infoMap later makes the placing code
            // turn on the custom material callback.
            btGenerateInternalEdgeInfo(shape.get(), edges.get());
            edges->ClassifyTriangles(static_cast<int>(d.meshIndices.size() / 3));
            d.infoMap = std::move(edges);
            d.shape = std::move(shape);
        }
        btVector3 lo, hi;
        d.shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 size = hi - lo;
        // Bounding-box volume, for hulls and triangle meshes alike. It serves as a weight against
        // the other colliders of a body, and the lower bound keeps it above zero.
        d.volume = std::max(size.x() * size.y() * size.z(), 1e-6f);
        break;
    }
    }
    // Inertia per kilogram: the library's formulas where exact (sphere, box), the bounding box otherwise.
    if (collider.GetKind() == ColliderKind::Sphere || collider.GetKind() == ColliderKind::Box ||
        collider.GetKind() == ColliderKind::Capsule) {
        // Inertia grows linearly with mass, so it is worked out for 1 kg here and RebuildBody
        // multiplies it by the collider's share of the mass.
        d.shape->calculateLocalInertia(1.0f, d.unitInertia);
    } else {
        btVector3 lo, hi;
        d.shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 s = hi - lo;
        // Solid box formula on full side lengths: sides (1, 2, 3) give (13, 10, 5) / 12.
        d.unitInertia =
            btVector3(s.y() * s.y() + s.z() * s.z(), s.x() * s.x() + s.z() * s.z(), s.x() * s.x() + s.y() * s.y()) /
            12.0f;
    }
    d.shapeDirty = false;
}

// Fills the record that the pair filter and ResolveCollider read for a standalone object. Setting
// collider and clearing body is what tells it apart from a rigid body's record.
void PhysicsWorldImpl::UpdateProxyInfo(Collider& collider) {
    auto& d = *collider.data;
    d.info.collider = &collider;
    d.info.body = nullptr;
    d.info.attached = d.attached;
    d.info.layer = collider.GetGameObject()->GetLayer();
    d.info.trigger = collider.IsTrigger();
    // A trigger on a moving body takes over that body's dynamic state and its detection switch; a
    // collider without a body is static and detects.
    d.info.dynamic = d.attached && !d.attached->IsKinematic();
    d.info.detect = !d.attached || d.attached->GetDetectCollisions();
}

void PhysicsWorldImpl::UpdateProxyInfo(Rigidbody& body) {
    auto& d = *body.data;
    d.info.collider = nullptr;
    d.info.body = &body;
    d.info.attached = &body;
    // The whole body carries the layer of its own object, so colliders on child objects with other
    // layers are filtered by the body's layer while they are part of its shape.
    d.info.layer = body.GetGameObject()->GetLayer();
    d.info.trigger = false;
    d.info.dynamic = !body.IsKinematic();
    d.info.detect = body.GetDetectCollisions();
}

// Creates the collider's own Bullet object, or takes the existing one out of the world and puts it
// back. Adding it again makes a new broadphase proxy from the new shape, pose and filter data, so
// everything is set before that call.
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
    // An attached collider is kinematic because it has to follow its body; an unattached one is
    // static.
    int flags = d.attached ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.IsTrigger()) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    // Bullet calls the contact-added callback just for contacts where one of the objects has this
    // flag.
    if (d.infoMap) {
        flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    }
    object.setCollisionFlags(flags);
    const PhysicsMaterial& material = *collider.GetSharedMaterial();
    object.setFriction(material.GetDynamicFriction());
    object.setRestitution(material.GetBounciness());
    // Static objects sleep so that their bounds are not recomputed every step; moves update them explicitly.
    object.forceActivationState(d.attached ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // The wide group and mask have no effect on pairs: with a filter callback installed, Bullet
    // asks LayerFilter instead of testing them.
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

// A threshold of zero turns Bullet's continuous detection off. For a sphere of radius 0.5 the
// smallest extent is 0.5, so sweeping starts at 0.25 of motion per substep with an inner sphere of
// radius 0.4.
void PhysicsWorldImpl::SetSweep(Rigidbody& rb, bool on) {
    auto& d = *rb.data;
    const bool sweep = on && d.smallestExtent > 0.0f;
    d.body->setCcdMotionThreshold(sweep ? d.smallestExtent * 0.5f : 0.0f);
    d.body->setCcdSweptSphereRadius(sweep ? d.smallestExtent * 0.8f : 0.0f);
}

void PhysicsWorldImpl::RebuildBody(Rigidbody& rb) {
    auto& d = *rb.data;
    btRigidBody& body = *d.body;
    if (d.inWorld) {
        // Bullet sorts a body into its lists and creates its proxy when it is added, so the body
        // is taken out before shape, mass and flags change and added again near the end.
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
        // This local hides the member of the same name inside the loop; it is the collider's frame
        // and not the Bullet world.
        const btTransform world = ColliderFrame(*collider);
        const Vector3 localPos = inverseRotation * (FromBt(world.getOrigin()) - objectPosition);
        const Quaternion localRot = inverseRotation * FromBt(world.getRotation());
        frames.emplace_back(ToBt(localRot), ToBt(localPos));
        totalVolume += collider->data->volume;
        weighted += localPos * collider->data->volume;
    }
    if (!d.comSet) {
        // With volume 1 at x = 0 and volume 3 at x = 4 the centre is x = 3. If no collider has
        // volume, it is the object's origin.
        d.comLocal = totalVolume > 0.0f ? weighted / totalVolume : Vector3();
    }

    // Shape: the collider's own shape for a single collider centred on the body, a compound otherwise.
    d.compound.reset();
    d.usesCompound = false;
    // A shape used directly has no offset of its own, so the collider must sit exactly at the body
    // frame. One sphere with a shifted centre therefore still gets a compound.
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
            // Children are placed relative to the centre of mass. In the example above they move
            // to x = -3 and x = 1.
            child.setOrigin(child.getOrigin() - com);
            cd.childLocal = child;
            cd.childIndex = static_cast<int>(i);
            d.compound->addChildShape(child, cd.shape.get());
            // Mass is split by volume, as if the density were uniform: volumes 1 and 3 of an 8 kg
            // body get 2 kg and 6 kg. Without any volume the split is even.
            const float share =
                totalVolume > 0.0f ? cd.volume / totalVolume : 1.0f / static_cast<float>(d.colliders.size());
            const float m = rb.mass * share;
            const btMatrix3x3& r = child.getBasis();
            // Turns the child's diagonal inertia into the body's axes: R I R^T.
            btMatrix3x3 local = r.scaled(cd.unitInertia * m) * r.transpose();
            const btVector3 o = child.getOrigin();
            const btScalar o2 = o.length2();
            // Parallel axis theorem: I + m (|o|^2 E - o o^T).
            for (int a = 0; a < 3; ++a) {
                for (int b = 0; b < 3; ++b) {
                    // For 2 kg at (-3, 0, 0) this adds 18 to the y and z diagonal entries and
                    // nothing to x.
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
        // Zero mass gives zero inverse mass, so contacts and joints cannot push a kinematic body.
        // It is also kept from sleeping.
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setMassProps(rb.mass, inertia);
        // The forced call is needed after a switch from kinematic, since setActivationState would
        // leave DISABLE_DEACTIVATION in place.
        body.forceActivationState(ACTIVE_TAG);
    }
    body.updateInertiaTensor();

    // Taken after comLocal is settled, because the frame's origin depends on it.
    const btTransform frame = BodyFrame(rb);
    body.setWorldTransform(frame);
    body.setInterpolationWorldTransform(frame);
    d.transformVersion = t->ChangeVersion();
    for (Collider* collider : d.colliders) {
        collider->data->transformVersion = collider->GetTransform()->ChangeVersion();
    }

    // Continuous detection: sweep a sphere inside the shape whenever a step moves the body further than half
    // its smallest extent. Discrete bodies get the same while a step moves them further than that extent
    // (the step turns it on and off).
    btVector3 lo, hi;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 extent = (hi - lo) * 0.5f;
    d.smallestExtent = d.colliders.empty() ? 0.0f : std::max(std::min({extent.x(), extent.y(), extent.z()}), 1e-3f);
    d.sweeping = false;
    SetSweep(rb, rb.detectionMode == CollisionDetectionMode::Continuous);
    // A body has one friction and one bounciness, taken from the first collider in its list; the
    // materials of the others are not read here.
    const PhysicsMaterial& material =
        d.colliders.empty() ? *PhysicsMaterial::Default() : *d.colliders.front()->GetSharedMaterial();
    body.setFriction(material.GetDynamicFriction());
    body.setRestitution(material.GetBounciness());
    // Sleep below 0.1 m/s and 0.3 rad/s held for two seconds. Resting stacks of small light boxes jitter at up
    // to about 0.2 rad/s from one substep to the next; a lower angular bound kept such a stack awake for good.
    body.setSleepingThresholds(0.1f, 0.3f);
    // Runs before the body is added because addRigidBody applies world gravity unless the body's
    // flag forbids it, and the pair filter needs the current record.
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

// Applies the settings that need no new shape or mass. It returns at once if the component has no
// Bullet body yet.
void PhysicsWorldImpl::RefreshBody(Rigidbody& rb) {
    auto& d = *rb.data;
    if (!d.body) {
        return;
    }
    btRigidBody& body = *d.body;
    UpdateProxyInfo(rb);
    const btVector3 gravity = rb.useGravity ? world->getGravity() : btVector3(0, 0, 0);
    int flags = body.getFlags();
    // The flag is needed besides the zero gravity: without it a later change of world gravity
    // would be written to this body too.
    flags = rb.useGravity ? (flags & ~BT_DISABLE_WORLD_GRAVITY) : (flags | BT_DISABLE_WORLD_GRAVITY);
    body.setFlags(flags);
    // Bullet multiplies the acceleration by the current mass here, which is why RebuildBody sets
    // the mass before it calls this method.
    body.setGravity(gravity);
    const int c = static_cast<int>(rb.constraints);
    // The factors scale motion per world axis, 0 for frozen and 1 for free. FreezePositionY alone
    // gives a linear factor of (1, 0, 1).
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
        // Drag 1 with dt 0.02 gives d = 1 - 1.02^-50, about 0.63; the library's (1 - d)^0.02 is
        // then 1 / 1.02 again. The result depends on dt, so it has to be worked out anew when the
        // step length changes, and dt must be above zero.
        return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
    };
    rb.data->body->setDamping(damping(rb.drag), damping(rb.angularDrag));
}

// Refreshing a proxy removes its pairs and creates it again, so pairs decided earlier pass through
// LayerFilter once more. The records are updated first, object by object.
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

// Includes the standalone colliders attached to the body, because their records copy its kinematic
// and detection state.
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
    // A joint without a connected body hangs from Bullet's shared fixed body, which stands for the
    // world.
    btRigidBody& bodyB = b ? *b->data->body : btTypedConstraint::getFixedBody();
    // Saved frames keep the joint's original zero angle and pivot through a rebuild. Measuring
    // again would make the current pose, perhaps a door half open, the new rest pose. Another
    // connected body makes the saved frames useless, so they are measured anew.
    if (d.framesValid && d.framesConnected == b) {
        d.constraint = std::make_unique<btHingeConstraint>(bodyA, bodyB, d.frameInA, d.frameInB);
    } else {
        const Transform* t = joint.GetTransform();
        const Vector3 worldPivot = t->TransformPoint(joint.GetAnchor());
        Vector3 axis = joint.GetAxis().Normalized();
        // A normalised axis has squared length 1, so a value below 0.5 means there was no usable
        // direction.
        if (axis.SqrMagnitude() < 0.5f) {
            axis = Vector3::Right();
        }
        const Vector3 worldAxis = (t->GetRotation() * axis).Normalized();
        const btTransform& frameA = bodyA.getWorldTransform();
        // The pivot goes through world space because the body's frame starts at the centre of
        // mass, while the anchor is given relative to the object.
        const btVector3 pivotInA = frameA.invXform(ToBt(worldPivot));
        // A direction needs the rotation alone, and the transpose of a rotation matrix is its
        // inverse.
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
    // Bullet's second parameter turns collisions between the linked bodies off, hence the
    // negation.
    world->addConstraint(d.constraint.get(), !joint.GetEnableCollision());
    // A sleeping body would not respond to the new constraint until something else woke it.
    bodyA.activate(true);
}

// Can be called on a joint that has no constraint. The saved frames are left alone, so BuildHinge
// can use them again.
void PhysicsWorldImpl::DestroyHinge(HingeJoint& joint) {
    auto& d = *joint.data;
    if (d.constraint) {
        world->removeConstraint(d.constraint.get());
        d.constraint.reset();
    }
    d.bodyA = d.bodyB = nullptr;
}

} // namespace engine::detail
