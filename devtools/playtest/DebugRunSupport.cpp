#include "devtools/playtest/DebugRunSupport.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/SharedData.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "flow/GameCommon.h"
#include "flow/LevelLinks.h"
#include "geometry/LevelController.h"
#include "level/Level.h"
#include "level/Portals.h"
#include "level/ResourceHandler.h"
#include "races/ml/MLCourse.h"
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

void Bindings::UnbindAll() {
    for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
        (*it)();
    }
    undo.clear();
}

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

void CheckpointReached(Level* level, SoundController* sound, engine::Collider* collider) {
    if (level != nullptr) {
        level->SetCheckpointActivated(collider, true);
    }
    if (sound != nullptr) {
        sound->OnCheckpoint();
    }
}

void CheckpointV2Reached(Level* level, Gameplay* gameplay, SoundController* sound, engine::Collider* collider) {
    if (level == nullptr) {
        return;
    }
    level->SetCheckpointV2Activated(collider, true);
    if (sound != nullptr) {
        sound->OnCheckpoint();
    }
    if (gameplay != nullptr && level->IsCheckpointV2Spawnpoint(collider)) {
        gameplay->SetSpawnPoint(level->GetCheckpointV2Spawnpoint(collider));
    }
}

void KeyReached(Level* level, SoundController* sound, engine::Collider* collider) {
    if (level != nullptr) {
        level->CollectKey(collider);
    }
    if (sound != nullptr) {
        sound->OnKey();
    }
}

void CollectableReached(Level* level, Gameplay* gameplay, SoundController* sound, engine::Collider* collider) {
    if (level == nullptr || gameplay == nullptr || collider == nullptr) {
        return;
    }
    engine::Log::Info("COLLECTED COLLECTABLE :) ", collider->GetGameObject()->GetName());
    CameraOperator* rig = gameplay->GetCameraOperator();
    engine::Camera* camera = rig != nullptr ? rig->theCamera.Get() : nullptr;
    VexaTarget* target = gameplay->GetVexaTarget();
    const CollectableTypes type =
        level->CollectCollectable(collider, camera, target != nullptr ? target->GetTransform() : nullptr);
    if (sound != nullptr) {
        sound->OnCollectable(type);
    }
}

void GhostCollectableReached(Level* level, VexaTarget* ghost, engine::Collider* collider) {
    if (level == nullptr || ghost == nullptr || collider == nullptr) {
        return;
    }
    engine::Log::Info("GHOST COLLECTED COLLECTABLE :) ", collider->GetGameObject()->GetName());
    level->CollectCollectable(collider, nullptr, ghost->GetTransform());
}

void SphereCollision(Gameplay* gameplay, SoundController* sound, const CollisionEffects& effects,
                     const engine::Collision& collision, engine::Rigidbody* rigidBody) {
    const float intensity = GameCommon::CalculateSphereCollisionIntensity(collision, rigidBody);
    if (!(intensity > effects.threshold)) {
        return;
    }
    if (sound != nullptr) {
        sound->OnSphereCollision(collision, intensity);
    }
    const float c = engine::Mathf::Clamp01((intensity - effects.threshold) * 0.5f);
    if (gameplay != nullptr && gameplay->GetCameraOperator() != nullptr) {
        gameplay->GetCameraOperator()->Shake(effects.durationMin + (effects.durationMax - effects.durationMin) * c,
                                             effects.magnitudeMin + (effects.magnitudeMax - effects.magnitudeMin) * c);
    }
    if (collision.ContactCount() == 0) {
        return;
    }
    const float scale = effects.scaleMin +
                        (effects.scaleMax - effects.scaleMin) * engine::Mathf::Clamp01(intensity - effects.threshold);
    const engine::ContactPoint& contact = collision.GetContact(0);
    const auto place = [&](engine::GameObject* particle) {
        if (particle != nullptr) {
            particle->GetTransform()->SetPosition(contact.point);
            particle->GetTransform()->SetLocalScale({scale, scale, scale});
        }
    };
    place(ResourceHandler::LoadParticleHit());
    const VexaTarget* ball = gameplay != nullptr ? gameplay->GetVexaTarget() : nullptr;
    if (ball != nullptr && engine::Vector3::Dot(contact.normal, ball->groundNormal) > 0.9f) {
        place(ResourceHandler::LoadParticlePuff());
    }
}

void PushObjectExplosion(engine::Vector3 position, float radius) {
    if (engine::GameObject* particle = ResourceHandler::LoadParticleExplosion()) {
        particle->GetTransform()->SetPosition(position);
        particle->GetTransform()->SetLocalScale(engine::Vector3::One() * (radius / 5.0f));
    }
}

void StartEnvironmentPortals(std::vector<engine::Ref<EnvironmentPortal>>& portals) {
    portals.clear();
    if (engine::Scene* scene = engine::Scene::Current()) {
        for (EnvironmentPortal* portal : scene->FindObjectsOfType<EnvironmentPortal>()) {
            portals.emplace_back(portal);
        }
    }
    for (const auto& ref : portals) {
        if (EnvironmentPortal* portal = ref.Get()) {
            if (portals.size() == 1 || portal->debug_PortalNumber == 0) {
                portal->Activate(portal->environmentID0, portal->environmentID1);
            } else {
                portal->Deactivate();
            }
        }
    }
}

void EnvironmentPortalPassed(const std::vector<engine::Ref<EnvironmentPortal>>& portals, EnvironmentPortal* passed,
                             SoundController* sound) {
    if (sound != nullptr) {
        sound->OnEnvironmentPortal();
    }
    if (passed == nullptr || portals.size() < 2) {
        return;
    }
    const int next = passed->debug_PortalNumber + 1;
    for (const auto& ref : portals) {
        if (EnvironmentPortal* portal = ref.Get()) {
            if (portal->debug_PortalNumber == next) {
                portal->Activate(portal->environmentID0, portal->environmentID1);
            } else {
                portal->Deactivate();
            }
        }
    }
}

} // namespace Vexa::DebugRun
