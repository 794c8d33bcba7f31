#include "ui/screens/menu/ScreenWOF.h"

#include "core/Localization.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIButton.h"
#include "ui/UIPublicEvents.h"
#include "ui/screens/menu/MenuScreenUtil.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

// --- wheel ---

float WheelOfFortune::SplitAngle() const {
    return splitsCount > 0 ? static_cast<float>(360 / splitsCount) : 0.0f;
}

void WheelOfFortune::GoToSplit(int splitIndex, bool animated) {
    const float angle = CalculateWheelAngle(splitIndex);
    if (animated) {
        SpinTo(angle);
        return;
    }
    SetWheelAngle(angle);
    if (OnSpinComplete) {
        OnSpinComplete();
    }
}

void WheelOfFortune::SpinTo(float angle) {
    tweenSpin.Kill();
    SetWheelAngle(0.0f);
    tweenSpinSoundCount = -1;
    tweenSpinAngleTo = angle + 1800.0f; // five more full turns
    tweenSpin = engine::Tweens::Value(0.0f, 1.0f, spinDuration,
                                      [this](float v) {
                                          const float a = std::clamp(v, 0.0f, 1.0f) * tweenSpinAngleTo;
                                          SetWheelAngle(a);
                                          const float split = SplitAngle();
                                          const int tick = split > 0.0f ? static_cast<int>(a / split) : 0;
                                          if (tick != tweenSpinSoundCount) {
                                              tweenSpinSoundCount = tick;
                                              UIPublicEvents::FireOnUIWOFSpinClick();
                                          }
                                      })
                    .SetEase(engine::Ease::OutExpo)
                    .OnComplete([this] {
                        if (OnSpinComplete) {
                            OnSpinComplete();
                        }
                    });
}

void WheelOfFortune::StopSpin() {
    tweenSpin.Kill();
}

float WheelOfFortune::CalculateWheelAngle(int selection, int selectionSplit) const {
    const int first = selection >= 0 && selection < static_cast<int>(optionsSplits.size())
                          ? engine::Mathf::RoundHalfToEvenToInt(optionsSplits[static_cast<size_t>(selection)].x)
                          : 0;
    return split0OffsetDegrees + static_cast<float>(selectionSplit + first) * SplitAngle();
}

float WheelOfFortune::CalculateWheelAngle(int splitIndex) const {
    return split0OffsetDegrees + static_cast<float>(splitIndex) * SplitAngle();
}

void WheelOfFortune::GoToSelection(int selection, bool animated) {
    if (selection < 0 || selection >= static_cast<int>(optionsSplits.size())) {
        return;
    }
    const engine::Vector2 slice = optionsSplits[static_cast<size_t>(selection)];
    const int first = engine::Mathf::RoundHalfToEvenToInt(slice.x);
    const int last = engine::Mathf::RoundHalfToEvenToInt(slice.y);
    if (animated) {
        SpinTo(CalculateWheelAngle(engine::Random::Range(first, last + 1)));
        return;
    }
    SetWheelAngle(CalculateWheelAngle(first));
    if (OnSpinComplete) {
        OnSpinComplete();
    }
}

void WheelOfFortune::SetWheelAngle(float a) {
    currentAngle = a;
    const engine::Quaternion r = engine::Quaternion::Euler(0.0f, 0.0f, a);
    for (engine::RectTransform* part : {wheel, wheelShadow, knob, knobShadow}) {
        if (part != nullptr) {
            part->GetTransform()->SetLocalRotation(r);
        }
    }
    if (wheelNudge != nullptr) {
        const float split = SplitAngle();
        float e = split > 0.0f ? std::fmod(split0OffsetDegrees + a, split) : 0.0f;
        if (e < 0.0f) {
            e += split;
        }
        wheelNudge->GetTransform()->SetLocalRotation(
            engine::Quaternion::Euler(0.0f, 0.0f, split > 0.0f ? -50.0f * e / split : 0.0f));
    }
}

void WheelOfFortune::OnDestroy() {
    tweenSpin.Kill();
}

engine::FieldList<WheelOfFortune> WheelOfFortune::Fields() {
    return engine::FieldList<WheelOfFortune>("WheelOfFortune")
        .Add("splitsCount", &WheelOfFortune::splitsCount)
        .Add("split0OffsetDegrees", &WheelOfFortune::split0OffsetDegrees)
        .Add("spinDuration", &WheelOfFortune::spinDuration)
        .Add("wheel", &WheelOfFortune::wheel)
        .Add("wheelShadow", &WheelOfFortune::wheelShadow)
        .Add("knob", &WheelOfFortune::knob)
        .Add("knobShadow", &WheelOfFortune::knobShadow)
        .Add("wheelNudge", &WheelOfFortune::wheelNudge)
        .Add("optionsSplits", &WheelOfFortune::optionsSplits);
}

// --- window ---

void ScreenWOF::Init() {
    if (buttonSpin != nullptr) {
        buttonSpin->AddListener(this, &ScreenWOF::ButtonSpin_OnClick);
    }
    if (buttonSpinAgain != nullptr) {
        buttonSpinAgain->AddListener(this, &ScreenWOF::ButtonSpinAgain_OnClick);
    }
    if (buttonPlay != nullptr) {
        buttonPlay->AddListener(this, &ScreenWOF::ButtonPlay_OnClick);
    }
    if (buttonExit != nullptr) {
        buttonExit->AddListener(this, &ScreenWOF::ButtonExit_OnClick);
    }
    if (wof != nullptr) {
        wof->OnSpinComplete = [this] { Wheel_OnSpinComplete(); };
    }
    UIWindow::Init();
}

void ScreenWOF::Show(bool instant) {
    UIWindow::Show(instant);
    if (Localization* loc = Localization::instance()) {
        MenuScreenUtil::SetText(buttonExitLabel, loc->txtBack);
        MenuScreenUtil::SetText(buttonSpinLabel, loc->txtSpin);
        MenuScreenUtil::SetText(buttonSpinAgainLabel, loc->txtSpinAgain);
        MenuScreenUtil::SetText(buttonPlayLabel, loc->txtPlayLevel);
    }
}

void ScreenWOF::Hide(bool instant) {
    if (wof != nullptr) {
        wof->StopSpin();
    }
    UIWindow::Hide(instant);
}

void ScreenWOF::SetActions(std::function<void()> onSpin, std::function<void()> onSpinAgain,
                           std::function<void()> onPlay, std::function<void()> onExit,
                           std::function<void()> onSpinComplete) {
    OnSpin = std::move(onSpin);
    OnSpinAgain = std::move(onSpinAgain);
    OnPlay = std::move(onPlay);
    OnExit = std::move(onExit);
    OnSpinComplete = std::move(onSpinComplete);
}

void ScreenWOF::SetTitle(const std::string& text) {
    MenuScreenUtil::SetText(title, text);
}

void ScreenWOF::SpinTo(WOFOption option, int spins, bool animated) {
    EnsureInit();
    if (wof != nullptr) {
        wof->GoToSplit(GetSplitIndex(option, spins), animated);
    } else if (OnSpinComplete) {
        OnSpinComplete(); // a template without a wheel still reports the outcome
    }
}

int ScreenWOF::GetSplitIndex(WOFOption option, int spins) const {
    const std::vector<engine::Vector2> none;
    const std::vector<engine::Vector2>& splits = wof != nullptr ? wof->optionsSplits : none;
    auto first = [&splits](int entry) {
        return entry >= 0 && entry < static_cast<int>(splits.size())
                   ? engine::Mathf::RoundHalfToEvenToInt(splits[static_cast<size_t>(entry)].x)
                   : 0;
    };
    const int s = std::max(spins, 0);
    if (option == WOFOption::Level) {
        return first((s % 4) * 2) + s % 4;
    }
    const int n = static_cast<int>(option);
    return first(2 * n - 1) + s % 5;
}

engine::FieldList<ScreenWOF> ScreenWOF::Fields() {
    return engine::FieldList<ScreenWOF>("ScreenWOF")
        .Base<UIWindow>()
        .Add("title", &ScreenWOF::title)
        .Add("coinIcon", &ScreenWOF::coinIcon)
        .Add("buttonExit", &ScreenWOF::buttonExit)
        .Add("buttonSpin", &ScreenWOF::buttonSpin)
        .Add("buttonSpinAgain", &ScreenWOF::buttonSpinAgain)
        .Add("buttonPlay", &ScreenWOF::buttonPlay)
        .Add("buttonExitLabel", &ScreenWOF::buttonExitLabel)
        .Add("buttonSpinLabel", &ScreenWOF::buttonSpinLabel)
        .Add("buttonSpinAgainLabel", &ScreenWOF::buttonSpinAgainLabel)
        .Add("buttonPlayLabel", &ScreenWOF::buttonPlayLabel)
        .Add("wof", &ScreenWOF::wof);
}

} // namespace Vexa
