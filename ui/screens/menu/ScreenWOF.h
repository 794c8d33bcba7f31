#pragma once
// The wheel of fortune: ScreenWOF is the window with its buttons and title, WheelOfFortune the wheel that turns
// to a split. The outcome of each spin is decided by the economy before the wheel turns; the window only brings
// the wheel to rest inside that outcome's slice, one split further in with each spin.

#include "core/EconomySettings.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "ui/UIWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Vexa {

class UIButton;

/// The wheel widget.
class WheelOfFortune : public engine::Behaviour {
public:
    /// Number of equal splits around the wheel.
    int splitsCount = 18;
    /// Wheel angle at which split 0 stands under the pointer, degrees.
    float split0OffsetDegrees = -20.0f;
    /// Seconds of an animated spin.
    float spinDuration = 2.5f;
    engine::RectTransform* wheel = nullptr;
    engine::RectTransform* wheelShadow = nullptr;
    engine::RectTransform* knob = nullptr;
    engine::RectTransform* knobShadow = nullptr;
    engine::RectTransform* wheelNudge = nullptr;
    /// Per slice: first (x) and last (y) split, inclusive. Entries 0, 2, 4 and 6 are the four level slices, 1, 3,
    /// 5 and 7 the bonus, challenge, race and coins slices.
    std::vector<engine::Vector2> optionsSplits;
    std::function<void()> OnSpinComplete;
    float tweenSpinAngleTo = 0.0f;
    int tweenSpinSoundCount = -1;
    /// The wheel angle set last, degrees.
    float currentAngle = 0.0f;

    /// Degrees per split: 360 / splitsCount in whole degrees.
    float SplitAngle() const;
    /// Brings split splitIndex under the pointer: spun when animated, else at once with the completion reported.
    void GoToSplit(int splitIndex, bool animated);
    /// Spins five full turns past the angle (degrees) over spinDuration, ticking at each split boundary.
    void SpinTo(float angle);
    /// Stops a running spin where it is, without reporting completion.
    void StopSpin();
    /// The wheel angle (degrees) that puts split selectionSplit of slice selection under the pointer.
    float CalculateWheelAngle(int selection, int selectionSplit) const;
    /// The wheel angle (degrees) that puts the split under the pointer.
    float CalculateWheelAngle(int splitIndex) const;
    /// Spins to a split drawn from the slice, or places the wheel at its first split at once.
    void GoToSelection(int selection, bool animated);
    void SetActions(std::function<void()> onSpinComplete) { OnSpinComplete = std::move(onSpinComplete); }
    /// Turns the wheel and its pointer flap to an angle.
    void SetWheelAngle(float a);
    bool IsSpinning() const { return tweenSpin.IsActive(); }

    void OnDestroy() override;
    static engine::FieldList<WheelOfFortune> Fields();

private:
    engine::Tween tweenSpin;
};

/// The wheel window.
class ScreenWOF : public UIWindow {
public:
    std::function<void()> OnSpin, OnSpinAgain, OnPlay, OnExit, OnSpinComplete;
    engine::Text* title = nullptr;
    engine::Image* coinIcon = nullptr;
    UIButton* buttonExit = nullptr;
    UIButton* buttonSpin = nullptr;
    UIButton* buttonSpinAgain = nullptr;
    UIButton* buttonPlay = nullptr;
    engine::Text* buttonExitLabel = nullptr;
    engine::Text* buttonSpinLabel = nullptr;
    engine::Text* buttonSpinAgainLabel = nullptr;
    engine::Text* buttonPlayLabel = nullptr;
    WheelOfFortune* wof = nullptr;

    /// Slices of the default wheel art (UI/Sprites/menu-wof-wheel), as optionsSplits entries.
    static const std::vector<engine::Vector2>& DefaultOptionsSplits();

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    void SetActions(std::function<void()> onSpin, std::function<void()> onSpinAgain, std::function<void()> onPlay,
                    std::function<void()> onExit, std::function<void()> onSpinComplete);
    void SetTitle(const std::string& text);
    /// Turns the wheel to the split of the option for the spin count.
    void SpinTo(WOFOption option, int spins, bool animated);
    /// The split at which a spin of the option stops: one split further into the option's slice with each spin,
    /// wrapping inside the slice so that the stop never leaves the slice drawn for the outcome.
    int GetSplitIndex(WOFOption option, int spins) const;
    static engine::FieldList<ScreenWOF> Fields();

private:
    void BuildContent();
    void ButtonSpin_OnClick() {
        if (OnSpin)
            OnSpin();
    }
    void ButtonSpinAgain_OnClick() {
        if (OnSpinAgain)
            OnSpinAgain();
    }
    void ButtonPlay_OnClick() {
        if (OnPlay)
            OnPlay();
    }
    void ButtonExit_OnClick() {
        if (OnExit)
            OnExit();
    }
    void Wheel_OnSpinComplete() {
        if (OnSpinComplete)
            OnSpinComplete();
    }
};

} // namespace Vexa
