#include "ui/screens/career/CareerWindowMotion.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIButton.h"
#include "ui/UIShowHideTransition.h"

namespace Vexa::CareerWindowMotion {

void TransitionsInRealTime(engine::GameObject* root) {
    if (root == nullptr) {
        return;
    }
    for (UIShowHideTransition* transition : root->GetComponentsInChildren<UIShowHideTransition>(true)) {
        engine::Tween tween = transition->GetTween();
        if (tween.IsActive()) {
            tween.SetUpdate(engine::UpdateType::Unscaled);
        }
    }
}

void TurnBadgeWithPress(engine::RectTransform* badge, const UIButton* button) {
    if (badge == nullptr || button == nullptr || !button->isVisible || !badge->GetGameObject()->ActiveSelf()) {
        return;
    }
    float pressLift = 0.0f;
    if (button->moveTarget != nullptr && button->moveOffset != 0.0f) {
        pressLift = button->moveTarget->GetAnchoredPosition().y / button->moveOffset;
    }
    badge->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, -148.0f - 10.0f * pressLift});
}

} // namespace Vexa::CareerWindowMotion
