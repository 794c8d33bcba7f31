/*
 * Adjusts a copied hinge platform template to the item's width, length and resting angle, and
 * bakes it into a run-time object. Both Refresh and PrepareForGame go through hingePlatform, which
 * returns the part only when it is complete, so neither works on half a template. Refresh moves
 * and scales the parts first and then rewrites the plank's texture coordinates on a mesh of the
 * item's own.
 */
#include "obstacles/LevelHingePlatform.h"

#include "obstacles/HammerTemplates.h"

#include "geometry/EditableMesh.h"
#include "geometry/LevelController.h"

#include "level/Movers.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

using engine::GameObject;
using engine::Vector3;

GameObject* LevelHingePlatform::levelObject() {
    if (GameObject* found = FindLevelObject()) {
        return found;
    }
    _levelObject = HammerTemplates::InstantiateLevelObject(HammerTemplates::HINGE_PLATFORM, *GetGameObject());
    return _levelObject.Get();
}

HingePlatform* LevelHingePlatform::hingePlatform() {
    if (!_hingePlatform) {
        GameObject* object = levelObject();
        _hingePlatform = object ? object->GetComponent<HingePlatform>() : nullptr;
    }
    HingePlatform* part = _hingePlatform.Get();
    // All or nothing: a single missing part gives null, so callers can use the parts without
    // checking each one.
    if (!part || !part->platformParent || !part->platform || !part->nut1 || !part->nut2 || !part->mount ||
        !part->mountCollider) {
        return nullptr;
    }
    return part;
}

void LevelHingePlatform::Init() {
    LevelItem::Init();
    Refresh();
}

void LevelHingePlatform::Refresh() {
    ObstacleItem::RenameItem(*this, "Hinge Platform ");
    HingePlatform* part = hingePlatform();
    if (!part) {
        engine::Log::Error("[LevelHingePlatform] ", GetGameObject()->GetName(),
                           " has no HingePlatform with its parts in its LevelObject");
        return;
    }
    const float W = platformWidth;
    const float L = platformLenght;
    // The length goes into the plank's own y scale but its offset into the parent's z, so the turn
    // between the two axes has to come from the template; it is not set here. For a unit-sized
    // plank with L = 4 the centre is at 2.25 and the plank covers 0.25 to 4.25 from the hinge.
    part->platform->GetTransform()->SetLocalScale({W, L, 0.25f});
    part->platform->GetTransform()->SetLocalPosition({0.0f, 0.0f, L / 2.0f + 0.25f});
    // Each nut sits half a metre inside its edge: W = 3 gives -1 and 1, while W = 1 puts both at
    // the centre.
    part->nut1->GetTransform()->SetLocalPosition({-(W - 1.0f) / 2.0f, 0.0f, 0.0f});
    part->nut2->GetTransform()->SetLocalPosition({(W - 1.0f) / 2.0f, 0.0f, 0.0f});
    // The mount's bar is 0.6935 m of a 1 m wide platform; its fixed ends take the rest.
    part->mount->GetTransform()->SetLocalScale({(W - 0.3065f) / 0.6935f, 1.0f, 1.0f});
    part->mountCollider->GetTransform()->SetLocalScale({W + 0.35f, 0.5f, 0.5f});
    // The -90 turns the parent's z axis upwards, so an angle of 0 stands the plank upright and 90
    // lays it level along z.
    part->platformParent->GetTransform()->SetLocalEulerAngles({platformAngle - 90.0f, 0.0f, 0.0f});
    RefreshPlatformMesh();
    RefreshLocation();
}

void LevelHingePlatform::RefreshPlatformMesh() {
    HingePlatform* part = hingePlatform();
    engine::MeshFilter* filter = part ? ObstacleItem::Fetch(_meshFilterPlatform, part->platform) : nullptr;
    if (!filter) {
        return;
    }
    if (!meshForPlatform) {
        if (!filter->GetSharedMesh()) {
            engine::Log::Error("[LevelHingePlatform] ", GetGameObject()->GetName(), " has no plank mesh");
            return;
        }
        // The copy keeps the template's mesh, which other objects may use, from being changed. It
        // is made once and reused by later refreshes.
        meshForPlatform = std::make_shared<engine::Mesh>(*filter->GetSharedMesh());
        meshForPlatform->SetName(GetGameObject()->GetName());
    }
    EditableMesh edit(*meshForPlatform);
    const float W = platformWidth;
    const float L = platformLenght;
    for (size_t i = 0; i < edit.vertices.size(); ++i) {
        const float nz = edit.normals[i].z;
        if (nz > 0.1f || nz < -0.1f) {
            const float sx = edit.vertices[i].x >= 0.0f ? 1.0f : -1.0f;
            const float sy = edit.vertices[i].y >= 0.0f ? 1.0f : -1.0f;
            // Only the signs of x and y are used, so rewriting the same mesh gives the same result
            // each time. W = 1 gives u from 0 to 1; L = 4 gives v from -1.5 to 2.5, four repeats
            // centred on the plank.
            edit.uvs[i] = {0.5f + sx * W / 2.0f, 0.5f + sy * L / 2.0f};
        }
    }
    edit.ExportTo(*meshForPlatform);
    filter->SetSharedMesh(meshForPlatform);
}

void LevelHingePlatform::PrepareForGame() {
    if (HingePlatform* part = hingePlatform()) {
        ObstacleItem::BindToLevel(*part);
        part->platformLenght = platformLenght;
        part->platformWidth = platformWidth;
        // The level object must leave the item before DestroyItem, which runs on the error path as
        // well.
        ObstacleItem::KeepObject(*this, *levelObject(), "Hinge Platform");
    } else {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no HingePlatform with its parts");
    }
    ObstacleItem::DestroyItem(*this);
}

std::shared_ptr<engine::PhysicsMaterial> LevelHingePlatform::GetPhysicsMaterial() {
    return ObstacleItem::LoadPhysicsMaterial("PhysicsMaterials/HingePlatform");
}

OrientedPoint LevelHingePlatform::GetSurfacePoint(int, engine::Vector2, engine::Space relativeTo) {
    return ObstacleItem::InSpace(*this, OrientedPoint::zero(), relativeTo);
}

engine::FieldList<LevelHingePlatform> LevelHingePlatform::Fields() {
    using C = LevelHingePlatform;
    // The plank mesh is not listed, so a loaded item copies it again from the template part's
    // filter.
    return engine::FieldList<C>("LevelHingePlatform")
        .Base<LevelItem>()
        .Add("platformWidth", &C::platformWidth)
        .Add("platformLenght", &C::platformLenght)
        .Add("platformAngle", &C::platformAngle);
}

} // namespace Vexa
