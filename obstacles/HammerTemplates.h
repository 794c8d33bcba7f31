#pragma once
// The stored templates of the template-mesh items (hinge platform, conveyor, roadblock), built in code and
// registered with PrefabLibrary. Each is the content of an item's "LevelObject": the run-time part (where the item
// has one) with its named pieces and the unstretched source meshes the item stretches. An item without a level
// object instantiates its template under itself.
//
// Template shapes, in the level object's space (x across, y up, z along):
// - Hinge platform: the HingePlatform on the root; "Mount" (a bar 0.6935 m wide along the hinge axis x),
//   "Mount Collider" (a unit box collider), "Platform Parent" (the turning part at the hinge) holding "Platform"
//   (a unit plank turned so that its +y end faces the hinge; sized by scale) and the nuts "Nut 1", "Nut 2".
// - Conveyor: the Conveyor on the root; the colliding "Main Body" (kinematic body that carries what rests on it)
//   and "Front Step Collider", "Back Step Collider" (unit boxes sized by scale); the visuals "Conveyor Belt",
//   "Conveyor Step Front", "Conveyor Step Back" and the four "Conveyor Lid ..." end covers.
//   The step source mesh spans x in [-0.5, 0.5] and local z in [-0.5, 0]; the belt source mesh is a slab with its
//   top at y = 0 and its bottom at y = -0.7 whose vertices stand at x, z = +-0.5.
// - Roadblock: an empty root whose first child "Roadblock Mesh" carries the barrier (1.5 m high, 0.7 m deep,
//   vertices at x = +-1), its renderer and its box collider.

namespace engine {
class GameObject;
}

namespace Vexa {

/// Resource paths and instantiation of the template-mesh items' templates.
struct HammerTemplates {
    static constexpr const char* HINGE_PLATFORM = "Prefabs/_Obstacles/HingePlatform";
    static constexpr const char* CONVEYOR = "Prefabs/_Obstacles/Conveyor";
    static constexpr const char* ROADBLOCK = "Prefabs/_Obstacles/Roadblock";

    /// Registers the three builders (idempotent).
    static void Register();
    /// A copy of the template under the item's object, renamed "LevelObject" at the origin; null when it fails.
    static engine::GameObject* InstantiateLevelObject(const char* path, engine::GameObject& item);
};

} // namespace Vexa
