#pragma once
// Authoring items of the level's spawners, each built on a stored template whose "LevelObject" carries the
// run-time spawner and its portal markers: the object spawner (a portal dropping balls or boxes) and the
// projectile spawner (two portals with projectiles flying between them). While editing they size the portals and
// show a preview (the object to be spawned, or the projectile's path); the bake copies the timing and size
// parameters into the spawner, removes the edit-time aids and destroys the item.

#include "geometry/LevelItem.h"

#include "level/Spawners.h"

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace Vexa {

class SpawnerBall;
class SpawnerBox;

/// A portal out of which balls or boxes keep falling.
class LevelObjectSpawner : public LevelItem {
public:
    /// Radius of the portal's rim at size 1, metres (anchoring surfaces 1 to 4).
    static constexpr float radius = 0.735f;
    /// Scale of the portal.
    float size = 1.0f;
    /// Seconds after the level start before the first object.
    float delay = 0.0f;
    /// Seconds between objects.
    float interval = 1.0f;
    /// Half-width of each interval's random jitter, seconds.
    float intervalVariation = 0.0f;
    /// Metres per second at which objects leave the portal.
    float spawningSpeed = 3.0f;
    ObjectSpawner::ObjectType objectType = ObjectSpawner::ObjectType::ball;
    /// Size of the spawned object, metres.
    engine::Vector3 objectSize{1.0f, 1.0f, 1.0f};
    engine::Quaternion objectRotation;
    /// The edit-time preview of the spawned object ("SpawingObject").
    engine::Ref<engine::GameObject> spawningObject;

    engine::GameObject* levelObject() override;
    void Init() override;
    /// Renames the item "Object Spawner <id>", sizes the portal, rebuilds the preview and places the item.
    void Refresh() override;
    void PrepareForGame() override;
    int GetSurfacesCount() override { return 5; }
    /// 0: the origin; 1 to 4: points on the portal's rim looking at its centre.
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;

    /// The run-time spawner of the template, or null.
    ObjectSpawner* objectSpawner();
    /// Metres from the portal plane to where a spawned object starts (behind) and is released (in front).
    float GetObjectOffset();
    /// A falling box built from the push box mesh, under the spawner.
    SpawnerBox* CreateSpawnerBox();
    /// A ball from the spawner-ball template, scaled to objectSize.
    SpawnerBall* CreateSpawnerBall();
    /// Destroys every "SpawingObject" child of the generated object at once.
    void DestroySpawningObject();
    /// Bounds of target's mesh, centre ignored, seen from parent with target's local position at zero.
    static engine::Bounds GetLocalBounds(engine::Transform& target, engine::Transform& parent);
    /// The portal takes the scale size.
    void RefreshShape();
    /// Replaces the preview by a new one of objectType.
    void RefreshSpawningObject();

    static engine::FieldList<LevelObjectSpawner> Fields();

private:
    engine::Ref<ObjectSpawner> _objectSpawner;
};

/// Two portals with projectiles flying from the start portal to the end portal.
class LevelProjectileSpawner : public LevelItem {
public:
    /// Scale of the portals and diameter of the projectiles, metres.
    float size = 0.6f;
    /// Distance between the portals, metres.
    float length = 8.0f;
    float delay = 0.0f;
    float interval = 1.0f;
    float intervalVariation = 0.0f;
    /// Metres per second.
    float projectileSpeed = 12.0f;

    engine::GameObject* levelObject() override;
    void Init() override;
    /// Renames the item "Projectile Spawner <id>", places the portals and the path preview, places the item.
    void Refresh() override;
    void PrepareForGame() override;
    int GetSurfacesCount() override { return 3; }
    /// 0: the underside; 1: the start end; 2: the far end.
    OrientedPoint GetSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition,
                                  engine::Space relativeTo) override;
    OrientedPoint GetRectangleSurfacePoint(int surfaceIndex, engine::Vector2 relativePosition);

    /// The run-time spawner of the template, or null.
    ProjectileSpawner* projectileSpawner();
    /// The path preview "ProjectilePath" (made when missing: a cylinder of diameter 1 and height 2, no collider).
    engine::GameObject* projectilePath();
    void RefreshShape();

    static engine::FieldList<LevelProjectileSpawner> Fields();

private:
    engine::Ref<ProjectileSpawner> _projectileSpawner;
    engine::Ref<engine::GameObject> _projectilePath;
};

} // namespace Vexa
