/*
 * Facts::Of condenses the economy, the way back into the menu and the chest state into one record,
 * and Run tests that record from top to bottom, returning at the first test that shows something.
 * Run also reads and writes UserPrefs, so a second run on the same facts can give another answer.
 * GarageHelpDue stands apart: it works on its arguments alone and stores nothing.
 */
#include "flow/menu/MenuPopupChain.h"

#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/SharedData.h"
#include "core/UserPrefs.h"
#include "engine/core/Random.h"
#include "flow/menu/MenuReturn.h"
#include "flow/OfflineEarningsController.h"
#include "level/Environment.h"

namespace Vexa {

MenuPopupChain::Facts MenuPopupChain::Facts::Of(const SharedData& shared, const MenuReturn& from) {
    const Economy& economy = *shared.economy;
    Facts facts;
    facts.lastUnlockedLevel = economy.GetLastUnlockedLevel();
    facts.backFromRun = from.fromRun;
    facts.backFromLoading = from.fromLoading;
    OfflineEarningsController* earnings = OfflineEarningsController::instance;
    facts.consentAsked = earnings == nullptr || earnings->DidRequestAuthorisation();
    facts.rvTicketsOn = Economy::IsRVTicketsOn();
    const int selected = economy.GetSelectedEnvironment();
    const EnvironmentSetter* setter = EnvironmentSetter::instance();
    // Without a setter the selected id is compared with itself, so the fact comes out true.
    facts.shownWorldIsSelected = (setter != nullptr ? setter->environmentID : selected) == selected;
    // With the order {0, 1, 2, 3}, worlds 0 and 2 owned and 0 selected, the result is {3, 1}.
    facts.worldsToTry = WorldsToTry(EconomySettings::environments, [&economy, selected](int world) {
        return !economy.HasEnvironment(world) && world != selected;
    });
    facts.chestReady = shared.IsChestAvailable() && shared.GetChestRemainingTime() < 0.0f && shared.chestPresentedReady;
    return facts;
}

std::string MenuPopupChain::Run(const Facts& facts, Windows& windows) const {
    const int L = facts.lastUnlockedLevel;
    // No key is stored for this one, so it shows again after each run from level 10 on while
    // consentAsked stays false.
    if (!facts.consentAsked && L >= 10 && facts.backFromRun) {
        windows.ShowOEConsent();
        return "OEConsent";
    }
    // The reward's mediator is created on every entry from loading; it shows only with coins due.
    if (facts.backFromLoading && windows.ShowOEReward()) {
        return "OEReward";
    }
    if (facts.backFromRun && L >= 14 && !UserPrefs::GetBool(ppKeyRateUs, false)) {
        windows.ShowRateUs();
        UserPrefs::SetBool(ppKeyRateUs, true);
        return "RateUs";
    }
    // Levels 13, 21, 29 ...; the level is stored before the candidates are looked at, so it is not retried.
    if (L >= 9 && (L + 3) % 8 == 0 && facts.backFromRun && UserPrefs::GetInt(ppKeyShowEnvTry, -1) != L &&
        facts.shownWorldIsSelected) {
        UserPrefs::SetInt(ppKeyShowEnvTry, L);
        // An empty list uses up the level but does not end the chain: the tests below still run.
        if (!facts.worldsToTry.empty()) {
            // The pick indexes the list, so Range has to leave out its upper bound: two worlds
            // give 0 or 1.
            const int pick = engine::Random::Range(0, static_cast<int>(facts.worldsToTry.size()));
            windows.ShowEnvironmentTry(facts.worldsToTry[static_cast<size_t>(pick)]);
            return "EnvironmentTry";
        }
    }
    // Levels 18, 24, 30 ...
    if (facts.rvTicketsOn && L > 15 && L % 6 == 0 && facts.backFromRun &&
        UserPrefs::GetInt(ppKeyShowRVTicketOffer, -1) != L) {
        UserPrefs::SetInt(ppKeyShowRVTicketOffer, L);
        windows.ShowRVTicketOffer();
        return "RVTicketOffer";
    }
    if (facts.chestReady) {
        windows.ShowTimedChest();
        return "TimedChest";
    }
    return "";
}

// The level 10 page goes first: at level 25 with neither page seen the answer is 10, and 20 comes
// up only once seen10 is true. Both comparisons are strict, so level 10 itself still gives 0.
int MenuPopupChain::GarageHelpDue(int lastUnlockedLevel, bool seen10, bool seen20, bool canAffordBall) {
    if (!canAffordBall) {
        return 0;
    }
    if (lastUnlockedLevel > 10 && !seen10) {
        return 10;
    }
    if (lastUnlockedLevel > 20 && !seen20) {
        return 20;
    }
    return 0;
}

} // namespace Vexa
