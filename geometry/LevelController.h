#pragma once
// The component on the level root "LEVEL" under which every authoring item of a level stands. It gives the items
// their shared access (the root, this controller, the run-time Level on the root, the main light, the editing
// theme, the per-level collectable-group settings), repairs and numbers the anchoring tree on request (Refresh),
// and bakes the level (PrepareForGame): every item turns into its run-time parts and the Level on the root is left
// as an ordinary run-time level, the same as a loaded level template.
//
// The shared root is program-wide and found lazily; a root that was destroyed (a new scene) is looked up again.
// The theme comes from the theme loader (the level theme of index levelTheme); a level without a loadable theme
// is reported once and refreshed without theme-dependent steps. The bake collects every problem it finds (missing
// or doubled keys, items left behind because their object is inactive, items without a generated object) and
// returns them, one per line, instead of an empty text.

#include "geometry/LevelItem.h"

#include "core/CollectableTypes.h"

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/serial/FieldListFwd.h"

#include <memory>
#include <string>
#include <vector>
#include <cstdint>

namespace engine {
class GameObject;
class Light;
class Mesh;
} // namespace engine

namespace Vexa {

class Level;
class LevelTheme;

/// Level root component: shared access, the editing refresh and the bake.
class LevelController : public engine::Behaviour {
public:
    /// Number of collectable groups (Group0 .. Group4).
    static constexpr int GROUP_COUNT = 5;

    int32_t levelTheme = 1; ///< Index of the theme used while editing ("LevelTheme_NN").
    /// Which groups are shown while editing and activated at a bake while playing (1 = on).
    std::vector<uint8_t> collectableGroupsEnabledStates;
    /// The collectable kind each group holds.
    std::vector<CollectableTypes> collectableGroupsTypes;
    /// The generated meshes of the baked level, collected by the bake.
    std::vector<std::shared_ptr<engine::Mesh>> customMeshes;
    /// Work list of the combining operations.
    std::vector<engine::Ref<engine::GameObject>> objectsToCombine;

    /// Index of the theme last loaded; -1 before the first.
    static inline int loadedLevelTheme = -1;

    /// Always Parent.
    static EditSpace currentEditSpace() { return EditSpace::Parent; }
    /// The root "LEVEL" (found or made on first use).
    static engine::GameObject* parentLevelObject();
    /// The controller on the root (added when missing).
    static LevelController* parentLevel();
    /// Whether the root has been found, without creating it.
    static bool ExistsParentLevelObject();
    /// The run-time Level on the root (added when missing).
    static Level* level();
    /// The directional light "Main Light" under the root.
    static engine::Light* mainLight();
    /// The level's theme: the loaded one while it matches levelTheme, else loaded anew; null when none loads.
    static std::shared_ptr<LevelTheme> theme();
    /// Bakes the level authored in the open scene (its LevelController), removes the controller and returns the
    /// Level of that object; null without a controller or when the bake leaves no Level.
    static Level* LoadExistingLevel();
    /// Finds or makes the root, its controller and its main light.
    static void InitialSetup();
    /// Forgets the shared root, controller, level and light (a new scene).
    static void ResetShared();

    /// The theme of index levelTheme, remembered in loadedLevelTheme; null (logged once) when it does not load.
    std::shared_ptr<LevelTheme> LoadLevelTheme();
    /// Fills missing collectable-group settings.
    void Awake() override;
    /// Five groups, all enabled, all coins.
    void InitCollectableGroupsSettings();
    /// Every group enabled again.
    void ResetCollectableGroupsVisibility();

    /// The editing refresh: repairs the anchoring lists, refuses a cyclic anchoring (false), refreshes every
    /// tree from its root, numbers spawnpoints and checkpoints, and applies the theme's environment.
    bool Refresh();
    /// The bake; returns every problem found, one per line, or the empty text.
    std::string PrepareForGame();
    /// While playing: binds every authored key to level id -1.
    void SetActiveKeysToLevel();
    /// While playing: activates every enabled group with its kind.
    void SetActiveCollectableGroupsToLevel();
    /// Collects the generated meshes of the baked objects into customMeshes.
    void PrepareCustomMeshes();
    /// Appends the colliders of the baked ground and pipes to the level's static colliders.
    void PrepareStaticColliders();

    /// Active items of kind exactly LevelCollectable below the controller.
    int GetCollectablesCount() const;
    /// Active items of kind exactly LevelSpawnpoint below the controller.
    int GetSpawnpointsCount() const;
    /// Active objects below and including the root.
    int GetObjectCount() const;
    /// Start, spawnpoints in anchoring order and finish, as local positions.
    std::vector<engine::Vector3> GetLevelTopologyPoints(const std::vector<LevelItem*>& allLevelItems) const;

    /// Merges the listed children (by name prefix) into one object; see LevelCombineMeshesHandler.
    void CombineChildMeshes(engine::GameObject* parent, const std::string& finalName, bool mergeInParent,
                            bool identicalObjects, const std::vector<std::string>& childrenNames);
    /// The balance-nut and conveyor combinations of the obstacle items.
    void CombineMeshes();

    /// Records a problem of the bake in progress (logged as an error too).
    static void ReportBakeError(const std::string& text);
    /// The active items below the controller, in scene order.
    std::vector<LevelItem*> GetItems() const;

    static engine::FieldList<LevelController> Fields();

private:
    static inline std::vector<std::string>* bakeErrors = nullptr;
};

} // namespace Vexa
