#include "devtools/playtest/PlaytestPrefabs.h"

#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/DebugRespawner.h"
#include "devtools/playtest/PlayTestController.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"

#include <utility>

namespace Vexa::PlaytestPrefabs {

namespace {
void RegisterMissing(const char* path, PrefabLibrary::Builder builder) {
    if (!PrefabLibrary::Exists(path)) {
        PrefabLibrary::Register(path, std::move(builder));
    }
}
} // namespace

void Register() {
    RegisterMissing(ResourceHandler::PLAYTEST_UI_PATH,
                    [](engine::GameObject& root) { PlayTestController::BuildPanel(root); });
    RegisterMissing(ResourceHandler::DEBUG_RESPAWNER_PATH,
                    [](engine::GameObject& root) { DebugRespawner::BuildPanel(root); });
    RegisterMissing(ResourceHandler::DEBUG_CONTROLLER_PATH, BuildDebugController);
}

void BuildDebugController(engine::GameObject& root) {
    // Stored inactive: the controller builds its machine when it wakes, from the settings of its scene.
    root.SetActive(false);
    root.AddComponent<DebugController>();
}

DebugController* LoadDebugController() {
    Register();
    DebugController* controller =
        LoadedComponent<DebugController>(ResourceHandler::LoadDebugController(), "play-test controller");
    if (controller != nullptr) {
        controller->GetGameObject()->SetActive(false); // a controller already in the scene waits as well
    }
    return controller;
}

} // namespace Vexa::PlaytestPrefabs
