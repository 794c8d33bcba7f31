/*
 * Moves the pivot of a UI rectangle without shifting it visibly, and sets single anchored
 * coordinates. SetPivot gathers pivot, size, scale and position first, then writes the pivot and
 * finally the corrected position.
 */
#include "core/utils/RectTransformUtils.h"

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace DromelX {

void RectTransformUtils::SetPivot(engine::RectTransform& rectTransform, engine::Vector2 newPivot) {
    const engine::Vector2 oldPivot = rectTransform.GetPivot();
    const engine::Rect rect = rectTransform.GetRect();
    engine::Transform& transform = *rectTransform.GetTransform();
    const engine::Vector3 scale = transform.GetLocalScale();
    // For width 100, scale 1 and pivot x going from 0 to 1, the shift is -100; subtracting it
    // moves the position 100 to the right, onto the new pivot. The zero z leaves depth unchanged.
    const engine::Vector3 shift{rect.width * (oldPivot.x - newPivot.x) * scale.x,
                                rect.height * (oldPivot.y - newPivot.y) * scale.y, 0.0f};
    // From the local position before the change: the engine's own pivot setter may move a stretched rect.
    const engine::Vector3 before = transform.GetLocalPosition();
    rectTransform.SetPivot(newPivot);
    // Written last, so it overrides any move made by the pivot setter.
    transform.SetLocalPosition(before - shift);
}

void RectTransformExtensions::SetAnchoredPositionX_(engine::RectTransform& rectTransform, float x) {
    engine::Vector2 position = rectTransform.GetAnchoredPosition();
    position.x = x;
    rectTransform.SetAnchoredPosition(position);
}

void RectTransformExtensions::SetAnchoredPositionY_(engine::RectTransform& rectTransform, float y) {
    engine::Vector2 position = rectTransform.GetAnchoredPosition();
    position.y = y;
    rectTransform.SetAnchoredPosition(position);
}

} // namespace DromelX
