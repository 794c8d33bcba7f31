/*
 * Runs a ball carousel keyed by the position in the collection order, which the economy turns into
 * a model, a price and ownership when needed. Next and previous slide the view and redraw the
 * buttons, while select and the back action end in OnExit, which brings the selected ball back
 * before the menu opens. A normal and a discounted purchase meet in Unlocked once the economy has
 * accepted the payment. Enter sets the position and the controller before it binds the buttons,
 * and Exit unbinds them first.
 */
#include "flow/collection/StateGarage.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "core/Economy.h"
#include "core/SharedData.h"
#include "flow/menu/MenuRewarded.h"
#include "flow/collection/StateBallsCollection.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinsDisplay.h"
#include "ui/UI.h"
#include "ui/screens/menu/ScreenCollections.h"

namespace Vexa {

using Dromel::AdPlacement;
using GA = GameAnalyticsController;

StateGarage::StateGarage(StateMachine& stateMachine, SharedData& shared)
    : StateCollectionBase(stateMachine, shared, Dromel::GameSessionStatus::Garage) {}

void StateGarage::Enter() {
    BaseState::Enter();
    Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::Garage);
    // OnExit leaves this flag true, so without the reset a later visit could not be left through
    // OnExit.
    exiting = false;
    waitingForUnlockBall = false;
    waitingForRewardedCoins = false;
    initialSelectedSphere = economy().GetSphereIndex(economy().GetSelectedSphere());
    // Must come before the first slide, which moves the outgoing ball through currentController.
    PrepareCurrentSphereView();
    if (Gameplay* gameplay = Gameplay::Instance()) {
        gameplay->SetCameraMode(static_cast<int>(CameraOperator::Mode::garage));
    }
    UI* u = ui();
    if (u != nullptr) {
        if (u->displayCoins != nullptr) {
            u->displayCoins->Show(false);
        }
        u->SetActiveDisplayRVTickets(true, economy().GetRVTickets(), false);
        if (u->screenGarage != nullptr) {
            u->screenGarage->Show(false);
        }
    }
    SetCurrentSelectedSphere(initialSelectedSphere);
    // Bound after the position is set, because the button handlers work from
    // currentSelectedSphereIndex.
    AddOrRemoveListeners(true);
    ShowRewardedCoinsButton();
    GA::Instance()->LogGarageAction(economy().GetSelectedSphere(), GA::GarageAction::Enter);
}

void StateGarage::Exit() {
    AddOrRemoveListeners(false);
    // A delayed call left running would switch to the menu even after another state had taken
    // over.
    exitCall.Kill();
    if (UI* u = ui(); u != nullptr && u->screenGarage != nullptr) {
        u->screenGarage->Hide(false);
    }
    HideRewardedCoinsButton();
    BaseState::Exit();
}

void StateGarage::AddOrRemoveListeners(bool add) {
    if (add == listenersBound) {
        return;
    }
    listenersBound = add;
    // Runs before the screen test, so the background, ad and coins handlers are bound even when
    // there is no garage screen.
    AddOrRemoveCommonListeners(add);
    UI* u = ui();
    ScreenGarage* screen = u != nullptr ? u->screenGarage : nullptr;
    if (screen == nullptr) {
        return;
    }
    if (add) {
        screen->SetActions([this] { OnPrev(); }, [this] { OnNext(); }, [this] { OnExit(); }, [this] { OnSelect(); },
                           [this] { OnUnlock(); }, [this] { OnUnlockOffer(); });
    } else {
        // The stored lambdas capture this state, so the screen must let go of them when the state
        // is left.
        screen->SetActions(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
}

void StateGarage::SetCurrentSelectedSphere(int sphereIndex) {
    currentSelectedSphereIndex = sphereIndex;
    UpdateCurrentSphereDetails();
}

void StateGarage::UpdateCurrentSphereDetails() {
    UI* u = ui();
    ScreenGarage* screen = u != nullptr ? u->screenGarage : nullptr;
    if (screen == nullptr) {
        return;
    }
    // Hiding everything first means each path below only has to show its own button. The ball
    // already selected and a negative position show none.
    screen->HideButtons();
    if (currentSelectedSphereIndex < 0) {
        return;
    }
    const VexaSphereModels model = economy().GetSphereModel(currentSelectedSphereIndex);
    if (economy().HasSphere(model)) {
        if (model != economy().GetSelectedSphere()) {
            screen->ShowSelect();
        }
        return;
    }
    const int coins = economy().GetCoins();
    const int price = economy().GetSpherePriceForIndex(currentSelectedSphereIndex);
    const int discount = economy().GetSpherePriceMaxDiscountForIndex(currentSelectedSphereIndex);
    // With a price of 1000 and a maximum discount of 200, holding 800 to 999 coins shows the
    // offer. At 1000 the normal unlock is affordable, and at 799 it is shown as not affordable.
    if (price - discount <= coins && coins < price) {
        screen->ShowUnlockOffer(price, coins);
    } else {
        screen->ShowUnlock(price, coins >= price);
    }
}

void StateGarage::ChangeSphere(int sphereIndex, float inSign) {
    waitingForUnlockBall = false;
    SlideToSphere(economy().GetSphereModel(sphereIndex), inSign, 0.3f, 0.3f);
    // The buttons change at once, while both slides still have 0.3 s to run.
    SetCurrentSelectedSphere(sphereIndex);
}

void StateGarage::OnNext() {
    const int count = economy().GetSphereModelsCount();
    // Wraps at the end: with 12 balls, position 11 goes to 0. A position of -1 (none) also gives
    // 0.
    ChangeSphere(currentSelectedSphereIndex + 1 >= count ? 0 : currentSelectedSphereIndex + 1, -1.0f);
}

void StateGarage::OnPrev() {
    const int count = economy().GetSphereModelsCount();
    // Wraps at the start: with 12 balls, position 0 goes to 11, and so does -1. The sign is the
    // opposite of OnNext, so the balls travel the other way.
    ChangeSphere(currentSelectedSphereIndex - 1 < 0 ? count - 1 : currentSelectedSphereIndex - 1, 1.0f);
}

void StateGarage::OnSelect() {
    if (currentSelectedSphereIndex >= 0) {
        economy().SelectSphere(economy().GetSphereModel(currentSelectedSphereIndex));
    }
    // Asks the economy which ball is selected instead of using the shown one, because the
    // selection above may not have taken effect.
    MarkGarageHelpSeen(economy().GetSelectedSphere(), false);
    OnExit();
}

// Common ending of both purchases, called only after AquireSphere has succeeded. The price is the
// amount paid, so an offer logs the coins spent and not the list price. The buttons are redrawn
// for the shown ball, which may differ from sphereIndex.
void StateGarage::Unlocked(int sphereIndex, int price, bool offer) {
    const VexaSphereModels model = economy().GetSphereModel(sphereIndex);
    CountCoins();
    UpdateCurrentSphereDetails();
    MarkGarageHelpSeen(model, true);
    GA::Instance()->LogGarageAction(model, offer ? GA::GarageAction::UnlockOffer : GA::GarageAction::Unlock);
    GA::Instance()->LogResource(GA::ResFlowType::Sink, GA::ResCurrency::Coin, price, GA::ResItemType::buy,
                                GA::ResItemId::ball);
}

void StateGarage::OnUnlock() {
    if (currentSelectedSphereIndex < 0) {
        return;
    }
    const int price = economy().GetSpherePriceForIndex(currentSelectedSphereIndex);
    if (economy().AquireSphere(economy().GetSphereModel(currentSelectedSphereIndex), price)) {
        Unlocked(currentSelectedSphereIndex, price, false);
        return;
    }
    // The purchase was refused, so the buttons are drawn again from the current coins and
    // ownership.
    UpdateCurrentSphereDetails();
}

void StateGarage::OnUnlockOffer() {
    offeredSphereIndex = currentSelectedSphereIndex;
    MenuRewarded::Request(
        shared, true, AdPlacement::shop_discounted_RV, currentAdPlacement, waitingForUnlockBall,
        [this] { OnRewardedSuccess_UnlockBall(); }, MenuRewarded::Logs{false});
}

void StateGarage::OnRewardedSuccess_UnlockBall() {
    // The reward buys the ball it was asked for, even when the carousel turned or the screen was left meanwhile.
    const int index = offeredSphereIndex >= 0 ? offeredSphereIndex : currentSelectedSphereIndex;
    // Cleared before the purchase so that a later reward cannot reuse it. If the offer was for
    // position 7 and the carousel now shows 9, ball 7 is bought and the buttons are redrawn for 9.
    offeredSphereIndex = -1;
    if (index < 0) {
        return;
    }
    const int coins = economy().GetCoins();
    // The price is the coins held now, not those held when the offer was made: with 850 coins, 850
    // is passed as the price and logged as spent.
    if (economy().AquireSphere(economy().GetSphereModel(index), coins)) {
        Unlocked(index, coins, true);
        return;
    }
    UpdateCurrentSphereDetails();
}

bool StateGarage::OnOwnRewardedResult(const Dromel::AdViewInfo& info) {
    if (MenuRewarded::CheckRewardedSuccess(info, AdPlacement::shop_discounted_RV, currentAdPlacement,
                                           waitingForUnlockBall, MenuRewarded::Logs{false})) {
        OnRewardedSuccess_UnlockBall();
        return true;
    }
    return false;
}

void StateGarage::OnExit() {
    waitingForUnlockBall = false;
    // Stays set until the next Enter, so a second press or a configuration update during the delay
    // neither slides again nor logs another exit.
    if (exiting) {
        return;
    }
    exiting = true;
    const VexaSphereModels selected = economy().GetSelectedSphere();
    if (currentSelectedSphereIndex < 0 || economy().GetSphereModel(currentSelectedSphereIndex) == selected) {
        ChangeToMenu();
    } else {
        // The slide in takes 0.2 s, the same as EXIT_DELAY, so the selected ball arrives as the
        // menu change falls due. The position is then set to match the ball that is now current.
        SlideToSphere(selected, 1.0f, 0.3f, 0.2f);
        currentSelectedSphereIndex = economy().GetSphereIndex(selected);
        ChangeToMenuAfter(EXIT_DELAY);
    }
    GA::Instance()->LogGarageAction(selected, GA::GarageAction::Exit);
}

} // namespace Vexa
