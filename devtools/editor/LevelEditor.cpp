/*
 * Holds one open level as a live object tree and carries out the editor's commands on it. A source
 * text is parsed, instantiated with the authoring host asleep and handed to Adopt, which wakes the
 * items under the shared LevelController. Item commands change anchoring or offsets and then
 * refresh the item with its children. Baking and play-testing work from a text written from the
 * tree, and the open root is made inactive meanwhile. The shared controller state and the
 * AuthoringHost and RuntimeParts switches are global, so commands that disturb them must set them
 * up again.
 */
#include "devtools/editor/LevelEditor.h"

#include "devtools/editor/EditorPlayTest.h"

#include "geometry/LevelController.h"
#include "geometry/LevelMarkerItems.h"
#include "geometry/LevelSettingsData.h"
#include "geometry/RuntimeParts.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

#include <algorithm>
#include <filesystem>

namespace Vexa {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace fs = std::filesystem;

namespace {

/// Runs a block with the authoring host asleep (copies are made before their items may wake).
class Asleep {
public:
    // Remembers the earlier state instead of assuming it was awake, so that blocks can nest and a
    // sleeping host stays asleep.
    Asleep() : was(AuthoringHost::editing) { AuthoringHost::editing = false; }
    ~Asleep() { AuthoringHost::editing = was; }

private:
    bool was;
};

// "Vexa.LevelPortal" gives "Portal"; a name without the prefix is returned whole. Searching
// backwards from position 0 tests the start of the string only.
std::string KindLabel(const std::string& typeName) {
    const std::string prefix = "Vexa.Level";
    return typeName.rfind(prefix, 0) == 0 ? typeName.substr(prefix.size()) : typeName;
}

} // namespace

LevelEditor::LevelEditor(std::string projectRootIn) : projectRoot(std::move(projectRootIn)) {
    // Without a given root, the project is taken to be the folder that holds the assets folder.
    if (projectRoot.empty()) {
        projectRoot = fs::path(engine::Paths::AssetsPath()).parent_path().string();
    }
    // Kept for the destructor, which puts the host back to what it was before this editor existed.
    wasEditing = AuthoringHost::editing;
    AuthoringHost::editing = true;
    RuntimeParts::SetPartsPlaying(false);
}

LevelEditor::~LevelEditor() {
    // The play-test ends first because stopping it wakes the authored root and turns editing on
    // again; the root is closed and the saved switch restored after that.
    StopPlayTest();
    Close();
    AuthoringHost::editing = wasEditing;
    RuntimeParts::SetPartsPlaying(true);
}

const std::vector<LevelEditor::ItemKind>& LevelEditor::ItemKinds() {
    // Built on the first call and kept for the rest of the run, so a type registered later does
    // not appear in the list.
    static const std::vector<ItemKind> kinds = [] {
        std::vector<ItemKind> found;
        Asleep asleep;
        // Probed on an inactive object: no hook runs, and the probe tells item kinds from other components.
        GameObject* probe = GameObject::Create("Editor Kind Probe");
        probe->SetActive(false);
        for (const engine::ComponentType* type : engine::ComponentRegistry::All()) {
            if (type->name.rfind("Vexa.", 0) != 0) {
                continue; // engine components are never items
            }
            // The type is tested on a real instance, as the registry entry alone does not say
            // whether it derives from LevelItem. Each instance is destroyed before the next is
            // added, so the probe carries one at a time.
            engine::Component* component = type->add(*probe);
            if (dynamic_cast<LevelItem*>(component) != nullptr) {
                found.push_back({KindLabel(type->name), type});
            }
            if (component != nullptr) {
                engine::Object::DestroyImmediate(component);
            }
        }
        engine::Object::DestroyImmediate(probe);
        return found;
    }();
    return kinds;
}

// The pointer goes into the static list, so it stays valid after the call.
const LevelEditor::ItemKind* LevelEditor::FindKind(const std::string& typeName) {
    for (const ItemKind& kind : ItemKinds()) {
        if (kind.type->name == typeName) {
            return &kind;
        }
    }
    return nullptr;
}

// --- Files ---

bool LevelEditor::IsPlainName(const std::string& name) const {
    // The name becomes a file and folder name, so dots, slashes and spaces are refused: "Level_1"
    // passes, "Level 1" and "../a" do not. Plain ranges keep the test independent of the locale.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string LevelEditor::SourcePath(const std::string& name) const {
    return (fs::path(projectRoot) / "content" / "levels" / (name + ".json")).string();
}

std::string LevelEditor::TemplatePath(const std::string& name) const {
    return (fs::path(projectRoot) / "assets" / "LevelPrefabs" / name / (name + ".json")).string();
}

std::vector<std::string> LevelEditor::SourceNames() const {
    std::vector<std::string> names;
    std::error_code error;
    // With an error code the iterator of a missing folder is simply the end one, so the list comes
    // back empty.
    for (const auto& entry : fs::directory_iterator(fs::path(projectRoot) / "content" / "levels", error)) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified; sorting gives the list a stable order.
    std::sort(names.begin(), names.end());
    return names;
}

void LevelEditor::SetStatus(std::string text) {
    status = std::move(text);
    engine::Log::Info("[LevelEditor] ", status);
}

bool LevelEditor::NewLevel(const std::string& name) {
    // Checked before Close, so a refused name leaves the open level as it is.
    if (!IsPlainName(name)) {
        SetStatus("A level name is letters, digits and underscores: '" + name + "' is not");
        return false;
    }
    Close();
    GameObject* fresh = GameObject::Create("LEVEL");
    fresh->AddComponent<LevelController>();
    Adopt(fresh, name);
    SetStatus("New level " + name);
    return true;
}

bool LevelEditor::Open(const std::string& name) {
    if (!IsPlainName(name)) {
        SetStatus("A level name is letters, digits and underscores: '" + name + "' is not");
        return false;
    }
    const std::optional<std::string> text = engine::Files(projectRoot).ReadText("content/levels/" + name + ".json");
    if (!text) {
        SetStatus("No level source " + SourcePath(name));
        return false;
    }
    return OpenText(*text, name);
}

bool LevelEditor::OpenText(const std::string& sourceText, const std::string& name) {
    if (!IsPlainName(name)) {
        SetStatus("A level name is letters, digits and underscores: '" + name + "' is not");
        return false;
    }
    // The log line of a source refused names its file and the field at fault.
    std::shared_ptr<engine::Template> source =
        engine::Template::FromJson(sourceText, "content/levels/" + name + ".json");
    // Parsing comes before anything is closed, so a text that does not parse costs the user
    // nothing. A failure to instantiate comes later and leaves no level open.
    if (!source) {
        SetStatus("The source of " + name + " is not a level source");
        return false;
    }
    // The play-test must end while the old root still exists, because stopping it activates that
    // root and sets the shared controller up from it.
    StopPlayTest();
    Close();
    GameObject* loaded = nullptr;
    {
        // Items wake only once the root carries its name and the shared root points at it.
        Asleep asleep;
        loaded = engine::Instantiate(source);
    }
    if (!loaded) {
        SetStatus("The source of " + name + " does not instantiate");
        return false;
    }
    Adopt(loaded, name);
    SetStatus("Opened " + name + " (" + std::to_string(Items().size()) + " items)");
    return true;
}

// Makes a tree the open level. The name, the root reference and the controller component are in
// place before InitialSetup, and the items wake after it, so that waking items meet a shared
// controller that belongs to this tree.
void LevelEditor::Adopt(GameObject* newRoot, const std::string& name) {
    newRoot->SetName("LEVEL");
    root = engine::Ref<GameObject>(newRoot);
    levelName = name;
    LevelController::ResetShared();
    LevelController* controller = newRoot->GetOrAddComponent<LevelController>();
    LevelController::InitialSetup();
    // Held as references rather than raw pointers, so an item destroyed while another wakes is
    // skipped.
    std::vector<engine::Ref<LevelItem>> items;
    for (LevelItem* item : Items()) {
        items.emplace_back(item);
    }
    for (const auto& ref : items) {
        if (LevelItem* item = ref.Get()) {
            item->WakeUp();
        }
    }
    // The refresh makes the generated geometry again and sorts numbered items; opening keeps the order the source
    // was written in, so that an opened level saved again is the same text and bakes as the bake tool bakes it.
    std::vector<engine::Ref<GameObject>> order;
    for (GameObject* child : newRoot->Children()) {
        order.emplace_back(child);
    }
    controller->Refresh();
    // The index advances only for children that survived the refresh: if the second of three is
    // gone, the others take 0 and 1. Children made by the refresh end up behind them.
    int index = 0;
    for (const auto& ref : order) {
        if (GameObject* child = ref.Get()) {
            child->GetTransform()->SetSiblingIndex(index++);
        }
    }
}

bool LevelEditor::Save() {
    if (!root) {
        SetStatus("No level is open");
        return false;
    }
    const bool written = engine::Files(projectRoot).WriteText("content/levels/" + levelName + ".json", SourceText());
    SetStatus(written ? "Saved " + SourcePath(levelName) : "Could not write " + SourcePath(levelName));
    return written;
}

std::string LevelEditor::SourceText() {
    return root ? LevelBaker::WriteSource(*root) : std::string();
}

// The template text, not the error text, tells whether the bake succeeded: a result can carry
// both. With store false no file is written and the caller uses the returned text.
LevelBaker::Result LevelEditor::Bake(bool store) {
    LevelBaker::Result result;
    if (!root) {
        result.errors = "no level is open";
        SetStatus("No level is open");
        return result;
    }
    // Written while the root is still active and the shared state is still that of the open level.
    const std::string source = SourceText();
    // The bake makes its own "LEVEL": the open one steps aside (inactive objects are not found by name) and is
    // looked up again afterwards.
    root->SetActive(false);
    result = LevelBaker::BakeSource(source, levelName);
    root->SetActive(true);
    // The bake ran with a level of its own, so the shared controller is looked up afresh once the
    // open root can be found by name again, and the parts are told to rest.
    LevelController::ResetShared();
    LevelController::InitialSetup();
    RuntimeParts::SetPartsPlaying(false);
    if (!result.templateText) {
        SetStatus("Bake failed: " + result.errors);
        return result;
    }
    if (store) {
        // Relative to the project root, and the same file that TemplatePath names; the two must
        // change together.
        const std::string relative = "assets/LevelPrefabs/" + levelName + "/" + levelName + ".json";
        if (!engine::Files(projectRoot).WriteText(relative, *result.templateText)) {
            // A failed write is added on a line of its own after the bake's errors, and the
            // template text stays in the result.
            result.errors += (result.errors.empty() ? "" : "\n") + std::string("cannot write ") + relative;
        }
    }
    SetStatus(result.errors.empty() ? "Baked " + levelName + (store ? " into " + TemplatePath(levelName) : "")
                                    : "Baked with problems: " + result.errors);
    return result;
}

// Does nothing harmful when no level is open. The shared state is reset last, after the tree it
// may refer to has gone.
void LevelEditor::Close() {
    if (GameObject* open = root.Get()) {
        engine::Object::DestroyImmediate(open);
    }
    root = engine::Ref<GameObject>();
    selected = engine::Ref<LevelItem>();
    levelName.clear();
    LevelController::ResetShared();
}

// --- Tree ---

GameObject* LevelEditor::Root() const {
    return root.Get();
}

LevelController* LevelEditor::Controller() const {
    return root ? root->GetComponent<LevelController>() : nullptr;
}

std::vector<LevelItem*> LevelEditor::Items() const {
    return root ? root->GetComponentsInChildren<LevelItem>(true) : std::vector<LevelItem*>{};
}

std::vector<LevelItem*> LevelEditor::RootItems() const {
    std::vector<LevelItem*> roots;
    for (LevelItem* item : Items()) {
        // The items' hierarchy is the anchoring, not the transform tree: created and cloned items
        // sit directly under the root whatever they are anchored to.
        if (!item->anchorParent) {
            roots.push_back(item);
        }
    }
    return roots;
}

LevelItem* LevelEditor::ItemOf(GameObject* object) {
    // Climbs from the object itself, so a picked piece of generated geometry leads to the nearest
    // item above it. Null goes in and comes out as null.
    for (GameObject* o = object; o != nullptr;) {
        if (LevelItem* item = o->GetComponent<LevelItem>()) {
            return item;
        }
        engine::Transform* parent = o->GetTransform()->GetParent();
        o = parent ? parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

// --- Item commands ---

LevelItem* LevelEditor::CreateItem(const ItemKind& kind, LevelItem* parent, int surfaceIndex, Vector2 surfacePoint) {
    if (!root || kind.type == nullptr) {
        return nullptr;
    }
    GameObject* object = GameObject::Create(kind.label, root->GetTransform());
    // Waking up on creation: the item takes its identity, initialises and (generated kinds) shows its geometry.
    auto* item = dynamic_cast<LevelItem*>(kind.type->add(*object));
    // The kind may add nothing or something that is not an item; the object made for it must not
    // stay in the level.
    if (!item) {
        engine::Object::DestroyImmediate(object);
        return nullptr;
    }
    if (parent) {
        // An index past the end is moved to the last surface: with 4 surfaces, 9 becomes 3. A
        // parent without surfaces gives -1, which Reanchor refuses, and the item is then created
        // unanchored.
        Reanchor(item, parent, std::min(surfaceIndex, parent->GetSurfacesCount() - 1), surfacePoint, false, false);
    }
    item->RefreshWithChildren();
    Select(item);
    SetStatus("Created " + item->GetGameObject()->GetName());
    return item;
}

// Copies the one item without the items anchored to it; CloneWithChildren takes the whole branch.
LevelItem* LevelEditor::Duplicate(LevelItem* item) {
    if (!root || !item) {
        return nullptr;
    }
    // A copy made while editing wakes with a new run-time identity and so takes the duplicate rule itself.
    LevelItem* copy = engine::Instantiate(*item, root->GetTransform());
    if (!copy) {
        return nullptr;
    }
    copy->Refresh();
    Select(copy);
    SetStatus("Duplicated " + item->GetGameObject()->GetName() + " as " + copy->GetGameObject()->GetName());
    return copy;
}

LevelItem* LevelEditor::CloneWithChildren(LevelItem* item) {
    if (!root || !item) {
        return nullptr;
    }
    // The item itself goes in first, which is what later lets the first copy be taken as the top
    // of the cloned branch.
    std::vector<LevelItem*> branch{item};
    item->GetAnchoredChildrenRecursive(branch);
    std::vector<engine::Ref<LevelItem>> copies;
    {
        Asleep asleep;
        // Copied as one tree so that the references among the branch point at the copies.
        GameObject* holder = GameObject::Create("Editor Clone Holder");
        std::vector<int> siblingIndex;
        for (LevelItem* original : branch) {
            siblingIndex.push_back(original->GetTransform()->GetSiblingIndex());
            original->cloned = true;
            original->GetTransform()->SetParent(holder->GetTransform(), true);
        }
        GameObject* copyHolder = engine::Instantiate(*holder);
        for (size_t i = branch.size(); i-- > 0;) {
            branch[i]->cloned = false;
        }
        for (size_t i = 0; i < branch.size(); ++i) {
            branch[i]->GetTransform()->SetParent(root->GetTransform(), true);
        }
        // Back in their old places, lowest index first so that each lands where it stood.
        std::vector<size_t> order(branch.size());
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return siblingIndex[a] < siblingIndex[b]; });
        for (size_t i : order) {
            branch[i]->GetTransform()->SetSiblingIndex(siblingIndex[i]);
        }
        if (copyHolder) {
            // The list is a copy because moving an object to the root takes it out of copyHolder
            // while the loop runs.
            const std::vector<GameObject*> copied = copyHolder->Children();
            for (GameObject* object : copied) {
                object->GetTransform()->SetParent(root->GetTransform(), true);
                copies.emplace_back(object->GetComponent<LevelItem>());
            }
            engine::Object::DestroyImmediate(copyHolder);
        }
        // By now the originals are back under the root; destroying the holder earlier would have
        // destroyed them with it.
        engine::Object::DestroyImmediate(holder);
    }
    if (copies.empty() || !copies.front()) {
        return nullptr;
    }
    // The sleeping block has ended, so the copies wake with the host as it was before, and with
    // their references already among themselves.
    for (const auto& ref : copies) {
        if (LevelItem* copy = ref.Get()) {
            copy->WakeUp();
        }
    }
    LevelItem* top = copies.front().Get();
    // The top copy still refers to a parent outside the branch, and that parent must be told of
    // its new child. Inside the branch parents and children were copied together.
    if (LevelItem* parent = top->anchorParent.Get()) {
        parent->AddAnchoredChild(top);
    }
    // Moved by one metre on each world axis so that the copy does not lie exactly over the
    // original.
    top->SetPosition(top->GetPosition(EditSpace::World) + Vector3(1.0f, 1.0f, 1.0f), EditSpace::World);
    top->RefreshWithChildren();
    Select(top);
    // The top copy is not counted: four copies are reported as 3 anchored items.
    SetStatus("Cloned " + item->GetGameObject()->GetName() + " with " + std::to_string(copies.size() - 1) +
              " anchored items");
    return top;
}

bool LevelEditor::Delete(LevelItem* item) {
    if (!item) {
        return false;
    }
    // Read now because the status is written after the object is gone.
    const std::string name = item->GetGameObject()->GetName();
    // Children keep their world pose instead of falling back to the origin frame of a deleted parent.
    for (const engine::Ref<LevelItem>& childRef : item->GetAnchoredChildren()) {
        // An entry whose own anchor no longer names this item is left alone, so a stale list
        // cannot detach an item that hangs elsewhere.
        if (LevelItem* child = childRef.Get(); child && child->anchorParent.Get() == item) {
            child->SetParentAchoringPoint(nullptr, -1, {0.5f, 0.5f}, true, false);
            child->RefreshWithChildren();
        }
    }
    if (selected.Get() == item) {
        selected = engine::Ref<LevelItem>();
    }
    engine::Object::DestroyImmediate(item->GetGameObject());
    SetStatus("Deleted " + name);
    return true;
}

bool LevelEditor::Reanchor(LevelItem* item, LevelItem* parent, int surfaceIndex, Vector2 surfacePoint, bool lockWorld,
                           bool lockParent) {
    if (!item) {
        return false;
    }
    // Refusing the item's own branch keeps the anchoring free of cycles: if A carries B and B
    // carries C, A cannot be hung on C.
    if (parent == item || (parent && item->ExistsInChildren(parent))) {
        SetStatus("An item cannot hang on itself or on one of its anchored items");
        return false;
    }
    if (parent && (surfaceIndex < 0 || surfaceIndex >= parent->GetSurfacesCount())) {
        SetStatus("Surface " + std::to_string(surfaceIndex) + " is not a surface of " +
                  parent->GetGameObject()->GetName());
        return false;
    }
    // Without a parent the given surface is ignored and -1 is stored. This is how an item is
    // detached.
    item->SetParentAchoringPoint(parent, parent ? surfaceIndex : -1, surfacePoint, lockWorld, lockParent);
    item->RefreshWithChildren();
    return true;
}

bool LevelEditor::SetPivot(LevelItem* item, int surfaceIndex, Vector2 surfacePoint, bool lockWorld, bool lockParent) {
    // Here the surface is one of the item's own, not of its parent; a refusal returns false
    // without a status text.
    if (!item || surfaceIndex < 0 || surfaceIndex >= item->GetSurfacesCount()) {
        return false;
    }
    item->SetPivot(surfaceIndex, surfacePoint, lockWorld, lockParent);
    item->RefreshWithChildren();
    return true;
}

// Turns a drag on the screen into a move along one axis of the item's parent frame. Both screen
// points are projected into the world at the item's depth, and the part of their difference that
// lies along the axis is added to the offset. Returns that signed distance, or 0 when nothing was
// moved.
float LevelEditor::DragAlongAxis(LevelItem& item, int axis, const engine::Camera& camera, Vector2 from, Vector2 to) {
    if (axis < 0 || axis > 2) {
        return 0.0f;
    }
    const Vector3 origin = item.GetPosition(EditSpace::World);
    const float depth = camera.WorldToScreenPoint(origin).z;
    // At or behind the camera plane a screen point has no useful world position at that depth.
    if (depth <= 0.0f) {
        return 0.0f;
    }
    const Vector3 units[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    // offsetPosition is measured in the parent's frame, so the axis must be turned with that frame
    // to match it.
    const Vector3 direction = item.GetParentFrame().rotation * units[axis];
    const Vector3 moved = camera.ScreenToWorldPoint(Vector3(to.x, to.y, depth)) -
                          camera.ScreenToWorldPoint(Vector3(from.x, from.y, depth));
    // The direction has length 1, so the dot product is a distance: a move of (2, 1, 0) along (1,
    // 0, 0) gives 2, and the sideways 1 is dropped.
    const float along = Vector3::Dot(moved, direction);
    Vector3 offset = item.offsetPosition;
    (axis == 0 ? offset.x : axis == 1 ? offset.y : offset.z) += along;
    item.SetPosition(offset, EditSpace::Parent);
    item.RefreshWithChildren();
    return along;
}

// An edit of the controller can concern the whole level and refreshes all of it; an edit of any
// other component refreshes the item it belongs to, with its children. A component outside every
// item changes nothing more.
void LevelEditor::FieldsChanged(engine::Component& component) {
    if (auto* controller = dynamic_cast<LevelController*>(&component)) {
        (void)controller;
        RefreshLevel();
        return;
    }
    if (LevelItem* item = ItemOf(component.GetGameObject())) {
        item->RefreshWithChildren();
    }
}

// --- Controller commands ---

bool LevelEditor::RefreshLevel() {
    LevelController* controller = Controller();
    if (!controller) {
        return false;
    }
    // False means the refresh was cancelled, and callers get that result as well as the status.
    const bool refreshed = controller->Refresh();
    SetStatus(refreshed ? "Level refreshed" : "The anchoring has a cycle: refresh cancelled");
    return refreshed;
}

void LevelEditor::CombineMeshes() {
    if (LevelController* controller = Controller()) {
        controller->CombineMeshes();
        SetStatus("Meshes combined");
    }
}

bool LevelEditor::SetDefaultLocation(LevelPortalLocation& portal) {
    LevelDummyStart* start = nullptr;
    for (LevelItem* item : Items()) {
        if (auto* candidate = dynamic_cast<LevelDummyStart*>(item)) {
            start = candidate;
            // The first start found is used, even when the level has several.
            break;
        }
    }
    if (!start) {
        SetStatus("No start to place the portal from");
        return false;
    }
    engine::Transform* t = start->GetTransform();
    // For a start at the origin, unrotated and unscaled, this is z = 6; the next point is 6 - 8.5
    // = -2.5, and the portal lands at -2.5 + 30 = 27.5.
    const OrientedPoint a(t->TransformPoint(Vector3(0.0f, 0.0f, 6.0f)), t->GetRotation());
    // 8.5 m behind the point six metres into the start, then 30 m ahead of that.
    const OrientedPoint b(a.position + a.rotation * Vector3(0.0f, 0.0f, -8.5f), a.rotation);
    portal.SetPosition(b.position + b.rotation * Vector3(0.0f, 0.0f, 30.0f), EditSpace::World);
    portal.SetRotation(b.rotation, EditSpace::World);
    portal.RefreshLocation();
    return true;
}

void LevelEditor::SetCollectableGroup(int group, bool enabled, CollectableTypes type) {
    LevelController* controller = Controller();
    if (!controller || group < 0 || group >= LevelController::GROUP_COUNT) {
        return;
    }
    // Either list may be shorter than the group count, and indexing past the end of a vector is
    // undefined, so the settings are initialised before the writes below.
    if (controller->collectableGroupsEnabledStates.size() < LevelController::GROUP_COUNT ||
        controller->collectableGroupsTypes.size() < LevelController::GROUP_COUNT) {
        controller->InitCollectableGroupsSettings();
    }
    controller->collectableGroupsEnabledStates[group] = enabled ? 1 : 0;
    controller->collectableGroupsTypes[group] = type;
    // Placeholders are refreshed on every collectable, whatever its group.
    for (LevelItem* item : Items()) {
        if (auto* collectable = dynamic_cast<LevelCollectable*>(item)) {
            collectable->RefreshCollectablePlaceholder();
        }
    }
}

void LevelEditor::SetTutorialTargetsVisible(bool visible) {
    // One flag shared by all targets; it has to change before the refresh below, which brings the
    // existing targets up to date.
    LevelTutorialTarget::visible = visible;
    for (LevelItem* item : Items()) {
        if (dynamic_cast<LevelTutorialTarget*>(item) != nullptr) {
            item->Refresh();
        }
    }
}

void LevelEditor::AddCameraPathPoint(LevelCameraPath& path, Vector3 point, int afterIndex) {
    std::vector<Vector3>& points = path.controlPoints;
    const int size = static_cast<int>(points.size());
    // With 3 points, 0 inserts at 1 and 2 inserts at 3, the end. An index of -1 or 3 also appends,
    // as does any index on an empty path.
    const int at = afterIndex < 0 || afterIndex >= size ? size : afterIndex + 1;
    points.insert(points.begin() + at, point);
    path.Refresh();
}

bool LevelEditor::RemoveCameraPathPoint(LevelCameraPath& path, int index) {
    if (index < 0 || index >= static_cast<int>(path.controlPoints.size())) {
        return false;
    }
    path.controlPoints.erase(path.controlPoints.begin() + index);
    path.Refresh();
    return true;
}

bool LevelEditor::SaveCatalogue(LevelSettingsData& catalogue) {
    // The trailing slash is needed because the file name is joined directly to the path. The
    // catalogue keeps this path after the call.
    catalogue.path = (fs::path(projectRoot) / "assets" / "Settings").string() + "/";
    const bool saved = catalogue.Save();
    SetStatus(saved ? "Catalogue saved to " + catalogue.path + catalogue.filename + ".json"
                    : "Could not write the catalogue");
    return saved;
}

// --- Play-test ---

bool LevelEditor::StartPlayTest(int spawnpoint) {
    // A session that is already running is kept; it has to be stopped before another can start.
    if (!root || playTest) {
        return false;
    }
    // Baked from the open tree, so unsaved edits are played, and nothing is written to disk.
    LevelBaker::Result baked = Bake(false);
    if (!baked.templateText) {
        return false;
    }
    // Bake has made the root active again, so it is put aside once more for the length of the run.
    root->SetActive(false);
    auto session = std::make_unique<EditorPlayTest>();
    if (!session->Start(*baked.templateText, levelName, spawnpoint)) {
        session.reset();
        root->SetActive(true);
        SetStatus("The baked level does not play");
        return false;
    }
    // Stored only after a successful start, so a set playTest means that a run is going on.
    playTest = std::move(session);
    SetStatus("Playing " + levelName + (spawnpoint > 0 ? " from spawnpoint " + std::to_string(spawnpoint) : ""));
    return true;
}

void LevelEditor::StopPlayTest() {
    if (!playTest) {
        return;
    }
    // The run-time level is destroyed before the authored root becomes active, so the two are not
    // active together.
    playTest.reset();
    if (GameObject* open = root.Get()) {
        open->SetActive(true);
    }
    LevelController::ResetShared();
    // There may be no authored level left to set up; the shared state is then just left reset.
    if (root) {
        LevelController::InitialSetup();
    }
    AuthoringHost::editing = true;
    RuntimeParts::SetPartsPlaying(false);
    SetStatus("Back to editing");
}

} // namespace Vexa
