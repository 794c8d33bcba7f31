#pragma once
// The menu's pop-up chain: on each entry at most one pop-up of a fixed priority order shows (offline-earnings
// consent, offline-earnings reward, rate us, world try, RV ticket offer, timed chest). The chain decides from a
// plain record of what the entry found and stores the once-only keys; what showing a pop-up means is the owner's,
// behind the Windows interface, so the order and the keys are tested without a scene.
//
// Stored preferences: "rateusshown" (bool, the rate-us window showed once), "EnvTry" and "rvtoffer" (int, the
// last unlocked level at which the world try and the RV ticket offer last ran; -1 when never).

#include <string>
#include <vector>

namespace Vexa {

class SharedData;
struct MenuReturn;

/// The chain's order, conditions and stored keys.
class MenuPopupChain {
public:
    /// What showing each pop-up does.
    class Windows {
    public:
        virtual ~Windows() = default;
        virtual void ShowOEConsent() = 0;
        /// Creates the reward window's mediator; true when it has coins to give and so shows.
        virtual bool ShowOEReward() = 0;
        virtual void ShowRateUs() = 0;
        virtual void ShowEnvironmentTry(int world) = 0;
        virtual void ShowRVTicketOffer() = 0;
        virtual void ShowTimedChest() = 0;
    };

    /// What an entry found.
    struct Facts {
        /// The last unlocked level, L.
        int lastUnlockedLevel = 1;
        bool backFromRun = false;
        bool backFromLoading = false;
        /// The offline-earnings consent was asked for already (or there is nothing to ask for).
        bool consentAsked = true;
        bool rvTicketsOn = false;
        /// The world now shown is the selected one (no world is being tried or browsed).
        bool shownWorldIsSelected = true;
        /// Worlds the world try may offer: neither owned nor selected, from the end of the world order.
        std::vector<int> worldsToTry;
        /// The timed chest is uncollected, its countdown is over, and it was shown ready on an earlier entry.
        bool chestReady = false;

        /// The record of an entry into the menu.
        static Facts Of(const SharedData& shared, const MenuReturn& from);
    };

    std::string ppKeyShowEnvTry = "EnvTry";
    std::string ppKeyShowRVTicketOffer = "rvtoffer";
    std::string ppKeyRateUs = "rateusshown";

    /// Runs the chain; the name of the pop-up that showed ("OEConsent", "OEReward", "RateUs", "EnvironmentTry",
    /// "RVTicketOffer", "TimedChest"), empty when none did.
    std::string Run(const Facts& facts, Windows& windows) const;

    /// The worlds of order that isAvailable accepts, walking from the last one, at most two.
    template <typename Available>
    static std::vector<int> WorldsToTry(const std::vector<int>& order, Available isAvailable) {
        std::vector<int> worlds;
        for (auto it = order.rbegin(); it != order.rend() && worlds.size() < 2; ++it) {
            if (isAvailable(*it)) {
                worlds.push_back(*it);
            }
        }
        return worlds;
    }
    /// The garage help page set due when no pop-up showed (10 or 20: the level it waits for), 0 when none.
    static int GarageHelpDue(int lastUnlockedLevel, bool seen10, bool seen20, bool canAffordBall);
};

} // namespace Vexa
