#include "devtools/playtest/PlaytestScene.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/VexaTarget.h"
#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/PlaytestPrefabs.h"
#include "devtools/playtest/StateDebugGame.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/scene/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "flow/LevelLinks.h"
#include "level/Environment.h"
#include "level/Level.h"
#include "level/PointsPath.h"
#include "level/ResourceHandler.h"

#include <algorithm>
#include <charconv>

namespace Vexa {

namespace {

/// The world the play-test starts in (the panel's world row changes it).
constexpr int START_WORLD = 1;
/// The scene that replays races by id (on career level 1 until a race is loaded).
constexpr const char* REPLAY_SCENE = "playtest-replay";

/// Plays the level where nobody is at the screen (offscreen and headless runs): once the ball stands on its
/// start, one finger goes down low on the screen and drags the way a player would to roll the ball along the
/// course's camera path, a few points ahead of the nearest one, so the run starts with its opponents.
class PlaytestAutoplay : public engine::Behaviour {
public:
    engine::Ref<DebugController> controller;
    /// Drag per frame, pixels; points of the path the ball aims ahead of its nearest one.
    static constexpr float DRAG = 2.0f;
    static constexpr int AHEAD = 8;

    void Update() override {
        DebugController* c = controller.Get();
        Gameplay* ball = c != nullptr ? c->gameplay.Get() : nullptr;
        auto* state =
            c != nullptr && c->stateMachine ? dynamic_cast<StateDebugGame*>(c->stateMachine->CurrentState()) : nullptr;
        Level* level = state != nullptr ? state->CurrentLevel() : nullptr;
        CameraOperator* camera = ball != nullptr ? ball->GetCameraOperator() : nullptr;
        if (level == nullptr || camera == nullptr || !camera->theCamera || !ball->isActivated) {
            return;
        }
        const engine::Vector3 position = ball->GetVexaTarget()->position;
        engine::Vector3 aim = engine::Vector3::Forward();
        const auto paths = level->GetCameraPaths(engine::Space::World);
        if (!paths.empty() && !paths.front()->points.empty()) {
            const PointsPath& path = *paths.front();
            const int nearest = std::max(0, path.GetClosestPointIndex(position));
            const int target = std::min(static_cast<int>(path.points.size()) - 1, nearest + AHEAD);
            aim = path.points[static_cast<size_t>(target)] - position;
        }
        aim.y = 0.0f;
        engine::Transform* view = camera->theCamera->GetTransform();
        engine::Vector3 forward = view->Forward();
        forward.y = 0.0f;
        const engine::Vector2 drag(engine::Vector3::Dot(aim.Normalized(), view->Right()),
                                   engine::Vector3::Dot(aim.Normalized(), forward.Normalized()));
        const float w = static_cast<float>(engine::Input::ScreenWidth());
        const float h = static_cast<float>(engine::Input::ScreenHeight());
        engine::InputEvent event;
        event.id = FINGER;
        const bool nearEdge = finger.x < 0.1f * w || finger.x > 0.9f * w || finger.y > 0.6f * h || finger.y < 0.05f * h;
        if (!down || nearEdge) {
            if (down) {
                event.type = engine::InputEvent::Type::TouchUp;
                event.position = finger;
                engine::Input::State().Queue(event);
            }
            finger = {0.5f * w, 0.2f * h};
            event.type = engine::InputEvent::Type::TouchDown;
            down = true;
        } else {
            finger = finger + drag * DRAG;
            event.type = engine::InputEvent::Type::TouchMove;
        }
        event.position = finger;
        engine::Input::State().Queue(event);
    }

private:
    static constexpr int FINGER = 7;
    bool down = false;
    engine::Vector2 finger;
};

} // namespace

int PlaytestSceneLevel(const std::string& name) {
    if (name == "playtest" || name == REPLAY_SCENE) {
        return 1;
    }
    return SceneNameNumber(name, "playtest-");
}

int SceneNameNumber(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) {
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

bool BuildPlaytestScene(engine::Scene& scene, const std::string& name, bool autoplay) {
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

    DebugController* controller = PlaytestPrefabs::LoadDebugController(); // inactive: the settings first
    if (controller == nullptr) {
        return false; // the loader named the missing template
    }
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
    controller->GetGameObject()->SetActive(true);
    if (autoplay && name != REPLAY_SCENE) {
        scene.CreateGameObject(PLAYTEST_AUTOPLAY_OBJECT)->AddComponent<PlaytestAutoplay>()->controller = controller;
    }
    engine::Log::Info("[PlaytestScene] Play-testing career level ", levelID);
    return true;
}

} // namespace Vexa
