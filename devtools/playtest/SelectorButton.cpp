/*
 * Builds a numbered button and links it to the engine button it sits on. Waking finds the face,
 * the button and the label, enabling binds the click, and a click then travels through the virtual
 * Button_OnClick, so a derived button can raise a different event.
 */
#include "devtools/playtest/SelectorButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Vexa {

engine::GameObject* SelectorButton::CreateObject(const std::string& name) {
    engine::ButtonStyle style;
    style.background = engine::Color::White();
    style.label = engine::Color(0.1f, 0.1f, 0.1f, 1.0f);
    style.fontSize = 30;
    style.outline = false;
    // Cell size of the rows' grids; the grid resizes it anyway.
    engine::Button* face =
        engine::UiBuilder::CreateButton(nullptr, name, engine::Anchor::Center, {0, 0}, {96, 64}, "0", style);
    return face->GetGameObject();
}

void SelectorButton::Awake() {
    // A reference that was set beforehand is kept; only empty ones are looked up.
    if (!image) {
        image = GetComponent<engine::Image>();
    }
    if (!button) {
        button = GetComponent<engine::Button>();
    }
    if (!textfield) {
        textfield = GetComponentInChildren<engine::Text>(true);
    }
}

void SelectorButton::OnEnable() {
    // The bound flag prevents a second listener, which would raise the event twice for one click.
    if (engine::Button* b = button.Get(); b != nullptr && !bound) {
        b->onClick.AddListener(this, &SelectorButton::OnEngineClick);
        bound = true;
    }
}

void SelectorButton::OnDisable() {
    if (engine::Button* b = button.Get(); b != nullptr && bound) {
        b->onClick.RemoveListener(this, &SelectorButton::OnEngineClick);
    }
    bound = false;
}

void SelectorButton::Start() {
    SetText();
}

void SelectorButton::SetText() {
    if (engine::Text* label = textfield.Get()) {
        // With the default offset of 1, id 0 is shown as "1". SetId does not refresh the label, so
        // call SetText after changing the id of a button that has already started.
        label->SetText(std::to_string(id + offsetDisplayValue));
    }
}

void SelectorButton::Button_OnClick() {
    OnButtonSelected.Invoke(id);
}

void SelectorButton::Select() {
    if (engine::Image* face = image.Get()) {
        face->SetColor(engine::Color(SELECTED_GREY, SELECTED_GREY, SELECTED_GREY, 1.0f));
    }
    if (engine::Button* b = button.Get()) {
        // A selected button takes no clicks, so choosing the current entry again raises no event.
        b->SetInteractable(false);
    }
}

void SelectorButton::Deselect() {
    if (engine::Image* face = image.Get()) {
        face->SetColor(engine::Color::White());
    }
    if (engine::Button* b = button.Get()) {
        b->SetInteractable(true);
    }
}

} // namespace Vexa
