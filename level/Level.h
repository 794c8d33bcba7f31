#pragma once
// The component on the root object of a level template. It carries what the bake recorded (the level's parts,
// authored poses, portal locations, skin choices, theme and world) and, once a copy is in the scene, places
// itself, runs a staged initialisation over four frames and raises the seven life-cycle events every level part
// listens to. Game modes drive it through reset, physics, start, pause, theme and destroy calls and ask it for
// poses and for the objects the ball touches.
//
// Initialisation of a copy made in frame f and initialised at once: keys, collectables and pipes are set up in
// f+1, OnLevelInit is raised in f+2, OnLevelThemeChanged in f+3 and OnLoaded in f+4.
#include "core/CollectableTypes.h"
#include "core/OrientedPoint.h"
#include "core/Services.h"
#include "core/SkinTypes.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "level/PointsPath.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Collider;
class Light;
class Material;
class Renderer;
class Texture;
} // namespace engine

namespace Vexa {

class BonusLevelPortal;
class Checkpoint;
class CheckpointV2;
class Collectable;
class CollectableContainer;
class CollectableKey;
class Environment;
class FinishPlatform;
class LevelTheme;
class SkinableBarrier;
class SkinableBox;
class SkinableCrate;
class SkinableHammer;
class SkinablePropeller;
class SkinableSlider;
class SkinableSpike;
class SkinableWall;
class SoundEmitter;
class Spawnpoint;
class TutorialTarget;

/// A level in the scene.
class Level : public engine::Behaviour, public ILoadable {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<Level> Fields();
    Level();
    ~Level() override;

    int id = -1;
    int version = -1;
    std::string prefix;
    std::shared_ptr<LevelTheme> levelTheme;
    /// The level's own world; 0 or less when it follows the player's selected world.
    int environmentID = 0;
    SkinsBox skinBoxes = SkinsBox::PlaceHolder;
    SkinsCrate skinCrates = SkinsCrate::PlaceHolder;
    SkinsWall skinWalls = SkinsWall::PlaceHolder;
    SkinsSpike skinSpikes = SkinsSpike::PlaceHolder;
    SkinsSlider skinSliders = SkinsSlider::PlaceHolder;
    SkinsHammer skinHammers = SkinsHammer::PlaceHolder;
    SkinsPropeller skinPropellers = SkinsPropeller::PlaceHolder;
    SkinsBarrier skinBarriers = SkinsBarrier::PlaceHolder;
    engine::Light* mainLight = nullptr;
    bool hasSpawnPointStart = false;
    OrientedPoint spawnPointStart;
    bool hasSpawnPointDebug = false;
    OrientedPoint spawnPointDebug;
    FinishPlatform* finishPlatform = nullptr;
    OrientedPoint pointStart = OrientedPoint::none();
    OrientedPoint pointFinish = OrientedPoint::none();
    engine::GameObject* platformStart = nullptr;
    engine::GameObject* platformFinish = nullptr;
    bool hasPortalLocation = false;
    OrientedPoint portalLocation;
    bool hasBonusLevelPortalLocation = false;
    OrientedPoint bonusLevelPortalLocation;
    bool hasBonusLevelHardcorePortalLocation = false;
    OrientedPoint bonusLevelHardcorePortalLocation;
    bool hasBonusLevelPortalGateLocation = false;
    OrientedPoint bonusLevelPortalGateLocation;
    std::vector<engine::GameObject*> bonusLevelPortalPlatform;
    BonusLevelPortal* bonusLevelPortal = nullptr;
    BonusLevelPortal* bonusLevelHardcorePortal = nullptr;
    BonusLevelPortal* bonusLevelPortalGate = nullptr;
    std::vector<Checkpoint*> checkpoints;
    std::vector<CheckpointV2*> checkpointsV2;
    std::vector<Spawnpoint*> spawnpoints;
    std::vector<TutorialTarget*> tutorialTargets;
    bool skipSkinablesSetupAtInit = false;
    std::vector<SkinableBox*> skinableBoxes;
    std::vector<SkinableCrate*> skinableCrates;
    std::vector<SkinableWall*> skinableWalls;
    std::vector<SkinableSpike*> skinableSpikes;
    std::vector<SkinableSlider*> skinableSliders;
    std::vector<SkinableHammer*> skinableHammers;
    std::vector<SkinablePropeller*> skinablePropellers;
    std::vector<SkinableBarrier*> skinableBarriers;
    std::vector<engine::Collider*> staticColliders;
    std::vector<CollectableKey*> collectableKeys;
    /// Key difficulty -> level id the key unlocks.
    std::map<int, int> activeCollectableKeys;
    std::map<engine::Collider*, CollectableKey*> currentCollectableKeys;
    std::vector<CollectableContainer*> collectableContainers;
    std::map<CollectableGroups, CollectableTypes> activeCollectableGroups;
    std::map<engine::Collider*, Collectable*> currentCollectables;
    std::map<int, std::vector<TutorialTarget*>> tutorials;
    std::map<engine::Collider*, TutorialTarget*> currentTutorialTargets;
    std::vector<engine::Renderer*> pipeRenderers;
    std::vector<std::shared_ptr<PointsPath>> cameraPaths;
    /// Authored progress polyline, level space.
    std::vector<engine::Vector3> topologyPoints;
    std::vector<engine::Vector3> topologyPointsWorld;
    std::vector<float> topologyPointsDistances;

    engine::Event<SoundEmitter*> OnSoundEmitterCreated;
    engine::Event<Level*> OnLevelInit;
    engine::Event<Level*> OnLevelReset;
    engine::Event<Level*, bool> OnLevelEnablePhysics;
    engine::Event<Level*> OnLevelStart;
    engine::Event<Level*, bool> OnLevelPause;
    engine::Event<Level*> OnLevelDestroy;
    engine::Event<Level*> OnLevelThemeChanged;

    bool physicsEnabled = true;
    bool started = false;
    bool initialized = false;
    engine::Vector3 levelStartWorldPoint;
    engine::Vector3 levelFinishWorldPoint;

    // --- Life cycle and set-up ---
    /// Zero spawn poses and fresh empty part lists (the bake and the composite use it).
    void PrepareForGame();
    /// Keeps the keys of a difficulty, bound to the level id they unlock; before Init.
    void PrepareActiveCollectableKey(int difficulty, int levelID);
    /// Shows a collectable group as a kind; before Init.
    virtual void PrepareActiveCollectableGroup(CollectableGroups collectableGroup, CollectableTypes collectableType);
    /// Places the root (the start point on the pose when pointStartIsPivot) and starts the initialisation.
    virtual void Init(engine::Vector3 position, engine::Quaternion rotation, bool pointStartIsPivot);
    /// World start and finish points, then OnLevelReset.
    virtual void ResetLevel();
    /// Static colliders on or off, then OnLevelEnablePhysics.
    virtual void SetEnablePhysics(bool state);
    virtual void StartLevel();
    virtual void Pause(bool state);
    /// OnLevelDestroy, then the root object is destroyed at the end of the frame.
    virtual void Destroy();
    /// Stores the theme; raises OnLevelThemeChanged once initialised.
    virtual void SetTheme(std::shared_ptr<LevelTheme> theme);
    void SetPipesMaterial(const std::shared_ptr<engine::Material>& material);
    void FireSoundEmitterCreated(SoundEmitter* emitter);
    void FireOnSoundEmitterCreated(SoundEmitter* emitter) { FireSoundEmitterCreated(emitter); }
    virtual void SetupCollectables();
    virtual void SetActiveCollectables(bool state);

    // --- Poses ---
    OrientedPoint GetPointStart(engine::Space space) const;
    OrientedPoint GetPointFinish(engine::Space space) const;
    virtual OrientedPoint GetStartSpawnPoint(engine::Space space) const;
    virtual OrientedPoint GetFinishPoint() const;
    virtual std::vector<std::shared_ptr<PointsPath>> GetCameraPaths(engine::Space space);
    engine::Light* GetMainLight() const { return mainLight; }
    int GetId() const { return id; }
    /// The root's world pose.
    OrientedPoint RootPose() const;

    // --- Run-time spawnpoints and bonus portals ---
    /// Adds a spawnpoint at a world pose, numbered after the existing ones; null when its template is missing.
    Spawnpoint* AddSpawnpoint(engine::Vector3 position, engine::Quaternion rotation);
    bool HasBonusLevelPortal() const;
    bool IsRVBonusLevelPortal() const;
    void ShowBonusLevelPortal(bool state, std::shared_ptr<engine::Texture> background = nullptr);
    void ShowBonusLevelPortal_Particles(bool state, const Environment* environment);
    void ShowBonusLevelHardcorePortal(bool state, std::shared_ptr<engine::Texture> background = nullptr);
    void ShowBonusLevelHardcorePortal_Particles(bool state, const Environment* environment);
    void ShowBonusLevelPortalGate(bool state, const Environment* environment, bool isRVPortal);

    // --- Queries: spawnpoints ---
    bool HaveSpawnpoint(const engine::Collider* spawnpointCollider) const;
    OrientedPoint GetSpawnpoint(const engine::Collider* spawnpointCollider) const;
    int GetSpawnpointNumber(const engine::Collider* spawnpointCollider) const;
    void SetSpawnpointActivated(const engine::Collider* spawnpointCollider, bool state);
    int GetLastSpawnPointNumber() const;
    int GetLastAvailableSpawnPointNumber() const;
    bool IsSpawnpointAvailable(int spawnpointNumber) const;
    virtual OrientedPoint GetSpawnpointByNumber(int number, engine::Space space) const;
    OrientedPoint GetSpawnpointByIndex_Debug(int index) const;
    int GetNumberOfSpawnPoints_Debug() const { return static_cast<int>(spawnpoints.size()); }
    /// Shows and hides spawnpoints by difficulty (0 first and last, 1 last, 2 neither; 3+ only the middle one).
    void SetDifficulty(int difficulty);

    // --- Queries: checkpoints ---
    void SetCheckpointActivated(const engine::Collider* checkpointCollider, bool state);
    int GetCheckpointNumber(const engine::Collider* checkpointCollider) const;
    std::vector<bool> GetCheckpointsState() const;
    void SetCheckpointV2Activated(const engine::Collider* checkpointCollider, bool state);
    bool IsCheckpointV2Spawnpoint(const engine::Collider* checkpointCollider) const;
    OrientedPoint GetCheckpointV2Spawnpoint(const engine::Collider* checkpointCollider) const;
    int GetCheckpointV2Number(const engine::Collider* checkpointCollider) const;
    bool AllCheckpointsActivated() const { return true; }
    void SetAllCheckpointsActivated();
    void UpdateFinishPlatformForCheckpointsState() {}

    // --- Queries: collectables and keys ---
    /// Collects the pickup of the collider towards the ball; its type, or unknown.
    CollectableTypes CollectCollectable(engine::Collider* collectableCollider, engine::Camera* camera,
                                        engine::Transform* vexaTarget);
    /// Collects the kept key of the collider; the level id it unlocks, or -1 when the collider is no kept key.
    int CollectKey(engine::Collider* keyCollider);
    virtual std::map<CollectableTypes, int> GetCollectablesCount() const;
    void SetActiveCollectableKeys(bool state);
    int GetBowlingPinsCount() const { return 0; }
    /// " Missing keys: ..." and " Duplicate keys: ..." for the authored keys; empty when keys 0..n-1 occur once.
    std::string VerifyKeys() const;

    // --- Queries: progress ---
    float GetStartToFinishProgress(engine::Vector3 worldPosition) const;
    void PrepareTopologyData();
    float GetStartToFinishProgress_usingTopologyPoints(engine::Vector3 worldPosition) const;

    // --- Queries: tutorials ---
    void SetupTutorials();
    TutorialTarget* GetTutorialTarget(const engine::Collider* collider) const;
    TutorialTarget* ActivateTutorialTarget(TutorialTarget* target);
    void ResetAlltutorialTargets();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    engine::Routine InitSequence();
    void SetupKeys();
    void SetupPipes();
    void SetupSkinables();
    /// Shared steps of the five bonus-portal operations.
    void ShowPortal(BonusLevelPortal*& slot, bool state, bool hasLocation, const OrientedPoint& location,
                    const char* templatePath, const std::shared_ptr<engine::Texture>& background,
                    const Environment* environment, bool isGate, bool isRVPortal);

private:
    engine::EventToken emitterToken;
};

} // namespace Vexa
