/*
 * Manages an authored level: it finds or creates the "LEVEL" root with its light, keeps the
 * anchoring between items consistent, and bakes the tree into a run-time Level. The static
 * accessors share one set of cached references, filled by InitialSetup on first need and dropped
 * by ResetShared. Refresh repairs links, places and numbers the items while editing;
 * PrepareForGame then bakes them and returns the problems as text. Nearly everything reads the
 * tree through Walk, so scene order decides the order of items, and object names decide which
 * meshes and colliders are collected.
 */
#include "geometry/LevelController.h"

#include "geometry/LevelCombineMeshesHandler.h"
#include "geometry/LevelMarkerItems.h"

#include "level/Collectables.h"
#include "level/Environment.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "level/LevelTheme.h"
#include "level/ResourceHandler.h"
#include "level/Spawnpoints.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/serial/FieldList.h"

#include <algorithm>
#include <functional>
#include <typeinfo>

namespace Vexa {

using engine::GameObject;

namespace {

// What the static accessors remember between calls. An empty reference means that the next access
// has to look the object up again.
struct Shared {
    engine::Ref<GameObject> root;
    engine::Ref<LevelController> controller;
    engine::Ref<Level> level;
    engine::Ref<engine::Light> light;
    // The last theme number whose failed load was logged. It starts apart from the -1 that
    // ResetShared gives loadedLevelTheme, so a failure to load theme -1 is logged too.
    int reportedMissingTheme = -2;
};

Shared& shared() {
    static Shared s;
    return s;
}

bool StartsWith(const std::string& text, std::string_view prefix) {
    // Case-sensitive. A text shorter than the prefix does not match: "Pip" fails against "Pipe".
    // An empty prefix matches any text.
    return text.compare(0, prefix.size(), prefix) == 0;
}

/// Every object of the subtree, active ones only when activeOnly, in scene order.
void Walk(GameObject* object, bool activeOnly, const std::function<void(GameObject*)>& visit) {
    // With activeOnly an inactive object ends the walk for its whole subtree.
    if (!object || (activeOnly && !object->ActiveInHierarchy())) {
        return;
    }
    visit(object);
    // Copied after the visit, so children added by the visit are walked too, and later changes to
    // the child list do not disturb the loop. The copy holds plain pointers, so a visit must not
    // destroy objects that are still to come.
    const std::vector<GameObject*> children = object->Children();
    for (GameObject* child : children) {
        Walk(child, activeOnly, visit);
    }
}

} // namespace

// Creates the root when the scene has none; null only when setup could not run because there is no
// current scene.
GameObject* LevelController::parentLevelObject() {
    if (!shared().root) {
        InitialSetup();
    }
    return shared().root.Get();
}

LevelController* LevelController::parentLevel() {
    if (!shared().controller) {
        InitialSetup();
    }
    return shared().controller.Get();
}

// Looks at the cached reference alone and creates nothing, so it can be false while the scene
// already holds a "LEVEL" object.
bool LevelController::ExistsParentLevelObject() {
    return static_cast<bool>(shared().root);
}

Level* LevelController::level() {
    if (!shared().level) {
        LevelController* controller = parentLevel();
        if (!controller) {
            return nullptr;
        }
        // The run-time Level sits on the same object as the controller and is added on first
        // request, so asking for it can change the tree.
        shared().level = controller->GetGameObject()->GetOrAddComponent<Level>();
    }
    return shared().level.Get();
}

engine::Light* LevelController::mainLight() {
    if (!shared().light) {
        InitialSetup();
    }
    return shared().light.Get();
}

// Can run repeatedly: existing objects and components are reused, but the light's placement and
// shadow settings are written again each time. Without a current scene it leaves the cached
// references as they were.
void LevelController::InitialSetup() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        return;
    }
    GameObject* root = scene->Find("LEVEL");
    if (!root) {
        engine::Log::Info("[LevelController] 'LEVEL' was created");
        root = GameObject::Create("LEVEL");
    }
    shared().root = root;
    shared().controller = root->GetOrAddComponent<LevelController>();
    engine::Transform* lightTransform = root->GetTransform()->Find("Main Light");
    // A light directly under the root wins over one elsewhere in the scene, which is adopted only
    // when the root has none.
    GameObject* lightObject = lightTransform ? lightTransform->GetGameObject() : scene->Find("Main Light");
    if (!lightObject) {
        lightObject = GameObject::Create("Main Light");
    }
    lightObject->GetTransform()->SetParent(root->GetTransform(), true);
    // Set after the parenting, because a local position is measured from the new parent.
    lightObject->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 1000.0f, 0.0f));
    lightObject->GetTransform()->SetEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
    engine::Light* light = lightObject->GetOrAddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetShadows(engine::LightShadows::Hard);
    light->SetShadowStrength(Environment::shadowStrength);
    shared().light = light;
}

// Forgets the references without destroying anything. LevelBaker calls this before and after a
// bake, so that the accessors look up the tree being baked and not the previous level's.
void LevelController::ResetShared() {
    shared() = Shared{};
    loadedLevelTheme = -1;
}

std::shared_ptr<LevelTheme> LevelController::theme() {
    LevelController* controller = parentLevel();
    Level* runtimeLevel = level();
    if (!controller || !runtimeLevel) {
        return nullptr;
    }
    // Both tests are needed: a changed number, say from 3 to 5, forces a load, and so does a theme
    // pointer left null by a failed one.
    if (runtimeLevel->levelTheme && loadedLevelTheme == controller->levelTheme) {
        return runtimeLevel->levelTheme;
    }
    runtimeLevel->levelTheme = controller->LoadLevelTheme();
    return runtimeLevel->levelTheme;
}

std::shared_ptr<LevelTheme> LevelController::LoadLevelTheme() {
    std::shared_ptr<LevelTheme> loaded = ResourceHandler::LoadLevelTheme(levelTheme);
    if (loaded) {
        loadedLevelTheme = levelTheme;
    } else if (shared().reportedMissingTheme != levelTheme) {
        shared().reportedMissingTheme = levelTheme;
        engine::Log::Error("[LevelController] The level has no theme: theme ", levelTheme, " does not load");
    }
    return loaded;
}

void LevelController::Awake() {
    // If either list has the wrong length both are reset, since they are read in parallel by group
    // index. Lists of the right length keep their authored values.
    if (collectableGroupsEnabledStates.size() != GROUP_COUNT || collectableGroupsTypes.size() != GROUP_COUNT) {
        InitCollectableGroupsSettings();
    }
}

void LevelController::InitCollectableGroupsSettings() {
    collectableGroupsEnabledStates.assign(GROUP_COUNT, 1);
    collectableGroupsTypes.assign(GROUP_COUNT, CollectableTypes::coin);
}

// Switches the groups on again but keeps the collectable type chosen for each.
void LevelController::ResetCollectableGroupsVisibility() {
    collectableGroupsEnabledStates.assign(GROUP_COUNT, 1);
}

// Active items only, a parent object before its children. An object with several item components
// contributes each of them.
std::vector<LevelItem*> LevelController::GetItems() const {
    std::vector<LevelItem*> items;
    Walk(GetGameObject(), true, [&](GameObject* object) {
        for (LevelItem* item : object->GetComponents<LevelItem>()) {
            items.push_back(item);
        }
    });
    return items;
}

// Works in a fixed order: repair links, look for cycles, refresh from the roots, number the
// markers, set the environment. False means a cycle was found; link repairs made by then remain,
// but no item was refreshed or numbered.
bool LevelController::Refresh() {
    Level* runtimeLevel = level();
    std::shared_ptr<LevelTheme> editingTheme = theme();
    if (runtimeLevel) {
        runtimeLevel->levelTheme = editingTheme;
    }
    const std::vector<LevelItem*> items = GetItems();
    for (LevelItem* item : items) {
        const std::string itemName = item->GetGameObject()->GetName();
        // The child's anchorParent is what counts and the children lists are made to follow it. If
        // A lists B but B names C as its parent, A drops B here and C gains it.
        if (LevelItem* parent = item->anchorParent.Get(); parent && !parent->HasChild(item)) {
            engine::Log::Warning("Warning : parent '", parent->GetGameObject()->GetName(), "' does not know child '",
                                 itemName, "' (fixed)");
            parent->AddAnchoredChild(item);
        }
        std::vector<LevelItem*> seen;
        for (const auto& entry : item->GetAnchoredChildren()) {
            LevelItem* child = entry.Get();
            if (!child) {
                engine::Log::Warning("Warning : parent '", itemName, "' has NULL child (fixed)");
                item->RemoveAnchoredChild(nullptr);
                continue;
            }
            const std::string childName = child->GetGameObject()->GetName();
            if (child->anchorParent.Get() != item) {
                LevelItem* other = child->anchorParent.Get();
                engine::Log::Warning("Warning : child '", childName, "' of '", itemName, "' has different parent: '",
                                     other ? other->GetGameObject()->GetName() : std::string("none"), "' (fixed)");
                item->RemoveAnchoredChild(child);
                continue;
            }
            if (std::find(seen.begin(), seen.end(), child) != seen.end()) {
                engine::Log::Warning("Warning : child '", childName, "' of '", itemName,
                                     "' is referenced twice in parent's children list (fixed)");
                item->RemoveAnchoredChild(child);
            } else {
                seen.push_back(child);
            }
        }
    }
    // Checked after the repairs, which change the lists, and before any walk from the roots. In a
    // ring such as A under B under A each item has a parent, so neither becomes a root and the
    // steps below would pass over both.
    for (LevelItem* item : items) {
        if (item->ExistsInChildren(item)) {
            engine::Log::Error("ERROR: Children inception detected! Refresh Canceled.");
            return false;
        }
    }
    std::vector<LevelItem*> roots;
    for (LevelItem* item : items) {
        if (!item->anchorParent) {
            roots.push_back(item);
        }
    }
    for (LevelItem* root : roots) {
        root->RefreshWithChildren();
    }
    // Three separate counters that run on across the roots: a checkpoint, a spawnpoint and a
    // second checkpoint get 1, 1 and 2.
    int checkpointV2Number = 1;
    int checkpointNumber = 1;
    int spawnpointNumber = 1;
    for (LevelItem* root : roots) {
        std::vector<LevelItem*> descendants;
        root->GetAnchoredChildrenRecursive(descendants);
        for (LevelItem* item : descendants) {
            // typeid compares the exact class, so an item of a derived class would not match and
            // the order of the branches does not matter.
            const std::type_info& kind = typeid(*item);
            if (kind == typeid(LevelCheckpointV2)) {
                auto* checkpoint = static_cast<LevelCheckpointV2*>(item);
                checkpoint->checkpointNumber = checkpointV2Number++;
                checkpoint->UpdateName();
            } else if (kind == typeid(LevelCheckpoint)) {
                auto* checkpoint = static_cast<LevelCheckpoint*>(item);
                checkpoint->checkpointNumber = checkpointNumber++;
                checkpoint->UpdateName();
            } else if (kind == typeid(LevelSpawnpoint)) {
                static_cast<LevelSpawnpoint*>(item)->SetSpawnpointNumber(spawnpointNumber++);
            } else {
                continue;
            }
            // Moving each marker to the end in numbering order leaves markers with the same parent
            // object in that order too. Other kinds have left through the continue and stay in
            // place.
            item->transform()->SetAsLastSibling();
        }
    }
    if (runtimeLevel && editingTheme && editingTheme->environment) {
        EnvironmentSetter* setter = EnvironmentSetter::instance();
        // The level and its light are handed over first, because SetUpEnvironment receives only
        // the environment.
        setter->level = runtimeLevel;
        runtimeLevel->mainLight = mainLight();
        setter->SetUpEnvironment(*editingTheme->environment);
    }
    return true;
}

// Logs at any time, but adds to the bake's result only while PrepareForGame has its list
// connected.
void LevelController::ReportBakeError(const std::string& text) {
    engine::Log::Error("[LevelController] ", text);
    if (bakeErrors) {
        bakeErrors->push_back(text);
    }
}

// An empty result means no problems, which is what LevelBaker and LoadExistingLevel test for.
// Errors do not stop the bake, except when there is no Level to bake into.
std::string LevelController::PrepareForGame() {
    std::vector<std::string> errors;
    // Points at a local vector, so each return below must set it back to null first.
    bakeErrors = &errors;
    if (!shared().root) {
        InitialSetup();
    }
    Level* runtimeLevel = level();
    if (!runtimeLevel) {
        bakeErrors = nullptr;
        return "no level root to bake";
    }
    runtimeLevel->mainLight = mainLight();
    runtimeLevel->PrepareForGame();
    // Inactive items are not baked: they stay behind as items, which a shipped level must not carry.
    Walk(GetGameObject(), false, [&](GameObject* object) {
        // ActiveInHierarchy also catches an object that is switched on itself but lies under an
        // inactive parent, which is why the walk covers the whole tree.
        if (object->ActiveInHierarchy()) {
            return;
        }
        for (LevelItem* item : object->GetComponents<LevelItem>()) {
            errors.push_back("inactive item left in the level: " + item->GetGameObject()->GetName());
            engine::Log::Error("[LevelController] Inactive item left in the level: ", item->GetGameObject()->GetName());
        }
    });
    const std::vector<LevelItem*> items = GetItems();
    // Taken as references and looked up again just before each call, so an item that is gone by
    // its turn is skipped.
    std::vector<engine::Ref<LevelItem>> refs(items.begin(), items.end());
    for (const auto& ref : refs) {
        if (LevelItem* item = ref.Get()) {
            item->PrepareForGame();
        }
    }
    // LevelBaker bakes with editing on, so these selections are not made for its templates; a
    // level loaded with editing off gets them here.
    if (!AuthoringHost::editing) {
        SetActiveKeysToLevel();
        SetActiveCollectableGroupsToLevel();
    }
    const std::string verify = runtimeLevel->VerifyKeys();
    if (!verify.empty()) {
        engine::Log::Error(" !!! VERIFY KEYS !!! (", verify, ")");
        errors.push_back("keys:" + verify);
    }
    // Both collectors search the tree by object name, so they run after the items have done their
    // own preparation.
    PrepareCustomMeshes();
    PrepareStaticColliders();
    bakeErrors = nullptr;
    std::string text;
    for (const std::string& error : errors) {
        // Puts a line break between errors but none before the first: "a" and "b" become two
        // lines.
        text += (text.empty() ? "" : "\n") + error;
    }
    return text;
}

// Needs an existing Level, which PrepareForGame has checked before calling. Empty key slots are
// skipped.
void LevelController::SetActiveKeysToLevel() {
    Level* runtimeLevel = level();
    for (CollectableKey* key : runtimeLevel->collectableKeys) {
        if (key) {
            runtimeLevel->PrepareActiveCollectableKey(key->difficulty, -1);
        }
    }
}

void LevelController::SetActiveCollectableGroupsToLevel() {
    Level* runtimeLevel = level();
    // Stops at the shorter list, so 5 states with 3 types handle groups 0 to 2. The index itself
    // is the group's enum value.
    for (size_t g = 0; g < collectableGroupsEnabledStates.size() && g < collectableGroupsTypes.size(); ++g) {
        if (collectableGroupsEnabledStates[g]) {
            runtimeLevel->PrepareActiveCollectableGroup(static_cast<CollectableGroups>(g), collectableGroupsTypes[g]);
        }
    }
}

void LevelController::PrepareCustomMeshes() {
    // Starts afresh so that a second bake does not list the meshes twice.
    customMeshes.clear();
    const auto addRender = [this](GameObject* object) {
        auto* filter = object ? object->GetComponent<engine::MeshFilter>() : nullptr;
        if (filter && filter->GetSharedMesh()) {
            customMeshes.push_back(filter->GetSharedMesh());
        }
    };
    // The obstacle rows of the list belong to the obstacle items, which add their meshes when they exist.
    Walk(GetGameObject(), true, [&](GameObject* object) {
        const std::string& name = object->GetName();
        // Prefixes here, so "Terrain 2" counts, but exact names for the two below, whose meshes
        // sit on part objects that their component refers to.
        if (StartsWith(name, "Terrain") || StartsWith(name, "Pipe")) {
            addRender(object);
        } else if (name == "CheckpointV2") {
            if (auto* line = object->GetComponent<CheckpointV2>()) {
                addRender(line->bobyMiddle);
                addRender(line->bobyEndLeft);
                addRender(line->bobyEndRight);
            }
        } else if (name == "FinishPlatform") {
            if (auto* platform = object->GetComponent<FinishPlatform>()) {
                addRender(platform->bobyMiddle);
                addRender(platform->bobyEndLeft);
                addRender(platform->bobyEndRight);
            }
        }
    });
}

void LevelController::PrepareStaticColliders() {
    Level* runtimeLevel = level();
    Walk(GetGameObject(), true, [&](GameObject* object) {
        const std::string& name = object->GetName();
        if (StartsWith(name, "Terrain") || StartsWith(name, "Pipe") || StartsWith(name, "Speed Bump") ||
            StartsWith(name, "Roadblock")) {
            // Takes the single collider that GetComponent returns; matching objects without one
            // are passed over.
            if (auto* collider = object->GetComponent<engine::Collider>()) {
                runtimeLevel->staticColliders.push_back(collider);
            }
        }
    });
}

int LevelController::GetCollectablesCount() const {
    int count = 0;
    for (LevelItem* item : GetItems()) {
        // Exact type only, so a class derived from LevelCollectable is not counted.
        count += typeid(*item) == typeid(LevelCollectable) ? 1 : 0;
    }
    return count;
}

int LevelController::GetSpawnpointsCount() const {
    int count = 0;
    for (LevelItem* item : GetItems()) {
        count += typeid(*item) == typeid(LevelSpawnpoint) ? 1 : 0;
    }
    return count;
}

// Includes the level object itself: a root with two active children gives 3, and an inactive root
// gives 0.
int LevelController::GetObjectCount() const {
    int count = 0;
    Walk(GetGameObject(), true, [&](GameObject*) { ++count; });
    return count;
}

// Returns the start, the spawnpoints in walk order and the finish, leaving out whichever is
// absent. The positions are local, so they compare directly only between items under the same
// parent object.
std::vector<engine::Vector3>
LevelController::GetLevelTopologyPoints(const std::vector<LevelItem*>& allLevelItems) const {
    std::vector<engine::Vector3> points;
    LevelItem* start = nullptr;
    LevelItem* finish = nullptr;
    for (LevelItem* root : allLevelItems) {
        // Anchored items are reached through their root, so skipping them here keeps their points
        // from being added twice.
        if (!root || root->anchorParent) {
            continue;
        }
        std::vector<LevelItem*> walk{root};
        root->GetAnchoredChildrenRecursive(walk);
        for (LevelItem* item : walk) {
            const std::type_info& kind = typeid(*item);
            if (kind == typeid(LevelSpawnpoint)) {
                points.push_back(item->transform()->GetLocalPosition());
            } else if (kind == typeid(LevelStart)) {
                start = item;
            } else if (kind == typeid(LevelFinish)) {
                finish = item;
            }
        }
    }
    // Put in front only after the loop, because the start may be met after some spawnpoints. With
    // several starts the last one met is used.
    if (start) {
        points.insert(points.begin(), start->transform()->GetLocalPosition());
    }
    if (finish) {
        points.push_back(finish->transform()->GetLocalPosition());
    }
    return points;
}

// Merges the active objects whose names begin with one of childrenNames, then destroys them. With
// mergeInParent the parent's own mesh joins in and the parent carries the result; otherwise a new
// child of the parent does.
void LevelController::CombineChildMeshes(GameObject* parent, const std::string& finalName, bool mergeInParent,
                                         bool identicalObjects, const std::vector<std::string>& childrenNames) {
    if (!parent) {
        return;
    }
    objectsToCombine.clear();
    if (mergeInParent) {
        objectsToCombine.emplace_back(parent);
    }
    // Each prefix gets its own walk, so the prefixes must not overlap: an object that fits two
    // would be listed twice.
    for (const std::string& prefix : childrenNames) {
        Walk(parent, true, [&](GameObject* object) {
            if (StartsWith(object->GetName(), prefix)) {
                objectsToCombine.emplace_back(object);
            }
        });
    }
    // Returns before an empty result object is created. With mergeInParent the list already holds
    // the parent, so the combine goes ahead even without matching children.
    if (objectsToCombine.empty()) {
        return;
    }
    std::vector<GameObject*> list;
    for (const auto& ref : objectsToCombine) {
        if (GameObject* object = ref.Get()) {
            list.push_back(object);
        }
    }
    GameObject* target = mergeInParent ? parent : GameObject::Create(finalName, parent->GetTransform());
    LevelCombineMeshesHandler::CombineGameObjects(list, target, identicalObjects);
    target->SetName(finalName);
    // The sources can go only now that their meshes have been read. The parent is spared, as it is
    // the target when it is in the list.
    for (GameObject* object : list) {
        if (object != parent) {
            engine::Object::DestroyImmediate(object);
        }
    }
    objectsToCombine.clear();
}

void LevelController::CombineMeshes() {
    GameObject* root = parentLevelObject();
    // The result's name begins "Balance Nuts", which the prefix "Balance Nut Stationary" does not
    // match, so a second run does not pick it up.
    CombineChildMeshes(root, "Balance Nuts Stationary Combined", false, true, {"Balance Nut Stationary"});
    // Gathered before combining, because each combine destroys objects below the platform and
    // would upset a walk in progress.
    std::vector<GameObject*> platforms;
    Walk(root, true, [&](GameObject* object) {
        if (StartsWith(object->GetName(), "Balance Platform")) {
            platforms.push_back(object);
        }
    });
    for (GameObject* platform : platforms) {
        // Not treated as identical, so the platform and its nuts keep separate sub-meshes and
        // materials.
        CombineChildMeshes(platform, "Balance Platform Combined", true, false, {"Balance Nut Moving"});
    }
    CombineChildMeshes(root, "Conveyors Statics", false, true,
                       {"Conveyor Step Front", "Conveyor Step Back", "Conveyor Lid Front Left",
                        "Conveyor Lid Front Right", "Conveyor Lid Back Left", "Conveyor Lid Back Right"});
}

engine::FieldList<LevelController> LevelController::Fields() {
    using C = LevelController;
    // Lists the authored settings only; working state such as customMeshes, objectsToCombine and
    // bakeErrors is left out.
    return engine::FieldList<C>("LevelController")
        .Add("levelTheme", &C::levelTheme)
        .Add("collectableGroupsEnabledStates", &C::collectableGroupsEnabledStates)
        .Add("collectableGroupsTypes", &C::collectableGroupsTypes);
}

// Bakes the authored level in the current scene in place and returns its Level. Problems are
// logged as a warning and do not prevent the level from being returned.
Level* LevelController::LoadExistingLevel() {
    engine::Scene* scene = engine::Scene::Current();
    LevelController* controller = scene ? scene->FindObjectOfType<LevelController>() : nullptr;
    if (!controller) {
        engine::Log::Warning("[LevelController] No authored level in the scene to load");
        return nullptr;
    }
    // Fetched now because the controller is destroyed before the Level is read from the same
    // object.
    engine::GameObject* object = controller->GetGameObject();
    const std::string problems = controller->PrepareForGame();
    if (!problems.empty()) {
        engine::Log::Warning("[LevelController] The authored level baked with problems: ", problems);
    }
    engine::Object::DestroyImmediate(controller);
    return object->GetComponent<Level>();
}

} // namespace Vexa
