/*
 * Runs the play-test's start-up as a queue of steps. Enter fills the queue, Update starts the next
 * step once currentLoaded is true, and a step sets that flag again through OnResourceLoaded. Later
 * steps build on earlier ones, so their order matters: sounds and recording read the gameplay that
 * the third step put in the controller, and the backend step reads the panel that the UI step put
 * in the shared data.
 */
#include "devtools/playtest/StateDebugLoading.h"

#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/Localization.h"
#include "core/MediatorManager.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "core/UserPrefs.h"
#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/DebugRespawner.h"
#include "devtools/playtest/DebugRunSupport.h"
#include "devtools/playtest/PlayRecordPanel.h"
#include "devtools/playtest/PlayTestController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "flow/LevelLinks.h"
#include "races/backend/Backend.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecorder.h"
#include "services/SessionManager.h"

namespace Vexa {

StateDebugLoading::StateDebugLoading(StateMachine& stateMachine, SharedData& shared, DebugController& controller,
                                     VexaSphereModels debugModel, VisualSphereView* customSphereView)
    : BaseState(stateMachine, shared), debugModel(debugModel), customSphereView(customSphereView),
      controller(controller) {}

void StateDebugLoading::Enter() {
    loaders = {[](StateDebugLoading& s) { s.LoadGenerics(); },  [](StateDebugLoading& s) { s.LoadBallViews(); },
               [](StateDebugLoading& s) { s.LoadGameplay(); },  [](StateDebugLoading& s) { s.LoadSounds(); },
               [](StateDebugLoading& s) { s.LoadUI(); },        [](StateDebugLoading& s) { s.LoadManagers(); },
               [](StateDebugLoading& s) { s.LoadRespawner(); }, [](StateDebugLoading& s) { s.LoadGameRecording(); },
               [](StateDebugLoading& s) { s.LoadBackend(); },   [](StateDebugLoading& s) { s.LoadLevelsCommon(); }};
    currentLoaded = true;
    currentIndex = 0;
}

void StateDebugLoading::Update() {
    if (!currentLoaded) {
        return;
    }
    // With ten loaders the index runs from 0 to 9 while steps start; the Update that finds 10
    // here, after the tenth step has reported, changes the state.
    if (currentIndex >= static_cast<int>(loaders.size())) {
        stateMachine.ChangeState(DebugController::GAME);
        return;
    }
    // Lowered before the step is called, because a step may report completion before it returns;
    // lowering it afterwards would wipe out that report and loading would stall.
    currentLoaded = false;
    const Loader step = loaders[static_cast<size_t>(currentIndex)];
    ++currentIndex;
    step(*this);
}

void StateDebugLoading::OnResourceLoaded() {
    if (stopWaiting) {
        // Moved to a local and cleared before the call, so the function being run stays alive to
        // its end and a second report finds nothing left to stop.
        auto stop = std::move(stopWaiting);
        stopWaiting = nullptr;
        stop();
    }
    currentLoaded = true;
}

void StateDebugLoading::LoadGenerics() {
    UserPrefs::Init();
    if (Dromel::SessionManager::Instance() == nullptr) {
        Dromel::SessionManager::Create();
    }
    Localization::Load();
    OnResourceLoaded();
}

void StateDebugLoading::LoadBallViews() {
    shared.SetVisualSphereViewManager(std::make_shared<SphereManager>());
    OnResourceLoaded();
}

// Does not report completion itself: OnResourceLoaded goes along as the callback, and until it
// runs Update returns early each frame.
void StateDebugLoading::LoadGameplay() {
    // Without a rig (it logged why) loading waits here, as it does for a rig that never reports.
    controller.gameplay = DebugRun::LoadGameplay(
        debugModel, customSphereView.Get(), [this] { OnResourceLoaded(); }, stopWaiting);
}

void StateDebugLoading::LoadSounds() {
    SoundController* sound = SoundController::Init();
    if (Gameplay* gameplay = controller.gameplay.Get()) {
        sound->SetVexaTarget(gameplay->GetVexaTarget());
    }
    controller.soundController = sound;
    OnResourceLoaded();
}

void StateDebugLoading::LoadUI() {
    // Looked up before Load, since afterwards a newly made panel could be found as well and the
    // two cases could not be told apart.
    const bool inScene = engine::GameObject::Find(PlayTestController::OBJECT_NAME) != nullptr;
    PlayTestController* panel = PlayTestController::Load();
    // A new panel shows its race-replay row only in a scene set up to replay races.
    if (PlayRecordPanel* row = panel != nullptr && !inScene ? panel->playRecordPanel.Get() : nullptr) {
        row->GetGameObject()->SetActive(controller.showPlayRecordPanel);
    }
    shared.SetPlaytestUI(panel);
    OnResourceLoaded();
}

void StateDebugLoading::LoadManagers() {
    shared.SetMediatorManager(MediatorManager::Create());
    OnResourceLoaded();
}

void StateDebugLoading::LoadRespawner() {
    if (DebugRespawner* respawner = DebugRespawner::LoadOrCreate()) {
        respawner->SetSharedData(&shared);
        controller.respawner = respawner;
    }
    OnResourceLoaded();
}

void StateDebugLoading::LoadGameRecording() {
    DebugRun::LoadGameRecording(shared, controller.gameplay.Get());
    OnResourceLoaded();
}

void StateDebugLoading::LoadBackend() {
    Backend* backend = Backend::Load();
    // A missing backend is logged but the step still completes, so the game state is reached with
    // no backend set by this step.
    if (backend == nullptr) {
        engine::Log::Error("Failed to load backend");
    } else {
        if (PlayTestController* panel = shared.playtestUI.Get()) {
            backend->loadingIndicator = panel->loadingIndicator;
        }
        shared.SetBackend(backend);
    }
    OnResourceLoaded();
}

void StateDebugLoading::LoadLevelsCommon() {
    OnResourceLoaded();
}

} // namespace Vexa
