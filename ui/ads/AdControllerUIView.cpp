/*
 * Carries out the show and hide orders of the AdControllerUI on the same object and passes the
 * close button's click back to it. Awake finds that logic, binds the click and only then hands
 * itself over as the view, after which the logic drives the overrides here. The view makes no
 * decisions of its own; its only running state is the appear tween. Every scene reference may be
 * null, and the matching step is then skipped.
 */
#include "ui/ads/AdControllerUIView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"
#include "ui/LoadingDots.h"
#include "ui/UIButton.h"
#include "ui/UITweenLink.h"

namespace Vexa {

void AdControllerUIView::Awake() {
    logic = GetComponent<Dromel::AdControllerUI>();
    if (buttonClose != nullptr) {
        // Bound on the toolkit button: the UIButton may not have woken yet.
        if (auto* toolkit = buttonClose->GetComponent<engine::Button>()) {
            toolkit->onClick.AddListener(engine::Delegate<>(this, &AdControllerUIView::ButtonClose_OnClick));
        }
    }
    if (logic != nullptr) {
        // Last in Awake, since this call can already come back into the setters below.
        logic->SetView(this); // pushes the logic's current state into the look
    }
}

void AdControllerUIView::OnDestroy() {
    // The button and the logic go with this object; the logic forgets its view in its own OnDestroy.
    appear.Kill();
}

void AdControllerUIView::ButtonClose_OnClick() {
    if (logic != nullptr) {
        logic->OnButtonClose();
    }
}

void AdControllerUIView::SetCanvasEnabled(bool enabled) {
    if (canvas != nullptr) {
        canvas->SetEnabled(enabled);
    }
    if (!enabled) {
        // With the canvas off the pop has nobody to play for. The icon keeps whatever scale it had
        // reached; the next PlayCloseButtonAppear starts it from 0 again.
        appear.Kill();
    }
}

void AdControllerUIView::SetCloseButtonVisible(bool visible) {
    if (buttonClose != nullptr) {
        buttonClose->GetGameObject()->SetActive(visible);
    }
}

void AdControllerUIView::SetLoadingDotsVisible(bool visible) {
    if (loadingDots != nullptr) {
        loadingDots->GetGameObject()->SetActive(visible);
    }
}

void AdControllerUIView::PlayCloseButtonAppear() {
    // Ends a pop still running, so that two tweens do not write the same scale.
    appear.Kill();
    engine::RectTransform* icon = closeButtonImage;
    if (icon == nullptr) {
        return;
    }
    // Zeroed right away, so the icon does not stand at full size until the tween's first step.
    // Only x and y are animated; z stays 1.
    icon->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    appear = engine::Tweens::Value(0.0f, 1.0f, CLOSE_APPEAR_SECONDS,
                                   [icon](float s) {
                                       icon->GetTransform()->SetLocalScale({s, s, 1.0f});
                                   })
                 .SetEase(engine::Ease::OutBack)
                 .SetUpdate(engine::UpdateType::Unscaled);
    LinkTween(appear, this);
}

engine::FieldList<AdControllerUIView> AdControllerUIView::Fields() {
    return engine::FieldList<AdControllerUIView>("AdControllerUIView")
        .Add("canvas", &AdControllerUIView::canvas)
        .Add("buttonClose", &AdControllerUIView::buttonClose)
        .Add("loadingDots", &AdControllerUIView::loadingDots)
        .Add("closeButtonImage", &AdControllerUIView::closeButtonImage);
}

} // namespace Vexa
