/*
 * Handles the moving parts of career windows: the clock of their transitions, the refill badge and
 * the draw order of a gift. The badge is built hidden, SetRefillBadge fills and shows it, and
 * TurnBadgeWithPress then sets its angle from the button's current press, skipping it while
 * hidden. No state is kept here; callers hold the badge, picture and label pointers and pass them
 * back in.
 */
#include "ui/screens/career/CareerWindowMotion.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ColorUtils.h"
#include "ui/SphereSprites.h"
#include "ui/UIButton.h"
#include "ui/UIKit.h"
#include "ui/UIShowHideTransition.h"
#include "ui/UIStyle.h"

#include <memory>
#include <string>

namespace Vexa::CareerWindowMotion {

void TransitionsInRealTime(engine::GameObject* root) {
    if (root == nullptr) {
        return;
    }
    for (UIShowHideTransition* transition : root->GetComponentsInChildren<UIShowHideTransition>(true)) {
        engine::Tween tween = transition->GetTween();
        // Only a running tween has a clock to change; finished or unstarted transitions are passed
        // over.
        if (tween.IsActive()) {
            tween.SetUpdate(engine::UpdateType::Unscaled);
        }
    }
}

void TurnBadgeWithPress(engine::RectTransform* badge, const UIButton* button) {
    if (badge == nullptr || button == nullptr || !button->isVisible || !badge->GetGameObject()->ActiveSelf()) {
        return;
    }
    // The lift is a ratio, so the turn spans the same 10 degrees whatever the button's moveOffset
    // is.
    float pressLift = 0.0f;
    if (button->moveTarget != nullptr && button->moveOffset != 0.0f) {
        pressLift = button->moveTarget->GetAnchoredPosition().y / button->moveOffset;
    }
    badge->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, -148.0f - 10.0f * pressLift});
}

// Both sphere and label are written unconditionally, so neither may be null.
engine::RectTransform* BuildRefillBadge(UIButton* button, engine::Image** sphere, engine::Text** label) {
    engine::GameObject* badge = UIKit::Rect(button->GetGameObject(), "RefillOffer", {1, 1}, {-10, -10}, {130, 90});
    UIKit::Image(badge, UIStyle::SPRITE_PILL, ColorUtils::FromHex("E8344E"));
    // Half a turn undoes the badge's own near half turn, so the content keeps the pill's tilt but not its flip.
    engine::GameObject* content = UIKit::Stretch(badge, "Content");
    // At rest the content ends up at -158 + 180 = 22 degrees, and at 32 while held.
    content->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    *sphere = UIKit::Image(UIKit::Rect(content, "Sphere", {0.5f, 0.5f}, {-30, 0}, {60, 60}), UIStyle::ICON_BALL,
                           engine::Color::White());
    *label = UIKit::Label(content, "Label", "+1", 40, engine::Color::White(), {25, 0}, {70, 60});
    badge->SetActive(false);
    return engine::RectTransform::Of(badge);
}

void SetRefillBadge(engine::RectTransform* badge, engine::Image* sphere, engine::Text* label, int amount,
                    VexaSphereModels sphereModel) {
    if (badge == nullptr) {
        return;
    }
    badge->GetGameObject()->SetActive(amount > 0);
    // A hidden badge keeps its last text and picture; they are replaced when a positive amount
    // comes in.
    if (amount <= 0) {
        return;
    }
    if (label != nullptr) {
        label->SetText("+" + std::to_string(amount));
    }
    // Without a model or a sprite for it, the picture already set stays.
    if (sphere != nullptr && sphereModel != VexaSphereModels::none) {
        if (std::shared_ptr<engine::Sprite> sprite = SphereSprites::GetSprite(sphereModel)) {
            sphere->SetSprite(std::move(sprite));
        }
    }
}

void PlaceRewardBehind(engine::RectTransform* reward, engine::RectTransform* chest) {
    if (reward == nullptr || chest == nullptr) {
        return;
    }
    const int chestAt = chest->GetTransform()->GetSiblingIndex();
    const int rewardAt = reward->GetTransform()->GetSiblingIndex();
    // Taking the reward out shifts later siblings down by one. Reward 1 and chest 3: the chest
    // drops to 2, so the reward goes in at 2 and pushes it back to 3. Reward 4 and chest 2: the
    // reward takes 2 and the chest moves to 3.
    reward->GetTransform()->SetSiblingIndex(rewardAt < chestAt ? chestAt - 1 : chestAt);
}

void PlaceRewardInFront(engine::RectTransform* reward, engine::RectTransform* chest) {
    if (reward == nullptr || chest == nullptr) {
        return;
    }
    // Counts on the reward being before the chest, as PlaceRewardBehind leaves it: with reward 2
    // and chest 3, the reward takes 3 and the chest drops to 2.
    reward->GetTransform()->SetSiblingIndex(chest->GetTransform()->GetSiblingIndex());
}

} // namespace Vexa::CareerWindowMotion
