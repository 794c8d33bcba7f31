#pragma once
// Button: calls its click listeners when a pointer is pressed and released over it while it is interactable.
// Pointer down and up also reach onPointerDown / onPointerUp listeners (and every other pointer handler on the
// object, such as the game's button elements).

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A clickable control.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// Called on each click.
    UiEvent<> onClick;
    /// Called when a pointer goes down on the button (interactable or not).
    UiEvent<PointerEventData&> onPointerDown;
    /// Called when that pointer goes up.
    UiEvent<PointerEventData&> onPointerUp;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    static FieldList<Button> Fields() { return FieldList<Button>("Button").Base<Selectable>(); }
};

} // namespace engine
