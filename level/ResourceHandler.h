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

class Backend;
class BonusLevelPortal;
class Collectable;
class EnvironmentPortal;
class Environment;
class FinishGate;
class FinishGateLock;
class FinishPlatformRaces;
class Gameplay;
class Level;
class LevelManager;
class LevelTheme;
class SpawnerBall;
class SpawnerProjectile;
class Spawnpoint;
class SpawnpointNoNet;
class UI;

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
    /// The scene's "Game" object's Gameplay, else a copy of the rig "Prefabs/Game" named "Game"; null (logged).
    static Gameplay* LoadGameplay();
    /// The scene's "UI" object's root, else a copy of "Prefabs/UI" named "UI"; null (logged).
    static UI* LoadUI();
    /// The ball part "Prefabs/_Spheres/<path>" named name; null with a log line for a part that is not there.
    static engine::GameObject* LoadSpherePart(const std::string& name, const std::string& path);
    /// Bakes the level authored in the open scene (its LevelController), removes the controller and returns the
    /// Level of that object; null without a controller or when the bake leaves no Level.
    static Level* LoadExistingLevel();
    /// The developer play-test screens and controllers and the head-to-head level and ball: this game has none of
    /// them, so each logs once per call and returns null.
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
    /// A copy of "Prefabs/Backend" named "Backend" (the template is registered first); its client, or null.
    /// Only developer scenes call it: the shipped start-up never makes a backend client.
    static Backend* LoadBackend();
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
