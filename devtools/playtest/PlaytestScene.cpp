#include "devtools/playtest/PlaytestScene.h"

#include "devtools/playtest/DebugController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "flow/LevelLinks.h"
#include "level/Environment.h"
#include "level/Level.h"
#include "level/ResourceHandler.h"

#include <charconv>

namespace Vexa {

namespace {

/// The world the play-test starts in (the panel's world row changes it).
constexpr int START_WORLD = 1;
/// The scene that replays races by id (on career level 1 until a race is loaded).
constexpr const char* REPLAY_SCENE = "playtest-replay";

} // namespace

int PlaytestSceneLevel(const std::string& name) {
    if (name == "playtest" || name == REPLAY_SCENE) {
        return 1;
    }
    constexpr std::string_view prefix = "playtest-";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
        return 0;
    }
    int id = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, id);
    return error == std::errc() && end == last && id > 0 ? id : 0;
}

bool IsPlaytestScene(const std::string& name) {
    return PlaytestSceneLevel(name) > 0;
}

bool BuildPlaytestScene(engine::Scene& scene, const std::string& name) {
    const int levelID = PlaytestSceneLevel(name);
    if (levelID <= 0) {
        return false;
    }
    engine::Scene::SetCurrent(&scene);
    ResourceHandler::ResetPools();
    InstallLevelLinks();
    EnvironmentSetter::instance()->SetUpEnvironment(START_WORLD);
    Level* level = ResourceHandler::LoadLevel(levelID, 1, "");
    if (level == nullptr) {
        return false; // the loader named the missing template
    }
    level->id = levelID;
    level->version = 1;
    level->prefix.clear();

    engine::GameObject* object = scene.CreateGameObject("DebugController");
    object->SetActive(false); // the settings first, then its creation hook
    auto* controller = object->AddComponent<DebugController>();
    controller->debugModel = VexaSphereModels::Tolvin;
    controller->environment = START_WORLD;
    if (name == REPLAY_SCENE) {
        controller->showPlayRecordPanel = true;
    } else {
        controller->debugIsGhost = true;
        controller->showRecording = true;
        controller->loadAllAvailableOpponents = true;
        controller->randomOpponentsName = true;
        controller->mlAgentsCount = 4;
        controller->mlAgentsHandicap = 0.5f;
    }
    object->SetActive(true);
    engine::Log::Info("[PlaytestScene] Play-testing career level ", levelID);
    return true;
}

} // namespace Vexa
