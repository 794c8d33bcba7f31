/*
 * Keeps a number within a range and mirrors it in the anchors of two optional rects. Setters that
 * touch the value or its limits end in Set, which clamps, stores, refreshes the visuals and then
 * notifies. Pointer presses and drags take the same path: UpdateDrag turns the pointer position
 * into a fraction, and SetNormalizedValue turns that into a value.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"

#include <cmath>

namespace engine {

float Slider::ClampValue(float v) const {
    // NaN never equals the stored value, so letting it through would make Set report a change on
    // every call.
    if (!std::isfinite(v)) {
        v = minValue;
    }
    // The limits are sorted first, so a range given as 10 to 0 clamps the same as 0 to 10.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    const float next = ClampValue(v);
    if (next == value) {
        // An unchanged value can still need new visuals: raising maxValue from 10 to 20 with the
        // value at 5 moves the fraction from 0.5 to 0.25.
        UpdateVisuals();
        return;
    }
    value = next;
    UpdateVisuals();
    if (notify) {
        // Listeners run last, so they read the new value, and one that sets the same value again
        // stops at the equality test above.
        onValueChanged.Invoke(value);
    }
}

float Slider::GetNormalizedValue() const {
    // With equal limits there is no range to divide by, so the fraction is defined as 0.
    return maxValue == minValue ? 0.0f : Mathf::InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Mathf::Lerp(minValue, maxValue, fraction));
}

void Slider::SetMinValue(float v) {
    minValue = v;
    // Runs the current value through the new limit; listeners hear of it only if clamping changes
    // it.
    Set(value, true);
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    Set(value, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers = v;
    Set(value, true);
}

void Slider::SetDirection(Direction d) {
    direction = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly, so enabling brings the value into range without calling listeners.
    value = ClampValue(value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float t = GetNormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
        // At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. The other axis keeps
        // its full span.
        if (Reversed()) {
            (axis == 0 ? min.x : min.y) = 1.0f - t;
        } else {
            (axis == 0 ? max.x : max.y) = t;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
        const float at = Reversed() ? 1.0f - t : t;
        (axis == 0 ? min.x : min.y) = at;
        (axis == 0 ? max.x : max.y) = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    // The handle's parent is preferred as the track; the fill's parent serves when there is no
    // handle or it has no parent rect.
    if (RectTransform* handle = handleRect.Get()) {
        area = handle->GetParentRect();
    }
    if (area == nullptr) {
        if (RectTransform* fill = fillRect.Get()) {
            area = fill->GetParentRect();
        }
    }
    if (area == nullptr) {
        return;
    }
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*area, eventData.position, eventData.PressEventCamera(),
                                                           local)) {
        return;
    }
    const Rect r = area->GetRect();
    const int axis = Axis();
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0.0f) {
        return;
    }
    // Measured from the rect's own origin: with r.x = -100, width 200 and local.x = -50, t is
    // 0.25. Clamping pins the value to an end when the pointer is dragged past it.
    float t = Mathf::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / size);
    if (Reversed()) {
        t = 1.0f - t;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsActiveAndEnabled() && IsInteractable() && eventData.button == PointerButton::Left) {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Tested again on each drag event, so a slider disabled in the middle of a drag stops
    // following the pointer.
    if (IsActiveAndEnabled() && IsInteractable() && eventData.button == PointerButton::Left) {
        UpdateDrag(eventData);
    }
}

FieldList<Slider> Slider::Fields() {
    return FieldList<Slider>("Slider")
        .Base<Selectable>()
        .Add("fillRect", &Slider::fillRect)
        .Add("handleRect", &Slider::handleRect)
        .Add("direction", &Slider::direction)
        .Add("minValue", &Slider::minValue)
        .Add("maxValue", &Slider::maxValue)
        .Add("wholeNumbers", &Slider::wholeNumbers)
        .Add("value", &Slider::value);
}

} // namespace engine
