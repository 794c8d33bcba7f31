/*
 * Keeps a value and a handle size, both in 0..1, and shows them by anchoring the handle within its
 * parent, the track. Value changes go through Set, which limits, snaps and optionally announces
 * them, and UpdateVisuals then places the handle. Pointer input takes the opposite path:
 * OnPointerDown fixes the grab offset that UpdateDrag later needs to turn a pointer position into
 * a value.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"

#include <cmath>

namespace engine {

void Scrollbar::SetValue(float v) {
    Set(v, true);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::Set(float v, bool notify) {
    // A NaN or infinite input keeps the present value.
    float next = std::isfinite(v) ? Mathf::Clamp01(v) : value;
    if (numberOfSteps > 1) {
        // Five steps give 0, 0.25, 0.5, 0.75 and 1: an input of 0.6 becomes round(2.4) / 4 = 0.5.
        // More than one step is needed, or this would divide by zero.
        next = std::round(next * (numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    }
    if (next == value) {
        UpdateVisuals();
        return;
    }
    // Stored before the event, so listeners that call GetValue see the new value.
    value = next;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(value);
    }
}

void Scrollbar::SetSize(float v) {
    size = std::isfinite(v) ? Mathf::Clamp01(v) : size;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int v) {
    numberOfSteps = v < 0 ? 0 : v;
    // Setting the value again snaps it to the new steps, and listeners hear of it if that changes
    // it.
    Set(value, true);
}

void Scrollbar::SetDirection(Direction d) {
    direction = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (handle == nullptr) {
        return;
    }
    const int axis = Axis();
    // The handle travels over the part of the track it doesn't cover. Value 0.5 with size 0.2
    // starts at 0.4 and ends at 0.6; the other axis stays stretched from 0 to 1.
    const float start = (Reversed() ? 1.0f - value : value) * (1.0f - size);
    Vector2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
    (axis == 0 ? min.x : min.y) = start;
    (axis == 0 ? max.x : max.y) = start + size;
    handle->SetAnchors(min, max);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect.Get();
    RectTransform* track = handle ? handle->GetParentRect() : nullptr;
    if (track == nullptr) {
        return;
    }
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*track, eventData.position, eventData.PressEventCamera(),
                                                           local)) {
        return;
    }
    const Rect r = track->GetRect();
    const int axis = Axis();
    const float length = (axis == 0 ? r.width : r.height) * (1.0f - size);
    // A handle that fills the track has nowhere to go, and dividing by length would fail.
    if (length <= 0.0f) {
        return;
    }
    const float handleLength = (axis == 0 ? r.width : r.height) * size;
    // Undoes the placement in UpdateVisuals. On a track 200 wide with size 0.2, length is 160 and
    // the handle 40; a pointer 120 along with no grab offset gives 120 - 20 = 100, so the value is
    // 0.625.
    const float along =
        (axis == 0 ? local.x - r.x : local.y - r.y) - handleLength * 0.5f - (axis == 0 ? offset.x : offset.y);
    float t = Mathf::Clamp01(along / length);
    Set(Reversed() ? 1.0f - t : t, true);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // A zero offset centres the handle under the pointer, as a press on the track needs.
    offset = {};
    if (IsActiveAndEnabled() && IsInteractable() && handleRect) {
        // Grabbing the handle keeps the grab point under the pointer; a press on the track jumps there.
        Vector2 local;
        if (RectTransform::RectangleContainsScreenPoint(*handleRect, eventData.position,
                                                        eventData.PressEventCamera()) &&
            RectTransform::ScreenPointToLocalPointInRectangle(*handleRect, eventData.position,
                                                              eventData.PressEventCamera(), local)) {
            // Measured from the handle's centre, matching the half handle length that UpdateDrag
            // subtracts.
            offset = local - handleRect->GetRect().Center();
        } else {
            UpdateDrag(eventData);
        }
    }
}

// Nothing to prepare, as OnPointerDown has already set the offset.
void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    (void)eventData;
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    // Checked on each event, so a bar disabled during a drag stops following the pointer.
    if (IsActiveAndEnabled() && IsInteractable() && eventData.button == PointerButton::Left) {
        UpdateDrag(eventData);
    }
}

FieldList<Scrollbar> Scrollbar::Fields() {
    return FieldList<Scrollbar>("Scrollbar")
        .Base<Selectable>()
        .Add("handleRect", &Scrollbar::handleRect)
        .Add("direction", &Scrollbar::direction)
        .Add("value", &Scrollbar::value)
        .Add("size", &Scrollbar::size)
        .Add("numberOfSteps", &Scrollbar::numberOfSteps);
}

} // namespace engine
