#pragma once
// The roadblock item: a static barrier across the track. Its level object comes from the stored template
// (HammerTemplates::ROADBLOCK), whose first child carries the barrier mesh and its box collider; the item
// stretches a copy of the template's source mesh to its size. The bake moves that child, named "Roadblock "
// followed by the instance id, to the item's parent, where the level's static-collider pass collects it.

#include "obstacles/ObstacleItem.h"

#include "geometry/LevelItem.h"

#include "engine/scene/Ref.h"

#include <memory>

namespace engine {
class BoxCollider;
class Mesh;
class MeshFilter;
} // namespace engine

namespace Vexa {

/// Authoring item of the roadblock.
class LevelRoadblock : public LevelItem {
public:
    float size = 2.0f; ///< Barrier width along x, metres.
    /// Unstretched source mesh; taken from the template when its copy is made and stored with the item.
    std::shared_ptr<engine::Mesh> originalMeshSerialized;
    std::shared_ptr<engine::Mesh> mesh; ///< The stretched copy; not stored.

    /// The child "LevelObject"; a copy of the template (with its source mesh) when missing.
    engine::GameObject* levelObject() override;
    /// While editing, the first time only: LevelItem::Init, then Refresh.
    void Init() override;
    /// The stretched mesh and the box collider; the item keeps its name.
    void Refresh() override;
    /// False when the source mesh is missing (the level object is then discarded, logged).
    bool RefreshMeshes();
    void PrepareForGame() override;

    int GetSurfacesCount() override { return 1; }
    /// The level object's origin with identity rotation.
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;

    static engine::FieldList<LevelRoadblock> Fields();

private:
    /// The level object's first child (the mesh object), or null.
    engine::GameObject* meshObject();

    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::BoxCollider> _collider;
};

} // namespace Vexa
