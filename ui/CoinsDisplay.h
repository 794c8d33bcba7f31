#pragma once
// The currency counters. CoinsDisplay shows one amount in the game's number format (coins held, RV tickets held,
// coins of the running level); TicketsDisplay shows race tickets as current/maximum or as a bare number. Every
// change pulses the number (1.5 at once, easing back to 1 over 0.25 s); on request they count step by step from
// the shown amount to a new one, each step 0.1 s apart after a delay (coins: up to eight steps; tickets: always
// eight). They never read game data: owners feed them. Both also carry a multiplier pop label ("3x") that
// flies from a screen point back onto the counter.
//
// CounterDisplay is their shared base: the pulse, the count-up, the delayed hide and the pop.

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "ui/UIItem.h"

#include <string>

namespace engine {
class Canvas;
class Image;
class Text;
} // namespace engine

namespace Vexa {

/// Base of the currency counters.
class CounterDisplay : public UIItem {
public:
    /// The number text; its rectangle is the one that pulses.
    engine::Text* text = nullptr;
    /// Scale of the text at the start of a pulse.
    float scaleTo = 1.5f;
    /// The pop label of ShowMultiplier, or null.
    engine::Text* multiplier = nullptr;
    /// The amount shown; -1 until the first SetValue.
    int currentValue = -1;

    void Init() override;
    using UIItem::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    /// Hides after delay seconds of real time (at once for delays up to 0.0001 s).
    void Hide(float delay, bool instant);
    /// Pops the label "<value>x" in the colour from the screen point back onto the counter.
    void ShowMultiplier(int value, engine::Color color, engine::Vector2 screenPos);
    /// Deactivates the multiplier label.
    void HideMultiplier();

    /// The running count-up sequence (inert when none).
    engine::Sequence CountSequence() const { return animationSeq; }

    void OnDestroy() override;

    static engine::FieldList<CounterDisplay> Fields();

protected:
    /// Writes the text and pulses.
    void Pulse();
    /// Starts the routine that counts to value after three frames.
    void StartCount(int value, float delay, int steps, bool fixedSteps);
    /// Sets one counted value (the kind's SetValue).
    virtual void SetCountedValue(int value) = 0;
    /// Runs after each counted step (the coins kind raises its sound event).
    virtual void AfterCountStep() {}

    engine::Tween tweenScale;
    engine::Sequence animationSeq;
    engine::RoutineHandle waitingRoutine;
    engine::Tween tweenDelay;
    engine::Canvas* canvas = nullptr;
    engine::Sequence tweenMultiplier;
    engine::Vector3 multiplierPos;

private:
    engine::Routine CountAfterFrames(int value, float delay, int steps, bool fixedSteps);
};

/// A counter of one whole amount.
class CoinsDisplay : public CounterDisplay {
public:
    /// This counter shows RV tickets: its count steps raise the tickets event instead of the coins event.
    bool isTicket = false;

    /// Shows the value at once with a pulse; nothing when it is already shown.
    void SetValue(int value);
    /// Counts from the shown value to value, after delay seconds; ignored while the counter is inactive.
    void SetValueAnimated(int value, float delay);

    static engine::FieldList<CoinsDisplay> Fields();

protected:
    void SetCountedValue(int value) override { SetValue(value); }
    void AfterCountStep() override;
};

/// A race-ticket counter: "current/max" or a bare number.
class TicketsDisplay : public CounterDisplay {
public:
    /// The ticket icon (the UI root takes its screen point).
    engine::Image* icon = nullptr;
    /// The size of the text rectangle, taken at Init.
    engine::Vector2 initTextSize;

    void Init() override;
    /// Shows value, and maxValue when it is positive; nothing when value is already shown.
    void SetValue(int value, int maxValue);
    /// Counts to value in eight steps after delay seconds, keeping maxValue.
    void SetValueAnimated(int value, int maxValue, float delay);

    static engine::FieldList<TicketsDisplay> Fields();

protected:
    void SetCountedValue(int value) override { SetValue(value, maxValue); }

private:
    int maxValue = 0;
};

} // namespace Vexa
