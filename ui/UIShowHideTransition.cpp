/*
 * Turns one transition value into activation, alpha, scale and position, and animates it with a
 * single tween per element. Show and Hide replace that tween, whose setter calls the virtual
 * SetTransitionValue, so the most derived override runs at each step. Overrides call their base
 * first, which switches the object and stores the value, and then apply their own look. Prepare
 * fetches the canvas group and reads the home position, and the prepared flag keeps positions
 * untouched until it has run.
 */
#include "ui/UIShowHideTransition.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"
#include "ui/UITweenLink.h"

#include <algorithm>

namespace Vexa {

using engine::Mathf;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;

namespace {
/// Below this an animated show starts from: the element is then active but looks hidden.
constexpr float MIN_SHOW_VALUE = 0.0001f;
} // namespace

engine::RectTransform* UIShowHideTransition::rectTransform() {
    if (cachedRect == nullptr) {
        cachedRect = GetComponent<engine::RectTransform>();
    }
    return cachedRect;
}

void UIShowHideTransition::Start() {
    // ChangeAnchoredPosition may have prepared the element already; preparing again would take its
    // current, possibly shifted, position as home.
    if (!prepared) {
        Prepare();
        prepared = true;
    }
}

void UIShowHideTransition::OnDestroy() {
    tween.Kill();
}

void UIShowHideTransition::Stop() {
    tween.Kill();
}

void UIShowHideTransition::Show() {
    tween.Kill();
    float v = transitionValue;
    if (v < MIN_SHOW_VALUE) {
        // Activates the object before the delay starts, because Start, and with it Prepare, runs
        // only on an active object. A value at or above the threshold is kept, so a half-done hide
        // is picked up where it is.
        SetTransitionValue(MIN_SHOW_VALUE);
        v = MIN_SHOW_VALUE;
    }
    // From 0.25 with showDuration 0.1 the tween lasts 0.75 * 0.1 = 0.075 s; the delay below is
    // added in full even then.
    tween = Tweens::Value(v, 1.0f, (1.0f - v) * showDuration, [this](float x) { SetTransitionValue(x); });
    tween.SetEase(showEase).SetDelay(showDelay);
    tween.OnStart([this] { OnShowStarted.Invoke(); }).OnComplete([this] { OnShowFinished.Invoke(); });
    LinkTween(tween, this);
}

void UIShowHideTransition::Hide() {
    tween.Kill();
    const float v = transitionValue;
    tween = Tweens::Value(v, 0.0f, v * hideDuration, [this](float x) { SetTransitionValue(x); });
    tween.SetEase(hideEase);
    tween.OnStart([this] { OnHideStarted.Invoke(); }).OnComplete([this] { OnHideFinished.Invoke(); });
    LinkTween(tween, this);
}

void UIShowHideTransition::SetTransitionValue(float value) {
    engine::GameObject* object = GetGameObject();
    const bool active = value > 0.0f;
    if (object->ActiveSelf() != active) {
        object->SetActive(active);
    }
    // Stored after the switch, so code run by the activation still reads the previous value.
    transitionValue = value;
}

engine::FieldList<UIShowHideTransition> UIShowHideTransition::Fields() {
    return engine::FieldList<UIShowHideTransition>("UIShowHideTransition")
        .Add("showDelay", &UIShowHideTransition::showDelay)
        .Add("showDuration", &UIShowHideTransition::showDuration)
        .Add("showEase", &UIShowHideTransition::showEase)
        .Add("hideDuration", &UIShowHideTransition::hideDuration)
        .Add("hideEase", &UIShowHideTransition::hideEase)
        .Add("transitionValue", &UIShowHideTransition::transitionValue);
}

// --- alpha ---

void UISHTAlpha::Prepare() {
    canvasGroup = GetGameObject()->GetOrAddComponent<engine::CanvasGroup>();
}

void UISHTAlpha::SetTransitionValue(float value) {
    UIShowHideTransition::SetTransitionValue(value);
    if (canvasGroup != nullptr) {
        canvasGroup->SetAlpha(value);
    }
}

engine::FieldList<UISHTAlpha> UISHTAlpha::Fields() {
    return engine::FieldList<UISHTAlpha>("UISHTAlpha").Base<UIShowHideTransition>();
}

// --- scale with alpha ---

void UISHTScaleWithAlpha::Prepare() {
    canvasGroup = GetGameObject()->GetOrAddComponent<engine::CanvasGroup>();
}

void UISHTScaleWithAlpha::SetTransitionValue(float value) {
    UIShowHideTransition::SetTransitionValue(value);
    if (canvasGroup != nullptr) {
        canvasGroup->SetAlpha(value);
    }
    // Scale needs nothing from Prepare, so it is applied even before Start.
    const float scale = value * FitScale();
    GetTransform()->SetLocalScale({scale, scale, 1.0f});
}

float UISHTScaleWithAlpha::FitScale() const {
    const engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    const engine::RectTransform* parent = rect != nullptr ? rect->GetParentRect() : nullptr;
    // A null rect also gives a null parent, so the size tests never dereference it; they rule out
    // a division by zero.
    if (parent == nullptr || rect->Width() <= 0.0f || rect->Height() <= 0.0f) {
        return 1.0f;
    }
    // For a 1200 x 1000 element in a 1080 x 1920 parent: 1048 / 1200 = 0.873 and 1888 / 1000 =
    // 1.888, so 0.873 wins. A parent side of 32 units or less leaves no room, and the factor is
    // then 1.
    const float room = std::min((parent->Width() - 2.0f * FIT_MARGIN) / rect->Width(),
                                (parent->Height() - 2.0f * FIT_MARGIN) / rect->Height());
    return room > 0.0f ? std::min(1.0f, room) : 1.0f;
}

engine::FieldList<UISHTScaleWithAlpha> UISHTScaleWithAlpha::Fields() {
    return engine::FieldList<UISHTScaleWithAlpha>("UISHTScaleWithAlpha").Base<UIShowHideTransition>();
}

void UISHTScaleWithAlphaFromPoint::Prepare() {
    UISHTScaleWithAlpha::Prepare();
    // Start and home coincide, so the element grows in place until SetStartPosition is called. A
    // start point set before this is overwritten.
    startPosition = GetTransform()->GetLocalPosition();
    finalPosition = startPosition;
}

void UISHTScaleWithAlphaFromPoint::SetTransitionValue(float value) {
    UISHTScaleWithAlpha::SetTransitionValue(value);
    if (prepared) {
        GetTransform()->SetLocalPosition(startPosition + (finalPosition - startPosition) * Mathf::Clamp01(value));
    }
}

engine::FieldList<UISHTScaleWithAlphaFromPoint> UISHTScaleWithAlphaFromPoint::Fields() {
    return engine::FieldList<UISHTScaleWithAlphaFromPoint>("UISHTScaleWithAlphaFromPoint").Base<UISHTScaleWithAlpha>();
}

// --- slides ---

void UISHTSlideWithAlpha::Prepare() {
    canvasGroup = GetGameObject()->GetOrAddComponent<engine::CanvasGroup>();
    if (engine::RectTransform* rect = rectTransform()) {
        initialAnchoredPosition = rect->GetAnchoredPosition();
    }
    // Offset is read here and in ChangeAnchoredPosition only, so a later change of xOffset or
    // yOffset has no effect until the home is set again.
    finalAnchoredPosition = initialAnchoredPosition + Offset();
}

void UISHTSlideWithAlpha::SetTransitionValue(float value) {
    UIShowHideTransition::SetTransitionValue(value);
    if (!prepared) {
        return;
    }
    if (canvasGroup != nullptr) {
        canvasGroup->SetAlpha(value);
    }
    if (engine::RectTransform* rect = rectTransform()) {
        // Initial means shown and final means hidden: with home (0, 0) and offset (100, 0), value
        // 0.25 gives x = 100 - 100 * 0.25 = 75.
        rect->SetAnchoredPosition(finalAnchoredPosition +
                                  (initialAnchoredPosition - finalAnchoredPosition) * Mathf::Clamp01(value));
    }
}

void UISHTSlideWithAlpha::ChangeAnchoredPosition(Vector2 position) {
    // Prepare has to come first, since it would overwrite the new home with the rectangle's old
    // position. Setting the flag keeps Start from doing so later.
    if (!prepared) {
        Prepare();
        prepared = true;
    }
    if (engine::RectTransform* rect = rectTransform()) {
        rect->SetAnchoredPosition(position);
    }
    initialAnchoredPosition = position;
    finalAnchoredPosition = position + Offset();
}

engine::FieldList<UISHTSlideWithAlpha> UISHTSlideWithAlpha::Fields() {
    return engine::FieldList<UISHTSlideWithAlpha>("UISHTSlideWithAlpha").Base<UIShowHideTransition>();
}

engine::FieldList<UISHTSlideHorizontalWithAlpha> UISHTSlideHorizontalWithAlpha::Fields() {
    return engine::FieldList<UISHTSlideHorizontalWithAlpha>("UISHTSlideHorizontalWithAlpha")
        .Base<UISHTSlideWithAlpha>()
        .Add("xOffset", &UISHTSlideHorizontalWithAlpha::xOffset);
}

engine::FieldList<UISHTSlideVerticalWithAlpha> UISHTSlideVerticalWithAlpha::Fields() {
    return engine::FieldList<UISHTSlideVerticalWithAlpha>("UISHTSlideVerticalWithAlpha")
        .Base<UISHTSlideWithAlpha>()
        .Add("yOffset", &UISHTSlideVerticalWithAlpha::yOffset);
}

} // namespace Vexa
