/*
 * Animates the badge with two sequences, tweenShow for the pop-in and tweenIdle for the endless
 * wiggle. SetActive(true) starts the first, whose last callback starts the second;
 * SetActive(false) kills both and turns the image off. Both write the scale of the same rect, so
 * the idle loop is stopped before a pop-in begins.
 */
#include "ui/ads/RewardedAdTicket.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UITweenLink.h"

namespace Vexa {

using engine::Ease;
using engine::Tweens;

engine::RectTransform* RewardedAdTicket::Rect() {
    if (rect == nullptr) {
        rect = engine::RectTransform::Of(GetGameObject());
    }
    return rect;
}

void RewardedAdTicket::SetActive(bool state, float showDelay) {
    if (state) {
        StartShowAnimation(showDelay);
        return;
    }
    StopIdle();
    tweenShow.Kill();
    SetTicketAlpha(0.0f);
}

void RewardedAdTicket::StartShowAnimation(float delay) {
    // Must come before SetScale(0): stopping a running loop puts the scale back to 1 and would
    // undo the start pose.
    StopIdle();
    tweenShow.Kill();
    SetTicketAlpha(0.0f);
    SetScale(0.0f);
    auto scale = [this](float v) { SetScale(v); };
    tweenShow = Tweens::CreateSequence();
    // The scale grows for 0.25 s and settles for 0.15 s while the fade takes the first 0.1 s. With
    // the 1 s pause the idle loop starts at 1.4 s, so SHOW_SECONDS must change along with these
    // times.
    tweenShow.Append(Tweens::Value(0.0f, 2.0f, 0.25f, scale).SetEase(Ease::OutQuad))
        .Append(Tweens::Value(2.0f, 1.0f, 0.15f, scale).SetEase(Ease::InQuad))
        .Insert(0.0f, Tweens::Value(0.0f, 1.0f, 0.1f, [this](float a) { SetTicketAlpha(a); }))
        .AppendInterval(1.0f)
        .AppendCallback([this] { StartIdle(); });
    tweenShow.SetDelay(delay);
    LinkTween(tweenShow, this);
}

void RewardedAdTicket::StartIdle() {
    StopIdle();
    auto rotate = [this](float v) { SetRotation(v); };
    auto scale = [this](float v) { SetScale(v); };
    tweenIdle = Tweens::CreateSequence();
    tweenIdle.AppendInterval(0.3f);
    // Seven angles give six steps of 0.1 s, from 0.3 s to 0.9 s. The scale pulse fills the same
    // span and 1.2 s of rest ends the cycle at 2.1 s. Angle and scale end where they began, so the
    // restart does not jump.
    const float angles[7] = {0.0f, 8.0f, -8.0f, 6.0f, -6.0f, 4.0f, 0.0f};
    for (int i = 0; i < 6; ++i) {
        tweenIdle.Append(Tweens::Value(angles[i], angles[i + 1], 0.1f, rotate).SetEase(Ease::InOutSine));
    }
    tweenIdle.AppendInterval(1.2f)
        .Insert(0.3f, Tweens::Value(1.0f, 1.1f, 0.3f, scale).SetEase(Ease::Linear))
        .Insert(0.6f, Tweens::Value(1.1f, 1.0f, 0.3f, scale).SetEase(Ease::Linear));
    tweenIdle.SetLoops(-1, engine::LoopType::Restart);
    LinkTween(tweenIdle, this);
}

void RewardedAdTicket::StopIdle() {
    // Without a running loop the pose is left as it is.
    if (!tweenIdle.IsActive()) {
        return;
    }
    tweenIdle.Kill();
    SetRotation(0.0f);
    SetScale(1.0f);
}

void RewardedAdTicket::StopShowAnimation() {
    tweenShow.Kill();
}

void RewardedAdTicket::SetTicketAlpha(float value) {
    if (ticketImage == nullptr) {
        return;
    }
    engine::GameObject* image = ticketImage->GetGameObject();
    if (value > 0.01f) {
        if (!image->ActiveSelf()) {
            image->SetActive(true);
        }
        ticketImage->SetColor(ColorUtils::SetAlpha(ticketImage->GetColor(), value));
    } else if (image->ActiveSelf()) {
        image->SetActive(false);
    }
}

void RewardedAdTicket::SetScale(float value) {
    if (engine::RectTransform* r = Rect()) {
        r->GetTransform()->SetLocalScale({value, value, value});
    }
}

void RewardedAdTicket::SetRotation(float value) {
    if (engine::RectTransform* r = Rect()) {
        r->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, value});
    }
}

// The tween setters hold a raw this, so neither sequence may outlive the component.
void RewardedAdTicket::OnDestroy() {
    tweenShow.Kill();
    tweenIdle.Kill();
}

engine::FieldList<RewardedAdTicket> RewardedAdTicket::Fields() {
    return engine::FieldList<RewardedAdTicket>("RewardedAdTicket").Add("ticketImage", &RewardedAdTicket::ticketImage);
}

} // namespace Vexa
