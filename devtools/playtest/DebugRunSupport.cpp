#include "devtools/playtest/DebugRunSupport.h"

#include "ball/Gameplay.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/SharedData.h"
#include "core/utils/GameTimer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "flow/LevelLinks.h"
#include "geometry/LevelController.h"
#include "level/Level.h"
#include "races/ml/MLCourse.h"
#include "races/records/GameRecord.h"
#include "races/records/GameRecordPlayer.h"
#include "races/records/GameRecorder.h"

namespace Vexa::DebugRun {

namespace {

bool HasTagged(engine::Transform* t, const char* tag) {
    for (int i = 0; i < t->ChildCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        if (child->GetGameObject()->CompareTag(tag) || HasTagged(child, tag)) {
            return true;
        }
    }
    return false;
}

} // namespace

Gameplay* LoadGameplay(VexaSphereModels model, VisualSphereView* customView, std::function<void()> loaded,
                       std::function<void()>& stopWaiting) {
    Gameplay* gameplay = Gameplay::FindOrCreate();
    if (gameplay == nullptr) {
        return nullptr;
    }
    LinkGameplay(gameplay);
    gameplay->SetStandaloneMode(false);
    if (VisualSphereGameController* old = gameplay->GetVisualSphereGameController()) {
        engine::Object::Destroy(old->GetGameObject());
    }
    VisualSphereView* view = customView != nullptr ? customView : SphereManager::CreateVisualSphere(model, false, "");
    if (view != nullptr) {
        view->SetActive(true);
        gameplay->SetVisualSphereGameController(SphereManager::PrepareForGame(view));
    }
    engine::EventToken token = gameplay->OnLoaded.Add(std::move(loaded));
    engine::Ref<Gameplay> ref(gameplay);
    stopWaiting = [ref, token] {
        if (ref) {
            ref->OnLoaded.Remove(token);
        }
    };
    gameplay->Init();
    return gameplay;
}

void LoadGameRecording(SharedData& shared, Gameplay* gameplay) {
    VexaTarget* player = gameplay != nullptr ? gameplay->GetVexaTarget() : nullptr;
    GameRecorder* recorder = GameRecorder::Init();
    recorder->SetVexaTarget(player);
    GameRecordPlayer* ghosts = GameRecordPlayer::Init();
    ghosts->SetVexaTarget(player);
    shared.SetGameRecorder(recorder);
    shared.SetGameRecordPlayer(ghosts);
}

Level* FindSceneLevel() {
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) {
        return nullptr;
    }
    if (scene->FindObjectOfType<LevelController>() != nullptr) {
        return LevelController::LoadExistingLevel();
    }
    return scene->FindObjectOfType<Level>();
}

void EnsureFinishTrigger(Level& level) {
    if (!HasTagged(level.GetTransform(), "Finish")) {
        MLCourse::AddFinishTrigger(level);
    }
}

std::shared_ptr<GameRecord> CopyOf(const GameRecord& record) {
    return std::make_shared<GameRecord>(record.Encode());
}

void StampRun(GameRecord& record, DromelX::GameTimer* timer) {
    record.sphereHandling = 0.0f;
    record.sphereTopSpeed = 0.0f;
    record.sphereModel = VexaSphereModels::Tolvin;
    record.gameTimeInSeconds = timer != nullptr ? timer->GetTime(3) : 0.0f;
}

} // namespace Vexa::DebugRun
