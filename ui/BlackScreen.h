#pragma once
// BlackScreen: the full-screen black layer of the transition screen. States fade it in before leaving a mode and
// out once the new level has loaded; a completion comes two frames after its fade ends, so the first fully black
// (or clear) frame has been drawn before the caller changes state. The component's object stays active; only the
// image is switched, and while it is up after a fade-in it swallows touches.
//
// A new fade replaces a running one. The replaced fade's continuation is not dropped: it runs with the
// replacing fade's completion (before it), so a mode change waiting on it never hangs.
//
// SimpleTransition and TransitionAnimator are plain show-hide components a template may carry.

#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace engine {
class Image;
}

namespace Vexa {

/// The transition screen's black layer.
class BlackScreen : public engine::Behaviour {
public:
    /// Starts catching touches, then fades to black in fadeTime seconds.
    void FadeIn(float fadeTime, std::function<void()> onComplete);
    /// Stops catching touches, then fades to clear in fadeTime seconds.
    void FadeOut(float fadeTime, std::function<void()> onComplete);
    /// Fades the image's alpha to alpha over duration seconds (0: at once), then completes.
    void FadeBlackScreen(float alpha, float duration, std::function<void()> onComplete);
    /// Black and catching touches at once, without completion.
    void SetFaded();
    /// Kills the running fade, leaving the alpha where it is (its continuation waits for the next fade).
    void StopFadeBlackScreen();

    /// The black image.
    engine::Image* GetImage() const { return blackScreen; }
    /// True while a fade tween runs.
    bool IsFading() const { return fade.IsActive(); }

    void Awake() override;
    void OnDestroy() override;

    static engine::FieldList<BlackScreen> Fields();

private:
    void Complete(float alpha);
    engine::Routine CallAfterTwoFrames(std::vector<std::function<void()>> calls);

    engine::Image* blackScreen = nullptr;
    engine::Tween fade;
    /// Continuations of the running fade and of the fades it replaced, oldest first.
    std::vector<std::function<void()>> pending;
};

/// Shows by activating its object and hides by deactivating it.
class SimpleTransition : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    virtual void Show();
    virtual void Hide();
    static engine::FieldList<SimpleTransition> Fields();
};

/// A template's animated transition placeholder; Show and Hide do nothing.
class TransitionAnimator : public SimpleTransition {
public:
    float showDelay = 0.0f;
    float hideDelay = 0.0f;
    void Show() override {}
    void Hide() override {}
    static engine::FieldList<TransitionAnimator> Fields();
};

} // namespace Vexa
