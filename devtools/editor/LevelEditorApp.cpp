/*
 * Runs the level editor's window on top of LevelEditor: a fly camera, a per-frame ticker and the
 * ImGui panels that turn clicks and edits into editor commands. The constructor creates the camera
 * and ticker objects, opens a level and registers DrawGui, while the ticker calls Tick even when
 * there is no GUI. The panels share the editor's selection, inspectController (controller or item
 * in the inspector), pickParent (-1 makes the anchoring tools reload from the item) and dragAxis
 * (the offset handle being held). DrawOverlay has to run before PickInView, because a click that
 * grabs a handle must not also select what lies behind it. Field widgets are built from the
 * engine's type descriptions and write straight into the component, after which FieldsChanged
 * refreshes it.
 */
#include "devtools/editor/LevelEditorApp.h"

#include "devtools/editor/EditorCamera.h"
#include "devtools/editor/EditorInspector.h"
#include "devtools/editor/EditorPlayTest.h"
#include "devtools/editor/EditorThemePreview.h"

#include "geometry/LevelController.h"
#include "geometry/LevelMarkerItems.h"
#include "geometry/LevelSettingsData.h"
#include "geometry/LevelStripItems.h"

#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldList.h"
#include "engine/serial/Serial.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace Vexa {

using engine::Vector2;
using engine::Vector3;

namespace {

/// Runs the editor's per-frame work in the frame loop (headless runs too, where the GUI draws nothing).
class EditorTicker : public engine::Behaviour {
public:
    // Empty until the owner sets it, so Update checks it before calling.
    std::function<void()> tick;
    void Update() override {
        if (tick) {
            tick();
        }
    }
};

// The amber ring marks the point on the parent that the item hangs on, the cyan dot the item's own
// position, and pink the paths. AXIS_COLORS is indexed by the same axis numbers as DragAlongAxis:
// 0 x, 1 y, 2 z.
const ImU32 COLOR_ANCHOR = IM_COL32(255, 200, 40, 255);
const ImU32 COLOR_PIVOT = IM_COL32(80, 220, 255, 255);
const ImU32 COLOR_PATH = IM_COL32(255, 120, 220, 255);
const ImU32 AXIS_COLORS[3] = {IM_COL32(240, 70, 70, 255), IM_COL32(90, 230, 90, 255), IM_COL32(80, 140, 255, 255)};
/// Length of the offset handles in the view, metres.
constexpr float HANDLE_LENGTH = 2.0f;

/// The world point on the screen in ImGui's pixels (y down); false behind the camera.
bool ToScreen(const engine::Camera& camera, Vector3 world, ImVec2& out) {
    // z is the depth along the view. A point at or behind the camera would still project to some
    // pixel, so it is refused and out is left untouched.
    const Vector3 screen = camera.WorldToScreenPoint(world);
    if (screen.z <= 0.0f) {
        return false;
    }
    // Turns the engine's bottom-left origin into ImGui's top-left one: on a 720 pixel high window,
    // y 700 becomes 20.
    out = ImVec2(screen.x, ImGui::GetIO().DisplaySize.y - screen.y);
    return true;
}

std::string ItemLabel(LevelItem* item) {
    return item->GetGameObject()->GetName();
}

/// Draws the widget of one value; true when the user changed it.
bool DrawValue(const char* label, const engine::TypeDesc& type, void* value, bool editable);

/// Narrowest field widget, pixels: below it the panel scrolls sideways instead.
constexpr float MIN_FIELD_WIDTH = 90.0f;

/// Sizes the next widget to leave its label (and a suffix drawn after it on the same line) room inside the panel,
/// so that labels end at the panel's edge instead of past it. A label too long for that goes on a line of its own
/// over a full-width widget; the returned text is what the widget is to be labelled with.
std::string FitNextItem(const char* label, const char* suffix = nullptr) {
    // Worked example: with 400 pixels available, a 120 pixel label and 4 of inner spacing, the
    // widget gets 276. With 200 available and a 150 pixel label only 46 would remain, below
    // MIN_FIELD_WIDTH, so the label moves to its own line.
    const ImGuiStyle& style = ImGui::GetStyle();
    const float after = suffix != nullptr ? ImGui::CalcTextSize(suffix).x + style.ItemSpacing.x : 0.0f;
    // The last argument leaves out text after "##", which ImGui does not draw either.
    const float room = ImGui::CalcTextSize(label, nullptr, true).x + style.ItemInnerSpacing.x + after;
    const float avail = ImGui::GetContentRegionAvail().x;
    if (avail - room >= MIN_FIELD_WIDTH) {
        ImGui::SetNextItemWidth(avail - room);
        return label;
    }
    ImGui::TextWrapped("%s", label);
    ImGui::SetNextItemWidth(std::max(MIN_FIELD_WIDTH, avail - after));
    // The "##" prefix keeps ImGui from drawing the label a second time while still giving the
    // widget an ID.
    return std::string("##") + label;
}

/// Greyed-out text that wraps at the panel's edge.
void DisabledWrapped(const char* text) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyle().Colors[ImGuiCol_TextDisabled]);
    ImGui::TextWrapped("%s", text);
    ImGui::PopStyleColor();
}

/// Default panel widths, pixels: room for the longest field names beside their widgets on a 1280-wide window.
constexpr float HIERARCHY_WIDTH = 300.0f;
constexpr float INSPECTOR_WIDTH = 440.0f;
/// Indent of each anchoring level in the hierarchy, pixels.
constexpr float HIERARCHY_INDENT = 12.0f;

/// Places the next button on the current line when it fits there, else on a new line.
void SameLineIfFits(const char* nextLabel) {
    // Call it directly after the previous button, since it measures from the last item drawn, and
    // pass the next button's exact label. The item rectangle is in screen coordinates but the
    // content region is relative to the window, hence the window position added on the right-hand
    // side.
    const ImGuiStyle& style = ImGui::GetStyle();
    const float width = ImGui::CalcTextSize(nextLabel, nullptr, true).x + 2.0f * style.FramePadding.x;
    const float right = ImGui::GetItemRectMax().x + style.ItemSpacing.x + width;
    if (right <= ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x) {
        ImGui::SameLine();
    }
}

// A field is editable only if its enclosing record is too, so a read-only record makes everything
// nested in it read-only.
bool DrawRecord(const engine::RecordDesc& record, void* value, bool editable) {
    bool changed = false;
    for (const engine::FieldDesc& field : record.fields) {
        // The |= matters: a short-circuiting || would stop drawing the remaining fields in the
        // frame where one of them changes.
        changed |= DrawValue(field.name.c_str(), *field.type, field.In(value), editable && field.editable);
    }
    return changed;
}

// Edits the value in place through its type description and calls itself for records, lists and
// optionals. The result bubbles up to DrawInspector, which refreshes the component once per frame
// however many fields changed.
bool DrawValue(const char* label, const engine::TypeDesc& type, void* value, bool editable) {
    using engine::FieldKind;
    // The value's address goes into the ID, so fields with the same label in different records or
    // list elements do not share widget state. There is no return before the matching PopID; an
    // early one would leave ImGui's ID stack unbalanced.
    ImGui::PushID(value);
    bool changed = false;
    if (!editable) {
        ImGui::BeginDisabled();
    }
    switch (type.kind) {
    case FieldKind::Bool:
        changed = ImGui::Checkbox(label, static_cast<bool*>(value));
        break;
    case FieldKind::Int:
    case FieldKind::Enum: {
        // Every integer width, signed or not, goes through one 64-bit copy, so a single widget
        // serves them all and the type's setter writes it back.
        long long v = type.intSigned ? type.getSigned(value) : static_cast<long long>(type.getUnsigned(value));
        const std::string suffix = type.kind == FieldKind::Enum ? "(" + type.name + ")" : std::string();
        const std::string shown = FitNextItem(label, suffix.empty() ? nullptr : suffix.c_str());
        // The number reaches the field only on Enter, so a half-typed value does not trigger a
        // refresh of the item.
        if (ImGui::InputScalar(shown.c_str(), ImGuiDataType_S64, &v, nullptr, nullptr, nullptr,
                               ImGuiInputTextFlags_EnterReturnsTrue)) {
            if (type.intSigned) {
                type.setSigned(value, v);
            } else {
                // A negative entry for an unsigned field becomes 0; cast directly, -5 would wrap
                // to a huge number.
                type.setUnsigned(value, static_cast<std::uint64_t>(std::max(0LL, v)));
            }
            changed = true;
        }
        if (type.kind == FieldKind::Enum) {
            ImGui::SameLine();
            ImGui::TextDisabled("%s", suffix.c_str());
        }
        break;
    }
    case FieldKind::Float:
        changed = ImGui::DragFloat(FitNextItem(label).c_str(), static_cast<float*>(value), 0.05f);
        break;
    case FieldKind::Double:
        changed = ImGui::DragScalar(FitNextItem(label).c_str(), ImGuiDataType_Double, value, 0.05f);
        break;
    case FieldKind::String: {
        auto* text = static_cast<std::string*>(value);
        char buffer[256];
        // The widget works on a scratch buffer that is refilled from the field each frame; the
        // string itself is assigned only on Enter.
        std::snprintf(buffer, sizeof(buffer), "%s", text->c_str());
        if (ImGui::InputText(FitNextItem(label).c_str(), buffer, sizeof(buffer),
                             ImGuiInputTextFlags_EnterReturnsTrue)) {
            *text = buffer;
            changed = true;
        }
        break;
    }
    case FieldKind::Quaternion: {
        auto* q = static_cast<engine::Quaternion*>(value);
        // The angles are derived from the quaternion each frame, and the quaternion is rebuilt
        // only when a drag changes them. Merely showing the field therefore never alters the
        // stored rotation by a round trip.
        const Vector3 euler = InspectorEulerAngles(*q);
        float e[3] = {euler.x, euler.y, euler.z};
        if (ImGui::DragFloat3(FitNextItem(label).c_str(), e, 0.5f)) {
            *q = engine::Quaternion::Euler(e[0], e[1], e[2]);
            changed = true;
        }
        break;
    }
    case FieldKind::Vector2:
    case FieldKind::Vector3:
    case FieldKind::Vector4:
    case FieldKind::Color: {
        // The drag widgets read and write 2, 3 or 4 floats in a row from this pointer, so the
        // type's components must lie next to each other in memory.
        float* first = type.component(value, 0);
        const std::string shown = FitNextItem(label);
        changed = type.componentCount == 2   ? ImGui::DragFloat2(shown.c_str(), first, 0.02f)
                  : type.componentCount == 3 ? ImGui::DragFloat3(shown.c_str(), first, 0.02f)
                                             : ImGui::DragFloat4(shown.c_str(), first, 0.02f);
        break;
    }
    case FieldKind::Record:
        if (ImGui::TreeNode(label)) {
            changed = DrawRecord(*type.record(), value, editable);
            ImGui::TreePop();
        }
        break;
    case FieldKind::List: {
        const size_t size = type.size(value);
        // The label alone is the node's ID and the count appears only in the visible text, so the
        // list stays open when its size changes.
        if (ImGui::TreeNode(label, "%s [%zu]", label, size)) {
            const engine::TypeDesc& element = *type.element();
            for (size_t i = 0; i < type.size(value); ++i) {
                char name[32];
                std::snprintf(name, sizeof(name), "[%zu]", i);
                changed |= DrawValue(name, element, type.at(value, i), editable);
            }
            // Lists of object references get no buttons, as the references themselves are only
            // shown here and a new entry could not be filled in.
            if (editable && element.kind != engine::FieldKind::ObjectRef) {
                if (ImGui::SmallButton("+")) {
                    type.resize(value, size + 1);
                    if (size > 0) {
                        // The new last element starts as a copy of the one before it, so [3, 7]
                        // becomes [3, 7, 7]. Both addresses are fetched after the resize, because
                        // growing a list may move its elements. An empty list has nothing to copy
                        // and keeps what resize created.
                        engine::Serial::CopyValue(element, type.at(value, size - 1), type.at(value, size));
                    }
                    changed = true;
                }
                ImGui::SameLine();
                if (size > 0 && ImGui::SmallButton("-")) {
                    type.resize(value, size - 1);
                    changed = true;
                }
            }
            ImGui::TreePop();
        }
        break;
    }
    case FieldKind::Optional:
        // The checkbox stands for whether the optional holds a value: unticking it resets the
        // field, ticking it creates one whose widget appears from the next frame on.
        if (type.has(value)) {
            bool keep = true;
            if (editable && ImGui::Checkbox("##has", &keep) && !keep) {
                type.reset(value);
                changed = true;
            } else {
                ImGui::SameLine();
                // emplace is called here on an optional that already holds a value, every frame it
                // is drawn, so this relies on it handing back the existing value instead of
                // replacing it.
                changed |= DrawValue(label, *type.element(), type.emplace(value), editable);
            }
        } else {
            bool add = false;
            if (editable && ImGui::Checkbox(label, &add) && add) {
                type.emplace(value);
                changed = true;
            }
        }
        break;
    case FieldKind::ObjectRef: {
        // References, shared records and maps are shown as text only; these cases never report a
        // change.
        engine::Object* object = type.getObject(value);
        ImGui::TextWrapped("%s: %s", label, object ? object->GetName().c_str() : "(none)");
        break;
    }
    case FieldKind::Shared:
        ImGui::TextDisabled("%s: %s", label, type.getShared(value) ? type.record()->name.c_str() : "(none)");
        break;
    case FieldKind::Map:
        ImGui::TextDisabled("%s: %zu entries", label, type.size(value));
        break;
    }
    if (!editable) {
        ImGui::EndDisabled();
    }
    ImGui::PopID();
    return changed;
}

/// The theme's materials in the slots the ground's run-time part would fill, so pieces show while editing.
void PreviewMaterials(LevelStripItem& item, const LevelTheme& theme) {
    // Called for every strip item each frame by Tick, so it has to return early once the item has
    // its materials.
    engine::MeshRenderer* renderer = item.meshRenderer();
    if (!renderer) {
        return;
    }
    const auto& current = renderer->GetSharedMaterials();
    // One filled slot is enough to leave the renderer alone, which keeps materials set elsewhere
    // and avoids rebuilding the preview every frame.
    if (std::any_of(current.begin(), current.end(), [](const auto& m) { return m != nullptr; })) {
        return;
    }
    // Strip items that are none of the three types below, pipes for instance, keep the normal
    // appearance.
    TerrainAppearance appearance = TerrainAppearance::Normal;
    if (auto* t = dynamic_cast<LevelTerrainGeometry*>(&item)) {
        appearance = t->appearance;
    } else if (auto* e = dynamic_cast<LevelTerrainEdgeGeometry*>(&item)) {
        appearance = e->appearance;
    } else if (auto* l = dynamic_cast<LevelTerrainLinkGeometry*>(&item)) {
        appearance = l->appearance;
    }
    // The pipe test comes first, so a pipe gets the pipe ground even if its variant is slippery or
    // temporary.
    const PreviewGround ground = dynamic_cast<LevelPipe*>(&item) != nullptr    ? PreviewGround::Pipe
                                 : item.Variant() == TerrainVariant::Slippery  ? PreviewGround::Slippery
                                 : item.Variant() == TerrainVariant::Temporary ? PreviewGround::Temporary
                                                                               : PreviewGround::Plain;
    std::vector<std::shared_ptr<engine::Material>> slots =
        ThemeGroundMaterials(theme, static_cast<int32_t>(appearance), ground);
    // With no materials for this ground the slots stay as they are, and the next frame tries
    // again.
    if (!slots.empty()) {
        renderer->SetSharedMaterials(std::move(slots));
    }
}

/// Path nodes of a strip item in world space, when it shows its path.
std::vector<Vector3> ShownPath(LevelItem& item) {
    // Stays null for items without a path and for those whose editorShowBackbone is off; the
    // result is then empty and the overlay draws nothing for them.
    const std::vector<BackboneNode>* nodes = nullptr;
    if (auto* t = dynamic_cast<LevelTerrainGeometry*>(&item); t && t->editorShowBackbone) {
        nodes = &t->colliderNodes;
    } else if (auto* p = dynamic_cast<LevelPipeGeometry*>(&item); p && p->editorShowBackbone) {
        nodes = &p->colliderNodes;
    }
    std::vector<Vector3> points;
    if (nodes) {
        for (const BackboneNode& node : *nodes) {
            // The nodes are stored in the item's space and must be moved into the world before
            // they can be projected.
            points.push_back(item.TransformPoint(node.position));
        }
    }
    return points;
}

} // namespace

// guiSystem may be null for a headless run: the level still opens and the ticker still works, only
// no window is registered. The editor is built in the initializer list, before the ticker that
// uses it.
LevelEditorApp::LevelEditorApp(engine::GuiSystem* guiSystem, const std::string& level, const std::string& projectRoot)
    : editor(projectRoot), gui(guiSystem) {
    cameraObject = engine::Ref<engine::GameObject>(engine::GameObject::Create("Editor Camera"));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFarClipPlane(3000.0f);
    camera->SetClearFlags(engine::CameraClearFlags::Skybox);
    camera->SetBackgroundColor(engine::Color(0.33f, 0.38f, 0.45f, 1.0f));
    cameraObject->AddComponent<EditorCamera>();
    tickerObject = engine::Ref<engine::GameObject>(engine::GameObject::Create("Editor Ticker"));
    // The callback captures this, so the ticker object must not outlive the app; the destructor
    // destroys it.
    tickerObject->AddComponent<EditorTicker>()->tick = [this] { Tick(); };
    // An empty level name starts a new level, and a level that fails to open falls back to one
    // too, so that the panels have a root to work on.
    const bool opened = level.empty() ? editor.NewLevel("new_level") : editor.Open(level);
    if (!opened) {
        editor.NewLevel("new_level");
    }
    // Takes the name from the editor, not from the argument, so after a fallback the name box
    // shows the level that is really open.
    std::snprintf(newName, sizeof(newName), "%s", editor.LevelName().c_str());
    // The first piece that others hang on starts selected, so the inspector and the anchoring tools show at once.
    for (LevelItem* item : editor.RootItems()) {
        if (!item->anchoredChildren.empty()) {
            editor.Select(item);
            break;
        }
    }
    FrameLevel();
    if (gui) {
        windowId = gui->AddWindow([this] { DrawGui(); });
    }
}

// The window goes first so that DrawGui can no longer be called on a closing editor. The play-test
// ends before the level closes, because stopping it shows the authoring tree again.
LevelEditorApp::~LevelEditorApp() {
    if (gui) {
        gui->RemoveWindow(windowId);
    }
    editor.StopPlayTest();
    editor.Close();
    for (auto* ref : {&tickerObject, &cameraObject}) {
        // Each object may already be gone, with its scene for instance, so the reference is
        // resolved before it is destroyed.
        if (engine::GameObject* object = ref->Get()) {
            engine::Object::DestroyImmediate(object);
        }
    }
}

// Null once the camera object is gone or has lost its component; FrameLevel checks for that.
EditorCamera* LevelEditorApp::Camera() const {
    return cameraObject ? cameraObject->GetComponent<EditorCamera>() : nullptr;
}

// Merges the world boxes of all mesh renderers under the root and aims the camera at the middle of
// the result.
void LevelEditorApp::FrameLevel() {
    EditorCamera* camera = Camera();
    if (!camera) {
        return;
    }
    // The union starts from the first renderer's box. Starting from a default box would drag that
    // box into the result and shift the centre.
    bool first = true;
    engine::Bounds bounds;
    if (engine::GameObject* root = editor.Root()) {
        for (engine::MeshRenderer* renderer : root->GetComponentsInChildren<engine::MeshRenderer>()) {
            const engine::Bounds b = renderer->GetBounds();
            if (first) {
                bounds = b;
                first = false;
            } else {
                bounds.Encapsulate(b);
            }
        }
    }
    if (first) {
        // A level without any mesh, such as a new one, has no box to fit, so the view goes to the
        // origin.
        camera->Frame(Vector3::Zero(), 30.0f);
        return;
    }
    // The level's far end sits at the top of the view, its start near the camera, seen from behind and above.
    const float extent = std::max({bounds.extents.x, bounds.extents.z, 10.0f});
    // Only the two horizontal extents count, with a floor of 10. Extents of 4 and 60 pass 120 to
    // Frame, while 2 and 3 pass 20, so a tiny level is not viewed from inside its meshes.
    camera->yaw = -25.0f;
    camera->pitch = 35.0f;
    camera->Frame(bounds.center, extent * 2.0f);
}

void LevelEditorApp::Tick() {
    const bool playing = editor.IsPlayTesting();
    // The two are equal exactly when the camera is in the wrong state: active during a play-test
    // or inactive outside one. SetActive is thus called only on a change.
    if (engine::GameObject* object = cameraObject.Get(); object && object->ActiveSelf() == playing) {
        object->SetActive(!playing); // the ball's camera shows the play-test
    }
    if (playing || !editor.Root()) {
        return;
    }
    // The theme may not be there yet; nothing is remembered, so the next frame simply asks again.
    std::shared_ptr<LevelTheme> theme = LevelController::theme();
    if (!theme) {
        return;
    }
    // All items are visited each frame, so pieces created, cloned or opened since the last one get
    // their materials without any notification.
    for (LevelItem* item : editor.Items()) {
        if (auto* strip = dynamic_cast<LevelStripItem*>(item)) {
            PreviewMaterials(*strip, *theme);
        }
    }
}

void LevelEditorApp::DrawGui() {
    // Smaller text than the developer screens' so that the panels leave room for the view (17 px).
    ImGui::GetIO().FontGlobalScale = 17.0f / engine::GuiSystem::BASE_FONT_SIZE;
    // The bar comes first and IsPlayTesting is asked after it, so pressing Play or Stop switches
    // the other panels within the same frame.
    DrawLevelBar();
    if (!editor.IsPlayTesting()) {
        DrawHierarchy();
        DrawInspector();
        DrawOverlay();
        // Must follow DrawOverlay, which sets dragAxis when the click lands on a handle;
        // PickInView then leaves the selection alone.
        PickInView();
    }
}

void LevelEditorApp::DrawLevelBar() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({0, 0}, ImGuiCond_Always);
    // Width follows the window each frame; the height of 0 leaves the bar to fit its rows.
    ImGui::SetNextWindowSize({display.x, 0}, ImGuiCond_Always);
    ImGui::Begin("Level", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize);
    if (editor.IsPlayTesting()) {
        ImGui::Text("Play-testing %s", editor.LevelName().c_str());
        ImGui::SameLine();
        if (ImGui::Button("Stop and edit")) {
            editor.StopPlayTest();
        }
        // ImGui needs an End for each Begin, on this early way out as well.
        ImGui::End();
        return;
    }
    ImGui::SetNextItemWidth(180);
    ImGui::InputText("##name", newName, sizeof(newName));
    ImGui::SameLine();
    if (ImGui::Button("Open")) {
        // If the level cannot be opened the current one stays, and the call below just frames that
        // one again.
        editor.Open(newName);
        FrameLevel();
    }
    ImGui::SameLine();
    if (ImGui::BeginCombo("##sources", "Levels", ImGuiComboFlags_NoPreview)) {
        for (const std::string& name : editor.SourceNames()) {
            if (ImGui::Selectable(name.c_str(), name == editor.LevelName())) {
                // Picking the level that is already open loads it from its file again. The name
                // box is updated too, so that Open and New start from the chosen name.
                editor.Open(name);
                std::snprintf(newName, sizeof(newName), "%s", name.c_str());
                FrameLevel();
            }
        }
        ImGui::EndCombo();
    }
    ImGui::SameLine();
    if (ImGui::Button("New")) {
        editor.NewLevel(newName);
    }
    ImGui::SameLine();
    if (ImGui::Button("Save")) {
        editor.Save();
    }
    ImGui::SameLine();
    if (ImGui::Button("Bake")) {
        editor.Bake(true);
    }
    ImGui::SameLine();
    if (ImGui::Button("Play")) {
        // The box counts from 0 for the start, whereas StartPlayTest wants -1 for it: 0 becomes
        // -1, and 3 stays 3.
        editor.StartPlayTest(playSpawnpoint > 0 ? playSpawnpoint : -1);
    }
    ImGui::SameLine();
    ImGui::SetNextItemWidth(90);
    ImGui::InputInt("from spawnpoint (0 start)", &playSpawnpoint);
    // Typing or the minus button can give a negative number, which is pulled back to 0, the start.
    playSpawnpoint = std::max(0, playSpawnpoint);
    ImGui::SameLine();
    if (ImGui::Button("Refresh")) {
        editor.RefreshLevel();
    }
    ImGui::SameLine();
    if (ImGui::Button("Combine")) {
        editor.CombineMeshes();
    }
    ImGui::SameLine();
    if (ImGui::Button("Frame")) {
        FrameLevel();
    }
    ImGui::SameLine();
    if (ImGui::Button("Save catalogue")) {
        // The catalogue is obtained by its default filename and is independent of the open level;
        // with none available nothing is written.
        if (std::shared_ptr<LevelSettingsData> catalogue =
                LevelSettingsData::CreateInstance(LevelSettingsData::default_filename)) {
            editor.SaveCatalogue(*catalogue);
        }
    }
    // Drawn after the buttons, so the outcome of a command shows in the frame it was clicked.
    ImGui::TextDisabled("%s", editor.Status().c_str());
    ImGui::End();
}

void LevelEditorApp::DrawHierarchy() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({0, 60}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({HIERARCHY_WIDTH, display.y - 80}, ImGuiCond_FirstUseEver);
    // Deep anchoring trees scroll sideways rather than losing the ends of their names at the panel's edge.
    ImGui::Begin("Hierarchy", nullptr, ImGuiWindowFlags_HorizontalScrollbar);
    // This row stands for the level's controller. Choosing it clears the item selection, so the
    // inspector and the overlay do not go on working on an item.
    if (ImGui::Selectable("LEVEL", inspectController)) {
        inspectController = true;
        editor.Select(nullptr);
    }
    // A narrow indent: anchoring chains run eight and more deep, and each level would push names further out.
    ImGui::PushStyleVar(ImGuiStyleVar_IndentSpacing, HIERARCHY_INDENT);
    for (LevelItem* item : editor.RootItems()) {
        DrawHierarchyNode(item, 0);
    }
    ImGui::PopStyleVar();
    ImGui::Separator();
    // Read after the tree is drawn, so a click on a row in this frame already counts for the
    // buttons below.
    LevelItem* selected = editor.Selected();
    if (ImGui::BeginMenu(selected ? "Create on selection" : "Create")) {
        for (const LevelEditor::ItemKind& kind : LevelEditor::ItemKinds()) {
            if (ImGui::MenuItem(kind.label.c_str())) {
                // Without a selection the parent is null and the new item stays unanchored;
                // otherwise it goes to the middle of the parent's surface 1. CreateItem selects
                // the new item, and the flag below turns the inspector from the controller to it.
                editor.CreateItem(kind, selected, 1);
                inspectController = false;
            }
        }
        ImGui::EndMenu();
    }
    if (selected) {
        if (ImGui::Button("Duplicate")) {
            editor.Duplicate(selected);
        }
        // The text must match the next button's label, since its width decides whether the button
        // stays on this line.
        SameLineIfFits("Clone with children");
        if (ImGui::Button("Clone with children")) {
            editor.CloneWithChildren(selected);
        }
        SameLineIfFits("Delete");
        // Last of the three on purpose: nothing below uses the pointer again after the item is
        // deleted.
        if (ImGui::Button("Delete")) {
            editor.Delete(selected);
        }
    }
    ImGui::Separator();
    ImGui::Text("Collectable groups");
    if (LevelController* controller = editor.Controller()) {
        // Bounded by the group constant and by the length of the type list. The enabled states are
        // indexed with the same g, so that list must be at least as long.
        for (int g = 0;
             g < LevelController::GROUP_COUNT && g < static_cast<int>(controller->collectableGroupsTypes.size()); ++g) {
            ImGui::PushID(g);
            bool enabled = controller->collectableGroupsEnabledStates[g] != 0;
            int type = static_cast<int>(controller->collectableGroupsTypes[g]);
            bool changed = ImGui::Checkbox("##on", &enabled);
            ImGui::SameLine();
            // Leaves room for the "Group 0" text that follows the combo, plus spacing, but never
            // goes below MIN_FIELD_WIDTH.
            ImGui::SetNextItemWidth(std::max(MIN_FIELD_WIDTH, ImGui::GetContentRegionAvail().x -
                                                                  ImGui::CalcTextSize("Group 0").x -
                                                                  2.0f * ImGui::GetStyle().ItemSpacing.x));
            // The position in this list is cast straight to CollectableTypes, so the entries must
            // stay in the order of the enum's values: 0 coin, 1 banana.
            changed |= ImGui::Combo("##type", &type, "coin\0banana\0");
            ImGui::SameLine();
            ImGui::Text("Group %d", g);
            if (changed) {
                editor.SetCollectableGroup(g, enabled, static_cast<CollectableTypes>(type));
            }
            ImGui::PopID();
        }
    }
    // visible is one static flag for all targets. The checkbox works on a copy so that the change
    // goes through the editor's command.
    bool targets = LevelTutorialTarget::visible;
    if (ImGui::Checkbox("Tutorial targets visible", &targets)) {
        editor.SetTutorialTargetsVisible(targets);
    }
    ImGui::End();
}

// Draws one item and, through recursion, its anchored children. The depth limit keeps a cycle of
// anchors from recursing without end.
void LevelEditorApp::DrawHierarchyNode(LevelItem* item, int depth) {
    if (depth > 64) {
        return; // a cyclic anchoring; the level refresh reports it
    }
    // Items may share a name, so the pointer rather than the label tells their nodes apart.
    ImGui::PushID(item);
    // The children come as a separate list of references, some of which may be empty; the loop
    // below tests each one.
    std::vector<engine::Ref<LevelItem>> children = item->GetAnchoredChildren();
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_DefaultOpen;
    if (children.empty()) {
        flags |= ImGuiTreeNodeFlags_Leaf;
    }
    if (editor.Selected() == item) {
        flags |= ImGuiTreeNodeFlags_Selected;
    }
    const bool open = ImGui::TreeNodeEx(ItemLabel(item).c_str(), flags);
    // A click on the arrow only opens or closes the node; only a click elsewhere on the row
    // selects the item.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) {
        editor.Select(item);
        inspectController = false;
        // Makes DrawAnchoring drop its picks and read the item's stored anchoring again, even when
        // the same item is clicked twice.
        pickParent = -1;
    }
    if (open) {
        for (const engine::Ref<LevelItem>& child : children) {
            // A child is drawn only under the item it names as its parent. An item still listed by
            // a former parent would otherwise show up twice.
            if (LevelItem* c = child.Get(); c && c->anchorParent.Get() == item) {
                DrawHierarchyNode(c, depth + 1);
            }
        }
        // TreeNodeEx pushes onto ImGui's stack only when it returns true, so the pop belongs
        // inside this branch.
        ImGui::TreePop();
    }
    ImGui::PopID();
}

void LevelEditorApp::DrawInspector() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({display.x - INSPECTOR_WIDTH, 70}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({INSPECTOR_WIDTH, display.y - 80}, ImGuiCond_FirstUseEver);
    // No sideways scrolling here: the fields fit their labels to the panel and texts wrap at its edge.
    ImGui::Begin("Inspector");
    engine::Component* inspected = nullptr;
    LevelItem* item = editor.Selected();
    // The controller takes precedence over a selected item. If there is no controller, inspected
    // stays null and the hint at the end is shown.
    if (inspectController) {
        inspected = editor.Controller();
    } else if (item) {
        inspected = item;
        ImGui::Text("%s", ItemLabel(item).c_str());
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyle().Colors[ImGuiCol_TextDisabled]);
        // The triangles figure in the stats counts indices, three to a triangle, so 36 is shown as
        // 12.
        ImGui::TextWrapped("mesh %d vertices, %d triangles; collider %d vertices, %d triangles",
                           item->meshStats.vertices, item->meshStats.triangles / 3, item->colliderStats.vertices,
                           item->colliderStats.triangles / 3);
        ImGui::PopStyleColor();
        // Only terrain and pipe geometry carry the invalid path flag; for other items it stays
        // false.
        bool invalid = false;
        if (auto* t = dynamic_cast<LevelTerrainGeometry*>(item)) {
            invalid = t->editorWarningInvalidBackbone;
        } else if (auto* p = dynamic_cast<LevelPipeGeometry*>(item)) {
            invalid = p->editorWarningInvalidBackbone;
        }
        if (invalid) {
            ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1.0f, 0.35f, 0.3f, 1.0f));
            ImGui::TextWrapped("The path is invalid: the meshes were kept as they were");
            ImGui::PopStyleColor();
        }
        if (auto* portal = dynamic_cast<LevelPortalLocation*>(item); portal && ImGui::Button("Default location")) {
            editor.SetDefaultLocation(*portal);
        }
        if (auto* path = dynamic_cast<LevelCameraPath*>(item)) {
            if (ImGui::Button("Add control point")) {
                // A new point goes 5 metres further along the item's z axis than the last one: (0,
                // 1, 10) is followed by (0, 1, 15). An empty path starts at (0, 0, 5).
                const Vector3 last = path->controlPoints.empty() ? Vector3() : path->controlPoints.back();
                editor.AddCameraPathPoint(*path, last + Vector3(0.0f, 0.0f, 5.0f));
            }
            ImGui::SameLine();
            // The button is tested first so that it is drawn for an empty path too, where pressing
            // it does nothing.
            if (ImGui::Button("Remove last") && !path->controlPoints.empty()) {
                editor.RemoveCameraPathPoint(*path, static_cast<int>(path->controlPoints.size()) - 1);
            }
        }
        // Runs before the field list, so an anchoring change shows in the fields below within the
        // same frame.
        DrawAnchoring(*item);
    }
    if (inspected) {
        ImGui::Separator();
        bool changed = false;
        for (const InspectorField& field : InspectorFields(*inspected)) {
            changed |= DrawValue(field.desc->name.c_str(), *field.desc->type, field.value, field.desc->editable);
        }
        // One refresh covers all edits of the frame, and none runs while nothing changes; a
        // refresh also rebuilds the anchored descendants or, for the controller, the whole level.
        if (changed) {
            editor.FieldsChanged(*inspected);
        }
    } else {
        DisabledWrapped("Select an item in the hierarchy or click it in the view");
    }
    ImGui::End();
}

// Edits working copies of the item's anchoring (pickParent, pickSurface, pickPoint and the pivot
// pair) and hands them to Reanchor and SetPivot. The copies are needed because a parent can be
// chosen here before it is applied.
void LevelEditorApp::DrawAnchoring(LevelItem& item) {
    if (!ImGui::CollapsingHeader("Anchoring", ImGuiTreeNodeFlags_DefaultOpen)) {
        return;
    }
    const std::vector<LevelItem*> items = editor.Items();
    // The copies are reloaded on request (-1) or when another item is inspected. pickParent is a
    // position in items plus one, with 0 for no parent: the third item is stored as 3 and read
    // back as items[2].
    if (pickParent < 0 || anchoringOf.Get() != &item) {
        // Start from the item's current anchoring.
        anchoringOf = engine::Ref<LevelItem>(&item);
        pickParent = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i] == item.anchorParent.Get()) {
                pickParent = static_cast<int>(i) + 1;
            }
        }
        // An item's stored surface index can be negative, which lies outside the slider's range,
        // so it starts from 0.
        pickSurface = std::max(0, item.anchorSurfaceIndex);
        pickPoint[0] = item.anchorSurfacePoint.x;
        pickPoint[1] = item.anchorSurfacePoint.y;
        pivotSurface = item.pivotSurfaceIndex;
        pivotPoint[0] = item.pivotSurfacePoint.x;
        pivotPoint[1] = item.pivotSurfacePoint.y;
    }
    // The list is rebuilt each frame and may have become shorter than the pick; a position past
    // its end counts as no parent.
    LevelItem* parent =
        pickParent > 0 && pickParent <= static_cast<int>(items.size()) ? items[pickParent - 1] : nullptr;
    if (ImGui::BeginCombo(FitNextItem("parent").c_str(), parent ? ItemLabel(parent).c_str() : "(none)")) {
        if (ImGui::Selectable("(none)", parent == nullptr)) {
            // Choosing a parent only changes the pick. It takes effect with the Anchor button or
            // once a surface or point slider moves.
            pickParent = 0;
        }
        for (size_t i = 0; i < items.size(); ++i) {
            // The item itself is left out. Its descendants are still offered, and Reanchor refuses
            // them.
            if (items[i] != &item && ImGui::Selectable(ItemLabel(items[i]).c_str(), items[i] == parent)) {
                pickParent = static_cast<int>(i) + 1;
            }
        }
        ImGui::EndCombo();
    }
    // A surface or point changed on the current or the chosen parent anchors at once, as every other field of
    // the inspector applies at once: a value typed in (ctrl+click) is the item's, and the next save keeps it.
    bool anchorEdited = false;
    if (parent) {
        // The last valid index is the count minus one; a parent without surfaces gives the range 0
        // to 0 instead of a negative end.
        anchorEdited |= ImGui::SliderInt(FitNextItem("parent surface").c_str(), &pickSurface, 0,
                                         std::max(0, parent->GetSurfacesCount() - 1));
        anchorEdited |= ImGui::SliderFloat2(FitNextItem("parent point").c_str(), pickPoint, 0.0f, 1.0f);
    }
    ImGui::Checkbox("lock world", &lockWorld);
    ImGui::SameLine();
    ImGui::Checkbox("lock parent", &lockParent);
    // While a slider is dragged this runs in each frame that changes it, so the item follows live.
    // With "(none)" picked, the button detaches the item.
    if (ImGui::Button("Anchor") || anchorEdited) {
        editor.Reanchor(&item, parent, pickSurface, {pickPoint[0], pickPoint[1]}, lockWorld, lockParent);
    }
    bool pivotEdited = ImGui::SliderInt(FitNextItem("pivot surface").c_str(), &pivotSurface, 0,
                                        std::max(0, item.GetSurfacesCount() - 1));
    pivotEdited |= ImGui::SliderFloat2(FitNextItem("pivot point").c_str(), pivotPoint, 0.0f, 1.0f);
    if (ImGui::Button("Set pivot") || pivotEdited) {
        // Shares the two lock settings with the anchoring above, so they apply to whichever
        // command comes next.
        editor.SetPivot(&item, pivotSurface, {pivotPoint[0], pivotPoint[1]}, lockWorld, lockParent);
    }
    DisabledWrapped("Drag the coloured handles in the view to move the offset; ctrl+click a field to type a value");
}

// Draws paths for all items, then the anchor ring, pivot dot and offset handles of the selected
// one, and also handles grabbing and dragging those handles.
void LevelEditorApp::DrawOverlay() {
    engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    if (!camera) {
        return;
    }
    // The background list is painted over the scene but beneath the panels, so the handles never
    // cover a window.
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    for (LevelItem* item : editor.Items()) {
        const std::vector<Vector3> path = ShownPath(*item);
        ImVec2 previous;
        for (size_t i = 0; i < path.size(); ++i) {
            ImVec2 p;
            const bool visible = ToScreen(*camera, path[i], p);
            if (visible && i > 0) {
                draw->AddLine(previous, p, COLOR_PATH, 2.0f);
            }
            previous = p;
        }
        if (auto* cameraPath = dynamic_cast<LevelCameraPath*>(item)) {
            ImVec2 last;
            for (size_t i = 0; i < cameraPath->controlPoints.size(); ++i) {
                ImVec2 p;
                // Control points are kept in the item's space, so they go through its transform
                // before projection.
                if (ToScreen(*camera, item->GetTransform()->TransformPoint(cameraPath->controlPoints[i]), p)) {
                    draw->AddCircleFilled(p, 4.0f, COLOR_PATH);
                    if (i > 0) {
                        draw->AddLine(last, p, COLOR_PATH, 1.5f);
                    }
                    last = p;
                }
            }
        }
    }
    LevelItem* item = editor.Selected();
    if (!item) {
        return;
    }
    ImVec2 anchor;
    // The ring is simply left out when the anchoring point is behind the camera; the pivot and
    // handles do not depend on it.
    if (ToScreen(*camera, item->GetParentAnchoringPoint().position, anchor)) {
        draw->AddCircle(anchor, 7.0f, COLOR_ANCHOR, 16, 2.0f);
    }
    ImVec2 pivot;
    const Vector3 origin = item->GetPosition(EditSpace::World);
    if (!ToScreen(*camera, origin, pivot)) {
        return;
    }
    draw->AddCircleFilled(pivot, 4.0f, COLOR_PIVOT);
    // Offset handles along the parent frame's axes: the offset position is kept in that frame.
    const engine::Quaternion frame = item->GetParentFrame().rotation;
    const Vector3 axes[3] = {frame * Vector3::Right(), frame * Vector3::Up(), frame * Vector3::Forward()};
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    ImVec2 ends[3];
    bool shown[3];
    for (int a = 0; a < 3; ++a) {
        shown[a] = ToScreen(*camera, origin + axes[a] * HANDLE_LENGTH, ends[a]);
        if (shown[a]) {
            draw->AddLine(pivot, ends[a], AXIS_COLORS[a], dragAxis == a ? 5.0f : 3.0f);
            draw->AddCircleFilled(ends[a], 6.0f, AXIS_COLORS[a]);
        }
    }
    // WantCaptureMouse is true over a panel, so clicking a widget there does not grab a handle
    // lying underneath.
    if (!ImGui::GetIO().WantCaptureMouse && ImGui::IsMouseClicked(0)) {
        for (int a = 0; a < 3; ++a) {
            // A click within 10 pixels of a handle's end grabs it: 3 across and 4 down is a
            // distance of 5 and counts. Where two ends overlap the later axis wins, because the
            // loop runs on.
            if (shown[a] && std::hypot(mouse.x - ends[a].x, mouse.y - ends[a].y) < 10.0f) {
                dragAxis = a;
            }
        }
    }
    // Once grabbed, the handle follows the mouse until the button is released, even when the
    // pointer leaves the handle or crosses a panel.
    if (dragAxis >= 0 && ImGui::IsMouseDown(0)) {
        // The pointer's move this frame in the engine's pixels (from the bottom-left; ImGui's grow downwards).
        const ImVec2 delta = ImGui::GetIO().MouseDelta;
        if (delta.x != 0.0f || delta.y != 0.0f) {
            const Vector2 to(mouse.x, ImGui::GetIO().DisplaySize.y - mouse.y);
            // Flipping y turns the subtraction into an addition. On a 720 pixel high window with
            // the mouse at (400, 300) and a move of (5, -10), to is (400, 420) and from is (395,
            // 410).
            editor.DragAlongAxis(*item, dragAxis, *camera, Vector2(to.x - delta.x, to.y + delta.y), to);
        }
    } else if (!ImGui::IsMouseDown(0)) {
        dragAxis = -1;
    }
}

// Selects the item under a click in the view by casting a ray at the colliders, so an item without
// a collider can be chosen only in the hierarchy.
void LevelEditorApp::PickInView() {
    engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    // A held handle, a pointer over a panel or a frame without a new click all leave the selection
    // as it is.
    if (!camera || dragAxis >= 0 || ImGui::GetIO().WantCaptureMouse || !ImGui::IsMouseClicked(0)) {
        return;
    }
    // Takes the pointer from the engine's input, not from ImGui, whose y runs the other way.
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray.origin, ray.direction, hit, 5000.0f) && hit.collider) {
        // The hit collider may sit on a child object, so the item is looked up through its
        // ancestors. A hit that belongs to no item keeps the current selection.
        if (LevelItem* item = LevelEditor::ItemOf(hit.collider->GetGameObject())) {
            editor.Select(item);
            inspectController = false;
            pickParent = -1;
        }
    }
}

} // namespace Vexa
