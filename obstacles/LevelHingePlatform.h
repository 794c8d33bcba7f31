#pragma once
// The hinge platform item: a plank on a hinge that the ball can tip. Its level object comes from the stored
// template (HammerTemplates::HINGE_PLATFORM) with the run-time HingePlatform and the parts it references; the item
// sizes the plank by scale, places the nuts, stretches the mount, turns the hinge to the resting angle and gives
// the plank's broad faces a texture repeating once per metre. The bake hands the sizes to the HingePlatform and
// moves the level object, named "Hinge Platform", to the item's parent.

#include "obstacles/ObstacleItem.h"

#include "geometry/LevelItem.h"

#include "engine/scene/Ref.h"

#include <memory>

namespace engine {
class Mesh;
class MeshFilter;
class PhysicsMaterial;
} // namespace engine

namespace Vexa {

class HingePlatform;

/// Authoring item of the hinge platform.
class LevelHingePlatform : public LevelItem {
public:
    float platformWidth = 1.0f;  ///< Plank width along the hinge axis, metres.
    float platformLenght = 4.0f; ///< Plank length away from the hinge, metres.
    float platformAngle = 0.0f;  ///< Resting angle of the plank about the hinge, degrees.

    std::shared_ptr<engine::Mesh> meshForPlatform; ///< The item's copy of the plank mesh; not stored.

    /// The child "LevelObject"; a copy of the template when missing.
    engine::GameObject* levelObject() override;
    void Init() override;
    /// Sizes and places the template's parts; logs and stops when the template's HingePlatform or a part is
    /// missing.
    void Refresh() override;
    /// The plank's broad faces (normal z beyond +-0.1) textured W by L times; positions unchanged.
    void RefreshPlatformMesh();
    void PrepareForGame() override;

    /// "PhysicsMaterials/HingePlatform" (applied by no part of the item).
    std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial();
    int GetSurfacesCount() override { return 1; }
    /// The level object's origin with identity rotation.
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;

    static engine::FieldList<LevelHingePlatform> Fields();

private:
    /// The template's run-time part when it and every part it references exist, else null.
    HingePlatform* hingePlatform();

    engine::Ref<HingePlatform> _hingePlatform;
    engine::Ref<engine::MeshFilter> _meshFilterPlatform;
};

} // namespace Vexa
