/*
 * Pays the rewarded coin amount from two places, the shop window and a separate button, through
 * the same steps: a request goes out with a callback, and the coins are added only when that
 * callback runs. Both callbacks add the amount held in the shared data, update the coin display,
 * draw the next amount and log the one paid. Opening and leaving the shop hide and restore what
 * lies around it. UI elements are used only if they exist, so the economy steps run without a UI
 * too.
 */
#include "flow/menu/MenuShop.h"

#include "core/Economy.h"
#include "core/SharedData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/menu/MenuCrossPromo.h"
#include "flow/menu/MenuHome.h"
#include "flow/menu/MenuRewardedRequests.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinParticles.h"
#include "ui/CoinsDisplay.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/ScreenGarageHelp.h"
#include "ui/screens/menu/ScreenShop.h"

namespace Vexa {

using Dromel::AdPlacement;
using GA = GameAnalyticsController;

MenuShop::MenuShop(SharedData& shared, MenuCrossPromo& crossPromo, MenuRewardedRequests& rewarded, MenuHome& home)
    : shared(shared), crossPromo(crossPromo), rewarded(rewarded), home(home) {}

// Returns the amount as it was when added, since the callers log it after
// RecalculateRewardCoinsAmount has replaced the shared one.
int MenuShop::GrantRewardCoins() {
    const int amount = shared.GetRewardCoinsAmount();
    shared.economy->AddCoins(amount);
    return amount;
}

void MenuShop::ScreenHome_OnShop() {
    UI* u = UI::From(shared.UI);
    if (u != nullptr && u->displayKeys != nullptr) {
        u->displayKeys->Hide(false);
    }
    if (u != nullptr && u->screenGarageHelp != nullptr) {
        u->screenGarageHelp->Hide(false);
    }
    crossPromo.DontShowCrossPromo();
    if (u != nullptr && u->screenShop != nullptr) {
        u->screenShop->Show(false);
        // The callbacks hold this object, so it must live as long as the shop can call them.
        u->screenShop->SetActions([this] { Shop_OnExit(); }, [this] { Shop_OnRewardedAdTicket(); },
                                  [this] { Shop_OnUseTicket(); });
        u->screenShop->SetUseTicketCoinsDetails(shared.GetRewardCoinsAmount());
    }
    GA::Instance()->LogHomeScreenAction(GA::HomeScreenAction::Shop);
}

void MenuShop::Shop_OnRewardedAdTicket() {
    rewarded.Request(shared, false, AdPlacement::Shop_RVTicket, nullptr);
}

void MenuShop::Shop_OnUseTicket() {
    rewarded.Request(shared, true, AdPlacement::Shop_Coins, [this] { OnRewardedSuccess_ShopCoins(); });
}

// Brings back the key display and the cross promotion that ScreenHome_OnShop put away; the garage
// help it hid stays hidden.
void MenuShop::Shop_OnExit() {
    UI* u = UI::From(shared.UI);
    if (u != nullptr && u->displayKeys != nullptr) {
        u->displayKeys->Show(false);
    }
    if (u != nullptr && u->screenShop != nullptr) {
        u->screenShop->Hide(false);
    }
    crossPromo.CanShowCrossPromo(u);
    home.RefreshRewardedTicketFlag();
}

void MenuShop::OnRewardedSuccess_ShopTicket() {
    home.AddRVTicket();
}

void MenuShop::OnRewardedSuccess_ShopCoins() {
    const int amount = GrantRewardCoins();
    UI* u = UI::From(shared.UI);
    if (u != nullptr && u->coinParticlesBig != nullptr && u->screenShop != nullptr &&
        u->screenShop->buttonUseTicketLabel != nullptr) {
        u->coinParticlesBig->source = engine::RectTransform::Of(u->screenShop->buttonUseTicketLabel->GetGameObject());
        u->coinParticlesBig->Show(1.0f, false);
    }
    if (u != nullptr && u->displayCoins != nullptr) {
        // The coins are already in the economy here, so GetCoins gives the new total: 200 held and
        // 50 granted animate to 250.
        u->displayCoins->SetValueAnimated(shared.economy->GetCoins(), 1.0f);
    }
    if (u != nullptr && u->buttonRewardedCoins != nullptr) {
        u->buttonRewardedCoins->Hide(false);
    }
    // Must follow the grant: with 50 just paid and 80 drawn next, the shop shows 80 while the log
    // below still gets 50 from the local amount.
    shared.RecalculateRewardCoinsAmount();
    if (u != nullptr && u->screenShop != nullptr) {
        u->screenShop->SetUseTicketCoinsDetails(shared.GetRewardCoinsAmount());
    }
    GA::Instance()->LogResource(GA::ResFlowType::Source, GA::ResCurrency::Coin, amount, GA::ResItemType::rewardedAd,
                                GA::ResItemId::coinsOffer);
}

void MenuShop::OnButtonRewardedCoins() {
    rewarded.Request(shared, true, AdPlacement::store_shope_RV, [this] { OnRewardedSuccess_RewardedCoins(); });
}

// The same grant as the shop's, without the particles. The shop's label is not touched, as
// ScreenHome_OnShop reads the amount afresh when it opens the shop.
void MenuShop::OnRewardedSuccess_RewardedCoins() {
    const int amount = GrantRewardCoins();
    if (UI* u = UI::From(shared.UI)) {
        if (u->displayCoins != nullptr) {
            u->displayCoins->SetValueAnimated(shared.economy->GetCoins(), 0.0f);
        }
        if (u->buttonRewardedCoins != nullptr) {
            u->buttonRewardedCoins->Hide(false);
        }
    }
    shared.RecalculateRewardCoinsAmount();
    GA::Instance()->LogResource(GA::ResFlowType::Source, GA::ResCurrency::Coin, amount, GA::ResItemType::rewardedAd,
                                GA::ResItemId::coinsOffer);
}

} // namespace Vexa
