#pragma once
// Closes the career finish: a gift chest fills from the progress held before the level to the new one. Below
// 100 % the player may accelerate (a rewarded boost) or go on; at 100 % an open-gift button (rewarded) opens it
// and the no-thanks button becomes "LOSE GIFT" while the lid wiggles; an opened gift shakes, throws its lid off
// and lets the reward (coins or a ball) rise out. The finish mediator computes the percentages and the reward.
// Delays, the fill and the chest's motion run in real time.

#include "engine/math/Vector2.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"
#include "ui/UIWindow.h"

#include <functional>
#include <memory>

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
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
    /// What rises out of the opened chest: the coin group or the ball picture. A sibling of the chest group.
    engine::RectTransform* reward = nullptr;
    engine::RectTransform* rewardCoins = nullptr;
    engine::Text* rewardCoinsLabel = nullptr;
    engine::RectTransform* rewardSphere = nullptr;
    engine::Image* rewardSphereImage = nullptr;
    /// The chest group: shaken, faded through its canvas group.
    engine::RectTransform* giftParent = nullptr;
    engine::CanvasGroup* giftParentCG = nullptr;
    /// The lid: wiggles while the gift waits, flies off when it opens.
    engine::RectTransform* giftLid = nullptr;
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
    /// The lid's resting place (anchored position when the window initialises).
    engine::Vector2 lidPosition;
    /// Percentage last displayed.
    float displayedPercent = 0.0f;
    bool isOpening = false;

    void Init() override;
    void Show(bool instant) override;
    void SetActions(std::function<void()> onClaimProgress, std::function<void()> onClaimGift,
                    std::function<void()> onContinue);
    /// Resets the chest, fills from prev to curr (after 0.5 s, over 1 s) and offers the buttons.
    void SetDetails(int progressPercentCurr, int progressPercentPrev, int progressPercentReward, bool showButtons);
    /// The reward is coins: the amount shown, the ball hidden.
    void SetRewardCoins(int amount);
    /// The reward is a ball: its picture shown (none leaves the image's sprite as it is), the coins hidden.
    void SetRewardSphere(std::shared_ptr<engine::Sprite> sprite);
    /// The opening, 1.7 s: buttons hidden, the chest shakes for 0.8 s, the lid flies off, the reward rises out in
    /// front of the fading chest and settles in its place.
    void StartOpen();
    /// Kills a running opening where it stands.
    void StopOpen();
    /// Mask height and the label (rounded half to even, then "%").
    void UpdateProgressPercent(float v);
    /// Setters the tweens drive: the chest's alpha, the lid's angle (degrees about the screen axis) and scale,
    /// the reward's scale; and the reward's place among its siblings, just behind the chest group or in front.
    void SetGiftAlpha(float v);
    void RotateLid(float degrees);
    void ScaleLid(float v);
    void ScaleReward(float v);
    void SetRewardBehind();
    void SetRewardInFront();
    void Hide(bool instant) override;
    void OnDestroy() override;

    /// True while the lid's wiggle loop runs.
    bool IsLidWiggling() const { return tweenIdle.IsActive(); }

private:
    void BuildContent();
    void FillFinished();
    void KillTweens();
    /// The lid's wiggle: 1.2 s cycles, repeated until stopped.
    void StartLidWiggle();
    /// Stops the wiggle and rests the lid at angle 0, scale 1.
    void StopLidWiggle();
    /// The chest closed and whole: reward hidden at the chest's centre, lid on at rest, chest opaque.
    void ResetChest();
    engine::Tween tweenShowContinue;
    engine::Tween tweenFill;
    engine::Tween tweenIdle;
    engine::Tween tweenOpen;
};

} // namespace Vexa
