/*
 * Keeps an element's logical visibility and passes each change on to whatever draws it: the
 * transition found on the same object, or the object's active flag when there is none. Show and
 * Hide first make sure the lookups have run, then act only on a real change. StartHightlight asks
 * for visibility, and hiding or disabling the element stops the highlight.
 */
#include "ui/UIItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"
#include "ui/UIHighlightAnimation.h"
#include "ui/UIShowHideTransition.h"

namespace Vexa {

void UIItem::Awake() {
    EnsureInit();
}

void UIItem::OnDisable() {
    StopHightlight();
}

void UIItem::Init() {
    shTransition = GetComponent<UIShowHideTransition>();
    highlightAnimation = GetComponent<UIHighlightAnimation>();
}

void UIItem::EnsureInit() {
    // An element first touched while its object is being torn down (a state's exit at shutdown hides windows that
    // never opened) builds nothing: its content would go under a destroyed parent.
    if (!initialized && !GetGameObject()->IsBeingDestroyed()) {
        // Set before Init, so an Init override that calls Show, Hide or EnsureInit does not start
        // Init again.
        initialized = true;
        Init();
    }
}

void UIItem::Show(bool instant) {
    EnsureInit();
    if (isVisible) {
        return;
    }
    // Flipped before the look changes, so a second Show during the animation returns above.
    isVisible = true;
    if (shTransition == nullptr) {
        GetGameObject()->SetActive(true);
    } else if (instant) {
        shTransition->Stop();
        shTransition->SetTransitionValue(1.0f);
    } else {
        shTransition->Show();
    }
}

void UIItem::Hide(bool instant) {
    EnsureInit();
    if (!isVisible) {
        return;
    }
    isVisible = false;
    // isVisible is already false here, so StartHightlight cannot start the loop again while the
    // hide runs.
    StopHightlight();
    if (shTransition == nullptr) {
        GetGameObject()->SetActive(false);
    } else if (instant) {
        shTransition->Stop();
        shTransition->SetTransitionValue(0.0f);
    } else {
        shTransition->Hide();
    }
}

void UIItem::Show(bool state, bool instant) {
    if (state) {
        Show(instant);
    } else {
        Hide(instant);
    }
}

void UIItem::StartHightlight() {
    if (isVisible && highlightAnimation != nullptr) {
        highlightAnimation->Play();
    }
}

void UIItem::StopHightlight() {
    if (highlightAnimation != nullptr) {
        highlightAnimation->Stop();
    }
}

engine::RectTransform* UIItem::rectTransform() {
    if (cachedRect == nullptr) {
        cachedRect = GetComponent<engine::RectTransform>();
    }
    return cachedRect;
}

engine::FieldList<UIItem> UIItem::Fields() {
    return engine::FieldList<UIItem>("UIItem").Add("isVisible", &UIItem::isVisible);
}

} // namespace Vexa
