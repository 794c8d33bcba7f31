/*
 * Fits a copy of the stored conveyor template to the item's width and length while editing, and
 * turns it into a run-time object at the bake. Refresh drives the editing path: it obtains the
 * level object, rebuilds the step and belt meshes from the unstretched source meshes, then
 * positions the parts. The source meshes are captured when a template copy is made, so the mesh
 * step can fail and stop the rest. PrepareForGame hands over speed, layer and tag, moves the level
 * object out and destroys the item.
 */
#include "obstacles/LevelConveyor.h"

#include "obstacles/HammerTemplates.h"

#include "geometry/EditableMesh.h"
#include "geometry/LevelController.h"

#include "core/GameConfig.h"
#include "level/Movers.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldList.h"

#include <algorithm>

namespace Vexa {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// A null object, or one without a MeshFilter, gives null, so a source mesh that cannot be read
// stays empty and RefreshMeshes detects it later.
std::shared_ptr<engine::Mesh> SharedMeshOf(GameObject* object) {
    auto* filter = object ? object->GetComponent<engine::MeshFilter>() : nullptr;
    return filter ? filter->GetSharedMesh() : nullptr;
}

// A null euler leaves the part's rotation as the template set it; the three colliding bodies are
// placed that way, while the visuals get an explicit rotation.
void Place(GameObject* part, Vector3 position, const Vector3* euler, Vector3 scale) {
    if (!part) {
        return;
    }
    engine::Transform* t = part->GetTransform();
    t->SetLocalPosition(position);
    if (euler) {
        t->SetLocalEulerAngles(*euler);
    }
    t->SetLocalScale(scale);
}

} // namespace

GameObject* LevelConveyor::levelObject() {
    if (GameObject* found = FindLevelObject()) {
        return found;
    }
    GameObject* copy = HammerTemplates::InstantiateLevelObject(HammerTemplates::CONVEYOR, *GetGameObject());
    _levelObject = copy;
    if (auto* part = copy ? copy->GetComponent<Conveyor>() : nullptr) {
        // Only empty slots are filled, so meshes stored with the item win over the template's.
        // Reading them right after copying matters: RefreshStepMesh and RefreshBeltMesh later put
        // the stretched meshes into these same filters.
        if (!originalMeshVisualStep) {
            originalMeshVisualStep = SharedMeshOf(part->visualStepFront);
        }
        if (!originalMeshVisualBelt) {
            originalMeshVisualBelt = SharedMeshOf(part->visualBelt);
        }
    }
    return _levelObject.Get();
}

// The lookup goes through levelObject, so calling this can create the template copy as a side
// effect. The result is null when there is no level object or it has no Conveyor.
Conveyor* LevelConveyor::conveyor() {
    if (!_conveyor) {
        GameObject* object = levelObject();
        _conveyor = object ? object->GetComponent<Conveyor>() : nullptr;
    }
    return _conveyor.Get();
}

void LevelConveyor::Init() {
    if (!AuthoringHost::editing) {
        return;
    }
    if (GameObject* object = levelObject()) {
        ObstacleItem::EnsureSelectParent(*object);
    }
    if (!levelItemInitialized) {
        LevelItem::Init();
        Refresh();
    }
}

void LevelConveyor::Refresh() {
    ObstacleItem::RenameItem(*this, "Conveyor");
    GameObject* object = levelObject();
    if (!object) {
        engine::Log::Error(GetGameObject()->GetName(), "  LevelObject not created");
        return;
    }
    // The part offsets and sizes below are written in metres, so any other scale on the level
    // object would multiply them.
    object->GetTransform()->SetLocalScale(Vector3::One());
    if (!RefreshMeshes()) {
        return;
    }
    RefreshPartsLocation();
    RefreshLocation();
}

bool LevelConveyor::RefreshMeshes() {
    // The sources are read only while a new template copy is made, and an existing level object
    // prevents that. Discarding it lets a later levelObject call copy the template again and pick
    // the meshes up.
    if (!originalMeshVisualStep || !originalMeshVisualBelt) {
        if (GameObject* object = FindLevelObject()) {
            engine::Object::DestroyImmediate(object);
        }
        // The cached component belonged to the discarded object; clearing it makes conveyor()
        // search again.
        _conveyor.Reset();
        if (!FindLevelObject()) {
            engine::Log::Error(GetGameObject()->GetName(), "  LevelObject not created");
        }
        return false;
    }
    RefreshStepMesh();
    RefreshBeltMesh();
    return true;
}

void LevelConveyor::RefreshStepMesh() {
    if (!meshForVisualStep) {
        meshForVisualStep = std::make_shared<engine::Mesh>(GetGameObject()->GetName() + "_step");
    }
    // Each refresh starts from the source mesh and writes to the generated one, so repeated
    // refreshes do not add up their shifts. With revertToOriginal set, the source is exported
    // unchanged.
    EditableMesh edit(*originalMeshVisualStep);
    if (!revertToOriginal) {
        // The source step is 1 m wide: its two sides move apart so that x = +-0.5 ends at +-W/2.
        const float shift = width / 2.0f - 0.5f;
        // The texture spans 4 m, counted from the left edge. With width 4 the shift is 1.5: x =
        // 0.5 moves to 2 and gets u = 1, x = -0.5 moves to -2 and gets u = 0. With width 2 the
        // right edge gets u = 0.5. A vertex at exactly x = 0 goes to the negative side.
        for (size_t i = 0; i < edit.vertices.size(); ++i) {
            Vector3& v = edit.vertices[i];
            v.x += v.x > 0.0f ? shift : -shift;
            edit.uvs[i].x = (v.x + width / 2.0f) * 0.25f;
        }
    }
    edit.ExportTo(*meshForVisualStep);
    Conveyor* part = conveyor();
    // Front and back share one generated mesh; RefreshPartsLocation turns the front one by 180
    // degrees to face the other way.
    if (auto* front = part ? ObstacleItem::Fetch(_visualStepFrontMeshFilter, part->visualStepFront) : nullptr) {
        front->SetSharedMesh(meshForVisualStep);
    }
    if (auto* back = part ? ObstacleItem::Fetch(_visualStepBackMeshFilter, part->visualStepBack) : nullptr) {
        back->SetSharedMesh(meshForVisualStep);
    }
}

void LevelConveyor::RefreshBeltMesh() {
    if (!meshForVisualBelt) {
        meshForVisualBelt = std::make_shared<engine::Mesh>(GetGameObject()->GetName() + "_belt");
    }
    EditableMesh edit(*originalMeshVisualBelt);
    if (!revertToOriginal) {
        // The belt stops half a metre short of each end, exactly where the step visuals are
        // placed: length 4 gives 1.5. It has a positive extent only when length exceeds 1.
        const float halfLength = (length - 1.0f) / 2.0f;
        for (size_t i = 0; i < edit.vertices.size(); ++i) {
            Vector3& v = edit.vertices[i];
            // Vertices snap to the four corner positions in x and z and keep only their height, so
            // the source's own width and length do not matter. Zero counts as positive here,
            // unlike in the step mesh.
            v.x = v.x >= 0.0f ? width / 2.0f : -width / 2.0f;
            v.z = v.z >= 0.0f ? halfLength : -halfLength;
            // The bottom runs the texture the other way, so the belt's two faces move in opposite directions.
            const float s = v.y >= -0.1f ? 1.0f : -1.0f;
            // The u coordinate is centred on the belt: width 4 covers 0 to 1, width 2 covers 0.25
            // to 0.75. Along a belt of length 4, v runs from 0 to 0.75 on top and from 0 to -0.75
            // below.
            edit.uvs[i] = {(v.x + 2.0f) * 0.25f, s * (v.z + halfLength) * 0.25f};
        }
    }
    edit.ExportTo(*meshForVisualBelt);
    Conveyor* part = conveyor();
    if (auto* belt = part ? ObstacleItem::Fetch(_visualBeltMeshFilter, part->visualBelt) : nullptr) {
        belt->SetSharedMesh(meshForVisualBelt);
    }
}

void LevelConveyor::RefreshPartsLocation() {
    Conveyor* part = conveyor();
    if (!part) {
        return;
    }
    const float W = width;
    const float L = length;
    const Vector3 straight(0.0f, 0.0f, 0.0f);
    const Vector3 turned(0.0f, 180.0f, 0.0f);
    // For unit-sized shapes the body's top lies at 0 and the steps' tops at 0.015, the default
    // physicalStepHeight. With L = 4 the body ends at z = 1.67 and the front step covers 1.45 to
    // 2, so they overlap by 0.22 and leave no gap.
    Place(part->mainBody, {0.0f, -0.36f, 0.0f}, nullptr, {W, 0.72f, L - 0.66f});
    Place(part->frontStep, {0.0f, -0.36f, L / 2.0f - 0.275f}, nullptr, {W + 0.06f, 0.75f, 0.55f});
    Place(part->backStep, {0.0f, -0.36f, -L / 2.0f + 0.275f}, nullptr, {W + 0.06f, 0.75f, 0.55f});
    Place(part->visualBelt, Vector3::Zero(), &straight, Vector3::One());
    Place(part->visualStepFront, {0.0f, 0.0f, L / 2.0f - 0.5f}, &turned, Vector3::One());
    Place(part->visualStepBack, {0.0f, 0.0f, 0.5f - L / 2.0f}, &straight, Vector3::One());
    // Diagonally opposite lids differ by a half turn; the other diagonal is additionally mirrored
    // through a negative x scale.
    Place(part->visualLidFrontLeft, {-W / 2.0f, 0.0f, L / 2.0f - 0.5f}, &turned, Vector3::One());
    Place(part->visualLidFrontRight, {W / 2.0f, 0.0f, L / 2.0f - 0.5f}, &turned, {-1.0f, 1.0f, 1.0f});
    Place(part->visualLidBackLeft, {-W / 2.0f, 0.0f, 0.5f - L / 2.0f}, &straight, {-1.0f, 1.0f, 1.0f});
    Place(part->visualLidBackRight, {W / 2.0f, 0.0f, 0.5f - L / 2.0f}, &straight, Vector3::One());
}

void LevelConveyor::PrepareForGame() {
    // This call comes first because it may create the level object that FindLevelObject then looks
    // up.
    Conveyor* part = conveyor();
    GameObject* object = FindLevelObject();
    if (part && object) {
        // The level object is a child of the item, so it has to be moved out before DestroyItem
        // below.
        ObstacleItem::KeepObject(*this, *object, "Conveyor");
        ObstacleItem::BindToLevel(*part);
        // A speed of 25 is baked as 20 and a speed of -3 as 0; the item's own field keeps its
        // value.
        part->speed = std::clamp(speed, 0.0f, MAX_SPEED);
        for (GameObject* body : {part->mainBody, part->frontStep, part->backStep}) {
            if (body) {
                body->SetLayer(Layers::TerrainDynamic());
                body->SetTag("LowCollision");
            }
        }
    } else {
        LevelController::ReportBakeError(GetGameObject()->GetName() + " has no Conveyor to bake");
    }
    // Reached on the error path too, so a failed bake also removes the item.
    ObstacleItem::DestroyItem(*this);
}

// (0.5, 0.5) gives the centre itself. With a width of 4, x = 0.75 moves 1 m along the centre's own
// x axis. Input outside 0 to 1 is not clamped and lands beyond the rectangle.
OrientedPoint LevelConveyor::GetRectangleSurfacePoint(Vector2 relativePosition, const OrientedPoint& center,
                                                      float surfaceWidth, float surfaceHeight) {
    const Vector3 offset((relativePosition.x - 0.5f) * surfaceWidth, (relativePosition.y - 0.5f) * surfaceHeight, 0.0f);
    return OrientedPoint(center.TransformPoint(offset), center.rotation);
}

// The first four surfaces have zero height, so they are lines and relativePosition.y has no effect
// on them. Because each pose is rotated, x runs in different directions: with W = 4, x = 0.75 lies
// at +1 on the back end but at -1 on the front end. An unknown index yields the zero pose.
OrientedPoint LevelConveyor::GetSurfacePoint(int surfaceIndex, Vector2 relativePosition, engine::Space relativeTo) {
    const float W = width;
    const float L = length;
    const float h = physicalStepHeight;
    OrientedPoint pose = OrientedPoint::zero();
    switch (surfaceIndex) {
    case 0:
        pose = GetRectangleSurfacePoint(relativePosition, {{0.0f, h, -L / 2.0f}, Quaternion::Identity()}, W, 0.0f);
        break;
    case 1:
        pose = GetRectangleSurfacePoint(relativePosition,
                                        {{0.0f, h, L / 2.0f}, Quaternion::AngleAxis(180.0f, Vector3::Up())}, W, 0.0f);
        break;
    case 2:
        pose = GetRectangleSurfacePoint(
            relativePosition, {{W / 2.0f, 0.0f, 0.0f}, Quaternion::AngleAxis(-90.0f, Vector3::Up())}, L, 0.0f);
        break;
    case 3:
        pose = GetRectangleSurfacePoint(
            relativePosition, {{-W / 2.0f, 0.0f, 0.0f}, Quaternion::AngleAxis(90.0f, Vector3::Up())}, L, 0.0f);
        break;
    case 4:
        // The quarter turn about x lays the rectangle flat, so relativePosition.y runs along z. L
        // - 1 is the belt's length between the steps.
        pose = GetRectangleSurfacePoint(relativePosition,
                                        {Vector3::Zero(), Quaternion::AngleAxis(90.0f, Vector3::Right())}, W, L - 1.0f);
        break;
    default:
        break;
    }
    return ObstacleItem::InSpace(*this, pose, relativeTo);
}

engine::FieldList<LevelConveyor> LevelConveyor::Fields() {
    using C = LevelConveyor;
    // The source meshes must be listed: an item whose level object already exists does not read
    // them from the template again. The generated meshes are left out because Refresh rebuilds
    // them.
    return engine::FieldList<C>("LevelConveyor")
        .Base<LevelItem>()
        .Add("width", &C::width)
        .Add("length", &C::length)
        .Add("speed", &C::speed)
        .Add("revertToOriginal", &C::revertToOriginal)
        .Add("physicalStepHeight", &C::physicalStepHeight)
        .Add("originalMeshVisualStep", &C::originalMeshVisualStep)
        .Add("originalMeshVisualBelt", &C::originalMeshVisualBelt);
}

} // namespace Vexa
