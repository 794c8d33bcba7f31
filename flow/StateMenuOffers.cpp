// StateMenu: the settings window, the shop, the rewarded coins button, the pop-up offers and the one handler
// of every rewarded result while the menu is active.

#include "flow/StateMenu.h"

#include "ball/SoundController.h"
#include "core/Economy.h"
#include "core/SharedData.h"
#include "flow/GameCommon.h"
#include "sdk/Haptics.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Singleton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/MenuRewarded.h"
#include "level/Environment.h"
#include "sdk/Browser.h"
#include "sdk/StoreReview.h"
#include "services/AnalyticsController.h"
#include "services/GameAnalyticsController.h"
#include "services/HadrelController.h"
#include "ui/CoinParticles.h"
#include "ui/CoinsDisplay.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/ScreenEnvironmentTry.h"
#include "ui/screens/menu/ScreenGarageHelp.h"
#include "ui/screens/menu/ScreenRVTicketOffer.h"
#include "ui/screens/menu/ScreenRateUs.h"
#include "ui/screens/menu/ScreenSettings.h"
#include "ui/screens/menu/ScreenShop.h"

namespace Vexa {

using Dromel::AdPlacement;
using GA = GameAnalyticsController;

namespace {

// May be null, so each caller checks it: the settings window then shows music and sound as off,
// and the toggle handlers do nothing.
SoundController* Sound() {
    return engine::Singleton<SoundController>::Instance();
}

// Shared by both coin rewards, the shop's and the home button's, so the two are booked under the
// same source and item. The amount must be the one actually added to the economy.
void LogCoinsOffer(int amount) {
    GA::Instance()->LogResource(GA::ResFlowType::Source, GA::ResCurrency::Coin, amount, GA::ResItemType::rewardedAd,
                                GA::ResItemId::coinsOffer);
}

} // namespace

// --- settings ---

void StateMenu::ScreenHome_OnSettings() {
    // Both static hooks are set before the window is shown, so the name field works with the same
    // check and length limit that Settings_NameChanged applies when it stores the name.
    ScreenSettings::checkPlayerName = [](const std::string& name) { return GameCommon::CheckPlayerName(name); };
    ScreenSettings::playerNameLimit = GameCommon::playerNameMaxLength;
    UI* u = UI::From(shared.UI);
    if (u != nullptr && u->screenGarageHelp != nullptr) {
        u->screenGarageHelp->Hide(false);
    }
    // Paired with CanShowCrossPromo in Settings_OnContinue; opening a window without that
    // counterpart on the way out would keep the promotion off.
    DontShowCrossPromo();
    if (u != nullptr && u->screenSettings != nullptr) {
        ScreenSettings* s = u->screenSettings;
        s->Show(false);
        s->SetActions([this](const std::string& name) { Settings_NameChanged(name); }, [this] { Settings_OnMusic(); },
                      [this] { Settings_OnSound(); }, [this] { Settings_OnHaptic(); },
                      [this] { Settings_OnDataSettings(); }, [this] { Settings_OnPrivacySettings(); },
                      [this] { Settings_OnPrivacyPolicy(); }, [this] { Settings_OnContinue(); });
        SoundController* sound = Sound();
        if (s->buttonMusic != nullptr) {
            // A volume counts as on only above 0.5, the same threshold the toggle handlers use. At
            // exactly 0.5 the button shows off, and the next press sets the volume to 1.
            s->buttonMusic->SetToggle(sound != nullptr && sound->GetMusicVolume() > 0.5f);
        }
        if (s->buttonSound != nullptr) {
            s->buttonSound->SetToggle(sound != nullptr && sound->GetSoundVolume() > 0.5f);
        }
        if (s->buttonHaptic != nullptr) {
            s->buttonHaptic->SetToggle(sdk::Haptics::IsEnabled());
        }
        s->SetPlayerName(shared.economy->GetPlayerName());
    }
    GA::Instance()->LogHomeScreenAction(GA::HomeScreenAction::Settings);
}

void StateMenu::Settings_NameChanged(const std::string& newName) {
    // The name is cleaned where it is stored: trimmed, a default for a blank one, cut on a character boundary.
    const std::string name = GameCommon::CheckPlayerName(newName);
    shared.economy->SetPlayerName(name);
    // The field is rewritten only when cleaning changed the text. If " Ann " is trimmed to "Ann",
    // the window is updated to match what was stored; if "Ann" was typed, the field is left alone.
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenSettings != nullptr && name != newName) {
        u->screenSettings->SetPlayerName(name);
    }
}

void StateMenu::Settings_OnMusic() {
    SoundController* sound = Sound();
    if (sound == nullptr) {
        return;
    }
    // Flips between the two extremes and keeps no level in between: 0.8 becomes 0, while 0.3
    // becomes 1. The button below is set from the volume read back, not from the value requested.
    sound->SetMusicVolume(sound->GetMusicVolume() > 0.5f ? 0.0f : 1.0f);
    sound->persistentSoundData.Save(); // kept even when the app is killed before its next pause
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenSettings && u->screenSettings->buttonMusic) {
        u->screenSettings->buttonMusic->SetToggle(sound->GetMusicVolume() > 0.5f);
    }
}

void StateMenu::Settings_OnSound() {
    SoundController* sound = Sound();
    if (sound == nullptr) {
        return;
    }
    // Same rule as the music toggle, on the separate sound volume, so either can be silent while
    // the other plays.
    sound->SetSoundVolume(sound->GetSoundVolume() > 0.5f ? 0.0f : 1.0f);
    sound->persistentSoundData.Save(); // kept even when the app is killed before its next pause
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenSettings && u->screenSettings->buttonSound) {
        u->screenSettings->buttonSound->SetToggle(sound->GetSoundVolume() > 0.5f);
    }
}

void StateMenu::Settings_OnHaptic() {
    sdk::Haptics::SetEnabled(!sdk::Haptics::IsEnabled());
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenSettings && u->screenSettings->buttonHaptic) {
        // Reads the state back after the change, so the button shows what the haptics report and
        // not what was asked for.
        u->screenSettings->buttonHaptic->SetToggle(sdk::Haptics::IsEnabled());
    }
}

void StateMenu::Settings_OnDataSettings() {
    HadrelController::RequestAttAuthorization();
}

void StateMenu::Settings_OnPrivacySettings() {
    HadrelController::OpenPrivacy(nullptr);
}

void StateMenu::Settings_OnPrivacyPolicy() {
    // When openUrl is set it receives the address in place of the browser, so exactly one of the
    // two is asked to open the page.
    if (openUrl) {
        openUrl(privacyPolicyAddress);
    } else {
        sdk::Browser::OpenUrl(privacyPolicyAddress);
    }
}

void StateMenu::Settings_OnContinue() {
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenSettings != nullptr) {
        // Clears all eight callbacks given in ScreenHome_OnSettings, since they capture this and
        // should not fire once the settings are done.
        u->screenSettings->SetActions(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    CanShowCrossPromo();
}

// --- shop ---

void StateMenu::ScreenHome_OnShop() {
    UI* u = UI::From(shared.UI);
    if (u != nullptr && u->displayKeys != nullptr) {
        // The keys counter is hidden while the shop is open, and Shop_OnExit brings it back.
        u->displayKeys->Hide(false);
    }
    if (u != nullptr && u->screenGarageHelp != nullptr) {
        u->screenGarageHelp->Hide(false);
    }
    DontShowCrossPromo();
    if (u != nullptr && u->screenShop != nullptr) {
        u->screenShop->Show(false);
        u->screenShop->SetActions([this] { Shop_OnExit(); }, [this] { Shop_OnRewardedAdTicket(); },
                                  [this] { Shop_OnUseTicket(); });
        // Shows the amount a ticket will pay. OnRewardedSuccess_ShopCoins reads the same shared
        // value and recalculates it only after paying, so the label and the grant agree.
        u->screenShop->SetUseTicketCoinsDetails(shared.GetRewardCoinsAmount());
    }
    GA::Instance()->LogHomeScreenAction(GA::HomeScreenAction::Shop);
}

void StateMenu::Shop_OnRewardedAdTicket() {
    // The reward here is itself a ticket, so no success callback is passed, and the grant arrives
    // through OnRewardedAdResult under the Shop_RVTicket placement.
    MenuRewarded::Request(shared, false, AdPlacement::Shop_RVTicket, currentAdPlacement, waitingForShopRVTicket,
                          nullptr);
}

void StateMenu::Shop_OnUseTicket() {
    // The success callback leads to the same method as the Shop_Coins row in OnRewardedAdResult,
    // so the coins are paid by the same code whichever way the request succeeds.
    MenuRewarded::Request(shared, true, AdPlacement::Shop_Coins, currentAdPlacement, waitingForShopCoins,
                          [this] { OnRewardedSuccess_ShopCoins(); });
}

void StateMenu::Shop_OnExit() {
    UI* u = UI::From(shared.UI);
    if (u != nullptr && u->displayKeys != nullptr) {
        u->displayKeys->Show(false);
    }
    if (u != nullptr && u->screenShop != nullptr) {
        u->screenShop->Hide(false);
    }
    CanShowCrossPromo();
    // Tickets may have been gained or spent in the shop, so the flag is brought up to date before
    // the player is back at the home screen.
    RefreshRewardedTicketFlag();
}

void StateMenu::OnRewardedSuccess_ShopTicket() {
    // The ticket is added first because both the counter and the flag refresh below depend on the
    // new count.
    shared.economy->AddRVTickets(1);
    if (UI* u = UI::From(shared.UI); u != nullptr && u->displayRVTickets != nullptr) {
        u->displayRVTickets->SetValueAnimated(shared.economy->GetRVTickets(), 0.3f);
    }
    RefreshRewardedTicketFlag();
}

void StateMenu::OnRewardedSuccess_ShopCoins() {
    // The amount is copied before anything else because RecalculateRewardCoinsAmount replaces the
    // shared value further down. With 100 on offer and 250 coins held, the counter runs to 350 and
    // 100 is logged, even if the next offer is 120.
    const int amount = shared.GetRewardCoinsAmount();
    shared.economy->AddCoins(amount);
    if (UI* u = UI::From(shared.UI)) {
        if (u->coinParticlesBig != nullptr && u->screenShop != nullptr && u->screenShop->buttonUseTicketLabel) {
            // The coins fly out of the ticket button's label, so the source has to be set before
            // the particles are shown.
            u->coinParticlesBig->source =
                engine::RectTransform::Of(u->screenShop->buttonUseTicketLabel->GetGameObject());
            u->coinParticlesBig->Show(1.0f, false);
        }
        if (u->displayCoins != nullptr) {
            u->displayCoins->SetValueAnimated(shared.economy->GetCoins(), 1.0f);
        }
        if (u->buttonRewardedCoins != nullptr) {
            u->buttonRewardedCoins->Hide(false);
        }
        // Recalculated after the payment, then put on the shop's label, so the window stays open
        // with the next offer. The branch without a UI does the same calculation, which keeps the
        // amount moving on after each grant.
        shared.RecalculateRewardCoinsAmount();
        if (u->screenShop != nullptr) {
            u->screenShop->SetUseTicketCoinsDetails(shared.GetRewardCoinsAmount());
        }
    } else {
        shared.RecalculateRewardCoinsAmount();
    }
    LogCoinsOffer(amount);
}

// --- rewarded coins ---

void StateMenu::OnButtonRewardedCoins() {
    MenuRewarded::Request(shared, true, AdPlacement::store_shope_RV, currentAdPlacement, waitingForRewardedCoins,
                          [this] { OnRewardedSuccess_RewardedCoins(); });
}

void StateMenu::OnRewardedSuccess_RewardedCoins() {
    // Follows the same order as the shop's coins: copy the amount, pay it, then recalculate for
    // the next offer and log the copy. Logging the shared value at the end would report the next
    // offer, not the coins given.
    const int amount = shared.GetRewardCoinsAmount();
    shared.economy->AddCoins(amount);
    if (UI* u = UI::From(shared.UI)) {
        if (u->displayCoins != nullptr) {
            u->displayCoins->SetValueAnimated(shared.economy->GetCoins(), 0.0f);
        }
        if (u->buttonRewardedCoins != nullptr) {
            // Takes the offer off the home screen once it is paid; the shop's coin reward hides
            // this button too, since both draw on the same amount.
            u->buttonRewardedCoins->Hide(false);
        }
    }
    shared.RecalculateRewardCoinsAmount();
    LogCoinsOffer(amount);
}

// --- offers of the pop-up chain ---

void StateMenu::EnvironmentTry_OnTry() {
    UI* u = UI::From(shared.UI);
    // The window knows which environment it offers; without a window the id passed on is -1.
    ShowRewarded_EnvironmentTry(
        u != nullptr && u->screenEnvironmentTry != nullptr ? u->screenEnvironmentTry->environment : -1);
}

void StateMenu::ShowRewarded_EnvironmentTry(int environmentID) {
    // Must be set before the request: the success handler takes no argument and reads the id from
    // this member, even if the request is answered at once.
    tryEnvironmentID = environmentID;
    MenuRewarded::Request(shared, true, AdPlacement::Try_Background, currentAdPlacement, waitingForEnvironmentTry,
                          [this] { OnRewardedSuccess_EnvironmentTry(); });
}

void StateMenu::OnRewardedSuccess_EnvironmentTry() {
    GA::Instance()->LogEnvironmentsAction(tryEnvironmentID, GA::EnvironmentsAction::TryOffer);
    // The scenery changes at once when a setter exists. The id is stored in the shared data below
    // in either case, so the choice does not depend on the scene.
    if (EnvironmentSetter* setter = EnvironmentSetter::instance()) {
        setter->SetUpEnvironment(tryEnvironmentID);
    }
    shared.tryEnvironmentID = tryEnvironmentID;
    if (UI* u = UI::From(shared.UI);
        u != nullptr && u->screenEnvironmentTry != nullptr && u->screenEnvironmentTry->isVisible) {
        u->screenEnvironmentTry->Hide(false);
    }
}

void StateMenu::EnvironmentTry_OnExit() {
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenEnvironmentTry != nullptr) {
        u->screenEnvironmentTry->Hide(false);
    }
    CanShowCrossPromo();
    ShowButtonEnvironmentsProgress();
}

void StateMenu::RVTicketOffer_OnClaim() {
    // As with the shop's ticket, there is no success callback; the Offer_RVTicket row in
    // OnRewardedAdResult pays it.
    MenuRewarded::Request(shared, false, AdPlacement::Offer_RVTicket, currentAdPlacement, waitingForOfferRVTicket,
                          nullptr);
}

void StateMenu::OnRewardedSuccess_OfferRVTicket() {
    // Closes the offer through its normal exit, which also allows the cross promotion and shows
    // the environments progress again; the ticket is then added and counted up on the home screen.
    // The flag is refreshed last, when the new count is stored.
    RVTicketOffer_OnExit();
    shared.economy->AddRVTickets(1);
    if (UI* u = UI::From(shared.UI); u != nullptr && u->displayRVTickets != nullptr) {
        u->displayRVTickets->SetValueAnimated(shared.economy->GetRVTickets(), 0.3f);
    }
    RefreshRewardedTicketFlag();
}

void StateMenu::RVTicketOffer_OnExit() {
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenRVTicketOffer != nullptr) {
        u->screenRVTicketOffer->Hide(false);
    }
    CanShowCrossPromo();
    ShowButtonEnvironmentsProgress();
}

void StateMenu::OnRateUsSubmit(int ratedStars) {
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenRateUs != nullptr) {
        u->screenRateUs->Hide(false);
    }
    // Only ratings of 4 and up go on to the store's review request; with 3 or fewer the right-hand
    // side is never evaluated. The rating is logged for analytics in either case, and a refused
    // request leaves only a log line.
    if (ratedStars > 3 && !sdk::StoreReview::RequestReview()) {
        engine::Log::Info("request for review failed: Unavailable");
    }
    AnalyticsController::Instance()->LogRateUs(ratedStars);
    CanShowCrossPromo();
}

// --- rewarded results ---

void StateMenu::OnRewardedAdResult(const Dromel::AdViewInfo& info) {
    // Done before any placement is looked at, so a closing advert returns the session to the menu
    // status even when it earned nothing.
    if (MenuRewarded::IsClosing(info)) {
        Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::Menu);
    }
    struct Entry {
        AdPlacement placement;
        bool* flag;
        void (StateMenu::*success)();
    };
    // Each row ties a placement to the flag its request was made with and to the method that pays
    // it. A new rewarded request in the menu needs a row here, or its result is ignored.
    const Entry table[] = {
        {AdPlacement::store_shope_RV, &waitingForRewardedCoins, &StateMenu::OnRewardedSuccess_RewardedCoins},
        {AdPlacement::Try_Background, &waitingForEnvironmentTry, &StateMenu::OnRewardedSuccess_EnvironmentTry},
        {AdPlacement::Spin_Again, &waitingForSpinAgain, &StateMenu::OnRewardedSuccess_SpinAgain},
        {AdPlacement::RacesNoTickets, &waitingForRacesNoTickets, &StateMenu::GoToGameRaces},
        {AdPlacement::Offer_RVTicket, &waitingForOfferRVTicket, &StateMenu::OnRewardedSuccess_OfferRVTicket},
        {AdPlacement::Shop_RVTicket, &waitingForShopRVTicket, &StateMenu::OnRewardedSuccess_ShopTicket},
        {AdPlacement::Shop_Coins, &waitingForShopCoins, &StateMenu::OnRewardedSuccess_ShopCoins},
    };
    for (const Entry& e : table) {
        if (e.placement != currentAdPlacement) {
            continue;
        }
        // The flag is passed by reference along with the current placement, and the success method
        // runs only when the check accepts the result.
        if (MenuRewarded::CheckRewardedSuccess(info, e.placement, currentAdPlacement, *e.flag)) {
            (this->*e.success)();
        }
        // Stops at the matching row whether or not it paid. A success method may lead to a new
        // request that changes currentAdPlacement, and going on could then match a later row with
        // the same result.
        return;
    }
}

} // namespace Vexa
