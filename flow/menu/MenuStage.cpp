/*
 * Puts the world, the ball and the career levels behind the menu into their resting state, working
 * on the scene's single instances and on the shared ball pool and level manager. The steps build
 * on each other: ShowPortalsAndLights reads the world from the environment setter, so it reflects
 * SetUpWorld only when that ran first, and ParkBall binds whatever view was last left as the
 * pool's current one. The level manager is looked up anew on each use and not kept.
 */
#include "flow/menu/MenuStage.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/SphereSoundController.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/SharedData.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "flow/StateGameBase.h"
#include "level/Environment.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/LevelServices.h"

namespace Vexa {

MenuStage::MenuStage(SharedData& shared) : shared(shared) {}

// The cast yields null both for an empty pointer and for levels of another kind, so callers need
// just one null check.
LevelManager* MenuStage::Levels() const {
    auto* career = dynamic_cast<CareerLevels*>(shared.levelManager.get());
    return career != nullptr ? career->Manager() : nullptr;
}

Level* MenuStage::CurrentLevel() const {
    LevelManager* levels = Levels();
    return levels != nullptr ? levels->currentLevel() : nullptr;
}

// Integer division groups the levels by eight: 2 to 9 give index 1, 10 to 17 give index 2. Level 1
// also gives 1, because -1 / 8 truncates to 0. The remainder wraps past the end of the order, so
// with three worlds level 18 returns to index 0. The order must not be empty.
int MenuStage::NextPortalWorld(int lastUnlockedLevel) {
    const int count = static_cast<int>(EconomySettings::environments.size());
    return EconomySettings::environments[static_cast<size_t>(((lastUnlockedLevel - 2) / 8 + 1) % count)];
}

void MenuStage::Quiet() {
    engine::Time::SetTimeScale(1.0f);
    // Bonus levels raise the music's pitch; the menu plays it at its own.
    SphereSoundController::pitchScale = 1.0f;
    if (SoundController* sound = StateGameBase::FindSoundController()) {
        sound->OnSphereStopMoving();
    }
}

void MenuStage::SetUpWorld(bool backFromCollectionScreen) {
    if (!backFromCollectionScreen && shared.tryEnvironmentID > 0) {
        shared.tryEnvironmentID = -1;
    }
    // A world still being tried is left as it stands: neither the environment nor the snow is set
    // up again.
    if (shared.tryEnvironmentID >= 0) {
        return;
    }
    const Level* level = CurrentLevel();
    // No level counts as world 0, which falls back to the selection: level world 3 with 5 selected
    // gives 3, level world 0 gives 5.
    const int world = WorldFor(level != nullptr ? level->environmentID : 0, shared.economy->GetSelectedEnvironment());
    if (EnvironmentSetter* setter = EnvironmentSetter::instance()) {
        setter->SetUpEnvironment(world);
        Gameplay* gameplay = Gameplay::Instance();
        VexaTarget* ball = gameplay != nullptr ? gameplay->GetVexaTarget() : nullptr;
        CameraOperator* camera = gameplay != nullptr ? gameplay->GetCameraOperator() : nullptr;
        setter->RefreshSnow(ball != nullptr ? ball->GetTransform() : nullptr,
                            camera != nullptr ? camera->theCamera.Get() : nullptr);
    }
}

void MenuStage::ParkBall() {
    Gameplay* gameplay = Gameplay::Instance();
    if (gameplay == nullptr) {
        return;
    }
    // The ball screens leave the selected ball's view as the pool's current one: the ball rolls with it.
    if (auto* pool = dynamic_cast<SphereManager*>(shared.sphereManager.get()); pool && pool->currentView) {
        pool->currentView->GetGameObject()->SetActive(true);
        gameplay->SetVisualSphereGameController(SphereManager::PrepareForGame(pool->currentView.Get()));
    }
    gameplay->Deactivate();
    gameplay->SetInteractable(false);
    // The spawn point has to be set before Respawn for the ball to come back at this level's
    // start.
    if (Level* level = CurrentLevel()) {
        gameplay->SetSpawnPoint(level->GetStartSpawnPoint(engine::Space::World));
    }
    gameplay->Respawn(5.0f);
    gameplay->EnableCamera(true, gameplay->mainVexaTarget.Get());
    gameplay->SetCameraMode(static_cast<int>(CameraOperator::Mode::menu));
    gameplay->ActivateCamera(true);
}

void MenuStage::StartLevels() {
    if (LevelManager* levels = Levels()) {
        levels->ResetLevels(false);
        levels->StartLevels();
    }
}

void MenuStage::ShowPortalsAndLights() {
    LevelManager* levels = Levels();
    if (levels == nullptr) {
        return;
    }
    const EnvironmentSetter* setter = EnvironmentSetter::instance();
    const int shown = setter != nullptr ? setter->environmentID : -1;
    levels->ActivateEnvironmentPortals(shown, NextPortalWorld(shared.economy->GetLastUnlockedLevel()));
    levels->SetEnvironmentPortalsShowOffMode(false);
    // The gates wear their lights only in the seasonal world.
    levels->SetXmassActive(false);
    // The lights were just switched off, so leaving the seasonal world does not keep them on.
    if (setter != nullptr && setter->environmentID == SharedData::GetSpecialEnvironment()) {
        levels->SetXmassActive(true);
    }
}

void MenuStage::ShowBall(VexaSphereModels model) {
    auto* pool = dynamic_cast<SphereManager*>(shared.sphereManager.get());
    if (pool == nullptr) {
        return;
    }
    // The old view goes back first, so the pool already holds it when the new one is requested.
    if (VisualSphereView* previous = pool->currentView.Get()) {
        pool->ReleaseSphereView(previous);
    }
    VisualSphereView* view = pool->GetSphereView(model);
    view->GetGameObject()->SetActive(true);
    view->SetFXActive(true);
    // Stored even when there is no Gameplay, so that a later ParkBall can bind it.
    pool->currentView = view;
    if (Gameplay* gameplay = Gameplay::Instance()) {
        gameplay->SetVisualSphereGameController(SphereManager::PrepareForGame(view));
    }
}

} // namespace Vexa
