/*
 * Builds an editable speed bump and bakes it into a run-time object. Refresh pushes length, height
 * and radius into a generated mesh and a capsule collider, both attached to the object that
 * levelObject finds or creates. Components are looked up through cached references, so repeated
 * refreshes update the same ones. PrepareForGame then moves that object out of the item, adds the
 * run-time part and destroys the item.
 */
#include "obstacles/LevelSpeedBump.h"

#include "obstacles/GeneratorSpeedBump.h"

#include "level/TerrainPieces.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Vexa {

using engine::GameObject;
using engine::Vector3;

namespace {

/// The bump's look when its slot is left empty; nothing at run time fills it, and an empty slot is not drawn.
const MaterialRef& DefaultMaterial() {
    // Created on first use and shared by all bumps that fall back to it.
    static const MaterialRef material = MakeColorMaterial({0.98f, 0.8f, 0.18f, 1.0f}, "Standard", "SpeedBump");
    return material;
}

} // namespace

GameObject* LevelSpeedBump::levelObject() {
    if (GameObject* found = FindLevelObject()) {
        return found;
    }
    _levelObject = ObstacleItem::CreateLevelObject(*this);
    return _levelObject.Get();
}

void LevelSpeedBump::Init() {
    if (!AuthoringHost::editing || levelItemInitialized) {
        return;
    }
    LevelItem::Init();
    Refresh();
}

void LevelSpeedBump::Refresh() {
    ObstacleItem::RenameItem(*this, "Speed Bump ");
    GameObject* object = levelObject();
    object->GetTransform()->SetLocalScale(Vector3::One());
    if (object->GetTransform()->ChildCount() > 0) {
        engine::Object::DestroyImmediate(object->GetTransform()->GetChild(0)->GetGameObject());
    }
    RefreshRendererMesh();
    RefreshCollider();
    LevelItem::Refresh();
}

void LevelSpeedBump::RefreshRendererMesh() {
    // The mesh is created once and refilled on later refreshes. Its name is taken at that moment,
    // after Refresh has renamed the item.
    if (!meshForRenderer) {
        meshForRenderer = std::make_shared<engine::Mesh>(GetGameObject()->GetName() + "_renderer");
    }
    GeneratorSpeedBump::Settings settings;
    settings.length = length;
    settings.height = height;
    settings.radius = radius;
    meshStats = GeneratorSpeedBump(settings).GenerateMesh(*meshForRenderer);
    ObstacleItem::Fetch(_meshFilter, levelObject())->SetSharedMesh(meshForRenderer);
    std::vector<MaterialRef> materials = GetRendererMaterials();
    // Indexing slot 0 relies on GetRendererMaterials returning at least one entry.
    if (!materials[0]) {
        materials[0] = DefaultMaterial();
    }
    ObstacleItem::SetupRenderer(*ObstacleItem::Fetch(_meshRenderer, levelObject()), std::move(materials), false, true);
}

void LevelSpeedBump::RefreshCollider() {
    engine::CapsuleCollider* collider = ObstacleItem::Fetch(_theCollider, levelObject());
    // With height 0.25 and radius 0.5 the centre sits at z = -0.25, below the ground, and the
    // capsule's top at -0.25 + 0.5 = 0.25, level with the crest.
    collider->SetCenter({0.0f, 0.0f, height - radius});
    collider->SetRadius(radius);
    collider->SetHeight(length);
    collider->SetDirection(engine::CapsuleCollider::X_AXIS);
    collider->SetSharedMaterial(GetPhysicsMaterial());
}

void LevelSpeedBump::PrepareForGame() {
    // The renderer is fetched while the object still hangs under the item. KeepObject must run
    // before DestroyItem, or the baked object would be destroyed along with the item.
    engine::MeshRenderer* renderer = ObstacleItem::Fetch(_meshRenderer, levelObject());
    GameObject* object = ObstacleItem::KeepObject(*this, *levelObject(), "Speed Bump");
    auto* part = object->AddComponent<SpeedBump>();
    ObstacleItem::BindToLevel(*part);
    part->theRenderer = renderer;
    ObstacleItem::DestroyItem(*this);
}

std::vector<MaterialRef> LevelSpeedBump::GetRendererMaterials() {
    return std::vector<MaterialRef>(1);
}

std::shared_ptr<engine::PhysicsMaterial> LevelSpeedBump::GetPhysicsMaterial() {
    return ObstacleItem::LoadPhysicsMaterial("PhysicsMaterials/SpeedBump");
}

OrientedPoint LevelSpeedBump::GetSurfacePoint(int, engine::Vector2, engine::Space relativeTo) {
    return ObstacleItem::InSpace(*this, OrientedPoint::zero(), relativeTo);
}

engine::FieldList<LevelSpeedBump> LevelSpeedBump::Fields() {
    using C = LevelSpeedBump;
    return engine::FieldList<C>("LevelSpeedBump")
        .Base<LevelItem>()
        .Add("length", &C::length)
        .Add("height", &C::height)
        .Add("radius", &C::radius);
}

} // namespace Vexa
