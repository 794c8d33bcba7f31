#pragma once
// The empty places the interface template gives each screen, filled by the screen's own initialisation when the
// template carries no content for it: a plain element (a full-size group on a layer) or a window (the panel, the
// title pill and, when asked, the round close button). Both start hidden, a window at the start of its show
// transition.

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIButton.h"
#include "ui/UIKit.h"
#include "ui/UIPublicEvents.h"
#include "ui/UIShowHideTransition.h"
#include "ui/UIStyle.h"

#include <string>

namespace Vexa::UITemplates {

/// A window of type T: 860 x 900 centred, scaling in with its alpha, its title in a pill along the top, and a close
/// button in the top-right corner when withClose.
template <class T>
T* WindowShell(engine::GameObject* parent, const std::string& name, const std::string& title, WindowType type,
               bool withClose, bool clickOutside) {
    using engine::GameObject;
    GameObject* go = UIKit::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {860, 900});
    go->AddComponent<engine::CanvasGroup>();
    auto* transition = go->AddComponent<UISHTScaleWithAlpha>();
    transition->showDuration = 0.2f;
    transition->showEase = engine::Ease::OutBack;
    transition->hideDuration = 0.15f;
    transition->hideEase = engine::Ease::InQuad;
    engine::Image* body = UIKit::Image(go, UIStyle::SPRITE_PANEL, UIKit::Hex(UIStyle::PANEL));
    body->SetRaycastTarget(true); // touches on the window never reach the underlay
    GameObject* header = UIKit::Rect(go, "Header", {0.5f, 1.0f}, {0, -10}, {760, 130}, {0.5f, 1.0f});
    UIKit::Image(header, UIStyle::SPRITE_PILL, UIKit::Hex(UIStyle::BLUE));
    UIKit::Label(header, "Title", title, 64, engine::Color::White(), {0, 4}, {740, 120}, {.outline = true});
    T* window = go->AddComponent<T>();
    window->type = type;
    window->registeredWindow = true;
    window->closeWithClickOutside = clickOutside;
    if (withClose) {
        auto* close = UIKit::Button<UIButton>(go, "ButtonClose", {1.0f, 1.0f}, {-20, -20}, {110, 110}, "E8344E",
                                              UIStyle::SPRITE_ROUND);
        GameObject* content = close->moveTarget->GetGameObject();
        UIKit::Image(UIKit::Rect(content, "Icon", {0.5f, 0.5f}, {0, 0}, {60, 60}), UIStyle::ICON_CLOSE,
                     engine::Color::White(), UIKit::WHOLE);
        window->closeButton = close;
    }
    return window;
}

/// A hidden element of type T that fills the layer, named name, stored in field.
template <class T> void AddElement(T*& field, engine::GameObject* layer, const std::string& name) {
    engine::GameObject* go = UIKit::Stretch(layer, name);
    go->AddComponent<engine::CanvasGroup>();
    field = go->AddComponent<T>();
    go->SetActive(false);
    field->isVisible = false;
}

/// A hidden window of type T (WindowShell) on the screens layer, stored in field.
template <class T>
void AddWindow(T*& field, engine::GameObject* screens, const std::string& name, const std::string& title,
               WindowType type = WindowType::Dialog, bool withClose = true, bool clickOutside = false) {
    field = WindowShell<T>(screens, name, title, type, withClose, clickOutside);
    field->GetGameObject()->SetActive(false);
    field->isVisible = false;
    if (auto* t = field->GetGameObject()->template GetComponent<UIShowHideTransition>()) {
        t->SetTransitionValueStored(0.0f);
    }
}

} // namespace Vexa::UITemplates
