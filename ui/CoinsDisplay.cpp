/*
 * Counts and pops currency amounts on screen. Both counters pass a change through their own
 * SetValue, which skips a value equal to currentValue, writes the text, records the value and
 * starts a Pulse. SetValueAnimated goes through StartCount to the routine CountAfterFrames, whose
 * sequence reaches SetValue again through the virtual SetCountedValue and then calls
 * AfterCountStep. currentValue is thus both the shown amount and the start of the next count. Init
 * has to run before the multiplier pop and the ticket text sizing, as it stores the canvas, the
 * label's rest place and the text size they use.
 */
#include "ui/CoinsDisplay.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/UI.h"
#include "ui/UIPublicEvents.h"
#include "ui/UITweenLink.h"

#include <algorithm>
#include <cstdlib>

namespace Vexa {

using engine::Tweens;
using engine::Vector3;

namespace {
/// Seconds between two count steps.
constexpr float COUNT_STEP_INTERVAL = 0.1f;
/// Most steps of a coin count.
constexpr int COIN_COUNT_STEPS = 8;
} // namespace

void CounterDisplay::Init() {
    UIItem::Init();
    canvas = engine::Canvas::Nearest(GetGameObject());
    // The pop ends its flight at this position, so it is read before ShowMultiplier first moves
    // the label.
    if (multiplier != nullptr) {
        multiplierPos = multiplier->GetTransform()->GetLocalPosition();
    }
}

void CounterDisplay::OnDestroy() {
    tweenScale.Kill();
    animationSeq.Kill();
    tweenDelay.Kill();
    tweenMultiplier.Kill();
}

void CounterDisplay::Show(bool instant) {
    UIItem::Show(instant);
    // A delayed hide still pending would otherwise close the counter that has just been shown.
    tweenDelay.Kill();
    tweenMultiplier.Kill();
}

void CounterDisplay::Hide(bool instant) {
    UIItem::Hide(instant);
    HideMultiplier();
    // A count still waiting out its three frames is dropped before it builds its sequence.
    if (waitingRoutine) {
        StopRoutine(waitingRoutine);
        waitingRoutine = {};
    }
    tweenDelay.Kill();
}

void CounterDisplay::Hide(float delay, bool instant) {
    if (delay > 0.0001f) {
        // A new delay replaces the pending one, so the latest call decides when the counter hides.
        tweenDelay.Kill();
        tweenDelay = Tweens::DelayedCall(
            delay, [this, instant] { Hide(instant); }, true);
        LinkTween(tweenDelay, this);
    } else {
        Hide(instant);
    }
}

void CounterDisplay::HideMultiplier() {
    if (multiplier != nullptr) {
        multiplier->GetGameObject()->SetActive(false);
    }
}

void CounterDisplay::ShowMultiplier(int value, engine::Color color, engine::Vector2 screenPos) {
    if (multiplier == nullptr) {
        return;
    }
    tweenMultiplier.Kill();
    multiplier->GetGameObject()->SetActive(true);
    multiplier->SetText(std::to_string(value) + "x");
    multiplier->SetColor(color);
    engine::Transform* label = multiplier->GetTransform();
    if (engine::RectTransform* own = rectTransform()) {
        engine::Vector2 local;
        engine::Camera* cam = canvas != nullptr ? canvas->EventCamera() : nullptr;
        // If the screen point cannot be converted, the label keeps its place and flies from there.
        if (engine::RectTransform::ScreenPointToLocalPointInRectangle(*own, screenPos, cam, local)) {
            label->SetLocalPosition({local.x, local.y, 0.0f});
        }
    }
    // The label grows from 1 to 5 in the first 0.25 s, then shrinks back to 1 while the move
    // inserted at 0.25 s carries it to multiplierPos; the pop lasts 0.5 s in all.
    tweenMultiplier = Tweens::CreateSequence();
    auto scale = [label](float s) { label->SetLocalScale({s, s, s}); };
    tweenMultiplier.Append(Tweens::Value(1.0f, 5.0f, 0.25f, scale).SetEase(engine::Ease::OutSine))
        .Append(Tweens::Value(5.0f, 1.0f, 0.25f, scale).SetEase(engine::Ease::InSine))
        .Insert(0.25f, Tweens::To([label] { return label->GetLocalPosition(); },
                                  [label](Vector3 p) { label->SetLocalPosition(p); }, multiplierPos, 0.25f)
                           .SetEase(engine::Ease::InSine));
    LinkTween(tweenMultiplier, multiplier);
}

void CounterDisplay::Pulse() {
    // Two live pulses would both write the text's scale, so the old one ends first.
    tweenScale.Kill();
    if (text == nullptr) {
        return;
    }
    engine::Transform* t = text->GetTransform();
    const float to = scaleTo;
    // The tween runs v from 1 down to 0: with scaleTo 1.5 the scale is 1.5 at v = 1, 1.25 at v =
    // 0.5 and 1 at the end.
    tweenScale = Tweens::Value(1.0f, 0.0f, 0.25f, [t, to](float v) {
        const float s = 1.0f + (to - 1.0f) * engine::Mathf::Clamp01(v);
        t->SetLocalScale({s, s, s});
    });
    tweenScale.SetEase(engine::Ease::OutCubic);
    LinkTween(tweenScale, text);
}

void CounterDisplay::StartCount(int value, float delay, int steps, bool fixedSteps) {
    if (waitingRoutine) {
        StopRoutine(waitingRoutine);
        waitingRoutine = {};
    }
    if (!GetGameObject()->ActiveInHierarchy()) {
        return; // an inactive object cannot run the routine; the shown value stays
    }
    waitingRoutine = StartRoutine(CountAfterFrames(value, delay, steps, fixedSteps));
}

engine::Routine CounterDisplay::CountAfterFrames(int value, float delay, int steps, bool fixedSteps) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // The wait is over, so the handle is cleared and neither Hide nor StartCount tries to stop
    // this routine later.
    waitingRoutine = {};
    // Leaving on equal amounts also keeps n above 0 for the division below.
    if (currentValue == value) {
        co_return;
    }
    // An earlier count may have gone on stepping during the wait; it ends here, and the new one
    // starts from the amount it had reached.
    animationSeq.Kill();
    const int initial = currentValue;
    const int diff = value - initial;
    // Coins going from 10 to 13 take min(3, 8) = 3 steps of one; tickets take all eight even for
    // such a small change.
    const int n = fixedSteps ? steps : std::min(std::abs(diff), steps);
    animationSeq = Tweens::CreateSequence();
    animationSeq.AppendInterval(delay);
    for (int i = 1; i <= n; ++i) {
        // From 0 to 20 in eight steps the exact values begin 2.5, 5, 7.5, 10 and are shown as 2,
        // 5, 8, 10, since halves round to the even number.
        const float exact =
            static_cast<float>(initial) + static_cast<float>(diff) * static_cast<float>(i) / static_cast<float>(n);
        const int stepValue = engine::Mathf::RoundHalfToEvenToInt(exact);
        animationSeq.AppendCallback([this, stepValue] {
            SetCountedValue(stepValue);
            AfterCountStep();
        });
        // The first step falls right after the delay and step i comes 0.1 x (i - 1) s later, so
        // eight steps span 0.7 s.
        animationSeq.AppendInterval(COUNT_STEP_INTERVAL);
    }
    LinkTween(animationSeq, this);
}

engine::FieldList<CounterDisplay> CounterDisplay::Fields() {
    return engine::FieldList<CounterDisplay>("CounterDisplay")
        .Base<UIItem>()
        .Add("text", &CounterDisplay::text)
        .Add("scaleTo", &CounterDisplay::scaleTo)
        .Add("multiplier", &CounterDisplay::multiplier)
        .Add("currentValue", &CounterDisplay::currentValue);
}

// --- coins ---

void CoinsDisplay::SetValue(int value) {
    if (value == currentValue) {
        return;
    }
    if (text != nullptr) {
        text->SetText(UI::FormatHighAmount(value));
    }
    // Recorded even when there is no text, so the next comparison and the next count still start
    // from it.
    currentValue = value;
    Pulse();
}

void CoinsDisplay::SetValueAnimated(int value, float delay) {
    StartCount(value, delay, COIN_COUNT_STEPS, false);
}

void CoinsDisplay::AfterCountStep() {
    // Reached from counted steps; a direct SetValue raises neither event.
    if (isTicket) {
        UIPublicEvents::FireUITicketsAdded();
    } else {
        UIPublicEvents::FireUICoinsAdded();
    }
}

engine::FieldList<CoinsDisplay> CoinsDisplay::Fields() {
    return engine::FieldList<CoinsDisplay>("CoinsDisplay")
        .Base<CounterDisplay>()
        .Add("isTicket", &CoinsDisplay::isTicket);
}

// --- tickets ---

void TicketsDisplay::Init() {
    CounterDisplay::Init();
    if (text != nullptr) {
        if (engine::RectTransform* r = text->GetRectTransform()) {
            // Has to be read before SetValue changes the rectangle, because the current/maximum
            // form restores this size.
            initTextSize = {r->Width(), r->Height()};
        }
    }
}

void TicketsDisplay::SetValue(int value, int newMaxValue) {
    maxValue = newMaxValue;
    if (value == currentValue) {
        return;
    }
    if (text != nullptr) {
        engine::RectTransform* r = text->GetRectTransform();
        if (newMaxValue > 0) {
            text->SetText(std::to_string(value) + "/" + std::to_string(newMaxValue));
            if (r != nullptr) {
                r->SetSizeDelta(initTextSize);
            }
        } else {
            // A bare 12 has two characters and gets a width of 26 x 2 + 13 = 65; the height stays
            // as taken at Init.
            std::string digits = std::to_string(value);
            text->SetText(digits);
            if (r != nullptr) {
                // 26 units per digit of the counter's font plus a margin of 13.
                r->SetSizeDelta({26.0f * static_cast<float>(digits.size()) + 13.0f, initTextSize.y});
            }
        }
    }
    currentValue = value;
    Pulse();
}

void TicketsDisplay::SetValueAnimated(int value, int newMaxValue, float delay) {
    // SetCountedValue passes this field on at each step, so it is set before the count begins.
    maxValue = newMaxValue;
    // From 0 to 3 the eight steps yield 0, 1, 1, 2, 2, 2, 3, 3; SetValue ignores the repeats, so
    // the text pulses three times.
    StartCount(value, delay, COIN_COUNT_STEPS, true);
}

engine::FieldList<TicketsDisplay> TicketsDisplay::Fields() {
    return engine::FieldList<TicketsDisplay>("TicketsDisplay")
        .Base<CounterDisplay>()
        .Add("icon", &TicketsDisplay::icon)
        .Add("initTextSize", &TicketsDisplay::initTextSize);
}

} // namespace Vexa
