#include "flow/StateGameBase.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "core/Economy.h"
#include "core/SharedData.h"
#include "core/utils/TimeUtils.h"
#include "flow/MediatorOEReward.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "flow/GameCommon.h"
#include "level/Environment.h"
#include "level/LevelManager.h"
#include "level/LevelServices.h"
#include "level/ResourceHandler.h"
#include "services/GameAnalyticsController.h"
#include "ui/HudButtons.h"
#include "ui/Screens.h"
#include "ui/UI.h"
#include "ui/UIButton.h"

#include <typeinfo>

namespace Vexa {

Gameplay* StateGameBase::FindGameplay() {
    return Gameplay::Instance();
}

LevelManager* StateGameBase::FindLevelManager(const SharedData& shared) {
    if (auto* career = dynamic_cast<CareerLevels*>(shared.levelManager.get())) {
        if (LevelManager* manager = career->Manager()) {
            return manager;
        }
    }
    engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->FindObjectOfType<LevelManager>() : nullptr;
}

UI* StateGameBase::FindUI(const SharedData& shared) {
    return UI::From(shared.UI);
}

SphereManager* StateGameBase::FindSphereManager(const SharedData& shared) {
    return dynamic_cast<SphereManager*>(shared.sphereManager.get());
}

SoundController* StateGameBase::FindSoundController() {
    engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->FindObjectOfType<SoundController>() : nullptr;
}

Gameplay* StateGameBase::gameplay() const {
    return FindGameplay();
}
Economy* StateGameBase::economy() const {
    return shared.economy.get();
}
LevelManager* StateGameBase::levelManager() const {
    return FindLevelManager(shared);
}
UI* StateGameBase::ui() const {
    return FindUI(shared);
}
SphereManager* StateGameBase::sphereManager() const {
    return FindSphereManager(shared);
}
SoundController* StateGameBase::soundController() const {
    return FindSoundController();
}

void StateGameBase::SetActiveListeners(bool active) {
    using Dromel::SessionManager;
    if (active == listenersBound) {
        return; // binding twice would deliver every event twice
    }
    listenersBound = active;
    if (active) {
        environmentToken =
            EnvironmentSetter::OnEnvironmentChanged.Add([this](int id) { EnvironmentSetter_OnEnvironmentChanged(id); });
        backgroundToken = SessionManager::OnApplicationEnteredBackground.Add(
            [this](Dromel::GameSessionStatus s) { SessionManager_OnApplicationEnteredBackground(s); });
        resumeToken = SessionManager::OnApplicationResumed.Add(
            [this](Dromel::GameSessionStatus s) { SessionManager_OnApplicationResumed(s); });
        deepLinkToken = DeepLinkingHandler::OnDeepLinkActivated.Add(
            [this](DeepLinkingHandler::Param p) { DeepLinkingHandler_OnDeepLinkActivated(p); });
    } else {
        EnvironmentSetter::OnEnvironmentChanged.Remove(environmentToken);
        SessionManager::OnApplicationEnteredBackground.Remove(backgroundToken);
        SessionManager::OnApplicationResumed.Remove(resumeToken);
        DeepLinkingHandler::OnDeepLinkActivated.Remove(deepLinkToken);
    }
}

void StateGameBase::Quit() {
    DromelX::TimeUtils::SetTimeScale(1.0f);
    if (UI* u = ui()) {
        if (u->screenPause != nullptr) {
            u->screenPause->Hide(false);
        }
        if (u->buttonGamePause != nullptr) {
            u->buttonGamePause->Hide(false);
        }
        if (u->buttonSkip != nullptr) {
            u->buttonSkip->Hide(false);
        }
    }
}

void StateGameBase::Pause(bool state) {
    if (gameState == GameState::runInProgress && economy() != nullptr) {
        economy()->PauseRun(state, [this](bool paused) { PauseContinue(paused); });
    } else {
        PauseContinue(state);
    }
}

void StateGameBase::PauseContinue(bool state) {
    if (Gameplay* g = gameplay()) {
        g->Pause(state);
    } else {
        DromelX::TimeUtils::SetTimeScale(state ? 0.0f : 1.0f);
    }
}

void StateGameBase::SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus) {
    const auto status = Dromel::SessionManager::CurrentSessionStatus();
    const bool playing =
        status == Dromel::GameSessionStatus::LevelPlay || status == Dromel::GameSessionStatus::LevelFinish;
    const bool running = gameState == GameState::runNotStarted || gameState == GameState::runInProgress;
    if (playing && running) {
        UI* u = ui();
        const bool pauseVisible = u != nullptr && u->screenPause != nullptr && u->screenPause->isVisible;
        if (!pauseVisible) {
            if (auto* ga = GameAnalyticsController::Instance()) {
                ga->LogPauseScreen(GameAnalyticsController::PauseScreenSource::AppBackground, typeid(*this));
            }
        }
        Pause(true);
        if (u != nullptr) {
            if (u->buttonGamePause != nullptr) {
                u->buttonGamePause->Hide(true);
            }
            if (u->screenPause != nullptr) {
                u->screenPause->Show(true);
            }
        }
    }
    if (economy() != nullptr) {
        economy()->Save();
    }
}

void StateGameBase::SessionManager_OnApplicationResumed(Dromel::GameSessionStatus) {
    shared.AppActivated();
    // A long absence in the middle of a run pays its offline earnings at once, over the run's pause window;
    // nothing due leaves no window.
    MediatorOEReward::Create(shared, nullptr);
}

void StateGameBase::EnvironmentSetter_OnEnvironmentChanged(int) {
    Gameplay* g = gameplay();
    EnvironmentSetter* setter = EnvironmentSetter::instance();
    if (g == nullptr || setter == nullptr) {
        return;
    }
    VexaTarget* target = g->GetVexaTarget();
    CameraOperator* camera = g->GetCameraOperator();
    setter->RefreshSnow(target != nullptr ? target->GetTransform() : nullptr,
                        camera != nullptr ? camera->theCamera.Get() : nullptr);
}

void StateGameBase::DeepLinkingHandler_OnDeepLinkActivated(DeepLinkingHandler::Param) {
    Quit();
}

void StateGameBase::PlayCollisionEffects(const engine::Collision& collision, engine::Rigidbody* rigidBody,
                                         const CollisionFeel& feel, const VexaTarget* ball) {
    const float i = GameCommon::CalculateSphereCollisionIntensity(collision, rigidBody);
    if (!(i > feel.threshold)) {
        return;
    }
    if (SoundController* sound = soundController()) {
        sound->OnSphereCollision(collision, i);
    }
    const float t = engine::Mathf::Clamp01((i - feel.threshold) * 0.5f);
    Gameplay* g = gameplay();
    if (g != nullptr && g->GetCameraOperator() != nullptr) {
        g->GetCameraOperator()->Shake(feel.shakeDurationMin + (feel.shakeDurationMax - feel.shakeDurationMin) * t,
                                      feel.shakeMagnitudeMin + (feel.shakeMagnitudeMax - feel.shakeMagnitudeMin) * t);
    }
    if (collision.ContactCount() == 0) {
        return;
    }
    const float s = feel.particleScaleMin +
                    (feel.particleScaleMax - feel.particleScaleMin) * engine::Mathf::Clamp01(i - feel.threshold);
    const engine::ContactPoint& contact = collision.GetContact(0);
    if (engine::GameObject* hit = ResourceHandler::LoadParticleHit()) {
        hit->GetTransform()->SetPosition(contact.point);
        hit->GetTransform()->SetLocalScale({s, s, s});
    }
    if (ball != nullptr && engine::Vector3::Dot(contact.normal, ball->groundNormal) > 0.9f) {
        if (engine::GameObject* puff = ResourceHandler::LoadParticlePuff()) {
            puff->GetTransform()->SetPosition(contact.point);
            puff->GetTransform()->SetLocalScale({s, s, s});
        }
    }
}

void StateGameBase::PlayExplosionEffect(engine::Vector3 position, float radius) {
    if (engine::GameObject* particle = ResourceHandler::LoadParticleExplosion()) {
        particle->GetTransform()->SetPosition(position);
        const float s = radius / 5.0f;
        particle->GetTransform()->SetLocalScale({s, s, s});
    }
}

void StateGameBase::ScreenPause_OnMusic() {
    SoundController* sound = soundController();
    if (sound == nullptr) {
        return;
    }
    sound->SetMusicVolume(sound->GetMusicVolume() > 0.5f ? 0.0f : 1.0f);
    if (UI* u = ui(); u != nullptr && u->screenPause != nullptr && u->screenPause->buttonMusic != nullptr) {
        u->screenPause->buttonMusic->SetToggle(sound->GetMusicVolume() > 0.5f);
    }
}

void StateGameBase::ScreenPause_OnSound() {
    SoundController* sound = soundController();
    if (sound == nullptr) {
        return;
    }
    sound->SetSoundVolume(sound->GetSoundVolume() > 0.5f ? 0.0f : 1.0f);
    if (UI* u = ui(); u != nullptr && u->screenPause != nullptr && u->screenPause->buttonSound != nullptr) {
        u->screenPause->buttonSound->SetToggle(sound->GetSoundVolume() > 0.5f);
    }
}

void StateGameBase::BindClick(UIButton* button, std::function<void()> action) {
    if (button == nullptr) {
        return;
    }
    engine::EventToken token = button->AddListener(std::move(action));
    engine::Ref<UIButton> ref(button);
    unbind.push_back([ref, token] {
        if (ref) {
            ref.Get()->RemoveListener(token);
        }
    });
}

void StateGameBase::UnbindAll() {
    for (auto& undo : unbind) {
        undo();
    }
    unbind.clear();
}

} // namespace Vexa
