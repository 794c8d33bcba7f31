/*
 * Checks and stores the settings of the sphere, box, capsule and mesh colliders and passes changes
 * on to the current physics world. The shape setters end in MarkShapeChanged, which notifies the
 * world when the collider is registered there and otherwise leaves a flag in its data. A changed
 * trigger flag, or fields read in bulk, instead take a registered collider out of the world and
 * add it again. Queries for bounds and attached body let the world Sync before they read the
 * shared ColliderData.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/render/Mesh.h"
#include "engine/physics/SphereCollider.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// The finite test is needed beside the comparison, because NaN <= 0 is false and would pass.
// Returning the value lets a setter assign only after the check: a radius of -1 throws and leaves
// the old radius in place.
float CheckedPositive(float value, const char* what) {
    if (!std::isfinite(value) || value <= 0.0f) {
        throw std::logic_error(std::string("[Collider] ") + what + " must be finite and positive");
    }
    return value;
}

} // namespace

Collider::Collider(ColliderKind kind)
    : data(std::make_unique<detail::ColliderData>()), sharedMaterial(PhysicsMaterial::Default()), kind(kind) {}

Collider::~Collider() {
    // Data still exists here, since members are destroyed after the destructor body. The subclass
    // part, such as a mesh collider's vertices, is already gone, so Leave must not depend on it.
    detail::PhysicsWorldImpl::Leave(*this);
}

void Collider::OnEnable() {
    detail::PhysicsWorldImpl::Join(*this);
}

void Collider::OnDisable() {
    detail::PhysicsWorldImpl::Leave(*this);
}

void Collider::MarkShapeChanged() {
    if (data->registered) {
        if (auto* w = detail::PhysicsWorldImpl::CurrentImpl()) {
            w->MarkColliderShapeDirty(*this);
            return;
        }
    }
    // Reached when the collider is not registered or no world exists; the flag then keeps the
    // change on the collider itself.
    data->shapeDirty = true;
}

void Collider::AfterFieldsRead() {
    if (!sharedMaterial) {
        sharedMaterial = PhysicsMaterial::Default();
    } else if (auto twin = sharedMaterial->RegisteredTwin()) {
        sharedMaterial = std::move(twin);
    }
    // The material just read may be shared with other colliders, so the next GetMaterial has to
    // copy it before handing it out for changes.
    ownMaterial = false;
    if (data->registered) {
        if (auto* w = detail::PhysicsWorldImpl::CurrentImpl()) {
            // Trigger flag, shape and material may all have changed: leave and join again.
            w->RemoveCollider(*this);
            w->AddCollider(*this);
            return;
        }
    }
    data->shapeDirty = true;
}

std::string Collider::CheckFields() {
    return center.IsFinite() ? std::string() : "the centre must be finite";
}

void Collider::SetCenter(Vector3 local) {
    if (!local.IsFinite()) {
        throw std::logic_error("[Collider] centre must be finite");
    }
    center = local;
    MarkShapeChanged();
}

void Collider::SetTrigger(bool value) {
    // Returning early on an unchanged flag keeps a repeated call from taking the collider out of
    // the world and adding it again.
    if (value == trigger) {
        return;
    }
    trigger = value;
    if (data->registered) {
        if (auto* w = detail::PhysicsWorldImpl::CurrentImpl()) {
            // Solid and trigger colliders live in different places: leave and join again.
            w->RemoveCollider(*this);
            w->AddCollider(*this);
        }
    }
}

Rigidbody* Collider::GetAttachedRigidbody() const {
    if (data->registered) {
        if (auto* w = detail::PhysicsWorldImpl::CurrentImpl()) {
            // The world settles pending changes before data->attached is read. When the collider
            // is not registered, the answer comes from searching the object and its parents
            // instead.
            w->Sync();
            return data->attached;
        }
    }
    return GetGameObject() ? GetGameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

Bounds Collider::GetBounds() const {
    const btCollisionObject* object = nullptr;
    if (data->registered) {
        if (auto* w = detail::PhysicsWorldImpl::CurrentImpl()) {
            w->Sync();
        }
    }
    if (data->standalone) {
        object = data->standalone.get();
    }
    btVector3 lo, hi;
    if (object) {
        object->getCollisionShape()->getAabb(object->getWorldTransform(), lo, hi);
    } else if (data->shape && data->attached && data->attached->data->body) {
        // With a childIndex of 0 or more the shape has its own offset within the body, so its
        // world frame is the body's transform times childLocal. A negative index uses the body's
        // frame unchanged.
        const btTransform frame = data->attached->data->body->getWorldTransform() *
                                  (data->childIndex >= 0 ? data->childLocal : btTransform::getIdentity());
        data->shape->getAabb(frame, lo, hi);
    } else {
        Bounds b;
        b.center = GetTransform()->GetPosition();
        return b;
    }
    Bounds b;
    // Half the sum of the corners is the centre and half their difference the extents: corners at
    // 1 and 4 on an axis give centre 2.5 and extent 1.5.
    b.center = detail::FromBt((lo + hi) * 0.5f);
    b.extents = detail::FromBt((hi - lo) * 0.5f);
    return b;
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material) {
    sharedMaterial = material ? std::move(material) : PhysicsMaterial::Default();
    // Clearing the flag makes the next GetMaterial copy the new material rather than change it for
    // everyone who shares it.
    ownMaterial = false;
}

PhysicsMaterial& Collider::GetMaterial() {
    // The copy is made once; later calls return the same object. The reference is good only while
    // this collider keeps that material, so do not hold it across SetSharedMaterial.
    if (!ownMaterial) {
        auto copy = std::make_shared<PhysicsMaterial>(*sharedMaterial);
        sharedMaterial = std::move(copy);
        ownMaterial = true;
    }
    return *sharedMaterial;
}

Vector3 Collider::ClosestPoint(Vector3 worldPoint) const {
    const Bounds b = GetBounds();
    // Exact for spheres and axis-aligned boxes; the bounds otherwise.
    if (kind == ColliderKind::Sphere) {
        const Vector3 offset = worldPoint - b.center;
        const float r = b.extents.x;
        // A sphere of radius 2 at the origin maps (5, 0, 0) to (2, 0, 0). A point at the very
        // centre takes the inside branch, so a zero offset is never normalised.
        return offset.SqrMagnitude() <= r * r ? worldPoint : b.center + offset.Normalized() * r;
    }
    const Vector3 lo = b.center - b.extents, hi = b.center + b.extents;
    // Clamps each axis on its own, so a point already within the bounds comes back unchanged.
    return Vector3::Min(Vector3::Max(worldPoint, lo), hi);
}

SphereCollider::SphereCollider() : Collider(ColliderKind::Sphere) {}

void SphereCollider::SetRadius(float metres) {
    radius = CheckedPositive(metres, "radius");
    MarkShapeChanged();
}

BoxCollider::BoxCollider() : Collider(ColliderKind::Box) {}

void BoxCollider::SetSize(Vector3 metres) {
    // All three sides are checked before size is stored, so a bad z cannot leave a half-changed
    // box.
    CheckedPositive(metres.x, "size");
    CheckedPositive(metres.y, "size");
    CheckedPositive(metres.z, "size");
    size = metres;
    MarkShapeChanged();
}

CapsuleCollider::CapsuleCollider() : Collider(ColliderKind::Capsule) {}

void CapsuleCollider::SetRadius(float metres) {
    radius = CheckedPositive(metres, "radius");
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float metres) {
    height = CheckedPositive(metres, "height");
    MarkShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        throw std::logic_error("[CapsuleCollider] direction must be 0 (x), 1 (y) or 2 (z)");
    }
    direction = axis;
    MarkShapeChanged();
}

MeshCollider::MeshCollider() : Collider(ColliderKind::Mesh) {}

// Every check runs before either member is replaced, so a throw leaves the previous shape intact.
// With 3 vertices the indices 0 to 2 pass and 3 throws; two empty lists pass as an empty shape.
void MeshCollider::SetMesh(std::vector<Vector3> newVertices, std::vector<uint32_t> newIndices) {
    if (newIndices.size() % 3 != 0) {
        throw std::logic_error("[MeshCollider] the index count must be a multiple of three");
    }
    for (uint32_t index : newIndices) {
        if (index >= newVertices.size()) {
            throw std::logic_error("[MeshCollider] triangle index out of range");
        }
    }
    for (const Vector3& v : newVertices) {
        if (!v.IsFinite()) {
            throw std::logic_error("[MeshCollider] vertices must be finite");
        }
    }
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    MarkShapeChanged();
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    if (!mesh) {
        sharedMesh = nullptr;
        vertices.clear();
        indices.clear();
        MarkShapeChanged();
        return;
    }
    // SetMesh may throw, so sharedMesh is replaced only afterwards, and a rejected mesh leaves the
    // collider as it was. The arrays are copies; later edits to the mesh do not reach them by
    // themselves.
    SetMesh(mesh->GetVertices(), mesh->GetAllTriangles());
    sharedMesh = std::move(mesh);
}

void MeshCollider::WrapArrays() {
    // A shape set from arrays is stored as a mesh of its own, made once.
    if (!sharedMesh && !vertices.empty()) {
        auto mesh = std::make_shared<Mesh>("MeshCollider");
        mesh->SetVertices(vertices);
        mesh->SetTriangles(indices, 0, true);
        sharedMesh = std::move(mesh);
    }
}

// Goes the opposite way to WrapArrays, filling the arrays from the shared mesh. A non-finite
// vertex is recorded in meshError rather than thrown, and the arrays then keep their earlier
// contents.
void MeshCollider::TakeSharedMesh() {
    meshError.clear();
    if (!sharedMesh) {
        vertices.clear();
        indices.clear();
        return;
    }
    for (const Vector3& v : sharedMesh->GetVertices()) {
        if (!v.IsFinite()) {
            meshError = "the mesh has vertices that are not finite";
            return;
        }
    }
    // Meshes keep their indices below the vertex count, so the shape is sound.
    vertices = sharedMesh->GetVertices();
    indices = sharedMesh->GetAllTriangles();
}

std::string MeshCollider::CheckMesh() {
    // Hands the error over and clears it in one step, so it is reported once; an empty result
    // means TakeSharedMesh found no problem.
    return std::exchange(meshError, std::string());
}

void MeshCollider::SetConvex(bool value) {
    convex = value;
    MarkShapeChanged();
}

} // namespace engine
