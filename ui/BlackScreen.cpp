/*
 * Tweens the alpha of one image and runs the callers' continuations when a fade ends. Both fade
 * directions pass through FadeBlackScreen, which queues the continuation and reaches Complete
 * either from the tween's end or directly when there is no image or no duration. Complete hands
 * the whole queue to a routine, so a continuation never runs inside the call that asked for the
 * fade. The transition components below only switch their object and list their fields.
 */
#include "ui/BlackScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/serial/FieldList.h"
#include "ui/ColorUtils.h"
#include "ui/UITweenLink.h"

namespace Vexa {

using engine::Color;

void BlackScreen::Awake() {
    blackScreen = GetComponent<engine::Image>();
}

void BlackScreen::OnDestroy() {
    fade.Kill();
}

void BlackScreen::FadeIn(float fadeTime, std::function<void()> onComplete) {
    if (blackScreen != nullptr) {
        blackScreen->SetRaycastTarget(true);
    }
    FadeBlackScreen(1.0f, fadeTime, std::move(onComplete));
}

void BlackScreen::FadeOut(float fadeTime, std::function<void()> onComplete) {
    if (blackScreen != nullptr) {
        blackScreen->SetRaycastTarget(false);
    }
    FadeBlackScreen(0.0f, fadeTime, std::move(onComplete));
}

void BlackScreen::FadeBlackScreen(float alpha, float duration, std::function<void()> onComplete) {
    fade.Kill();
    if (onComplete) {
        pending.push_back(std::move(onComplete));
    }
    // Looks the image up again, for a fade requested before Awake has found it.
    if (blackScreen == nullptr) {
        blackScreen = GetComponent<engine::Image>();
    }
    // Without an image there is nothing to fade, but the continuations must still run or their
    // callers would wait forever.
    if (blackScreen == nullptr) {
        Complete(alpha);
        return;
    }
    if (duration == 0.0f) {
        blackScreen->SetColor(ColorUtils::SetAlpha(blackScreen->GetColor(), alpha));
        Complete(alpha);
        return;
    }
    // A finished fade-out leaves the image disabled, so it has to be enabled before the tween for
    // the fade to be seen.
    blackScreen->SetEnabled(true);
    engine::Image* image = blackScreen;
    const Color from = image->GetColor();
    fade = engine::Tweens::Value(from, ColorUtils::SetAlpha(from, alpha), duration,
                                 [image](Color c) { image->SetColor(c); });
    fade.SetEase(engine::Ease::Linear).OnComplete([this, alpha] { Complete(alpha); });
    LinkTween(fade, this);
}

void BlackScreen::Complete(float alpha) {
    if (blackScreen != nullptr) {
        // The exact comparison works because alpha is the requested target, not a value the tween
        // computed.
        blackScreen->SetEnabled(alpha != 0.0f);
    }
    if (pending.empty()) {
        return;
    }
    // Emptying pending before the wait means a fade started during those frames queues into a
    // fresh list.
    std::vector<std::function<void()>> calls;
    calls.swap(pending);
    StartRoutine(CallAfterTwoFrames(std::move(calls)));
}

// Takes the list by value so that the coroutine owns it; a reference would dangle once Complete
// returns.
engine::Routine BlackScreen::CallAfterTwoFrames(std::vector<std::function<void()>> calls) {
    co_await engine::WaitFrames(2);
    for (auto& call : calls) {
        call();
    }
}

void BlackScreen::SetFaded() {
    if (blackScreen == nullptr) {
        return;
    }
    blackScreen->SetRaycastTarget(true);
    blackScreen->SetEnabled(true);
    blackScreen->SetColor(ColorUtils::SetAlpha(blackScreen->GetColor(), 1.0f));
}

void BlackScreen::StopFadeBlackScreen() {
    fade.Kill();
}

engine::FieldList<BlackScreen> BlackScreen::Fields() {
    return engine::FieldList<BlackScreen>("BlackScreen");
}

void SimpleTransition::Awake() {}

void SimpleTransition::Start() {
    if (GetGameObject()->GetComponents<SimpleTransition>().size() > 1) {
        engine::Log::Error("[SimpleTransition] Two TransitionAnimator components were added on the same object ",
                           GetGameObject()->GetName());
    }
}

void SimpleTransition::Show() {
    GetGameObject()->SetActive(true);
}

void SimpleTransition::Hide() {
    GetGameObject()->SetActive(false);
}

engine::FieldList<SimpleTransition> SimpleTransition::Fields() {
    return engine::FieldList<SimpleTransition>("SimpleTransition");
}

engine::FieldList<TransitionAnimator> TransitionAnimator::Fields() {
    return engine::FieldList<TransitionAnimator>("TransitionAnimator")
        .Add("showDelay", &TransitionAnimator::showDelay)
        .Add("hideDelay", &TransitionAnimator::hideDelay);
}

} // namespace Vexa
