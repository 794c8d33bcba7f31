#pragma once
// The window shown when a level is finished: the level's group of four, the coins earned, a claim button that
// multiplies them (the owner decides whether an RV ticket or a rewarded video pays) and a no-thanks button that
// comes after a short delay, an optional sweeping multiplier bar and a badge advertising the ball refill that
// comes with the claim. The owner (the finish mediator) passes the two actions, feeds the details, shows and
// hides it. Delays and the count-up run in real time: a roulette finish leaves the game's time scale near 0.

#include "engine/serial/FieldListFwd.h"
#include "engine/tween/Tween.h"
#include "ui/UIWindow.h"
#include "core/VexaSphere.h"

#include <functional>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Vexa {

class LevelsGroupDisplay;
class UIButton;
class UIRewardMultiplier;

/// The level finish window.
class ScreenFinish : public UIWindow {
public:
    static engine::FieldList<ScreenFinish> Fields();

    std::function<void()> OnClaim;
    std::function<void()> OnContinue;
    LevelsGroupDisplay* levelsGroupDisplay = nullptr;
    engine::Text* titleLabel = nullptr;
    engine::Text* rewardDescriptionLabel = nullptr;
    engine::Text* rewardLabel = nullptr;
    engine::Image* rewardIcon = nullptr;
    UIRewardMultiplier* rewardMultiplier = nullptr;
    UIButton* buttonClaim = nullptr;
    engine::Text* buttonClaimLabel = nullptr;
    engine::RectTransform* buttonClaimCoins = nullptr;
    engine::Text* buttonClaimCoinsLabel = nullptr;
    UIButton* buttonContinue = nullptr;
    engine::Text* buttonContinueLabel = nullptr;
    engine::RectTransform* refillOffer = nullptr;
    engine::Image* refillOfferSphere = nullptr;
    engine::Text* refillOfferLabel = nullptr;
    /// Give the default layout a multiplier bar (the normal and bonus career windows have one).
    bool buildWithMultiplier = true;

    int rewardCoins = 0;
    int rewardCoinsIncreased = 0;
    int currentDigitsCount = 0;
    float soundValue = 0.0f;

    void Init() override;
    /// Stores both actions; a button does nothing while its action is empty.
    void SetActions(std::function<void()> onClaim, std::function<void()> onContinue);
    /// The level group (hidden for ids 0 or less), the amount and the claim label "CLAIM x{multiplier}".
    void SetDetails(int levelID, int coins, int multiplier);
    /// Badge visible exactly when amount > 0, with the ball's picture and "+amount".
    void SetRefillOfferDetails(int amount, VexaSphereModels sphereModel);
    void Show(bool instant) override;
    void Hide(bool instant) override;
    /// Cancels the pending no-thanks button and hides both buttons.
    void HideButtons();
    void ShowButtonContinue();
    /// Counts the reward label from rewardCoins up to newAmount over duration seconds of real time.
    void ShowRewardIncrease(int newAmount, float duration);
    void SetCoinsAmountTransition(float v);
    /// The multiplier the claim button applies now (the bar's, else 2).
    int CurrentMultiplier() const;
    /// Keeps the claim amount on the lit cell; after the frame's tweens, which move the bar's arrow.
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    /// The default layout's extra rows of a derived window, built after the shared content (none here).
    virtual void BuildModeContent() {}
    /// A derived window clears its own rows too, then calls this.
    void ForgetLayout() override;
    /// Moves the "COLLECTED" line and the reward down to make room for a derived window's count row.
    void MakeRoomForCountRow();

private:
    void BuildContent();
    /// The claim button's amount: the reward times the bar's lit cell, the group grown with the multiplier.
    void RefreshClaimCoins();
    void Claim();
    void Continue();
    engine::Tween tweenShowContinue;
    engine::Tween tweenRewardIncrease;
};

} // namespace Vexa
