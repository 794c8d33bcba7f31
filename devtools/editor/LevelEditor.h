#pragma once
// The level editor's model: one authored level open under "LEVEL" in the current scene, and every command the
// editor's panels offer on it (create, duplicate, clone, delete, re-anchor, field edits with their refresh, the
// controller's refresh, combine and group settings, save and open of the authored source, the bake with the
// template stored under assets/LevelPrefabs/, and the play-test). No ImGui here: the panels (EditorPanels) only
// call these commands, so the commands run and are tested without a window.
//
// While an editor exists the authoring host edits (AuthoringHost::editing): the items' wake-up and per-frame
// placement run. Files live below the project root: content/levels/<name>.json for sources and
// assets/LevelPrefabs/<name>/<name>.json for baked templates. Level names are plain names (letters, digits,
// underscores), so no name reaches outside those folders.

#include "geometry/LevelBaker.h"
#include "geometry/LevelItem.h"

#include "core/CollectableTypes.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Component;
class GameObject;
struct ComponentType;
} // namespace engine

namespace Vexa {

class EditorPlayTest;
class LevelCameraPath;
class LevelController;
class LevelPortalLocation;
class LevelSettingsData;

/// The open level and the editor's commands on it.
class LevelEditor {
public:
    /// One kind of item the editor can create: a registered component type derived from LevelItem.
    struct ItemKind {
        std::string label;                           ///< Shown in menus ("Terrain", "Spawnpoint").
        const engine::ComponentType* type = nullptr; ///< Registry entry the item is made from.
    };

    /// projectRoot holds content/ and assets/; empty takes the folder above the assets folder.
    explicit LevelEditor(std::string projectRoot = {});
    ~LevelEditor();
    LevelEditor(const LevelEditor&) = delete;
    LevelEditor& operator=(const LevelEditor&) = delete;

    /// Every item kind, in registration order (strip items, then markers, then any further kinds).
    static const std::vector<ItemKind>& ItemKinds();
    /// The kind of a component type name ("Vexa.LevelTerrain"), or null.
    static const ItemKind* FindKind(const std::string& typeName);

    // --- Files ---
    /// A new empty level of the name (a root with its controller and light); false for a name that is not plain.
    bool NewLevel(const std::string& name);
    /// Opens content/levels/<name>.json; false (logged, the open level kept) when it is missing or not a source.
    bool Open(const std::string& name);
    /// Opens a source text under the name.
    bool OpenText(const std::string& sourceText, const std::string& name);
    /// Writes the open level as it stands to content/levels/<name>.json (numbering is the level refresh's);
    /// false when nothing is open or the write fails.
    bool Save();
    /// The open level's source text (what Save writes).
    std::string SourceText();
    /// Bakes the open level (the live tree is left as it is); with store, writes the template under
    /// assets/LevelPrefabs/<name>/<name>.json. The errors text lists what the bake reported.
    LevelBaker::Result Bake(bool store);
    /// Destroys the open level.
    void Close();
    const std::string& LevelName() const { return levelName; }
    const std::string& ProjectRoot() const { return projectRoot; }
    std::string SourcePath(const std::string& name) const;
    std::string TemplatePath(const std::string& name) const;
    /// Names of the sources under content/levels/, sorted.
    std::vector<std::string> SourceNames() const;

    // --- Tree ---
    engine::GameObject* Root() const;
    LevelController* Controller() const;
    /// Every item under the root (inactive ones too), in scene order.
    std::vector<LevelItem*> Items() const;
    /// Items without anchor parent, in scene order.
    std::vector<LevelItem*> RootItems() const;
    /// The item owning the object (the object itself, or one of its ancestors up to the root), or null.
    static LevelItem* ItemOf(engine::GameObject* object);

    // --- Selection ---
    LevelItem* Selected() const { return selected.Get(); }
    void Select(LevelItem* item) { selected = engine::Ref<LevelItem>(item); }

    // --- Item commands ---
    /// A new item of the kind, anchored to parent's surface point when a parent is given; selected.
    LevelItem* CreateItem(const ItemKind& kind, LevelItem* parent = nullptr, int surfaceIndex = 1,
                          engine::Vector2 surfacePoint = {0.5f, 0.5f});
    /// A copy of the item alone: it follows the duplicate rule (no children, listed with the same parent, one
    /// metre further on each axis); selected.
    LevelItem* Duplicate(LevelItem* item);
    /// A copy of the item with all its anchored descendants, each copy marked cloned so that its wake-up keeps
    /// the copied anchoring among the copies; the top copy is listed with the item's parent and stands one metre
    /// further on each axis. Selected.
    LevelItem* CloneWithChildren(LevelItem* item);
    /// Deletes the item: it leaves its parent's children, and its own children stay where they stand with no
    /// anchor parent. False for null.
    bool Delete(LevelItem* item);
    /// Anchors the item to parent's surface point (null: no parent); refuses (false) a parent that is the item
    /// or one of its descendants, and an index outside the parent's surfaces.
    bool Reanchor(LevelItem* item, LevelItem* parent, int surfaceIndex, engine::Vector2 surfacePoint, bool lockWorld,
                  bool lockParent);
    /// Lays another of the item's surfaces against its anchor; false for an index outside its surfaces.
    bool SetPivot(LevelItem* item, int surfaceIndex, engine::Vector2 surfacePoint, bool lockWorld, bool lockParent);
    /// Drags the item's offset along one axis of its parent frame (0 x, 1 y, 2 z) by what the pointer moved in
    /// the world at the item's depth seen through the camera, from screen pixel from to to (from the
    /// bottom-left), taken along the axis: a handle seen end-on barely moves its item instead of throwing it.
    /// Returns the metres moved (0 with the item behind the camera or an axis outside 0..2).
    float DragAlongAxis(LevelItem& item, int axis, const engine::Camera& camera, engine::Vector2 from,
                        engine::Vector2 to);
    /// After the inspector changed a component's fields: an item is refreshed with its anchored descendants,
    /// the controller runs the level refresh.
    void FieldsChanged(engine::Component& component);

    // --- Controller commands ---
    /// The controller's refresh (repair, cycle check, numbering, environment); false on a cyclic anchoring.
    bool RefreshLevel();
    /// The controller's combining of obstacle meshes.
    void CombineMeshes();
    /// Places a portal location relative to the level's dummy start; false when there is none.
    bool SetDefaultLocation(LevelPortalLocation& portal);
    /// Shows or hides a collectable group while editing and sets its kind; refreshes the collectables.
    void SetCollectableGroup(int group, bool enabled, CollectableTypes type);
    /// Shows or hides the tutorial targets while editing.
    void SetTutorialTargetsVisible(bool visible);
    /// Appends a control point (item space, metres) to a camera path, after the index (-1: at the end).
    void AddCameraPathPoint(LevelCameraPath& path, engine::Vector3 point, int afterIndex = -1);
    /// Removes a control point; false for an index out of range.
    bool RemoveCameraPathPoint(LevelCameraPath& path, int index);
    /// Writes the level catalogue to assets/Settings/<its filename>.json; false when the write fails.
    bool SaveCatalogue(LevelSettingsData& catalogue);

    // --- Play-test ---
    /// Bakes the open level and plays it with the ball from its start (spawnpoint -1) or a spawnpoint number
    /// (1 ..); the authoring tree is hidden meanwhile. False (logged) when the bake gives no template.
    bool StartPlayTest(int spawnpoint = -1);
    /// Ends the play-test and shows the authoring tree again.
    void StopPlayTest();
    bool IsPlayTesting() const { return playTest != nullptr; }
    EditorPlayTest* PlayTest() const { return playTest.get(); }

    /// The last command's outcome in one line, for the status bar.
    const std::string& Status() const { return status; }

private:
    void Adopt(engine::GameObject* root, const std::string& name);
    void SetStatus(std::string text);
    bool IsPlainName(const std::string& name) const;

    std::string projectRoot;
    std::string levelName;
    engine::Ref<engine::GameObject> root;
    engine::Ref<LevelItem> selected;
    std::unique_ptr<EditorPlayTest> playTest;
    std::string status;
    bool wasEditing = false;
};

} // namespace Vexa
