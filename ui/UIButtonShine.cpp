/*
 * Runs two endless tweens, a bounce of moveTarget and a sweep of the shine, and ties them to
 * showing, enabling, pressing and the interactable flag. A start that passes its checks first
 * stops its own loop, so repeated starts leave one tween running. Stopping also returns the
 * element to its rest position.
 */
#include "ui/UIButtonShine.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UITweenLink.h"

namespace Vexa {

using engine::Tweens;
using engine::Vector2;

namespace {
/// The shine starts and ends this fraction of the button's width beyond its centre.
constexpr float SHINE_REACH = 0.7f;
} // namespace

float UIButtonShine::Width() {
    engine::RectTransform* rect = rectTransform();
    return rect != nullptr ? rect->Width() : 0.0f;
}

void UIButtonShine::Init() {
    UIButton::Init();
    if (bg != nullptr) {
        // Has to be read before SetInteractable greys the background, or the grey would be kept as
        // the normal colour.
        bgColor = bg->GetColor();
    }
}

void UIButtonShine::Show(bool instant) {
    UIItem::Show(instant);
    // The explicit stops matter when the button is not interactable: the starts then return early,
    // and the elements still go back to rest.
    StopBounce();
    StartBounce();
    StopShine();
    StartShine();
}

// While the toolkit button has not been found, interactable() is false and neither loop starts.
void UIButtonShine::OnEnable() {
    StartBounce();
    StartShine();
}

void UIButtonShine::OnDisable() {
    UIButton::OnDisable();
    StopBounce();
    StopShine();
}

// Only kills the tweens and leaves the child transforms untouched, as they may be going away too.
void UIButtonShine::OnDestroy() {
    bounceTween.Kill();
    shineTween.Kill();
}

void UIButtonShine::StartBounce() {
    if (!autoMove || !interactable()) {
        return;
    }
    StopBounce();
    if (moveTarget == nullptr) {
        return;
    }
    Vector2 p = moveTarget->GetAnchoredPosition();
    moveTarget->SetAnchoredPosition({p.x, moveOffset});
    engine::RectTransform* target = moveTarget;
    // Moves y from moveOffset down to 0 and back, half a second each way, and keeps the current x.
    bounceTween = Tweens::Value(moveOffset, 0.0f, 0.5f, [target](float y) {
        Vector2 q = target->GetAnchoredPosition();
        target->SetAnchoredPosition({q.x, y});
    });
    bounceTween.SetEase(engine::Ease::InSine).SetLoops(-1, engine::LoopType::Yoyo).SetDelay(autoMoveDelay);
    LinkTween(bounceTween, moveTarget);
}

void UIButtonShine::StopBounce() {
    // Without autoMove the child's height belongs to PressDown and PressUp, so it is not touched
    // here.
    if (!autoMove) {
        return;
    }
    bounceTween.Kill();
    if (moveTarget != nullptr) {
        Vector2 p = moveTarget->GetAnchoredPosition();
        moveTarget->SetAnchoredPosition({p.x, moveOffset});
    }
}

void UIButtonShine::StartShine() {
    if (shine == nullptr || !interactable()) {
        return;
    }
    StopShine();
    const float w = Width();
    engine::RectTransform* target = shine;
    // A width of 200 gives a sweep from -140 to 140, beyond the edges at -100 and 100. The width
    // is read once, so a resize counts from the next start.
    shineTween = Tweens::Value(-SHINE_REACH * w, SHINE_REACH * w, 2.0f, [target](float x) {
        Vector2 q = target->GetAnchoredPosition();
        target->SetAnchoredPosition({x, q.y});
    });
    shineTween.SetEase(engine::Ease::InQuad).SetLoops(-1, engine::LoopType::Restart).SetDelay(shineDelay);
    LinkTween(shineTween, shine);
}

void UIButtonShine::StopShine() {
    if (shine == nullptr) {
        return;
    }
    shineTween.Kill();
    Vector2 p = shine->GetAnchoredPosition();
    shine->SetAnchoredPosition({-SHINE_REACH * Width(), p.y});
}

void UIButtonShine::SetInteractable(bool state) {
    // The flag must change first, because StartBounce and StartShine check it through
    // interactable().
    UIButton::SetInteractable(state);
    if (bg != nullptr) {
        bg->SetColor(state ? bgColor : ColorUtils::FromHex("AAAAAAFF"));
    }
    if (state) {
        StartBounce();
        StartShine();
    } else {
        StopBounce();
        StopShine();
    }
}

void UIButtonShine::OnPointerDown(engine::PointerEventData&) {
    // StopBounce lifts the child to moveOffset, so it must come before PressDown lowers it.
    StopBounce();
    PressDown();
}

void UIButtonShine::OnPointerUp(engine::PointerEventData&) {
    PressUp();
    StartBounce();
}

engine::FieldList<UIButtonShine> UIButtonShine::Fields() {
    return engine::FieldList<UIButtonShine>("UIButtonShine")
        .Base<UIButton>()
        .Add("autoMove", &UIButtonShine::autoMove)
        .Add("autoMoveDelay", &UIButtonShine::autoMoveDelay)
        .Add("shineDelay", &UIButtonShine::shineDelay)
        .Add("shine", &UIButtonShine::shine)
        .Add("bg", &UIButtonShine::bg)
        .Add("bgColor", &UIButtonShine::bgColor);
}

} // namespace Vexa
