/*
 * Builds a state machine and a shared context of its own on Awake, enters the loading state and
 * steps the machine once per Update. Both states are handed the machine, the context and this
 * controller by reference.
 */
#include "devtools/playtest/DebugController.h"

#include "devtools/playtest/StateDebugGame.h"
#include "devtools/playtest/StateDebugLoading.h"
#include "engine/scene/Scene.h"
#include "races/records/GameRecordPlayer.h"

#include <typeinfo>

namespace Vexa {

namespace {

// Accepts the integer range from none to Earth, both included. Awake turns a value outside it into
// none before the loading state receives the model.
bool IsDefinedModel(VexaSphereModels model) {
    const auto value = static_cast<int32_t>(model);
    return value >= static_cast<int32_t>(VexaSphereModels::none) &&
           value <= static_cast<int32_t>(VexaSphereModels::Earth);
}

} // namespace

DebugController* DebugController::Find() {
    engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->FindObjectOfType<DebugController>(true) : nullptr;
}

void DebugController::Awake() {
    if (!IsDefinedModel(debugModel)) {
        debugModel = VexaSphereModels::none;
    }
    stateMachine = std::make_unique<StateMachine>();
    shared = std::make_unique<SharedData>();
    stateMachine->AddState(LOADING, std::make_shared<StateDebugLoading>(*stateMachine, *shared, *this, debugModel,
                                                                        customSphereView.Get()));
    stateMachine->AddState(GAME, std::make_shared<StateDebugGame>(*stateMachine, *shared, *this));
    stateMachine->ChangeState(LOADING);
}

void DebugController::Update() {
    if (!stateMachine) {
        return;
    }
    stateMachine->Update();
    // Read after the step, so a state change made during it already shows here.
    if (IState* state = stateMachine->CurrentState()) {
        currentState = StateMachine::TypeName(typeid(*state));
    }
}

void DebugController::OnDestroy() {
    // The game state's handlers are bound to objects that outlive this controller (the rig, static events).
    if (stateMachine != nullptr && stateMachine->IsCurrent(GAME)) {
        stateMachine->CurrentState()->Exit();
    }
}

} // namespace Vexa
