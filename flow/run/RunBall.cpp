/*
 * Prepares the ball for a run by calling the gameplay facade and keeps no state of its own.
 * HandOver sets up view, values and camera, PutOnStart freezes the ball at the start, and Release
 * lifts the freeze by reversing the Deactivate and SetInteractable(false) made there. Each
 * (re)start therefore needs PutOnStart first and Release after it.
 */
#include "flow/run/RunBall.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/SphereManager.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/GameConfig.h"
#include "engine/scene/GameObject.h"

namespace Vexa {

void RunBall::HandOver(Gameplay* gameplay, VisualSphereView* view, VexaTarget* ball, int cameraMode) {
    if (gameplay == nullptr) {
        return;
    }
    if (view != nullptr) {
        gameplay->SetVisualSphereGameController(SphereManager::PrepareForGame(view));
        view->GetGameObject()->SetActive(true);
    }
    gameplay->SetMaxTopSpeed(GameConfig::TOPSPEED_MAX);
    gameplay->SetTopSpeed(GameConfig::TOPSPEED_MAX);
    gameplay->SetHandling(GameConfig::HANDLING_MAX);
    gameplay->EnableCamera(true, ball);
    gameplay->SetCameraMode(cameraMode);
}

void RunBall::PutOnStart(Gameplay* gameplay, const std::optional<OrientedPoint>& pose) {
    if (gameplay == nullptr) {
        return;
    }
    gameplay->ActivateCamera(true);
    gameplay->Deactivate();
    gameplay->SetInteractable(false);
    // The pose has to be in spawnPoint before Respawn below puts the ball back. Without one, the
    // spawn point set earlier stays in force.
    if (pose) {
        gameplay->spawnPoint = *pose;
    }
    if (VisualSphereGameController* view = gameplay->GetVisualSphereGameController()) {
        view->StopAnimations();
    }
    gameplay->Respawn(START_CAMERA_OFFSET);
}

void RunBall::Release(Gameplay* gameplay) {
    if (gameplay != nullptr) {
        gameplay->Activate();
        gameplay->SetInteractable(true);
    }
}

void RunBall::GameCamera(Gameplay* gameplay) {
    if (gameplay != nullptr) {
        gameplay->SetCameraMode(static_cast<int>(CameraOperator::Mode::game));
    }
}

} // namespace Vexa
