/*
 * Connects level code to the ball, sound and ad code through callbacks, so that level code can ask
 * for a camera, a rewarded ad or a sound handler without naming their owners. InstallLevelLinks
 * sets the global hooks, one of which runs LinkGameplay on each new rig. That attaches a relay
 * which passes the ball's respawn event on to RespawnEvents while it is enabled.
 */
#include "flow/LevelLinks.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "level/LevelManager.h"
#include "level/Portals.h"
#include "level/TerrainPieces.h"
#include "services/AdController.h"
#include "services/AdPlacement.h"

namespace Vexa {

namespace {
/// Hands an emitter to the sound manager's emitter handler; a sound manager without one leaves emitters silent.
template <class S> void ForwardEmitter(S& sound, SoundEmitter* emitter) {
    // The test works only inside a template: there, a call that does not compile makes the
    // condition false instead of being an error.
    if constexpr (requires { sound.OnSoundEmitterCreated(emitter); }) {
        sound.OnSoundEmitterCreated(emitter);
    }
}
} // namespace

void InstallLevelLinks() {
    GameCameraLink::provider = []() -> engine::Camera* {
        Gameplay* gameplay = Gameplay::Instance();
        // Looked up anew at each call; a missing game, rig or camera gives null.
        CameraOperator* rig = gameplay ? gameplay->GetCameraOperator() : nullptr;
        return rig ? rig->theCamera.Get() : nullptr;
    };
    BonusLevelPortal::rewardedAvailable = [] {
        Dromel::AdController* ads = Dromel::AdController::ExistingInstance();
        return ads != nullptr && ads->CanShowRewarded(Dromel::AdPlacement::Bonus_Portal_Level);
    };
    Gameplay::onRigCreated = &LinkGameplay; // every rig, the game's and the play-test's, before its levels start
}

void LinkGameplay(Gameplay* gameplay) {
    if (!gameplay) {
        return;
    }
    auto* relay = gameplay->GetGameObject()->GetOrAddComponent<GameplayRespawnRelay>();
    relay->gameplay = gameplay;
    if (relay->IsActiveAndEnabled()) {
        // An OnEnable that ran while the component was being added found no gameplay and did
        // nothing, so it is repeated now that the target is set. The listening flag makes a second
        // call harmless.
        relay->OnEnable();
    }
}

void LinkSoundController(LevelManager& manager, SoundController* sound) {
    if (!sound) {
        manager.onSoundEmitterCreated = nullptr;
        return;
    }
    engine::Ref<SoundController> target(sound);
    manager.onSoundEmitterCreated = [target](SoundEmitter* emitter) {
        // The reference is checked for each emitter, so emitters created after the controller is
        // gone are ignored.
        if (SoundController* live = target.Get()) {
            ForwardEmitter(*live, emitter);
        }
    };
}

void LinkSoundService(LevelManager& manager, ISoundController* sound) {
    // A handler that is already installed is kept, and other kinds of sound service are passed
    // over.
    if (auto* service = dynamic_cast<SoundControllerService*>(sound); service && !manager.onSoundEmitterCreated) {
        LinkSoundController(manager, service->Get());
    }
}

void GameplayRespawnRelay::OnEnable() {
    Listen(true);
}

void GameplayRespawnRelay::OnDisable() {
    Listen(false);
}

void GameplayRespawnRelay::OnDestroy() {
    Listen(false);
}

void GameplayRespawnRelay::Listen(bool state) {
    Gameplay* target = gameplay.Get();
    // Prevents a double subscription, and refuses to start without a target. Stopping goes on even
    // when the target is gone, so gameplayExists is still cleared.
    if (state == listening || (state && !target)) {
        return;
    }
    listening = state;
    RespawnEvents::gameplayExists = state;
    if (target) {
        if (state) {
            target->OnSphereRespawned.Add(this, &GameplayRespawnRelay::Relay);
        } else {
            target->OnSphereRespawned.Remove(this, &GameplayRespawnRelay::Relay);
        }
    }
}

void GameplayRespawnRelay::Relay() {
    RespawnEvents::OnSphereRespawned.Invoke();
}

} // namespace Vexa
