/*
 * Runs the garage: the player browses balls by arrow, tab or item, buys them with coins or a
 * rewarded discount, and picks the one to play with. Browsing moves only currentSelectedSphere;
 * the economy's own selection changes in OnSelect. The buttons, the tab's items and the cursor are
 * all redrawn from the economy and that browsed ball. Items have to be filled before the cursor is
 * placed, because it looks its target up among them. Leaving goes through OnExit, which brings the
 * selected ball back into view first.
 */
#include "flow/collection/StateBallsCollection.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/SharedData.h"
#include "flow/menu/MenuRewarded.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinsDisplay.h"
#include "ui/SphereSprites.h"
#include "ui/TabbedWindow.h"
#include "ui/UI.h"
#include "ui/UIPublicEvents.h"
#include "ui/screens/menu/ScreenCollections.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Vexa {

using Dromel::AdPlacement;
using GA = GameAnalyticsController;

// Picking any ball but Tolvin settles both later help flags together, even if just one was still
// unset. The first flag is touched only on request: a purchase passes true, a plain selection
// false.
void MarkGarageHelpSeen(VexaSphereModels selected, bool includeFirstFlag) {
    if (includeFirstFlag && !SharedData::GetHasSeenGarageHelp()) {
        SharedData::SetHasSeenGarageHelp();
    }
    if (selected != VexaSphereModels::Tolvin &&
        !(SharedData::GetHasSeenGarageHelp10() && SharedData::GetHasSeenGarageHelp20())) {
        SharedData::SetHasSeenGarageHelp10();
        SharedData::SetHasSeenGarageHelp20();
    }
}

StateBallsCollection::StateBallsCollection(StateMachine& stateMachine, SharedData& shared)
    : StateCollectionBase(stateMachine, shared, Dromel::GameSessionStatus::Garage) {}

// Enter calls this before it uses the screen or the camera mode. Without a UI the screen stays
// null, and the methods here check for that.
void StateBallsCollection::SetupViews() {
    UI* u = ui();
    currentScreen = u != nullptr ? u->screenBallsCollection : nullptr;
    cameraMode = static_cast<int>(CameraOperator::Mode::ballsCollection);
}

void StateBallsProgression::SetupViews() {
    UI* u = ui();
    currentScreen = u != nullptr ? u->screenBallsProgression : nullptr;
    cameraMode = static_cast<int>(CameraOperator::Mode::ballsProgression);
}

void StateBallsCollection::Enter() {
    BaseState::Enter();
    // Granted before the selection and the items are read below, so the special ball already
    // counts as owned when the screen is first drawn.
    const VexaSphereModels special = SharedData::GetSpecialSphere();
    if (special != VexaSphereModels::none) {
        economy().AquireSphere(special, 0); // nothing when owned
    }
    Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::Garage);
    SetupViews();
    exiting = false;
    waitingForUnlockBall = false;
    waitingForRewardedCoins = false;
    initialSelectedSphere = economy().GetSelectedSphere();
    // A ball outside the economy's list has a negative index; the first tab opens for it instead
    // of a tier lookup.
    initialSelectedTab = economy().GetSphereIndex(initialSelectedSphere) >= 0
                             ? EconomySettings::GetSphereTier(initialSelectedSphere)
                             : 0;
    PrepareCurrentSphereView();
    if (Gameplay* gameplay = Gameplay::Instance()) {
        gameplay->SetCameraMode(cameraMode);
    }
    if (UI* u = ui()) {
        if (u->displayCoins != nullptr) {
            u->displayCoins->Show(false);
        }
        u->SetActiveDisplayRVTickets(true, economy().GetRVTickets(), false);
    }
    if (currentScreen != nullptr) {
        currentScreen->Show(false);
    }
    // Set before the details and the cursor, which both read it. The tab call then fills the item
    // map the cursor searches.
    currentSelectedSphere = initialSelectedSphere;
    UpdateCurrentSphereDetails();
    SetCurrentSelectedTab(initialSelectedTab);
    // The cursor is placed a moment after the items are filled. The call captures this state, so
    // Exit has to kill it.
    cursorCall = engine::Tweens::DelayedCall(
        0.1f, [this] { UpdateSelectedCursorState(); }, true);
    AddOrRemoveListeners(true);
    ShowRewardedCoinsButton();
    GA::Instance()->LogGarageAction(initialSelectedSphere, GA::GarageAction::Enter);
}

// Listeners go first, so no button or tab event reaches the state while it closes. Killing both
// delayed calls keeps them from firing after the state is left.
void StateBallsCollection::Exit() {
    AddOrRemoveListeners(false);
    cursorCall.Kill();
    exitCall.Kill();
    if (currentScreen != nullptr) {
        currentScreen->Hide(false);
    }
    HideRewardedCoinsButton();
    BaseState::Exit();
}

// listenersBound makes a repeated call with the same value do nothing. Without it a second add
// would overwrite the tokens, and the first subscriptions could no longer be removed.
void StateBallsCollection::AddOrRemoveListeners(bool add) {
    if (add == listenersBound) {
        return;
    }
    listenersBound = add;
    AddOrRemoveCommonListeners(add);
    TabbedWindow* tabs = currentScreen != nullptr ? currentScreen->ballsCollectionWindow : nullptr;
    if (add) {
        if (currentScreen != nullptr) {
            currentScreen->SetActions([this] { OnPrev(); }, [this] { OnNext(); }, [this] { OnExit(); },
                                      [this] { OnSelect(); }, [this] { OnUnlock(); }, [this] { OnUnlockOffer(); });
        }
        if (tabs != nullptr) {
            tabToken = tabs->OnTabSelected.Add([this](int tab) { BallsCollectionWindow_OnTabSelected(tab); });
        }
        itemToken =
            BallsCollectionItem::OnSelect.Add([this](VexaSphereModels model) { BallsCollectionItem_OnSelect(model); });
        return;
    }
    if (currentScreen != nullptr) {
        currentScreen->SetActions(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    if (tabs != nullptr) {
        tabs->OnTabSelected.Remove(tabToken);
    }
    BallsCollectionItem::OnSelect.Remove(itemToken);
}

void StateBallsCollection::SetCurrentSelectedTab(int tabIndex) {
    // Stored before SetSelection, so a tab event raised for the same index would stop at the
    // equality check in BallsCollectionWindow_OnTabSelected.
    currentSelectedTab = tabIndex;
    if (currentScreen != nullptr && currentScreen->ballsCollectionWindow != nullptr) {
        currentScreen->ballsCollectionWindow->SetSelection(tabIndex);
        UpdateCurrentTabBalls();
    }
}

void StateBallsCollection::SetCurrentSelectedSphere(VexaSphereModels model) {
    currentSelectedSphere = model;
    UpdateCurrentSphereDetails();
}

// Turning the page leaves the browsed ball as it is; the cursor hides when that ball has no item
// on the new tab.
void StateBallsCollection::BallsCollectionWindow_OnTabSelected(int tabIndex) {
    if (tabIndex == currentSelectedTab) {
        return;
    }
    UIPublicEvents::FireOnUIButtonClicked();
    SetCurrentSelectedTab(tabIndex);
    UpdateSelectedCursorState();
}

void StateBallsCollection::UpdateCurrentTabBalls() {
    if (currentScreen == nullptr || currentScreen->ballsCollectionItems.empty()) {
        return;
    }
    // The map holds the open tab's items only. Entries left from another tab would send the cursor
    // to an item that now shows a different ball.
    sphereCollectionItems.clear();
    const std::vector<VexaSphereModels>* tier = EconomySettings::GetSpheresForTier(currentSelectedTab);
    const int coins = economy().GetCoins();
    std::vector<BallsCollectionItem*>& items = currentScreen->ballsCollectionItems;
    for (size_t k = 0; k < items.size(); ++k) {
        BallsCollectionItem* item = items[k];
        if (item == nullptr) {
            continue;
        }
        // Items are reused across tabs: with 6 items and a tier of 4 balls, items 0 to 3 are
        // filled and 4 and 5 are hidden. An unknown tier hides them all.
        if (tier == nullptr || k >= tier->size()) {
            item->GetGameObject()->SetActive(false);
            continue;
        }
        item->GetGameObject()->SetActive(true);
        const VexaSphereModels model = (*tier)[k];
        sphereCollectionItems[model] = item;
        const bool owned = economy().HasSphere(model);
        const int price = economy().GetSpherePrice(model);
        const int discount = economy().GetSpherePriceMaxDiscount(model);
        // The last flag marks a ball within reach of the discount. At price 1000 and discount 300
        // it is set for 700 to 999 coins, and clear at 699 or at 1000.
        item->SetDetails(model, SphereSprites::instance != nullptr ? SphereSprites::GetSprite(model) : nullptr, owned,
                         !owned && price - discount <= coins && coins < price);
    }
}

void StateBallsCollection::UpdateSelectedCursorState() {
    if (currentScreen == nullptr || currentScreen->ballsCollectionSelection == nullptr) {
        return;
    }
    BallsCollectionSelection* frame = currentScreen->ballsCollectionSelection;
    auto found = sphereCollectionItems.find(currentSelectedSphere);
    // The ball has to be in the economy's list and on the open tab; otherwise there is no item to
    // frame.
    if (economy().GetSphereIndex(currentSelectedSphere) >= 0 && found != sphereCollectionItems.end()) {
        frame->Show(false);
        frame->GoTo(found->second);
    } else {
        frame->Hide(false);
    }
}

void StateBallsCollection::UpdateCurrentSphereDetails() {
    if (currentScreen == nullptr) {
        return;
    }
    // All buttons are hidden first, then one of the three choices is shown, so nothing stays from
    // the previous ball.
    currentScreen->HideButtons();
    const VexaSphereModels model = currentSelectedSphere;
    const int price = economy().GetSpherePrice(model);
    if (currentScreen->badgeMillion != nullptr) {
        currentScreen->badgeMillion->GetGameObject()->SetActive(price == 1000000);
    }
    if (economy().HasSphere(model)) {
        currentScreen->ShowSelect();
        return;
    }
    const int coins = economy().GetCoins();
    const int discount = economy().GetSpherePriceMaxDiscount(model);
    // At price 1000 and discount 300, a player with 1000 coins gets the working unlock button, one
    // with 699 gets it marked unaffordable, and one with 700 to 999 gets the offer.
    if (coins >= price || coins < price - discount) {
        currentScreen->ShowUnlock(price, coins >= price);
    } else {
        currentScreen->ShowUnlockOffer(price, coins);
    }
}

// The arrows pass changeTab as true because a step can cross into another tier. A tapped item is
// already on the open tab, so it passes false. The cursor is updated last, once any new tab has
// filled its items.
void StateBallsCollection::ChangeSphere(VexaSphereModels model, float inSign, bool changeTab) {
    waitingForUnlockBall = false;
    SlideToSphere(model, inSign, 0.3f, 0.3f);
    currentSelectedSphere = model;
    UpdateCurrentSphereDetails();
    if (changeTab && economy().GetSphereIndex(model) >= 0) {
        const int tier = EconomySettings::GetSphereTier(model);
        if (tier != currentSelectedTab) {
            SetCurrentSelectedTab(tier);
        }
    }
    UpdateSelectedCursorState();
}

// The balls form a ring, with the special ball, if there is one, standing between the last and the
// first. With 30 balls, index 29 leads to the special ball and that leads to index 0; without one,
// (29 + 1) % 30 gives 0 directly. An unlisted ball steps to index 0.
void StateBallsCollection::OnNext() {
    const VexaSphereModels special = SharedData::GetSpecialSphere();
    const int count = economy().GetSphereModelsCount();
    const int index = economy().GetSphereIndex(currentSelectedSphere);
    VexaSphereModels next;
    if (special != VexaSphereModels::none && currentSelectedSphere == special) {
        next = economy().GetSphereModel(0);
    } else if (special != VexaSphereModels::none && index == count - 1) {
        next = special;
    } else {
        next = economy().GetSphereModel(index < 0 ? 0 : (index + 1) % count);
    }
    ChangeSphere(next, -1.0f, true);
}

// The same ring walked backwards: index 0 leads to the special ball, and that to the last index.
// Without a special ball, index 0 or a negative one wraps to count - 1. The slide sign is the
// opposite of OnNext's.
void StateBallsCollection::OnPrev() {
    const VexaSphereModels special = SharedData::GetSpecialSphere();
    const int count = economy().GetSphereModelsCount();
    const int index = economy().GetSphereIndex(currentSelectedSphere);
    VexaSphereModels previous;
    if (special != VexaSphereModels::none && currentSelectedSphere == special) {
        previous = economy().GetSphereModel(count - 1);
    } else if (special != VexaSphereModels::none && index == 0) {
        previous = special;
    } else {
        previous = economy().GetSphereModel(index <= 0 ? count - 1 : index - 1);
    }
    ChangeSphere(previous, 1.0f, true);
}

void StateBallsCollection::BallsCollectionItem_OnSelect(VexaSphereModels model) {
    if (model == currentSelectedSphere) {
        return;
    }
    UIPublicEvents::FireOnUIButtonClicked();
    ChangeSphere(model, 1.0f, false);
}

void StateBallsCollection::OnSelect() {
    economy().SelectSphere(currentSelectedSphere); // nothing when not owned
    // Reads the selection back from the economy instead of using the browsed ball, since an
    // unowned ball leaves the old selection in place.
    MarkGarageHelpSeen(economy().GetSelectedSphere(), false);
    OnExit();
}

// The common end of both purchases, called only after the economy accepted one. The price is what
// was really paid, so an offer logs the coins handed over and not the list price.
void StateBallsCollection::Unlocked(VexaSphereModels model, int price, bool offer) {
    UIPublicEvents::FireUISphereUnlocked();
    CountCoins();
    UpdateCurrentSphereDetails();
    UpdateCurrentTabBalls();
    MarkGarageHelpSeen(model, true);
    GA::Instance()->LogGarageAction(model, offer ? GA::GarageAction::UnlockOffer : GA::GarageAction::Unlock);
    GA::Instance()->LogResource(GA::ResFlowType::Sink, GA::ResCurrency::Coin, price, GA::ResItemType::buy,
                                GA::ResItemId::ball);
}

void StateBallsCollection::OnUnlock() {
    const int price = economy().GetSpherePrice(currentSelectedSphere);
    if (economy().AquireSphere(currentSelectedSphere, price)) {
        Unlocked(currentSelectedSphere, price, false);
        return;
    }
    // A refused purchase redraws the buttons and items, so they match the current coins.
    UpdateCurrentSphereDetails();
    UpdateCurrentTabBalls();
}

void StateBallsCollection::OnUnlockOffer() {
    // Remembered before the request because the reward callback reads it, possibly after the
    // player has browsed on.
    offeredSphere = currentSelectedSphere;
    MenuRewarded::Request(
        shared, true, AdPlacement::shop_discounted_RV, currentAdPlacement, waitingForUnlockBall,
        [this] { OnRewardedSuccess_UnlockBall(); }, MenuRewarded::Logs{false});
}

void StateBallsCollection::OnRewardedSuccess_UnlockBall() {
    // A ticket is spent or an ad watched for the offered ball: the screen may have been left or turned to another
    // ball before the reward came, and the reward still buys the ball it was for.
    const VexaSphereModels model = offeredSphere != VexaSphereModels::none ? offeredSphere : currentSelectedSphere;
    offeredSphere = VexaSphereModels::none;
    // An offer costs the player's whole balance at the time of the reward: 700 coins buy a ball
    // priced 1000, and 700 is the price passed on.
    const int coins = economy().GetCoins();
    if (economy().AquireSphere(model, coins)) {
        Unlocked(model, coins, true);
        return;
    }
    UpdateCurrentSphereDetails();
    UpdateCurrentTabBalls();
}

// Returns true only when the result paid for this screen's discount; any other result is left
// unhandled with false.
bool StateBallsCollection::OnOwnRewardedResult(const Dromel::AdViewInfo& info) {
    if (MenuRewarded::CheckRewardedSuccess(info, AdPlacement::shop_discounted_RV, currentAdPlacement,
                                           waitingForUnlockBall, MenuRewarded::Logs{false})) {
        OnRewardedSuccess_UnlockBall();
        return true;
    }
    return false;
}

// The exiting flag lets the way out start once per visit; Enter clears it. If another ball is
// being browsed, the selected one slides back in and the menu waits EXIT_DELAY for it; otherwise
// the change is immediate. After a successful OnSelect the two balls match, so it takes the
// immediate way.
void StateBallsCollection::OnExit() {
    waitingForUnlockBall = false;
    if (exiting) {
        return;
    }
    exiting = true;
    const VexaSphereModels selected = economy().GetSelectedSphere();
    if (currentSelectedSphere == selected) {
        ChangeToMenu();
    } else {
        SlideToSphere(selected, 1.0f, 0.3f, 0.2f);
        currentSelectedSphere = selected;
        ChangeToMenuAfter(EXIT_DELAY);
    }
    GA::Instance()->LogGarageAction(selected, GA::GarageAction::Exit);
}

} // namespace Vexa
