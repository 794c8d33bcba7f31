/*
 * Keeps the open windows in a vector used as a stack, whose back is the top, and makes the
 * underlay and the map camera follow it. RefreshUnderlay works out the whole picture again from
 * the vector as it stands, so the methods that change the stack need not say what changed. Clicks
 * on the underlay come back through OnUnderlayClick, which looks up the top window at the moment
 * of the click. The entries are handles that can go dead, so each read of one checks for null.
 */
#include "ui/UIWindowManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/FieldList.h"
#include "ui/Overlay.h"
#include "ui/ScrollCamera.h"
#include "ui/UIWindow.h"

#include <algorithm>

namespace Vexa {

// A manager that is not the one Instance() returns removes itself. Its OnDestroy then leaves the
// registered one alone, because the instance is forgotten only by the manager that holds that
// place.
void UIWindowManager::Start() {
    if (Instance() != this) {
        engine::Object::Destroy(this);
    }
}

void UIWindowManager::OnDestroy() {
    if (Instance() == this) {
        ForgetInstance();
    }
}

// Dead handles are left out, so the result can be shorter than the stack itself.
std::vector<UIWindow*> UIWindowManager::OpenedWindows() const {
    std::vector<UIWindow*> result;
    for (const auto& w : openedWindows) {
        if (UIWindow* window = w.Get()) {
            result.push_back(window);
        }
    }
    return result;
}

void UIWindowManager::RegisterOpenedWindow(UIWindow* window) {
    if (window == nullptr) {
        return;
    }
    openedWindows.emplace_back(window);
    // The window opened last is the one the player answers: it draws over the windows already open (a reward
    // offered on the return from the background comes over the run's pause window).
    window->GetTransform()->SetAsLastSibling();
    RefreshUnderlay();
}

void UIWindowManager::DeregisterOpenedWindow(UIWindow* window) {
    // Destroyed windows leave dead handles; they must not count as the top.
    std::erase_if(openedWindows, [](const engine::Ref<UIWindow>& w) { return w.Get() == nullptr; });
    if (openedWindows.empty()) {
        return;
    }
    if (openedWindows.back().Get() == window) {
        openedWindows.pop_back();
        RefreshUnderlay();
        return;
    }
    engine::Log::Info("Something went wrong, check your code!");
    // Reached when the window is not the top: it lies deeper or is not in the stack at all. With
    // A, B, C open, taking out A leaves B, C, and C stays on top.
    auto it = std::find_if(openedWindows.begin(), openedWindows.end(),
                           [window](const engine::Ref<UIWindow>& w) { return w.Get() == window; });
    if (it != openedWindows.end()) {
        openedWindows.erase(it);
        RefreshUnderlay();
    }
}

void UIWindowManager::Forget(UIWindow* window) {
    // The size tells whether anything went, be it this window or a dead handle, so a call that
    // removes nothing leaves the underlay untouched.
    auto before = openedWindows.size();
    std::erase_if(openedWindows,
                  [window](const engine::Ref<UIWindow>& w) { return w.Get() == nullptr || w.Get() == window; });
    if (openedWindows.size() != before) {
        RefreshUnderlay();
    }
}

// The first match wins: a Screen gets 0.618 even with a close button, and another window with both
// a close button and click-outside gets 0.2, not 0.
engine::Color UIWindowManager::GetUnderlayColor(const UIWindow& window) {
    float alpha = 0.3f;
    if (window.type == WindowType::Screen) {
        alpha = 0.618f;
    } else if (window.closeButton != nullptr) {
        alpha = 0.2f;
    } else if (window.closeWithClickOutside) {
        alpha = 0.0f; // invisible, still catching touches
    }
    return {0.0f, 0.0f, 0.0f, alpha};
}

void UIWindowManager::SetMapInteractable(bool state) {
    if (mapScrollCamera != nullptr) {
        // The field itself: SetInteractable would end a drag in progress.
        mapScrollCamera->interactable = state;
    }
}

void UIWindowManager::RefreshUnderlay() {
    // Without an underlay the map camera must still be blocked and released with the stack.
    if (underlay == nullptr) {
        SetMapInteractable(openedWindows.empty());
        return;
    }
    if (openedWindows.empty()) {
        underlay->Hide();
        SetMapInteractable(true);
        return;
    }
    underlay->Show([this] { OnUnderlayClick(); });
    SetMapInteractable(false);
    UIWindow* top = openedWindows.back().Get();
    if (top == nullptr) {
        return;
    }
    underlay->SetColor(GetUnderlayColor(*top));
    engine::Transform* u = underlay->GetTransform();
    engine::Transform* w = top->GetTransform();
    // Sibling indices compare only under one parent, so the underlay moves there before any index
    // is read.
    u->SetParent(w->GetParent(), true);
    const int windowIndex = w->GetSiblingIndex();
    if (u->GetParent() != w->GetParent()) {
        u->SetSiblingIndex(windowIndex);
    } else if (u->GetSiblingIndex() < windowIndex) {
        // Taking the underlay out from below shifts the window down by one. Underlay at 1 and
        // window at 4: the window drops to 3, the underlay goes in at 3, and the window ends at 4,
        // right after it.
        u->SetSiblingIndex(windowIndex - 1);
    } else {
        // From above, nothing shifts first: underlay at 5 and window at 2 gives underlay 2, window
        // 3.
        u->SetSiblingIndex(windowIndex);
    }
}

void UIWindowManager::OnUnderlayClick() {
    if (openedWindows.empty()) {
        return;
    }
    UIWindow* top = openedWindows.back().Get();
    if (top != nullptr && top->closeWithClickOutside) {
        top->CloseWindow();
    }
}

engine::FieldList<UIWindowManager> UIWindowManager::Fields() {
    return engine::FieldList<UIWindowManager>("UIWindowManager")
        .Add("underlay", &UIWindowManager::underlay)
        .Add("mapScrollCamera", &UIWindowManager::mapScrollCamera);
}

} // namespace Vexa
