/*
 * Stores one click action and runs it when the button on the same object is pressed. Setup finds
 * the button and hooks it up once, from Awake or from an earlier SetColor. Show and Hide swap the
 * action together with the object's active state.
 */
#include "ui/Overlay.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

void Overlay::Awake() {
    Setup();
}

void Overlay::Setup() {
    // Both Awake and SetColor come through here; a second listener would run the action twice per
    // click.
    if (initialized) {
        return;
    }
    button = GetComponent<engine::Button>();
    if (button != nullptr) {
        button->SetTransition(engine::Selectable::Transition::None);
        button->onClick.AddListener(this, &Overlay::OnButton);
    }
    initialized = true;
}

void Overlay::SetColor(engine::Color color) {
    Setup();
    if (button != nullptr && button->GetTargetGraphic() != nullptr) {
        button->GetTargetGraphic()->SetColor(color);
    }
}

engine::Color Overlay::GetColor() const {
    // Being const, this does not run Setup, so before that it reports the clear colour.
    if (button != nullptr && button->GetTargetGraphic() != nullptr) {
        return button->GetTargetGraphic()->GetColor();
    }
    return engine::Color::Clear();
}

bool Overlay::IsShown() const {
    return GetGameObject()->ActiveSelf();
}

void Overlay::Show(std::function<void()> onClick) {
    OnClick = std::move(onClick);
    GetGameObject()->SetActive(true);
}

void Overlay::Hide() {
    OnClick = nullptr;
    GetGameObject()->SetActive(false);
}

void Overlay::OnButton() {
    if (OnClick) {
        // A copy: the action may hide the overlay (clearing the stored one) while it runs.
        auto action = OnClick;
        action();
    }
}

engine::FieldList<Overlay> Overlay::Fields() {
    return engine::FieldList<Overlay>("Overlay");
}

} // namespace Vexa
