#pragma once
// Rules every obstacle authoring item shares, so each item states only what it adds:
//
// - Objects. Everything an item keeps lives on or below its child "LevelObject". Self-building items make it when
//   it is missing (CreateLevelObject: parented to the item, the editor's SelectParent marker, the Obstacle layer
//   unless told otherwise); template-based items get it from their stored template and never make it. Generated
//   parts below it ("PlatformObject", "Hammer") are found by name and made when missing (FindOrCreateChild).
//   Components are fetched or added once and cached in the item's underscore fields (Fetch).
// - Timing. Items whose run-time part is a MovingObject carry the timing block as a second base class,
//   RotatorTiming or PathMoverTiming, listed in their Fields() with .Base<...>() so the stored keys are the
//   block's own ("startDelay", "startT" ...). CopyTimingTo copies it one to one into the run-time mover.
// - Previews. RotatorPreviewAngle / BarrierPreviewAngle / PathPreviewT give the pose of the start phase shown
//   while editing; the bake undoes rotator previews (the stored values are copied unchanged).
// - Bake. KeepObject (rename, reparent to the item's parent keeping the world pose), BindToLevel
//   (LevelPart::SetLevel with the level root's level), AddSoundEmitter, then DestroyItem, always last.
// - Generators. GenerateRectangle / GenerateTriangle add pieces with their own vertices (no sharing), so every
//   piece keeps its flat normals and texture coordinates. Triangles face the side they are clockwise from.

#include "geometry/EditableMesh.h"
#include "geometry/Slice3D.h"

#include "core/Curve.h"
#include "core/OrientedPoint.h"
#include "level/MovingObject.h"
#include "level/SoundEmitter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/serial/FieldListFwd.h"

#include <memory>
#include <string>
#include <vector>
#include <cstdint>

namespace engine {
class Material;
class PhysicsMaterial;
class Renderer;
} // namespace engine

namespace Vexa {

class Level;
class LevelItem;
class LevelPart;

/// Timing block of rotators (balance platform, hammer, skinable hammer, propeller and barrier).
struct RotatorTiming {
    float startDelay = 0.0f;                      ///< Seconds before the first movement.
    float startT = 0.5f;                          ///< Start phase, 0..1 (the barrier uses 0).
    bool startBackwards = false;                  ///< Baked as startDirection -1, else 1.
    LoopType loopType = LoopType::yoyo;           ///< What follows the end of a run.
    float forwardDuration = 1.0f;                 ///< Seconds of the forward run.
    CurveType forwardCurve = CurveType::Linear;   ///< Easing of the forward run.
    float forwardPause = 0.0f;                    ///< Seconds of pause after the forward run.
    float backwardsDuration = 1.0f;               ///< Seconds of the backward run.
    CurveType backwardsCurve = CurveType::Linear; ///< Easing of the backward run.
    float backwardsPause = 0.0f;                  ///< Seconds of pause after the backward run.

    /// -1 when startBackwards is set, else 1.
    int32_t StartDirection() const { return startBackwards ? -1 : 1; }
    /// Copies the block into the run-time mover (startT unclamped, direction from startBackwards).
    void CopyTimingTo(MovingObject& mover) const;

    static engine::FieldList<RotatorTiming> Fields();
};

/// Timing block of path movers (moving platform, skinable slider and spike).
struct PathMoverTiming {
    float startDelay = 0.0f;                      ///< Seconds before the first movement.
    float startT = 0.0f;                          ///< Start phase, 0..1.
    int32_t startDirection = 1;                   ///< Initial direction, copied unchanged.
    LoopType loopType = LoopType::yoyo;           ///< What follows the end of a run.
    float forwardDuration = 1.0f;                 ///< Seconds of the forward run.
    CurveType forwardCurve = CurveType::Linear;   ///< Easing of the forward run.
    float forwardPause = 1.0f;                    ///< Seconds of pause after the forward run.
    float backwardsDuration = 1.0f;               ///< Seconds of the backward run.
    CurveType backwardsCurve = CurveType::Linear; ///< Easing of the backward run.
    float backwardsPause = 1.0f;                  ///< Seconds of pause after the backward run.

    /// Copies the block one to one into the run-time mover.
    void CopyTimingTo(MovingObject& mover) const;

    static engine::FieldList<PathMoverTiming> Fields();
};

/// Shared helpers of the obstacle items (no instances).
class ObstacleItem {
public:
    ObstacleItem() = delete;

    // --- Objects ---------------------------------------------------------------------------------------------

    /// A new "LevelObject" under the item (local pose zero) with SelectParent; on the Obstacle layer when
    /// obstacleLayer is set. The caller caches it.
    static engine::GameObject* CreateLevelObject(LevelItem& item, bool obstacleLayer = true);
    /// The direct child of parent with the name; when missing a new one (local pose zero) with SelectParent and,
    /// when layer is not negative, that layer. Null when parent is null.
    static engine::GameObject* FindOrCreateChild(engine::GameObject* parent, const std::string& name, int layer);
    /// The direct child of parent with the name, or null.
    static engine::GameObject* FindChild(engine::GameObject* parent, const std::string& name);
    /// Adds SelectParent to the object when it has none.
    static void EnsureSelectParent(engine::GameObject& object);
    /// The cached component, else the object's own or a new one, cached; null when object is null.
    template <class C> static C* Fetch(engine::Ref<C>& cache, engine::GameObject* object);
    /// The item renamed prefix followed by its decimal instanceId ("Moving Platform 12").
    static void RenameItem(LevelItem& item, const std::string& prefix);

    // --- Previews --------------------------------------------------------------------------------------------

    /// Rotator preview angle: angle * (1 - 2 * clamp01(startT)), degrees.
    static float RotatorPreviewAngle(float angle, float startT);
    /// Barrier preview angle: clamp01(startT) * rotationAngle, degrees.
    static float BarrierPreviewAngle(float rotationAngle, float startT);
    /// Path phase shown while editing: startT when startDirection > 0, else 1 - startT.
    static float PathPreviewT(float startT, int32_t startDirection);

    // --- Surfaces --------------------------------------------------------------------------------------------

    /// A pose of the item's level-object space, turned into world space when relativeTo is World.
    static OrientedPoint InSpace(LevelItem& item, const OrientedPoint& pose, engine::Space relativeTo);

    // --- Bake ------------------------------------------------------------------------------------------------

    /// The level of the level root being baked; throws std::logic_error when there is none.
    static Level& BakeLevel();
    /// The object renamed and reparented to the item's parent, keeping its world pose; returns it.
    static engine::GameObject* KeepObject(LevelItem& item, engine::GameObject& object, const std::string& name);
    /// SetLevel with the baked level.
    static void BindToLevel(LevelPart& part);
    /// The object's SoundEmitter (added when missing), bound to the baked level, of that kind.
    static SoundEmitter* AddSoundEmitter(engine::GameObject& object, SoundEmitterType type);
    /// Destroys the item's own object at once, with everything not moved out of it; the bake's last step.
    static void DestroyItem(LevelItem& item);

    // --- Assets ----------------------------------------------------------------------------------------------

    /// The physics material stored under path ("PhysicsMaterials/MovingPlatform"); null (logged) when missing.
    static std::shared_ptr<engine::PhysicsMaterial> LoadPhysicsMaterial(const std::string& path);
    /// Gives a generated mesh's renderer its empty material slots and shadow settings.
    static void SetupRenderer(engine::Renderer& renderer, std::vector<std::shared_ptr<engine::Material>> materials,
                              bool castShadows, bool receiveShadows);
};

/// Adds vertices A, B, C, D in that order and the triangles (A, B, C) and (C, B, D) to the sub-mesh.
void GenerateRectangle(EditableMesh& editMesh, int submeshIndex, const Point3D& pointA, const Point3D& pointB,
                       const Point3D& pointC, const Point3D& pointD);
/// Adds vertices A, B, C and the triangle (A, B, C) to the sub-mesh.
void GenerateTriangle(EditableMesh& editMesh, int submeshIndex, const Point3D& pointA, const Point3D& pointB,
                      const Point3D& pointC);

template <class C> C* ObstacleItem::Fetch(engine::Ref<C>& cache, engine::GameObject* object) {
    if (C* cached = cache.Get()) {
        return cached;
    }
    if (!object) {
        return nullptr;
    }
    C* component = object->template GetComponent<C>();
    if (!component) {
        component = object->template AddComponent<C>();
    }
    cache = component;
    return component;
}

} // namespace Vexa
