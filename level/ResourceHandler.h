#pragma once
// The one place that turns fixed resource paths into objects: level templates, themes, worlds and the small
// objects levels and modes create (spawnpoints, bonus portals, pickups, spawned balls and projectiles, effects).
// It names level templates and reads names back, and keeps the pools of finish gates, no-internet markers and
// environment portals (a released object stays alive, deactivated, under its pool's parent). Names that reach a
// resource path must be plain names (letters, digits, underscore): run records and the backend carry them too.
#include "core/CollectableTypes.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Vexa {

class BonusLevelPortal;
class Collectable;
class EnvironmentPortal;
class Environment;
class FinishGate;
class FinishGateLock;
class FinishPlatformRaces;
class Level;
class LevelManager;
class LevelTheme;
class SpawnerBall;
class SpawnerProjectile;
class Spawnpoint;
class SpawnpointNoNet;

/// One pool: objects and a parallel list of used flags.
template <class T> struct ResourcePool {
    std::vector<engine::Ref<T>> objects;
    std::vector<bool> used;
};

/// Static loaders, names and pools.
class ResourceHandler {
public:
    // --- Template names ---
    /// "001_v01", "bonus_002_v01": id with at least three digits ("_" when negative), version with two (empty
    /// when negative), prefix first when given.
    static std::string GetLevelResourceName(int levelID, int levelVersion, std::string_view prefix);
    static int ExtractLevelID(std::string_view levelSceneName);
    static int ExtractLevelVersion(std::string_view levelSceneName);
    static std::optional<std::string> ExtractLevelPrefix(std::string_view levelSceneName);
    /// Letters, digits and underscores only, not empty.
    static bool IsPlainName(std::string_view name);

    // --- Loaders ---
    /// Templates of the developer tools and the arena, registered by the folders that build them.
    static constexpr const char* PLAYTEST_UI_PATH = "Prefabs/_Playtest/PlayTestUI";
    static constexpr const char* DEBUG_RACES_UI_PATH = "Prefabs/_Playtest/DebugRacesUI";
    static constexpr const char* DEBUG_CONTROLLER_PATH = "Prefabs/DebugController";
    static constexpr const char* DEBUG_RACES_CONTROLLER_PATH = "Prefabs/DebugRacesController";
    static constexpr const char* DEBUG_RESPAWNER_PATH = "Prefabs/_Debug/DebugRespawner";
    static constexpr const char* DEBUG_RESPAWNER_NAME = "DEBUG Respawner";
    static constexpr const char* PVP_LEVEL_PATH = "Prefabs/_PVP/LEVEL";
    static constexpr const char* PVP_BALL_PATH = "Prefabs/_PVP/THEBALL";
    /// The developer screens and controllers ("PlayTestUI", "DebugRacesUI", "DebugController",
    /// "DebugRacesController": the scene's object of that name first, else a copy of the template; the two
    /// controllers become the first object of the scene root), the respawner (the scene's "DEBUG Respawner", else
    /// a new copy first in the root) and the arena level "PVP_LEVEL" and ball "PVP_THEBALL" (always new copies).
    /// Null, logged, when the template is not registered in this build.
    static engine::GameObject* LoadPlaytestUI();
    static engine::GameObject* LoadDebugRacesUI();
    static engine::GameObject* LoadDebugController();
    static engine::GameObject* LoadDebugRacesController();
    static engine::GameObject* LoadDebugRespawner();
    static Level* LoadPVPLevel();
    static engine::GameObject* LoadPVPTheBall();
    /// A copy of "Prefabs/MLAgents/MLVXEnvironmentModel" named "MLVXEnvironmentModel" (its root carries the
    /// environment); null with "MLVXEnvironmentModel NOT FOUND in Resources/   !!!!" when no template is registered.
    static engine::GameObject* LoadMLVXEnvironmentModel();
    /// "LevelPrefabs/<name>/<name>" copied into the scene; its Level, or null (logged).
    static Level* LoadLevel(int levelID, int levelVersion, std::string_view levelPrefix);
    /// True when LoadLevel would find a template for the level (logs nothing).
    static bool LevelExists(int levelID, int levelVersion, std::string_view levelPrefix);
    /// A new object "LevelManager" with its component.
    static LevelManager* LoadLevelManager();
    /// "Prefabs/_Level/Themes/LevelTheme_NN", or null.
    static std::shared_ptr<LevelTheme> LoadLevelTheme(int themeNumber);
    /// "Environments/Environment_<id>", or null.
    static std::shared_ptr<Environment> LoadEnvironment(int environmentID);
    static engine::GameObject* LoadSkinableItemSkin(std::string_view skinName);
    static Collectable* LoadCollectable(CollectableTypes collectableType);
    static Spawnpoint* LoadSpawnpoint();
    static BonusLevelPortal* LoadBonusLevelPortal();
    static BonusLevelPortal* LoadBonusLevelParticlesPortal();
    static BonusLevelPortal* LoadBonusLevelPortalGate();
    static SpawnerBall* LoadSpawnerBall();
    static SpawnerProjectile* LoadSpawnerProjectile();
    static engine::GameObject* LoadLevelFinish();
    static FinishPlatformRaces* LoadLevelFinishRaces();
    static FinishGateLock* LoadFinishGateLock();
    /// The effect templates under "Fx/"; the copy's root, or null.
    static engine::GameObject* LoadParticleHit();
    static engine::GameObject* LoadParticlePuff();
    static engine::GameObject* LoadParticlePickup();
    static engine::GameObject* LoadParticleExplosion();
    static engine::GameObject* LoadParticleConfetti();
    static FinishGate* CreateFinishGate();
    static FinishGate* CreateFinishGateHalloween();
    static SpawnpointNoNet* CreateSpawnpointNoNet();
    static EnvironmentPortal* CreateEnvironmentPortal();

    // --- Pools ---
    static engine::GameObject* finishGatesParent();
    static void CheckFinishGatesPool();
    static FinishGate* GetFinishGate();
    static void ReleaseFinishGate(FinishGate* finishGate);
    static void ReleaseAllFinishGates();

    static engine::GameObject* objectsSpawnpointNoNetParent();
    static void CheckSpawnpointNoNetPool();
    static SpawnpointNoNet* GetSpawnpointNoNet();
    static void ReleaseSpawnpointNoNet(SpawnpointNoNet* marker);
    static void ReleaseAllSpawnpointNoNetObjects();

    static engine::GameObject* objectsEnvironmentPortalParent();
    static void CheckEnvironmentPortalPool();
    static EnvironmentPortal* GetEnvironmentPortal();
    static void ReleaseEnvironmentPortal(EnvironmentPortal* portal);
    static void ReleaseAllEnvironmentPortalObjects();

    /// The pools as they stand (tests and developer screens).
    static const ResourcePool<FinishGate>& FinishGatesPool();
    static const ResourcePool<EnvironmentPortal>& EnvironmentPortalsPool();
    /// Forgets the pools and their parents (a new scene; tests).
    static void ResetPools();
};

} // namespace Vexa
