/*
 * Closes a race in a chain of callbacks: Create pauses the run, a delay follows, the economy
 * finishes the run, and only then is the result computed and the window shown. Claim and continue
 * both end in TakeReward, which sums the earnings in this object; Continue alone writes them to
 * the economy and then ends the mediator. The flags resultReady, rewardTaken and destroyed decide
 * which entry points may still act, and the shared alive flag cuts off callbacks that arrive after
 * the end. EndOnLeave takes a short cut through the same steps when the state is left early.
 */
#include "races/racing/MediatorGameFinishRaces.h"

#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereSoundController.h"
#include "ball/VexaTarget.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/SharedData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "flow/menu/MenuRewarded.h"
#include "flow/StateGameBase.h"
#include "races/ml/RacesRules.h"
#include "services/AdController.h"
#include "services/GameAnalyticsController.h"
#include "services/SessionManager.h"
#include "ui/CoinParticles.h"
#include "ui/CoinsDisplay.h"
#include "ui/Overlay.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"
#include "ui/screens/races/ScreenFinishRaces.h"

#include <algorithm>

namespace Vexa {

using Dromel::AdPlacement;
using GA = GameAnalyticsController;

// --- the result as a value ---

RacesFinishResult RacesFinishResult::Compute(int place, engine::Vector2 scoreMinMax, RacesResultRow player,
                                             std::vector<RacesResultRow> opponents) {
    RacesFinishResult r;
    // Band, coins, tickets, score and the player's row index all derive from the clamped place, so
    // a value outside 1 to SLOTS does not reach RacesRules.
    r.place = std::clamp(place, 1, RacesRules::SLOTS);
    r.band = RacesRules::RewardBand(r.place);
    r.rewardCoins = RacesRules::RewardCoins(r.place);
    r.rewardTickets = RacesRules::RewardTickets(r.place);
    r.score = RacesRules::RaceScore(r.place, scoreMinMax);
    for (RacesResultRow& row : opponents) {
        row.isPlayer = false;
    }
    // Stable, so opponents with equal times keep the order in which the caller passed them.
    std::stable_sort(opponents.begin(), opponents.end(),
                     [](const RacesResultRow& a, const RacesResultRow& b) { return a.time < b.time; });
    r.table = std::move(opponents);
    // The player's row stands at the place paid, so the marked row, its number and the reward agree even where an
    // unfinished opponent ahead on the course got a drawn time behind the player's.
    player.isPlayer = true;
    // Place 3 among eight opponents gives index 2, with two rows ahead of the player. The min
    // covers a short table: place 5 with two opponents gives min(4, 2) = 2, so the row is appended
    // instead of inserted past the end.
    const size_t at = std::min(static_cast<size_t>(r.place - 1), r.table.size());
    r.table.insert(r.table.begin() + static_cast<std::ptrdiff_t>(at), std::move(player));
    return r;
}

// A player time of 42.5 gives a draw between 43.5 and 142.5, so an unfinished opponent is shown at
// least a second behind the player.
float RacesFinishResult::DrawUnfinishedTime(float playerTime) {
    return engine::Random::Range(playerTime + 1.0f, playerTime + 100.0f);
}

// --- the flow ---

std::shared_ptr<MediatorGameFinishRaces> MediatorGameFinishRaces::Create(SharedData& s, int place,
                                                                         engine::Vector2 scoreMinMax,
                                                                         std::vector<engine::Ref<VexaTarget>> opponents,
                                                                         std::function<void()> onContinue) {
    auto m = std::make_shared<MediatorGameFinishRaces>();
    if (s.mediatorManager) {
        m->BaseMediator::Init(s.mediatorManager.get());
    }
    Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelFinish);
    m->shared = &s;
    m->levelID = s.economy ? s.economy->sessionLevelID : -1;
    m->raceFinishPlace = place;
    m->opponentsScoreMinMax = scoreMinMax;
    // The balls are held by reference, not owned; one destroyed before the result is computed
    // reads as null there and still gets a row.
    m->opponents = std::move(opponents);
    m->OnContinue = std::move(onContinue);
    if (UI* ui = StateGameBase::FindUI(s); ui != nullptr && ui->overlay != nullptr) {
        ui->overlay->SetColor({0, 0, 0, 0}); // only blocks input while the race closes
        ui->overlay->Show(nullptr);
    }
    // The callbacks carry a raw pointer and a weak flag instead of a shared_ptr, so a pending
    // callback does not keep the mediator alive. Each must test the flag before it touches the
    // pointer.
    std::weak_ptr<bool> guard = m->alive;
    MediatorGameFinishRaces* self = m.get();
    m->adToken =
        Dromel::AdController::Instance()->RewardedResultEvent.Add([self, guard](const Dromel::AdViewInfo& info) {
            if (!guard.expired()) {
                self->OnRewardedAdResult(info);
            }
        });
    if (s.economy) {
        s.economy->PauseRun(true, [self, guard](bool) {
            if (!guard.expired()) {
                self->OnEconomyRunPaused();
            }
        });
    } else {
        // Without an economy there is no pause to wait for, so the next step runs inside Create.
        m->OnEconomyRunPaused();
    }
    return m;
}

ScreenFinishRaces* MediatorGameFinishRaces::Screen() const {
    UI* ui = shared != nullptr ? StateGameBase::FindUI(*shared) : nullptr;
    return ui != nullptr ? ui->screenFinishRaces : nullptr;
}

void MediatorGameFinishRaces::OnEconomyRunPaused() {
    if (Gameplay* g = StateGameBase::FindGameplay()) {
        g->SetInteractable(false);
    }
    // StateGameRaces::Start raised the pitch to 1.1 for the run.
    SphereSoundController::pitchScale = 1.0f;
    if (SoundController* sound = StateGameBase::FindSoundController()) {
        sound->OnFinishReached();
    }
    std::weak_ptr<bool> guard = alive;
    // An opponent that finishes during this wait gets its time from
    // StateGameRaces::Model_OnAgentFinished; only those still racing after it get a drawn one.
    finishWait = engine::Tweens::DelayedCall(
        FINISH_WAIT,
        [this, guard] {
            if (!guard.expired()) {
                ContinueFinish();
            }
        },
        true);
}

void MediatorGameFinishRaces::ContinueFinish() {
    if (!shared->economy) {
        OnEconomyRunFinished();
        return;
    }
    std::weak_ptr<bool> guard = alive;
    shared->economy->FinishRun([this, guard] {
        if (!guard.expired()) {
            OnEconomyRunFinished();
        }
    });
}

void MediatorGameFinishRaces::OnEconomyRunFinished() {
    auto keep = shared_from_this(); // a build without the window commits and lets go inside this call
    Economy& e = *shared->economy;
    RacesResultRow player{e.GetPlayerName(), e.GetSelectedSphere(), e.GetGameTimeInSeconds(), true};
    std::vector<RacesResultRow> rows;
    // Row i takes its name and ball from entry i of the shared lists, so all three must be in the
    // same order. A list that is too short gives an empty name or the none model.
    for (size_t i = 0; i < opponents.size(); ++i) {
        VexaTarget* target = opponents[i].Get();
        RacesResultRow row;
        row.name = i < shared->opponentsNames.size() ? shared->opponentsNames[i] : std::string();
        row.sphere = i < shared->opponentsSpheres.size() ? shared->opponentsSpheres[i] : VexaSphereModels::none;
        if (target != nullptr) {
            // Negative means not finished: StateGameRaces sets -1 at the start line. The drawn
            // time is stored on the ball as well, so the ball and its row agree.
            if (target->inRaceFinishTime < 0.0f) {
                target->inRaceFinishTime = RacesFinishResult::DrawUnfinishedTime(player.time);
            }
            row.time = target->inRaceFinishTime;
        } else {
            row.time = RacesFinishResult::DrawUnfinishedTime(player.time);
        }
        rows.push_back(std::move(row));
    }
    result = RacesFinishResult::Compute(raceFinishPlace, opponentsScoreMinMax, std::move(player), std::move(rows));
    // Must be set before the window is looked up: without a window, ScreenFinish_OnContinue is
    // called below, and TakeReward does nothing while this is false.
    resultReady = true;

    // The race counts as played the moment its result stands, whatever the player does with the window.
    e.AddRacesScore(result.score);
    e.Save();
    if (auto* ga = GA::Instance()) {
        ga->LogRacesScore(result.place);
        ga->LogRacesCount(e.GetTotalRacesPlayed());
        ga->LogRacesInteraction(GA::RacesInteraction::RaceFinish, e.GetLastUnlockedLevel());
    }

    UI* ui = StateGameBase::FindUI(*shared);
    if (ui != nullptr) {
        if (ui->displayKeys != nullptr) {
            ui->displayKeys->Show(false);
            ui->displayKeys->SetNumberOfStars(e.GetKeys());
        }
        if (ui->displayCoins != nullptr) {
            ui->displayCoins->Show(false);
        }
        ui->SetActiveDisplayRVTickets(true, e.GetRVTickets(), false);
    }
    ScreenFinishRaces* screen = Screen();
    if (screen == nullptr) {
        ScreenFinish_OnContinue(); // no window in this build: the plain reward, at once
        return;
    }
    std::vector<std::string> names;
    std::vector<VexaSphereModels> spheres;
    for (const RacesResultRow& row : result.table) {
        names.push_back(row.name);
        spheres.push_back(row.sphere);
    }
    screen->Show(false);
    screen->SetActions([this] { ScreenFinish_OnClaim(); }, [this] { ScreenFinish_OnContinue(); });
    // The window takes the player's row as a zero-based index, so place 1 is row 0, the same index
    // Compute used for the insertion.
    screen->SetDetails(names, spheres, result.place - 1, result.rewardCoins, result.rewardTickets,
                       result.rewardMultiplier, EconomySettings::racesRewardsCoins,
                       EconomySettings::racesRewardsTickets);
    // The invisible overlay has blocked input since Create; it goes only now that the window's
    // buttons have their actions.
    if (ui != nullptr && ui->overlay != nullptr) {
        ui->overlay->Hide();
    }
}

// Tries a ticket first and asks for an ad only when none was spent. Neither path pays here: the
// reward comes through the ticket's callback or through OnRewardedAdResult, so the player can
// still press continue while an ad is pending.
void MediatorGameFinishRaces::ScreenFinish_OnClaim() {
    if (!resultReady || rewardTaken) {
        return;
    }
    std::weak_ptr<bool> guard = alive;
    if (MenuRewarded::TrySpendRVTicket(*shared, [this, guard] {
            if (!guard.expired()) {
                OnRewardedSuccess_EarningsMultiplier();
            }
        })) {
        return;
    }
    MenuRewarded::RequestAd(AdPlacement::Level_Complete, currentAdPlacement, waitingForEarningsMultiplier);
}

void MediatorGameFinishRaces::OnRewardedAdResult(const Dromel::AdViewInfo& info) {
    // Applies to a closed ad whether or not it earned the reward, so the status Create set is in
    // force again while the window is still open.
    if (Dromel::AdController::RewardedAdResultClosed(info.result)) {
        Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelFinish);
    }
    // The event reports rewarded ads in general, so a result counts only while this flow's own
    // placement is the pending one.
    if (currentAdPlacement == AdPlacement::Level_Complete &&
        MenuRewarded::CheckRewardedSuccess(info, AdPlacement::Level_Complete, currentAdPlacement,
                                           waitingForEarningsMultiplier)) {
        OnRewardedSuccess_EarningsMultiplier();
    }
}

void MediatorGameFinishRaces::OnRewardedSuccess_EarningsMultiplier() {
    TakeReward(result.rewardMultiplier, true);
}

void MediatorGameFinishRaces::ScreenFinish_OnContinue() {
    waitingForEarningsMultiplier = false; // a late ad reward is ignored
    TakeReward(1, false);
}

void MediatorGameFinishRaces::TakeReward(int multiplier, bool big) {
    // Claim, a late ad result and continue can all arrive here. The first one sets rewardTaken
    // before any animation starts, and the others then return without adding anything.
    if (!resultReady || rewardTaken || destroyed) {
        return;
    }
    rewardTaken = true;
    // With rewardCoins at 50, a doubled reward adds 100 to earnedCoinsRewarded and a plain one
    // adds 50 to earnedCoinsCollect. The two sums stay apart because Continue logs them as
    // different sources.
    const int coins = result.rewardCoins * multiplier;
    (big ? earnedCoinsRewarded : earnedCoinsCollect) += coins;
    earnedCoins += coins;
    // Tickets are not multiplied; the doubled reward gives the same number as the plain one.
    earnedTickets += result.rewardTickets;
    ScreenFinishRaces* screen = Screen();
    if (screen == nullptr) {
        Continue();
        return;
    }
    screen->HideButtons();
    UI* ui = StateGameBase::FindUI(*shared);
    if (ui != nullptr && ui->overlay != nullptr) {
        ui->overlay->SetColor({0, 0, 0, 0});
        ui->overlay->Show(nullptr);
    }
    // For the display only: the economy gets the coins in Continue, so the counter has to run to
    // the sum of both. With 120 owned and 100 earned it runs to 220.
    const int target = shared->economy->GetCoins() + earnedCoins;
    std::weak_ptr<bool> guard = alive;
    finishScreenSequence.Kill();
    finishScreenSequence = engine::Tweens::CreateSequence();
    // The big version lasts 0.5 + 1.2 = 1.7 seconds and the small one 0.3 + 1.0 = 1.3. The second
    // interval is never shorter than the counter's one-second animation, so the window does not
    // close before the count ends.
    finishScreenSequence.AppendInterval(big ? 0.5f : 0.3f);
    finishScreenSequence.AppendCallback([this, guard, big, target] {
        if (guard.expired()) {
            return;
        }
        if (UI* u = StateGameBase::FindUI(*shared)) {
            if (CoinParticles* particles = big ? u->coinParticlesBig : u->coinParticlesSmall) {
                particles->Show(1.0f, false);
            }
            if (u->displayCoins != nullptr) {
                u->displayCoins->SetValueAnimated(target, 1.0f);
            }
        }
    });
    finishScreenSequence.AppendInterval(big ? 1.2f : 1.0f);
    finishScreenSequence.AppendCallback([this, guard] {
        if (!guard.expired()) {
            ScreenFinishOver();
        }
    });
    // Unscaled time keeps the sequence running whatever the game's time scale is.
    finishScreenSequence.SetUpdate(engine::UpdateType::Unscaled);
}

void MediatorGameFinishRaces::ScreenFinishOver() {
    if (UI* ui = StateGameBase::FindUI(*shared); ui != nullptr && ui->overlay != nullptr) {
        ui->overlay->Hide();
    }
    if (ScreenFinishRaces* screen = Screen()) {
        screen->Hide(false);
    }
    Continue();
}

// The one place where the earnings reach the economy. It is reached after the animation, directly
// when there is no window, or from EndOnLeave, and the destroyed flag turns a second call away.
void MediatorGameFinishRaces::Continue() {
    if (destroyed) {
        return;
    }
    Economy& e = *shared->economy;
    e.AddCoins(earnedCoins);
    if (earnedTickets > 0) {
        e.AddTickets(earnedTickets, EconomySettings::GetMaxTickets());
    }
    e.Save();
    if (UI* ui = StateGameBase::FindUI(*shared); ui != nullptr && ui->displayCoins != nullptr) {
        // A duration of zero puts the counter on the economy's real total, also when the animation
        // was skipped or cut short.
        ui->displayCoins->SetValueAnimated(e.GetCoins(), 0.0f);
    }
    if (auto* ga = GA::Instance()) {
        if (earnedCoinsRewarded > 0) {
            ga->LogResource(GA::ResFlowType::Source, GA::ResCurrency::Coin, earnedCoinsRewarded,
                            GA::ResItemType::rewardedAd, GA::ResItemId::levelFinish);
        }
        if (earnedCoinsCollect > 0) {
            ga->LogResource(GA::ResFlowType::Source, GA::ResCurrency::Coin, earnedCoinsCollect,
                            GA::ResItemType::collect, GA::ResItemId::levelFinish);
        }
    }
    auto keep = shared_from_this(); // the continuation leaves the mode; stay alive until it returns
    // Moved out and cleared before the call because it can leave the races state, whose OnExit
    // calls EndOnLeave on this same mediator. By then destroyed is set, so nothing is paid or
    // continued twice.
    std::function<void()> next = std::move(OnContinue);
    OnContinue = nullptr;
    DestroyMediator();
    if (next) {
        next();
    }
}

void MediatorGameFinishRaces::EndOnLeave() {
    if (destroyed) {
        return;
    }
    auto keep = shared_from_this();
    OnContinue = nullptr; // the state is leaving already
    // Before the result stands there is nothing to pay and the flow just ends. A reward on offer
    // is added here without the multiplier; one already taken was summed by TakeReward and only
    // needs the saving in Continue.
    if (resultReady && !rewardTaken) {
        rewardTaken = true;
        earnedCoinsCollect += result.rewardCoins;
        earnedCoins += result.rewardCoins;
        earnedTickets += result.rewardTickets;
    }
    if (rewardTaken) {
        // A sequence left running would reach ScreenFinishOver and work on a window that is
        // already closed.
        finishScreenSequence.Kill();
        if (ScreenFinishRaces* screen = Screen()) {
            screen->Hide(true);
        }
        if (UI* ui = StateGameBase::FindUI(*shared); ui != nullptr && ui->overlay != nullptr) {
            ui->overlay->Hide();
        }
        Continue(); // adds, saves and ends the flow
        return;
    }
    DestroyMediator();
}

void MediatorGameFinishRaces::OnDestroyMediator() {
    destroyed = true;
    if (auto* ads = Dromel::AdController::ExistingInstance()) {
        ads->RewardedResultEvent.Remove(adToken);
    }
    finishWait.Kill();
    finishScreenSequence.Kill();
    *alive = false;
    // The callbacks test whether their weak pointer has expired, not the bool behind it, so
    // releasing the old flag is what silences them. The object itself may live on for a while
    // through a caller's keep pointer.
    alive = std::make_shared<bool>(false);
}

} // namespace Vexa
