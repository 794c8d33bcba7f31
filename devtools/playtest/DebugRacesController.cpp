/*
 * Starts the composer's two-state machine on a shared context and provides the trigger that
 * reports a ball reaching an alternative start. Awake builds the machine and enters loading,
 * Update drives it each frame, and OnDestroy leaves the game state if it is current. Start points
 * know nothing of the controller: they report through one static handler.
 */
#include "devtools/playtest/DebugRacesController.h"

#include "core/GameConfig.h"
#include "devtools/playtest/StateDebugRaces.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"

#include <typeinfo>

namespace Vexa {

namespace {

bool IsDefinedModel(VexaSphereModels model) {
    const auto value = static_cast<int32_t>(model);
    // none itself is refused and Earth is the last value accepted.
    return value > static_cast<int32_t>(VexaSphereModels::none) &&
           value <= static_cast<int32_t>(VexaSphereModels::Earth);
}

} // namespace

void DebugRacesController::RegisterTemplate() {
    PrefabLibrary::Register(ResourceHandler::DEBUG_RACES_CONTROLLER_PATH, [](engine::GameObject& root) {
        root.AddComponent<DebugRacesController>()->showRecording = true;
    });
}

void DebugRacesController::Awake() {
    instance = this;
    // Checked before the states are built, because the loading state is handed the model in its
    // constructor.
    if (!IsDefinedModel(debugModel)) {
        debugModel = VexaSphereModels::OldBall;
    }
    stateMachine = std::make_unique<StateMachine>();
    shared = std::make_unique<SharedData>();
    stateMachine->AddState(LOADING,
                           std::make_shared<StateDebugRacesLoading>(*stateMachine, *shared, *this, debugModel));
    stateMachine->AddState(GAME, std::make_shared<StateDebugRacesGame>(*stateMachine, *shared, *this));
    stateMachine->ChangeState(LOADING);
}

void DebugRacesController::Update() {
    if (!stateMachine) {
        return;
    }
    stateMachine->Update();
    // Read after the update, which may have changed the state; typeid on the dereferenced pointer
    // names the concrete class, not IState.
    if (IState* state = stateMachine->CurrentState()) {
        currentState = StateMachine::TypeName(typeid(*state));
    }
}

void DebugRacesController::OnDestroy() {
    // The game state's handlers sit on objects that outlive the controller (the rig, static events).
    if (stateMachine != nullptr && stateMachine->IsCurrent(GAME)) {
        stateMachine->CurrentState()->Exit();
    }
    // A controller that has since been replaced as instance must not clear its successor's
    // reference.
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

// --- the start point ---

DebugRacesStartPoint* DebugRacesStartPoint::Create(engine::GameObject* parent, int index,
                                                   engine::Vector3 localPosition) {
    engine::GameObject* object =
        engine::GameObject::Create("DebugRacesStartPoint " + std::to_string(index), parent->GetTransform());
    // Inactive until the collider, index and label are set, so the trigger never goes live half
    // configured.
    object->SetActive(false);
    object->GetTransform()->SetLocalPosition(localPosition);
    auto* box = object->AddComponent<engine::BoxCollider>();
    // Across a race track and tall enough for a bouncing ball.
    box->SetSize({12.0f, 6.0f, 1.0f});
    // With a height of 6 centred at 2, the box spans from 1 below the start point to 5 above it.
    box->SetCenter({0.0f, 2.0f, 0.0f});
    box->SetTrigger(true);
    auto* point = object->AddComponent<DebugRacesStartPoint>();
    point->index = index;
    point->label = std::to_string(index);
    object->SetActive(true);
    return point;
}

void DebugRacesStartPoint::Awake() {
    IsActive = true;
}

void DebugRacesStartPoint::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject()->GetLayer() == Layers::VexaSphere() && OnDebugRacesStartPointReached) {
        OnDebugRacesStartPointReached(this);
    }
}

} // namespace Vexa
