/*
 * Looks up each subsystem anew on every call, either by casting what the shared context holds or
 * by searching the current scene, and answers null when neither has it.
 */
#include "flow/run/RunScene.h"

#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "core/SharedData.h"
#include "engine/scene/Scene.h"
#include "level/LevelManager.h"
#include "level/LevelServices.h"
#include "ui/UI.h"

namespace Vexa {

Gameplay* RunScene::FindGameplay() {
    return Gameplay::Instance();
}

LevelManager* RunScene::FindLevelManager(const SharedData& shared) {
    // A null or differently typed level manager fails the cast, and a career without a manager
    // falls through as well; both end in the scene search.
    if (auto* career = dynamic_cast<CareerLevels*>(shared.levelManager.get())) {
        if (LevelManager* manager = career->Manager()) {
            return manager;
        }
    }
    engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->FindObjectOfType<LevelManager>() : nullptr;
}

UI* RunScene::FindUI(const SharedData& shared) {
    return UI::From(shared.UI);
}

SphereManager* RunScene::FindSphereManager(const SharedData& shared) {
    return dynamic_cast<SphereManager*>(shared.sphereManager.get());
}

SoundController* RunScene::FindSoundController() {
    engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->FindObjectOfType<SoundController>() : nullptr;
}

} // namespace Vexa
