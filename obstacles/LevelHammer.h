#pragma once
// The hammer item: a heavy head on a long handle swinging about a vertical hinge at the handle's far end. While
// editing it regenerates the render mesh and the head's collider mesh (GeneratorHammer), keeps three capsule
// colliders (head, handle, hinge) on the hammer object "Hammer" below its level object, and shows the swing at its
// start phase. The bake moves "Hammer" to the item's parent with the run-time Hammer and a kinematic body.

#include "obstacles/GeneratorHammer.h"
#include "obstacles/ObstacleItem.h"

#include "geometry/LevelItem.h"

#include "level/MaterialSets.h"

#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class CapsuleCollider;
class Mesh;
class MeshCollider;
class MeshFilter;
class MeshRenderer;
class Object;
class PhysicsMaterial;
} // namespace engine

namespace Vexa {

/// Authoring item of the swinging hammer.
class LevelHammer : public LevelItem, public RotatorTiming {
public:
    float handleDiameter = 0.25f; ///< Metres; the hinge's radius too.
    float hammerLength = 5.0f;    ///< Hinge axis to the head's far side, metres.
    float headDiameter = 1.0f;    ///< Metres.
    float headLength = 2.0f;      ///< Metres, along the head's axis.
    /// The run-time part uses the head's mesh collider instead of the head capsule.
    bool useCylinderCollider = false;
    float rotationAngle = 15.0f; ///< Swing amplitude, degrees.

    std::shared_ptr<engine::Mesh> meshForRenderer;         ///< Generated, not stored.
    std::shared_ptr<engine::Mesh> meshForColliderCylinder; ///< Generated, not stored.

    /// The child "LevelObject", made when missing (obstacle layer, selection marker).
    engine::GameObject* levelObject() override;
    /// The child "Hammer" of the level object, made when missing.
    engine::GameObject* hammerObject();

    void Init() override;
    void Refresh() override;
    void RefreshRendererMesh();
    void RefreshColliderMesh();
    /// The mesh generator's settings for the item's four sizes (the resolutions keep their defaults).
    GeneratorHammer::Settings GeneratorSettings() const;
    /// Exactly three capsules on the hammer object: the cached ones, else exactly three found there, else three new.
    void RefreshCapsuleColliders();
    void PrepareForGame() override;

    /// Six empty slots, one per sub-mesh (head middle, head ends, head caps, handle, sleeve, hinge).
    std::vector<MaterialRef> GetRendererMaterials();
    /// "PhysicsMaterials/Hammer", shared by all four colliders.
    std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial();
    int GetSurfacesCount() override { return 1; }
    /// The level object's origin with identity rotation.
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;

    /// How many entries are set; 0 for an empty list.
    template <class T> static int CountNotNullValues(const std::vector<engine::Ref<T>>& objects) {
        int count = 0;
        for (const engine::Ref<T>& object : objects) {
            count += object ? 1 : 0;
        }
        return count;
    }

    static engine::FieldList<LevelHammer> Fields();

private:
    engine::Ref<engine::GameObject> _hammerTransform;
    std::vector<engine::Ref<engine::CapsuleCollider>> _collidersCapsule;
    engine::Ref<engine::MeshCollider> _colliderCylinder;
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
};

} // namespace Vexa
