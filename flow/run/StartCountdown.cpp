/*
 * Builds the countdown as one sequence of callbacks and tweens, which the caller owns and hands
 * back to Stop or Pause. The closures hold a reference to the widget and test it on each use, so
 * the timing and the go action do not depend on it. Pausing stores the position in the caller's
 * elapsed, and resuming reads it from there, so the same variable must be passed both times.
 */
#include "flow/run/StartCountdown.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/GameStartCountdown.h"
#include "ui/UIPublicEvents.h"

namespace Vexa {

engine::Sequence StartCountdown::Make(GameStartCountdown* widget, bool longCountdown, float lead, float step,
                                      std::function<void()> atGo, const std::string& goText) {
    engine::Ref<GameStartCountdown> ref(widget);
    if (widget != nullptr) {
        widget->GetGameObject()->SetActive(true);
        widget->SetTransition(0.0f);
    }
    // Takes the text by value because the callback runs long after Make has returned, when goText
    // may be gone.
    const auto text = [ref](std::string value) {
        return [ref, value] {
            if (ref) {
                ref.Get()->SetText(value);
            }
        };
    };
    const auto pop = [ref, step] {
        return engine::Tweens::Value(0.0f, 1.0f, step,
                                     [ref](float v) {
                                         if (ref) {
                                             ref.Get()->SetTransition(v);
                                         }
                                     })
            .SetEase(engine::Ease::InSine);
    };
    engine::Sequence s = engine::Tweens::CreateSequence();
    // With a lead of 1 and a step of 0.5, the long countdown reaches atGo at 1 + 3 * 0.5 = 2.5
    // seconds and ends at 3; the short one reaches it at 1.5 and ends at 2.
    s.AppendInterval(lead);
    if (longCountdown) {
        for (const char* n : {"3", "2"}) {
            s.AppendCallback(text(n));
            s.AppendCallback([] { UIPublicEvents::FireUIStarCountNo(); });
            s.Append(pop());
        }
    }
    s.AppendCallback(text("1"));
    s.AppendCallback([] { UIPublicEvents::FireUIStarCountNo(); });
    s.Append(pop());
    s.AppendCallback(std::move(atGo));
    s.AppendCallback(text(goText));
    s.AppendCallback([] { UIPublicEvents::FireUIStarCountGo(); });
    s.Append(pop());
    s.OnComplete([ref] {
        if (ref) {
            ref.Get()->SetTransition(0.0f);
            ref.Get()->GetGameObject()->SetActive(false);
        }
    });
    return s;
}

void StartCountdown::Stop(GameStartCountdown* widget, engine::Sequence& countdown, engine::Tween& resume) {
    countdown.Kill();
    resume.Kill();
    if (widget != nullptr) {
        widget->SetTransition(0.0f);
        widget->GetGameObject()->SetActive(false);
    }
}

void StartCountdown::Pause(bool state, engine::Sequence& countdown, engine::Tween& resume, float& elapsed,
                           float delay) {
    if (state) {
        elapsed = countdown.Elapsed(true);
        countdown.Pause();
        return;
    }
    countdown.Goto(elapsed, false);
    // A second resume replaces the first one's delayed call, so only the latest delay starts the
    // countdown.
    resume.Kill();
    engine::Sequence held = countdown;
    resume = engine::Tweens::DelayedCall(
        delay, [held]() mutable { held.Play(); }, true);
}

} // namespace Vexa
