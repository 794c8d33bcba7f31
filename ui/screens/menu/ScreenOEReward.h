#pragma once

#include "engine/tween/Tween.h"
#include "ui/screens/menu/MenuWindow.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Vexa {

/// Greets a returning player with the coins earned offline: claim double or take them ("NO THANKS" after 0.3 s).
class ScreenOEReward : public MenuWindow {
public:
    std::function<void()> OnClaim, OnContinue;
    engine::Text* rewardLabel = nullptr;
    engine::Image* rewardCoin = nullptr;
    UIButton* buttonClaim = nullptr;
    UIButton* buttonContinue = nullptr;
    engine::Text* labelTitle = nullptr;
    engine::Text* labelClaim = nullptr;
    engine::Text* labelContinue = nullptr;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    /// "+" and the amount.
    void SetDetails(int coinsAmount);
    void SetActions(std::function<void()> onClaim, std::function<void()> onContinue);
    void ShowButtonContinue();
    static engine::FieldList<ScreenOEReward> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonClaim_OnClick() { Invoke(OnClaim); }
    void ButtonContinue_OnClick() { Invoke(OnContinue); }
    engine::Tween tweenShowContinue;
};

} // namespace Vexa
