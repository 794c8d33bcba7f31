#pragma once
// The home state: entered after loading, after every run and after the world and ball screens. It parks the
// ball at the current level's start under the menu camera, shows the home screen with its counters and side
// buttons, offers at most one pop-up of a fixed priority chain (offline-earnings consent, offline-earnings
// reward, rate us, world try, RV ticket offer, timed chest) and answers the home screen's buttons: the career
// start, the races lobby, the wheel of fortune, settings, shop and the rewarded coins. Its operations are split
// over StateMenu.cpp (entry, chain, home), StateMenuStarts.cpp (runs, races, wheel) and StateMenuOffers.cpp
// (settings, shop, offers, rewarded results).

#include "core/BaseState.h"
#include "core/StateId.h"
#include "services/AdPlacement.h"
#include "services/AdViewInfo.h"
#include "services/DeepLinkingHandler.h"
#include "services/SessionManager.h"

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

#include <cfloat>
#include <string>
#include <typeinfo>

namespace Vexa {

class UI;

/// The menu state.
class StateMenu : public BaseState {
public:
    /// Race tickets one race costs.
    static constexpr int RACE_TICKETS_COST = 10;
    /// Coins of a wheel spin that lands on coins.
    static constexpr int WOF_COINS = 1000;
    /// Real seconds after entry at which the assets nothing references any more are unloaded.
    static constexpr float UNLOAD_UNUSED_DELAY = 0.2f;

    StateMenu(StateMachine& stateMachine, SharedData& shared);

    void Enter() override;
    void Exit() override;
    void Update() override;

    // Previous-state tests.
    bool IsBackFromRun() const;
    bool IsBackFromBallScreen() const;
    bool IsBackFromCollectionScreen() const;
    bool IsBackFromLoading() const;

    // Home screen and chain.
    void AddOrRemoveListeners(bool add);
    void SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus status);
    void SessionManager_OnApplicationResumed(Dromel::GameSessionStatus status);
    void OnOfflineEarningsFinish();
    void OnButtonTimedChest();
    void ScreenHome_OnGarage();
    void ScreenHome_OnEnvironments();
    void CanShowCrossPromo();
    void DontShowCrossPromo();
    /// The pop-up chain; the name of the pop-up that showed, empty when none did.
    std::string RunPopupChain();
    void SetupTimedChestButton();
    void ShowHomeSideButtons(bool unused);
    void ShowButtonEnvironmentsProgress();

    // Starts (career, races, wheel).
    void OnButtonStart();
    void ScreenHome_OnRaces();
    void StartRaces_OnRace();
    void StartRaces_OnBack();
    void NoTickets_OnRace();
    void NoTickets_OnBack();
    void GoToGameRaces();
    void ScreenHome_OnWOF();
    void OnWOF_Spin();
    void OnWOF_SpinAgain();
    void OnWOF_Play();
    void OnWOF_Exit();
    void OnWOF_SpinComplete();
    void SpinTheWheeel();
    /// A level 1 .. B - 1 that is not a multiple of 4, B = max(5, min(L + 4, 84)).
    int GetNextWOFLevel() const;
    void OnRewardedSuccess_SpinAgain();

    // Settings, shop, offers.
    void ScreenHome_OnSettings();
    void Settings_NameChanged(const std::string& newName);
    void Settings_OnMusic();
    void Settings_OnSound();
    void Settings_OnHaptic();
    void Settings_OnDataSettings();
    void Settings_OnPrivacySettings();
    void Settings_OnPrivacyPolicy();
    void Settings_OnContinue();
    void ScreenHome_OnShop();
    void Shop_OnRewardedAdTicket();
    void Shop_OnUseTicket();
    void Shop_OnExit();
    void EnvironmentTry_OnTry();
    void EnvironmentTry_OnExit();
    void ShowRewarded_EnvironmentTry(int environmentID);
    void RVTicketOffer_OnClaim();
    void RVTicketOffer_OnExit();
    void OnRateUsSubmit(int ratedStars);
    void OnButtonRewardedCoins();
    void OnRewardedSuccess_RewardedCoins();
    void OnRewardedSuccess_EnvironmentTry();
    void OnRewardedSuccess_OfferRVTicket();
    void OnRewardedSuccess_ShopTicket();
    void OnRewardedSuccess_ShopCoins();
    void OnRewardedAdResult(const Dromel::AdViewInfo& adViewInfo);
    /// An opened link: "earthday" gives the Earth ball free, selects it and shows it on the menu ball; every link
    /// is then forgotten.
    void DeepLinkingHandler_OnDeepLinkActivated(DeepLinkingHandler::Param param);

    Dromel::AdPlacement currentAdPlacement = Dromel::AdPlacement::None;
    bool waitingForRewardedCoins = false;
    bool waitingForEnvironmentTry = false;
    bool waitingForSpinAgain = false;
    bool waitingForRacesNoTickets = false;
    /// What the race the lobby started last was paid with, so that a race that cannot start after all gives it
    /// back (the races state takes it over on entry; a video cannot be given back).
    struct RacesEntryPayment {
        int tickets = 0;
        int rvTickets = 0;
    };
    RacesEntryPayment racesEntryPayment;
    bool waitingForShopCoins = false;
    bool waitingForShopRVTicket = false;
    bool waitingForOfferRVTicket = false;
    bool canShowCrossPromo = false;
    float canShowCrossPromoTime = FLT_MAX;
    /// True while the publisher SDK's cross-promotion display is up (a platform facility on phones).
    bool crossPromoActive = false;
    bool visitedGarage = false;
    int tryEnvironmentID = -1;
    std::string ppKeyShowEnvTry;
    std::string ppKeyShowRVTicketOffer;
    std::string ppKeyRateUs;
    /// Where the privacy policy lives; a setting of the build.
    static inline std::string privacyPolicyAddress = "https://example.com/privacy";
    /// Opens an address in the browser (the browser stand-in by default; tests replace it).
    static inline std::function<void(const std::string&)> openUrl;

private:
    bool PreviousIs(StateId id) const;
    UI* ui() const;
    void RefreshRewardedTicketFlag() const;
    void ShowRewardedCoinsButton(bool redraw);
    void SetupWOFIdle();
    void TryGarageHelp();
    void ChangeToModeAfterFade(StateId target);
    /// Gives the career run its pick-a-game flow (once; the run asks for it after levels 1, 6, 11 ...).
    void InstallRunHooks();
    bool runHooksInstalled = false;

    engine::EventToken backgroundToken, resumeToken, adToken, lockedToken, unlockedToken, deepLinkToken,
        rewardedCoinsToken;
    bool listenersBound = false;

public:
    /// The pop-up the last entry showed ("" when none), for developer views and tests.
    std::string lastPopup;

private:
    engine::Tween spinCall;
};

} // namespace Vexa
