#pragma once
// UIItem: the base of every element of the interface (screens, windows, counters, labels, HUD buttons). One
// visibility rule for all: Show and Hide change isVisible at the call and the look follows, at once (activation,
// or the transition value set to 1 or 0) or through the element's show-hide transition. isVisible starts true, so
// an element placed visible needs no first Show; elements that start hidden are hidden instantly on their first
// frame (WaitOneFrameAndDeactivate) or by their owner before first use.
//
// Screens never change game data: owners set their actions, feed them data and call Show and Hide.

#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

namespace engine {
class RectTransform;
}

namespace Vexa {

class UIShowHideTransition;
class UIHighlightAnimation;

/// Base of the interface's elements.
class UIItem : public engine::Behaviour {
public:
    /// The element's logical visibility; changes at the Show or Hide call.
    bool isVisible = true;

    /// Looks up the transition and the highlight on the same object; the engine's wake-up calls it once.
    virtual void Init();
    /// Re-layout of the editing tools; nothing in the running game calls it.
    virtual void Refresh() {}
    /// Shows the element (instantly or through its transition); nothing when already visible.
    virtual void Show(bool instant);
    /// Hides the element (instantly or through its transition); nothing when already hidden.
    virtual void Hide(bool instant);
    /// Show(instant) when state, else Hide(instant).
    void Show(bool state, bool instant);

    /// Plays the highlight while visible.
    void StartHightlight();
    /// Stops the highlight when there is one.
    void StopHightlight();

    /// The element's rectangle, looked up on first use.
    engine::RectTransform* rectTransform();
    /// The transition found at Init, or null.
    UIShowHideTransition* GetTransition() const { return shTransition; }
    /// The highlight found at Init, or null.
    UIHighlightAnimation* GetHighlight() const { return highlightAnimation; }
    /// True once Init ran.
    bool IsInitialized() const { return initialized; }
    /// Runs Init once if the engine has not woken the element yet (an owner may call before its first frame).
    void EnsureInit();

    void Awake() override;
    void OnDisable() override;

    static engine::FieldList<UIItem> Fields();

protected:
    /// The next EnsureInit runs Init again (a window that let its layout go builds it anew).
    void ForgetInit() { initialized = false; }

    UIShowHideTransition* shTransition = nullptr;
    UIHighlightAnimation* highlightAnimation = nullptr;

private:
    engine::RectTransform* cachedRect = nullptr;
    bool initialized = false;
};

} // namespace Vexa
