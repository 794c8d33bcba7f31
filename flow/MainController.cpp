/*
 * Runs the game scene's top-level life: Start builds the machine and its context, Update steps the
 * current state, and OnDestroy takes both down again. Saving runs beside it: RecordCommitter
 * writes at each end of frame, and the pause, focus and quit hooks save the preferences as well.
 */
#include "flow/MainController.h"

#include "core/Economy.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "core/StateRegistry.h"
#include "core/UserPrefs.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"

namespace Vexa {

MainController::MainController() = default;

// Defined here because the unique_ptr members need the complete SharedData and StateMachine types
// to delete them.
MainController::~MainController() = default;

MainController* MainController::CreateGameEntry() {
    return engine::GameObject::Create("MainController")->AddComponent<MainController>();
}

void MainController::Start() {
    if (engine::Application* application = engine::Application::Current()) {
        application->AddSystem(&committer);
    }
    stateMachine = std::make_unique<StateMachine>();
    shared = std::make_unique<SharedData>();
    StateMachine& m = *stateMachine;
    SharedData& s = *shared;
    // The states must be registered before ChangeState can enter Loading.
    StateRegistry::Populate(m, s);
    m.ChangeState(StateId::Loading);
}

void MainController::Update() {
    if (stateMachine) {
        stateMachine->Update();
    }
}

void MainController::OnApplicationPause(bool paused) {
    if (paused) {
        UserPrefs::Save();
    }
}

void MainController::OnApplicationFocus(bool focused) {
    if (!focused) {
        UserPrefs::Save();
    }
}

void MainController::OnApplicationQuit() {
    UserPrefs::Save();
}

void MainController::OnDestroy() {
    if (engine::Application* application = engine::Application::Current()) {
        // The application holds a raw pointer to a member of this object, so it is taken back
        // before the object goes.
        application->RemoveSystem(&committer);
    }
    // States leave (and unhook their handlers) before the context and the machine go.
    if (stateMachine && stateMachine->CurrentState()) {
        stateMachine->CurrentState()->Exit();
    }
    stateMachine.reset();
    shared.reset();
}

void MainController::RecordCommitter::OnEndOfFrame() {
    // The economy writes first, so CommitNow includes its record.
    if (owner.shared && owner.shared->economy) {
        owner.shared->economy->SaveIfChanged();
    }
    preferences.CommitNow();
}

std::string MainController::CurrentStateName() const {
    if (!stateMachine || !stateMachine->CurrentState()) {
        return {};
    }
    std::string name = StateMachine::TypeName(typeid(*stateMachine->CurrentState()));
    size_t dot = name.rfind('.');
    // "Vexa.StateMenu" gives "StateMenu"; a name without a dot is returned whole.
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

} // namespace Vexa
