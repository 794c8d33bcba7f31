#pragma once
// The choose-a-chest window of a finish with three keys: nine closed chests, the keys display, this opening's
// best prize (coins, or a ball the owner draws over the window), a get-keys-x3 button and a no-thanks button.
// Each opened chest costs a key; the owner decides what it holds and tells the window what to show. Chests lock
// while no key is left. Delays run in real time.

#include "core/VexaSphere.h"
#include "engine/serial/FieldList.h"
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

/// One chest.
class Gift : public UIButton {
public:
    static engine::FieldList<Gift> Fields();

    std::function<void(int)> action;
    int index = 0;
    engine::RectTransform* gift = nullptr;
    engine::RectTransform* reward = nullptr;
    engine::Text* rewardCoinsLabel = nullptr;
    engine::Image* chestImage = nullptr;
    bool isOpened = false;
    bool isLocked = false;
    /// Last coin amount shown (0 for a ball).
    int shownCoins = 0;
    VexaSphereModels shownSphere = VexaSphereModels::none;

    void Init() override;
    /// Closed, unlocked, reward hidden.
    void Reset();
    /// Grey and not interactable when locked (open chests never lock).
    void SetLocked(bool state);
    void OpenNormal();
    void OpenSpecial();
    void SetRewardCoins(int amount, engine::Color labelColor);
    void SetRewardSphere(VexaSphereModels model);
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
    /// Place of the best-prize ball; the UI root reports its screen point.
    engine::RectTransform* rewardSphere = nullptr;
    StarsDisplay* keysDisplay = nullptr;
    engine::RectTransform* containerGifts = nullptr;
    UIButton* buttonReward = nullptr;
    engine::Text* buttonRewardLabel = nullptr;
    UIButton* buttonContinue = nullptr;
    engine::Text* buttonContinueLabel = nullptr;
    std::vector<Gift*> gifts;
    engine::RectTransform* refillOffer = nullptr;
    engine::Text* refillOfferLabel = nullptr;
    std::string labelHaveKeys = "CHOOSE A CHEST";
    std::string labelNoKeys = "0 KEYS LEFT";
    int keysShown = 0;

    void Init() override;
    void SetActions(std::function<void()> onReward, std::function<void()> onContinue, std::function<void(int)> onGift);
    /// "COLLECTED!" when true, "BEST PRIZE" when false.
    void SetBestRewardCollected(bool state);
    void SetBestRewardCoins(int amount);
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
    void Hide(bool instant) override;
    void OnDestroy() override;

private:
    void BuildContent();
    engine::Tween tweenShowContinue;
};

} // namespace Vexa
