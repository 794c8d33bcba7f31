#pragma once
// ScrollRect: a scroll view. Dragging moves the content inside the viewport along the enabled axes; released, it
// keeps moving with its drag velocity, slowing by decelerationRate per second (inertia). Past the content's edge it
// stretches like rubber and springs back within about elasticity seconds (Elastic), stops at the edge (Clamped) or
// goes anywhere (Unrestricted). The mouse wheel scrolls scrollSensitivity units per step. Scrollbars show and set
// the normalised position (0 = left / bottom, 1 = right / top). Real time drives the motion.

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

/// A scroll view.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    /// Called with the normalised position whenever the content moved.
    UiEvent<Vector2> onValueChanged;

    RectTransform* GetContent() const { return content.Get(); }
    void SetContent(RectTransform* rect) { content = Ref<RectTransform>(rect); }
    /// The visible area (this object's rect when not set).
    RectTransform* GetViewport() const;
    void SetViewport(RectTransform* rect) { viewport = Ref<RectTransform>(rect); }
    bool GetHorizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool GetVertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    MovementType GetMovementType() const { return movementType; }
    void SetMovementType(MovementType value) { movementType = value; }
    /// Spring-back time of Elastic, seconds.
    float GetElasticity() const { return elasticity; }
    void SetElasticity(float seconds) { elasticity = seconds; }
    bool GetInertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    /// Fraction of the velocity left after one second.
    float GetDecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value) { decelerationRate = value; }
    /// UI units per wheel step.
    float GetScrollSensitivity() const { return scrollSensitivity; }
    void SetScrollSensitivity(float value) { scrollSensitivity = value; }
    Scrollbar* GetHorizontalScrollbar() const { return horizontalScrollbar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* GetVerticalScrollbar() const { return verticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar);

    /// Content velocity, UI units per second.
    Vector2 GetVelocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    /// Stops the inertia.
    void StopMovement() { velocity = {}; }
    Vector2 GetNormalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float GetHorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    float GetVerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);
    /// True between drag begin and end.
    bool IsDragging() const { return dragging; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    static FieldList<ScrollRect> Fields();

private:
    struct Box {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalized(float value, int axis);
    void UpdateScrollbars();
    void OnScrollbarHorizontal(float value) { SetNormalized(value, 0); }
    void OnScrollbarVertical(float value) { SetNormalized(value, 1); }

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 20.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    Vector2 velocity;
    bool dragging = false;
    Vector2 pointerStartLocal;
    Vector2 contentStartPosition;
    Vector2 previousPosition;
    bool hasPrevious = false;
    Box viewBounds, contentBounds;
    bool updatingScrollbars = false;
};

} // namespace engine
