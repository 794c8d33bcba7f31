/*
 * Drives the end of a run as a chain of callbacks: a factory starts the pause, the pause report
 * starts a timed wait, the finished run computes the offer, and player choices then lead from
 * screen to screen until Continue. The finish kinds share this one class, and their differences
 * are branches on kind rather than overrides. The offer sits in rewards and the gains in commit,
 * and the economy's coins and level counters stay as they were until Continue applies them.
 * Callbacks that may arrive late hold a weak pointer to alive and do nothing once the mediator is
 * destroyed.
 */
#include "flow/finish/MediatorGameFinish.h"

#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereSoundController.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/SharedData.h"
#include "engine/core/Random.h"
#include "flow/GameModesManager.h"
#include "flow/menu/MenuRewarded.h"
#include "flow/run/RunScene.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "services/AdController.h"
#include "services/AnalyticsController.h"
#include "services/GameAnalyticsController.h"
#include "services/HadrelController.h"
#include "services/SessionManager.h"

#include <algorithm>
#include <stdexcept>

namespace Vexa {

using Dromel::AdPlacement;

std::shared_ptr<MediatorGameFinish> MediatorGameFinish::Create(SharedData& shared,
                                                               std::shared_ptr<FinishScreens> screens, int coins,
                                                               int keys, std::function<void()> onContinue) {
    // The kind passed here selects the behaviour; the class type adds little more than its name. A
    // new factory must pass a kind that the branches below know.
    return Start<MediatorGameFinish>(FinishKind::Career, shared, std::move(screens), coins, keys,
                                     std::move(onContinue));
}

std::shared_ptr<MediatorGameFinishCL> MediatorGameFinishCL::Create(SharedData& shared,
                                                                   std::shared_ptr<FinishScreens> screens, int coins,
                                                                   int keys, std::function<void()> onContinue) {
    return Start<MediatorGameFinishCL>(FinishKind::Challenge, shared, std::move(screens), coins, keys,
                                       std::move(onContinue));
}

std::shared_ptr<MediatorGameFinishSBL> MediatorGameFinishSBL::Create(SharedData& shared,
                                                                     std::shared_ptr<FinishScreens> screens, int coins,
                                                                     int keys, std::function<void()> onContinue) {
    return Start<MediatorGameFinishSBL>(FinishKind::SuperBonus, shared, std::move(screens), coins, keys,
                                        std::move(onContinue));
}

std::shared_ptr<MediatorGameFinishSL> MediatorGameFinishSL::Create(SharedData& shared,
                                                                   std::shared_ptr<FinishScreens> screens, int coins,
                                                                   int keys, std::function<void()> onContinue) {
    return Start<MediatorGameFinishSL>(FinishKind::SingleLevel, shared, std::move(screens), coins, keys,
                                       std::move(onContinue));
}

// The result modes keep their result before the run's pause reports back: the mediator reads it only then.
std::shared_ptr<MediatorGameFinishRL> MediatorGameFinishRL::Create(SharedData& shared,
                                                                   std::shared_ptr<FinishScreens> screens, int place,
                                                                   std::function<void()> onContinue) {
    auto mediator =
        Start<MediatorGameFinishRL>(FinishKind::RaceLevel, shared, std::move(screens), 0, 0, std::move(onContinue));
    // Init does not read the place. ComputeRewards picks it up after the finish wait, so setting
    // it once Start has returned is early enough.
    mediator->raceFinishPlace = place;
    return mediator;
}

std::shared_ptr<MediatorGameFinishBanana> MediatorGameFinishBanana::Create(SharedData& shared,
                                                                           std::shared_ptr<FinishScreens> screens,
                                                                           int bananas,
                                                                           std::function<void()> onContinue) {
    auto mediator =
        Start<MediatorGameFinishBanana>(FinishKind::Banana, shared, std::move(screens), 0, 0, std::move(onContinue));
    mediator->bananaCount = bananas;
    return mediator;
}

std::shared_ptr<MediatorGameFinishPortals>
MediatorGameFinishPortals::Create(SharedData& shared, std::shared_ptr<FinishScreens> screens, int portalsFinish,
                                  int portalsTotal, float screenDelay, std::function<void()> onContinue) {
    auto mediator = Start<MediatorGameFinishPortals>(FinishKind::PortalRun, shared, std::move(screens), 0, 0,
                                                     std::move(onContinue));
    // Both portal numbers stay zero until this point and are copied into the reward inputs by
    // ComputeRewards.
    mediator->portalsFinish = portalsFinish;
    mediator->portalsTotal = portalsTotal;
    // The wait is read when the pause reports, so this value counts only if that report comes
    // after Create has set it.
    mediator->screenFinishDelay = screenDelay; // after Init, which sets the kind's own wait
    return mediator;
}

// Records what the run left behind, then asks the economy to pause; the rest of the flow hangs on
// that request's callback. Without an economy no pause is requested and no screen follows, so the
// later steps can use the economy without checking it.
void MediatorGameFinish::Init(FinishKind finishKind, SharedData& s, std::shared_ptr<FinishScreens> finishScreens,
                              int coins, int keys, std::function<void()> onContinue) {
    // Checked before anything is registered, paused or subscribed, so a rejected creation leaves
    // nothing to undo.
    if (!finishScreens) {
        throw std::logic_error("[MediatorGameFinish] A finish needs the screens it drives");
    }
    if (s.mediatorManager) {
        BaseMediator::Init(s.mediatorManager.get());
    }
    kind = finishKind;
    screens = std::move(finishScreens);
    Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelFinish);
    shared = &s;
    OnContinue = std::move(onContinue);
    runCollectedCoins = coins;
    runCollectedKeys = keys;
    screenFinishDelay = kind == FinishKind::SuperBonus ? FINISH_WAIT_SUPER_BONUS
                        : kind == FinishKind::Banana   ? FINISH_WAIT_BANANA
                                                       : FINISH_WAIT;
    if (kind == FinishKind::Career) {
        s.ResetResumeGameData();
        LevelManager* manager = RunScene::FindLevelManager(s);
        Level* level = manager != nullptr ? manager->currentLevel() : nullptr;
        // Falls back in steps: the loaded level's id, then the manager's stored current id when no
        // level is loaded, then 0 when there is no manager either.
        levelID = level != nullptr ? level->id : (manager != nullptr ? manager->currentLevelID : 0);
    } else {
        levelID = s.economy ? s.economy->sessionLevelID : -1; // a side mode's session is level -1
    }
    // Taken now, before the run is finished, and kept for ComputeRewards, so the offer rests on
    // the inventory as it was when the finish began.
    inventoryValue = s.economy ? s.economy->GetAllInventorySpheresValue() : 0;
    screens->ShowBlocker();
    // The guard watches the lifetime of the flag, not its value: callbacks test expired(), which
    // turns true when the mediator dies or OnDestroyMediator replaces the flag.
    std::weak_ptr<bool> guard = alive;
    if (s.economy) {
        s.economy->PauseRun(true, [this, guard](bool paused) {
            if (!guard.expired()) {
                OnEconomyRunPaused(paused);
            }
        });
    }
    // This handler captures the mediator without a guard. The token must therefore be kept until
    // OnDestroyMediator removes the subscription.
    adToken = Dromel::AdController::Instance()->RewardedResultEvent.Add(
        [this](const Dromel::AdViewInfo& info) { OnRewardedAdResult(info); });
}

// Runs an action after a wait that belongs to this mediator. The tween is stored so that
// destruction can kill it, and the guard covers a call that still gets through.
void MediatorGameFinish::After(float seconds, std::function<void()> action) {
    std::weak_ptr<bool> guard = alive;
    pending.push_back(engine::Tweens::DelayedCall(
        seconds,
        [guard, action = std::move(action)] {
            if (!guard.expired()) {
                action();
            }
        },
        true));
}

// Quiets the run and starts the wait before the economy closes it. The ball and the sound
// controller may each be missing, and the finish goes on without them.
void MediatorGameFinish::OnEconomyRunPaused(bool) {
    if (Gameplay* g = RunScene::FindGameplay()) {
        g->SetInteractable(false);
    }
    // The scale is static, so a value left by the run would otherwise stay in force after it.
    SphereSoundController::pitchScale = 1.0f;
    if (SoundController* sound = RunScene::FindSoundController()) {
        sound->OnFinishReached();
    }
    After(screenFinishDelay, [this] { ContinueFinish(); });
}

void MediatorGameFinish::ContinueFinish() {
    std::weak_ptr<bool> guard = alive;
    // The economy may answer after the mediator has been destroyed, hence the guard around the
    // answer.
    shared->economy->FinishRun([this, guard] {
        if (!guard.expired()) {
            OnEconomyRunFinished();
        }
    });
}

// Collects one snapshot of the run and the stored record, then has it turned into the offer.
// Inputs that a kind does not use keep their defaults.
void MediatorGameFinish::ComputeRewards() {
    Economy& e = *shared->economy;
    // Read in this order: the draws come from one random sequence.
    FinishInputs in;
    in.kind = kind;
    in.levelID = levelID;
    in.runCollectedCoins = runCollectedCoins;
    in.runCollectedKeys = runCollectedKeys;
    in.storedKeys = e.GetKeys();
    in.lastUnlockedLevel = e.GetLastUnlockedLevel();
    in.inventoryValue = inventoryValue;
    in.giftProgressPercent = e.GetGiftProgressPercent();
    in.giftOpenCount = e.GetGiftOpenCount();
    in.lives = e.GetLives();
    // Only a finish with chests draws their best prize, and only the career's draws its gift: a finish that drew
    // for what it never shows would shift every later draw of a seeded run.
    if (FinishRewards::UsesKeys(kind)) {
        in.bestRewardSphere = shared->GetNextRewardSphere(VexaSphereModels::none);
        in.bestRewardCoins = FinishChests::Draw(EconomySettings::chestCoinsBest);
        in.bestRewardDraw = engine::Random::Range(4, 9);
    }
    if (kind == FinishKind::Career) {
        // The gift draw takes the chests' best sphere as its argument, so that sphere has to be
        // drawn first.
        in.giftSphere = shared->GetNextRewardSphere(in.bestRewardSphere);
    }
    in.raceFinishPlace = raceFinishPlace;
    in.bananaCount = bananaCount;
    in.portalsFinish = portalsFinish;
    in.portalsTotal = portalsTotal;
    rewards = FinishRewards::Compute(in);
    // Starts the chest count afresh together with the new offer, since the two are used as a pair
    // when chests are opened.
    chests = FinishChests{};
}

// Computes the offer and opens the first screen: chests with a full set of keys, otherwise the
// finish window. With no screens to show, the whole flow down to Continue can run inside this
// call.
void MediatorGameFinish::OnEconomyRunFinished() {
    auto self = shared_from_this(); // screens without a finish window commit and let go inside this call
    ComputeRewards();
    // Must be set before a screen is tried. A finish without a window reaches Continue inside the
    // calls below, and Continue returns at once while this is false, so the reward would not be
    // committed.
    rewardsReady = true;
    if (rewards.keysCount == FinishRewards::MAX_KEYS) {
        // Marked on entering the chests branch rather than on opening a chest, so the keys count
        // as spent even if the player opens none.
        commit.consumedKeys = true;
        ShowGiftsScreen();
    } else {
        ShowFinishScreen();
    }
    // True when the flow has already run through Continue. The counters read by the level log may
    // have moved by then, so logging now could report the following level.
    if (destroyed) {
        return;
    }
    screens->HideLevelCoins();
    LogLevelFinish();
    if (kind == FinishKind::Career && shared->hadrelController) {
        HadrelController::NotifyLevelCompleted(levelID, nullptr);
    }
}

void MediatorGameFinish::LogLevelFinish() {
    auto* ga = GameAnalyticsController::Instance();
    if (ga == nullptr) {
        return;
    }
    // The side modes log the counter of the level just played, read before the commit raises it.
    Economy& e = *shared->economy;
    const float time = e.GetGameTimeInSeconds();
    switch (kind) {
    case FinishKind::Career:
        ga->LogLevelFinish(levelID, "Normal", time);
        break;
    case FinishKind::Challenge:
        // The stored counter is the last finished level, so one is added for the level just
        // played: a stored 4 is logged as 5. The wheel level below is logged without this step
        // because its getter gives the played level itself.
        ga->LogLevelFinish(e.GetLastChallengeLevel() + 1, "Challenge", time);
        break;
    case FinishKind::SuperBonus:
        ga->LogLevelFinish(e.GetLastSuperBonusLevel() + 1, "SBL", time);
        break;
    case FinishKind::SingleLevel:
        ga->LogLevelFinish(e.GetWOFPlayLevel(), "WOFlevel", time);
        break;
    case FinishKind::RaceLevel:
        ga->LogLevelFinish(e.GetLastRaceLevel() + 1, "Race", time);
        ga->LogGameModeScore(GameModesManager::Name(GameMode::Race), raceFinishPlace);
        break;
    case FinishKind::Banana:
        ga->LogLevelFinish(e.GetLastBananaLevel() + 1, "Banana", time);
        ga->LogGameModeScore(GameModesManager::Name(GameMode::BananaFrenzy), bananaCount);
        break;
    case FinishKind::PortalRun:
        ga->LogLevelFinish(e.GetLastPortalRunLevel() + 1, "PortalRun", time);
        ga->LogGameModeScore(GameModesManager::Name(GameMode::PortalRun), portalsFinish);
        break;
    }
}

// The balance the player will have after the commit: 500 stored coins and 120 gathered give 620.
// This holds only before the commit is applied; afterwards the gathered coins would be counted
// twice, so Continue shows the stored balance instead.
int MediatorGameFinish::CoinsTarget() const {
    return shared->economy->GetCoins() + commit.earnedCoins;
}

void MediatorGameFinish::ShowGiftsScreen() {
    Economy& e = *shared->economy;
    screens->ShowCoinCounters(e.GetRVTickets());
    const ChestsActions actions{[this] { ScreenGifts_OnReward(); }, [this] { ScreenGifts_OnNoThanks(); },
                                [this](int index) { ScreenGifts_OnGift(index); }};
    if (!screens->ShowChests(actions, rewards.keysCount, rewards.rewardLives, e.GetSelectedSphere())) {
        ShowFinishScreen(); // no chests screen: the keys are still used up at the commit
        return;
    }
    // The blocker goes only once the chests are known to be up. On the early return above,
    // ShowFinishScreen decides when input opens again.
    screens->HideBlocker();
    screens->ShowChestsBestPrize(rewards.chestsBestRewardSphere, rewards.chestsBestRewardCoins);
    if (auto* ga = GameAnalyticsController::Instance(); ga != nullptr && kind == FinishKind::Career) {
        ga->LogChestsScreenAction(GameAnalyticsController::ChestsScreenAction::ShowScreen);
    }
}

// Opens one chest for one key. The index tells the screen which chest to animate; the prize comes
// from the chest counter and the offer, so it does not depend on the chest tapped.
void MediatorGameFinish::ScreenGifts_OnGift(int index) {
    if (!chests.CanOpen(rewards)) {
        return; // a chest tap without a key (or after all nine) opens nothing
    }
    // Has to come before the screen updates, because the coin target and the key count shown below
    // are read from the commit and the offer it is given.
    const ChestOpening chest = chests.Open(rewards, commit);
    if (chest.sphere != VexaSphereModels::none) {
        screens->OpenChestSphere(index, chest.sphere);
        if (auto* a = AnalyticsController::Instance()) {
            a->LogSphereAquired(chest.sphere, shared->economy->GetLastUnlockedLevel(),
                                AnalyticsController::SphereAquiredSource::Gift);
        }
    } else {
        screens->OpenChestCoins(index, chest.coins, chest.special || chest.bestPrize);
        screens->CountCoinsTo(CoinsTarget(), chest.stepDelay);
    }
    if (chest.bestPrize) {
        After(FinishChests::LONG_STEP, [this] { screens->SetChestsBestPrizeCollected(); });
    }
    screens->SetChestsKeys(rewards.keysCount);
    // When the last key opens the last chest, both conditions hold. Testing for all open first
    // leaves the screen instead of offering more keys with nothing left to open.
    if (chests.AllOpen()) {
        After(chest.stepDelay + 0.5f, [this] { ScreenGifts_Continue(); });
    } else if (rewards.keysCount == 0) {
        // The buttons wait for the opening to play out, so the refill offer does not cover the
        // last prize.
        After(chest.stepDelay, [this] { screens->ShowChestsButtons(true); });
    }
}

void MediatorGameFinish::ScreenGifts_OnReward() {
    RequestReward(AdPlacement::Get_Keys_RV, &waitingForRefillKeys, &MediatorGameFinish::OnRewardedSuccess_RefillKeys);
}

// Works from the refills counted so far: 0 gives the first pair of actions, 1 the second, and from
// 2 on nothing is logged.
void MediatorGameFinish::LogChestsScreenAction(bool leaving) const {
    using Action = GameAnalyticsController::ChestsScreenAction;
    auto* ga = GameAnalyticsController::Instance();
    if (ga == nullptr || kind != FinishKind::Career || refillKeysCount > 1) {
        return;
    }
    const bool first = refillKeysCount == 0;
    if (leaving) {
        ga->LogChestsScreenAction(first ? Action::NoThanks1 : Action::NoThanks2);
    } else {
        ga->LogChestsScreenAction(first ? Action::GetKeys1 : Action::GetKeys2);
    }
}

void MediatorGameFinish::OnRewardedSuccess_RefillKeys() {
    // Logged before the count goes up. The first refill is seen with a count of 0 and logs
    // GetKeys1; raising the count first would log it as GetKeys2.
    LogChestsScreenAction(false);
    if (kind == FinishKind::Career) {
        ++refillKeysCount;
    }
    // Refills the offer first, so that the key display and the next refill offer below read the
    // new values.
    commit.RefillKeys(rewards);
    screens->ShowChestsButtons(false);
    screens->SetChestsKeys(rewards.keysCount);
    screens->SetChestsRefillOffer(rewards.rewardLives, shared->economy->GetSelectedSphere());
}

void MediatorGameFinish::ScreenGifts_OnNoThanks() {
    LogChestsScreenAction(true);
    ScreenGifts_Continue();
}

void MediatorGameFinish::ScreenGifts_Continue() {
    // Drops the wait for a keys video, as the chests it would refill are about to close.
    waitingForRefillKeys = false;
    screens->HideChests();
    ShowFinishScreen();
}

FinishWindowDetails MediatorGameFinish::WindowDetails() const {
    FinishWindowDetails details;
    details.kind = kind;
    details.isBonusLevel = rewards.isBonusLevel;
    details.levelID = kind == FinishKind::Banana ? -1 : levelID; // -1 hides the level display
    details.rewardCoins = rewards.rewardCoins;
    details.rewardMultiplier = rewards.rewardMultiplier;
    // Kinds without a counted result fall through to portalsFinish, which is 0 for them.
    details.count = kind == FinishKind::RaceLevel ? raceFinishPlace
                    : kind == FinishKind::Banana  ? bananaCount
                                                  : portalsFinish;
    details.refillLives = rewards.rewardLives;
    details.selectedSphere = shared->economy->GetSelectedSphere();
    return details;
}

void MediatorGameFinish::ShowFinishScreen() {
    Economy& e = *shared->economy;
    // Keys spent on the chests are still in the economy until the commit, so zero is shown
    // explicitly. Otherwise stored and collected keys are added and capped: with a limit of three,
    // 2 stored and 2 collected show as 3.
    screens->ShowKeys(commit.consumedKeys ? 0 : std::min(FinishRewards::MAX_KEYS, e.GetKeys() + runCollectedKeys));
    screens->ShowCoinCounters(e.GetRVTickets());
    finishWindowShown = screens->ShowFinishWindow(
        WindowDetails(), {[this] { ScreenFinish_OnClaim(); }, [this] { ScreenFinish_OnContinue(); }});
    if (!finishWindowShown) {
        commit.Collect(rewards); // no finish window: the reward as it stands, as the no-thanks choice would
        AfterFinishScreen();
        return;
    }
    screens->HideBlocker();
}

void MediatorGameFinish::ScreenFinish_OnClaim() {
    // Nothing is earned on the press itself. The multiplied reward is claimed in the success
    // method, after a ticket or a finished video.
    RequestReward(AdPlacement::Level_Complete, &waitingForEarningsMultiplier,
                  &MediatorGameFinish::OnRewardedSuccess_EarningsMultiplier);
}

// The target includes the finish reward only because both callers put it into the commit before
// they start the sequence.
void MediatorGameFinish::FlyCoins(bool big) {
    screens->FlyCoins(big);
    screens->CountCoinsTo(CoinsTarget(), 1.0f);
}

void MediatorGameFinish::PlayFinishSequence(std::initializer_list<std::pair<float, std::function<void()>>> steps,
                                            float lastWait) {
    // Stops an earlier sequence first, so that two of them cannot both reach ScreenFinishOver and
    // move the flow on twice.
    finishScreenSequence.Kill();
    finishScreenSequence = engine::Tweens::CreateSequence();
    for (const auto& [wait, step] : steps) {
        finishScreenSequence.AppendInterval(wait);
        finishScreenSequence.AppendCallback(step);
    }
    finishScreenSequence.AppendInterval(lastWait);
    finishScreenSequence.AppendCallback([this] { ScreenFinishOver(); });
    finishScreenSequence.SetUpdate(engine::UpdateType::Unscaled);
}

// Claims the multiplied reward. The gain enters the commit at once and the sequence merely shows
// it, over 0.5 + 1.3 + 1.2 = 3.0 seconds.
void MediatorGameFinish::OnRewardedSuccess_EarningsMultiplier() {
    if (!finishWindowShown) {
        return;
    }
    screens->HideFinishButtons();
    // Only the career reads the window's multiplier bar; the side modes always double.
    if (const std::optional<int> bar = screens->FinishWindowMultiplier(); bar && kind == FinishKind::Career) {
        // Must be settled before Claim, which takes the offer as it stands. With 50 reward coins
        // and a bar at 3, the window counts up to 150.
        rewards.rewardMultiplier = *bar;
    }
    commit.Claim(rewards);
    screens->ShowBlocker();
    const auto increase = [this] { screens->ShowRewardIncrease(rewards.rewardCoins * rewards.rewardMultiplier, 1.0f); };
    PlayFinishSequence({{0.5f, increase}, {1.3f, [this] { FlyCoins(true); }}}, 1.2f);
}

void MediatorGameFinish::ScreenFinish_OnContinue() {
    // The active sequence also covers a claim in progress, so pressing continue after a rewarded
    // video cannot collect the plain reward on top of the multiplied one.
    if (!finishWindowShown || finishScreenSequence.IsActive()) {
        return; // a second press while the reward flies adds nothing
    }
    screens->HideFinishButtons();
    screens->HideFinishMultiplier();
    // The player has taken the plain reward, so the wait for a multiplier video ends here.
    waitingForEarningsMultiplier = false;
    commit.Collect(rewards);
    screens->ShowBlocker();
    // The shorter path: 0.3 seconds before the coins fly and 1.0 after, 1.3 in total.
    PlayFinishSequence({{0.3f, [this] { FlyCoins(false); }}}, 1.0f);
}

void MediatorGameFinish::ScreenFinishOver() {
    screens->HideBlocker();
    screens->HideFinishWindow();
    AfterFinishScreen();
}

void MediatorGameFinish::AfterFinishScreen() {
    if (kind == FinishKind::Career) {
        ShowGiftProgressScreen();
    } else {
        Continue();
    }
}

void MediatorGameFinish::ShowGiftProgressScreen() {
    // The economy keeps its old percentage until the commit, so this step and a later boost start
    // from the same stored value. The gain itself is held in the offer.
    const FinishRewards::GiftStep step = rewards.AdvanceGift(shared->economy->GetGiftProgressPercent());
    const GiftProgressActions actions{[this] { ScreenGiftProgress_OnClaimProgress(); },
                                      [this] { ScreenGiftProgress_OnClaimGift(); },
                                      [this] { ScreenGiftProgress_OnContinue(); }};
    if (!screens->ShowGiftProgress(actions, step.current, step.previous, rewards.giftRewardPercentClaim)) {
        // Without a gift screen the progress is still kept, because Continue copies the earned
        // percentage into the commit.
        Continue();
    }
}

void MediatorGameFinish::ScreenGiftProgress_OnClaimProgress() {
    RequestReward(AdPlacement::boost_gift_RV, &waitingForClaimProgress,
                  &MediatorGameFinish::OnRewardedSuccess_ClaimProgress);
}

void MediatorGameFinish::OnRewardedSuccess_ClaimProgress() {
    const FinishRewards::GiftStep step = rewards.BoostGift(shared->economy->GetGiftProgressPercent());
    screens->SetGiftProgress(step.current, step.previous, FinishRewards::GIFT_BOOST_PERCENT);
    // A boost that ends at 90 closes the screen by itself after 1.8 seconds; one that reaches 100
    // leaves it open so that the gift can be claimed.
    if (step.current < 100) {
        After(1.8f, [this] { HideGiftProgressAndContinue(); }); // a full bar waits for the player's choice
    }
}

void MediatorGameFinish::ScreenGiftProgress_OnClaimGift() {
    RequestReward(AdPlacement::unlock_gift_RV, &waitingForClaimGift, &MediatorGameFinish::OnRewardedSuccess_ClaimGift);
}

void MediatorGameFinish::OnRewardedSuccess_ClaimGift() {
    // A second success, such as from a repeated press, must not grant the gift twice.
    if (commit.openedGift) {
        return;
    }
    // The gift enters the commit before it is revealed, so closing the screen early does not lose
    // it.
    commit.OpenGift(rewards);
    if (rewards.giftRewardIsCoins) {
        screens->SetGiftRewardCoins(rewards.giftRewardCoins);
    } else {
        screens->SetGiftRewardSphere(rewards.giftRewardSphere);
    }
    screens->OpenGift();
    After(2.5f, [this] { HideGiftProgressAndContinue(); });
}

void MediatorGameFinish::ScreenGiftProgress_OnContinue() {
    HideGiftProgressAndContinue();
}

// Reached from the continue button and from the timers. Whichever comes first commits and destroys
// the mediator, which kills the timers still waiting.
void MediatorGameFinish::HideGiftProgressAndContinue() {
    screens->HideGiftProgress();
    Continue();
}

// Pays for a reward with a ticket when there is one, and otherwise with a video. Both ways end in
// the same success method, but a ticket gets there through the screen's callback and leaves the
// waiting flag alone.
void MediatorGameFinish::RequestReward(AdPlacement placement, bool* waitingFlag,
                                       void (MediatorGameFinish::*success)()) {
    Economy& e = *shared->economy;
    if (e.ConsumeRVTicket()) {
        std::weak_ptr<bool> guard = alive;
        // The ticket count is read after one has been consumed, so the counter shows what is left.
        screens->SpendRVTicket(e.GetRVTickets(), [this, guard, success] {
            if (!guard.expired()) {
                (this->*success)();
            }
        });
        return;
    }
    // The request is handed the current placement and the flag, which OnRewardedAdResult later
    // uses to find the reward the player asked for.
    MenuRewarded::RequestAd(placement, currentAdPlacement, *waitingFlag);
}

void MediatorGameFinish::OnRewardedAdResult(const Dromel::AdViewInfo& info) {
    if (Dromel::AdController::RewardedAdResultClosed(info.result)) {
        // Done before the reward check, so the session returns to the finish state even when the
        // video closed without a reward.
        Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelFinish);
    }
    if (info.result != Dromel::AdResult::RewardedFinished_GiveReward) {
        return;
    }
    bool* flag = nullptr;
    void (MediatorGameFinish::*success)() = nullptr;
    // Each placement must lead to the same flag and success method that its RequestReward call
    // uses. A new rewarded button needs an entry in both places.
    switch (currentAdPlacement) {
    case AdPlacement::Get_Keys_RV:
        flag = &waitingForRefillKeys;
        success = &MediatorGameFinish::OnRewardedSuccess_RefillKeys;
        break;
    case AdPlacement::boost_gift_RV:
        flag = &waitingForClaimProgress;
        success = &MediatorGameFinish::OnRewardedSuccess_ClaimProgress;
        break;
    case AdPlacement::unlock_gift_RV:
        flag = &waitingForClaimGift;
        success = &MediatorGameFinish::OnRewardedSuccess_ClaimGift;
        break;
    case AdPlacement::Level_Complete:
        flag = &waitingForEarningsMultiplier;
        success = &MediatorGameFinish::OnRewardedSuccess_EarningsMultiplier;
        break;
    default:
        // No placement of this finish is pending, so the result belongs to something else.
        // Returning here also ensures that flag and success are set below.
        return;
    }
    if (MenuRewarded::CheckRewardedSuccess(info, currentAdPlacement, currentAdPlacement, *flag)) {
        (this->*success)();
    }
}

// The single exit of the flow: settles the wheel's spin, applies and saves the commit, logs the
// coins, destroys the mediator and hands over to the caller.
void MediatorGameFinish::Continue() {
    if (destroyed || !rewardsReady) {
        return; // the commit runs once
    }
    rewardsReady = false;
    Economy& e = *shared->economy;
    // The spin is completed by the last operand, so it runs only for a side mode started from the
    // wheel. Moving it forward would complete spins for other finishes.
    if (kind != FinishKind::Career && shared->isWOFgame && e.WOFCompleteSpin()) {
        if (auto* ga = GameAnalyticsController::Instance()) {
            ga->LogWOFPlay(e.WOFGetCurrentOption());
        }
    }
    commit.kind = kind;
    commit.giftPercent = rewards.earnedGiftPercent;
    // The commit learns only whether the run found a key, not how many: 1 and 3 both become true.
    commit.runCollectedKey = runCollectedKeys > 0;
    // The fields above must be filled in first, as the commit is applied as it stands. Saving
    // follows directly, so the stored record has the whole finish before anything else starts.
    commit.ApplyTo(e);
    e.Save();
    screens->CountCoinsTo(e.GetCoins(), 0.0f);
    if (auto* ga = GameAnalyticsController::Instance()) {
        using G = GameAnalyticsController;
        const auto log = [ga](int amount, G::ResItemType type, G::ResItemId id) {
            if (amount > 0) {
                ga->LogResource(G::ResFlowType::Source, G::ResCurrency::Coin, amount, type, id);
            }
        };
        // Coins are logged by where they came from, and a source that paid nothing is left out.
        log(commit.earnedCoinsRewarded, G::ResItemType::rewardedAd, G::ResItemId::levelFinish);
        log(commit.earnedCoinsCollect, G::ResItemType::collect, G::ResItemId::levelFinish);
        log(commit.earnedCoinsChest, G::ResItemType::collect, G::ResItemId::chest);
        log(commit.earnedCoinsGift, G::ResItemType::collect, G::ResItemId::gift);
    }
    auto keep = shared_from_this(); // the continuation may start a new flow; stay alive until it returns
    std::function<void()> next = OnContinue;
    // The continuation is moved into a local and cleared here, so it survives the teardown and
    // cannot be called again through the mediator. It runs last, when this finish no longer
    // listens to ads or timers.
    OnContinue = nullptr;
    DestroyMediator();
    if (next) {
        next();
    }
}

// Cuts the ways back into the mediator: the ad subscription, the window's sequence and the waiting
// timers.
void MediatorGameFinish::OnDestroyMediator() {
    destroyed = true;
    if (auto* ads = Dromel::AdController::ExistingInstance()) {
        ads->RewardedResultEvent.Remove(adToken);
    }
    finishScreenSequence.Kill();
    for (engine::Tween& t : pending) {
        t.Kill();
    }
    pending.clear();
    *alive = false;
    // Replacing the pointer releases the flag's last owner, so guards taken earlier expire now,
    // even if the object itself is kept alive a little longer, as Continue does.
    alive = std::make_shared<bool>(false);
}

} // namespace Vexa
