/*
 * Carries a finished level from the end of the run to the saved reward. Init pauses the run in the
 * economy, a wait follows, the run is finished and the rewards are computed; then come the chests
 * window (with three keys), the finish window and, for the career, the gift progress window.
 * Choices made in the windows only add to the commit record, and Continue applies it to the
 * economy once, saves, destroys the mediator and calls the continuation. Delayed steps and economy
 * callbacks hold a weak guard on alive, so they do nothing after OnDestroyMediator.
 */
#include "flow/MediatorGameFinish.h"

#include "ball/Gameplay.h"
#include "ball/SoundController.h"
#include "ball/SphereManager.h"
#include "ball/SphereSoundController.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/Localization.h"
#include "core/SharedData.h"
#include "core/utils/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/GameModesManager.h"
#include "flow/MenuRewarded.h"
#include "flow/StateGameBase.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "services/AdController.h"
#include "services/AnalyticsController.h"
#include "services/GameAnalyticsController.h"
#include "services/HadrelController.h"
#include "services/SessionManager.h"
#include "ui/CoinParticles.h"
#include "ui/CoinsDisplay.h"
#include "ui/Overlay.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenGiftProgress.h"
#include "ui/screens/career/ScreenGifts.h"
#include "ui/SphereSprites.h"
#include "ui/StarsDisplay.h"
#include "ui/UI.h"
#include "ui/screens/career/UIRewardMultiplier.h"
#include "ui/screens/career/ScreenFinishModes.h"

#include <algorithm>

namespace Vexa {

using Dromel::AdPlacement;

namespace {
// Draws one entry at random. The upper bound of Range is excluded, so a table of five gives
// indices 0 to 4. An empty table gives 0 and uses up no draw.
int Pick(const std::vector<int>& table) {
    return table.empty() ? 0 : table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
}
} // namespace

// The mediator has to be owned by a shared_ptr before the flow runs, because OnEconomyRunFinished
// and Continue call shared_from_this. That is why the set-up sits in Init and not in a
// constructor.
std::shared_ptr<MediatorGameFinish> MediatorGameFinish::Create(SharedData& shared, int coins, int keys,
                                                               std::function<void()> onContinue) {
    auto mediator = std::make_shared<MediatorGameFinish>();
    mediator->Init(FinishKind::Career, shared, coins, keys, std::move(onContinue));
    return mediator;
}

std::shared_ptr<MediatorGameFinishCL> MediatorGameFinishCL::Create(SharedData& shared, int coins, int keys,
                                                                   std::function<void()> onContinue) {
    auto mediator = std::make_shared<MediatorGameFinishCL>();
    mediator->Init(FinishKind::Challenge, shared, coins, keys, std::move(onContinue));
    return mediator;
}

std::shared_ptr<MediatorGameFinishSBL> MediatorGameFinishSBL::Create(SharedData& shared, int coins, int keys,
                                                                     std::function<void()> onContinue) {
    auto mediator = std::make_shared<MediatorGameFinishSBL>();
    mediator->Init(FinishKind::SuperBonus, shared, coins, keys, std::move(onContinue));
    return mediator;
}

std::shared_ptr<MediatorGameFinishSL> MediatorGameFinishSL::Create(SharedData& shared, int coins, int keys,
                                                                   std::function<void()> onContinue) {
    auto mediator = std::make_shared<MediatorGameFinishSL>();
    mediator->Init(FinishKind::SingleLevel, shared, coins, keys, std::move(onContinue));
    return mediator;
}

std::shared_ptr<MediatorGameFinishRL> MediatorGameFinishRL::Create(SharedData& shared, int place,
                                                                   std::function<void()> onContinue) {
    auto mediator = std::make_shared<MediatorGameFinishRL>();
    // The place is stored before Init, so it is already there whenever the economy calls back and
    // ComputeRewards reads it. The banana and portal counts below follow the same order.
    mediator->raceFinishPlace = place;
    mediator->Init(FinishKind::RaceLevel, shared, 0, 0, std::move(onContinue));
    return mediator;
}

std::shared_ptr<MediatorGameFinishBanana> MediatorGameFinishBanana::Create(SharedData& shared, int bananas,
                                                                           std::function<void()> onContinue) {
    auto mediator = std::make_shared<MediatorGameFinishBanana>();
    mediator->bananaCount = bananas;
    mediator->Init(FinishKind::Banana, shared, 0, 0, std::move(onContinue));
    return mediator;
}

std::shared_ptr<MediatorGameFinishPortals> MediatorGameFinishPortals::Create(SharedData& shared, int portalsFinish,
                                                                             int portalsTotal, float screenDelay,
                                                                             std::function<void()> onContinue) {
    auto mediator = std::make_shared<MediatorGameFinishPortals>();
    mediator->portalsFinish = portalsFinish;
    mediator->portalsTotal = portalsTotal;
    mediator->Init(FinishKind::PortalRun, shared, 0, 0, std::move(onContinue));
    mediator->screenFinishDelay = screenDelay; // after Init, which sets the kind's own wait
    return mediator;
}

// Common start of every kind of finish. It stores the run's results, then starts the flow through
// PauseRun; without an economy nothing is started, and the later steps rely on this by using
// shared->economy unchecked.
void MediatorGameFinish::Init(FinishKind finishKind, SharedData& s, int coins, int keys,
                              std::function<void()> onContinue) {
    if (s.mediatorManager) {
        BaseMediator::Init(s.mediatorManager.get());
    }
    kind = finishKind;
    Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelFinish);
    shared = &s;
    OnContinue = std::move(onContinue);
    runCollectedCoins = coins;
    runCollectedKeys = keys;
    // The wait between the paused run and the first window: super bonus and banana have their own,
    // and the other kinds share FINISH_WAIT.
    screenFinishDelay = kind == FinishKind::SuperBonus ? FINISH_WAIT_SUPER_BONUS
                        : kind == FinishKind::Banana   ? FINISH_WAIT_BANANA
                                                       : FINISH_WAIT;
    if (kind == FinishKind::Career) {
        // Only the career clears the resume data here; a side mode leaves it as it is.
        s.ResetResumeGameData();
        LevelManager* manager = StateGameBase::FindLevelManager(s);
        Level* level = manager != nullptr ? manager->currentLevel() : nullptr;
        // The loaded level's own id comes first, then the manager's current id when no level is
        // loaded, and 0 when there is no manager.
        levelID = level != nullptr ? level->id : (manager != nullptr ? manager->currentLevelID : 0);
    } else {
        levelID = s.economy ? s.economy->sessionLevelID : -1; // a side mode's session is level -1
    }
    // Read before the run is paused and finished; ComputeRewards uses this stored value later
    // instead of asking the economy again.
    inventoryValue = s.economy ? s.economy->GetAllInventorySpheresValue() : 0;
    if (UI* ui = StateGameBase::FindUI(s); ui != nullptr && ui->overlay != nullptr) {
        // With alpha 0 the overlay is up but darkens nothing. ShowGiftsScreen or ShowFinishScreen
        // hides it once its window is set up.
        ui->overlay->SetColor({0, 0, 0, 0});
        ui->overlay->Show(nullptr);
    }
    std::weak_ptr<bool> guard = alive;
    if (s.economy) {
        // The economy may answer after this mediator has gone, so the callback tests the guard
        // before it touches any member.
        s.economy->PauseRun(true, [this, guard](bool paused) {
            if (!guard.expired()) {
                OnEconomyRunPaused(paused);
            }
        });
    }
    // This listener captures the bare pointer without a guard. It depends on OnDestroyMediator
    // removing it through adToken.
    adToken = Dromel::AdController::Instance()->RewardedResultEvent.Add(
        [this](const Dromel::AdViewInfo& info) { OnRewardedAdResult(info); });
}

// Runs an action later unless the mediator has been destroyed by then. The tween is also kept in
// pending so that OnDestroyMediator can kill it; handles of calls that already ran stay in the
// list until that point.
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

// Second step of the flow: the ball stops taking input, the finish sound is started and the wait
// before the windows begins. The paused value is ignored, so the flow goes on whichever value the
// economy reports.
void MediatorGameFinish::OnEconomyRunPaused(bool) {
    if (Gameplay* g = StateGameBase::FindGameplay()) {
        g->SetInteractable(false);
    }
    // The pitch scale is static, so a value left from this run would carry over to the next ball's
    // sounds.
    SphereSoundController::pitchScale = 1.0f;
    if (SoundController* sound = StateGameBase::FindSoundController()) {
        sound->OnFinishReached();
    }
    After(screenFinishDelay, [this] { ContinueFinish(); });
}

// Third step: asks the economy to close the run. The rewards are worked out only in its callback,
// so they read the key, level and gift values as they stand after FinishRun.
void MediatorGameFinish::ContinueFinish() {
    std::weak_ptr<bool> guard = alive;
    shared->economy->FinishRun([this, guard] {
        if (!guard.expired()) {
            OnEconomyRunFinished();
        }
    });
}

// Collects the stored values, the run's results and the random draws into one FinishInputs and
// lets FinishRewards::Compute turn them into rewards. The chest counters restart with it, as they
// count against the new rewards.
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
        in.bestRewardCoins = Pick(EconomySettings::chestCoinsBest);
        // Gives 4 to 8, since the upper bound is excluded as in Pick.
        in.bestRewardDraw = engine::Random::Range(4, 9);
    }
    if (kind == FinishKind::Career) {
        // Takes the chest prize as its argument, so the chest sphere has to be drawn first.
        in.giftSphere = shared->GetNextRewardSphere(in.bestRewardSphere);
    }
    in.raceFinishPlace = raceFinishPlace;
    in.bananaCount = bananaCount;
    in.portalsFinish = portalsFinish;
    in.portalsTotal = portalsTotal;
    rewards = FinishRewards::Compute(in);
    chestsOpenedCount = 0;
    chestsOpenedCountSpecial = 0;
}

// Computes the rewards and opens the first window. rewardsReady has to be set before a window is
// shown, because Continue refuses to commit without it and can be reached inside these calls.
void MediatorGameFinish::OnEconomyRunFinished() {
    auto self = shared_from_this(); // a build without finish windows commits and lets go inside this call
    ComputeRewards();
    rewardsReady = true;
    if (rewards.keysCount == 3) {
        // Marks the three keys as used now, while the stored count changes only at the commit.
        // ShowFinishScreen reads the mark to show zero keys in the meantime.
        commit.consumedKeys = true;
        ShowGiftsScreen();
    } else {
        ShowFinishScreen();
    }
    // Set when the flow above ran all the way through Continue. The commit has then been applied,
    // so the display and logging steps below are left out.
    if (destroyed) {
        return;
    }
    if (UI* ui = StateGameBase::FindUI(*shared); ui != nullptr && ui->levelCoinsDisplay != nullptr) {
        ui->levelCoinsDisplay->Hide(false);
    }
    // Comes after the window is shown but before any player choice can lead to the commit, so the
    // counters still have their values from before it.
    LogLevelFinish();
    if (kind == FinishKind::Career && shared->hadrelController) {
        HadrelController::NotifyLevelCompleted(levelID, nullptr);
    }
}

// Reports the finished level under a label for its kind, with the play time. Race, banana and
// portal runs add a second entry with their score: the place, the bananas or the portals finished.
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
        // The stored counter is the last level completed, so with 6 stored the level just played
        // is logged as 7. The other side modes add one in the same way, except SingleLevel, which
        // passes the wheel's play level unchanged.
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

// The amount the coin display should count up to. Earned coins stay in the commit record until
// Continue, so they are added to the stored coins: 200 stored and 50 earned give 200 + 50 = 250.
int MediatorGameFinish::CoinsTarget() const {
    return shared->economy->GetCoins() + commit.earnedCoins;
}

// Sets up the chests window with three keys and the prize on display. The player's taps then
// arrive in ScreenGifts_OnGift, and both ways out lead through ScreenGifts_Continue.
void MediatorGameFinish::ShowGiftsScreen() {
    UI* ui = StateGameBase::FindUI(*shared);
    ScreenGifts* screen = ui != nullptr ? ui->screenGifts : nullptr;
    if (screen == nullptr) {
        ShowFinishScreen(); // no chests window in this build: the keys are still used up at the commit
        return;
    }
    Economy& e = *shared->economy;
    if (ui->displayCoins != nullptr) {
        ui->displayCoins->Show(false);
    }
    ui->SetActiveDisplayRVTickets(true, e.GetRVTickets(), false);
    screen->Show(false);
    // The window belongs to the UI, not to this mediator, so the prize mark, chests, keys and
    // buttons are all put back to their starting state before use.
    screen->SetBestRewardCollected(false);
    screen->HideBestReward();
    screen->SetActions([this] { ScreenGifts_OnReward(); }, [this] { ScreenGifts_OnNoThanks(); },
                       [this](int index) { ScreenGifts_OnGift(index); });
    screen->ResetGifts();
    screen->ShowKeys(true);
    screen->ShowButtons(false);
    screen->SetKeys(rewards.keysCount);
    screen->SetRefillOfferDetails(rewards.rewardLives, e.GetSelectedSphere());
    if (ui->overlay != nullptr) {
        ui->overlay->Hide();
    }
    SphereManager* spheres = StateGameBase::FindSphereManager(*shared);
    Gameplay* g = StateGameBase::FindGameplay();
    if (rewards.chestsBestRewardSphere != VexaSphereModels::none && spheres != nullptr && g != nullptr) {
        if (VisualSphereView* view = spheres->GetSphereView(rewards.chestsBestRewardSphere)) {
            view->GetGameObject()->SetActive(true);
            const engine::Vector3 p = ui->GetScreenPointForGiftsBestReward();
            // Kept so that ScreenGifts_Continue can hand the sphere's view back to the sphere
            // manager when the window closes.
            giftSphereController =
                SphereManager::PrepareForUI(view, {p.x, p.y}, g->cameraVexasphereUIFinal.Get(), 0.3f);
        }
    } else if (rewards.chestsBestRewardSphere == VexaSphereModels::none) {
        // The condition is tested again instead of using a plain else: a sphere prize whose
        // manager or gameplay is absent must not be presented as a coin prize.
        screen->SetBestRewardCoins(rewards.chestsBestRewardCoins);
    }
    if (auto* ga = GameAnalyticsController::Instance(); ga != nullptr && kind == FinishKind::Career) {
        ga->LogChestsScreenAction(GameAnalyticsController::ChestsScreenAction::ShowScreen);
    }
}

// Opens one chest for one key. The content depends on how many chests have been opened, not on
// which one was tapped; index only tells the window where to play the opening. What is won goes
// into the commit record, and the wallet is untouched until Continue.
void MediatorGameFinish::ScreenGifts_OnGift(int index) {
    if (rewards.keysCount <= 0 || chestsOpenedCount >= CHESTS_COUNT) {
        return; // a chest tap without a key (or after all nine) opens nothing
    }
    UI* ui = StateGameBase::FindUI(*shared);
    ScreenGifts* screen = ui != nullptr ? ui->screenGifts : nullptr;
    ++chestsOpenedCount;
    --rewards.keysCount;
    // How long the opening is given before the next step; the best prize and a special coin chest
    // get two seconds instead of one.
    float stepDelay = 1.0f;
    // The count was raised above, so it is the number of this chest. With the best prize set to 5,
    // the first three taps give coins, the keys are refilled, the fourth tap gives coins and the
    // fifth gives the prize.
    if (chestsOpenedCount == rewards.chestsOpenedCountBestReward) {
        stepDelay = 2.0f;
        if (rewards.chestsBestRewardSphere != VexaSphereModels::none) {
            commit.earnedSphere = rewards.chestsBestRewardSphere;
            if (screen != nullptr) {
                screen->OpenGiftSphere(index, commit.earnedSphere);
            }
            if (auto* a = AnalyticsController::Instance()) {
                a->LogSphereAquired(commit.earnedSphere, shared->economy->GetLastUnlockedLevel(),
                                    AnalyticsController::SphereAquiredSource::Gift);
            }
        } else {
            // Two sums are kept: earnedCoinsChest is the share logged as chest income in Continue,
            // and earnedCoins is the total that CoinsTarget shows. A prize of 100 raises both by
            // 100, and any new source of coins has to do the same.
            commit.earnedCoinsChest += rewards.chestsBestRewardCoins;
            commit.earnedCoins += rewards.chestsBestRewardCoins;
            if (screen != nullptr) {
                screen->OpenGiftCoins(index, rewards.chestsBestRewardCoins, true);
            }
            if (ui != nullptr && ui->displayCoins != nullptr) {
                ui->displayCoins->SetValueAnimated(CoinsTarget(), 2.0f);
            }
        }
        // The prize is marked as collected only when its two-second opening is over. The UI is
        // looked up again at that time instead of keeping the pointer across the delay.
        After(2.0f, [this] {
            if (UI* u = StateGameBase::FindUI(*shared); u != nullptr && u->screenGifts != nullptr) {
                u->screenGifts->SetBestRewardCollected(true);
            }
        });
    } else {
        // The lucky draw is made for every ordinary chest, even once no special one is left, so
        // the number of draws does not depend on the special count.
        const bool lucky = DromelX::Utils::IsLucky(0.3f);
        // The count is read before it is raised: 0, 1 and 2 pass and 3 does not, so at most three
        // special chests open in one finish.
        const bool special = lucky && chestsOpenedCountSpecial <= 2;
        int amount = 0;
        if (special) {
            ++chestsOpenedCountSpecial;
            amount = Pick(EconomySettings::chestCoinsSpecial);
            stepDelay = 2.0f;
        } else {
            amount = Pick(EconomySettings::chestCoinsNormal);
        }
        commit.earnedCoinsChest += amount;
        commit.earnedCoins += amount;
        if (screen != nullptr) {
            screen->OpenGiftCoins(index, amount, special);
        }
        if (ui != nullptr && ui->displayCoins != nullptr) {
            ui->displayCoins->SetValueAnimated(CoinsTarget(), stepDelay);
        }
    }
    if (screen != nullptr) {
        screen->SetKeys(rewards.keysCount);
    }
    // This case must be tested first, because the ninth chest also spends the last key. Three keys
    // and two refills open 3 + 3 + 3 = 9 chests; then the flow moves on by itself, while after the
    // third and sixth chest the buttons offer a refill or the way out.
    if (chestsOpenedCount == CHESTS_COUNT) {
        After(stepDelay + 0.5f, [this] { ScreenGifts_Continue(); });
    } else if (rewards.keysCount == 0) {
        After(stepDelay, [this] {
            if (UI* u = StateGameBase::FindUI(*shared); u != nullptr && u->screenGifts != nullptr) {
                u->screenGifts->ShowButtons(true);
            }
        });
    }
}

void MediatorGameFinish::ScreenGifts_OnReward() {
    RequestReward(AdPlacement::Get_Keys_RV, &waitingForRefillKeys, &MediatorGameFinish::OnRewardedSuccess_RefillKeys);
}

// Lives come along with the first rewarded success, whether that is a key refill or the coin
// multiplier. Setting the offer to zero and testing earnedLives means a second success grants
// none, and the windows that show the offer afterwards are given 0.
void MediatorGameFinish::GrantLivesRefill() {
    if (commit.earnedLives == 0 && rewards.rewardLives > 0) {
        commit.earnedLives = rewards.rewardLives;
        rewards.rewardLives = 0;
    }
}

// Reward for the refill, reached through a ticket or a finished ad. The counter is read before it
// is raised, so the first refill logs GetKeys1 and the second GetKeys2.
void MediatorGameFinish::OnRewardedSuccess_RefillKeys() {
    if (auto* ga = GameAnalyticsController::Instance(); ga != nullptr && kind == FinishKind::Career) {
        if (refillKeysCount == 0) {
            ga->LogChestsScreenAction(GameAnalyticsController::ChestsScreenAction::GetKeys1);
        } else if (refillKeysCount == 1) {
            ga->LogChestsScreenAction(GameAnalyticsController::ChestsScreenAction::GetKeys2);
        }
    }
    // Sets the keys to three instead of adding three. The buttons that lead here are shown when no
    // key is left.
    rewards.keysCount = 3;
    if (kind == FinishKind::Career) {
        ++refillKeysCount;
    }
    GrantLivesRefill();
    if (UI* ui = StateGameBase::FindUI(*shared); ui != nullptr && ui->screenGifts != nullptr) {
        ui->screenGifts->ShowButtons(false);
        ui->screenGifts->SetKeys(3);
        ui->screenGifts->SetRefillOfferDetails(rewards.rewardLives, shared->economy->GetSelectedSphere());
    }
}

// Leaves the chests without a refill. The logged action tells whether the player declined the
// first offer or the one after a refill.
void MediatorGameFinish::ScreenGifts_OnNoThanks() {
    if (auto* ga = GameAnalyticsController::Instance(); ga != nullptr && kind == FinishKind::Career) {
        if (refillKeysCount == 0) {
            ga->LogChestsScreenAction(GameAnalyticsController::ChestsScreenAction::NoThanks1);
        } else if (refillKeysCount == 1) {
            ga->LogChestsScreenAction(GameAnalyticsController::ChestsScreenAction::NoThanks2);
        }
    }
    ScreenGifts_Continue();
}

// Common way out of the chests window, from the no-thanks button and from the delayed call after
// the last chest.
void MediatorGameFinish::ScreenGifts_Continue() {
    // Withdraws the refill request; OnRewardedAdResult passes this flag to CheckRewardedSuccess
    // when an ad result arrives.
    waitingForRefillKeys = false;
    if (giftSphereController != nullptr) {
        if (SphereManager* spheres = StateGameBase::FindSphereManager(*shared)) {
            // The controller refers to the view through a Ref, which may have become null, so only
            // a view that still exists is returned.
            if (VisualSphereView* view = giftSphereController->view.Get()) {
                spheres->ReleaseSphereView(view);
            }
        }
        giftSphereController = nullptr;
    }
    if (UI* ui = StateGameBase::FindUI(*shared); ui != nullptr && ui->screenGifts != nullptr) {
        ui->screenGifts->Hide(false);
    }
    ShowFinishScreen();
}

// Chooses the window for the kind of finish. The career has a separate one for bonus levels, and a
// single level shares the career's normal window. The result can be null, and ShowFinishScreen
// handles that as a build without the window.
ScreenFinish* MediatorGameFinish::FinishWindow(UI& ui) const {
    switch (kind) {
    case FinishKind::Career:
        return rewards.isBonusLevel ? ui.screenFinishBonus : ui.screenFinishNormal;
    case FinishKind::Challenge:
        return ui.screenFinishChallengeLevel;
    case FinishKind::SuperBonus:
        return ui.screenFinishSBL;
    case FinishKind::SingleLevel:
        return ui.screenFinishNormal;
    case FinishKind::RaceLevel:
        return ui.screenFinishRaceLevel;
    case FinishKind::Banana:
        return ui.screenFinishBananaLevel;
    case FinishKind::PortalRun:
        return ui.screenFinishPortalRunLevel;
    }
    return nullptr;
}

// Race, banana and portal windows take an extra figure, so they are reached through their own
// members instead of the common screenFinish pointer. Call it only after FinishWindow has returned
// a window: for these kinds it is the same object, so the null check made there covers it.
void MediatorGameFinish::SetModeDetails(UI& ui) {
    const int coins = rewards.rewardCoins;
    const int multiplier = rewards.rewardMultiplier;
    switch (kind) {
    case FinishKind::RaceLevel:
        ui.screenFinishRaceLevel->SetDetails(levelID, coins, multiplier, raceFinishPlace);
        break;
    case FinishKind::Banana:
        ui.screenFinishBananaLevel->SetDetails(-1, coins, multiplier, bananaCount); // -1 hides the level display
        break;
    case FinishKind::PortalRun:
        ui.screenFinishPortalRunLevel->SetDetails(levelID, coins, multiplier, portalsFinish);
        break;
    default:
        screenFinish->SetDetails(levelID, coins, multiplier);
        break;
    }
}

// Shows the window for the reward, either directly or after the chests. Without a window it takes
// the plain reward and goes on at once, which can run the commit and destroy the mediator before
// this method returns.
void MediatorGameFinish::ShowFinishScreen() {
    UI* ui = StateGameBase::FindUI(*shared);
    Economy& e = *shared->economy;
    screenFinish = ui != nullptr ? FinishWindow(*ui) : nullptr;
    if (screenFinish == nullptr) {
        // No finish window: the reward is taken as it stands (x1), as the no-thanks choice would.
        commit.earnedCoinsCollect += rewards.rewardCoins;
        commit.earnedCoins += rewards.rewardCoins;
        AfterFinishScreen();
        return;
    }
    if (ui->displayKeys != nullptr) {
        ui->displayKeys->Show(false);
        // The star display holds three. With 1 key stored and 1 collected it shows 2; with 2 and 2
        // it shows min(3, 4) = 3. Once the chests have been played it shows 0, although the stored
        // keys are not reduced until the commit.
        ui->displayKeys->SetNumberOfStars(commit.consumedKeys ? 0 : std::min(3, e.GetKeys() + runCollectedKeys));
    }
    if (ui->displayCoins != nullptr) {
        ui->displayCoins->Show(false);
    }
    ui->SetActiveDisplayRVTickets(true, e.GetRVTickets(), false);
    const bool ownTitle = !FinishRewards::UsesKeys(kind); // these windows set their own title when shown
    if (Localization* l = Localization::instance(); l != nullptr && !ownTitle && screenFinish->titleLabel != nullptr) {
        const std::string* title = &l->txtLevelCompleted;
        if (kind == FinishKind::Career && rewards.isBonusLevel) {
            title = &l->txtBonusLevelCompleted;
        } else if (kind == FinishKind::Challenge) {
            title = &l->txtChallengeLevelCompleted;
        } else if (kind == FinishKind::SuperBonus) {
            title = &l->txtSuperBonusLevelCompleted;
        }
        screenFinish->titleLabel->SetText(*title);
    }
    screenFinish->Show(false);
    screenFinish->SetActions([this] { ScreenFinish_OnClaim(); }, [this] { ScreenFinish_OnContinue(); });
    SetModeDetails(*ui);
    screenFinish->SetRefillOfferDetails(rewards.rewardLives, e.GetSelectedSphere());
    if (ui->overlay != nullptr) {
        ui->overlay->Hide();
    }
}

// Asks for the multiplied reward. The coins are added only in the success method, so a refused or
// broken-off ad leaves the window and its plain reward as they were.
void MediatorGameFinish::ScreenFinish_OnClaim() {
    RequestReward(AdPlacement::Level_Complete, &waitingForEarningsMultiplier,
                  &MediatorGameFinish::OnRewardedSuccess_EarningsMultiplier);
}

// Pays the multiplied reward and plays it out. The product replaces the plain reward and is not
// added to it: 50 coins at multiplier 3 add 150 in all, not 200.
void MediatorGameFinish::OnRewardedSuccess_EarningsMultiplier() {
    if (screenFinish == nullptr) {
        return;
    }
    screenFinish->HideButtons();
    // Only the career reads the window's multiplier bar; the side modes always double.
    if (kind == FinishKind::Career && screenFinish->rewardMultiplier != nullptr) {
        // Stored back into rewards because the sequence below reads the multiplier again when it
        // shows the increase. Reading the bar a second time could give another value.
        rewards.rewardMultiplier = screenFinish->rewardMultiplier->multiplier();
    }
    commit.earnedCoinsRewarded += rewards.rewardCoins * rewards.rewardMultiplier;
    commit.earnedCoins += rewards.rewardCoins * rewards.rewardMultiplier;
    GrantLivesRefill();
    UI* ui = StateGameBase::FindUI(*shared);
    if (ui != nullptr && ui->overlay != nullptr) {
        ui->overlay->SetColor({0, 0, 0, 0});
        ui->overlay->Show(nullptr);
    }
    // Only one finish sequence may run, since its last callback moves the flow on.
    finishScreenSequence.Kill();
    finishScreenSequence = engine::Tweens::CreateSequence();
    // The steps fall at 0.5 s (the amount grows), 1.8 s (coins fly and the coin display counts up)
    // and 3.0 s (the window closes).
    finishScreenSequence.AppendInterval(0.5f);
    finishScreenSequence.AppendCallback([this] {
        if (screenFinish != nullptr) {
            screenFinish->ShowRewardIncrease(rewards.rewardCoins * rewards.rewardMultiplier, 1.0f);
        }
    });
    finishScreenSequence.AppendInterval(1.3f);
    finishScreenSequence.AppendCallback([this] {
        if (UI* u = StateGameBase::FindUI(*shared)) {
            if (u->coinParticlesBig != nullptr) {
                u->coinParticlesBig->Show(1.0f, false);
            }
            if (u->displayCoins != nullptr) {
                u->displayCoins->SetValueAnimated(CoinsTarget(), 1.0f);
            }
        }
    });
    finishScreenSequence.AppendInterval(1.2f);
    finishScreenSequence.AppendCallback([this] { ScreenFinishOver(); });
    // Unscaled time keeps the sequence running even when the game's time scale is zero.
    finishScreenSequence.SetUpdate(engine::UpdateType::Unscaled);
}

// Takes the plain reward. The active sequence also blocks this after a successful claim, so the
// plain coins cannot be paid on top of the multiplied ones.
void MediatorGameFinish::ScreenFinish_OnContinue() {
    if (screenFinish == nullptr || finishScreenSequence.IsActive()) {
        return; // a second press while the reward flies adds nothing
    }
    screenFinish->HideButtons();
    if (screenFinish->rewardMultiplier != nullptr) {
        screenFinish->rewardMultiplier->Hide(false);
    }
    // Withdraws a request for the multiplier, now that the plain reward has been chosen.
    waitingForEarningsMultiplier = false;
    commit.earnedCoinsCollect += rewards.rewardCoins;
    commit.earnedCoins += rewards.rewardCoins;
    UI* ui = StateGameBase::FindUI(*shared);
    if (ui != nullptr && ui->overlay != nullptr) {
        ui->overlay->SetColor({0, 0, 0, 0});
        ui->overlay->Show(nullptr);
    }
    finishScreenSequence = engine::Tweens::CreateSequence();
    // A shorter sequence than for the claim: coins fly at 0.3 s and the window closes at 1.3 s.
    finishScreenSequence.AppendInterval(0.3f);
    finishScreenSequence.AppendCallback([this] {
        if (UI* u = StateGameBase::FindUI(*shared)) {
            if (u->coinParticlesSmall != nullptr) {
                u->coinParticlesSmall->Show(1.0f, false);
            }
            if (u->displayCoins != nullptr) {
                u->displayCoins->SetValueAnimated(CoinsTarget(), 1.0f);
            }
        }
    });
    finishScreenSequence.AppendInterval(1.0f);
    finishScreenSequence.AppendCallback([this] { ScreenFinishOver(); });
    finishScreenSequence.SetUpdate(engine::UpdateType::Unscaled);
}

// Last step of both finish sequences. The overlay put up at the button press comes down together
// with the window.
void MediatorGameFinish::ScreenFinishOver() {
    if (UI* ui = StateGameBase::FindUI(*shared)) {
        if (ui->overlay != nullptr) {
            ui->overlay->Hide();
        }
    }
    if (screenFinish != nullptr) {
        screenFinish->Hide(false);
    }
    AfterFinishScreen();
}

// Only the career fills the gift; the side modes go straight to the commit.
void MediatorGameFinish::AfterFinishScreen() {
    if (kind == FinishKind::Career) {
        ShowGiftProgressScreen();
    } else {
        Continue();
    }
}

// Shows how far this level filled the gift. The stored progress does not change before the commit,
// so the shown value is worked out from it and the percent earned in this finish.
void MediatorGameFinish::ShowGiftProgressScreen() {
    const int previous = rewards.giftRewardPercentCurr;
    const int current =
        FinishRewards::GiftPercentShown(shared->economy->GetGiftProgressPercent(), rewards.earnedGiftPercent);
    // Remembered as the starting point for the next change, so a later boost is shown from here
    // and not from the value before the level.
    rewards.giftRewardPercentCurr = current;
    UI* ui = StateGameBase::FindUI(*shared);
    ScreenGiftProgress* screen = ui != nullptr ? ui->screenGiftProgress : nullptr;
    if (screen == nullptr) {
        Continue();
        return;
    }
    screen->Show(false);
    screen->SetDetails(current, previous, rewards.giftRewardPercentClaim, true);
    screen->SetActions([this] { ScreenGiftProgress_OnClaimProgress(); }, [this] { ScreenGiftProgress_OnClaimGift(); },
                       [this] { ScreenGiftProgress_OnContinue(); });
}

void MediatorGameFinish::ScreenGiftProgress_OnClaimProgress() {
    RequestReward(AdPlacement::boost_gift_RV, &waitingForClaimProgress,
                  &MediatorGameFinish::OnRewardedSuccess_ClaimProgress);
}

// Adds the boost to the earned percent and shows the bar moving from the old value to the new one.
// The higher percent reaches the economy only with the commit.
void MediatorGameFinish::OnRewardedSuccess_ClaimProgress() {
    rewards.earnedGiftPercent += rewards.giftRewardPercentClaim;
    const int previous = rewards.giftRewardPercentCurr;
    const int current =
        FinishRewards::GiftPercentShown(shared->economy->GetGiftProgressPercent(), rewards.earnedGiftPercent);
    rewards.giftRewardPercentCurr = current;
    rewards.giftRewardPercentClaim = FinishRewards::GIFT_BOOST_PERCENT;
    UI* ui = StateGameBase::FindUI(*shared);
    if (ui != nullptr && ui->screenGiftProgress != nullptr) {
        ui->screenGiftProgress->SetDetails(current, previous, FinishRewards::GIFT_BOOST_PERCENT, false);
    }
    // A gift that is still not full has nothing to open, so the window closes after 1.8 s and the
    // reward is committed. At 100 nothing is scheduled here: the window stays until the player
    // claims the gift or continues.
    if (current < 100) {
        After(1.8f, [this] {
            if (UI* u = StateGameBase::FindUI(*shared); u != nullptr && u->screenGiftProgress != nullptr) {
                u->screenGiftProgress->Hide(false);
            }
            Continue();
        });
    }
}

void MediatorGameFinish::ScreenGiftProgress_OnClaimGift() {
    RequestReward(AdPlacement::unlock_gift_RV, &waitingForClaimGift, &MediatorGameFinish::OnRewardedSuccess_ClaimGift);
}

// Puts the gift, coins or a sphere, into the commit record and plays the opening. openedGift makes
// a second success do nothing, so the gift is counted once.
void MediatorGameFinish::OnRewardedSuccess_ClaimGift() {
    if (commit.openedGift) {
        return;
    }
    UI* ui = StateGameBase::FindUI(*shared);
    ScreenGiftProgress* screen = ui != nullptr ? ui->screenGiftProgress : nullptr;
    if (rewards.giftRewardIsCoins) {
        commit.earnedCoinsGift += rewards.giftRewardCoins;
        commit.earnedCoins += rewards.giftRewardCoins;
        if (screen != nullptr) {
            screen->SetRewardCoins(rewards.giftRewardCoins);
        }
    } else {
        // Kept apart from earnedSphere, so a sphere won in the chests and one from the gift can
        // both be held in the same commit.
        commit.earnedSphereGift = rewards.giftRewardSphere;
        if (screen != nullptr) {
            screen->SetRewardSphere(SphereSprites::GetSprite(rewards.giftRewardSphere));
        }
    }
    commit.openedGift = true;
    if (screen != nullptr) {
        screen->StartOpen();
    }
    // The opening gets 2.5 s before the window closes and the commit runs.
    After(2.5f, [this] {
        if (UI* u = StateGameBase::FindUI(*shared); u != nullptr && u->screenGiftProgress != nullptr) {
            u->screenGiftProgress->Hide(false);
        }
        Continue();
    });
}

// Leaves the gift unopened: openedGift stays as it was, and the commit carries the earned percent.
void MediatorGameFinish::ScreenGiftProgress_OnContinue() {
    if (UI* ui = StateGameBase::FindUI(*shared); ui != nullptr && ui->screenGiftProgress != nullptr) {
        ui->screenGiftProgress->Hide(false);
    }
    Continue();
}

// Common path for the four rewarded offers. A ticket is tried first; if one is spent, its callback
// runs the success method and no ad is requested. Otherwise the ad is requested, and
// OnRewardedAdResult picks the success method from currentAdPlacement. A new offer therefore needs
// a case in that switch as well.
void MediatorGameFinish::RequestReward(AdPlacement placement, bool* waitingFlag,
                                       void (MediatorGameFinish::*success)()) {
    std::weak_ptr<bool> guard = alive;
    if (MenuRewarded::TrySpendRVTicket(*shared, [this, guard, success] {
            if (!guard.expired()) {
                (this->*success)();
            }
        })) {
        return;
    }
    MenuRewarded::RequestAd(placement, currentAdPlacement, *waitingFlag);
}

// Receives the results of rewarded ads and runs the success method of the offer that asked for
// one.
void MediatorGameFinish::OnRewardedAdResult(const Dromel::AdViewInfo& info) {
    // Any closed ad puts the session back to the level finish, with or without a reward, so this
    // comes before the test for the reward.
    if (Dromel::AdController::RewardedAdResultClosed(info.result)) {
        Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelFinish);
    }
    if (info.result != Dromel::AdResult::RewardedFinished_GiveReward) {
        return;
    }
    bool* flag = nullptr;
    void (MediatorGameFinish::*success)() = nullptr;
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
    // An ad for a placement that is not offered here gets no reward from this mediator.
    default:
        return;
    }
    // Flag and success method are chosen as a pair above, so each offer is checked against its own
    // waiting flag.
    if (MenuRewarded::CheckRewardedSuccess(info, currentAdPlacement, currentAdPlacement, *flag)) {
        (this->*success)();
    }
}

// End of the flow for every kind: applies the commit to the economy, saves, logs the coin income,
// destroys the mediator and calls the continuation. Nothing shown in the windows is stored before
// this point.
void MediatorGameFinish::Continue() {
    if (destroyed || !rewardsReady) {
        return; // the commit runs once
    }
    // Cleared before any other work, so a second call, such as a button press during a delayed
    // close, returns at the top and the reward is applied once.
    rewardsReady = false;
    Economy& e = *shared->economy;
    // A side level started from the wheel also completes its spin here; the play is logged only if
    // WOFCompleteSpin reports success.
    if (kind != FinishKind::Career && shared->isWOFgame && e.WOFCompleteSpin()) {
        if (auto* ga = GameAnalyticsController::Instance()) {
            ga->LogWOFPlay(e.WOFGetCurrentOption());
        }
    }
    // The kind, gift percent and key mark are filled in last, because ApplyTo reads the record as
    // a whole and the percent can still grow in the gift window.
    commit.kind = kind;
    commit.giftPercent = rewards.earnedGiftPercent;
    commit.runCollectedKey = runCollectedKeys > 0;
    commit.ApplyTo(e);
    e.Save();
    if (UI* ui = StateGameBase::FindUI(*shared); ui != nullptr && ui->displayCoins != nullptr) {
        // Zero duration puts the display on the stored amount at once, after the animations that
        // counted towards CoinsTarget.
        ui->displayCoins->SetValueAnimated(e.GetCoins(), 0.0f);
    }
    if (auto* ga = GameAnalyticsController::Instance()) {
        using G = GameAnalyticsController;
        // Sources that gave nothing are not logged. A finish with 40 collected and 100 from chests
        // makes two entries, one for each.
        const auto log = [ga](int amount, G::ResItemType type, G::ResItemId id) {
            if (amount > 0) {
                ga->LogResource(G::ResFlowType::Source, G::ResCurrency::Coin, amount, type, id);
            }
        };
        log(commit.earnedCoinsRewarded, G::ResItemType::rewardedAd, G::ResItemId::levelFinish);
        log(commit.earnedCoinsCollect, G::ResItemType::collect, G::ResItemId::levelFinish);
        log(commit.earnedCoinsChest, G::ResItemType::collect, G::ResItemId::chest);
        log(commit.earnedCoinsGift, G::ResItemType::collect, G::ResItemId::gift);
    }
    auto keep = shared_from_this(); // the continuation may start a new flow; stay alive until it returns
    // Moved out of the member first: DestroyMediator takes the mediator down before the
    // continuation runs, so the next flow starts with this one's listener and tweens already gone.
    std::function<void()> next = OnContinue;
    OnContinue = nullptr;
    DestroyMediator();
    if (next) {
        next();
    }
}

// Stops everything that could still call back: the ad listener, the finish sequence and the
// delayed calls. destroyed also tells OnEconomyRunFinished and Continue to go no further.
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
    // Letting go of the old pointer is what expires the guards, since they test expired() and not
    // the value. Callbacks still held by the economy or the ticket path then return without
    // touching this object.
    alive = std::make_shared<bool>(false);
}

} // namespace Vexa
