#pragma once
// Authoring item of a see-saw: a plank (GeneratorBalancePlatform, colliding through a box) that tilts about the
// x axis through its middle, held by two stationary nuts on the level and two moving nuts on the plank. The level
// object comes from the stored template TEMPLATE_PATH ("LevelObject" with "BalanceNutStationary1",
// "BalanceNutStationary2" and "PlatformObject", which holds "BalanceNutMoving1" and "BalanceNutMoving2"); the item
// never makes the level object itself. While editing the item regenerates the plank, places and scales the nuts
// and previews the tilt of its start phase; the bake hands the plank to the run-time BalancePlatform with a
// kinematic body and leaves the stationary nuts on the level.

#include "obstacles/ObstacleItem.h"

#include "geometry/LevelItem.h"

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

class BalancePlatform;

/// A tilting plank on four nuts.
class LevelBalancePlatform : public LevelItem, public RotatorTiming {
public:
    /// Resource path of the stored template of the level object.
    static constexpr const char* TEMPLATE_PATH = "Prefabs/_Obstacles/BalancePlatform";

    float platformWidth = 4.0f;                    ///< Plank width W (x), metres.
    float platformLength = 10.0f;                  ///< Plank length L (z), metres.
    float platformHeight = 0.3f;                   ///< Plank thickness h at its ends, metres.
    float middleHeight = 0.6f;                     ///< Plank thickness mh in the middle, metres; also scales the nuts.
    float edgeSize = 0.4f;                         ///< Handed to the generator, metres.
    float cornerSize = 0.4f;                       ///< Handed to the generator, metres.
    float colliderPadding = 0.03f;                 ///< Inset of the box collider on each side in x and z, metres.
    float platformNutWidth = 0.13f;                ///< From a long side of the plank to its side surface, metres.
    float nutSpacing = 0.003f;                     ///< Gap between the plank's side and a nut, metres.
    float nutStationaryAdjustment = 0.01f;         ///< How much closer to the plank the stationary nuts sit, metres.
    float platformAngle = 15.0f;                   ///< Tilt amplitude, degrees.
    bool automaticMovement = false;                ///< The plank tilts on its own by the timing block.
    float mass = 5.0f;                             ///< Mass of the plank's body, kilograms.
    std::shared_ptr<engine::Mesh> meshForRenderer; ///< The generated plank.

    /// (platformWidth, platformHeight, platformLength), metres.
    engine::Vector3 size() const { return {platformWidth, platformHeight, platformLength}; }

    /// The template's "LevelObject" (instantiated under the item when it has none); null when that fails.
    engine::GameObject* levelObject() override;
    /// Base Init, then Refresh.
    void Init() override;
    /// Renames the item, RefreshPlatform, RefreshLocation.
    void Refresh() override;
    /// Bakes the plank into a BalancePlatform, keeps the stationary nuts and destroys the item.
    void PrepareForGame() override;
    /// Ends, sides and top of the plank at mh / 2; the zero pose for other indices.
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    int GetSurfacesCount() override { return 5; }
    /// Two empty slots: sides, middle.
    virtual std::vector<std::shared_ptr<engine::Material>> GetRendererMaterials();
    /// "PhysicsMaterials/BalancePlatform".
    virtual std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial();

    /// The edge's centre pose moved along its own x by (clamp01(u) - 0.5) * width.
    static OrientedPoint GetEdgePoint(engine::Vector2 relativePosition, const OrientedPoint& center, float width);
    /// The rectangle's centre pose moved by (clamp01(u) - 0.5) * width along its x and (clamp01(v) - 0.5) *
    /// height along its y.
    static OrientedPoint GetRectangleSurfacePoint(engine::Vector2 relativePosition, const OrientedPoint& center,
                                                  float width, float height);

    /// RefreshShape, then the preview tilt about x (only with automaticMovement).
    void RefreshPlatform();
    /// Unit scale, render mesh, collider, then the nuts beside the long sides.
    void RefreshShape();
    void RefreshRendererMesh();
    void RefreshCollider();

    /// "PlatformObject" below the level object (found or made); null without a level object.
    engine::GameObject* platformObject();
    engine::MeshFilter* meshFilter();
    engine::MeshRenderer* meshRenderer();
    engine::BoxCollider* platformCollider();
    BalancePlatform* balancePlatform();
    /// The named nuts of the template; null when missing.
    engine::GameObject* nutStationary1();
    engine::GameObject* nutStationary2();
    engine::GameObject* nutMoving1();
    engine::GameObject* nutMoving2();

    /// Registers the builder of the stored template (idempotent).
    static void RegisterTemplate();

    static engine::FieldList<LevelBalancePlatform> Fields();

private:
    engine::GameObject* Nut(engine::Ref<engine::GameObject>& cache, const char* name, bool onPlank);

    engine::Ref<engine::GameObject> _platformObject;
    engine::Ref<engine::GameObject> _nutStationary1;
    engine::Ref<engine::GameObject> _nutStationary2;
    engine::Ref<engine::GameObject> _nutMoving1;
    engine::Ref<engine::GameObject> _nutMoving2;
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::BoxCollider> _platformCollider;
    engine::Ref<BalancePlatform> _balancePlatform;
};

} // namespace Vexa
