#pragma once
// Authoring item of a platform travelling along a path. The path is a chain of Backbone segments, each starting at
// the end pose of the one before, sampled every 0.5 m into one list of nodes in the level object's space. The
// slab comes from GeneratorMovingPlatform (top face at the platform object's origin, 1.2 m thick) and collides
// through a box. While editing the platform object "PlatformObject" stands at the path pose of its start phase;
// the bake hands the run-time MovingPlatform one world-space pose per node, the timing block, a kinematic body and
// a sound emitter, and destroys the item.
//
// Objects: "LevelObject" (made when missing, with the selection marker, on the default layer) holding only
// "PlatformObject" (made when missing, TerrainDynamic layer, selection marker) with the mesh filter, mesh renderer
// and box collider.

#include "obstacles/ObstacleItem.h"

#include "geometry/Backbone.h"
#include "geometry/BackboneNode.h"
#include "geometry/LevelItem.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class BoxCollider;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class PhysicsMaterial;
} // namespace engine

namespace Vexa {

/// A platform moving along an authored path.
class LevelMovingPlatform : public LevelItem, public PathMoverTiming {
public:
    /// Longest distance between two sampled nodes, metres.
    static constexpr float nodeRezolution = 0.5f;
    /// Thickness of the slab, metres.
    static constexpr float PLATFORM_HEIGHT = 1.2f;

    std::vector<int32_t> editorNodesBackbones;     ///< For each sampled node, the index of its segment.
    bool editorWarningInvalidBackbone = false;     ///< Set while a segment is invalid.
    std::vector<Backbone> backbones;               ///< Path segments, chained end to start.
    std::vector<BackboneNode> allNodes;            ///< The sampled path, in the level object's space.
    float platformWidth = 4.0f;                    ///< Slab extent along x, metres.
    float platformLength = 4.0f;                   ///< Slab extent along z, metres.
    float edgeSize = 0.25f;                        ///< Chamfer inset handed to the generator, metres.
    float cornerSize = 0.6f;                       ///< Corner piece size handed to the generator, metres.
    float colliderPadding = 0.03f;                 ///< Inset of the box collider on each side in x and z, metres.
    engine::Quaternion startRotation;              ///< Rotation of the platform relative to the path (or absolute).
    bool followPathRotation = true;                ///< The platform turns with the path.
    std::shared_ptr<engine::Mesh> meshForRenderer; ///< The generated slab.

    /// (platformWidth, 1.2, platformLength), metres.
    engine::Vector3 size() const { return {platformWidth, PLATFORM_HEIGHT, platformLength}; }

    engine::GameObject* levelObject() override;
    /// While editing only: the level object's marker; the first time base Init, a first segment, Refresh.
    void Init() override;
    /// Keeps only the platform object under the level object, renames the item, resamples the path, places the
    /// item and previews the platform.
    void Refresh() override;
    /// Bakes the platform object into a MovingPlatform with world-space poses and destroys the item.
    void PrepareForGame() override;
    /// Defaults: (0.5, 0) on surface 0, (0.5, 1) on surface 1, (0.5, 0.5) elsewhere.
    engine::Vector2 GetSurfaceDefaultRelativePosition(int surfaceIndex) override;
    /// Ends, sides and top of the slab at the path node of phase clamp01(v); the zero pose for other indices.
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    int GetSurfacesCount() override { return 5; }
    /// The surface point at (0.5, startT), world space.
    OrientedPoint GetVisualAnchoringPoint(int surfaceIndex) override;
    /// Three empty slots: details, bottom, top.
    virtual std::vector<std::shared_ptr<engine::Material>> GetRendererMaterials();
    /// "PhysicsMaterials/MovingPlatform".
    virtual std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial();

    /// Appends a default segment.
    void AddPathSegment();
    /// Removes the segment at index; an index out of range changes nothing.
    void RemovePathSegment(int index);
    /// The node at phase t over node indices (t >= 1: the last node); the zero node when there are none.
    BackboneNode GetBackboneNodeOnPath(float t) const;
    /// GetBackboneNodeOnPath as a pose.
    OrientedPoint GetPointOnPath(float t) const;

    /// Resamples allNodes; an invalid segment keeps the previous sampling, raises the warning and is logged.
    void RefreshPath();
    /// RefreshShape, then the platform object at the pose of its start phase.
    void RefreshPlatform();
    /// Unit scale, render mesh and collider.
    void RefreshShape();
    void RefreshRendererMesh();
    void RefreshCollider();

    /// "PlatformObject" below the level object (found or made).
    engine::GameObject* platformObject();
    engine::MeshFilter* meshFilter();
    engine::MeshRenderer* meshRenderer();
    engine::BoxCollider* platformCollider();

    static engine::FieldList<LevelMovingPlatform> Fields();

private:
    engine::Ref<engine::GameObject> _platformObject;
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::BoxCollider> _collider;
};

} // namespace Vexa
