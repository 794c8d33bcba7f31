/*
 * Stretches a template barrier mesh to the item's size, fits a box collider to it and hands the
 * result over at bake. levelObject finds or instantiates the template copy and picks up the source
 * mesh, which RefreshMeshes edits as a fresh copy, so repeated resizing never builds on an earlier
 * stretch. Refresh sets the collider and runs the base refresh only once the mesh step has
 * succeeded.
 */
#include "obstacles/LevelRoadblock.h"

#include "obstacles/HammerTemplates.h"

#include "geometry/EditableMesh.h"
#include "geometry/LevelController.h"

#include "core/GameConfig.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

using engine::GameObject;

GameObject* LevelRoadblock::levelObject() {
    if (GameObject* found = FindLevelObject()) {
        return found;
    }
    GameObject* copy = HammerTemplates::InstantiateLevelObject(HammerTemplates::ROADBLOCK, *GetGameObject());
    _levelObject = copy;
    // A source mesh already stored with the item wins over the template's, so one is taken only
    // while none is held.
    if (copy && !originalMeshSerialized && copy->ChildCount() > 0) {
        if (auto* filter = copy->Children()[0]->GetComponent<engine::MeshFilter>()) {
            originalMeshSerialized = filter->GetSharedMesh();
        }
    }
    return _levelObject.Get();
}

GameObject* LevelRoadblock::meshObject() {
    GameObject* object = levelObject();
    return object && object->ChildCount() > 0 ? object->Children()[0] : nullptr;
}

void LevelRoadblock::Init() {
    if (!AuthoringHost::editing || levelItemInitialized) {
        return;
    }
    LevelItem::Init();
    Refresh();
}

void LevelRoadblock::Refresh() {
    if (!RefreshMeshes()) {
        return;
    }
    if (auto* collider = ObstacleItem::Fetch(_collider, meshObject())) {
        // The centre lies at half the height, so the box stands on y = 0: 0.75 minus and plus 0.75
        // covers 0 to 1.5.
        collider->SetCenter({0.0f, 0.75f, 0.0f});
        collider->SetSize({size, 1.5f, 0.7f});
    }
    LevelItem::Refresh();
}

bool LevelRoadblock::RefreshMeshes() {
    levelObject(); // a new copy of the template brings the source mesh
    if (!originalMeshSerialized) {
        // With the object gone, the next levelObject call copies the template again and gets
        // another chance at the source mesh.
        if (GameObject* object = FindLevelObject()) {
            engine::Object::DestroyImmediate(object);
        }
        if (!FindLevelObject()) {
            engine::Log::Error(GetGameObject()->GetName(), "  LevelObject not created");
        }
        return false;
    }
    if (!mesh) {
        mesh = std::make_shared<engine::Mesh>("roadblock " + std::to_string(instanceId));
    }
    EditableMesh edit(*originalMeshSerialized);
    const float half = size / 2.0f;
    for (size_t i = 0; i < edit.vertices.size(); ++i) {
        engine::Vector3& v = edit.vertices[i];
        // The sign alone picks the side, whatever the source width: with size 3, x = 0.2 becomes
        // 1.5 and x = -0.2 becomes -1.5. A vertex at exactly 0 goes to the positive side.
        v.x = v.x >= 0.0f ? half : -half;
        // The end faces keep their texture; the rest repeats it every two metres across the barrier.
        const float nx = edit.normals[i].x;
        if (nx > -0.9f && nx < 0.9f) {
            edit.uvs[i].x = v.x * 0.5f;
        }
    }
    edit.ExportTo(*mesh);
    if (auto* filter = ObstacleItem::Fetch(_meshFilter, meshObject())) {
        filter->SetSharedMesh(mesh);
    }
    return true;
}

void LevelRoadblock::PrepareForGame() {
    if (GameObject* body = meshObject()) {
        ObstacleItem::KeepObject(*this, *body, "Roadblock " + std::to_string(instanceId));
        body->SetLayer(Layers::Obstacle());
    } else {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no roadblock mesh to bake");
    }
    // Comes after KeepObject has moved the mesh object out of the item; it also runs when there
    // was nothing to keep.
    ObstacleItem::DestroyItem(*this);
}

OrientedPoint LevelRoadblock::GetSurfacePoint(int, engine::Vector2, engine::Space relativeTo) {
    return ObstacleItem::InSpace(*this, OrientedPoint::zero(), relativeTo);
}

engine::FieldList<LevelRoadblock> LevelRoadblock::Fields() {
    return engine::FieldList<LevelRoadblock>("LevelRoadblock")
        .Base<LevelItem>()
        .Add("size", &LevelRoadblock::size)
        .Add("originalMeshSerialized", &LevelRoadblock::originalMeshSerialized);
}

} // namespace Vexa
