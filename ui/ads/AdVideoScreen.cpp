/*
 * Mirrors the state of sdk::AdMediation on screen by polling it in Update. A change in IsShowing
 * switches the panel through SetShown; while a video runs, the countdown, the bar and the close
 * button are set anew from the elapsed and total seconds. Nothing is counted here, so the picture
 * cannot drift from the mediation's clock. The close click goes only to AdMediation, and the panel
 * goes down when a later Update sees that the video is over.
 */
#include "ui/ads/AdVideoScreen.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "sdk/AdMediation.h"
#include "ui/UIButton.h"

#include <cmath>

namespace Vexa {

std::string AdVideoScreen::CountdownText(double elapsedSeconds, double videoSeconds) {
    const double left = videoSeconds - elapsedSeconds;
    if (left <= 0.0) {
        return "REWARD EARNED";
    }
    // Rounded up, so the number never reads 0 while time is left: 12.4 s into a 30 s video leaves
    // 17.6, shown as 18, and the last fraction of a second shows 1.
    return "REWARD IN " + std::to_string(static_cast<int>(std::ceil(left)));
}

void AdVideoScreen::Awake() {
    if (buttonClose != nullptr) {
        // Bound on the toolkit button: the UIButton may not have woken yet.
        if (auto* toolkit = buttonClose->GetComponent<engine::Button>()) {
            toolkit->onClick.AddListener(engine::Delegate<>(this, &AdVideoScreen::ButtonClose_OnClick));
        }
    }
    // Brings the canvas and the button in line with shown = false. Update acts only on a change,
    // so it would not hide a canvas that started enabled.
    SetShown(false);
}

void AdVideoScreen::Update() {
    const bool showing = sdk::AdMediation::IsShowing();
    if (showing != shown) {
        SetShown(showing);
    }
    if (!showing) {
        return;
    }
    const double elapsed = sdk::AdMediation::ShowElapsedSeconds();
    const double length = sdk::AdMediation::ShowVideoSeconds();
    if (countdownLabel != nullptr) {
        countdownLabel->SetText(CountdownText(elapsed, length));
    }
    if (progressFill != nullptr) {
        // A length of 0 would divide by zero, so it counts as a full bar. Otherwise 15 s of 30
        // gives 0.5, and the clamp holds the bar at 1 if the time runs past the end.
        const float t = length > 0.0 ? engine::Mathf::Clamp01(static_cast<float>(elapsed / length)) : 1.0f;
        progressFill->GetTransform()->SetLocalScale({t, 1.0f, 1.0f});
    }
    if (buttonClose != nullptr) {
        const bool closable = sdk::AdMediation::CanCloseShowingVideo();
        // Touches the object only when the state differs, not every frame.
        if (buttonClose->GetGameObject()->ActiveSelf() != closable) {
            buttonClose->GetGameObject()->SetActive(closable);
        }
    }
}

void AdVideoScreen::SetShown(bool value) {
    shown = value;
    if (canvas != nullptr) {
        canvas->SetEnabled(value);
    }
    // Only hiding is done here. On showing, the button stays off until Update, in the same pass,
    // asks whether closing is allowed.
    if (!value && buttonClose != nullptr) {
        buttonClose->GetGameObject()->SetActive(false);
    }
}

void AdVideoScreen::ButtonClose_OnClick() {
    sdk::AdMediation::CloseShowingVideo();
}

engine::FieldList<AdVideoScreen> AdVideoScreen::Fields() {
    return engine::FieldList<AdVideoScreen>("AdVideoScreen")
        .Add("canvas", &AdVideoScreen::canvas)
        .Add("countdownLabel", &AdVideoScreen::countdownLabel)
        .Add("hintLabel", &AdVideoScreen::hintLabel)
        .Add("progressFill", &AdVideoScreen::progressFill)
        .Add("buttonClose", &AdVideoScreen::buttonClose);
}

} // namespace Vexa
