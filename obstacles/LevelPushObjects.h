#pragma once
// Authoring items of the loose objects the ball pushes: a bevelled push box (mesh from GeneratorPushBox), a push
// ball (look and collider from its stored template) and a grid of small push boxes. While editing they rebuild
// their generated object from their parameters; the bake turns each into run-time push objects (PushBox,
// PushBall, PushSmallBox) with a dynamic rigid body and a sound emitter, bound to the level, and destroys the item.

#include "geometry/LevelItem.h"

#include "level/MaterialSets.h"

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class BoxCollider;
class Mesh;
class MeshFilter;
class MeshRenderer;
class PhysicsMaterial;
class Renderer;
class Transform;
} // namespace engine

namespace Vexa {

/// The six box faces as anchoring surfaces of an extent (x, y, z), metres; the zero pose for other indices.
OrientedPoint GetBoxSurfacePoint(engine::Vector3 extent, int surfaceIndex, engine::Vector2 relativePosition);

/// A bevelled box the ball shoves around.
class LevelPushBox : public LevelItem {
public:
    /// Box extent, metres.
    engine::Vector3 size{1.0f, 1.0f, 1.0f};
    /// Mass per cubic metre, kilograms.
    static constexpr float density = 1.5f;
    /// Bevel inset handed to the generator, metres.
    float edgeSize = 0.02f;
    /// Corner square side handed to the generator, metres.
    float cornerSize = 0.25f;
    bool isExplosive = false;
    /// Explosion force (acceleration mode) on bodies within the radius.
    float explosionPower = 800.0f;
    /// Metres.
    float explosionRadius = 10.0f;
    float explosionUpwardsModifier = 0.5f;
    /// The generated render mesh, made on the first refresh and regenerated in place afterwards (not stored).
    std::shared_ptr<engine::Mesh> meshForRenderer;

    engine::GameObject* levelObject() override;
    void Init() override;
    /// Renames the item "Push Box <id>", rebuilds mesh and collider, and places the item.
    void Refresh() override;
    void PrepareForGame() override;
    int GetSurfacesCount() override { return 6; }
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    /// The box faces: surface index, rectangle position (rx, ry) in [0, 1]^2; object space.
    OrientedPoint GetRectangleSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition);

    /// Two slots (frame, middle panels); slots the renderer already has filled keep their material.
    virtual std::vector<MaterialRef> GetRendererMaterials();
    /// "PhysicsMaterials/PushBox".
    virtual std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial();

    void RefreshShape();
    void RefreshRendererMesh();
    void RefreshCollider();

    static engine::FieldList<LevelPushBox> Fields();

private:
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::BoxCollider> _collider;
};

/// A ball from the stored template "Prefabs/_Obstacles/PushBall".
class LevelPushBall : public LevelItem {
public:
    /// Diameter, metres.
    float size = 1.0f;
    /// Mass per cubic metre, kilograms.
    static constexpr float density = 2.5f;

    engine::GameObject* levelObject() override;
    void Init() override;
    /// Renames the item "Push Ball <id>", scales the ball to its diameter and places the item.
    void Refresh() override;
    void PrepareForGame() override;
    int GetSurfacesCount() override { return 1; }
    /// (0, 0): the ball's lowest point.
    engine::Vector2 GetSurfaceDefaultRelativePosition(int surfaceIndex) override;
    /// A point on the sphere: u runs round the equator, v from the top (1) to the bottom (0); rotation looks
    /// at the centre.
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;

    static engine::FieldList<LevelPushBall> Fields();
};

/// A stack of small cubes, nx by ny by nz, centred on the item.
class LevelPushSmallBoxes : public LevelItem {
public:
    /// Cubes along x, y and z (each rounded half to even).
    engine::Vector3 size{2.0f, 2.0f, 2.0f};
    /// Extent of one cube, metres.
    engine::Vector3 smallBoxSize{0.5f, 0.5f, 0.5f};
    /// Mass per cubic metre, kilograms.
    static constexpr float density = 1.0f;
    bool isExplosive = false;
    float explosionPower = 800.0f;
    /// Metres.
    float explosionRadius = 10.0f;
    float explosionUpwardsModifier = 0.5f;
    /// The cubes' objects, renderers and colliders, index by index (rebuilt by RefreshSmallBoxes, not stored).
    std::vector<engine::Ref<engine::Transform>> smallBoxesTransforms;
    std::vector<engine::Ref<engine::Renderer>> smallBoxesRenderers;
    std::vector<engine::Ref<engine::BoxCollider>> smallBoxesColliders;

    engine::GameObject* levelObject() override;
    void Init() override;
    /// Renames the item "Push Small Boxes<id>", rebuilds the cubes and places the item.
    void Refresh() override;
    void PrepareForGame() override;
    int GetSurfacesCount() override { return 6; }
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    OrientedPoint GetRectangleSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition);

    /// One slot, shared by every cube.
    virtual std::vector<MaterialRef> GetRendererMaterials();
    /// "PhysicsMaterials/PushBoxBouncy".
    virtual std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial();

    /// Keeps the first cubes, destroys the surplus, adds missing ones and lays them out, x fastest.
    void RefreshSmallBoxes();
    /// The number of cubes along each axis, rounded half to even.
    void GetCounts(int& nx, int& ny, int& nz) const;

    static engine::FieldList<LevelPushSmallBoxes> Fields();
};

} // namespace Vexa
