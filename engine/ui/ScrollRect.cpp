/*
 * Moves a content rectangle behind a viewport in response to drags, the wheel, scrollbars and its
 * own momentum. The handlers and LateUpdate share two boxes in the viewport's local space, which
 * UpdateBounds must refresh before CalculateOffset or the normalised positions can be trusted to
 * match the content. Input handlers place the content at once, while LateUpdate springs or coasts
 * it, measures drag speed, and reports movement to the scrollbars and listeners. Scrollbar input
 * comes back through SetNormalized.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/serial/FieldList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
/// How far content follows a pull beyond its edge: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // The result nears viewSize but never reaches it. For a view of 100, a pull of 100 past the
    // edge shows as about 35 and a pull of 1000 as about 85. The sign follows overStretching.
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}
} // namespace

RectTransform* ScrollRect::GetViewport() const {
    if (RectTransform* v = viewport.Get()) {
        return v;
    }
    return GetGameObject()->GetComponent<RectTransform>();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    // The old bar must stop reporting here, or two bars would move the same axis.
    if (Scrollbar* old = horizontalScrollbar.Get()) {
        old->onValueChanged.RemoveListener(this, &ScrollRect::OnScrollbarHorizontal);
    }
    horizontalScrollbar = Ref<Scrollbar>(bar);
    if (bar != nullptr) {
        bar->onValueChanged.AddListener(this, &ScrollRect::OnScrollbarHorizontal);
    }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    if (Scrollbar* old = verticalScrollbar.Get()) {
        old->onValueChanged.RemoveListener(this, &ScrollRect::OnScrollbarVertical);
    }
    verticalScrollbar = Ref<Scrollbar>(bar);
    if (bar != nullptr) {
        bar->onValueChanged.AddListener(this, &ScrollRect::OnScrollbarVertical);
    }
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = GetViewport();
    RectTransform* c = content.Get();
    if (view == nullptr) {
        return;
    }
    const Rect vr = view->GetRect();
    viewBounds = {vr.Min(), vr.Max()};
    // Without content the two boxes are equal, so nothing is hidden and no correction arises.
    if (c == nullptr) {
        contentBounds = viewBounds;
        return;
    }
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 mx{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    // Taking the extremes of the transformed corners gives an upright box even when the content is
    // scaled or rotated relative to the view.
    for (const Vector3& w : c->GetWorldCorners()) {
        const Vector3 p = view->GetTransform()->InverseTransformPoint(w);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view behaves as if it were as large, placed by its pivot.
    Vector2 size = mx - mn, center = (mn + mx) * 0.5f;
    const Vector2 excess = viewBounds.Size() - size;
    const Vector2 pivot = c->GetPivot();
    if (excess.x > 0.0f) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds.Size().x;
    }
    // For a view of 0..100 and content at 60..100 with pivot.y 1, the excess is 60 and the centre
    // goes from 80 to 50. The box becomes 0..100, so content resting at the top needs no
    // correction.
    if (excess.y > 0.0f) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds.Size().y;
    }
    contentBounds = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the shift that would bring the content back over the view after a move by delta, or zero
// where no gap opens. With a view of 0..100 and content at -50..150, a delta.x of 70 puts the left
// edge at 20, so offset.x is -20. An axis that is switched off gets no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    Vector2 mn = contentBounds.min, mx = contentBounds.max;
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        // One branch is enough: the content box is made at least as large as the view, so a gap
        // can open on one side at a time.
        if (mn.x > viewBounds.min.x) {
            offset.x = viewBounds.min.x - mn.x;
        } else if (mx.x < viewBounds.max.x) {
            offset.x = viewBounds.max.x - mx.x;
        }
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        if (mx.y < viewBounds.max.y) {
            offset.y = viewBounds.max.y - mx.y;
        } else if (mn.y > viewBounds.min.y) {
            offset.y = viewBounds.min.y - mn.y;
        }
    }
    return offset;
}

// Holds switched-off axes at their present position, and refreshes the boxes after a move so that
// code running next doesn't measure the old place.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) {
        return;
    }
    const Vector2 current = c->GetAnchoredPosition();
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position.x != current.x || position.y != current.y) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        // Clearing the speed this early stops coasting content even if no drag follows.
        velocity = {};
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = GetViewport();
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || view == nullptr || !content) {
        return;
    }
    UpdateBounds();
    pointerStartLocal = {};
    // From the press, not from where the drag threshold was crossed: the content stays under the finger.
    RectTransform::ScreenPointToLocalPointInRectangle(*view, eventData.pressPosition, eventData.PressEventCamera(),
                                                      pointerStartLocal);
    contentStartPosition = content->GetAnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = GetViewport();
    if (!dragging || eventData.button != PointerButton::Left || !IsActiveAndEnabled() || view == nullptr || !content) {
        return;
    }
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.PressEventCamera(),
                                                           local)) {
        return;
    }
    UpdateBounds();
    // Worked out from the start of the drag and not added up event by event, so edge corrections
    // don't pile up. A press at 10 with the pointer now at 35 puts the content 25 from its start.
    Vector2 position = contentStartPosition + (local - pointerStartLocal);
    // The delta is taken from the present position, not the start, because contentBounds describes
    // where the content is now.
    const Vector2 offset = CalculateOffset(position - content->GetAnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) {
            // Adding offset put the content exactly at the edge. Subtracting the damped amount,
            // which has the sign of offset, lets it go part of the way past again.
            position.x -= RubberDelta(offset.x, viewBounds.Size().x);
        }
        if (offset.y != 0.0f) {
            position.y -= RubberDelta(offset.y, viewBounds.Size().y);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        // The velocity is kept, so LateUpdate carries the movement on after release.
        dragging = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !content) {
        return;
    }
    UpdateBounds();
    // The wheel turned away from the user brings the top (or left) into view.
    Vector2 delta{-eventData.scrollDelta.x, -eventData.scrollDelta.y};
    // With a single enabled axis the stronger wheel component drives it, so a vertical wheel can
    // also scroll a horizontal list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    Vector2 position = content->GetAnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may be scrolled past its edge here, and LateUpdate then springs it back.
    if (movementType == MovementType::Clamped) {
        position += CalculateOffset(position - content->GetAnchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) {
        return;
    }
    UpdateBounds();
    if (viewBounds.Size().x <= 0.0f || viewBounds.Size().y <= 0.0f) {
        return; // not laid out yet (a canvas placed later this frame): nothing to spring towards
    }
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    // The offset test also wakes a view at rest, for example when its content shrinks and leaves a
    // gap.
    if (!dragging && dt > 0.0f && (offset.SqrMagnitude() > 0.0f || velocity.SqrMagnitude() > 0.0f)) {
        Vector2 position = c->GetAnchoredPosition();
        // The axes are handled apart, so one can spring back while the other still coasts.
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity.x : velocity.y;
            float& p = axis == 0 ? position.x : position.y;
            const float o = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && o != 0.0f) {
                float speed = v;
                // Starting from the current velocity makes the spring continue the release
                // movement without a jump. The lower limit keeps the smoothing time above zero
                // when elasticity is 0 or negative.
                p = Mathf::SmoothDamp(p, p + o, speed, std::max(elasticity, 0.0001f), Mathf::INFINITY_F, dt);
                if (std::fabs(speed) < 1.0f) {
                    speed = 0.0f;
                }
                v = speed;
            } else if (inertia) {
                // Raising to the power dt makes the slowdown independent of frame rate. At the
                // default 0.135, a speed of 1000 falls to 135 after one second however many frames
                // that took.
                v *= std::pow(decelerationRate, dt);
                // Decay alone never reaches zero, so speeds below one unit per second are cut off
                // to let the content rest.
                if (std::fabs(v) < 1.0f) {
                    v = 0.0f;
                }
                p += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(position - c->GetAnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && dt > 0.0f && hasPrevious) {
        const Vector2 current = c->GetAnchoredPosition();
        const Vector2 newVelocity = (current - previousPosition) * (1.0f / dt);
        // Blending smooths out uneven pointer steps. With dt 0.02 and a move of 10 units the new
        // speed is 500, and a fifth of it brings velocity from 0 to 100. Holding the pointer still
        // before release lets the speed die away.
        velocity = Vector2::Lerp(velocity, newVelocity, dt * 10.0f);
    }
    const Vector2 now = c->GetAnchoredPosition();
    // Comparing positions catches movement from any source, including code that moved the content
    // directly. The first pass sets up the bars but raises no event, as there is nothing to
    // compare with.
    if (!hasPrevious || now.x != previousPosition.x || now.y != previousPosition.y) {
        UpdateScrollbars();
        if (hasPrevious) {
            onValueChanged.Invoke(GetNormalizedPosition());
        }
    }
    // Stored last because the drag speed above needs the previous frame's value. now was read
    // before the event, so a listener that moves the content is noticed on the next pass.
    previousPosition = now;
    hasPrevious = true;
}

void ScrollRect::OnEnable() {
    // Scrollbars set by a template are listened to from here on (once: SetXScrollbar removes before it adds).
    SetHorizontalScrollbar(horizontalScrollbar.Get());
    SetVerticalScrollbar(verticalScrollbar.Get());
}

void ScrollRect::OnDisable() {
    // A view disabled in the middle of a drag must not still be dragging or coasting when enabled
    // again.
    dragging = false;
    velocity = {};
}

void ScrollRect::UpdateScrollbars() {
    updatingScrollbars = true;
    const Vector2 view = viewBounds.Size(), size = contentBounds.Size();
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        // A view of 100 on content of 400 gives a handle of 0.25. Stretched 40 past the edge, it
        // shrinks to 60 / 400 = 0.15.
        bar->SetSize(size.x > 0.0f ? Mathf::Clamp01((view.x - std::fabs(CalculateOffset({}).x)) / size.x) : 1.0f);
        // Set without an event, since the bar's event would call SetNormalized and move the
        // content, pulling it to the nearest step on a bar with steps.
        bar->SetValueWithoutNotify(GetHorizontalNormalizedPosition());
    }
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        bar->SetSize(size.y > 0.0f ? Mathf::Clamp01((view.y - std::fabs(CalculateOffset({}).y)) / size.y) : 1.0f);
        bar->SetValueWithoutNotify(GetVerticalNormalizedPosition());
    }
    updatingScrollbars = false;
}

// The share of the hidden width that lies left of the view. A view of 0..100 on content at
// -150..250 hides 300, of which 150 is on the left, giving 0.5. Stretching past an edge gives
// values outside 0..1.
float ScrollRect::GetHorizontalNormalizedPosition() {
    UpdateBounds();
    const float hidden = contentBounds.Size().x - viewBounds.Size().x;
    if (hidden <= 0.0f) {
        return viewBounds.min.x > contentBounds.min.x ? 1.0f : 0.0f;
    }
    return (viewBounds.min.x - contentBounds.min.x) / hidden;
}

float ScrollRect::GetVerticalNormalizedPosition() {
    UpdateBounds();
    const float hidden = contentBounds.Size().y - viewBounds.Size().y;
    // With nothing hidden the division is impossible, so the answer is one end or the other,
    // depending on which way the content has moved.
    if (hidden <= 0.0f) {
        return viewBounds.min.y > contentBounds.min.y ? 1.0f : 0.0f;
    }
    return (viewBounds.min.y - contentBounds.min.y) / hidden;
}

Vector2 ScrollRect::GetNormalizedPosition() {
    return {GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()};
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalized(value, 0);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalized(value, 1);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalized(value.x, 0);
    SetNormalized(value.y, 1);
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content.Get();
    if (c == nullptr || !std::isfinite(value)) {
        return;
    }
    UpdateBounds();
    const float hidden =
        (axis == 0 ? contentBounds.Size().x - viewBounds.Size().x : contentBounds.Size().y - viewBounds.Size().y);
    const float minPosition = (axis == 0 ? viewBounds.min.x : viewBounds.min.y) - value * hidden;
    const float shift = minPosition - (axis == 0 ? contentBounds.min.x : contentBounds.min.y);
    Vector3 local = c->GetTransform()->GetLocalPosition();
    const float before = axis == 0 ? local.x : local.y;
    (axis == 0 ? local.x : local.y) = before + shift;
    // Tiny shifts from rounding are ignored, so setting the value already shown does not stop the
    // movement.
    if (std::fabs(shift) > 0.001f) {
        // Written to the transform directly, so unlike SetContentAnchoredPosition this also moves
        // an axis that is switched off for dragging.
        c->GetTransform()->SetLocalPosition(local);
        // Only the axis being set loses its speed; the other may keep coasting.
        velocity = axis == 0 ? Vector2(0.0f, velocity.y) : Vector2(velocity.x, 0.0f);
        UpdateBounds();
    }
}

// Lists the settings and references; running state such as velocity and dragging is left out.
FieldList<ScrollRect> ScrollRect::Fields() {
    return FieldList<ScrollRect>("ScrollRect")
        .Add("content", &ScrollRect::content)
        .Add("viewport", &ScrollRect::viewport)
        .Add("horizontal", &ScrollRect::horizontal)
        .Add("vertical", &ScrollRect::vertical)
        .Add("movementType", &ScrollRect::movementType)
        .Add("elasticity", &ScrollRect::elasticity)
        .Add("inertia", &ScrollRect::inertia)
        .Add("decelerationRate", &ScrollRect::decelerationRate)
        .Add("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Add("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Add("verticalScrollbar", &ScrollRect::verticalScrollbar);
}

} // namespace engine
