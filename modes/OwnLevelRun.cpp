/*
 * Runs a single template level from loading to destruction, with the shared StateGameBase holding
 * gates, flags and spawn point. Enter copies the layout, loads and prepares the level and places
 * it; the level's loaded event then leads to CurrentLevel_OnLoaded, which starts the run. During
 * play the state calls back through the RunLevelSource methods, which pass each step on to the
 * optional ghosts. The world copies of the camera paths are lent to the camera by pointer, so they
 * must stay in place until ExitRun takes them back.
 */
#include "modes/OwnLevelRun.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereSoundController.h"
#include "core/InternetConnection.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/StateGameBase.h"
#include "flow/run/RunHud.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/ResourceHandler.h"
#include "modes/GhostRun.h"
#include "ui/CoinsDisplay.h"
#include "ui/HudButtons.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/UI.h"

namespace Vexa {

OwnLevelRun::OwnLevelRun(StateGameBase& state) : state(state) {}

OwnLevelRun::OwnLevelRun(StateGameBase& state, Hooks hooks) : state(state), hooks(std::move(hooks)) {}

bool OwnLevelRun::Exists(const Layout& layout) {
    return ResourceHandler::LevelExists(layout.id, layout.version, layout.prefix);
}

// Seen from the finish, the start pose is the one that would put the finish at the origin; the
// lift then raises both. With unturned points, a start at (0, 0, 0) and a finish at (0, -20, 300)
// give (0, 20, -300), lifted to (0, 120, -300), so the finish lands at (0, 100, 0).
OrientedPoint OwnLevelRun::FinishAboveOriginPose(const OrientedPoint& pointStart, const OrientedPoint& pointFinish) {
    OrientedPoint pose = pointFinish.InverseTransformOrientedPoint(pointStart);
    pose.position = pose.position + engine::Vector3::Up() * LEVEL_HEIGHT;
    return pose;
}

// The offset runs along the start's own forward axis: an unturned start at (0, 5, 10) with 2
// metres gives (0, 5, 12).
OrientedPoint OwnLevelRun::Ahead(const OrientedPoint& start, float metres) {
    return OrientedPoint(start.TransformPoint({0.0f, 0.0f, metres}), start.rotation);
}

std::string OwnLevelRun::LevelObjectName(const Layout& layout) {
    return "Single Level " + ResourceHandler::GetLevelResourceName(layout.id, layout.version, layout.prefix);
}

// --- entry ---

void OwnLevelRun::Enter(const Layout& entryLayout) {
    // A copy is kept because the loaded handler and the displays read the layout after this call
    // has returned.
    layout = entryLayout;
    if (LevelManager* m = state.levelManager()) {
        m->UnloadAllLevels();
    }
    // This keeps the id the template was loaded by, even where the level object itself is given -1
    // below.
    currentLevelID = layout.id;
    Level* level = ResourceHandler::LoadLevel(layout.id, layout.version, layout.prefix);
    if (level == nullptr) {
        engine::Log::Error("[", layout.logName, "] No level template ",
                           ResourceHandler::GetLevelResourceName(layout.id, layout.version, layout.prefix),
                           " to play; back to the menu");
        // The reference is cleared before Quit, so the way out finds no level to destroy.
        currentLevel = nullptr;
        state.Quit();
        return;
    }
    currentLevel = level;
    level->version = layout.version;
    if (layout.keepsTemplateID) {
        level->id = currentLevelID;
        if (level->prefix.empty()) {
            level->prefix = layout.prefix; // records are filed under the prefix the level is loaded by
        }
    } else {
        level->id = -1;
        level->GetGameObject()->SetName(LevelObjectName(layout));
    }
    level->OnSoundEmitterCreated.Add([this](SoundEmitter* emitter) { state.Level_OnSoundEmitterCreated(emitter); });
    // The loop goes over the addresses of the two members so that it can null them in the level,
    // leaving no pointer to a destroyed platform.
    for (engine::GameObject** platform : {&level->platformStart, &level->platformFinish}) {
        if (*platform != nullptr) {
            engine::Object::Destroy(*platform);
            *platform = nullptr;
        }
    }
    // Subscribed before PlaceLevel calls Init, so the event is heard however early the set-up
    // ends. The collectables are chosen before Init as well.
    level->OnLoaded.Add([this] { CurrentLevel_OnLoaded(); });
    level->PrepareActiveCollectableGroup(layout.collectableGroup, layout.collectable);
    if (layout.keepsKey) {
        level->PrepareActiveCollectableKey(0, 0);
    }
    PlaceLevel(*level);
    // Gates follow the placement because they take their parent and location from the level.
    if (state.Policy().gates) {
        PlaceGates(*level);
    }
}

// The last argument of Init selects the pivot: true places the level by its start point, false by
// its own origin. FinishAboveOrigin needs true, because its pose is worked out for the start.
void OwnLevelRun::PlaceLevel(Level& level) {
    switch (layout.placement) {
    case Placement::FinishAboveOrigin: {
        const OrientedPoint pose = FinishAboveOriginPose(level.pointStart, level.pointFinish);
        level.Init(pose.position, pose.rotation, true);
        break;
    }
    case Placement::OriginAtOrigin:
        level.Init(engine::Vector3::Zero(), engine::Quaternion::Identity(), false);
        break;
    case Placement::StartAtOrigin:
        level.Init(engine::Vector3::Zero(), engine::Quaternion::Identity(), true);
        break;
    }
}

void OwnLevelRun::PlaceGates(Level& level) {
    // Gives null when the pool has no gate, which leaves the state's reference empty and is
    // skipped on release.
    const auto place = [&level](float barrier, bool finish) -> FinishGate* {
        FinishGate* gate = ResourceHandler::GetFinishGate();
        if (gate == nullptr) {
            return nullptr;
        }
        gate->SetOpenBarrier(barrier);
        gate->SetTerrainLook(false, false, nullptr);
        gate->GetGameObject()->SetActive(true);
        // The parent is set first, since the position and rotation below are local to it. The gate
        // becomes a sibling of the level, not its child, so destroying the level does not destroy
        // the gate.
        gate->GetTransform()->SetParent(level.GetTransform()->GetParent());
        engine::Vector3 position;
        engine::Quaternion rotation;
        if (finish) {
            LevelManager::CalculateFinishGateLocation(&level, position, rotation);
        } else {
            LevelManager::CalculateStartGateLocation(&level, position, rotation);
        }
        gate->GetTransform()->SetLocalPositionAndRotation(position, rotation);
        return gate;
    };
    // The barrier value is 1 for the finish gate and 0 for the start gate.
    state.currentFinishGate = place(1.0f, true);
    state.currentStartGate = place(0.0f, false);
}

void OwnLevelRun::ReleaseGates() {
    for (engine::Ref<FinishGate>* gate : {&state.currentFinishGate, &state.currentStartGate}) {
        if (*gate) {
            ResourceHandler::ReleaseFinishGate(gate->Get());
        }
        *gate = nullptr;
    }
}

// --- the level loaded ---

void OwnLevelRun::CurrentLevel_OnLoaded() {
    Level* level = currentLevel.Get();
    // The event can arrive after the player has begun to leave; starting a run then would work
    // against the way out.
    if (level == nullptr || state.leaving) {
        return;
    }
    // The paths are copied by value, so the camera does not depend on the list the level returned.
    // The vector is filled completely before its address is handed over, as growing it later could
    // move the elements.
    worldCameraPaths.clear();
    for (const auto& path : level->GetCameraPaths(engine::Space::World)) {
        worldCameraPaths.push_back(*path);
    }
    Gameplay* g = state.gameplay();
    // The hook runs before Reset and Start, so ghosts loaded in it are already there when the run
    // resets and starts them.
    if (hooks.onLevelReady) {
        hooks.onLevelReady(*level);
    }
    if (g != nullptr && g->GetCameraOperator() != nullptr) {
        g->GetCameraOperator()->SetCameraPaths(&worldCameraPaths);
    }
    state.Reset();
    state.Start();
    if (g != nullptr) {
        g->PushSphereForward(START_PUSH);
    }
    if (hooks.showRunDisplays) {
        hooks.showRunDisplays();
    } else {
        ShowRunDisplays();
    }
    RunHud::Notify(state.ui(), StateGameBase::Localised(layout.startLabel, layout.startLabelFallback),
                   StateGameBase::LABEL_YELLOW);
    // The pitch factor is static and shared by all rolling sounds, so it outlasts this level until
    // ExitRun sets it back to 1.
    SphereSoundController::pitchScale = layout.rollingPitch;
    // This is the spawn point itself, without the START_AHEAD offset that StartPose adds.
    state.startSpawnPoint = state.ToWorld(level->GetStartSpawnPoint(engine::Space::Self));
    if (SoundController* sound = state.soundController()) {
        sound->OnSphereStartMoving();
    }
    // Handlers are bound after the reset, the start and the displays, so events raised by that
    // set-up do not reach them.
    state.SetActiveListeners(true);
    if (UI* u = state.ui()) {
        u->HideTransitionScreen(0.5f, nullptr);
    }
    NoNetManager::SetCurrentLevel(-1); // the mode's level carries no career id
}

void OwnLevelRun::ShowRunDisplays() {
    UI* u = state.ui();
    // The two flags are opposites, so one of the displays is in use at a time. They are set before
    // the UI test because the state holds them even without a UI.
    state.showingCoins = state.Policy().coinCounter;
    state.showingProgress = !state.showingCoins;
    if (u == nullptr) {
        return;
    }
    if (state.showingProgress && u->levelProgressDisplay != nullptr) {
        RunHud::ShowItem(u->levelProgressDisplay);
        u->levelProgressDisplay->ResetProgress();
        u->levelProgressDisplay->SetLabel("", StateGameBase::LABEL_WHITE);
    }
    if (state.showingProgress) {
        RunHud::ShowItem(u->buttonGameExit);
    } else {
        RunHud::HideItems(true, {u->levelProgressDisplay, u->buttonGameExit});
    }
    if (state.showingCoins && u->levelCoinsDisplay != nullptr) {
        RunHud::ShowItem(u->levelCoinsDisplay);
        u->levelCoinsDisplay->HideMultiplier();
        u->levelCoinsDisplay->SetValue(0);
    }
}

// --- the run on the level ---

void OwnLevelRun::ResetRunLevel() {
    // Collectables, keys and physics are set before ResetLevel and StartLevel, so the level starts
    // with them in place. The ghosts are reset last and begin again in RunLevelStarted.
    if (Level* level = currentLevel.Get()) {
        level->SetActiveCollectables(true);
        level->SetActiveCollectableKeys(false); // no key can be taken in a single-level mode
        level->SetEnablePhysics(true);
        level->ResetLevel();
        level->StartLevel();
    }
    if (hooks.ghosts != nullptr) {
        hooks.ghosts->Reset();
    }
}

void OwnLevelRun::RunLevelStarted() {
    if (hooks.ghosts != nullptr) {
        hooks.ghosts->Start();
    }
}

void OwnLevelRun::PauseRunLevel(bool paused) {
    if (hooks.ghosts != nullptr) {
        hooks.ghosts->Pause(paused);
    }
}

OrientedPoint OwnLevelRun::StartPose() const {
    const Level* level = currentLevel.Get();
    if (level == nullptr) {
        return OrientedPoint::zero();
    }
    // The offset is applied in the level's own space and the result is then converted, so the ball
    // starts ahead along the level's heading wherever the level was placed.
    return state.ToWorld(Ahead(level->GetStartSpawnPoint(engine::Space::Self), START_AHEAD));
}

void OwnLevelRun::AfterFall() {
    Gameplay* g = state.gameplay();
    if (state.Policy().restartOnFall) {
        // The source is set before RestartRun, so it already names a death when the restart runs.
        state.runStartSource = StateGameBase::RunStartSource::RestartDeath;
        state.RestartRun(false);
        if (g != nullptr) {
            g->PushSphereForward(START_PUSH);
        }
    } else if (g != nullptr) {
        g->Respawn(RESPAWN_CAMERA_OFFSET);
    }
    // Cleared after either outcome, so a press of the respawn button counts for one fall and not
    // for the next.
    state.respawns.userUsedUIRespawnButton = false;
}

// --- the way out ---

void OwnLevelRun::DestroyRunLevel() {
    // Destroying the level first is possible here because the gates hang beside it and are held by
    // the state's references.
    if (Level* level = currentLevel.Get()) {
        level->Destroy();
    }
    currentLevel = nullptr;
    ReleaseGates();
}

void OwnLevelRun::ExitRun() {
    if (Gameplay* g = state.gameplay()) {
        if (CameraOperator* camera = g->GetCameraOperator()) {
            camera->SetCameraPaths(nullptr); // the copies die with this run's level
        }
    }
    // Emptied after the camera has let go of the pointer; the other order would leave it reading
    // destroyed paths.
    worldCameraPaths.clear();
    SphereSoundController::pitchScale = 1.0f;
    if (hooks.ghosts != nullptr) {
        hooks.ghosts->Exit();
    }
}

} // namespace Vexa
