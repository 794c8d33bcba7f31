/*
 * Runs a blocking overlay that shows one of two views at a time and reveals its close button after
 * a delay. Both public show calls go through Show, which keeps track of the open view, the close
 * action and a single delay routine. Canvas and button state are also held in fields, so the logic
 * runs without a view.
 */
#include "services/AdControllerUI.h"
#include "engine/serial/FieldList.h"

namespace Dromel {

void AdControllerUI::ShowUnderAdView(bool show, std::function<void()> onClose, float buttonDelay) {
    Show(ViewType::underAd, show, std::move(onClose), buttonDelay);
}

void AdControllerUI::ShowNoConnectionView(bool show, std::function<void()> onClose, float delay) {
    Show(ViewType::noConnection, show, std::move(onClose), delay);
}

void AdControllerUI::Show(ViewType requested, bool show, std::function<void()> onClose, float delay) {
    if (!show) {
        // A hide for a view that is not open is ignored, so ending an ad flow leaves a
        // no-connection notice up.
        if (currentOpenView == requested) {
            StopDelay();
            SetCanvas(false);
            currentOpenView = ViewType::none;
        }
        return;
    }
    closeButtonDelay = delay;
    // Opened with 5 s and asked again with 1 s two seconds later, the button still appears at 5 s.
    if (currentOpenView == requested) {
        OnClose = std::move(onClose); // the running delay keeps its timing
        return;
    }
    if (currentOpenView != ViewType::none) {
        SetCloseButton(false);
        if (view) {
            view->SetLoadingDotsVisible(true);
        }
        // Left running, the old view's delay would reveal the button too early in the new one.
        StopDelay();
    } else {
        SetCanvas(true);
        SetCloseButton(false);
        if (view) {
            view->SetLoadingDotsVisible(true);
        }
    }
    showCouroutine = StartRoutine(CloseDelay(closeButtonDelay));
    OnClose = std::move(onClose);
    currentOpenView = requested;
}

void AdControllerUI::OnButtonClose() {
    // The copy keeps the action alive while it runs, as it may lead back to Show, which replaces
    // OnClose.
    if (auto action = OnClose) {
        action();
    }
    StopDelay();
    SetCanvas(false);
    currentOpenView = ViewType::none;
}

void AdControllerUI::SetView(IAdControllerUIView* value) {
    view = value;
    if (view) {
        // A view attached late catches up with the current state here.
        view->SetCanvasEnabled(canvasEnabled);
        view->SetCloseButtonVisible(closeButtonVisible);
    }
}

void AdControllerUI::OnDestroy() {
    view = nullptr;
}

engine::FieldList<AdControllerUI> AdControllerUI::Fields() {
    return engine::FieldList<AdControllerUI>("AdControllerUI")
        .Add("closeButtonDelay", &AdControllerUI::closeButtonDelay);
}

void AdControllerUI::StopDelay() {
    if (showCouroutine) {
        StopRoutine(showCouroutine);
        showCouroutine = {};
    }
}

engine::Routine AdControllerUI::CloseDelay(float delay) {
    co_await engine::WaitSecondsRealtime(delay);
    SetCloseButton(true);
    if (view) {
        view->PlayCloseButtonAppear();
    }
    showCouroutine = {};
}

void AdControllerUI::SetCanvas(bool enabled) {
    canvasEnabled = enabled;
    if (!enabled) {
        closeButtonVisible = false;
    }
    if (view) {
        view->SetCanvasEnabled(enabled);
    }
}

void AdControllerUI::SetCloseButton(bool visible) {
    closeButtonVisible = visible;
    if (view) {
        view->SetCloseButtonVisible(visible);
    }
}

} // namespace Dromel
