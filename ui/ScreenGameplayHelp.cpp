/*
 * Runs the swipe tutorial and the paged helps. Showing the tutorial starts an endless tween whose
 * value from 0 to 1 goes through SetStrokeValue, the one place that moves and fades the hand and
 * that acts on doHide at the end of a stroke. Update meanwhile turns the hand's container towards
 * the direction GetAngle measures on screen. Stopping the loop also passes through SetStrokeValue,
 * so showing and hiding depend on the order of their steps. The paged helps run no tween and just
 * switch their page objects on and off.
 */
#include "ui/ScreenGameplayHelp.h"

#include "core/Localization.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UITweenLink.h"

#include <cmath>

namespace Vexa {

using engine::Mathf;
using engine::Tweens;
using engine::Vector3;

void ScreenGameplayHelp::Show(bool instant) {
    UIItem::Show(instant);
    // Set the angle outright here, because Update only eases towards it and the first stroke would
    // otherwise start in an old direction.
    if (rotate && handContainer != nullptr) {
        handContainer->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, GetAngle()));
    }
    // Must come before StartLoop: that stops a loop still running, which applies stroke value 1,
    // and a leftover doHide would then hide the help just shown.
    doHide = false;
    ShowLabel(true);
    StartLoop();
}

void ScreenGameplayHelp::Hide(bool instant) {
    UIItem::Hide(instant);
    StopLoop();
}

void ScreenGameplayHelp::ShowLabel(bool state) {
    if (label != nullptr) {
        label->GetGameObject()->SetActive(state);
    }
}

float ScreenGameplayHelp::GetAngle() const {
    if (gameCamera == nullptr || ball == nullptr || target == nullptr) {
        return 0.0f;
    }
    // Both points are compared in screen space, so the angle follows what the player sees, not the
    // world axes.
    const Vector3 b = gameCamera->WorldToScreenPoint(ball->GetTransform()->GetPosition());
    const Vector3 t = gameCamera->WorldToScreenPoint(target->GetTransform()->GetPosition());
    const Vector3 d = t - b;
    const float length = d.Magnitude();
    float angle = 0.0f;
    // Coinciding points give no direction and keep angle 0. The clamp below stops rounding from
    // pushing the cosine past 1, where acos returns NaN. For d = (300, 300, 0) the cosine is 0.707
    // and the angle 45 degrees; (300, -300, 0) gives 45 as well.
    if (length >= 1e-15f) {
        angle = std::acos(Mathf::Clamp(d.x / length, -1.0f, 1.0f)) * Mathf::RAD2DEG;
    }
    // A point behind the camera projects mirrored, so the direction is turned by half a circle.
    if (t.z < 0.0f) {
        angle -= 180.0f;
    }
    return angle;
}

void ScreenGameplayHelp::SetStrokeValue(float v) {
    if (hand != nullptr) {
        // The hand runs from -300 to 300, fast at first and slowing down: v = 0.5 eases to 0.75
        // and puts it at 150.
        hand->SetAnchoredPosition({-300.0f + 600.0f * engine::EvaluateEase(engine::Ease::OutQuad, v), 0.0f});
    }
    // Fades in over the first tenth of the stroke and out over the last twentieth: v = 0.05 and v
    // = 0.975 both give alpha 0.5.
    float alpha = 1.0f;
    if (v < 0.1f) {
        alpha = v / 0.1f;
    } else if (v > 0.95f) {
        alpha = (1.0f - v) / 0.05f;
    }
    alpha = Mathf::Clamp01(alpha);
    if (alpha < 0.001f) {
        alpha = 0.0f;
    }
    if (handImage != nullptr) {
        handImage->SetColor(ColorUtils::SetAlpha(handImage->GetColor(), alpha));
    }
    // StopLoop sends 1 through here, so without the isVisible test a Hide with doHide set would
    // call Hide again from inside itself.
    if (v > 0.998f && doHide && isVisible) {
        Hide(false);
    }
}

void ScreenGameplayHelp::StartLoop() {
    // Ends a loop already running, so that two sequences never drive the same hand.
    StopLoop();
    handTween = Tweens::CreateSequence();
    handTween.Append(Tweens::Value(0.0f, 1.0f, 0.8f, [this](float v) { SetStrokeValue(v); }))
        .AppendCallback([this] {
            // The hand jumps back to the left end at alpha 0 before the trail is cleared; clearing
            // first would let the jump draw a streak across the screen. The pause then runs with
            // nothing visible, and one round takes 1.3 s.
            SetStrokeValue(0.0f);
            if (handTrail != nullptr) {
                handTrail->Clear();
            }
        })
        .AppendInterval(0.5f);
    handTween.SetLoops(-1);
    LinkTween(handTween, this);
}

void ScreenGameplayHelp::StopLoop() {
    if (handTween.IsActive()) {
        handTween.Kill();
        // Value 1 leaves the hand fully transparent, so a stroke cut off midway does not stay on
        // screen.
        SetStrokeValue(1.0f);
    }
}

void ScreenGameplayHelp::Update() {
    if (!rotate || handContainer == nullptr || ball == nullptr || target == nullptr || gameCamera == nullptr) {
        return;
    }
    engine::Transform* t = handContainer->GetTransform();
    const engine::Quaternion goal = engine::Quaternion::Euler(0.0f, 0.0f, GetAngle());
    // Closes a share of the remaining turn per frame, about 7% at 60 frames per second; the clamp
    // keeps a long frame from overshooting.
    t->SetLocalRotation(
        engine::Quaternion::Lerp(t->GetLocalRotation(), goal, Mathf::Clamp01(4.0f * engine::Time::DeltaTime())));
}

void ScreenGameplayHelp::OnDestroy() {
    // The tween's callbacks hold this object, so it must not outlive it. StopLoop is avoided
    // because it would still write to the hand and its image.
    handTween.Kill();
}

engine::FieldList<ScreenGameplayHelp> ScreenGameplayHelp::Fields() {
    return engine::FieldList<ScreenGameplayHelp>("ScreenGameplayHelp")
        .Base<UIItem>()
        .Add("handContainer", &ScreenGameplayHelp::handContainer)
        .Add("hand", &ScreenGameplayHelp::hand)
        .Add("handImage", &ScreenGameplayHelp::handImage)
        .Add("handTrail", &ScreenGameplayHelp::handTrail)
        .Add("label", &ScreenGameplayHelp::label)
        .Add("ball", &ScreenGameplayHelp::ball)
        .Add("target", &ScreenGameplayHelp::target)
        .Add("gameCamera", &ScreenGameplayHelp::gameCamera)
        .Add("rotate", &ScreenGameplayHelp::rotate)
        .Add("doHide", &ScreenGameplayHelp::doHide);
}

void ScreenPagedHelp::ShowScreen(int index) {
    for (size_t i = 0; i < helpScreens.size(); ++i) {
        // An empty slot is skipped but still counts as a page, so the later pages keep their
        // indices.
        if (helpScreens[i] != nullptr) {
            helpScreens[i]->SetActive(static_cast<int>(i) == index);
        }
    }
}

engine::FieldList<ScreenPagedHelp> ScreenPagedHelp::Fields() {
    return engine::FieldList<ScreenPagedHelp>("ScreenPagedHelp")
        .Base<UIItem>()
        .Add("helpScreens", &ScreenPagedHelp::helpScreens);
}

void ScreenSkipForwardHelp::Show(bool instant) {
    UIItem::Show(instant);
    // The text is fetched on each showing; without a Localization instance the label keeps the
    // text it has.
    if (Localization* loc = Localization::instance(); loc != nullptr && labelLetsSkipForward != nullptr) {
        labelLetsSkipForward->SetText(loc->txtLetsSkipForward);
    }
}

engine::FieldList<ScreenSkipForwardHelp> ScreenSkipForwardHelp::Fields() {
    return engine::FieldList<ScreenSkipForwardHelp>("ScreenSkipForwardHelp")
        .Base<ScreenPagedHelp>()
        .Add("labelLetsSkipForward", &ScreenSkipForwardHelp::labelLetsSkipForward);
}

engine::FieldList<ScreenPVPHelp> ScreenPVPHelp::Fields() {
    return engine::FieldList<ScreenPVPHelp>("ScreenPVPHelp").Base<ScreenPagedHelp>();
}

} // namespace Vexa
