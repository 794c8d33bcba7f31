/*
 * Drives a composite course through the shared StateGameBase: the state holds the ball, the gates
 * and the spawn point, while this part holds the composite itself. Control starts with EnterBall
 * and Create, continues from the composite's loaded callback into StartCompositeRun and
 * AnnounceCompositeRun, and ends with DestroyRunLevel and ExitRun. The composite is kept as a
 * reference that may be empty, so methods using it fetch it and test it first. The gameplay
 * facade, the UI and the economy are treated the same way, and a missing one skips its own step.
 */
#include "modes/CompositeRun.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/InternetConnection.h"
#include "core/Localization.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "flow/StateGameBase.h"
#include "flow/run/RunHud.h"
#include "level/CompositeLevel.h"
#include "level/Environment.h"
#include "level/FinishGate.h"
#include "level/LevelManager.h"
#include "level/Portals.h"
#include "level/ResourceHandler.h"
#include "level/SoundEmitter.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/UI.h"

namespace Vexa {

CompositeRun::CompositeRun(StateGameBase& state) : state(state) {}

// The ball remembers the view that was current on entry, so ExitRun can undo the race state on
// that same view even if the state's current view has changed since.
void CompositeRun::EnterBall() {
    if (VexaTarget* ball = state.currentVexaTarget) {
        ball->inRace = true;
        ball->inRaceView = state.currentSphereView();
    }
}

// The returned composite still has to be filled by the caller. Both handlers are attached before
// it is handed over, so none of the caller's later work on it can raise an event unheard. The
// sound handler captures this object, which must therefore outlive the composite's events.
CompositeLevel* CompositeRun::Create(std::function<void()> onLoaded) {
    if (LevelManager* m = state.levelManager()) {
        m->UnloadAllLevels();
    }
    CompositeLevel* level = CompositeLevel::Create("CompositeLevel");
    currentLevel = level;
    level->OnLoaded.Add(std::move(onLoaded));
    level->OnSoundEmitterCreated.Add([this](SoundEmitter* emitter) { state.Level_OnSoundEmitterCreated(emitter); });
    return level;
}

void CompositeRun::StartCompositeRun() {
    Gameplay* g = state.gameplay();
    if (g != nullptr && g->GetCameraOperator() != nullptr) {
        // Null takes away paths set by an earlier level before the reset places the ball and
        // camera anew.
        g->GetCameraOperator()->SetCameraPaths(nullptr);
    }
    state.Reset();
    state.Start();
    // The push comes after Reset and Start, so it acts on a ball that already stands at the start
    // of a running course.
    if (g != nullptr) {
        g->PushSphereForward(START_PUSH);
    }
}

void CompositeRun::AnnounceCompositeRun() {
    RunHud::Notify(state.ui(), StateGameBase::Localised(&Localization::txtGo, "GO!"), StateGameBase::LABEL_YELLOW);
    if (CompositeLevel* level = currentLevel.Get()) {
        state.startSpawnPoint = level->GetStartSpawnPoint(engine::Space::World);
    }
    state.SetActiveListeners(true);
    if (UI* u = state.ui()) {
        u->HideTransitionScreen(0.5f, nullptr);
    }
    // A composite has no career id, so -1 is reported in its place.
    NoNetManager::SetCurrentLevel(-1);
}

void CompositeRun::BrakeAtFinish() {
    Gameplay* g = state.gameplay();
    CompositeLevel* level = currentLevel.Get();
    if (g != nullptr && level != nullptr) {
        // The offset is given in the finish point's own frame, and the identity rotation keeps its
        // heading. With an unturned finish at (0, 0, 50) the ball stops at (0, 0, 47); if the
        // finish is turned, the 3 metres turn with it.
        const OrientedPoint stop = level->GetFinishPoint().TransformOrientedPoint(
            OrientedPoint(engine::Vector3(0.0f, 0.0f, -FINISH_STOP_BACK), engine::Quaternion::Identity()));
        g->StopSphere(true, stop);
        g->SetCameraMode(static_cast<int>(CameraOperator::Mode::gameFinishPortals));
    }
}

void CompositeRun::ReleaseGates() {
    // Start gate first; the composite's own references are cleared so that its clean-up does not release again.
    for (engine::Ref<FinishGate>* gate : {&state.currentStartGate, &state.currentFinishGate}) {
        // An empty reference is skipped and each one is cleared after its release, so a second
        // call gives nothing back twice.
        if (*gate) {
            ResourceHandler::ReleaseFinishGate(gate->Get());
        }
        *gate = nullptr;
    }
    if (CompositeLevel* level = currentLevel.Get()) {
        level->gateStart = nullptr;
        level->gateFinish = nullptr;
    }
}

void CompositeRun::DeactivatePortals() {
    if (CompositeLevel* level = currentLevel.Get()) {
        // The list may hold null entries. Portals are switched off rather than destroyed, so the
        // list stays valid for the composite.
        for (EnvironmentPortal* portal : level->portals) {
            if (portal != nullptr) {
                portal->GetGameObject()->SetActive(false);
            }
        }
    }
}

// --- the run-level source ---

Level* CompositeRun::RunLevel() const {
    return currentLevel.Get();
}

int CompositeRun::RunLevelID() const {
    const CompositeLevel* level = currentLevel.Get();
    return level != nullptr ? level->id : -1;
}

// Without a composite the zero pose is returned, so callers get a usable value at any time.
OrientedPoint CompositeRun::StartPose() const {
    const CompositeLevel* level = currentLevel.Get();
    return level != nullptr ? level->GetStartSpawnPoint(engine::Space::World) : OrientedPoint::zero();
}

void CompositeRun::ResetRunLevel() {
    if (CompositeLevel* level = currentLevel.Get()) {
        level->SetEnablePhysics(true);
        level->ResetLevel();
        level->StartLevel();
    }
}

void CompositeRun::DestroyRunLevel() {
    // The gates go first, while the composite still exists and its two gate pointers can be
    // cleared. In the other order its clean-up would still see gates that belong to the pool.
    ReleaseGates();
    if (CompositeLevel* level = currentLevel.Get()) {
        level->Destroy();
    }
    currentLevel = nullptr;
}

void CompositeRun::ExitRun() {
    VexaTarget* ball = state.currentVexaTarget;
    if (ball != nullptr) {
        ball->inRace = false;
        // The place is set to 0 before the reference is dropped, since afterwards the view can no
        // longer be reached through the ball.
        if (VisualSphereView* view = ball->inRaceView.Get()) {
            view->SetPlayerPosition(0);
        }
        ball->inRaceView = nullptr;
    }
    if (UI* u = state.ui()) {
        RunHud::HideItems(false, {u->levelProgressDisplayPortals});
    }
    if (EnvironmentSetter* setter = EnvironmentSetter::instance()) {
        if (Economy* e = state.economy()) {
            setter->SetUpEnvironment(e->GetSelectedEnvironment());
        }
        Gameplay* g = state.gameplay();
        CameraOperator* camera = g != nullptr ? g->GetCameraOperator() : nullptr;
        // The snow is refreshed after the environment is chosen; a missing ball or camera is
        // passed on as null.
        setter->RefreshSnow(ball != nullptr ? ball->GetTransform() : nullptr,
                            camera != nullptr ? camera->theCamera.Get() : nullptr);
    }
}

} // namespace Vexa
