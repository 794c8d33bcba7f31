/*
 * Runs the home state's entry and exit, and routes events from buttons, the app session, adverts,
 * the network lock and opened links to the parts the state owns. Enter notes which state it came
 * from, prepares the world, shows the home screen, binds the handlers and then runs the pop-up
 * chain; Exit unbinds first and takes the rest down afterwards. Rewarded results come back through
 * OnRewardedAdResult, which picks the reward by placement. The cross promotion is switched off
 * early in the entry and allowed again when the chain shows nothing.
 */
#include "flow/StateMenu.h"

#include "core/Economy.h"
#include "core/GameConfig.h"
#include "core/InternetConnection.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "flow/menu/MediatorTimedChest.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "services/AdController.h"
#include "services/AnalyticsController.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinsDisplay.h"
#include "ui/Overlay.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStart.h"
#include "ui/screens/menu/ScreenHome.h"

namespace Vexa {

using Dromel::AdPlacement;
using GA = GameAnalyticsController;

// Members are built in the order the header declares them, not in the order written here. Each
// part keeps to arguments declared before it: offers, for instance, takes crossPromo, rewarded and
// home. Moving a part up in the header could hand it a reference to something not yet constructed.
StateMenu::StateMenu(StateMachine& stateMachine, SharedData& shared)
    : BaseState(stateMachine, shared), home(shared), stage(shared), deepLinks(shared, stage),
      starts(stateMachine, shared), offers(shared, crossPromo, rewarded, home), settings(shared, crossPromo),
      shop(shared, crossPromo, rewarded, home),
      races(stateMachine, shared, crossPromo, rewarded, starts, racesEntryPayment),
      wheel(stateMachine, shared, crossPromo, rewarded, starts, home) {}

// Looked up afresh on each call and possibly null, so callers test the result and then the widget
// they want before using either.
UI* StateMenu::ui() const {
    return UI::From(shared.UI);
}

void StateMenu::Enter() {
    BaseState::Enter();
    starts.InstallRunHooks();
    Economy& economy = *shared.economy;
    const MenuReturn from = Return();
    home.RefreshRewardedTicketFlag();
    rewarded.ClearOnEntry();
    GameConfig::NOTHANKSDELAY = 0.3f;
    // Must come before home.Show below, which reads visitedGarage: returning from the ball screen
    // then already counts as a visit, and the balls notification stays off for the rest of this
    // object's life.
    if (from.fromBallScreen) {
        visitedGarage = true;
    }
    shared.isWOFgame = false;
    DontShowCrossPromo();
    Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::Menu);
    MenuStage::Quiet();
    stage.SetUpWorld(from.fromCollectionScreen);
    stage.ParkBall();

    const int L = economy.GetLastUnlockedLevel();
    home.Show(L >= MenuHome::BALLS_NOTIFICATION_LEVEL && !visitedGarage && economy.HasCoinsForAquireSphere(true));
    AddOrRemoveListeners(true);
    // Coming from loading, the counter is set straight to the stored coins, without the animated
    // variant that the rewards use.
    if (UI* u = ui(); u != nullptr && from.fromLoading && u->displayCoins != nullptr) {
        u->displayCoins->SetValue(economy.GetCoins());
    }
    home.ShowRewardedCoinsButton(from.fromRun);
    stage.StartLevels();
    // Runs after the home screen is shown and the handlers are bound, so a window of the chain
    // opens over a menu that already answers its events. It may also lift the cross promotion ban
    // set earlier in this method.
    lastPopup = RunPopupChain();
    SetupTimedChestButton();
    if (UI* u = ui(); u != nullptr && u->overlay != nullptr) {
        u->overlay->Hide();
    }
    // What the run or screen left behind is released once the home screen is up; real time, so it happens
    // whatever the game's time scale.
    engine::Tweens::DelayedCall(
        UNLOAD_UNUSED_DELAY, [] { engine::Resources::UnloadUnusedAssets(); }, true);
    deepLinks.AnswerPending();
    if (UI* u = ui()) {
        u->HideTransitionScreen(0.3f, nullptr);
    }
    if (!from.fromCollectionScreen) {
        GA::Instance()->LogHomeScreenAction(GA::HomeScreenAction::Enter);
    }
    stage.ShowPortalsAndLights();
    ShowButtonEnvironmentsProgress();
}

void StateMenu::Exit() {
    // Unbinding comes first, so that nothing raised while the wheel, the home screen and the chest
    // window are taken down can call back into a menu that is leaving.
    AddOrRemoveListeners(false);
    wheel.Stop();
    home.Hide();
    DontShowCrossPromo();
    MediatorTimedChest::Release(shared); // a chest window left open goes with the menu
    if (UI* u = ui(); u != nullptr && u->buttonDebug != nullptr) {
        u->buttonDebug->Hide(true);
    }
    BaseState::Exit();
}

void StateMenu::Update() {
    BaseState::Update();
    crossPromo.Update(engine::Time::UnscaledTime());
}

void StateMenu::AddOrRemoveListeners(bool add) {
    // Makes repeated calls harmless: a second add would overwrite the tokens and leave the first
    // handlers bound with no way to remove them, and a remove without an add would use tokens that
    // were never filled.
    if (add == listenersBound) {
        return;
    }
    listenersBound = add;
    UI* u = ui();
    if (add) {
        backgroundToken = Dromel::SessionManager::OnApplicationEnteredBackground.Add(
            [this](Dromel::GameSessionStatus s) { SessionManager_OnApplicationEnteredBackground(s); });
        resumeToken = Dromel::SessionManager::OnApplicationResumed.Add(
            [this](Dromel::GameSessionStatus s) { SessionManager_OnApplicationResumed(s); });
        if (u != nullptr && u->buttonStart != nullptr) {
            u->buttonStart->action = [this] { OnButtonStart(); };
        }
        if (u != nullptr && u->screenHome != nullptr) {
            u->screenHome->SetActions([this] { ScreenHome_OnRaces(); }, [this] { ScreenHome_OnGarage(); },
                                      [this] { ScreenHome_OnEnvironments(); }, [this] { ScreenHome_OnWOF(); },
                                      [this] { ScreenHome_OnSettings(); }, [this] { ScreenHome_OnShop(); });
        }
        if (u != nullptr && u->buttonRewardedCoins != nullptr) {
            rewardedCoinsToken = u->buttonRewardedCoins->AddListener([this] { OnButtonRewardedCoins(); });
        }
        adToken = Dromel::AdController::Instance()->RewardedResultEvent.Add(
            [this](const Dromel::AdViewInfo& info) { OnRewardedAdResult(info); });
        lockedToken = NoNetManager::OnScreenLocked.Add([this] { DontShowCrossPromo(); });
        unlockedToken = NoNetManager::OnScreenUnlocked.Add([this] { CanShowCrossPromo(); });
        deepLinkToken = DeepLinkingHandler::OnDeepLinkActivated.Add(
            [this](DeepLinkingHandler::Param param) { DeepLinkingHandler_OnDeepLinkActivated(param); });
        return;
    }
    Dromel::SessionManager::OnApplicationEnteredBackground.Remove(backgroundToken);
    Dromel::SessionManager::OnApplicationResumed.Remove(resumeToken);
    // The start button and the home screen hold plain callback slots, cleared by assigning null,
    // while the coins button keeps a listener that needs its token. The callbacks capture this, so
    // none may outlive the state.
    if (u != nullptr && u->buttonStart != nullptr) {
        u->buttonStart->action = nullptr;
    }
    if (u != nullptr && u->screenHome != nullptr) {
        u->screenHome->SetActions(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    if (u != nullptr && u->buttonRewardedCoins != nullptr) {
        u->buttonRewardedCoins->RemoveListener(rewardedCoinsToken);
    }
    // Unlike the binding above, this asks for an existing controller and accepts null, since there
    // is nothing to unbind when it is gone.
    if (Dromel::AdController* ads = Dromel::AdController::ExistingInstance()) {
        ads->RewardedResultEvent.Remove(adToken);
    }
    NoNetManager::OnScreenLocked.Remove(lockedToken);
    NoNetManager::OnScreenUnlocked.Remove(unlockedToken);
    DeepLinkingHandler::OnDeepLinkActivated.Remove(deepLinkToken);
}

void StateMenu::SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus) {
    shared.economy->Save();
}

void StateMenu::SessionManager_OnApplicationResumed(Dromel::GameSessionStatus) {
    AnalyticsController::Instance()->ResumedGame(shared.economy->GetLastUnlockedLevel());
    shared.AppActivated();
    DontShowCrossPromo();
    offers.ShowOEReward();
}

void StateMenu::ScreenHome_OnGarage() {
    stateMachine.ChangeState(StateId::BallsProgression);
    GA::Instance()->LogHomeScreenAction(GA::HomeScreenAction::TabBalls);
}

void StateMenu::ScreenHome_OnEnvironments() {
    stateMachine.ChangeState(StateId::Worlds);
    GA::Instance()->LogHomeScreenAction(GA::HomeScreenAction::TabWorlds);
}

void StateMenu::CanShowCrossPromo() {
    crossPromo.CanShowCrossPromo(ui());
}

std::string StateMenu::RunPopupChain() {
    const MenuReturn from = Return();
    std::string shown = popupChain.Run(MenuPopupChain::Facts::Of(shared, from), offers);
    // An empty name means no window opened, so the cross promotion and the garage help may use the
    // free screen. Otherwise the promotion stays off until a closing handler of the window, such
    // as RVTicketOffer_OnExit, allows it again.
    if (shown.empty()) {
        CanShowCrossPromo();
        offers.TryGarageHelp(from.fromRun);
    }
    return shown;
}

void StateMenu::SetupTimedChestButton() {
    home.SetupTimedChestButton(engine::Delegate<>(&offers, &MenuOffers::OnButtonTimedChest));
}

void StateMenu::OnRewardedAdResult(const Dromel::AdViewInfo& adViewInfo) {
    // Grant decides whether the result earns anything and names the placement to pay; the switch
    // only maps that placement to its reward. For example, Shop_Coins leads to
    // OnRewardedSuccess_ShopCoins, and a placement without a case gives nothing.
    switch (rewarded.Grant(adViewInfo)) {
    case AdPlacement::store_shope_RV:
        OnRewardedSuccess_RewardedCoins();
        break;
    case AdPlacement::Try_Background:
        OnRewardedSuccess_EnvironmentTry();
        break;
    case AdPlacement::Spin_Again:
        OnRewardedSuccess_SpinAgain();
        break;
    case AdPlacement::RacesNoTickets:
        GoToGameRaces();
        break;
    case AdPlacement::Offer_RVTicket:
        OnRewardedSuccess_OfferRVTicket();
        break;
    case AdPlacement::Shop_RVTicket:
        OnRewardedSuccess_ShopTicket();
        break;
    case AdPlacement::Shop_Coins:
        OnRewardedSuccess_ShopCoins();
        break;
    default:
        break;
    }
}

} // namespace Vexa
