/*
 * Lets a click through only for the left button on an active, interactable control, while presses
 * and releases go to Selectable first and then to the listeners without that filter.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    onPointerDown.Invoke(eventData);
}

void Button::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    onPointerUp.Invoke(eventData);
}

} // namespace engine
