#pragma once
// The screens, buttons and counters a finish flow drives, and nothing else: the transparent input blocker, the
// coin, key and RV-ticket counters, the chests screen, the finish window of the kind of run, and the gift-progress
// screen. MediatorGameFinish is handed one at creation and never looks the interface up itself; the game's own is
// made over the shared context's UI root by ForUI, and tests hand a fake that records what was shown and presses
// the buttons by calling the actions it was given.
//
// Every call is safe on an interface that lacks the screen it names: the Show calls then return false and the
// finish goes on without that screen.

#include "core/VexaSphere.h"
#include "flow/finish/FinishRewards.h"

#include <functional>
#include <memory>
#include <optional>

namespace Vexa {

class SharedData;

/// The buttons of the chests screen.
struct ChestsActions {
    /// "GET KEYS X3": the rewarded keys refill.
    std::function<void()> onReward;
    /// "NO THANKS": leave the chests.
    std::function<void()> onContinue;
    /// A chest tapped, by its position on the screen (0..8).
    std::function<void(int)> onGift;
};

/// The buttons of a finish window.
struct FinishWindowActions {
    /// "CLAIM x{0}": the rewarded multiplier.
    std::function<void()> onClaim;
    /// "NO THANKS": the reward as it stands.
    std::function<void()> onContinue;
};

/// The buttons of the gift-progress screen.
struct GiftProgressActions {
    /// The rewarded boost of the progress.
    std::function<void()> onClaimProgress;
    /// The rewarded opening of the full gift.
    std::function<void()> onClaimGift;
    /// "NO THANKS", or "LOSE GIFT" at 100 %.
    std::function<void()> onContinue;
};

/// What a finish window shows; the kind picks the window and its title (every fourth career level has its own).
struct FinishWindowDetails {
    FinishKind kind = FinishKind::Career;
    bool isBonusLevel = false;
    /// The level shown on the window (-1 hides it).
    int levelID = 0;
    int rewardCoins = 0;
    int rewardMultiplier = 2;
    /// The result the race level, banana hunt and portal run show: place, bananas or portals reached.
    int count = 0;
    /// Lives the rewarded claim refills (the badge hides at 0 or less), shown with the player's ball.
    int refillLives = 0;
    VexaSphereModels selectedSphere = VexaSphereModels::none;
};

/// The finish flow's view of the interface.
class FinishScreens {
public:
    virtual ~FinishScreens() = default;

    /// The game's screens over the shared context's UI root (one without any screen when there is no root).
    static std::shared_ptr<FinishScreens> ForUI(SharedData& shared);

    // The input blocker and the counters.
    /// Shows the transparent full-screen blocker that swallows taps while no screen takes them.
    virtual void ShowBlocker() = 0;
    virtual void HideBlocker() = 0;
    /// Hides the coin counter of the run.
    virtual void HideLevelCoins() = 0;
    /// Shows the coin counter and the RV-ticket counter at the tickets held.
    virtual void ShowCoinCounters(int rvTickets) = 0;
    /// Shows the keys display with that many keys lit (0..3).
    virtual void ShowKeys(int keys) = 0;
    /// Counts the coin counter to coins after a delay, seconds (0 sets it at once).
    virtual void CountCoinsTo(int coins, float delaySeconds) = 0;
    /// The coin particles fly for a second from the finish window's reward icon: the big ones after a claim.
    virtual void FlyCoins(bool big) = 0;
    /// The visible spend of an RV ticket (input blocked, ticketsLeft shown); onComplete follows in real time.
    virtual void SpendRVTicket(int ticketsLeft, std::function<void()> onComplete) = 0;

    // The chests screen.
    /// Shows the nine closed chests with keys to open them, the best prize's title and the lives refill offer
    /// (shown with the player's ball); false when there is no chests screen.
    virtual bool ShowChests(ChestsActions actions, int keys, int refillLives, VexaSphereModels selectedSphere) = 0;
    /// Shows the best prize: a ball turning above the chests (none shows coins instead).
    virtual void ShowChestsBestPrize(VexaSphereModels sphere, int coins) = 0;
    /// Opens a chest onto a ball, or onto coins (special chests look richer).
    virtual void OpenChestSphere(int index, VexaSphereModels sphere) = 0;
    virtual void OpenChestCoins(int index, int coins, bool special) = 0;
    /// The best prize's title turns to "COLLECTED!".
    virtual void SetChestsBestPrizeCollected() = 0;
    virtual void SetChestsKeys(int keys) = 0;
    /// Shows or hides "GET KEYS X3" (at once) and "NO THANKS" (after its delay).
    virtual void ShowChestsButtons(bool show) = 0;
    virtual void SetChestsRefillOffer(int refillLives, VexaSphereModels selectedSphere) = 0;
    /// Lets the best prize's ball go, then hides the chests screen.
    virtual void HideChests() = 0;

    // The finish window of the kind of run.
    /// Sets the window's title, shows it (claim at once, "NO THANKS" after its delay) and its details; false when
    /// the interface has no window for the kind.
    virtual bool ShowFinishWindow(const FinishWindowDetails& details, FinishWindowActions actions) = 0;
    virtual void HideFinishButtons() = 0;
    /// The multiplier the window's bar points at; none when the window has no bar.
    virtual std::optional<int> FinishWindowMultiplier() const = 0;
    /// Hides the window's multiplier bar, if it has one.
    virtual void HideFinishMultiplier() = 0;
    /// The window's reward label counts up to coins over seconds.
    virtual void ShowRewardIncrease(int coins, float seconds) = 0;
    virtual void HideFinishWindow() = 0;

    // The gift-progress screen.
    /// Shows the screen with its buttons; false when there is none.
    virtual bool ShowGiftProgress(GiftProgressActions actions, int percentCurr, int percentPrev, int percentClaim) = 0;
    /// Fills the bar from percentPrev to percentCurr without the buttons.
    virtual void SetGiftProgress(int percentCurr, int percentPrev, int percentClaim) = 0;
    /// What the opened gift holds: coins, or a ball.
    virtual void SetGiftRewardCoins(int coins) = 0;
    virtual void SetGiftRewardSphere(VexaSphereModels sphere) = 0;
    /// The gift's lid opens.
    virtual void OpenGift() = 0;
    virtual void HideGiftProgress() = 0;
};

} // namespace Vexa
