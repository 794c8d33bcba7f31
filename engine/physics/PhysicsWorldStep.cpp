// The physics world's step: bringing Bullet up to date with the components (structure, then moved transforms),
// one fixed step in equal substeps, and the simulated poses and velocities written back.

#include "engine/physics/PhysicsWorldImpl.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

// ---------------------------------------------------------------------------------------------------------------
// Sync

void PhysicsWorldImpl::Sync() {
    // Structure goes first because the transform pass reads what it sets up: each body's collider
    // list, the attachments, the standalone objects and the compound child indices.
    SyncStructure();
    SyncTransforms();
}

// Works out which collider belongs to which body, then rebuilds only the shapes, bodies and hinges
// whose inputs changed. Colliders come before bodies and bodies before hinges, as each stage uses
// what the previous one produced.
void PhysicsWorldImpl::SyncStructure() {
    if (!structureDirty) {
        return;
    }
    // Cleared before the work, so a mark set while the pass runs is kept for the next call instead
    // of being wiped at the end.
    structureDirty = false;
    // Attach every collider to the nearest live rigid body above it.
    std::vector<std::vector<Collider*>> lists(bodies.size());
    // lists[i] runs parallel to bodies[i]; listIndex lets a collider find its body's slot without
    // a search. It is renewed here because indices shift when bodies join or leave.
    for (size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->data->listIndex = i;
    }
    for (Collider* collider : colliders) {
        auto& d = *collider->data;
        Rigidbody* attached = nullptr;
        // The walk starts at the collider's own object, so a body there wins over one on a parent.
        // Unregistered bodies are passed over: a collider under a disabled body attaches to the
        // next registered one further up, or to none.
        for (const GameObject* o = collider->GetGameObject(); o; o = o->GetParent()) {
            if (Rigidbody* rb = o->GetComponent<Rigidbody>(); rb && rb->data->registered) {
                attached = rb;
                break;
            }
        }
        // A new shape invalidates the body that contains the old one, so the owner is flagged for
        // the body loop below. This has to precede the standalone check, which compares shape
        // pointers.
        if (d.shapeDirty || !d.shape) {
            BuildShape(*collider);
            if (attached) {
                attached->data->shapeDirty = true;
            }
        }
        // Both sides of a change of owner need rebuilding: the former body loses a shape, the new
        // one gains it. The child index referred to the former body's compound, so it is dropped.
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
        // Triggers stay out of a body's shape and keep an object of their own even when attached.
        // A solid collider has either a place in its body's list or a standalone object, not both.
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
        // The comparison includes order, so reordered colliders also cause a rebuild; child
        // indices depend on that order. The moved-from list is not read again.
        if (d.colliders != lists[i]) {
            d.colliders = std::move(lists[i]);
            d.shapeDirty = true;
        }
        if (d.shapeDirty || !d.inWorld) {
            RebuildBody(*bodies[i]);
        }
    }
    // Hinges come last because their constraints refer to Bullet bodies, which the loop above may
    // just have rebuilt.
    for (HingeJoint* joint : hinges) {
        if (joint->data->dirty) {
            BuildHinge(*joint);
        }
    }
}

// Carries over poses changed outside the simulation. Each transform's change version is compared
// with the last one seen; WriteBack and the Rigidbody setters record the version after their own
// writes, so these do not come back as teleports.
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
            // Bullet derives a kinematic body's velocity from the gap between its interpolation
            // and world transforms; setting both closes the gap.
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
            // The shape was built for builtScale, so another scale needs a new shape. The relative
            // pose is not checked in that case, as the rebuild covers it.
            if (!(AbsScale(collider->GetTransform()->GetLossyScale()) == cd.builtScale)) {
                MarkColliderShapeDirty(*collider);
                continue;
            }
            // Runs after the body's own teleport above, so the relative pose uses the new frame.
            // If a body moves 5 m and carries its collider along, both frames shift equally, the
            // local pose stays the same and no rebuild follows.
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
    // Scale and child changes found above are applied now; otherwise this step would still
    // simulate the old shapes.
    if (structureDirty) {
        SyncStructure();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Step

void PhysicsWorldImpl::Step(float dt) {
    // The negated comparison also catches NaN, and isfinite rejects infinity. Nothing has been
    // touched yet, so pending changes and forces wait for the next valid step.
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
    // The small slack stops rounding from adding a substep: a ratio of 2.0001 gives ceil(1.9991) =
    // 2 instead of 3. A ratio below the slack would give 0, hence the minimum of 1.
    const int substeps = std::max(1, static_cast<int>(std::ceil(dt / PhysicsWorld::MAX_SUBSTEP - 1e-3f)));
    const float sub = dt / static_cast<float>(substeps);

    for (Rigidbody* rb : bodies) {
        auto& d = *rb->data;
        btRigidBody& body = *d.body;
        d.preStepVelocity = body.getLinearVelocity();
        if (rb->kinematic) {
            // A kinematic move is spread over the substeps; each one interpolates from this fixed
            // start, which keeps the increments even.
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
                // Bullet's body origin is the centre of mass, not the object's origin. Moving an
                // unrotated object to (0, 1, 0) with a local centre of (0, 0.5, 0) puts the Bullet
                // origin at (0, 1.5, 0).
                frame.setOrigin(ToBt(d.movePosition + rotation * d.comLocal));
            }
            body.setWorldTransform(frame);
            body.setInterpolationWorldTransform(frame);
            body.activate(true);
            d.hasMovePosition = d.hasMoveRotation = false;
        }
        if (rb->GetCollisionDetectionMode() == CollisionDetectionMode::Discrete && d.smallestExtent > 0.0f) {
            // A discrete body that would pass more than its own half-size in one step is swept while it does.
            const btScalar reach = d.smallestExtent / dt;
            const bool fast = body.getLinearVelocity().length2() > reach * reach;
            if (fast != d.sweeping) {
                d.sweeping = fast;
                SetSweep(*rb, fast);
            }
        }
        // The substeps apply forces to active bodies only, and the accumulators are cleared
        // afterwards, so a sleeping body that is not woken here would lose its push.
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
            // With a target of 100 degrees per second, a hinge turning at 120 gets no drive and
            // coasts; at 80 it is driven. For a negative target the comparison is mirrored.
            drive = motor.targetVelocity >= 0.0f ? speed < motor.targetVelocity : speed > motor.targetVelocity;
        }
        // Bullet takes the motor's strength as the largest impulse per step, so the force is
        // scaled by the substep: 10 at 0.01 s gives 0.1.
        hd.constraint->enableAngularMotor(drive, HINGE_SIGN * motor.targetVelocity * Mathf::DEG2RAD, motor.force * sub);
        if (joint->GetUseLimits()) {
            const JointLimits limits = joint->GetLimits();
            const float a = hd.angleOffset + HINGE_SIGN * limits.min * Mathf::DEG2RAD;
            const float b = hd.angleOffset + HINGE_SIGN * limits.max * Mathf::DEG2RAD;
            // The sign factor can swap the two ends, and Bullet reads a low limit above the high
            // one as no limit at all. The else branch uses exactly that to free the hinge.
            hd.constraint->setLimit(std::min(a, b), std::max(a, b));
        } else {
            hd.constraint->setLimit(1.0f, -1.0f);
        }
        // Enabling a motor does not wake a sleeping body, so a driven hinge does it here.
        if (drive) {
            hd.constraint->getRigidBodyA().activate(true);
        }
    }

    for (int s = 0; s < substeps; ++s) {
        // Four substeps give 0.25, 0.5, 0.75 and 1; the last is exactly 1, so the move ends on its
        // target.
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
                        // The object's origin is interpolated, not the centre of mass, so the
                        // centre follows the arc that the rotation gives it.
                        const Vector3 startObject = FromBt(d.moveStart.getOrigin()) - startRotation * d.comLocal;
                        const Vector3 object = Vector3::LerpUnclamped(startObject, d.movePosition, fraction);
                        frame.setOrigin(ToBt(object + rotation * d.comLocal));
                    } else {
                        // Rotation only: the object's origin stays fixed and the centre of mass
                        // swings around it.
                        const Vector3 object = FromBt(d.moveStart.getOrigin()) - startRotation * d.comLocal;
                        frame.setOrigin(ToBt(object + rotation * d.comLocal));
                    }
                    // The interpolation transform is left behind on purpose, unlike in a teleport:
                    // the difference gives Bullet the velocity of the move, which contacts then
                    // feel.
                    body.setWorldTransform(frame);
                }
                continue;
            }
            if (body.isActive()) {
                // Applied in every substep so that it acts over the whole step. An acceleration
                // becomes a force through the mass: 2 m/s^2 on 3 kg adds 6 N.
                body.applyCentralForce(ToBt(d.force + d.acceleration * rb->mass));
                body.applyTorque(ToBt(d.torque));
                if (d.angularAcceleration.SqrMagnitude() > 0) {
                    // Added straight to the spin, so inertia plays no part: 10 rad/s^2 over two
                    // substeps of 0.01 s adds 0.1 twice. The angular factor is zero on frozen axes
                    // and keeps them still.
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
            // A spin of 14 with a limit of 7 is halved, keeping its axis. The division cannot be
            // by zero, as spin2 is greater than a square here.
            if (spin2 > limit * limit) {
                body.setAngularVelocity(body.getAngularVelocity() * (limit / std::sqrt(spin2)));
            }
        }
    }
    for (Rigidbody* rb : bodies) {
        auto& d = *rb->data;
        d.force = d.torque = d.acceleration = d.angularAcceleration = Vector3();
    }
    // Must run before the move flags are cleared, since it uses them to tell which kinematic
    // bodies moved.
    WriteBack();
    for (Rigidbody* rb : bodies) {
        // Cleared before events are dispatched, like the forces, so a move or force requested by
        // an event handler survives until the next step.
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
        // Sleeping bodies and kinematic bodies without a requested move kept their pose; skipping
        // them leaves their transform versions alone.
        const bool moved = rb->kinematic ? (d.hasMovePosition || d.hasMoveRotation) : body.isActive();
        if (!moved) {
            continue;
        }
        const btTransform& frame = body.getWorldTransform();
        const Quaternion rotation = FromBt(frame.getRotation());
        const Vector3 position = FromBt(frame.getOrigin()) - rotation * d.comLocal;
        Transform* t = rb->GetTransform();
        t->SetPositionAndRotation(position, rotation);
        // Read after the write, so SyncTransforms does not take the simulation's own result for a
        // move by code. The same goes for the colliders the body carries along.
        d.transformVersion = t->ChangeVersion();
        for (Collider* collider : d.colliders) {
            collider->data->transformVersion = collider->GetTransform()->ChangeVersion();
        }
    }
}

} // namespace engine::detail
