/*
 * Turns a scene name into a race segment and builds a playable scene around it. The name is parsed
 * first, and an id of 0 ends the build before any global state is touched. After that the scene is
 * made current, the level is loaded and labelled, and a controller is created inactive, configured
 * and switched on.
 */
#include "devtools/playtest/RacesComposer.h"

#include "devtools/playtest/DebugRacesController.h"
#include "devtools/playtest/DebugRacesUI.h"
#include "devtools/playtest/PlaytestScene.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "flow/LevelLinks.h"
#include "level/Environment.h"
#include "level/Level.h"
#include "level/ResourceHandler.h"
#include "races/ml/RacesRules.h"

namespace Vexa {

namespace {

constexpr const char* SCENE = "races-composer";
constexpr int START_WORLD = 1;

} // namespace

std::pair<int, std::string> RacesComposerSceneSegment(const std::string& name) {
    if (name == SCENE) {
        return {RacesRules::START_ID, RacesRules::START_PREFIX};
    }
    // The plain name was handled above, so this is for numbered names: "races-composer-7" gives 7,
    // and a name without a positive number gives 0 and is refused.
    const int id = SceneNameNumber(name, std::string(SCENE) + "-");
    if (id <= 0) {
        return {0, ""};
    }
    return {id, RacesRules::SEGMENT_PREFIX};
}

bool IsRacesComposerScene(const std::string& name) {
    return RacesComposerSceneSegment(name).first > 0;
}

bool BuildRacesComposerScene(engine::Scene& scene, const std::string& name) {
    const auto [id, prefix] = RacesComposerSceneSegment(name);
    if (id <= 0) {
        return false;
    }
    engine::Scene::SetCurrent(&scene);
    ResourceHandler::ResetPools();
    InstallLevelLinks();
    EnvironmentSetter::instance()->SetUpEnvironment(START_WORLD);
    constexpr int SEGMENT_VERSION = 2;
    // The start segment carries its own version constant, while numbered segments use version 2.
    const int version = prefix == RacesRules::START_PREFIX ? RacesRules::START_VERSION : SEGMENT_VERSION;
    Level* level = ResourceHandler::LoadLevel(id, version, prefix);
    if (level == nullptr) {
        return false; // the loader named the missing template
    }
    // Labels the level with the same three values it was loaded by, so code that holds just the
    // level can tell its segment.
    level->id = id;
    level->version = version;
    level->prefix = prefix;

    engine::GameObject* object = scene.CreateGameObject("DebugRacesController");
    object->SetActive(false); // the settings first, then its creation hook
    auto* controller = object->AddComponent<DebugRacesController>();
    controller->debugModel = VexaSphereModels::OldBall;
    controller->environment = START_WORLD;
    controller->showRecording = true;
    controller->segmentVersion = SEGMENT_VERSION;
    object->SetActive(true);
    engine::Log::Info("[RacesComposer] Composing on ", ResourceHandler::GetLevelResourceName(id, version, prefix));
    return true;
}

void RegisterRacesComposerTemplates() {
    DebugRacesUI::RegisterTemplate();
    DebugRacesController::RegisterTemplate();
}

} // namespace Vexa
