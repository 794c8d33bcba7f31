/*
 * Plays one level template from entry to exit for a mode built on the common run base. Enter loads
 * the template, attaches its handlers and places it with its gates; the run itself begins only
 * when the level reports that it has loaded, and that handler resets, starts and pushes the ball
 * off before the screen is uncovered. The policy decides along the way whether gates are placed,
 * which displays show and whether a fall respawns the ball or restarts the run. The level, the
 * gates and the camera path copies are shared between these steps, and each has to be let go again
 * on the way out.
 */
#include "modes/StateGameSingleLevel.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereSoundController.h"
#include "core/Economy.h"
#include "core/InternetConnection.h"
#include "core/Localization.h"
#include "core/SharedData.h"
#include "core/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/MediatorGameFinish.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/ResourceHandler.h"
#include "services/AnalyticsController.h"
#include "ui/CoinsDisplay.h"
#include "ui/HudButtons.h"
#include "ui/InGameSpheres.h"
#include "ui/StarsDisplay.h"
#include "ui/LevelProgressDisplay.h"
#include "ui/UI.h"

namespace Vexa {

StateGameSingleLevel::StateGameSingleLevel(StateMachine& stateMachine, SharedData& shared)
    : StateGameBase(stateMachine, shared) {}

// Fields not set here keep the RunPolicy defaults, including gates, coinCounter and restartOnFall,
// which the code below reads.
StateGameBase::RunPolicy StateGameSingleLevel::Policy() const {
    RunPolicy p;
    p.roulette = true;
    p.exitButton = true;
    return p;
}

bool StateGameSingleLevel::IsPlayable() const {
    // Asks for the same id, version and prefix that Enter loads by. Keep the two in step, or the
    // mode could be offered and then fall straight back to the menu.
    return ResourceHandler::LevelExists(ChooseLevelID(), LevelVersion(), LevelPrefix());
}

void StateGameSingleLevel::PrepareCollectables(Level& level) {
    level.PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
}

std::string StateGameSingleLevel::StartLabel() const {
    return Localised(&Localization::txtGo, "GO!");
}

void StateGameSingleLevel::LogChallengeStart() {
    Economy* e = economy();
    auto* a = AnalyticsController::Instance();
    if (e != nullptr && a != nullptr) {
        // The event carries the challenge about to be played: with 4 as the last one, it reports
        // 5.
        a->LogCLStart(e->GetLastChallengeLevel() + 1, e->GetLastUnlockedLevel(), e->GetLives(), e->GetSelectedSphere());
    }
}

// --- enter, exit ---

void StateGameSingleLevel::Enter() {
    StateGameBase::Enter();
    BeginRun(static_cast<int>(CameraOperator::Mode::gameStart));
    ShowModeHud();
    // Clears the manager's levels before the mode's own level is loaded.
    if (LevelManager* m = levelManager()) {
        m->UnloadAllLevels();
    }

    currentLevelID = ChooseLevelID();
    const std::string prefix = LevelPrefix();
    const int version = LevelVersion();
    Level* level = ResourceHandler::LoadLevel(currentLevelID, version, prefix);
    if (level == nullptr) {
        // The content has no such template: nothing was taken or granted yet, so the way back loses nothing.
        engine::Log::Error("[", LogName(), "] No level template ",
                           ResourceHandler::GetLevelResourceName(currentLevelID, version, prefix),
                           " to play; back to the menu");
        // With no level held, a later DestroyRunLevel has nothing to destroy, and the return keeps
        // handlers and placement from touching null.
        currentLevel = nullptr;
        Quit();
        return;
    }
    currentLevel = level;
    level->version = version;
    NameLevel(*level);
    level->OnSoundEmitterCreated.Add([this](SoundEmitter* emitter) { Level_OnSoundEmitterCreated(emitter); });
    // Walks the addresses of the two members, so that the level's own pointers are nulled and not
    // just local copies; nothing can then follow them to a destroyed platform.
    for (engine::GameObject** platform : {&level->platformStart, &level->platformFinish}) {
        if (*platform != nullptr) {
            engine::Object::Destroy(*platform);
            *platform = nullptr;
        }
    }
    // Attached before PlaceLevel calls Init, so the load is heard even if it completes inside that
    // call.
    level->OnLoaded.Add([this] { CurrentLevel_OnLoaded(); });
    PrepareCollectables(*level);
    PlaceLevel(*level);
    if (Policy().gates) {
        PlaceGates(*level);
    }
}

void StateGameSingleLevel::NameLevel(Level& level) {
    // The level itself gives up its id; the template's real number stays in currentLevelID, from
    // which the object name is built.
    level.id = -1;
    level.GetGameObject()->SetName(
        "Single Level " + ResourceHandler::GetLevelResourceName(currentLevelID, LevelVersion(), LevelPrefix()));
}

void StateGameSingleLevel::PlaceLevel(Level& level) {
    // The start pose seen from the finish point, lifted: with the start as pivot this puts the finish point at
    // LEVEL_HEIGHT above the origin, facing the world's forward axis.
    OrientedPoint pose = level.pointFinish.InverseTransformOrientedPoint(level.pointStart);
    // Example without rotation: start at (0, 0, 0) and finish at (0, -20, 100) give a start pose
    // of (0, 20, -100). Lifted by LEVEL_HEIGHT, the finish lands at (0, LEVEL_HEIGHT, 0).
    pose.position = pose.position + engine::Vector3::Up() * LEVEL_HEIGHT;
    level.Init(pose.position, pose.rotation, true);
}

void StateGameSingleLevel::PlaceGates(Level& level) {
    const auto place = [&level](float barrier, bool finish) -> FinishGate* {
        FinishGate* gate = ResourceHandler::GetFinishGate();
        if (gate == nullptr) {
            return nullptr;
        }
        gate->SetOpenBarrier(barrier);
        gate->SetTerrainLook(false, false, nullptr);
        gate->GetGameObject()->SetActive(true);
        // The gate becomes the level's sibling, not its child, so destroying the level does not
        // take it along. The parent is set before the local pose below, which is measured against
        // it.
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
    currentFinishGate = place(1.0f, true);
    currentStartGate = place(0.0f, false);
}

void StateGameSingleLevel::ReleaseGates() {
    // Each reference is emptied after its gate is handed back, so a second call releases nothing
    // twice.
    for (engine::Ref<FinishGate>* gate : {&currentFinishGate, &currentStartGate}) {
        if (*gate) {
            ResourceHandler::ReleaseFinishGate(gate->Get());
        }
        *gate = nullptr;
    }
}

void StateGameSingleLevel::OnExit() {
    coinsCountTween.Kill();
    if (Gameplay* g = gameplay()) {
        if (CameraOperator* camera = g->GetCameraOperator()) {
            camera->SetCameraPaths(nullptr); // the copies die with this run's level
        }
    }
    // Cleared only after the camera has dropped its pointer to this vector.
    worldCameraPaths.clear();
    // The pitch factor is static, so without this the next mode would inherit this level's pitch.
    SphereSoundController::pitchScale = 1.0f;
}

// --- level loaded, reset ---

void StateGameSingleLevel::CurrentLevel_OnLoaded() {
    Level* level = currentLevel.Get();
    // The load can finish after the mode has begun to leave; starting a run then would work on a
    // level about to go.
    if (level == nullptr || leaving) {
        return;
    }
    worldCameraPaths.clear();
    for (const auto& path : level->GetCameraPaths(engine::Space::World)) {
        // Copied by value, because the camera is handed the address of this vector below and keeps
        // reading it during the run.
        worldCameraPaths.push_back(*path);
    }
    Gameplay* g = gameplay();
    OnLevelReady(*level);
    if (g != nullptr && g->GetCameraOperator() != nullptr) {
        g->GetCameraOperator()->SetCameraPaths(&worldCameraPaths);
    }
    // The push comes after the reset and the start, so that neither can undo it.
    Reset();
    Start();
    if (g != nullptr) {
        g->PushSphereForward(START_PUSH);
    }
    ShowRunDisplays();
    Notify(StartLabel(), LABEL_YELLOW);
    SphereSoundController::pitchScale = RollingPitch();
    // This is the plain spawnpoint; StartPose lies START_AHEAD further on.
    startSpawnPoint = ToWorld(level->GetStartSpawnPoint(engine::Space::Self));
    if (SoundController* sound = soundController()) {
        sound->OnSphereStartMoving();
    }
    SetActiveListeners(true);
    if (UI* u = ui()) {
        u->HideTransitionScreen(0.5f, nullptr);
    }
    NoNetManager::SetCurrentLevel(-1); // the mode's level carries no career id
}

void StateGameSingleLevel::ShowRunDisplays() {
    UI* u = ui();
    showingCoins = Policy().coinCounter;
    // The two displays exclude each other: a coin mode hides the progress bar and the exit button
    // together, any other mode shows both.
    showingProgress = !showingCoins;
    if (u != nullptr) {
        if (showingProgress && u->levelProgressDisplay != nullptr) {
            ShowItem(u->levelProgressDisplay);
            u->levelProgressDisplay->ResetProgress();
            u->levelProgressDisplay->SetLabel("", LABEL_WHITE);
        }
        if (showingProgress) {
            ShowItem(u->buttonGameExit);
        } else {
            HideItems(true, {u->levelProgressDisplay, u->buttonGameExit});
        }
        if (showingCoins && u->levelCoinsDisplay != nullptr) {
            ShowItem(u->levelCoinsDisplay);
            u->levelCoinsDisplay->HideMultiplier();
            u->levelCoinsDisplay->SetValue(0);
        }
    }
}

void StateGameSingleLevel::ResetRunLevel() {
    if (Level* level = currentLevel.Get()) {
        level->SetActiveCollectables(true);
        // Follows the call that activates the collectables, so that it has the last word on the
        // keys.
        level->SetActiveCollectableKeys(false); // no key can be taken in a single-level mode
        level->SetEnablePhysics(true);
        level->ResetLevel();
        level->StartLevel();
    }
}

OrientedPoint StateGameSingleLevel::StartPose() const {
    const Level* level = currentLevel.Get();
    if (level == nullptr) {
        return OrientedPoint::zero();
    }
    const OrientedPoint start = level->GetStartSpawnPoint(engine::Space::Self);
    // The offset is taken in the spawnpoint's own frame: START_AHEAD runs along its forward axis,
    // however it is turned, before the pose goes to world space.
    return ToWorld(OrientedPoint(start.TransformPoint({0.0f, 0.0f, START_AHEAD}), start.rotation));
}

// --- falls ---

void StateGameSingleLevel::OnFall() {
    CountFall();
    Gameplay* g = gameplay();
    if (Policy().restartOnFall) {
        // Set before the restart, so that code reading it during the restart already sees a death
        // as the cause.
        runStartSource = RunStartSource::RestartDeath;
        RestartRun(false);
        if (g != nullptr) {
            g->PushSphereForward(START_PUSH);
        }
    } else if (g != nullptr) {
        g->Respawn(5.0f);
    }
    // Cleared on both paths, so a use of the respawn button counts for this fall and not for the
    // next.
    respawns.userUsedUIRespawnButton = false;
}

// --- finish and the way back ---

void StateGameSingleLevel::OnFinishContinue() {
    // The tween is killed first; still running, it could overwrite the normal time scale set next.
    finish.timeScaleTween.Kill();
    DromelX::TimeUtils::SetTimeScale(1.0f);
    Quit();
}

void StateGameSingleLevel::DestroyRunLevel() {
    if (Level* level = currentLevel.Get()) {
        level->Destroy();
    }
    currentLevel = nullptr;
    // Runs even without a level, since the gates are held separately from it.
    ReleaseGates();
    finish.finishMediator.reset();
}

} // namespace Vexa
