/*
 * Builds a hammer from four sizes while editing and hands it to the run-time Hammer at the bake.
 * Refresh poses the "Hammer" child at its start phase, then regenerates the render mesh, the
 * collider mesh and three capsules on that same object. The component references cached along the
 * way are what PrepareForGame later passes on, so a refresh has to come before the bake. The bake
 * keeps only the "Hammer" child and destroys the item around it.
 */
#include "obstacles/LevelHammer.h"

#include "obstacles/GeneratorHammer.h"

#include "geometry/LevelController.h"

#include "core/GameConfig.h"
#include "level/Level.h"
#include "level/Movers.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Vexa {

using engine::GameObject;
using engine::Vector3;

namespace {

/// The hammer's look where a slot is left empty: head, head ends, head caps, handle, sleeve, hinge. Nothing at
/// run time fills the hammer's slots, so without these a baked hammer would not be drawn.
const std::vector<MaterialRef>& DefaultMaterials() {
    // Built once, on the first call, and used for every hammer. Entry i fills slot i, so the order
    // must follow the generator's sub-meshes.
    static const std::vector<MaterialRef> materials{
        MakeColorMaterial({0.86f, 0.24f, 0.2f, 1.0f}, "Standard", "HammerBody"),
        MakeColorMaterial({0.95f, 0.95f, 0.95f, 1.0f}, "Standard", "HammerCollar"),
        MakeColorMaterial({0.3f, 0.3f, 0.34f, 1.0f}, "Standard", "HammerFace"),
        MakeColorMaterial({0.62f, 0.44f, 0.26f, 1.0f}, "Standard", "HammerHandle"),
        MakeColorMaterial({0.55f, 0.57f, 0.6f, 1.0f}, "Standard", "HammerHandleLink"),
        MakeColorMaterial({0.3f, 0.3f, 0.34f, 1.0f}, "Standard", "HammerHinge")};
    return materials;
}

} // namespace

GameObject* LevelHammer::levelObject() {
    if (GameObject* found = FindLevelObject()) {
        return found;
    }
    _levelObject = ObstacleItem::CreateLevelObject(*this);
    return _levelObject.Get();
}

// Goes through levelObject when nothing is cached, so the first call may create both the level
// object and the hammer below it.
GameObject* LevelHammer::hammerObject() {
    if (GameObject* cached = _hammerTransform.Get()) {
        return cached;
    }
    GameObject* hammer = ObstacleItem::FindOrCreateChild(levelObject(), "Hammer", Layers::Obstacle());
    _hammerTransform = hammer;
    return hammer;
}

void LevelHammer::Init() {
    LevelItem::Init();
    Refresh();
}

void LevelHammer::Refresh() {
    ObstacleItem::RenameItem(*this, "Hammer ");
    GameObject* hammer = hammerObject();
    engine::Transform* t = hammer->GetTransform();
    // Without keeping the world pose, the local position, rotation and scale set next are the only
    // ones that count, even if the hammer had been moved by hand.
    t->SetParent(levelObject()->GetTransform(), false);
    t->SetLocalPosition(Vector3::Zero());
    // Only a preview of the swing at startT; PrepareForGame removes it again.
    t->SetLocalEulerAngles({0.0f, ObstacleItem::RotatorPreviewAngle(rotationAngle, startT), 0.0f});
    t->SetLocalScale(Vector3::One());
    RefreshRendererMesh();
    RefreshColliderMesh();
    RefreshCapsuleColliders();
    RefreshLocation();
}

GeneratorHammer::Settings LevelHammer::GeneratorSettings() const {
    GeneratorHammer::Settings settings;
    settings.handleDiameter = handleDiameter;
    settings.hammerLength = hammerLength;
    settings.headDiameter = headDiameter;
    settings.headLength = headLength;
    return settings;
}

void LevelHammer::RefreshRendererMesh() {
    if (!meshForRenderer) {
        meshForRenderer = std::make_shared<engine::Mesh>(GetGameObject()->GetName() + "_renderer");
    }
    // The mesh object is reused and refilled, so the filter keeps pointing at the same one. The
    // flag selects the render variant here; RefreshColliderMesh passes true for the collider
    // variant.
    meshStats = GeneratorHammer(GeneratorSettings()).GenerateMesh(*meshForRenderer, false);
    ObstacleItem::Fetch(_meshFilter, hammerObject())->SetSharedMesh(meshForRenderer);
    std::vector<MaterialRef> materials = GetRendererMaterials();
    // GetRendererMaterials returns empty slots, so the defaults are what gets drawn. A slot that
    // is already set would be kept, and the double bound protects against lists of different
    // lengths.
    for (size_t i = 0; i < materials.size() && i < DefaultMaterials().size(); ++i) {
        if (!materials[i]) {
            materials[i] = DefaultMaterials()[i];
        }
    }
    ObstacleItem::SetupRenderer(*ObstacleItem::Fetch(_meshRenderer, hammerObject()), std::move(materials), true, false);
}

void LevelHammer::RefreshColliderMesh() {
    engine::MeshCollider* collider = ObstacleItem::Fetch(_colliderCylinder, hammerObject());
    if (!meshForColliderCylinder) {
        meshForColliderCylinder = std::make_shared<engine::Mesh>(GetGameObject()->GetName() + "_collider");
        collider->SetSharedMesh(meshForColliderCylinder);
        // Set only when the mesh is first created, whereas the capsules receive the material on
        // each refresh.
        collider->SetSharedMaterial(GetPhysicsMaterial());
    }
    colliderStats = GeneratorHammer(GeneratorSettings()).GenerateMesh(*meshForColliderCylinder, true);
    // The collider takes its shape when handed the mesh, so it is handed over again after each generation.
    collider->SetSharedMesh(meshForColliderCylinder);
}

void LevelHammer::RefreshCapsuleColliders() {
    GameObject* hammer = hammerObject();
    std::vector<engine::CapsuleCollider*> cached;
    for (const auto& ref : _collidersCapsule) {
        cached.push_back(ref.Get());
    }
    // Both tests are needed: a list of three can still hold a reference whose collider is gone.
    if (cached.size() != 3 || CountNotNullValues(_collidersCapsule) != 3) {
        std::vector<engine::CapsuleCollider*> found = hammer->GetComponents<engine::CapsuleCollider>();
        // The cached references are not stored, so a loaded item finds its three capsules here and
        // adopts them instead of adding more. With any other count it is unclear which capsule is
        // which, so all are removed and three new ones are made.
        if (found.size() != 3) {
            for (engine::CapsuleCollider* collider : found) {
                engine::Object::DestroyImmediate(collider);
            }
            found = {hammer->AddComponent<engine::CapsuleCollider>(), hammer->AddComponent<engine::CapsuleCollider>(),
                     hammer->AddComponent<engine::CapsuleCollider>()};
        }
        cached = found;
        // The order is a contract: index 0 becomes the head below, and PrepareForGame hands index
        // 0 to the run-time part.
        _collidersCapsule.assign(found.begin(), found.end());
    }
    const float d = headDiameter;
    const float dH = handleDiameter;
    const float HL = hammerLength;
    struct Capsule {
        Vector3 centre;
        float radius;
        float height;
        int axis;
    };
    // The hinge axis is at z = 0 and the head lies towards negative z. With the default sizes the
    // head is centred at z = -4.5 with radius 0.5, so it covers -5 to -4. The handle is centred at
    // -2.125 with height 5 and reaches from -4.625 to 0.375, which is 1.5 handle diameters past
    // the hinge and ends inside the head.
    const Capsule capsules[3] = {{{0.0f, 0.0f, d / 2.0f - HL}, d / 2.0f, headLength, engine::CapsuleCollider::X_AXIS},
                                 {{0.0f, 0.0f, 1.5f * dH - HL / 2.0f}, dH / 2.0f, HL, engine::CapsuleCollider::Z_AXIS},
                                 {Vector3::Zero(), dH, dH, engine::CapsuleCollider::Y_AXIS}};
    const std::shared_ptr<engine::PhysicsMaterial> material = GetPhysicsMaterial();
    for (int i = 0; i < 3; ++i) {
        engine::CapsuleCollider* collider = cached[static_cast<size_t>(i)];
        collider->SetEnabled(true);
        collider->SetCenter(capsules[i].centre);
        collider->SetRadius(capsules[i].radius);
        collider->SetHeight(capsules[i].height);
        collider->SetDirection(capsules[i].axis);
        collider->SetSharedMaterial(material);
    }
}

void LevelHammer::PrepareForGame() {
    GameObject* hammer = hammerObject();
    // Takes off the preview angle so that the baked hammer starts from its neutral pose; amplitude
    // and timing are handed to the part separately below.
    hammer->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    // The hammer sits below the item, so it must be moved out before DestroyItem or it would go
    // with it.
    ObstacleItem::KeepObject(*this, *hammer, "Hammer");
    auto* part = hammer->GetOrAddComponent<Hammer>();
    ObstacleItem::BindToLevel(*part);
    // The renderer and collider references are read as cached, not looked up, so they are null
    // unless a refresh has filled them.
    part->theRenderer = _meshRenderer.Get();
    part->useCylinderCollider = useCylinderCollider;
    // The first capsule is the head's; an empty list gives null instead of an invalid access.
    part->colliderCapsule = _collidersCapsule.empty() ? nullptr : _collidersCapsule[0].Get();
    part->colliderCylinder = _colliderCylinder.Get();
    auto* body = hammer->GetOrAddComponent<engine::Rigidbody>();
    // A kinematic body is moved by code and pushes other bodies without being moved by forces or
    // contacts itself.
    body->SetKinematic(true);
    part->rigidbody = body;
    part->rotationAngle = rotationAngle;
    CopyTimingTo(*part);
    ObstacleItem::DestroyItem(*this);
}

std::vector<MaterialRef> LevelHammer::GetRendererMaterials() {
    // Sized by the generator's constant so that the slot count follows the number of sub-meshes.
    return std::vector<MaterialRef>(GeneratorHammer::RENDERER_SUBMESH_COUNT);
}

std::shared_ptr<engine::PhysicsMaterial> LevelHammer::GetPhysicsMaterial() {
    return ObstacleItem::LoadPhysicsMaterial("PhysicsMaterials/Hammer");
}

// The surface index and relative position are ignored; each request gives the same point.
OrientedPoint LevelHammer::GetSurfacePoint(int, engine::Vector2, engine::Space relativeTo) {
    return ObstacleItem::InSpace(*this, OrientedPoint::zero(), relativeTo);
}

engine::FieldList<LevelHammer> LevelHammer::Fields() {
    using C = LevelHammer;
    // The class has two bases, and the swing timing comes from the second, so both are listed.
    // Meshes and component references are left out and are rebuilt or found again by Refresh.
    return engine::FieldList<C>("LevelHammer")
        .Base<LevelItem>()
        .Add("handleDiameter", &C::handleDiameter)
        .Add("hammerLength", &C::hammerLength)
        .Add("headDiameter", &C::headDiameter)
        .Add("headLength", &C::headLength)
        .Add("useCylinderCollider", &C::useCylinderCollider)
        .Add("rotationAngle", &C::rotationAngle)
        .Base<RotatorTiming>();
}

} // namespace Vexa
