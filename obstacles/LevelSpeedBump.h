#pragma once
// The speed bump item: a low rounded ridge across the track. While editing it regenerates the bump's render mesh
// (GeneratorSpeedBump) and a capsule collider along it on its generated object; the bake turns that object into a
// static "Speed Bump" with its run-time SpeedBump, whose collider the level's static-collider pass collects.
//
// The generated object's frame is the mesh's: x along the bump, y across it, z up (the ground is z = 0).

#include "obstacles/ObstacleItem.h"

#include "geometry/LevelItem.h"

#include "level/MaterialSets.h"

#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class CapsuleCollider;
class Mesh;
class MeshFilter;
class MeshRenderer;
class PhysicsMaterial;
} // namespace engine

namespace Vexa {

/// Authoring item of the speed bump.
class LevelSpeedBump : public LevelItem {
public:
    float length = 4.0f;  ///< Overall length along the bump, metres.
    float height = 0.25f; ///< Crest above the ground, metres.
    float radius = 0.5f;  ///< Radius of the cross-section arc, metres.

    std::shared_ptr<engine::Mesh> meshForRenderer; ///< Generated, not stored.

    /// The child "LevelObject", made when missing (obstacle layer, selection marker).
    engine::GameObject* levelObject() override;
    /// The first time only: LevelItem::Init, then Refresh.
    void Init() override;
    void Refresh() override;
    void RefreshRendererMesh();
    /// The capsule along x whose top touches the crest.
    void RefreshCollider();
    void PrepareForGame() override;

    /// One empty slot.
    std::vector<MaterialRef> GetRendererMaterials();
    /// "PhysicsMaterials/SpeedBump".
    std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial();
    int GetSurfacesCount() override { return 1; }
    /// The zero pose of the generated object's space for any surface.
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;

    static engine::FieldList<LevelSpeedBump> Fields();

private:
    engine::Ref<engine::CapsuleCollider> _theCollider;
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
};

} // namespace Vexa
