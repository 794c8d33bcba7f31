#pragma once
// The in-code builders of the level objects (gates, spawnpoints, pickups, portals, spawned objects, skins, effects)
// and of the test levels, registered with PrefabLibrary under their resource paths, plus the small shape helpers
// they share.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Mesh;
class Renderer;
class Transform;
} // namespace engine

namespace Vexa {

/// Registers every builder of the level runtime (PrefabLibrary calls it once).
void RegisterLevelPrefabs();

/// Registers the skin templates of the eight skinable obstacle kinds ("Prefabs/_Level/Skinable/...").
void RegisterSkinTemplates();

/// Registers the physics materials "PhysicsMaterials/Terrain", "TerrainSlippery", "TerrainTemporary" and "Pipe".
void RegisterLevelPhysicsMaterials();

/// Number of test level templates ("LevelPrefabs/test_00N_v01/test_00N_v01", N = 1 ..).
inline constexpr int TEST_LEVEL_COUNT = 4;

/// Also serves career templates ("001_v01", "bonus_001_v01" ...) from the test levels, cycling over them; for the
/// demo scene and tests until baked levels exist. Baked templates are not replaced: their builders are only
/// registered where no stored template exists.
void RegisterTestLevelsAsCareer(int highestLevelID);

/// A child (or the object itself when name is empty) carrying a cube mesh of the size with the colour.
engine::GameObject* AddBox(engine::GameObject& parent, const std::string& name, engine::Vector3 localPosition,
                           engine::Vector3 size, engine::Color color);
/// A child carrying a sphere mesh of the radius with the colour.
engine::GameObject* AddSphere(engine::GameObject& parent, const std::string& name, engine::Vector3 localPosition,
                              float radius, engine::Color color);
/// Copies a shape object (name, layer, local pose, mesh and shared materials) under a parent.
engine::GameObject* CopyShape(const engine::GameObject& source, engine::Transform* parent);

} // namespace Vexa
