/*
 * Offers the player a choice of game modes and passes the pick, or the refusal, to the caller.
 * Init draws the options from GameModesManager, deals them as cards and subscribes to ad results.
 * A pick goes through ContinueSelect, directly or, for the super bonus, after a reward; dealing
 * again replaces the cards in the same window. The finished flag closes the exchange, so one of
 * the two continuations runs at most once.
 */
#include "flow/menu/MediatorPickGame.h"

#include "core/SharedData.h"
#include "flow/menu/MenuRewarded.h"
#include "flow/PlayableModes.h"
#include "services/AdController.h"
#include "services/GameAnalyticsController.h"
#include "services/SessionManager.h"
#include "ui/UI.h"
#include "ui/screens/menu/ScreenPickGame.h"

namespace Vexa {

using Dromel::AdPlacement;
using GA = GameAnalyticsController;

namespace {

ScreenPickGame* Screen(SharedData* shared) {
    UI* ui = shared != nullptr ? UI::From(shared->UI) : nullptr;
    return ui != nullptr ? ui->screenPickGame : nullptr;
}

} // namespace

MediatorPickGame* MediatorPickGame::Create(SharedData& shared, std::function<void(GameMode)> OnPlay,
                                           std::function<void()> OnContinue, std::function<bool(GameMode)> isPlayable) {
    auto mediator = std::make_shared<MediatorPickGame>();
    // Must be set before Init, which already uses it to draw the first options.
    mediator->isPlayable = std::move(isPlayable);
    mediator->Init(shared, std::move(OnPlay), std::move(OnContinue));
    return mediator.get();
}

void MediatorPickGame::Init(SharedData& sharedData, std::function<void(GameMode)> onPlay,
                            std::function<void()> onContinue) {
    BaseMediator::Init(sharedData.mediatorManager.get());
    shared = &sharedData;
    OnPlay = std::move(onPlay);
    OnContinue = std::move(onContinue);
    gameModesManager = GameModesManager::instance();
    // The flag describes the offer about to be drawn, so it is read first.
    isHardcodedOptions = gameModesManager->NextIsHardcodedOptions();
    currentOptions = gameModesManager->GetNewOptions(isPlayable);
    if (ScreenPickGame* screen = Screen(shared)) {
        screen->Show(false);
        screen->SetActions([this](GameMode mode) { ScreenPickGame_OnSelect(mode); },
                           [this] { ScreenPickGame_OnContinue(); }, [this] { ScreenPickGame_OnRefresh(); });
        screen->DealCards(currentOptions);
    }
    GA::Instance()->LogPickAGameAction(GA::PickAGameAction::OpenWindow, "");
    adToken = Dromel::AdController::Instance()->RewardedResultEvent.Add(
        [this](const Dromel::AdViewInfo& info) { OnRewardedAdResult(info); });
    adBound = true;
}

void MediatorPickGame::ScreenPickGame_OnSelect(GameMode gameMode) {
    if (finished) {
        return;
    }
    // Checked before anything is recorded, so a refused pick leaves the selection, the analytics
    // and the mode weights as they were.
    if (isPlayable && !isPlayable(gameMode)) {
        TellModeComingSoon(shared != nullptr ? UI::From(shared->UI) : nullptr, GameModesManager::Name(gameMode));
        return;
    }
    selectedOption = gameMode;
    GA::Instance()->LogPickAGameAction(GA::PickAGameAction::Select, GameModesManager::Name(gameMode));
    // A pick from an offer that was not hardcoded is logged twice, as Select and as SelectMore; a
    // hardcoded one only as Select.
    if (!isHardcodedOptions) {
        GA::Instance()->LogPickAGameAction(GA::PickAGameAction::SelectMore, GameModesManager::Name(gameMode));
    }
    gameModesManager->OnSelectOption(gameMode);
    // The window stays up and finished stays false until the reward succeeds, so the player can
    // still choose another card or leave.
    if (gameMode == GameMode::SuperBonus) {
        MenuRewarded::Request(*shared, true, AdPlacement::Super_Bonus_Level, currentAdPlacement, waitingForSuperBonus,
                              [this] { OnRewardedSuccess_SelectSuperBonus(); });
        return;
    }
    ContinueSelect();
}

void MediatorPickGame::OnRewardedSuccess_SelectSuperBonus() {
    ContinueSelect();
}

// The common end of every accepted pick. Setting finished first makes a second reward result or a
// late click harmless, and the caller's function runs only after the window is hidden and the
// mediator removed.
void MediatorPickGame::ContinueSelect() {
    if (finished || destroyed) {
        return;
    }
    finished = true;
    if (ScreenPickGame* screen = Screen(shared)) {
        screen->Hide(false);
    }
    // DestroyMediator may release this object: keep what the continuation needs.
    std::function<void(GameMode)> play = std::move(OnPlay);
    const GameMode mode = selectedOption;
    DestroyMediator();
    if (play) {
        play(mode);
    }
}

// The way out without playing. It follows the same order as ContinueSelect, but tells the manager
// that the offer was skipped and runs OnContinue in place of OnPlay.
void MediatorPickGame::ScreenPickGame_OnContinue() {
    if (finished) {
        return;
    }
    finished = true;
    GA::Instance()->LogPickAGameAction(GA::PickAGameAction::Quit, "");
    gameModesManager->OnSkipOptions();
    if (ScreenPickGame* screen = Screen(shared)) {
        screen->Hide(false);
    }
    std::function<void()> next = std::move(OnContinue);
    DestroyMediator();
    if (next) {
        next();
    }
}

// Leaves finished unset, since the window stays open and the player may deal again more than once.
void MediatorPickGame::ScreenPickGame_OnRefresh() {
    if (finished) {
        return;
    }
    MenuRewarded::Request(*shared, true, AdPlacement::Deal_Again, currentAdPlacement, waitingForDealAgain,
                          [this] { OnRewardedSuccess_DealAgain(); });
}

// Closes the old offer, then reads the flag, then draws, in the order Init relies on. The button
// actions set in Init stay in force, so only the cards are dealt anew.
void MediatorPickGame::OnRewardedSuccess_DealAgain() {
    if (finished || destroyed) {
        return;
    }
    GA::Instance()->LogPickAGameAction(GA::PickAGameAction::Refresh, "");
    gameModesManager->OnSkipOptions(); // the old cards count as passed by
    isHardcodedOptions = gameModesManager->NextIsHardcodedOptions();
    currentOptions = gameModesManager->GetNewOptions(isPlayable);
    if (ScreenPickGame* screen = Screen(shared)) {
        screen->DealCards(currentOptions);
    }
}

void MediatorPickGame::OnRewardedAdResult(const Dromel::AdViewInfo& info) {
    // Done before the placement is examined, so the session status returns to LevelFinish on a
    // closing ad even when it earned no reward.
    if (MenuRewarded::IsClosing(info)) {
        Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelFinish);
    }
    // Both offers share currentAdPlacement but have their own waiting flags. The else keeps one
    // result from both dealing new cards and accepting a pick.
    if (MenuRewarded::CheckRewardedSuccess(info, AdPlacement::Deal_Again, currentAdPlacement, waitingForDealAgain)) {
        OnRewardedSuccess_DealAgain();
    } else if (MenuRewarded::CheckRewardedSuccess(info, AdPlacement::Super_Bonus_Level, currentAdPlacement,
                                                  waitingForSuperBonus)) {
        ContinueSelect();
    }
}

// Only detaches from the ads and the window. The continuations are run by ContinueSelect and
// ScreenPickGame_OnContinue, so a removal that starts elsewhere calls neither.
void MediatorPickGame::OnDestroyMediator() {
    if (adBound) {
        adBound = false;
        if (Dromel::AdController* ads = Dromel::AdController::ExistingInstance()) {
            ads->RewardedResultEvent.Remove(adToken);
        }
    }
    if (ScreenPickGame* screen = Screen(shared)) {
        screen->SetActions(nullptr, nullptr, nullptr);
    }
    BaseMediator::OnDestroyMediator();
}

} // namespace Vexa
