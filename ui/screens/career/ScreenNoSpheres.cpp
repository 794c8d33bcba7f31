/*
 * Builds and runs a two-button window whose second button arrives late. Init creates the widgets
 * once and wires the buttons, SetActions stores what they call, and Show rewrites the captions,
 * hides the restart button and starts one delayed call that brings it back. That timer is the only
 * running state kept here, so Show, Hide and OnDestroy each kill it first. The buttons only call
 * the stored actions; closing the window is left to whoever set them.
 */
#include "ui/screens/career/ScreenNoSpheres.h"

#include "core/GameConfig.h"
#include "core/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UIButton.h"
#include "ui/UIStyle.h"
#include "ui/UIKit.h"
#include "ui/screens/career/CareerWindowMotion.h"

namespace Vexa {

namespace Kit = UIKit;

// A refill button that is already set skips BuildContent, so the labels must then be set too: Show
// writes to them unchecked.
void ScreenNoSpheres::Init() {
    if (buttonRefill == nullptr) {
        BuildContent();
    }
    UIWindow::Init();
    if (buttonRefill != nullptr) {
        // The listener looks up OnRefill at the click, so SetActions may run before or after Init
        // and a later call replaces the action. An empty one is skipped, as calling an empty
        // std::function throws.
        buttonRefill->AddListener([this] {
            if (OnRefill) {
                OnRefill();
            }
        });
    }
    if (buttonRestart != nullptr) {
        buttonRestart->AddListener([this] {
            if (OnRestart) {
                OnRestart();
            }
        });
    }
}

void ScreenNoSpheres::BuildContent() {
    engine::GameObject* root = GetGameObject();
    const engine::Color ink = ColorUtils::FromHex(UIStyle::INK);
    noBallsLabel = Kit::Label(root, "NoBalls", "YOU\nHAVE\nNO BALLS!", 64, ink, {0, 170}, {700, 240});
    continueLabel = Kit::Label(root, "Continue", "CONTINUE?", 48, ink, {0, 10}, {700, 70});
    buttonRefill = Kit::CaptionButton(root, "ButtonRefill", {0, -130}, {560, 150}, UIStyle::GREEN, "REFILL NOW!",
                                      &buttonRefillLabel);
    // The second choice: smaller than REFILL NOW!, its longer caption in a smaller size, clear of the edges.
    buttonRestart = Kit::CaptionButton(root, "ButtonRestart", {0, -290}, {520, 110}, UIStyle::GREY, "RESTART LEVEL",
                                       &buttonRestartLabel);
    buttonRestartLabel->SetFontSize(44);
}

void ScreenNoSpheres::SetActions(std::function<void()> onRefill, std::function<void()> onRestart) {
    OnRefill = std::move(onRefill);
    OnRestart = std::move(onRestart);
}

void ScreenNoSpheres::Show(bool instant) {
    // Must come first: the labels and buttons used below may not exist until Init has run.
    EnsureInit();
    UIWindow::Show(instant);
    CareerWindowMotion::TransitionsInRealTime(GetGameObject());
    // Without a Localization instance the captions given in BuildContent stay.
    if (Localization* l = Localization::instance()) {
        noBallsLabel->SetText(l->txtYouHaveNoBalls);
        continueLabel->SetText(l->txtContinueAsk);
        buttonRefillLabel->SetText(l->txtRefillNow);
        buttonRestartLabel->SetText(l->txtRestartLevel);
    }
    if (buttonRestart != nullptr) {
        buttonRestart->Hide(true);
    }
    // Showing the window again restarts the wait, and the earlier call can't bring the button in
    // too soon.
    tweenShowRestart.Kill();
    tweenShowRestart = engine::Tweens::DelayedCall(
        GameConfig::NOTHANKSDELAY, [this] { ShowButtonRestart(); }, true);
}

void ScreenNoSpheres::Hide(bool instant) {
    // A pending call would otherwise show the restart button in a window that is already closing.
    tweenShowRestart.Kill();
    UIWindow::Hide(instant);
    CareerWindowMotion::TransitionsInRealTime(GetGameObject());
}

void ScreenNoSpheres::ShowButtonRestart() {
    if (buttonRestart != nullptr) {
        buttonRestart->Show(false);
        CareerWindowMotion::TransitionsInRealTime(buttonRestart->GetGameObject());
    }
}

void ScreenNoSpheres::OnDestroy() {
    // The delayed call holds this, so it must not outlive the window.
    tweenShowRestart.Kill();
    UIWindow::OnDestroy();
}

engine::FieldList<ScreenNoSpheres> ScreenNoSpheres::Fields() {
    return engine::FieldList<ScreenNoSpheres>("ScreenNoSpheres")
        .Base<UIWindow>()
        .Add("noBallsLabel", &ScreenNoSpheres::noBallsLabel)
        .Add("continueLabel", &ScreenNoSpheres::continueLabel)
        .Add("buttonRefill", &ScreenNoSpheres::buttonRefill)
        .Add("buttonRefillLabel", &ScreenNoSpheres::buttonRefillLabel)
        .Add("buttonRestart", &ScreenNoSpheres::buttonRestart)
        .Add("buttonRestartLabel", &ScreenNoSpheres::buttonRestartLabel);
}

} // namespace Vexa
