#pragma once
// Slider: a value between minValue and maxValue picked by pressing or dragging along its fill area. The fill rect
// stretches from the start to the value, the handle sits at the value (both through their anchors, within their
// parents' rects).

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

/// A value picked along a bar.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    /// Called with the new value when it changes.
    UiEvent<float> onValueChanged;

    float GetValue() const { return value; }
    /// Sets the value (clamped, rounded when wholeNumbers); listeners hear of a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as a fraction of the range.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float fraction);
    float GetMinValue() const { return minValue; }
    void SetMinValue(float v);
    float GetMaxValue() const { return maxValue; }
    void SetMaxValue(float v);
    bool GetWholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool v);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction d);
    RectTransform* GetFillRect() const { return fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* GetHandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void OnEnable() override;

    static FieldList<Slider> Fields();

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    float ClampValue(float v) const;
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
};

} // namespace engine
