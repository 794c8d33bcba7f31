/*
 * Puts the splash and the entry controller into the scene and ties the run's summary to the
 * controller's state.
 */
#include "flow/GameEntry.h"

#include "core/GameConfig.h"
#include "flow/MainController.h"
#include "flow/SplashScreen.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Vexa {

void StartGame(const GameStartOptions& options) {
    if (options.developer) {
        // The option can only switch developer mode on; without it the flag keeps its value.
        GameConfig::developerMode = true;
    }
    engine::GameObject::Create("Splash")->AddComponent<SplashScreen>();
    engine::Ref<MainController> entry(MainController::CreateGameEntry());
    // The callback looks the controller up at each call and yields empty text once it is gone.
    engine::Application::SetSummarySuffix([entry]() {
        MainController* controller = entry.Get();
        return controller ? "state " + controller->CurrentStateName() : std::string();
    });
}

} // namespace Vexa
