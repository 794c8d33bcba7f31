#pragma once
// Three small windows that offer a side level between career levels (a challenge level, a race level, a super
// bonus level), each with a claim and a continue button. No flow opens them today; they keep the templates'
// behaviour for offers that may come back.

#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"
#include "ui/UIWindow.h"

#include <functional>

namespace Vexa {

class UIButton;

/// Shared part: two actions and their buttons (built when the template has none).
class ScreenGateOffer : public UIWindow {
public:
    static engine::FieldList<ScreenGateOffer> Fields();

    std::function<void()> OnClaim, OnContinue;
    UIButton* buttonClaim = nullptr;
    UIButton* buttonContinue = nullptr;

    void Init() override;
    void SetActions(std::function<void()> onClaim, std::function<void()> onContinue);
    void Hide(bool instant) override;
    void ShowButtonContinue();
    void OnDestroy() override;

protected:
    /// Hides the continue button now and brings it after the no-thanks delay (real time).
    void DelayContinue();
    engine::Tween tweenShowContinue;
};

/// Challenge level offer: the plain window show.
class ScreenChallengeLevel : public ScreenGateOffer {
public:
    static engine::FieldList<ScreenChallengeLevel> Fields();
};

/// Race level offer: continue at once unless showContinueDelayed.
class ScreenRaceLevel : public ScreenGateOffer {
public:
    static engine::FieldList<ScreenRaceLevel> Fields();

    bool showContinueDelayed = false;
    void Show(bool instant) override;
};

/// Super bonus level offer: continue after the delay.
class ScreenSBL : public ScreenGateOffer {
public:
    static engine::FieldList<ScreenSBL> Fields();

    void Show(bool instant) override;
};

} // namespace Vexa
