/*
 * Runs small offer windows with a claim and a continue button tied to two replaceable actions. The
 * base class builds and wires the buttons and owns the delay after which the continue button
 * appears; a derived window's Show decides whether that delay is used. The pending delay is killed
 * in Hide and OnDestroy, as its callback uses the window.
 */
#include "ui/screens/career/ScreenGateOffers.h"

#include "core/GameConfig.h"
#include "engine/scene/GameObject.h"
#include "ui/UIButton.h"
#include "ui/UIStyle.h"
#include "ui/UIKit.h"

namespace Vexa {

void ScreenGateOffer::Init() {
    UIWindow::Init();
    // buttonClaim alone decides whether to build, and both buttons get listeners without a further
    // test, so a template has to supply both or neither.
    if (buttonClaim == nullptr) {
        buttonClaim = UIKit::CaptionButton(GetGameObject(), "ButtonClaim", {0, -150}, {560, 150}, UIStyle::GREEN,
                                           "PLAY", nullptr);
        buttonContinue = UIKit::CaptionButton(GetGameObject(), "ButtonContinue", {0, -310}, {420, 100}, UIStyle::GREY,
                                              "NO THANKS", nullptr);
    }
    // The action is read at the click, so SetActions may come after Init.
    buttonClaim->AddListener([this] {
        if (OnClaim) {
            OnClaim();
        }
    });
    buttonContinue->AddListener([this] {
        if (OnContinue) {
            OnContinue();
        }
    });
}

void ScreenGateOffer::SetActions(std::function<void()> onClaim, std::function<void()> onContinue) {
    OnClaim = std::move(onClaim);
    OnContinue = std::move(onContinue);
}

void ScreenGateOffer::Hide(bool instant) {
    // Otherwise the delayed call could show the button in a window already closed.
    tweenShowContinue.Kill();
    UIWindow::Hide(instant);
}

void ScreenGateOffer::ShowButtonContinue() {
    if (buttonContinue != nullptr) {
        buttonContinue->Show(false);
    }
}

void ScreenGateOffer::DelayContinue() {
    // A repeated call starts the wait again rather than leaving two calls pending.
    tweenShowContinue.Kill();
    if (buttonContinue != nullptr) {
        buttonContinue->Hide(true);
    }
    tweenShowContinue = engine::Tweens::DelayedCall(
        GameConfig::NOTHANKSDELAY, [this] { ShowButtonContinue(); }, true);
}

void ScreenGateOffer::OnDestroy() {
    tweenShowContinue.Kill();
    UIWindow::OnDestroy();
}

void ScreenRaceLevel::Show(bool instant) {
    EnsureInit();
    UIWindow::Show(instant);
    // DelayContinue hides the button itself, so just the undelayed case has to show it here.
    if (showContinueDelayed) {
        DelayContinue();
    } else if (buttonContinue != nullptr) {
        buttonContinue->Show(true);
    }
}

void ScreenSBL::Show(bool instant) {
    EnsureInit();
    UIWindow::Show(instant);
    DelayContinue();
}

engine::FieldList<ScreenGateOffer> ScreenGateOffer::Fields() {
    return engine::FieldList<ScreenGateOffer>("ScreenGateOffer")
        .Base<UIWindow>()
        .Add("buttonClaim", &ScreenGateOffer::buttonClaim)
        .Add("buttonContinue", &ScreenGateOffer::buttonContinue);
}

engine::FieldList<ScreenChallengeLevel> ScreenChallengeLevel::Fields() {
    return engine::FieldList<ScreenChallengeLevel>("ScreenChallengeLevel").Base<ScreenGateOffer>();
}

engine::FieldList<ScreenRaceLevel> ScreenRaceLevel::Fields() {
    return engine::FieldList<ScreenRaceLevel>("ScreenRaceLevel")
        .Base<ScreenGateOffer>()
        .Add("showContinueDelayed", &ScreenRaceLevel::showContinueDelayed);
}

engine::FieldList<ScreenSBL> ScreenSBL::Fields() {
    return engine::FieldList<ScreenSBL>("ScreenSBL").Base<ScreenGateOffer>();
}

} // namespace Vexa
