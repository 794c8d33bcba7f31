/*
 * Runs the wheel as a loop around the economy's record of spins. A spin button leads through a
 * short delay to SpinTheWheeel, which records the spin and turns the wheel; the screen then
 * reports back to OnWOF_SpinComplete, which pays coins or offers the pending outcome. Opening the
 * wheel and clearing an unplayable outcome end in that same method, so it alone decides which
 * buttons show and when the exit works again. Without a wheel screen it is called directly, so the
 * economy still moves on.
 */
#include "flow/menu/MenuWheel.h"

#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/Localization.h"
#include "core/SharedData.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/menu/MenuCrossPromo.h"
#include "flow/menu/MenuHome.h"
#include "flow/menu/MenuRewardedRequests.h"
#include "flow/menu/MenuStarts.h"
#include "flow/PlayableModes.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinParticles.h"
#include "ui/CoinsDisplay.h"
#include "ui/HudButtons.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/ScreenGarageHelp.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenWOF.h"

#include <algorithm>

namespace Vexa {

using GA = GameAnalyticsController;

namespace {

// Accepts a missing button, so callers can pass the screen's fields unchecked.
void ShowButton(UIButton* button, bool show, bool instant) {
    if (button != nullptr) {
        button->Show(show, instant);
    }
}

// Without a localization the English text is used, so Level with play level 7 reads "LEVEL 7".
// Coins has no title, because OnWOF_SpinComplete pays it and completes the spin before asking for
// one.
std::string OptionTitle(WOFOption option, int playLevel) {
    const Localization* loc = Localization::instance();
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

} // namespace

MenuWheel::MenuWheel(StateMachine& stateMachine, SharedData& shared, MenuCrossPromo& crossPromo,
                     MenuRewardedRequests& rewarded, MenuStarts& starts, MenuHome& home)
    : stateMachine(stateMachine), shared(shared), crossPromo(crossPromo), rewarded(rewarded), starts(starts),
      home(home) {}

std::string MenuWheel::SpinTitle() {
    const Localization* loc = Localization::instance();
    return loc != nullptr ? loc->txtSpinTheWheel : "SPIN THE WHEEL!";
}

// The bound itself is left out. Last unlocked level 1 gives bound 5 and the levels 1, 2 and 3;
// level 10 gives bound 14 and 1, 2, 3, 5, 6, 7, 9, 10, 11 and 13. Below level 1 the bound is held
// at 5, so the list still has entries to draw from. The level count caps the bound near the end of
// the game.
std::vector<int> MenuWheel::LevelCandidates(int lastUnlockedLevel) {
    const int bound =
        lastUnlockedLevel + 4 < 5 ? 5 : std::min(lastUnlockedLevel + 4, EconomySettings::actualLevelsCount);
    std::vector<int> candidates;
    for (int level = 1; level < bound; ++level) {
        if (level % 4 != 0) {
            candidates.push_back(level);
        }
    }
    return candidates;
}

// Exactly one of the two flags is set, and OnWOF_SpinComplete relies on this when it uses each
// flag as the instant switch for the other's buttons. The pending outcome and play level matter
// only when no spin is available.
MenuWheel::View MenuWheel::ViewAfterSpin(bool spinAvailable, WOFOption pending, int playLevel) {
    if (spinAvailable) {
        return {true, false, SpinTitle()};
    }
    return {false, true, OptionTitle(pending, playLevel)};
}

std::optional<StateId> MenuWheel::ModeOf(WOFOption option) {
    switch (option) {
    case WOFOption::Level:
        return StateId::GameSL;
    case WOFOption::Bonus:
        return StateId::GameSBL;
    case WOFOption::Challenge:
        return StateId::GameCL;
    case WOFOption::Race:
        return StateId::GameRL;
    case WOFOption::Coins:
        break;
    }
    return std::nullopt;
}

// With lockExit false the exit is left as it is, not enabled: SpinTheWheeel passes false because
// the delayed paths to it have locked the exit beforehand.
void MenuWheel::ShowSpinning(bool lockExit) {
    UI* u = UI::From(shared.UI);
    ScreenWOF* wof = u != nullptr ? u->screenWOF : nullptr;
    if (wof == nullptr) {
        return;
    }
    wof->SetTitle("");
    ShowButton(wof->buttonSpin, false, false);
    ShowButton(wof->buttonSpinAgain, false, false);
    ShowButton(wof->buttonPlay, false, false);
    if (lockExit && wof->buttonExit != nullptr) {
        wof->buttonExit->SetInteractable(false);
    }
}

// The call holds this object, so Stop must drop it before the object goes away. Its handle also
// lets OnWOF_Spin ignore a second press during the delay.
void MenuWheel::SpinAfter(float seconds) {
    spinCall = engine::Tweens::DelayedCall(
        seconds, [this] { SpinTheWheeel(); }, true);
}

void MenuWheel::Stop() {
    spinCall.Kill();
}

void MenuWheel::ScreenHome_OnWOF() {
    UI* u = UI::From(shared.UI);
    if (u != nullptr && u->screenGarageHelp != nullptr) {
        u->screenGarageHelp->Hide(false);
    }
    crossPromo.DontShowCrossPromo();
    if (u != nullptr && u->screenHome != nullptr && u->screenHome->buttonWOF != nullptr) {
        u->screenHome->buttonWOF->StopIdleAnimation();
    }
    ScreenWOF* wof = u != nullptr ? u->screenWOF : nullptr;
    if (wof != nullptr) {
        wof->Show(false);
        // The actions must be in place before SpinTo below, or its immediate completion would go
        // unheard and leave the buttons hidden and the exit disabled.
        wof->SetActions([this] { OnWOF_Spin(); }, [this] { OnWOF_SpinAgain(); }, [this] { OnWOF_Play(); },
                        [this] { OnWOF_Exit(); }, [this] { OnWOF_SpinComplete(); });
        wof->SetTitle(SpinTitle());
        ShowButton(wof->buttonSpin, false, true);
        ShowButton(wof->buttonSpinAgain, false, true);
        ShowButton(wof->buttonPlay, false, true);
        if (wof->buttonExit != nullptr) {
            wof->buttonExit->SetInteractable(false);
        }
        // An immediate turn raises the spin-complete action at once, which brings up the right buttons.
        wof->SpinTo(shared.economy->WOFGetCurrentOption(), shared.economy->WOFGetCurrentSpins(), false);
    } else {
        // With no screen to report the stop, the completion is run by hand, so a coins outcome
        // still pending is paid.
        OnWOF_SpinComplete();
    }
    GA::Instance()->LogHomeScreenAction(GA::HomeScreenAction::TabWOF);
}

void MenuWheel::OnWOF_Spin() {
    if (spinCall.IsActive()) {
        return; // a spin is on its way; its buttons are already hidden
    }
    ShowSpinning(true);
    SpinAfter(0.3f);
}

void MenuWheel::SpinTheWheeel() {
    Economy& economy = *shared.economy;
    if (!economy.WOFAddSpin()) {
        return; // a spin is pending already
    }
    GA::Instance()->LogWOFSpin(economy.WOFGetCurrentSpins());
    ShowSpinning(false);
    const WOFOption option = economy.WOFGetCurrentOption();
    if (option == WOFOption::Level) {
        // Stored before the wheel turns, because OnWOF_SpinComplete reads it back for the title.
        economy.SetWOFPlayLevel(GetNextWOFLevel());
    }
    UI* u = UI::From(shared.UI);
    if (ScreenWOF* wof = u != nullptr ? u->screenWOF : nullptr) {
        wof->SpinTo(option, economy.WOFGetCurrentSpins(), true);
    } else {
        OnWOF_SpinComplete();
    }
}

int MenuWheel::GetNextWOFLevel() const {
    const std::vector<int> candidates = LevelCandidates(shared.economy->GetLastUnlockedLevel());
    // The size is passed as the upper bound, so the index relies on Range leaving that bound out.
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void MenuWheel::OnWOF_SpinComplete() {
    Economy& economy = *shared.economy;
    UI* u = UI::From(shared.UI);
    ScreenWOF* wof = u != nullptr ? u->screenWOF : nullptr;
    // Both tests are needed: the last option may still be coins after it was paid, and an
    // available spin then keeps a reopened wheel from paying it again.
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
            // AddCoins comes later, so the payout is added by hand here: 250 coins held animate to
            // 1250.
            u->displayCoins->SetValueAnimated(economy.GetCoins() + WOF_COINS, 1.0f);
        }
        // Must come before the view is worked out below: completing the spin makes the next one
        // available, so the wheel offers a spin and not play.
        economy.WOFCompleteSpin();
        economy.AddCoins(WOF_COINS);
        GA::Instance()->LogResource(GA::ResFlowType::Source, GA::ResCurrency::Coin, WOF_COINS, GA::ResItemType::collect,
                                    GA::ResItemId::wof);
    }
    const View view =
        ViewAfterSpin(economy.WOFIsSpinAvailable(), economy.WOFGetCurrentOption(), economy.GetWOFPlayLevel());
    // The payout above does not depend on the screen; only the buttons and the title do.
    if (wof == nullptr) {
        return;
    }
    // What is offered animates in; what is not leaves at once.
    ShowButton(wof->buttonSpin, view.spin, view.spinAgainAndPlay);
    ShowButton(wof->buttonSpinAgain, view.spinAgainAndPlay, view.spin);
    ShowButton(wof->buttonPlay, view.spinAgainAndPlay, view.spin);
    wof->SetTitle(view.title);
    // Lifts the lock set when the wheel was opened or a spin began.
    if (wof->buttonExit != nullptr) {
        wof->buttonExit->SetInteractable(true);
    }
}

void MenuWheel::OnWOF_SpinAgain() {
    rewarded.Request(shared, true, Dromel::AdPlacement::Spin_Again, [this] { OnRewardedSuccess_SpinAgain(); });
}

void MenuWheel::OnRewardedSuccess_SpinAgain() {
    Economy& economy = *shared.economy;
    // Read before the spin is completed, so the log names the outcome that was given up.
    const WOFOption skipped = economy.WOFGetCurrentOption();
    if (!economy.WOFCompleteSpin()) {
        return;
    }
    GA::Instance()->LogWOFSkip(skipped);
    ShowSpinning(true);
    // The old outcome is already cleared, which lets SpinTheWheeel record a new spin. If Stop
    // drops the call, no new spin is recorded and the old outcome stays cleared.
    SpinAfter(0.5f);
}

void MenuWheel::OnWOF_Play() {
    const std::optional<StateId> next = ModeOf(shared.economy->WOFGetCurrentOption());
    if (!next) {
        return;
    }
    if (!IsModePlayable(stateMachine, *next)) {
        // Nothing to play for this outcome yet: it is cleared so the next spin is free, as after a coins outcome.
        TellModeComingSoon(UI::From(shared.UI), "The wheel's outcome");
        // With the spin completed first, the call below pays nothing and just brings the spin
        // button back.
        shared.economy->WOFCompleteSpin();
        OnWOF_SpinComplete();
        return;
    }
    if (!starts.OpenSession(-1)) {
        return; // no session for the mode: the wheel stays up with its spin pending
    }
    // Set only once the session is open, so a refused start leaves the flag as it was.
    shared.isWOFgame = true;
    starts.ChangeToModeAfterFade(*next); // the spin stays pending until the mode's finish completes it
}

void MenuWheel::OnWOF_Exit() {
    UI* u = UI::From(shared.UI);
    if (u != nullptr && u->screenWOF != nullptr) {
        u->screenWOF->Hide(false);
    }
    home.SetupWOFIdle();
    crossPromo.CanShowCrossPromo(u);
}

} // namespace Vexa
