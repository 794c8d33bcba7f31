/*
 * Copies each label's value into its text and turns the label with the game camera once per frame.
 * OnEnable fetches the camera; LateUpdate then runs the subclass's RefreshText and does the
 * turning, which is skipped while there is no camera.
 */
#include "ball/SphereLabels.h"

#include "ball/CameraOperator.h"
#include "core/utils/Utils.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Singleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Vexa {

void SphereLabelBase::OnEnable() {
    GetTransform()->SetRotation(engine::Quaternion::Identity());
    if (CameraOperator* rig = engine::Singleton<CameraOperator>::Instance()) {
        theCamera = rig->theCamera;
    }
}

void SphereLabelBase::LateUpdate() {
    RefreshText();
    if (engine::Camera* camera = theCamera.Get()) {
        if (canvas != nullptr) {
            canvas->SetWorldCamera(camera);
        }
        // The vector runs from the camera to the label, so the label's +z points away from the
        // viewer. At zero length there is no direction to look in and the old rotation stays.
        const engine::Vector3 away = GetTransform()->GetPosition() - camera->GetTransform()->GetPosition();
        if (away.SqrMagnitude() > 0.0f) {
            GetTransform()->SetRotation(engine::Quaternion::LookRotation(away, engine::Vector3::Up()));
        }
    }
}

const char* PlayerPositionSphereDisplay::GetSufix() const {
    return DromelX::Utils::PlaceSufix(position);
}

void PlayerPositionSphereDisplay::RefreshText() {
    positionLabel = std::to_string(position);
    positionSufixLabel = GetSufix();
    positionIconVisible = position == 1;
    if (positionText != nullptr) {
        positionText->SetText(positionLabel);
    }
    if (positionSufixText != nullptr) {
        positionSufixText->SetText(positionSufixLabel);
    }
    // Switches the icon only when its state differs from the wanted one.
    if (positionIcon != nullptr && positionIcon->ActiveSelf() != positionIconVisible) {
        positionIcon->SetActive(positionIconVisible);
    }
}

} // namespace Vexa
