#pragma once
// The finish flow's screens over the game's UI root: the windows, counters and particles of the root, and the best
// prize's ball taken from the ball view pool and drawn by the ball camera over the chests. FinishScreens::ForUI
// makes one for the finish's creator; a root without some window simply lacks that screen.

#include "flow/finish/FinishScreens.h"

namespace Vexa {

class ScreenFinish;
class ScreenGiftProgress;
class ScreenGifts;
class SphereManager;
class UI;
class VisualSphereUIController;

/// FinishScreens over the UI root.
class UIFinishScreens : public FinishScreens {
public:
    /// Over the root, drawing the best prize's ball from the pool when there is one; either may be null.
    UIFinishScreens(UI* ui, SphereManager* spheres);

    /// The best-prize ball shown on the chests screen, or null.
    VisualSphereUIController* giftSphereController = nullptr;
    /// The finish window in use, or null.
    ScreenFinish* screenFinish = nullptr;

    void ShowBlocker() override;
    void HideBlocker() override;
    void HideLevelCoins() override;
    void ShowCoinCounters(int rvTickets) override;
    void ShowKeys(int keys) override;
    void CountCoinsTo(int coins, float delaySeconds) override;
    void FlyCoins(bool big) override;
    void SpendRVTicket(int ticketsLeft, std::function<void()> onComplete) override;

    bool ShowChests(ChestsActions actions, int keys, int refillLives, VexaSphereModels selectedSphere) override;
    void ShowChestsBestPrize(VexaSphereModels sphere, int coins) override;
    void OpenChestSphere(int index, VexaSphereModels sphere) override;
    void OpenChestCoins(int index, int coins, bool special) override;
    void SetChestsBestPrizeCollected() override;
    void SetChestsKeys(int keys) override;
    void ShowChestsButtons(bool show) override;
    void SetChestsRefillOffer(int refillLives, VexaSphereModels selectedSphere) override;
    void HideChests() override;

    bool ShowFinishWindow(const FinishWindowDetails& details, FinishWindowActions actions) override;
    void HideFinishButtons() override;
    std::optional<int> FinishWindowMultiplier() const override;
    void HideFinishMultiplier() override;
    void ShowRewardIncrease(int coins, float seconds) override;
    void HideFinishWindow() override;

    bool ShowGiftProgress(GiftProgressActions actions, int percentCurr, int percentPrev, int percentClaim) override;
    void SetGiftProgress(int percentCurr, int percentPrev, int percentClaim) override;
    void SetGiftRewardCoins(int coins) override;
    void SetGiftRewardSphere(VexaSphereModels sphere) override;
    void OpenGift() override;
    void HideGiftProgress() override;

private:
    /// The root's chests and gift-progress screens, or null.
    ScreenGifts* Gifts() const;
    ScreenGiftProgress* GiftProgress() const;
    /// The kind's window on the root, or null.
    ScreenFinish* WindowFor(const FinishWindowDetails& details) const;
    /// Sets the career and single-level windows' titles (the result windows set their own when shown).
    static void SetTitle(ScreenFinish& window, const FinishWindowDetails& details);

    UI* ui = nullptr;
    SphereManager* spheres = nullptr;
};

} // namespace Vexa
