#pragma once
// The stored templates of the template-based push-family items, built in code and registered with PrefabLibrary:
// each is the content of an item's "LevelObject" (the run-time part with its named pieces), instantiated under the
// item when it has none. Also the default look of the push boxes and the small meshes the templates share.

#include "level/MaterialSets.h"

#include <memory>

namespace engine {
class GameObject;
class Mesh;
} // namespace engine

namespace Vexa {

/// Resource paths of the templates.
struct PushTemplates {
    static constexpr const char* PUSH_BALL = "Prefabs/_Obstacles/PushBall";
    static constexpr const char* OBJECT_SPAWNER = "Prefabs/_Obstacles/ObjectSpawner";
    static constexpr const char* PROJECTILE_SPAWNER = "Prefabs/_Obstacles/ProjectileSpawner";
    static constexpr const char* TRAMPOLINE = "Prefabs/_Obstacles/Trampoline";
    static constexpr const char* ROULLETE = "Prefabs/_Obstacles/Roullete";

    /// Registers the five builders (idempotent).
    static void Register();
    /// A copy of the template under the item's object, renamed "LevelObject" at the origin; null when it fails.
    static engine::GameObject* InstantiateLevelObject(const char* path, engine::GameObject& item);

    /// Default frame and panel materials of the push box (filling slots the author left empty).
    static MaterialRef PushBoxFrameMaterial();
    static MaterialRef PushBoxPanelMaterial();
    /// Default material of the small push boxes.
    static MaterialRef PushSmallBoxMaterial();

    /// A closed cylinder along y, centred on the origin: radius, height, metres.
    static std::shared_ptr<engine::Mesh> CylinderMesh(float radius, float height, int segments);
};

} // namespace Vexa
