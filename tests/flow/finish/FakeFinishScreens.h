/*
 * Replaces the finish screens with plain state, so that a test can drive the flow step by step and
 * look at the result. A typical override notes its name through Call and then copies its arguments
 * into fields; the calls that open a screen also keep the flow's actions. Control runs back
 * through those actions, so a screen has nothing to press until its Show call has succeeded.
 * Hiding a screen leaves its actions and last values in place, and a test can still press or read
 * them. No method resets the whole object, so a fresh run needs a fresh one.
 */
#pragma once
// Finish screens without a scene for the finish flow's tests: every call is written to `calls` in order and leaves
// what a player would see in plain fields; a test presses a button by calling the actions the flow handed over.
// The flags at the top take a screen away, as an interface without that window would be.
//
//     auto screens = std::make_shared<finishtest::FakeFinishScreens>();
//     auto finish = Vexa::MediatorGameFinish::Create(shared, screens, 12, 0, next);
//     ... run until screens->windowShown, then screens->windowActions.onContinue();

#include "flow/finish/FinishScreens.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace finishtest {

class FakeFinishScreens : public Vexa::FinishScreens {
public:
    using Sphere = Vexa::VexaSphereModels;

    // What the interface has.
    bool hasChests = true;
    bool hasFinishWindow = true;
    bool hasGiftProgress = true;
    /// The finish window's multiplier bar: the value it points at, or none for a window without one.
    std::optional<int> windowMultiplier;

    /// Every call by name, in order.
    std::vector<std::string> calls;

    // The blocker and the counters.
    bool blocker = false;
    // Goes true and stays true: no method here sets it back.
    bool levelCoinsHidden = false;
    // Starts at -1, like the other counts below that do, so a test can tell a call that passed 0
    // from no call at all.
    int coinCounter = -1;
    float coinCounterDelay = 0.0f;
    // Written by ShowCoinCounters and by SpendRVTicket, so it holds the latest count from either.
    int rvTicketsShown = -1;
    int keysShown = -1;
    int bigCoinFlights = 0;
    int smallCoinFlights = 0;
    int ticketsSpent = 0;

    // The chests screen.
    bool chestsShown = false;
    Vexa::ChestsActions chestsActions;
    int chestsKeys = -1;
    int chestsRefillLives = -1;
    bool chestsButtons = false;
    Sphere bestPrizeSphere = Sphere::none;
    int bestPrizeCoins = 0;
    bool bestPrizeCollected = false;
    // One opened chest: a ball with coins 0, or coins with sphere none. The index is the place the
    // flow passed in; the order of opening is the position in openedChests.
    struct Chest {
        int index;
        Sphere sphere;
        int coins;
        bool special;
    };
    std::vector<Chest> openedChests;

    // The finish window.
    bool windowShown = false;
    Vexa::FinishWindowDetails window;
    Vexa::FinishWindowActions windowActions;
    // Turns true with the window and false at HideFinishButtons. HideFinishWindow leaves it alone,
    // so read it together with windowShown.
    bool windowButtons = false;
    bool multiplierHidden = false;
    int rewardIncrease = 0;

    // The gift-progress screen.
    bool giftShown = false;
    Vexa::GiftProgressActions giftActions;
    int giftCurr = -1;
    int giftPrev = -1;
    int giftClaim = -1;
    // True from ShowGiftProgress until the next SetGiftProgress; both go through SetGift.
    bool giftButtons = false;
    int giftCoins = 0;
    Sphere giftSphere = Sphere::none;
    bool giftOpened = false;

    /// How many times the flow made the call.
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    /// The coins shown on the opened chests.
    int ChestCoins() const {
        // Chests that held a ball add 0, while a best prize paid in coins is part of the sum.
        int sum = 0;
        for (const Chest& c : openedChests) {
            sum += c.coins;
        }
        return sum;
    }

    void ShowBlocker() override {
        Call("ShowBlocker");
        blocker = true;
    }
    void HideBlocker() override {
        Call("HideBlocker");
        blocker = false;
    }
    void HideLevelCoins() override {
        Call("HideLevelCoins");
        levelCoinsHidden = true;
    }
    void ShowCoinCounters(int rvTickets) override {
        Call("ShowCoinCounters");
        rvTicketsShown = rvTickets;
    }
    void ShowKeys(int keys) override {
        Call("ShowKeys");
        keysShown = keys;
    }
    void CountCoinsTo(int coins, float delaySeconds) override {
        Call("CountCoinsTo");
        coinCounter = coins;
        coinCounterDelay = delaySeconds;
    }
    void FlyCoins(bool big) override {
        Call("FlyCoins");
        // The conditional yields the chosen counter itself and not a copy, so the increment lands
        // in the field.
        ++(big ? bigCoinFlights : smallCoinFlights);
    }
    void SpendRVTicket(int ticketsLeft, std::function<void()> onComplete) override {
        Call("SpendRVTicket");
        ++ticketsSpent;
        rvTicketsShown = ticketsLeft;
        // Completes inside the call, with no animation to wait for, so a test sees the effects of
        // a ticket as soon as its press returns. It comes last because the callback may call back
        // into this object, which must already show the ticket as spent.
        onComplete();
    }

    bool ShowChests(Vexa::ChestsActions actions, int keys, int refillLives, Sphere) override {
        Call("ShowChests");
        // The name is logged before the refusal, so Count also finds attempts on a screen that is
        // not there. A refused call leaves the screen's fields as they were.
        if (!hasChests) {
            return false;
        }
        chestsShown = true;
        chestsActions = std::move(actions);
        chestsKeys = keys;
        chestsRefillLives = refillLives;
        // The chests come up without buttons until ShowChestsButtons(true), whereas the finish
        // window has its buttons from the start.
        chestsButtons = false;
        return true;
    }
    void ShowChestsBestPrize(Sphere sphere, int coins) override {
        Call("ShowChestsBestPrize");
        bestPrizeSphere = sphere;
        bestPrizeCoins = coins;
    }
    void OpenChestSphere(int index, Sphere sphere) override {
        // Both kinds of opening log this one name, so Count("OpenChest") gives the openings
        // whatever they paid.
        Call("OpenChest");
        openedChests.push_back({index, sphere, 0, false});
    }
    void OpenChestCoins(int index, int coins, bool special) override {
        Call("OpenChest");
        openedChests.push_back({index, Sphere::none, coins, special});
    }
    void SetChestsBestPrizeCollected() override {
        Call("SetChestsBestPrizeCollected");
        bestPrizeCollected = true;
    }
    void SetChestsKeys(int keys) override {
        Call("SetChestsKeys");
        chestsKeys = keys;
    }
    void ShowChestsButtons(bool show) override {
        Call("ShowChestsButtons");
        chestsButtons = show;
    }
    void SetChestsRefillOffer(int refillLives, Sphere) override {
        Call("SetChestsRefillOffer");
        chestsRefillLives = refillLives;
    }
    void HideChests() override {
        Call("HideChests");
        chestsShown = false;
    }

    bool ShowFinishWindow(const Vexa::FinishWindowDetails& details, Vexa::FinishWindowActions actions) override {
        Call("ShowFinishWindow");
        if (!hasFinishWindow) {
            return false;
        }
        windowShown = true;
        window = details;
        windowActions = std::move(actions);
        windowButtons = true;
        return true;
    }
    void HideFinishButtons() override {
        Call("HideFinishButtons");
        windowButtons = false;
    }
    // A query that leaves no entry in `calls`; a test tells whether the bar was read from the
    // reward that results.
    std::optional<int> FinishWindowMultiplier() const override { return windowMultiplier; }
    void HideFinishMultiplier() override {
        Call("HideFinishMultiplier");
        multiplierHidden = true;
    }
    void ShowRewardIncrease(int coins, float) override {
        Call("ShowRewardIncrease");
        rewardIncrease = coins;
    }
    void HideFinishWindow() override {
        Call("HideFinishWindow");
        windowShown = false;
    }

    bool ShowGiftProgress(Vexa::GiftProgressActions actions, int percentCurr, int percentPrev,
                          int percentClaim) override {
        Call("ShowGiftProgress");
        if (!hasGiftProgress) {
            return false;
        }
        giftShown = true;
        giftActions = std::move(actions);
        // The last argument brings the buttons up with the screen; SetGiftProgress passes false
        // and takes them away again.
        SetGift(percentCurr, percentPrev, percentClaim, true);
        return true;
    }
    void SetGiftProgress(int percentCurr, int percentPrev, int percentClaim) override {
        Call("SetGiftProgress");
        SetGift(percentCurr, percentPrev, percentClaim, false);
    }
    void SetGiftRewardCoins(int coins) override {
        Call("SetGiftRewardCoins");
        giftCoins = coins;
    }
    void SetGiftRewardSphere(Sphere sphere) override {
        Call("SetGiftRewardSphere");
        giftSphere = sphere;
    }
    void OpenGift() override {
        Call("OpenGift");
        giftOpened = true;
    }
    void HideGiftProgress() override {
        Call("HideGiftProgress");
        giftShown = false;
    }

private:
    void Call(std::string name) { calls.push_back(std::move(name)); }
    void SetGift(int curr, int prev, int claim, bool buttons) {
        giftCurr = curr;
        giftPrev = prev;
        giftClaim = claim;
        giftButtons = buttons;
    }
};

} // namespace finishtest
