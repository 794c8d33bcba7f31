/*
 * Runs a timed choice between two actions, with the time left drawn as a ring. Show starts a tween
 * that feeds SetFill from 1 to 0, and its completion calls the same OnContinue as the skip button.
 * Pressing revive, hiding, destroying or showing again kills that tween, so a stopped countdown
 * can't make the choice later. Update separately keeps the ring's colour in step with the revive
 * button.
 */
#include "ui/screens/career/ScreenRevive.h"

#include "core/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/UIButton.h"
#include "ui/UIStyle.h"
#include "ui/UIKit.h"
#include "ui/screens/career/CareerWindowMotion.h"

namespace Vexa {

namespace Kit = UIKit;

void ScreenRevive::Init() {
    if (buttonRevive == nullptr) {
        BuildContent();
    }
    UIWindow::Init();
    if (buttonRevive != nullptr) {
        buttonRevive->AddListener([this] {
            // The countdown stops before the action runs, so it can't reach zero and call
            // OnContinue while the revive is under way.
            tweenFillButton.Kill();
            if (OnRevive) {
                OnRevive();
            }
        });
    }
    if (buttonContinue != nullptr) {
        buttonContinue->AddListener([this] {
            if (OnContinue) {
                OnContinue();
            }
        });
    }
}

void ScreenRevive::BuildContent() {
    engine::GameObject* root = GetGameObject();
    // A round button with the draining ring laid just inside its rim: the ring's rect is a little smaller than the
    // face, both pictures leaving the same margin round their circle.
    buttonRevive = Kit::CaptionButton(root, "ButtonRevive", {0, 60}, {REVIVE_FACE, REVIVE_FACE}, UIStyle::GREEN,
                                      "REVIVE", &buttonReviveLabel, UIStyle::SPRITE_ROUND);
    // The ring is a child of the button and centred on it: 280 inside 300 leaves 10 units of face
    // on each side.
    engine::GameObject* ring =
        Kit::Rect(buttonRevive->GetGameObject(), "Fill", {0.5f, 0.5f}, {0, 0}, {REVIVE_RING, REVIVE_RING});
    buttonReviveFill = Kit::Image(ring, UIStyle::SPRITE_RING, buttonReviveFillColorEnabled);
    buttonReviveFill->SetType(engine::Image::Type::Filled);
    // Radial filling cuts the ring by angle, so a fill of 0.25 leaves a quarter of the circle.
    buttonReviveFill->SetFillMethod(engine::Image::FillMethod::Radial360);
    buttonContinue =
        Kit::CaptionButton(root, "ButtonContinue", {0, -250}, {420, 110}, UIStyle::GREY, "SKIP", &buttonContinueLabel);
}

void ScreenRevive::SetActions(std::function<void()> onRevive, std::function<void()> onContinue) {
    OnRevive = std::move(onRevive);
    OnContinue = std::move(onContinue);
}

void ScreenRevive::Show(bool instant) {
    // The captions below are written without null checks, so Init must have built them, or they
    // must have been set along with the buttons.
    EnsureInit();
    UIWindow::Show(instant);
    CareerWindowMotion::TransitionsInRealTime(GetGameObject());
    if (Localization* l = Localization::instance()) {
        buttonReviveLabel->SetText(l->txtRevive);
        buttonContinueLabel->SetText(l->txtSkip);
    }
    // Drops a countdown left from an earlier show; two at once would both write the fill and both
    // end in OnContinue.
    tweenFillButton.Kill();
    // Linear easing makes the ring an honest clock: after 2 of the 5 seconds the fill is 1 - 2/5 =
    // 0.6. Unscaled time keeps it draining when game time is slowed or stopped.
    tweenFillButton = engine::Tweens::Value(1.0f, 0.0f, REVIVE_TIME, [this](float v) { SetFill(v); })
                          .SetEase(engine::Ease::Linear)
                          .SetUpdate(engine::UpdateType::Unscaled)
                          .OnComplete([this] {
                              if (OnContinue) {
                                  OnContinue();
                              }
                          });
}

void ScreenRevive::Hide(bool instant) {
    // Once the window is closing, running out of time must no longer count as a skip.
    tweenFillButton.Kill();
    UIWindow::Hide(instant);
    CareerWindowMotion::TransitionsInRealTime(GetGameObject());
}

void ScreenRevive::SetFill(float v) {
    if (buttonReviveFill != nullptr) {
        buttonReviveFill->SetFillAmount(v);
    }
}

// Reads the button's state at each update, so whoever disables or enables it need not tell the
// ring.
void ScreenRevive::Update() {
    if (buttonReviveFill != nullptr && buttonRevive != nullptr) {
        buttonReviveFill->SetColor(buttonRevive->interactable() ? buttonReviveFillColorEnabled
                                                                : buttonReviveFillColorDisabled);
    }
}

void ScreenRevive::OnDestroy() {
    // The tween's callbacks use this and have to end before the window does.
    tweenFillButton.Kill();
    UIWindow::OnDestroy();
}

engine::FieldList<ScreenRevive> ScreenRevive::Fields() {
    // The two fill colours and the actions are not listed, so the colours keep their defaults
    // unless code changes them.
    return engine::FieldList<ScreenRevive>("ScreenRevive")
        .Base<UIWindow>()
        .Add("buttonRevive", &ScreenRevive::buttonRevive)
        .Add("buttonReviveLabel", &ScreenRevive::buttonReviveLabel)
        .Add("buttonReviveFill", &ScreenRevive::buttonReviveFill)
        .Add("buttonContinue", &ScreenRevive::buttonContinue)
        .Add("buttonContinueLabel", &ScreenRevive::buttonContinueLabel);
}

} // namespace Vexa
