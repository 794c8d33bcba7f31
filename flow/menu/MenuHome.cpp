/*
 * Draws the home screen from the player's progress and balances. Show places the movable elements
 * first, then shows the screen with its counters and, through SetupWOFIdle and
 * ShowHomeSideButtons, its buttons. The progress ring, the rewarded coins button and the timed
 * chest button have entry points of their own, which Show does not call. The chest's timer state
 * lives in SharedData and so carries over between visits.
 */
#include "flow/menu/MenuHome.h"

#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/SharedData.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdController.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinsDisplay.h"
#include "ui/HelpArrow.h"
#include "ui/HudButtons.h"
#include "ui/LevelsGroupDisplay.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStart.h"
#include "ui/UIShowHideTransition.h"
#include "ui/screens/menu/ScreenGarageHelp.h"
#include "ui/screens/menu/ScreenHome.h"

#include <initializer_list>

namespace Vexa {

using GA = GameAnalyticsController;

MenuHome::MenuHome(SharedData& shared) : shared(shared) {}

// Looked up anew on each use and not cached, so callers have to handle null.
UI* MenuHome::ui() const {
    return UI::From(shared.UI);
}

// Level 5 fills to 4/8 = 0.5 from 0.375 over 1.5 s. At level 9 the ring wraps: fill is 0 and the
// previous value 0.875 is larger, so it starts from 0 and does not run backwards.
MenuHome::RingFill MenuHome::EnvironmentsProgress(int lastUnlockedLevel) {
    const float fill = static_cast<float>((lastUnlockedLevel - 1) % 8) * 0.125f;
    const float before = static_cast<float>((lastUnlockedLevel - 2) % 8) * 0.125f; // truncating: -0.125 at level 1
    return {fill, before > fill ? 0.0f : before, fill + 1.0f, 0.666f};
}

// With the tickets on, the levels group sits 63 units lower and the rewarded coins button 50 units
// lower.
MenuHome::Layout MenuHome::LayoutFor(bool rvTicketsOn) {
    return rvTicketsOn ? Layout{{0, -290}, {42, -210}} : Layout{{0, -227}, {42, -160}};
}

void MenuHome::Show(bool ballsNotification) {
    UI* u = ui();
    if (u == nullptr) {
        return;
    }
    Economy& economy = *shared.economy;
    const int L = economy.GetLastUnlockedLevel();
    const Layout layout = LayoutFor(Economy::IsRVTicketsOn());
    if (u->levelsGroupDisplay != nullptr) {
        engine::RectTransform::Of(u->levelsGroupDisplay->GetGameObject())->SetAnchoredPosition(layout.levelsGroup);
    }
    if (u->buttonRewardedCoins != nullptr) {
        // The button's home (where its slide ends) makes room for the RV-ticket display when that is on.
        if (auto* slide = u->buttonRewardedCoins->GetComponent<UISHTSlideHorizontalWithAlpha>()) {
            // The slide transition is given the new position, since setting it on the button alone
            // would be undone when the slide ends at its old home.
            slide->ChangeAnchoredPosition(layout.rewardedCoinsButton);
        }
    }
    if (u->buttonGamePause != nullptr) {
        u->buttonGamePause->Hide(true);
    }
    if (u->buttonStart != nullptr) {
        u->buttonStart->Show(false);
    }
    if (ScreenHome* home = u->screenHome) {
        home->Show(false);
        home->SetActiveSphereNotification(ballsNotification);
        // The ticket counter is filled on entry with the current count and the maximum, so it is
        // right even if tickets changed while the menu was away.
        if (home->buttonRacesTickets != nullptr) {
            home->buttonRacesTickets->SetValue(economy.GetTickets(), EconomySettings::GetMaxTickets());
        }
    }
    SetupWOFIdle();
    u->SetScale(0.8f);
    ShowHomeSideButtons(false);
    if (u->displayCoins != nullptr) {
        u->displayCoins->Show(false);
    }
    u->SetActiveDisplayRVTickets(true, economy.GetRVTickets(), false);
    if (u->displayKeys != nullptr) {
        u->displayKeys->Show(false);
        u->displayKeys->SetNumberOfStars(economy.GetKeys());
    }
    if (u->levelsGroupDisplay != nullptr) {
        u->levelsGroupDisplay->Show(false);
        u->levelsGroupDisplay->SetCurrentLevel(L, false, EconomySettings::IsBonusLevel(L), true);
    }
}

void MenuHome::Hide() {
    UI* u = ui();
    if (u == nullptr) {
        return;
    }
    if (u->buttonStart != nullptr) {
        u->buttonStart->Hide(false);
    }
    if (u->screenHome != nullptr) {
        u->screenHome->Hide(false);
    }
    // The economy is checked here, unlike in Show, so hiding still works when it is absent; the
    // coin display is then left as it is.
    if (u->displayCoins != nullptr && shared.economy) {
        u->displayCoins->SetValue(shared.economy->GetCoins());
        u->displayCoins->Hide(false);
    }
    if (u->displayKeys != nullptr) {
        u->displayKeys->Hide(false);
    }
    u->SetActiveDisplayRVTickets(false, -1, false);
    if (u->levelsGroupDisplay != nullptr) {
        u->levelsGroupDisplay->Hide(false);
    }
    // Not shown by Show itself: ShowRewardedCoinsButton brings it up, but leaving the menu has to
    // take it down as well.
    if (u->buttonRewardedCoins != nullptr) {
        u->buttonRewardedCoins->Hide(false);
    }
    // The help overlay is opened by MenuOffers::TryGarageHelp and may still be up when the menu is
    // left.
    if (u->screenGarageHelp != nullptr) {
        u->screenGarageHelp->Hide(false);
    }
}

void MenuHome::ShowHomeSideButtons(bool) {
    UI* u = ui();
    ScreenHome* home = u != nullptr ? u->screenHome : nullptr;
    if (home == nullptr) {
        return;
    }
    const int L = shared.economy->GetLastUnlockedLevel();
    if (home->sideButtons != nullptr) {
        home->sideButtons->Show(true);
    }
    if (home->buttonShop != nullptr) {
        // The shop button takes the RV-ticket switch as an extra argument, so it cannot join the
        // loop below.
        home->buttonShop->Show(Economy::IsRVTicketsOn(), false);
    }
    for (UIItem* button : std::initializer_list<UIItem*>{home->buttonBalls, home->buttonEnvironments, home->buttonWOF,
                                                         home->buttonRaces}) {
        if (button != nullptr) {
            button->Show(true);
        }
    }
    // The races button is shown at any level and only its use is limited: at level 14 it is
    // locked, at 15 it opens and the lock disappears.
    const bool racesOpen = RacesOpen(L);
    if (home->buttonRaces != nullptr) {
        home->buttonRaces->SetInteractable(racesOpen);
    }
    if (home->buttonRacesLock != nullptr) {
        home->buttonRacesLock->SetActive(!racesOpen);
    }
    // Logged on each call that finds a home screen, so calling this merely to refresh the buttons
    // also adds an analytics entry.
    GA::Instance()->LogRacesInteraction(
        racesOpen ? GA::RacesInteraction::ShowUnlocked : GA::RacesInteraction::ShowLocked, L);
}

void MenuHome::ShowButtonEnvironmentsProgress() {
    UI* u = ui();
    ScreenHome* home = u != nullptr ? u->screenHome : nullptr;
    if (home == nullptr || home->buttonEnvironmentsProgress == nullptr) {
        return;
    }
    const RingFill ring = EnvironmentsProgress(shared.economy->GetLastUnlockedLevel());
    // The ring's object is activated before the fill starts, so the ring is there to be seen while
    // it moves.
    home->buttonEnvironmentsProgress->GetGameObject()->SetActive(true);
    home->buttonEnvironmentsProgress->SetFill(ring.fill, ring.from, ring.seconds, ring.delay);
}

void MenuHome::SetupWOFIdle() {
    UI* u = ui();
    if (u == nullptr || u->screenHome == nullptr || u->screenHome->buttonWOF == nullptr) {
        return;
    }
    if (shared.economy->WOFIsSpinAvailable()) {
        u->screenHome->buttonWOF->StartIdleSpin();
    } else {
        u->screenHome->buttonWOF->StartIdleLocked();
    }
}

void MenuHome::ShowRewardedCoinsButton(bool redraw) {
    UI* u = ui();
    if (u == nullptr || u->buttonRewardedCoins == nullptr) {
        return;
    }
    // Either means of payment is enough: with no video ready but one ticket held, the button still
    // shows. With neither, the method returns without hiding a button that is already up.
    if (!Dromel::AdController::Instance()->CanShowRewarded(Dromel::AdPlacement::store_shope_RV) &&
        shared.economy->GetRVTickets() <= 0) {
        return;
    }
    // The new amount must be drawn before the label is written, or the label would promise the old
    // one. Without redraw the amount drawn earlier stays.
    if (redraw) {
        shared.RecalculateRewardCoinsAmount();
    }
    if (u->buttonRewardedCoinsLabel != nullptr) {
        u->buttonRewardedCoinsLabel->SetText("+" + UI::FormatHighAmount(shared.GetRewardCoinsAmount()));
    }
    u->buttonRewardedCoins->Show(false);
}

void MenuHome::SetupTimedChestButton(const engine::Delegate<>& onClick) {
    UI* u = ui();
    ButtonTimedChest* button = u != nullptr && u->screenHome != nullptr ? u->screenHome->buttonTimedChest : nullptr;
    // Hidden before the checks, so that a chest that is no longer available does not leave its
    // button behind.
    if (button != nullptr) {
        button->Hide(true);
    }
    // The chest stays away until the time since the start exceeds the delay; at exactly the delay
    // it is still hidden.
    if (!shared.IsChestAvailable() ||
        engine::Time::TimeSinceStart() <= static_cast<float>(SharedData::GetChestDelay())) {
        return;
    }
    // The countdown starts at the first presentation only. Later visits skip this block and
    // continue the same timer; resetting the start here would make the player wait again after
    // each run.
    if (!shared.chestPresentedWithTimer) {
        shared.chestPresentedWithTimer = true;
        shared.chestTimerStart = engine::Time::TimeSinceStart();
    }
    const float remaining = shared.GetChestRemainingTime();
    // Needs the start time set above, as the remaining time is read after it. Only a value below
    // zero marks the chest as ready.
    if (remaining < 0.0f) {
        shared.chestPresentedReady = true;
    }
    if (button != nullptr) {
        button->Show(false);
        button->AddListener(onClick);
        button->StartTimer(remaining);
    }
}

void MenuHome::RefreshRewardedTicketFlag() const {
    // The flag is static on UI and not updated by the economy, so it has to be refreshed after a
    // change in the ticket count; without an economy it is false.
    UI::rewardedAdTicketAvailable = shared.economy && shared.economy->GetRVTickets() > 0;
}

void MenuHome::AddRVTicket() {
    // The ticket is stored first because both the display and the flag below read the count back
    // from the economy.
    shared.economy->AddRVTickets(1);
    if (UI* u = ui(); u != nullptr && u->displayRVTickets != nullptr) {
        u->displayRVTickets->SetValueAnimated(shared.economy->GetRVTickets(), 0.3f);
    }
    RefreshRewardedTicketFlag();
}

} // namespace Vexa
