#pragma once
// Scrollbar: a handle of a fraction (size) of its track whose position along the track is value (0..1; for
// vertical bars 0 is the bottom). Dragging the handle or pressing the track moves it; a scroll view drives it.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

/// A scroll bar.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    /// Called with the new value when it changes.
    UiEvent<float> onValueChanged;

    float GetValue() const { return value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// Handle length as a fraction of the track.
    float GetSize() const { return size; }
    void SetSize(float v);
    /// Steps the value snaps to (0 or 1: continuous).
    int GetNumberOfSteps() const { return numberOfSteps; }
    void SetNumberOfSteps(int v);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction d);
    RectTransform* GetHandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void OnEnable() override;

    static FieldList<Scrollbar> Fields();

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float value = 0.0f;
    float size = 0.2f;
    int numberOfSteps = 0;
    Vector2 offset; // where in the handle the drag grabbed it, track units
};

} // namespace engine
