/*
 * Shared steps that obstacle items call while being edited and baked, plus two mesh-building
 * functions. The helpers keep no state of their own: they work on the item, object or mover passed
 * in, and the bake helpers ask LevelController for the current level. During a bake an item first
 * moves its object out, then binds the parts to the level, and finally destroys itself. The
 * find-or-create helpers return what already exists, which lets items call them on every refresh.
 */
#include "obstacles/ObstacleItem.h"

#include "geometry/SelectParent.h"

#include "geometry/EditableMesh.h"
#include "geometry/LevelController.h"
#include "geometry/LevelItem.h"
#include "geometry/Slice3D.h"

#include "core/GameConfig.h"
#include "level/LevelPart.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Renderer.h"
#include "engine/serial/FieldList.h"

#include <stdexcept>

namespace Vexa {

using engine::GameObject;

namespace {

// A template because the two timing structs have matching field names but no common base. The
// start direction is left to the callers, since one struct stores a bool and the other an integer.
// A timing field added to both structs has to be copied here too, or it will not reach the mover.
template <class Timing> void CopyBlock(const Timing& timing, MovingObject& mover) {
    mover.startDelay = timing.startDelay;
    mover.startT = timing.startT;
    mover.loopType = timing.loopType;
    mover.forwardDuration = timing.forwardDuration;
    mover.forwardCurve = timing.forwardCurve;
    mover.forwardPause = timing.forwardPause;
    mover.backwardsDuration = timing.backwardsDuration;
    mover.backwardsCurve = timing.backwardsCurve;
    mover.backwardsPause = timing.backwardsPause;
}

// Applied to the rotator and barrier previews only; CopyBlock passes startT on as entered.
float Clamp01(float value) {
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

} // namespace

// --- Timing ---------------------------------------------------------------------------------------------------------

void RotatorTiming::CopyTimingTo(MovingObject& mover) const {
    CopyBlock(*this, mover);
    mover.startDirection = StartDirection();
}

engine::FieldList<RotatorTiming> RotatorTiming::Fields() {
    using C = RotatorTiming;
    return engine::FieldList<C>("RotatorTiming")
        .Add("startDelay", &C::startDelay)
        .Add("startT", &C::startT)
        .Add("startBackwards", &C::startBackwards)
        .Add("loopType", &C::loopType)
        .Add("forwardDuration", &C::forwardDuration)
        .Add("forwardCurve", &C::forwardCurve)
        .Add("forwardPause", &C::forwardPause)
        .Add("backwardsDuration", &C::backwardsDuration)
        .Add("backwardsCurve", &C::backwardsCurve)
        .Add("backwardsPause", &C::backwardsPause);
}

void PathMoverTiming::CopyTimingTo(MovingObject& mover) const {
    CopyBlock(*this, mover);
    mover.startDirection = startDirection;
}

engine::FieldList<PathMoverTiming> PathMoverTiming::Fields() {
    using C = PathMoverTiming;
    // Differs from the rotator list in one key: startDirection, an integer, takes the place of the
    // startBackwards flag.
    return engine::FieldList<C>("PathMoverTiming")
        .Add("startDelay", &C::startDelay)
        .Add("startT", &C::startT)
        .Add("startDirection", &C::startDirection)
        .Add("loopType", &C::loopType)
        .Add("forwardDuration", &C::forwardDuration)
        .Add("forwardCurve", &C::forwardCurve)
        .Add("forwardPause", &C::forwardPause)
        .Add("backwardsDuration", &C::backwardsDuration)
        .Add("backwardsCurve", &C::backwardsCurve)
        .Add("backwardsPause", &C::backwardsPause);
}

// --- Objects --------------------------------------------------------------------------------------------------------

GameObject* ObstacleItem::CreateLevelObject(LevelItem& item, bool obstacleLayer) {
    GameObject* object = GameObject::Create("LevelObject", item.GetTransform());
    // A zero local pose makes the object's space coincide with the item's, which is what lets
    // InSpace convert poses through the item's own transform.
    object->GetTransform()->SetLocalPositionAndRotation(engine::Vector3::Zero(), engine::Quaternion::Identity());
    if (obstacleLayer) {
        object->SetLayer(Layers::Obstacle());
    }
    EnsureSelectParent(*object);
    return object;
}

GameObject* ObstacleItem::FindChild(GameObject* parent, const std::string& name) {
    engine::Transform* found = parent ? parent->GetTransform()->Find(name) : nullptr;
    return found ? found->GetGameObject() : nullptr;
}

GameObject* ObstacleItem::FindOrCreateChild(GameObject* parent, const std::string& name, int layer) {
    if (!parent) {
        return nullptr;
    }
    // An existing child is returned as it is: its pose and layer are not reset, and the layer
    // argument matters only on creation.
    if (GameObject* found = FindChild(parent, name)) {
        return found;
    }
    GameObject* child = GameObject::Create(name, parent->GetTransform());
    child->GetTransform()->SetLocalPositionAndRotation(engine::Vector3::Zero(), engine::Quaternion::Identity());
    if (layer >= 0) {
        child->SetLayer(layer);
    }
    EnsureSelectParent(*child);
    return child;
}

void ObstacleItem::EnsureSelectParent(GameObject& object) {
    // Checked first so that repeated calls do not stack up markers on one object.
    if (!object.GetComponent<SelectParent>()) {
        object.AddComponent<SelectParent>();
    }
}

void ObstacleItem::RenameItem(LevelItem& item, const std::string& prefix) {
    item.GetGameObject()->SetName(prefix + std::to_string(item.instanceId));
}

// --- Previews -------------------------------------------------------------------------------------------------------

float ObstacleItem::RotatorPreviewAngle(float angle, float startT) {
    // Maps the phase from +angle to -angle. For angle 30, startT 0 gives 30, 0.25 gives 15, 0.5
    // gives 0 and 1 gives -30. Phases outside 0..1 stop at the ends.
    return angle * (1.0f - 2.0f * Clamp01(startT));
}

float ObstacleItem::BarrierPreviewAngle(float rotationAngle, float startT) {
    // Unlike the rotator preview, the swing starts at zero and goes one way: for 90 degrees,
    // startT 0.25 gives 22.5.
    return Clamp01(startT) * rotationAngle;
}

float ObstacleItem::PathPreviewT(float startT, int32_t startDirection) {
    // Moving backwards mirrors the phase, so startT 0.25 with direction -1 shows 0.75. A direction
    // of 0 counts as backwards, and the result is not clamped.
    return startDirection > 0 ? startT : 1.0f - startT;
}

// --- Surfaces -------------------------------------------------------------------------------------------------------

OrientedPoint ObstacleItem::InSpace(LevelItem& item, const OrientedPoint& pose, engine::Space relativeTo) {
    return relativeTo == engine::Space::World ? item.TransformOrientedPoint(pose) : pose;
}

// --- Bake -----------------------------------------------------------------------------------------------------------

Level& ObstacleItem::BakeLevel() {
    Level* level = LevelController::level();
    // Throwing here lets BindToLevel use the result without a null test. The exception leaves the
    // calling item's PrepareForGame before it reaches DestroyItem.
    if (!level) {
        throw std::logic_error("[ObstacleItem] baking an item without a level root");
    }
    return *level;
}

GameObject* ObstacleItem::KeepObject(LevelItem& item, GameObject& object, const std::string& name) {
    object.SetName(name);
    // The true argument keeps the world pose, so the object does not jump when the item's
    // transform no longer applies to it.
    object.GetTransform()->SetParent(item.GetTransform()->GetParent(), true);
    return &object;
}

void ObstacleItem::BindToLevel(LevelPart& part) {
    part.SetLevel(&BakeLevel());
}

SoundEmitter* ObstacleItem::AddSoundEmitter(GameObject& object, SoundEmitterType type) {
    // An emitter already on the object is reused, so a template may bring its own; its type is
    // overwritten either way.
    SoundEmitter* emitter = object.GetComponent<SoundEmitter>();
    if (!emitter) {
        emitter = object.AddComponent<SoundEmitter>();
    }
    BindToLevel(*emitter);
    emitter->type = type;
    return emitter;
}

void ObstacleItem::DestroyItem(LevelItem& item) {
    // The qualified name bypasses virtual dispatch. A plain call would run the item's own
    // PrepareForGame, which ends by calling DestroyItem, and would recurse without end. Callers
    // must not touch the item afterwards.
    item.LevelItem::PrepareForGame();
}

// --- Assets ---------------------------------------------------------------------------------------------------------

std::shared_ptr<engine::PhysicsMaterial> ObstacleItem::LoadPhysicsMaterial(const std::string& path) {
    std::shared_ptr<engine::PhysicsMaterial> material = engine::PhysicsMaterial::Find(path);
    // A missing material is only a warning: the null goes back to the caller and the refresh
    // carries on.
    if (!material) {
        engine::Log::Warning("[ObstacleItem] No physics material at ", path);
    }
    return material;
}

void ObstacleItem::SetupRenderer(engine::Renderer& renderer, std::vector<std::shared_ptr<engine::Material>> materials,
                                 bool castShadows, bool receiveShadows) {
    renderer.SetSharedMaterials(std::move(materials));
    renderer.SetShadowCastingMode(castShadows ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off);
    renderer.SetReceiveShadows(receiveShadows);
}

// --- Generator pieces -----------------------------------------------------------------------------------------------

void GenerateRectangle(EditableMesh& editMesh, int submeshIndex, const Point3D& pointA, const Point3D& pointB,
                       const Point3D& pointC, const Point3D& pointD) {
    // The corners run in a zigzag, not around the edge: B and C are the ends of the shared
    // diagonal. With A (0,0), B (0,1), C (1,0) and D (1,1), x to the right and y up, both
    // triangles run clockwise and so face the same way. Passing the corners in perimeter order
    // would give overlapping triangles.
    const int32_t a = editMesh.AddVertex(pointA.position, pointA.normal, pointA.uv);
    const int32_t b = editMesh.AddVertex(pointB.position, pointB.normal, pointB.uv);
    const int32_t c = editMesh.AddVertex(pointC.position, pointC.normal, pointC.uv);
    const int32_t d = editMesh.AddVertex(pointD.position, pointD.normal, pointD.uv);
    editMesh.AddTriangle(a, b, c, submeshIndex);
    editMesh.AddTriangle(c, b, d, submeshIndex);
}

void GenerateTriangle(EditableMesh& editMesh, int submeshIndex, const Point3D& pointA, const Point3D& pointB,
                      const Point3D& pointC) {
    // Swapping any two points reverses the winding and turns the face to the other side; the
    // supplied normals are stored as given and would not follow.
    const int32_t a = editMesh.AddVertex(pointA.position, pointA.normal, pointA.uv);
    const int32_t b = editMesh.AddVertex(pointB.position, pointB.normal, pointB.uv);
    const int32_t c = editMesh.AddVertex(pointC.position, pointC.normal, pointC.uv);
    editMesh.AddTriangle(a, b, c, submeshIndex);
}

} // namespace Vexa
