#pragma once
// The show-hide transition of a UI element: one number, the transition value, from 0 (hidden, object inactive)
// to 1 (shown), driven by a tween and turned into a look by each kind (alpha, scale, slide). Animated shows and
// hides take the share of their duration that is still to go, so reversing a half-done one takes only the rest.
// Tweens run on the scaled clock (the library's default update mode).
//
// Kinds prepare themselves when the engine starts them (the first frame their object is active); before that they
// change only activation and scale, never alpha or the slide position, so a home position is never lost.

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace Vexa {

/// The transition value of an element and its animated show and hide.
class UIShowHideTransition : public engine::Behaviour {
public:
    /// Wait before an animated show begins, seconds.
    float showDelay = 0.0f;
    /// Time of a full show from 0 to 1, seconds.
    float showDuration = 0.1f;
    engine::Ease showEase = engine::Ease::Linear;
    /// Time of a full hide from 1 to 0, seconds.
    float hideDuration = 0.1f;
    engine::Ease hideEase = engine::Ease::Linear;

    /// Raised when an animated show begins (after showDelay).
    engine::Event<> OnShowStarted;
    /// Raised when an animated show completes.
    engine::Event<> OnShowFinished;
    /// Raised when an animated hide begins.
    engine::Event<> OnHideStarted;
    /// Raised when an animated hide completes.
    engine::Event<> OnHideFinished;

    /// Starts the animated show from the current value.
    virtual void Show();
    /// Starts the animated hide from the current value.
    virtual void Hide();
    /// Applies a value at once: the object is active for values above 0 and inactive otherwise.
    virtual void SetTransitionValue(float value);
    /// Kills the running tween, leaving the value where it is.
    void Stop();

    /// The current value.
    float GetTransitionValue() const { return transitionValue; }
    /// Stores a value without applying it (templates that place an element hidden).
    void SetTransitionValueStored(float value) { transitionValue = value; }
    /// The running show or hide tween (inert when none).
    engine::Tween GetTween() const { return tween; }
    /// The element's rectangle, looked up on first use.
    engine::RectTransform* rectTransform();

    void Start() override;
    void OnDestroy() override;

    static engine::FieldList<UIShowHideTransition> Fields();

protected:
    /// Prepares the kind's look (canvas group, home position); called once at Start.
    virtual void Prepare() {}
    /// True once Prepare ran.
    bool prepared = false;

private:
    engine::Tween tween;
    float transitionValue = 1.0f;
    engine::RectTransform* cachedRect = nullptr;
};

/// Fades the element through a canvas group.
class UISHTAlpha : public UIShowHideTransition {
public:
    void SetTransitionValue(float value) override;
    static engine::FieldList<UISHTAlpha> Fields();

protected:
    void Prepare() override;
    engine::CanvasGroup* canvasGroup = nullptr;
};

/// Fades and scales the element (local scale (v, v, 1)).
class UISHTScaleWithAlpha : public UIShowHideTransition {
public:
    /// Space kept between a shrunk element and its parent's edges, UI units.
    static constexpr float FIT_MARGIN = 16.0f;

    /// The element's scale is the transition value times FitScale().
    void SetTransitionValue(float value) override;
    /// 1, or less for an element larger than its parent: the factor that fits it inside with FIT_MARGIN to
    /// spare (a portrait window on a landscape screen).
    float FitScale() const;
    static engine::FieldList<UISHTScaleWithAlpha> Fields();

protected:
    void Prepare() override;
    engine::CanvasGroup* canvasGroup = nullptr;
};

/// Fades and scales the element while it moves from a start point into its home.
class UISHTScaleWithAlphaFromPoint : public UISHTScaleWithAlpha {
public:
    engine::Vector3 startPosition;
    engine::Vector3 finalPosition;

    void SetTransitionValue(float value) override;
    /// Sets the local point the element grows out of.
    void SetStartPosition(engine::Vector3 position) { startPosition = position; }
    /// Makes the element grow in place again.
    void ResetStartPosition() { startPosition = finalPosition; }
    static engine::FieldList<UISHTScaleWithAlphaFromPoint> Fields();

protected:
    void Prepare() override;
};

/// Fades the element while it slides in from its home plus an offset.
class UISHTSlideWithAlpha : public UIShowHideTransition {
public:
    void SetTransitionValue(float value) override;
    /// Puts the element at the position and makes it the new home.
    void ChangeAnchoredPosition(engine::Vector2 position);
    /// The home anchored position (shown).
    engine::Vector2 GetInitialAnchoredPosition() const { return initialAnchoredPosition; }
    /// The anchored position when hidden.
    engine::Vector2 GetFinalAnchoredPosition() const { return finalAnchoredPosition; }
    static engine::FieldList<UISHTSlideWithAlpha> Fields();

protected:
    void Prepare() override;
    /// The offset of the hidden position from the home, UI units.
    virtual engine::Vector2 Offset() const { return {}; }
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Vector2 initialAnchoredPosition;
    engine::Vector2 finalAnchoredPosition;
};

/// Slides in from the right (xOffset UI units).
class UISHTSlideHorizontalWithAlpha : public UISHTSlideWithAlpha {
public:
    /// Offset of the hidden position, UI units along x.
    float xOffset = 100.0f;
    static engine::FieldList<UISHTSlideHorizontalWithAlpha> Fields();

protected:
    engine::Vector2 Offset() const override { return {xOffset, 0.0f}; }
};

/// Slides in from above (yOffset UI units).
class UISHTSlideVerticalWithAlpha : public UISHTSlideWithAlpha {
public:
    /// Offset of the hidden position, UI units along y.
    float yOffset = 100.0f;
    static engine::FieldList<UISHTSlideVerticalWithAlpha> Fields();

protected:
    engine::Vector2 Offset() const override { return {0.0f, yOffset}; }
};

} // namespace Vexa
