#pragma once
// `vexa-dev --editor [level]`: the level editor over the 3D view. It owns the editor model (LevelEditor), the
// editor camera and the developer-GUI panels: the level bar (files, bake, play-test, controller commands), the
// hierarchy of items by anchoring, the inspector of the selection with its anchoring tools, and the 3D overlay
// (anchor and pivot points, offset handles, paths on demand, click to select).

#include "devtools/editor/LevelEditor.h"

#include "engine/scene/Ref.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class GuiSystem;
} // namespace engine

namespace Vexa {

class EditorCamera;

/// The editor mode of the game executable.
class LevelEditorApp {
public:
    /// Builds the editor in the current scene and opens the level (empty: a new level "new_level"); draws its
    /// panels through the GUI when one is given. projectRoot as LevelEditor's.
    LevelEditorApp(engine::GuiSystem* gui, const std::string& level, const std::string& projectRoot = {});
    ~LevelEditorApp();
    LevelEditorApp(const LevelEditorApp&) = delete;
    LevelEditorApp& operator=(const LevelEditorApp&) = delete;

    LevelEditor& Editor() { return editor; }
    EditorCamera* Camera() const;
    /// Frames the whole open level in the editor camera.
    void FrameLevel();
    /// Per-frame work outside the GUI: the editing preview of the ground and the camera while play-testing.
    void Tick();

private:
    void DrawGui();
    void DrawLevelBar();
    void DrawHierarchy();
    void DrawHierarchyNode(LevelItem* item, int depth);
    void DrawInspector();
    void DrawAnchoring(LevelItem& item);
    void DrawOverlay();
    void PickInView();

    LevelEditor editor;
    engine::GuiSystem* gui = nullptr;
    int windowId = 0;
    engine::Ref<engine::GameObject> cameraObject;
    engine::Ref<engine::GameObject> tickerObject;
    bool inspectController = false;
    // Anchoring tool state of the selection, taken from the item it was last filled from (anchoringOf): any
    // change of selection (the hierarchy, the view, a command that selects) fills it again.
    engine::Ref<LevelItem> anchoringOf;
    int pickParent = -1;
    int pickSurface = 0;
    float pickPoint[2] = {0.5f, 0.5f};
    int pivotSurface = 0;
    float pivotPoint[2] = {0.5f, 0.5f};
    bool lockWorld = false;
    bool lockParent = false;
    int playSpawnpoint = 0;
    int dragAxis = -1;
    char newName[64] = "new_level";
};

} // namespace Vexa
