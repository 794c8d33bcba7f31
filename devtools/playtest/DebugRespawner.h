#pragma once
// The developer respawner: a row of numbered buttons that moves the player's ball to the current level's start
// (0), to spawnpoint list entry i - 1 (i), or just before the finish (1457, after activating every checkpoint).
// Any press sets the process-wide `cheatingUsed`, which makes the record upload refuse the run; the mark is
// cleared whenever the respawner takes up a new current level. The row is rebuilt, while the panel is active,
// each time the shared context's current level changes. Created at the end of the main loading (shown only while
// the developer menu is open) and by the play-test mode.

#include "core/OrientedPoint.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <optional>

namespace engine {
class GameObject;
}

namespace Vexa {

class Gameplay;
class Level;
class Selector;
class SharedData;

/// Respawn buttons of the developer tools.
class DebugRespawner : public engine::Behaviour {
public:
    /// Object name of the panel.
    static constexpr const char* OBJECT_NAME = "DEBUG Respawner";
    /// Button id of the finish.
    static constexpr int FINISH_ID = 1457;

    /// A respawn button was pressed since the respawner last took up a level.
    static inline bool cheatingUsed = false;
    /// The shared context's current level; by default the scene's level manager's current level.
    static inline std::function<Level*(SharedData&)> currentLevelOf;

    /// Set by the creator; may be absent (then the scene object "LEVEL" is the level).
    SharedData* shared = nullptr;
    engine::Ref<Selector> spawnSelector;
    bool haveSpawnPointsButtons = false;
    engine::Ref<Gameplay> gameplay;
    /// The level the buttons were built for.
    engine::Ref<Level> level;

    /// The scene's respawner, else a new copy of its template ("Prefabs/_Debug/DebugRespawner") named
    /// "DEBUG Respawner", first among the root objects; null (logged) without the template.
    static DebugRespawner* LoadOrCreate();
    /// Fills the root of the respawner's template: a canvas carrying the respawner and its button row.
    static void BuildPanel(engine::GameObject& root);

    void SetSharedData(SharedData* value) { shared = value; }
    /// Rebuilds the row for count spawnpoints: ids 0 .. count, then the finish.
    void AddSpawnPointsButtons(int count);
    /// The button handler: marks cheating, then moves the ball to the pose of the id.
    void Respawn(int id);
    /// The world pose a button id puts the ball at; none when it cannot be worked out.
    std::optional<OrientedPoint> TargetPose(int id);

    void Update() override;

private:
    void RemoveButtons();
    Level* FindLevel();
};

} // namespace Vexa
