// StateMenu: the career start, the races lobby and the wheel of fortune.

#include "flow/StateMenu.h"

#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/Localization.h"
#include "core/MissionTypes.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/MenuRewarded.h"
#include "flow/PlayableModes.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinParticles.h"
#include "ui/CoinsDisplay.h"
#include "ui/HudButtons.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenGarageHelp.h"
#include "ui/screens/menu/ScreenNoTickets.h"
#include "ui/screens/menu/ScreenStartRaces.h"
#include "ui/screens/menu/ScreenWOF.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace Vexa {

using GA = GameAnalyticsController;

namespace {

// Each call makes a fresh objective, so no two sessions share one. None of the starts here carries
// a mission.
std::shared_ptr<GameObjective> NoMission() {
    return std::make_shared<GameObjective>(MissionTypes::NoMission);
}

// The title for a settled outcome; without a localization the English text stands in. Only Level
// uses playLevel: for 7 the result is the level word, a space and 7.
std::string OptionTitle(WOFOption option, int playLevel) {
    Localization* loc = Localization::instance();
    switch (option) {
    case WOFOption::Level:
        return loc != nullptr ? loc->txtLevel + " " + std::to_string(playLevel) : "LEVEL " + std::to_string(playLevel);
    case WOFOption::Bonus:
        return loc != nullptr ? loc->txtSuperBonusLevel : "SUPER BONUS LEVEL";
    case WOFOption::Challenge:
        return loc != nullptr ? loc->txtChallengeLevel : "CHALLENGE LEVEL";
    case WOFOption::Race:
        return loc != nullptr ? loc->txtEpicRaceLevel : "EPIC RACE LEVEL";
    case WOFOption::Coins:
        break;
    }
    return "";
}

std::string SpinTitle() {
    Localization* loc = Localization::instance();
    return loc != nullptr ? loc->txtSpinTheWheel : "SPIN THE WHEEL!";
}

void ShowButton(UIButton* button, bool show, bool instant) {
    if (button != nullptr) {
        button->Show(show, instant);
    }
}

} // namespace

// Play is logged and the state changed only once the economy has opened the session; a refusal
// leaves the player in the menu with nothing logged.
void StateMenu::OnButtonStart() {
    // The current career level; the context keeps no level of its own, so the level manager is asked.
    const int levelID =
        shared.levelManager ? shared.levelManager->CurrentLevelID() : shared.economy->GetLastUnlockedLevel();
    if (shared.economy->StartSession(levelID, NoMission()) != StartSessionStatus::SUCCESS) {
        return;
    }
    GA::Instance()->LogHomeScreenAction(GA::HomeScreenAction::Play);
    stateMachine.ChangeState(StateId::Game);
}

// --- races ---

void StateMenu::ScreenHome_OnRaces() {
    // The lobby also opens without an interface: the window steps are skipped, while the payment
    // reset, the opponents and the logging still run. Cross promotion stays held back until
    // StartRaces_OnBack allows it again.
    UI* u = UI::From(shared.UI);
    if (u != nullptr && u->screenGarageHelp != nullptr) {
        u->screenGarageHelp->Hide(false);
    }
    DontShowCrossPromo();
    // Clears what an earlier entry paid, so the record holds only the cost of the coming race.
    racesEntryPayment = {};
    // Must come before SetDetails below, which reads the names and spheres from shared.
    shared.UpdateOpponentsDetails();
    if (u != nullptr && u->screenStartRaces != nullptr) {
        u->screenStartRaces->Show(false);
        u->screenStartRaces->SetActions([this] { StartRaces_OnRace(); }, [this] { StartRaces_OnBack(); });
        u->screenStartRaces->SetDetails(shared.opponentsNames, shared.opponentsSpheres);
        u->screenStartRaces->SetTickets(true, shared.economy->GetTickets(), EconomySettings::GetMaxTickets(),
                                        RACE_TICKETS_COST);
    }
    GA::Instance()->LogHomeScreenAction(GA::HomeScreenAction::Tournament);
    GA::Instance()->LogRacesInteraction(GA::RacesInteraction::OpenWindow, shared.economy->GetLastUnlockedLevel());
}

// Three gates in order: the mode must be playable, the tickets must suffice, and the economy must
// actually take them. Only then is the payment recorded and the race entered.
void StateMenu::StartRaces_OnRace() {
    Economy& economy = *shared.economy;
    UI* u = UI::From(shared.UI);
    if (!IsModePlayable(stateMachine, StateId::GameRaces)) {
        TellModeComingSoon(u, "Races"); // no ticket is taken for a race that cannot start
        return;
    }
    // Too few tickets ends the method whether or not the no-tickets window exists. The lobby is
    // not hidden, so NoTickets_OnBack returns to it by closing just that window.
    if (economy.GetTickets() < RACE_TICKETS_COST) {
        if (u != nullptr && u->screenNoTickets != nullptr) {
            u->screenNoTickets->Show(false);
            u->screenNoTickets->SetActions([this] { NoTickets_OnRace(); }, [this] { NoTickets_OnBack(); });
            if (u->screenNoTickets->ticketsDisplay != nullptr) {
                u->screenNoTickets->ticketsDisplay->SetValue(economy.GetTickets(), RACE_TICKETS_COST);
            }
        }
        return;
    }
    if (economy.ConsumeTickets(RACE_TICKETS_COST)) {
        racesEntryPayment = {RACE_TICKETS_COST, 0};
        GoToGameRaces();
    }
}

void StateMenu::StartRaces_OnBack() {
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenStartRaces != nullptr) {
        u->screenStartRaces->Hide(false);
    }
    CanShowCrossPromo();
}

void StateMenu::NoTickets_OnRace() {
    if (!IsModePlayable(stateMachine, StateId::GameRaces)) {
        TellModeComingSoon(UI::From(shared.UI), "Races"); // no RV ticket or video for a race that cannot start
        return;
    }
    // Taken before the request, because the callback tells the means of payment only by comparing
    // counts: 3 before and 2 after records {0, 1}, while 3 and 3 means a video and records {0, 0}.
    const int rvTicketsBefore = shared.economy->GetRVTickets();
    MenuRewarded::Request(shared, true, Dromel::AdPlacement::RacesNoTickets, currentAdPlacement,
                          waitingForRacesNoTickets, [this, rvTicketsBefore] {
                              // An RV ticket is spent before this success; a video leaves the count as it was.
                              racesEntryPayment = {0, shared.economy->GetRVTickets() < rvTicketsBefore ? 1 : 0};
                              GoToGameRaces();
                          });
}

void StateMenu::NoTickets_OnBack() {
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenNoTickets != nullptr) {
        u->screenNoTickets->Hide(false);
    }
}

// Both ways of paying meet here, after the payment has been recorded. The -1 takes the place of
// the career level that OnButtonStart passes.
void StateMenu::GoToGameRaces() {
    shared.economy->StartSession(-1, NoMission());
    ChangeToModeAfterFade(StateId::GameRaces);
}

// Shared way out to the races and the wheel's modes. Closing the windows and changing state sit in
// one callback, so the windows stay up until the transition screen runs it; without an interface
// it runs at once.
void StateMenu::ChangeToModeAfterFade(StateId target) {
    UI* u = UI::From(shared.UI);
    auto change = [this, target] {
        if (UI* root = UI::From(shared.UI)) {
            for (UIItem* window :
                 std::vector<UIItem*>{root->screenNoTickets, root->screenStartRaces, root->screenWOF}) {
                if (window != nullptr) {
                    window->Hide(false);
                }
            }
        }
        // The menu may have been left during the fade; changing state then would pull the player
        // out of wherever they went.
        if (stateMachine.IsCurrent(StateId::Menu)) {
            stateMachine.ChangeState(target);
        }
    };
    if (u != nullptr) {
        u->ShowTransitionScreen(0.5f, change, false);
    } else {
        change();
    }
}

// --- wheel of fortune ---

void StateMenu::ScreenHome_OnWOF() {
    UI* u = UI::From(shared.UI);
    if (u != nullptr && u->screenGarageHelp != nullptr) {
        u->screenGarageHelp->Hide(false);
    }
    DontShowCrossPromo();
    if (u != nullptr && u->screenHome != nullptr && u->screenHome->buttonWOF != nullptr) {
        u->screenHome->buttonWOF->StopIdleAnimation();
    }
    ScreenWOF* wof = u != nullptr ? u->screenWOF : nullptr;
    if (wof != nullptr) {
        wof->Show(false);
        wof->SetActions([this] { OnWOF_Spin(); }, [this] { OnWOF_SpinAgain(); }, [this] { OnWOF_Play(); },
                        [this] { OnWOF_Exit(); }, [this] { OnWOF_SpinComplete(); });
        wof->SetTitle(SpinTitle());
        ShowButton(wof->buttonSpin, false, true);
        ShowButton(wof->buttonSpinAgain, false, true);
        ShowButton(wof->buttonPlay, false, true);
        if (wof->buttonExit != nullptr) {
            wof->buttonExit->SetInteractable(false);
        }
        // Shows the outcome the economy already holds. No spin is added, so closing and reopening
        // the window cannot draw a new result, and a pending spin comes back as it was.
        wof->SpinTo(shared.economy->WOFGetCurrentOption(), shared.economy->WOFGetCurrentSpins(), false);
    } else {
        OnWOF_SpinComplete();
    }
    GA::Instance()->LogHomeScreenAction(GA::HomeScreenAction::TabWOF);
}

// Clears the screen for the spin and starts it 0.3 seconds later. The spin-again path stores its
// delay in spinCall too, so a press during either wait is ignored.
void StateMenu::OnWOF_Spin() {
    if (spinCall.IsActive()) {
        return; // a spin is on its way; its buttons are already hidden
    }
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenWOF != nullptr) {
        ScreenWOF* wof = u->screenWOF;
        wof->SetTitle("");
        ShowButton(wof->buttonSpin, false, false);
        ShowButton(wof->buttonSpinAgain, false, false);
        ShowButton(wof->buttonPlay, false, false);
        if (wof->buttonExit != nullptr) {
            wof->buttonExit->SetInteractable(false);
        }
    }
    spinCall = engine::Tweens::DelayedCall(
        0.3f, [this] { SpinTheWheeel(); }, true);
}

// Both delayed calls end here. The economy registers the spin first, and everything after reads
// that new spin: its count for the log, its option for the wheel.
void StateMenu::SpinTheWheeel() {
    Economy& economy = *shared.economy;
    if (!economy.WOFAddSpin()) {
        return; // a spin is pending already
    }
    GA::Instance()->LogWOFSpin(economy.WOFGetCurrentSpins());
    UI* u = UI::From(shared.UI);
    ScreenWOF* wof = u != nullptr ? u->screenWOF : nullptr;
    if (wof != nullptr) {
        wof->SetTitle("");
        ShowButton(wof->buttonSpin, false, false);
        ShowButton(wof->buttonSpinAgain, false, false);
        ShowButton(wof->buttonPlay, false, false);
    }
    const WOFOption option = economy.WOFGetCurrentOption();
    // A level outcome needs its level fixed now and kept in the economy, since the title shown
    // after landing reads it back through GetWOFPlayLevel.
    if (option == WOFOption::Level) {
        economy.SetWOFPlayLevel(GetNextWOFLevel());
    }
    if (wof != nullptr) {
        wof->SpinTo(option, economy.WOFGetCurrentSpins(), true);
    } else {
        OnWOF_SpinComplete();
    }
}

// Draws from levels up to three past the last unlocked one, leaving out multiples of 4. With 6
// unlocked and a level count of at least 10, bound is 10 and the choice is 1, 2, 3, 5, 6, 7 or 9.
int StateMenu::GetNextWOFLevel() const {
    const int L = shared.economy->GetLastUnlockedLevel();
    const int bound = L + 4 < 5 ? 5 : std::min(L + 4, EconomySettings::actualLevelsCount);
    std::vector<int> candidates;
    for (int level = 1; level < bound; ++level) {
        if (level % 4 != 0) {
            candidates.push_back(level);
        }
    }
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Settles the screen for whatever the economy holds. A pending coins outcome is paid and completed
// first, which frees the wheel, so the same call goes on to offer a new spin; other pending
// outcomes offer play or spin again.
void StateMenu::OnWOF_SpinComplete() {
    Economy& economy = *shared.economy;
    UI* u = UI::From(shared.UI);
    ScreenWOF* wof = u != nullptr ? u->screenWOF : nullptr;
    if (!economy.WOFIsSpinAvailable() && economy.WOFGetCurrentOption() == WOFOption::Coins) {
        if (wof != nullptr) {
            ShowButton(wof->buttonSpin, true, false);
        }
        if (u != nullptr && u->coinParticlesBig != nullptr) {
            if (wof != nullptr && wof->coinIcon != nullptr) {
                u->coinParticlesBig->source = engine::RectTransform::Of(wof->coinIcon->GetGameObject());
            }
            u->coinParticlesBig->Show(1.0f, false);
        }
        if (u != nullptr && u->displayCoins != nullptr) {
            // The target is worked out before AddCoins runs: were 200 held and the prize 50, the
            // display would run to 250, whereas after the addition the same sum would give 300.
            u->displayCoins->SetValueAnimated(economy.GetCoins() + WOF_COINS, 1.0f);
        }
        economy.WOFCompleteSpin();
        economy.AddCoins(WOF_COINS);
        GA::Instance()->LogResource(GA::ResFlowType::Source, GA::ResCurrency::Coin, WOF_COINS, GA::ResItemType::collect,
                                    GA::ResItemId::wof);
    }
    std::string title = SpinTitle();
    if (economy.WOFIsSpinAvailable()) {
        if (wof != nullptr) {
            ShowButton(wof->buttonSpin, true, false);
            ShowButton(wof->buttonSpinAgain, false, true);
            ShowButton(wof->buttonPlay, false, true);
        }
    } else {
        if (wof != nullptr) {
            ShowButton(wof->buttonSpin, false, true);
            ShowButton(wof->buttonSpinAgain, true, false);
            ShowButton(wof->buttonPlay, true, false);
        }
        title = OptionTitle(economy.WOFGetCurrentOption(), economy.GetWOFPlayLevel());
    }
    if (wof != nullptr) {
        wof->SetTitle(title);
        if (wof->buttonExit != nullptr) {
            wof->buttonExit->SetInteractable(true);
        }
    }
}

// The pending outcome is given up only in the success callback, so a request that is not granted
// leaves it in place.
void StateMenu::OnWOF_SpinAgain() {
    MenuRewarded::Request(shared, true, Dromel::AdPlacement::Spin_Again, currentAdPlacement, waitingForSpinAgain,
                          [this] { OnRewardedSuccess_SpinAgain(); });
}

void StateMenu::OnRewardedSuccess_SpinAgain() {
    Economy& economy = *shared.economy;
    // Read before the spin is completed, so that the log names the outcome being given up.
    const WOFOption skipped = economy.WOFGetCurrentOption();
    if (!economy.WOFCompleteSpin()) {
        return;
    }
    GA::Instance()->LogWOFSkip(skipped);
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenWOF != nullptr) {
        ScreenWOF* wof = u->screenWOF;
        wof->SetTitle("");
        ShowButton(wof->buttonSpin, false, false);
        ShowButton(wof->buttonSpinAgain, false, false);
        ShowButton(wof->buttonPlay, false, false);
        if (wof->buttonExit != nullptr) {
            wof->buttonExit->SetInteractable(false);
        }
    }
    // Goes straight to SpinTheWheeel, the buttons being hidden above. The completion has to come
    // first, as WOFAddSpin refuses while a spin is pending.
    spinCall = engine::Tweens::DelayedCall(
        0.5f, [this] { SpinTheWheeel(); }, true);
}

// Turns the pending outcome into a mode and enters it. The mode is checked before a session is
// opened, so an outcome that cannot be played costs no session.
void StateMenu::OnWOF_Play() {
    std::optional<StateId> next;
    switch (shared.economy->WOFGetCurrentOption()) {
    case WOFOption::Level:
        next = StateId::GameSL;
        break;
    case WOFOption::Bonus:
        next = StateId::GameSBL;
        break;
    case WOFOption::Challenge:
        next = StateId::GameCL;
        break;
    case WOFOption::Race:
        next = StateId::GameRL;
        break;
    // Coins are paid on landing and lead to no mode; returning here also ensures that next holds a
    // value below.
    case WOFOption::Coins:
        return;
    }
    if (!IsModePlayable(stateMachine, *next)) {
        // Nothing to play for this outcome yet: it is cleared so the next spin is free, as after a coins outcome.
        TellModeComingSoon(UI::From(shared.UI), "The wheel's outcome");
        shared.economy->WOFCompleteSpin();
        OnWOF_SpinComplete();
        return;
    }
    if (shared.economy->StartSession(-1, NoMission()) != StartSessionStatus::SUCCESS) {
        return; // no session for the mode: the wheel stays up with its spin pending
    }
    // Set only once the session exists, so a refused start does not leave a wheel game marked.
    shared.isWOFgame = true;
    ChangeToModeAfterFade(*next); // the spin stays pending until the mode's finish completes it
}

// Leaving reverses the opening: cross promotion, held back by ScreenHome_OnWOF, is allowed again.
// A pending spin is not completed here, so it waits in the economy.
void StateMenu::OnWOF_Exit() {
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenWOF != nullptr) {
        u->screenWOF->Hide(false);
    }
    SetupWOFIdle();
    CanShowCrossPromo();
}

} // namespace Vexa
