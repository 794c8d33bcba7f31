#pragma once
// Closes the career finish: a gift chest fills from the progress held before the level to the new one. Below
// 100 % the player may accelerate (a rewarded boost) or go on; at 100 % an open-gift button (rewarded) opens it
// and the no-thanks button becomes "LOSE GIFT". The finish mediator computes the percentages and the reward.
// Delays and the fill run in real time.

#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"
#include "ui/UIWindow.h"

#include <functional>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace Vexa {

class UIButton;

/// The gift progress window.
class ScreenGiftProgress : public UIWindow {
public:
    static engine::FieldList<ScreenGiftProgress> Fields();

    std::function<void()> OnClaimProgress;
    std::function<void()> OnClaimGift;
    std::function<void()> OnContinue;
    engine::RectTransform* reward = nullptr;
    engine::Text* rewardCoinsLabel = nullptr;
    engine::RectTransform* giftFill = nullptr;
    engine::Text* giftFillPercentLabel = nullptr;
    UIButton* buttonClaimProgress = nullptr;
    engine::Text* buttonClaimProgressLabel = nullptr;
    UIButton* buttonClaimGift = nullptr;
    engine::Text* buttonClaimGiftLabel = nullptr;
    UIButton* buttonContinue = nullptr;
    engine::Text* buttonContinueLabel = nullptr;
    int progressPercentCurr = 0;
    int progressPercentPrev = 0;
    int progressPercentReward = 0;
    /// The fill mask's height at 0 %, canvas units.
    float heightFillMax = 300.0f;
    /// Percentage last displayed.
    float displayedPercent = 0.0f;
    bool isOpening = false;

    void Init() override;
    void Show(bool instant) override;
    void SetActions(std::function<void()> onClaimProgress, std::function<void()> onClaimGift,
                    std::function<void()> onContinue);
    /// Resets the chest, fills from prev to curr (after 0.5 s, over 1 s) and offers the buttons.
    void SetDetails(int progressPercentCurr, int progressPercentPrev, int progressPercentReward, bool showButtons);
    void SetRewardCoins(int amount);
    void SetRewardSphere();
    /// The opening: buttons hidden, the reward rises out.
    void StartOpen();
    /// Mask height and the label (rounded half to even, then "%").
    void UpdateProgressPercent(float v);
    void Hide(bool instant) override;
    void OnDestroy() override;

private:
    void BuildContent();
    void FillFinished();
    void KillTweens();
    engine::Tween tweenShowContinue;
    engine::Tween tweenFill;
};

} // namespace Vexa
