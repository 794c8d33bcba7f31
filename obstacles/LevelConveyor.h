#pragma once
// The conveyor item: a moving belt that carries the ball. Its level object comes from the stored template
// (HammerTemplates::CONVEYOR) with the run-time Conveyor and the parts it references; the item stretches copies of
// the template's end-step and belt meshes to its width and length, sizes the colliding body and the end steps and
// places the visuals. The bake moves the level object, named "Conveyor", to the item's parent with the belt speed
// limited to [0, MAX_SPEED].
//
// Surfaces (x across the belt, z along it): 0 back end, 1 front end, 2 right side, 3 left side, 4 top.

#include "obstacles/ObstacleItem.h"

#include "geometry/LevelItem.h"

#include "engine/scene/Ref.h"

#include <memory>

namespace engine {
class Mesh;
class MeshFilter;
} // namespace engine

namespace Vexa {

class Conveyor;

/// Authoring item of the conveyor belt.
class LevelConveyor : public LevelItem {
public:
    /// Declared lower bound of length, metres (not applied by the item).
    static constexpr float MIN_LENGTH = 1.1f;
    /// Upper bound of the baked speed.
    static constexpr float MAX_SPEED = 20.0f;

    float width = 4.0f;  ///< Belt width along x, metres.
    float length = 4.0f; ///< Conveyor length along z, metres.
    float speed = 10.0f; ///< Belt speed handed to the run-time part, metres per second.
    /// The visuals show the template meshes unstretched.
    bool revertToOriginal = false;
    float physicalStepHeight = 0.015f; ///< Height of the end anchoring surfaces, metres.

    /// Unstretched source meshes of an end step and of the belt; taken from the template when its copy is made and
    /// stored with the item, so that copies of the item stretch the same meshes.
    std::shared_ptr<engine::Mesh> originalMeshVisualStep;
    std::shared_ptr<engine::Mesh> originalMeshVisualBelt;
    std::shared_ptr<engine::Mesh> meshForVisualStep; ///< Generated, not stored.
    std::shared_ptr<engine::Mesh> meshForVisualBelt; ///< Generated, not stored.

    /// The child "LevelObject"; a copy of the template (with its source meshes) when missing.
    engine::GameObject* levelObject() override;
    /// While editing: the selection marker on the level object; the first time only, LevelItem::Init and Refresh.
    void Init() override;
    void Refresh() override;
    /// Both visual meshes; false when a source mesh is missing (the level object is then discarded, logged).
    bool RefreshMeshes();
    void RefreshPartsLocation();
    void RefreshStepMesh();
    void RefreshBeltMesh();
    void PrepareForGame() override;

    int GetSurfacesCount() override { return 5; }
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    /// The centre pose moved by (u - 0.5) widths along its own x and (v - 0.5) heights along its own y.
    static OrientedPoint GetRectangleSurfacePoint(engine::Vector2 relativePosition, const OrientedPoint& center,
                                                  float width, float height);

    static engine::FieldList<LevelConveyor> Fields();

private:
    /// The template's run-time part, or null.
    Conveyor* conveyor();

    engine::Ref<Conveyor> _conveyor;
    engine::Ref<engine::MeshFilter> _visualStepFrontMeshFilter;
    engine::Ref<engine::MeshFilter> _visualStepBackMeshFilter;
    engine::Ref<engine::MeshFilter> _visualBeltMeshFilter;
};

} // namespace Vexa
