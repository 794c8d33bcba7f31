#pragma once
// The choose-a-chest window of a finish with three keys: nine closed chests, the keys display, this opening's
// best prize (coins, or a ball the owner draws over the window), a get-keys-x3 button and a no-thanks button.
// Each opened chest costs a key; the owner decides what it holds and tells the window what to show. Chests lock
// while no key is left. Delays run in real time.

#include "core/VexaSphere.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "ui/UIButton.h"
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

class StarsDisplay;

/// One chest. The chest group (gift) holds the closed and open pictures; the reward group is its sibling so it
/// can rise from behind the chest and come in front of it while the chest opens.
class Gift : public UIButton {
public:
    static engine::FieldList<Gift> Fields();

    /// Normal opening, seconds.
    static constexpr float OPEN_NORMAL_DURATION = 0.8f;
    /// Opening of a special chest (shakes first), seconds.
    static constexpr float OPEN_SPECIAL_DURATION = 1.7f;

    std::function<void(int)> action;
    std::function<void(int)> onPointerDown;
    std::function<void(int)> onPointerUp;
    int index = 0;
    engine::RectTransform* gift = nullptr;
    engine::RectTransform* chestClosed = nullptr;
    engine::RectTransform* chestOpened = nullptr;
    engine::RectTransform* reward = nullptr;
    engine::Text* rewardCoinsLabel = nullptr;
    /// The ball reward: its picture, shown in place of the coin amount.
    engine::RectTransform* rewardSphere = nullptr;
    engine::Image* rewardSphereImage = nullptr;
    bool isOpened = false;
    bool isLocked = false;
    /// Last coin amount shown (0 for a ball).
    int shownCoins = 0;
    VexaSphereModels shownSphere = VexaSphereModels::none;

    void Init() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisable() override;
    /// Closed, unlocked, reward hidden at the chest's centre, chest at full size and opacity.
    void Reset();
    /// Grey and not interactable when locked (open chests never lock).
    void SetLocked(bool state);
    /// Opacity of both chest pictures.
    void SetGiftAlpha(float v);
    void ScaleGift(float v);
    void ScaleReward(float v);
    /// Draws the reward behind the chest group.
    void SetRewardBehind();
    /// Draws the reward in front of the chest group.
    void SetRewardInFront();
    void OpenNormal();
    void OpenSpecial();
    /// One hint pulse: 1 -> 1.4 in 0.1 s, back to 1 in 0.3 s.
    void StartIdle();
    /// Stops a running pulse and restores the chest's size.
    void StopIdle();
    void SetRewardCoins(int amount, engine::Color labelColor);
    /// The ball's picture in place of the coin amount ("BALL!" when the ball has no picture).
    void SetRewardSphere(VexaSphereModels model);

    engine::Image* chestClosedImage() const { return closedImage; }
    engine::Image* chestOpenedImage() const { return openedImage; }

private:
    /// The ball picture shown and the coin amount hidden, or the other way round.
    void ShowRewardSphere(bool state);
    /// Open, not interactable, reward behind the chest at (0, -12) and half size.
    void PrepareOpening();
    void ShowOpened();
    /// From at: the reward grows for 0.6 s and rises for 0.3 s, comes in front at +0.15 s, then settles back
    /// while the chest fades out over the last 0.3 s.
    void InsertRise(float at);
    engine::Image* closedImage = nullptr;
    engine::Image* openedImage = nullptr;
    engine::Sequence tweenOpen;
    engine::Sequence tweenIdle;
};

/// The chests window.
class ScreenGifts : public UIWindow {
public:
    static engine::FieldList<ScreenGifts> Fields();

    std::function<void()> OnReward;
    std::function<void()> OnContinue;
    std::function<void(int)> OnGift;
    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    engine::RectTransform* rewardCoins = nullptr;
    engine::Text* rewardCoinsLabel = nullptr;
    /// Place of the best-prize ball; the UI root reports its screen point. Its picture shows there: the
    /// interface is drawn over every camera, so a ball view drawn by the owner at that point lies under the window.
    engine::RectTransform* rewardSphere = nullptr;
    engine::Image* rewardSphereImage = nullptr;
    StarsDisplay* keysDisplay = nullptr;
    engine::RectTransform* containerGifts = nullptr;
    UIButton* buttonReward = nullptr;
    engine::Text* buttonRewardLabel = nullptr;
    UIButton* buttonContinue = nullptr;
    engine::Text* buttonContinueLabel = nullptr;
    std::vector<Gift*> gifts;
    engine::RectTransform* refillOffer = nullptr;
    engine::Image* refillOfferSphere = nullptr;
    engine::Text* refillOfferLabel = nullptr;
    std::string labelHaveKeys = "CHOOSE A CHEST";
    std::string labelNoKeys = "0 KEYS LEFT";
    int keysShown = 0;
    /// The hint wave runs.
    bool isIdle = false;
    /// Index of the chest that pulsed last in the current wave, -1 before the first.
    int lastIdleShowIndex = -1;
    /// Game time of the last wave step, seconds.
    float lastIdleShowTime = 0.0f;

    /// Seconds between two steps of the hint wave.
    static constexpr float IDLE_STEP = 0.15f;
    /// Extra pause after a wave has pulsed every chest, seconds.
    static constexpr float IDLE_PAUSE = 1.0f;

    void Init() override;
    void SetActions(std::function<void()> onReward, std::function<void()> onContinue, std::function<void(int)> onGift);
    /// "COLLECTED!" when true, "BEST PRIZE" when false.
    void SetBestRewardCollected(bool state);
    void SetBestRewardCoins(int amount);
    /// The ball offered as the best prize, by its picture (the coin amount hidden).
    void SetBestRewardSphere(VexaSphereModels model);
    void HideBestReward();
    void ResetGifts();
    void ShowKeys(bool state);
    /// Get-keys button by state; no-thanks after the delay when true, cancelled when false.
    void ShowButtons(bool state);
    /// Key count, hint text and chest locks.
    void SetKeys(int keysCount);
    void OpenGiftCoins(int giftIndex, int coinsAmount, bool isSpecial);
    void OpenGiftSphere(int giftIndex, VexaSphereModels sphereModel);
    void SetRefillOfferDetails(int amount, VexaSphereModels sphereModel);
    /// Restarts the hint wave from the first chest, its first step 1.15 s from now.
    void StartIdleAnimation();
    void StopIdleAnimation();
    void Update() override;
    void LateUpdate() override;
    void Hide(bool instant) override;
    void OnDestroy() override;

protected:
    void ForgetLayout() override;

private:
    void BuildContent();
    void IdleStep();
    engine::Tween tweenShowContinue;
};

} // namespace Vexa
