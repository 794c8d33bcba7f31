#include "geometry/LevelBaker.h"

#include "geometry/LevelController.h"
#include "geometry/LevelMarkerItems.h"
#include "geometry/LevelStripItems.h"
#include "geometry/RuntimeParts.h"

#include "level/Level.h"
#include "level/LevelPrefabs.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <optional>
#include <string>
#include <vector>

namespace Vexa {

using engine::GameObject;

namespace {

/// Switches the authoring host on for one bake and restores what it found.
class AuthoringSession {
public:
    AuthoringSession() : wasEditing(AuthoringHost::editing) {
        LevelController::ResetShared();
        RuntimeParts::SetPartsPlaying(false);
    }
    ~AuthoringSession() {
        AuthoringHost::editing = wasEditing;
        RuntimeParts::SetPartsPlaying(true);
        LevelController::ResetShared();
    }

private:
    bool wasEditing;
};

} // namespace

LevelBaker::Result LevelBaker::BakeSource(std::string_view sourceText, const std::string& templateName) {
    Result result;
    std::shared_ptr<engine::Template> source = engine::Template::FromJson(sourceText, templateName);
    if (!source) {
        result.errors = "the source of " + templateName + " is not a level source";
        return result;
    }
    // Items stay asleep while the copy is made: they wake only once the root carries its name.
    AuthoringSession session;
    AuthoringHost::editing = false;
    GameObject* root = engine::Instantiate(source);
    if (!root) {
        result.errors = "the source of " + templateName + " does not instantiate";
        return result;
    }
    return BakeTree(*root, templateName);
}

LevelBaker::Result LevelBaker::BakeTree(GameObject& root, const std::string& templateName) {
    Result result;
    AuthoringSession session;
    root.SetName("LEVEL");
    AuthoringHost::editing = true;
    LevelController* controller = root.GetOrAddComponent<LevelController>();
    std::vector<engine::Ref<LevelItem>> items;
    for (LevelItem* item : root.GetComponentsInChildren<LevelItem>(true)) {
        items.emplace_back(item);
    }
    for (const auto& ref : items) {
        if (LevelItem* item = ref.Get()) {
            item->WakeUp();
        }
    }
    if (!controller->Refresh()) {
        result.errors = "the anchoring of " + templateName + " has a cycle";
    }
    const std::string bakeErrors = controller->PrepareForGame();
    if (!bakeErrors.empty()) {
        result.errors += (result.errors.empty() ? "" : "\n") + bakeErrors;
    }
    engine::Object::DestroyImmediate(controller);
    // A side mode's template carries its prefix, id and version (its records are filed under them); a career
    // template's ("013_v01", "bonus_004_v01") are the level manager's to set as it loads them.
    const std::optional<std::string> prefix = ResourceHandler::ExtractLevelPrefix(templateName);
    if (prefix && *prefix != "bonus") {
        if (Level* level = root.GetComponent<Level>()) {
            level->prefix = *prefix;
            level->id = ResourceHandler::ExtractLevelID(templateName);
            level->version = ResourceHandler::ExtractLevelVersion(templateName);
        }
    }
    root.SetName(templateName);
    result.templateText = engine::Template::ToJson(root);
    engine::Object::DestroyImmediate(&root);
    return result;
}

std::string LevelBaker::WriteSource(GameObject& root) {
    // Written from a copy so that the live tree keeps its generated objects.
    std::shared_ptr<engine::Template> captured = engine::Template::Capture(root);
    const bool wasEditing = AuthoringHost::editing;
    AuthoringHost::editing = false;
    GameObject* copy = engine::Instantiate(captured);
    AuthoringHost::editing = wasEditing;
    std::vector<GameObject*> generated;
    for (LevelItem* item : copy->GetComponentsInChildren<LevelItem>(true)) {
        for (GameObject* child : item->GetGameObject()->Children()) {
            generated.push_back(child);
        }
    }
    for (GameObject* child : copy->Children()) {
        if (child->GetName() == "Main Light") {
            generated.push_back(child);
        }
    }
    for (GameObject* object : generated) {
        engine::Object::DestroyImmediate(object);
    }
    // The run-time level on the root is the bake's output, not authored state.
    if (Level* runtimeLevel = copy->GetComponent<Level>()) {
        engine::Object::DestroyImmediate(runtimeLevel);
    }
    copy->SetName(root.GetName());
    std::string text = engine::Template::ToJson(*copy);
    engine::Object::DestroyImmediate(copy);
    return text;
}

} // namespace Vexa
