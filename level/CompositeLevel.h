#pragma once
// One long course made of several level templates chained end to start, built at run time by the modes (the
// portal run, the bonus-portal detour, the races). It places its parts so that each part's start point stands on
// the previous part's finish point, optionally puts environment portals at the inner joins, a start and a finish
// gate at the ends and a spawnpoint at the start of every later part, forwards the life-cycle calls to its parts,
// merges their collectables, and reports itself loaded when every part has finished its own initialisation.
#include "level/Level.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vexa {

class EnvironmentPortal;
class FinishGate;

/// A level made of parts.
class CompositeLevel : public Level {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<CompositeLevel> Fields();
    /// Metres across that the checkpoint at a join spans: the chained segments' standard 8 m width and a margin.
    static constexpr float JOIN_CHECKPOINT_WIDTH = 10.0f;
    bool initPortals = false;
    bool initGates = false;
    bool initSpawnpoints = false;
    std::vector<Level*> levels;
    std::vector<EnvironmentPortal*> portals;
    FinishGate* gateStart = nullptr;
    FinishGate* gateFinish = nullptr;
    int levelsLoadedCount = 0;

    /// A new object of that name with an empty composite.
    static CompositeLevel* Create(const std::string& name);
    void Initialize();
    /// Appends a loaded template as the next part; null adds nothing (logged).
    void AddLevel(Level* level);
    /// Releases the gates and join portals to their pools.
    void CleanUp();

    void Init(engine::Vector3 position, engine::Quaternion rotation, bool pointStartIsPivot) override;
    void SetTheme(std::shared_ptr<LevelTheme> theme) override;
    void SetEnablePhysics(bool state) override;
    void StartLevel() override;
    void Pause(bool state) override;
    void ResetLevel() override;
    void Destroy() override;
    void PrepareActiveCollectableGroup(CollectableGroups collectableGroup, CollectableTypes collectableType) override;
    void SetupCollectables() override;
    std::map<CollectableTypes, int> GetCollectablesCount() const override;
    std::vector<std::shared_ptr<PointsPath>> GetCameraPaths(engine::Space space) override;
    OrientedPoint GetFinishPoint() const override;
    OrientedPoint GetStartSpawnPoint(engine::Space space) const override;
    OrientedPoint GetSpawnpointByNumber(int number, engine::Space space) const override;
    /// Where the player's ball is put back at the join spawnpoint with this trigger, level space: upright over it,
    /// looking along the track (the joins stand in the marker frame; see Spawnpoint::MarkerTurn). The spawnpoint's
    /// own pose when it is none of the joins.
    OrientedPoint GetBallSpawnPoint(const engine::Collider* collider) const;

    void Level_OnLoaded();
    void Level_OnSoundEmitterCreated(SoundEmitter* emitter);

private:
    /// World-space paths of the parts, made once so every call gives the same paths.
    std::vector<std::shared_ptr<PointsPath>> worldPaths;
    bool worldPathsMade = false;
    void RaiseLoaded();
};

} // namespace Vexa
