/*
 * Tracks whether a control is hovered, pressed, selected or disabled and tints its graphic to
 * match. Event handlers and setters change a flag and then call ApplyState, which picks one state
 * through CurrentState and sets the colour. LateUpdate covers changes in the surrounding canvas
 * groups. Enabled controls are also kept in a shared list that other code can read.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/serial/FieldList.h"

#include <algorithm>

namespace engine {

namespace {
// A function-local static is built on first use, so it is ready whichever source file reaches it
// first. The pointers are not owned; OnEnable adds them and OnDisable takes them out.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}
} // namespace

// This is the live list, not a copy: enabling or disabling a control while looping over it
// invalidates the iterators.
const std::vector<Selectable*>& Selectable::AllSelectables() {
    return Registry();
}

void Selectable::Awake() {
    // A graphic that is already assigned wins over the one on this object.
    if (!targetGraphic) {
        targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
    }
}

void Selectable::OnEnable() {
    Registry().push_back(this);
    ApplyState();
}

void Selectable::OnDisable() {
    std::erase(Registry(), this);
    // Without this, a control disabled under the pointer would look hovered or pressed when
    // enabled again.
    pointerInside = pointerDown = false;
    if (Graphic* g = targetGraphic.Get()) {
        g->SetTintColor(Color::White());
    }
}

void Selectable::LateUpdate() {
    // Canvas groups above may change without telling the control.
    if (IsInteractable() != lastInteractable) {
        ApplyState();
    }
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(GetGameObject());
}

void Selectable::SetInteractable(bool value) {
    // Changed before the selection is dropped, so any state update that this causes already sees
    // the control as disabled.
    interactable = value;
    if (!value) {
        pointerDown = false;
        if (EventSystem* es = EventSystem::Current();
            es != nullptr && es->GetCurrentSelectedGameObject() == GetGameObject()) {
            es->SetSelectedGameObject(nullptr);
        }
    }
    ApplyState();
}

void Selectable::SetTransition(Transition value) {
    transition = value;
    ApplyState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic gets its plain colour back, as this control will no longer update it.
    if (Graphic* old = targetGraphic.Get(); old != nullptr && old != graphic) {
        old->SetTintColor(Color::White());
    }
    targetGraphic = Ref<Graphic>(graphic);
    ApplyState();
}

void Selectable::SetColors(ColorBlock value) {
    colors = value;
    ApplyState();
}

// The first match wins. A press counts only while the pointer is inside, so sliding off with the
// button held shows Selected or Normal, and sliding back shows Pressed again. Selected comes
// before Highlighted, so hovering over a selected control does not change its colour.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) {
        return State::Disabled;
    }
    if (pointerDown && pointerInside) {
        return State::Pressed;
    }
    if (hasSelection) {
        return State::Selected;
    }
    if (pointerInside) {
        return State::Highlighted;
    }
    return State::Normal;
}

void Selectable::ApplyState() {
    // Recorded before the early returns, or a control without a graphic would look changed to
    // LateUpdate on every frame.
    lastInteractable = IsInteractable();
    Graphic* g = targetGraphic.Get();
    if (g == nullptr) {
        return;
    }
    // White removes a tint left from when the transition was ColorTint.
    if (transition != Transition::ColorTint) {
        g->SetTintColor(Color::White());
        return;
    }
    Color tint = colors.normalColor;
    switch (CurrentState()) {
    case State::Normal:
        tint = colors.normalColor;
        break;
    case State::Highlighted:
        tint = colors.highlightedColor;
        break;
    case State::Pressed:
        tint = colors.pressedColor;
        break;
    case State::Selected:
        tint = colors.selectedColor;
        break;
    case State::Disabled:
        tint = colors.disabledColor;
        break;
    }
    g->SetTintColor(tint * colors.colorMultiplier);
}

// Only asks the event system; hasSelection itself changes in OnSelect and OnDeselect.
void Selectable::Select() {
    if (EventSystem* es = EventSystem::Current()) {
        es->SetSelectedGameObject(GetGameObject());
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) {
        return;
    }
    if (IsInteractable()) {
        Select();
    }
    // Set even when not interactable, where CurrentState still answers Disabled.
    pointerDown = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) {
        return;
    }
    pointerDown = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    ApplyState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection = true;
    ApplyState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection = false;
    ApplyState();
}

// The pointer and selection flags are left out, being state of the moment and not settings.
FieldList<Selectable> Selectable::Fields() {
    return FieldList<Selectable>("Selectable")
        .Add("interactable", &Selectable::interactable)
        .Add("transition", &Selectable::transition)
        .Add("targetGraphic", &Selectable::targetGraphic)
        .Add("colors", &Selectable::colors);
}

} // namespace engine
