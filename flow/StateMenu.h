#pragma once
// The home state: entered after loading, after every run and after the world and ball screens. It parks the
// ball at the current level's start under the menu camera, shows the home screen with its counters and side
// buttons, offers at most one pop-up of a fixed priority chain (offline-earnings consent, offline-earnings
// reward, rate us, world try, RV ticket offer, timed chest) and answers the home screen's buttons: the career
// start, the races lobby, the wheel of fortune, settings, shop and the rewarded coins.
//
// The state keeps the order of its entry and exit, binds its handlers while it is entered and hands each concern
// to a part it owns: the scene behind the menu (MenuStage), the home screen's decorations (MenuHome), the
// pop-up chain (MenuPopupChain) and its windows (MenuOffers), the cross promotion (MenuCrossPromo), the
// rewarded requests and their one result handler (MenuRewardedRequests), the starts (MenuStarts), the races lobby
// (MenuRacesLobby), the wheel of fortune (MenuWheel), settings (MenuSettings), the shop and the rewarded coins
// (MenuShop) and opened links (MenuDeepLinks). The handlers below are the windows' and buttons' entry points;
// each passes to its part.

#include "core/BaseState.h"
#include "flow/menu/MenuCrossPromo.h"
#include "flow/menu/MenuDeepLinks.h"
#include "flow/menu/MenuHome.h"
#include "flow/menu/MenuOffers.h"
#include "flow/menu/MenuPopupChain.h"
#include "flow/menu/MenuRacesLobby.h"
#include "flow/menu/MenuReturn.h"
#include "flow/menu/MenuRewardedRequests.h"
#include "flow/menu/MenuSettings.h"
#include "flow/menu/MenuShop.h"
#include "flow/menu/MenuStage.h"
#include "flow/menu/MenuStarts.h"
#include "flow/menu/MenuWheel.h"
#include "services/AdViewInfo.h"
#include "services/DeepLinkingHandler.h"
#include "services/SessionManager.h"

#include "engine/core/Event.h"

#include <string>

namespace Vexa {

class UI;

/// The menu state.
class StateMenu : public BaseState {
public:
    /// Race tickets one race costs.
    static constexpr int RACE_TICKETS_COST = MenuRacesLobby::RACE_TICKETS_COST;
    /// Coins of a wheel spin that lands on coins.
    static constexpr int WOF_COINS = MenuWheel::WOF_COINS;
    /// Real seconds after entry at which the assets nothing references any more are unloaded.
    static constexpr float UNLOAD_UNUSED_DELAY = 0.2f;
    using RacesEntryPayment = Vexa::RacesEntryPayment;

    StateMenu(StateMachine& stateMachine, SharedData& shared);

    void Enter() override;
    void Exit() override;
    void Update() override;

    // Previous-state tests.
    bool IsBackFromRun() const { return Return().fromRun; }
    bool IsBackFromBallScreen() const { return Return().fromBallScreen; }
    bool IsBackFromCollectionScreen() const { return Return().fromCollectionScreen; }
    bool IsBackFromLoading() const { return Return().fromLoading; }

    // Home screen and chain.
    void AddOrRemoveListeners(bool add);
    void SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus status);
    void SessionManager_OnApplicationResumed(Dromel::GameSessionStatus status);
    void OnOfflineEarningsFinish() { offers.OnOfflineEarningsFinish(); }
    void OnButtonTimedChest() { offers.OnButtonTimedChest(); }
    void ScreenHome_OnGarage();
    void ScreenHome_OnEnvironments();
    void CanShowCrossPromo();
    void DontShowCrossPromo() { crossPromo.DontShowCrossPromo(); }
    /// The pop-up chain; the name of the pop-up that showed, empty when none did.
    std::string RunPopupChain();
    void SetupTimedChestButton();
    void ShowHomeSideButtons(bool unused) { home.ShowHomeSideButtons(unused); }
    void ShowButtonEnvironmentsProgress() { home.ShowButtonEnvironmentsProgress(); }

    // Starts (career, races, wheel).
    void OnButtonStart() { starts.OnButtonStart(); }
    void ScreenHome_OnRaces() { races.ScreenHome_OnRaces(); }
    void StartRaces_OnRace() { races.StartRaces_OnRace(); }
    void StartRaces_OnBack() { races.StartRaces_OnBack(); }
    void NoTickets_OnRace() { races.NoTickets_OnRace(); }
    void NoTickets_OnBack() { races.NoTickets_OnBack(); }
    void GoToGameRaces() { races.GoToGameRaces(); }
    void ScreenHome_OnWOF() { wheel.ScreenHome_OnWOF(); }
    void OnWOF_Spin() { wheel.OnWOF_Spin(); }
    void OnWOF_SpinAgain() { wheel.OnWOF_SpinAgain(); }
    void OnWOF_Play() { wheel.OnWOF_Play(); }
    void OnWOF_Exit() { wheel.OnWOF_Exit(); }
    void OnWOF_SpinComplete() { wheel.OnWOF_SpinComplete(); }
    void SpinTheWheeel() { wheel.SpinTheWheeel(); }
    /// A level 1 .. B - 1 that is not a multiple of 4, B = max(5, min(L + 4, 84)).
    int GetNextWOFLevel() const { return wheel.GetNextWOFLevel(); }
    void OnRewardedSuccess_SpinAgain() { wheel.OnRewardedSuccess_SpinAgain(); }

    // Settings, shop, offers.
    void ScreenHome_OnSettings() { settings.ScreenHome_OnSettings(); }
    void Settings_NameChanged(const std::string& newName) { settings.Settings_NameChanged(newName); }
    void Settings_OnMusic() { settings.Settings_OnMusic(); }
    void Settings_OnSound() { settings.Settings_OnSound(); }
    void Settings_OnHaptic() { settings.Settings_OnHaptic(); }
    void Settings_OnDataSettings() { settings.Settings_OnDataSettings(); }
    void Settings_OnPrivacySettings() { settings.Settings_OnPrivacySettings(); }
    void Settings_OnPrivacyPolicy() { settings.Settings_OnPrivacyPolicy(); }
    void Settings_OnContinue() { settings.Settings_OnContinue(); }
    void ScreenHome_OnShop() { shop.ScreenHome_OnShop(); }
    void Shop_OnRewardedAdTicket() { shop.Shop_OnRewardedAdTicket(); }
    void Shop_OnUseTicket() { shop.Shop_OnUseTicket(); }
    void Shop_OnExit() { shop.Shop_OnExit(); }
    void EnvironmentTry_OnTry() { offers.EnvironmentTry_OnTry(); }
    void EnvironmentTry_OnExit() { offers.EnvironmentTry_OnExit(); }
    void ShowRewarded_EnvironmentTry(int environmentID) { offers.ShowRewarded_EnvironmentTry(environmentID); }
    void RVTicketOffer_OnClaim() { offers.RVTicketOffer_OnClaim(); }
    void RVTicketOffer_OnExit() { offers.RVTicketOffer_OnExit(); }
    void OnRateUsSubmit(int ratedStars) { offers.OnRateUsSubmit(ratedStars); }
    void OnButtonRewardedCoins() { shop.OnButtonRewardedCoins(); }
    void OnRewardedSuccess_RewardedCoins() { shop.OnRewardedSuccess_RewardedCoins(); }
    void OnRewardedSuccess_EnvironmentTry() { offers.OnRewardedSuccess_EnvironmentTry(); }
    void OnRewardedSuccess_OfferRVTicket() { offers.OnRewardedSuccess_OfferRVTicket(); }
    void OnRewardedSuccess_ShopTicket() { shop.OnRewardedSuccess_ShopTicket(); }
    void OnRewardedSuccess_ShopCoins() { shop.OnRewardedSuccess_ShopCoins(); }
    /// The one handler of rewarded results while the menu is entered: grants the current placement's reward.
    void OnRewardedAdResult(const Dromel::AdViewInfo& adViewInfo);
    /// An opened link: "earthday" gives the Earth ball free, selects it and shows it on the menu ball; every link
    /// is then forgotten.
    void DeepLinkingHandler_OnDeepLinkActivated(DeepLinkingHandler::Param param) {
        deepLinks.DeepLinkingHandler_OnDeepLinkActivated(param);
    }

    /// A ball screen was entered during this launch; set, never cleared.
    bool visitedGarage = false;
    /// What the race the lobby started last was paid with, so that a race that cannot start after all gives it
    /// back (the races state takes it over on entry; a video cannot be given back).
    RacesEntryPayment racesEntryPayment;
    /// The pop-up the last entry showed ("" when none), for developer views and tests.
    std::string lastPopup;

    // The parts, in the order they are built (each may use those before it).
    MenuCrossPromo crossPromo;
    MenuRewardedRequests rewarded;
    MenuHome home;
    MenuStage stage;
    MenuDeepLinks deepLinks;
    MenuStarts starts;
    MenuPopupChain popupChain;
    MenuOffers offers;
    MenuSettings settings;
    MenuShop shop;
    MenuRacesLobby races;
    MenuWheel wheel;

private:
    MenuReturn Return() const { return MenuReturn::Of(stateMachine); }
    UI* ui() const;

    engine::EventToken backgroundToken, resumeToken, adToken, lockedToken, unlockedToken, deepLinkToken,
        rewardedCoinsToken;
    bool listenersBound = false;
};

} // namespace Vexa
