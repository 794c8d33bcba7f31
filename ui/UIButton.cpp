/*
 * Connects a toolkit button's click event to listeners, drives the press movement of an optional
 * child and lays out the hot spot. Init looks up the toolkit button and binds the permanent
 * action. Both listener-adding paths call EnsureInit first, so owners may bind early, whereas the
 * removing calls and SetInteractable do nothing while button is null. Pointer events pass through
 * virtual handlers to PressDown and PressUp, so a derived class can put its own steps around the
 * same feedback.
 */
#include "ui/UIButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/serial/FieldList.h"
#include "ui/UIPublicEvents.h"

namespace Vexa {

using engine::Vector2;

void UIButton::ButtonPermanentAction() {
    UIPublicEvents::FireOnUIButtonClicked();
}

void UIButton::Init() {
    UIItem::Init();
    button = GetComponent<engine::Button>();
    // The lookup above must come first: AddListener returns without binding while button is null.
    AddListener(engine::Delegate<>(&UIButton::ButtonPermanentAction));
    if (moveVertical && moveTarget != nullptr) {
        // The child starts raised. Its x is set to 0 here and on each press and release, so a
        // horizontal offset does not survive.
        moveTarget->SetAnchoredPosition({0.0f, moveOffset});
    }
}

void UIButton::Refresh() {
    RefreshHotspot();
}

void UIButton::AddListener(const engine::Delegate<>& action) {
    // A button whose object has never been active has not woken yet: its toolkit button is found now, so that a
    // listener bound before the first show (a run's buttons bound at its start) is not lost.
    EnsureInit();
    if (button == nullptr) {
        return;
    }
    button->onClick.RemoveListener(action);
    button->onClick.AddListener(action);
}

engine::EventToken UIButton::AddListener(std::function<void()> action) {
    EnsureInit();
    // std::function has no equality comparison, so an earlier copy cannot be removed here as in
    // the delegate overload. An empty callable is refused and yields a default token.
    if (button == nullptr || !action) {
        return {};
    }
    return button->onClick.AddListener(std::move(action));
}

void UIButton::RemoveListener(const engine::Delegate<>& action) {
    if (button != nullptr) {
        button->onClick.RemoveListener(action);
    }
}

void UIButton::RemoveListener(engine::EventToken token) {
    if (button != nullptr) {
        button->onClick.RemoveListener(token);
    }
}

void UIButton::RemoveAllListeners() {
    if (button == nullptr) {
        return;
    }
    button->onClick.RemoveAllListeners();
    AddListener(engine::Delegate<>(&UIButton::ButtonPermanentAction));
}

bool UIButton::interactable() const {
    return button != nullptr && button->GetInteractable();
}

void UIButton::SetInteractable(bool state) {
    if (button != nullptr) {
        button->SetInteractable(state);
    }
}

// With the default moveOffset of 5 the child drops from y 5 to y 0; a button that is not
// interactable gives no feedback.
void UIButton::PressDown() {
    if (moveVertical && moveTarget != nullptr && interactable()) {
        moveTarget->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void UIButton::PressUp() {
    if (moveVertical && moveTarget != nullptr && interactable()) {
        moveTarget->SetAnchoredPosition({0.0f, moveOffset});
    }
}

void UIButton::OnPointerDown(engine::PointerEventData&) {
    PressDown();
}

void UIButton::OnPointerUp(engine::PointerEventData&) {
    PressUp();
}

void UIButton::RefreshHotspot() {
    if (hotspot == nullptr) {
        return;
    }
    hotspot->GetTransform()->SetAsFirstSibling();
    if (autosizeHotspot) {
        engine::RectTransform* spot = hotspot->GetRectTransform();
        engine::RectTransform* own = rectTransform();
        if (spot != nullptr && own != nullptr) {
            // With both anchors on one point the size delta is the full size: a 200 by 50 button
            // gets a 200 by 100 spot.
            spot->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            spot->SetPivot({0.5f, 0.5f});
            spot->SetAnchoredPosition({0.0f, 0.0f});
            spot->SetSizeDelta({own->Width(), 2.0f * own->Height()});
        }
    }
}

engine::FieldList<UIButton> UIButton::Fields() {
    return engine::FieldList<UIButton>("UIButton")
        .Base<UIItem>()
        .Add("hotspot", &UIButton::hotspot)
        .Add("autosizeHotspot", &UIButton::autosizeHotspot)
        .Add("moveVertical", &UIButton::moveVertical)
        .Add("moveTarget", &UIButton::moveTarget)
        .Add("moveOffset", &UIButton::moveOffset);
}

// Only the picture changes; the state itself is not stored here.
void UIButtonToggle::SetToggle(bool isOn) {
    if (image != nullptr) {
        image->SetSprite(isOn ? spriteOn : spriteOff);
    }
}

engine::FieldList<UIButtonToggle> UIButtonToggle::Fields() {
    return engine::FieldList<UIButtonToggle>("UIButtonToggle")
        .Base<UIButton>()
        .Add("image", &UIButtonToggle::image)
        .Add("spriteOn", &UIButtonToggle::spriteOn)
        .Add("spriteOff", &UIButtonToggle::spriteOff);
}

} // namespace Vexa
