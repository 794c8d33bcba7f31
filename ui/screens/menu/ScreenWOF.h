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
    /// Per slice: first (x) and last (y) split, inclusive.
    std::vector<engine::Vector2> optionsSplits;
    std::function<void()> OnSpinComplete;
    float tweenSpinAngleTo = 0.0f;
    int tweenSpinSoundCount = -1;
    /// The wheel angle set last, degrees.
    float currentAngle = 0.0f;

    /// Degrees per split: 360 / splitsCount in whole degrees.
    float SplitAngle() const;
    void GoToSplit(int splitIndex, bool animated);
    void SpinTo(float angle);
    void StopSpin();
    float CalculateWheelAngle(int selection, int selectionSplit) const;
    float CalculateWheelAngle(int splitIndex) const;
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

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    void SetActions(std::function<void()> onSpin, std::function<void()> onSpinAgain, std::function<void()> onPlay,
                    std::function<void()> onExit, std::function<void()> onSpinComplete);
    void SetTitle(const std::string& text);
    void SpinTo(WOFOption option, int spins, bool animated);
    /// The split at which a spin of the option stops.
    int GetSplitIndex(WOFOption option, int spins) const;
    static engine::FieldList<ScreenWOF> Fields();

private:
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
