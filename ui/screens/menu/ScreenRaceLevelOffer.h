#pragma once

#include "engine/tween/Tween.h"
#include "ui/screens/menu/MenuWindow.h"

#include <functional>
#include <string>

namespace Vexa {

/// The race-level offer; complete, but nothing in the game opens it.
class ScreenRaceLevelOffer : public MenuWindow {
public:
    std::function<void()> OnClaim, OnContinue;
    UIButton* buttonClaim = nullptr;
    UIButton* buttonContinue = nullptr;
    bool showContinueDelayed = true;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    void SetActions(std::function<void()> onClaim, std::function<void()> onContinue);
    static engine::FieldList<ScreenRaceLevelOffer> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonClaim_OnClick() { Invoke(OnClaim); }
    void ButtonContinue_OnClick() { Invoke(OnContinue); }
    engine::Tween tweenShowContinue;
};

} // namespace Vexa
