/*
 * Opens and closes windows around UIItem's show and hide, keeps the window stack informed and
 * manages a layout that can be dropped and rebuilt. Init binds the close button and the
 * transition's events once; wired records that and survives a release. Instant calls finish their
 * work inside Show and Hide, while animated ones finish it in the transition's event handlers.
 * builtLayout holds the top objects of a code-built layout from BuildLayout until ReleaseLayout.
 */
#include "ui/UIWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"
#include "ui/UIButton.h"
#include "ui/UIShowHideTransition.h"
#include "ui/UIWindowManager.h"

#include <algorithm>

namespace Vexa {

void UIWindow::Init() {
    UIItem::Init();
    if (wired) {
        return; // a layout built again: the close button and the transition are bound already
    }
    wired = true;
    if (closeButton != nullptr) {
        closeButton->EnsureInit();
        closeButton->AddListener(this, &UIWindow::CloseWindow);
    }
    if (shTransition != nullptr) {
        shTransition->OnShowStarted.Add(this, &UIWindow::Transition_OnShowStarted);
        shTransition->OnHideStarted.Add(this, &UIWindow::Transition_OnHideStarted);
        shTransition->OnShowFinished.Add(this, &UIWindow::Transition_OnShowFinished);
        shTransition->OnHideFinished.Add(this, &UIWindow::Transition_OnHideFinished);
    }
}

namespace {
void CollectTree(engine::Transform* at, std::vector<engine::Transform*>& into) {
    into.push_back(at);
    for (int i = 0; i < at->ChildCount(); ++i) {
        CollectTree(at->GetChild(i), into);
    }
}
} // namespace

void UIWindow::BuildLayout(const std::function<void()>& build) {
    std::vector<engine::Transform*> before;
    CollectTree(GetTransform(), before);
    build();
    std::vector<engine::Transform*> after;
    CollectTree(GetTransform(), after);
    const auto existed = [&before](const engine::Transform* t) {
        return std::find(before.begin(), before.end(), t) != before.end();
    };
    // The tops of what was added: new objects whose parent was there before.
    for (engine::Transform* t : after) {
        // If build adds a panel with a label to a bare window, before is {window} and after is
        // {window, panel, label}: only the panel has an old parent and is kept. Destroying it
        // takes the label along.
        if (!existed(t) && t->GetParent() != nullptr && existed(t->GetParent())) {
            builtLayout.emplace_back(t->GetGameObject());
        }
    }
}

void UIWindow::BuildDefaultLayout(bool noLayout, bool release, const std::function<void()>& build) {
    if (!noLayout) {
        return;
    }
    // wired turns true inside UIWindow::Init, so release is stored only when a subclass calls this
    // before that Init. On a rebuild the argument is ignored.
    if (FirstInit()) {
        releaseLayoutOnClose = release;
    }
    BuildLayout(build);
}

void UIWindow::ReleaseLayout() {
    // A window shown again before its hide ended keeps its layout. One being destroyed takes its
    // children with it anyway.
    if (!releaseLayoutOnClose || isVisible || builtLayout.empty() || GetGameObject()->IsBeingDestroyed()) {
        return;
    }
    for (const engine::Ref<engine::GameObject>& made : builtLayout) {
        engine::Object::Destroy(made.Get());
    }
    builtLayout.clear();
    // The subclass drops its pointers, then ForgetInit makes the next EnsureInit run Init again,
    // which rebuilds the layout. wired stays true, so nothing is bound twice.
    ForgetLayout();
    ForgetInit();
}

void UIWindow::OnDestroy() {
    if (shTransition != nullptr) {
        shTransition->OnShowStarted.Remove(this, &UIWindow::Transition_OnShowStarted);
        shTransition->OnHideStarted.Remove(this, &UIWindow::Transition_OnHideStarted);
        shTransition->OnShowFinished.Remove(this, &UIWindow::Transition_OnShowFinished);
        shTransition->OnHideFinished.Remove(this, &UIWindow::Transition_OnHideFinished);
    }
    if (UIWindowManager* manager = UIWindowManager::Instance()) {
        manager->Forget(this);
    }
}

void UIWindow::Show(bool instant) {
    EnsureInit();
    // isVisible is tested before UIItem::Show can change it, so a window already open is not
    // registered a second time. An animated show registers in Transition_OnShowStarted.
    if (!isVisible && instant && registeredWindow) {
        if (UIWindowManager* manager = UIWindowManager::Instance()) {
            manager->RegisterOpenedWindow(this);
        }
    }
    UIItem::Show(instant);
    if (instant || shTransition == nullptr) {
        OnWindowShown.Invoke();
    }
}

void UIWindow::Hide(bool instant) {
    if (!isVisible && releaseLayoutOnClose && wired && !IsInitialized()) {
        return; // shut with its layout let go: nothing to hide, and nothing to build for it
    }
    EnsureInit();
    if (isVisible && registeredWindow) {
        if (UIWindowManager* manager = UIWindowManager::Instance()) {
            manager->DeregisterOpenedWindow(this);
        }
    }
    // Saved because UIItem::Hide may clear isVisible, which has to be false for ReleaseLayout to
    // act. An animated hide releases in Transition_OnHideFinished, once the objects are no longer
    // on view.
    const bool wasVisible = isVisible;
    UIItem::Hide(instant);
    if (wasVisible && (instant || shTransition == nullptr)) {
        ReleaseLayout();
    }
}

void UIWindow::CloseWindow() {
    // With a transition this only starts the hide, so OnWindowClose listeners run while the window
    // is still going away.
    Hide(false);
    OnWindowClose.Invoke();
}

void UIWindow::Transition_OnShowStarted() {
    // A show cut off during showDelay never gets here and so stays off the stack. The public event
    // below is fired for unregistered windows too.
    if (registeredWindow) {
        if (UIWindowManager* manager = UIWindowManager::Instance()) {
            manager->RegisterOpenedWindow(this);
        }
    }
    UIPublicEvents::FireOnUIWindowOpen(type);
}

void UIWindow::Transition_OnHideStarted() {
    UIPublicEvents::FireOnUIWindowClose(type);
}

void UIWindow::Transition_OnShowFinished() {
    OnWindowShown.Invoke();
}

void UIWindow::Transition_OnHideFinished() {
    ReleaseLayout();
}

engine::FieldList<UIWindow> UIWindow::Fields() {
    return engine::FieldList<UIWindow>("UIWindow")
        .Base<UIItem>()
        .Add("type", &UIWindow::type)
        .Add("registeredWindow", &UIWindow::registeredWindow)
        .Add("closeWithClickOutside", &UIWindow::closeWithClickOutside)
        .Add("closeButton", &UIWindow::closeButton);
}

void UIWindowScreen::Init() {
    UIWindow::Init();
    type = WindowType::Screen;
    registeredWindow = true;
    if (shTransition != nullptr) {
        shTransition->showDuration = 0.15f;
        shTransition->hideDuration = 0.15f;
        shTransition->showEase = engine::Ease::Linear;
        shTransition->hideEase = engine::Ease::Linear;
    }
    RefreshLayout();
}

void UIWindowScreen::RefreshLayout() {
    if (parentCanvas == nullptr || parentCanvasRect == nullptr) {
        // The search starts at the parent so that a canvas on the window itself is not taken.
        engine::Transform* parent = GetTransform()->GetParent();
        parentCanvas = parent != nullptr ? engine::Canvas::Nearest(parent->GetGameObject()) : nullptr;
        parentCanvasRect = parentCanvas != nullptr ? parentCanvas->GetRectTransform() : nullptr;
    }
    engine::RectTransform* rect = rectTransform();
    engine::Transform* parent = GetTransform()->GetParent();
    if (rect == nullptr || parentCanvasRect == nullptr || parent == nullptr) {
        return;
    }
    // The width is set in the parent's units: a canvas 1080 wide and a parent scaled by 0.5 give
    // 2160 + 4 = 2164. A zero scale would mean a division by zero, so the size is then left alone.
    const float parentScale = parent->GetLocalScale().x;
    if (parentScale == 0.0f) {
        return;
    }
    // Four units wider than the canvas so no sliver of what lies behind shows at the screen's edges.
    rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, parentCanvasRect->Width() / parentScale + 4.0f);
}

void UIWindowScreen::Refresh() {
    RefreshLayout();
    if (closeButton != nullptr) {
        // The last sibling is drawn on top, so the screen's other children do not cover the
        // button.
        closeButton->GetTransform()->SetAsLastSibling();
        if (engine::RectTransform* rect = closeButton->rectTransform()) {
            rect->SetAnchoredPosition({-80.0f, 0.0f});
        }
    }
}

engine::FieldList<UIWindowScreen> UIWindowScreen::Fields() {
    return engine::FieldList<UIWindowScreen>("UIWindowScreen")
        .Base<UIWindow>()
        .Add("content", &UIWindowScreen::content)
        .Add("autosizeTitleBackground", &UIWindowScreen::autosizeTitleBackground)
        .Add("titleParent", &UIWindowScreen::titleParent);
}

} // namespace Vexa
