#pragma once
// Turns a finished career run into rewards. The career run creates it at the finish gate or a roulette with the
// coins and keys the run collected and the screens it is to drive (FinishScreens; the game's are over the UI root).
// It takes the ball out of the player's hands, pauses and finishes the economy's run, computes the offer once as a
// plain value (FinishRewards) and leads through the chests (only with three keys; FinishChests counts them), the
// finish window with the rewarded multiplier, and the gift progress. What the player earns only accumulates here
// (FinishCommit) while the screens run (an RV ticket spent on a reward is the one thing that leaves the economy at
// once); leaving the last screen applies the commit in one fixed order, saves, and calls the career run's
// continuation once.
// Every wait runs in real time, so a roulette that slowed the game to a standstill never freezes it.

#include "core/BaseState.h"
#include "core/MediatorManager.h"
#include "core/VexaSphere.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "flow/finish/FinishChests.h"
#include "flow/finish/FinishRewards.h"
#include "flow/finish/FinishScreens.h"
#include "services/AdPlacement.h"
#include "services/AdViewInfo.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace Vexa {

class SharedData;

/// The career finish flow.
class MediatorGameFinish : public BaseMediator {
public:
    /// Real-time wait between the run's pause and its finish, seconds.
    static constexpr float FINISH_WAIT = 1.8f;
    /// The same wait after a super bonus level, seconds.
    static constexpr float FINISH_WAIT_SUPER_BONUS = 2.3f;
    /// The same wait after a banana hunt, seconds.
    static constexpr float FINISH_WAIT_BANANA = 1.0f;

    std::function<void()> OnContinue;
    FinishKind kind = FinishKind::Career;
    SharedData* shared = nullptr;
    /// The screens this finish drives, handed over at creation.
    std::shared_ptr<FinishScreens> screens;
    int levelID = 0;
    /// The offer, computed once when the run is over; the screens spend its keys and raise its multiplier.
    FinishRewards rewards;
    /// What the player takes home, gathered while the screens run.
    FinishCommit commit;
    int runCollectedCoins = 0;
    int runCollectedKeys = 0;
    /// The result the race level, banana hunt and portal run pay from (see FinishInputs).
    int raceFinishPlace = 0;
    int bananaCount = 0;
    int portalsFinish = 0;
    int portalsTotal = 0;
    /// Real-time wait between the run's pause and its finish, seconds (the kind's, or the portal run's caller's).
    float screenFinishDelay = FINISH_WAIT;
    /// The chests opened on the chests screen.
    FinishChests chests;
    /// True while the kind's finish window is up (false when the screens have none).
    bool finishWindowShown = false;
    Dromel::AdPlacement currentAdPlacement = Dromel::AdPlacement::None;
    bool waitingForEarningsMultiplier = false;
    bool waitingForRefillKeys = false;
    bool waitingForClaimProgress = false;
    bool waitingForClaimGift = false;
    int refillKeysCount = 0;
    engine::Sequence finishScreenSequence;
    int inventoryValue = 0;
    /// True once the rewards are computed and the first screen is up.
    bool rewardsReady = false;

    /// Makes the mediator, registers it and starts closing the run on the screens given.
    static std::shared_ptr<MediatorGameFinish> Create(SharedData& shared, std::shared_ptr<FinishScreens> screens,
                                                      int runCollectedCoins, int runCollectedKeys,
                                                      std::function<void()> OnContinue);

    // Screen actions.
    void ScreenGifts_OnReward();
    void ScreenGifts_OnNoThanks();
    void ScreenGifts_OnGift(int index);
    void ScreenFinish_OnClaim();
    void ScreenFinish_OnContinue();
    void ScreenGiftProgress_OnClaimProgress();
    void ScreenGiftProgress_OnClaimGift();
    void ScreenGiftProgress_OnContinue();
    void OnRewardedAdResult(const Dromel::AdViewInfo& adViewInfo);

    void OnDestroyMediator() override;
    std::string GetName() const override { return "MediatorGameFinish"; }
    /// Reads the run and the record into rewards once the run is over, drawing at random only what this kind of
    /// finish offers: the chests' best prize where there are chests, the gift only in the career.
    void ComputeRewards();

protected:
    /// Throws std::logic_error without screens.
    void Init(FinishKind finishKind, SharedData& shared, std::shared_ptr<FinishScreens> screens, int runCollectedCoins,
              int runCollectedKeys, std::function<void()> onContinue);
    /// Makes a mediator of type M for the kind and runs Init.
    template <typename M>
    static std::shared_ptr<M> Start(FinishKind finishKind, SharedData& shared, std::shared_ptr<FinishScreens> screens,
                                    int runCollectedCoins, int runCollectedKeys, std::function<void()> onContinue) {
        auto mediator = std::make_shared<M>();
        mediator->Init(finishKind, shared, std::move(screens), runCollectedCoins, runCollectedKeys,
                       std::move(onContinue));
        return mediator;
    }

private:
    void OnEconomyRunPaused(bool paused);
    void ContinueFinish();
    void OnEconomyRunFinished();
    void ShowGiftsScreen();
    void ScreenGifts_Continue();
    void ShowFinishScreen();
    /// What the kind's finish window shows.
    FinishWindowDetails WindowDetails() const;
    /// The finish window's coin sequence: each step after its wait, then ScreenFinishOver after the last wait
    /// (seconds, real time).
    void PlayFinishSequence(std::initializer_list<std::pair<float, std::function<void()>>> steps, float lastWait);
    /// The coins fly to the coin counter, which counts to what the player will hold.
    void FlyCoins(bool big);
    void ScreenFinishOver();
    void ShowGiftProgressScreen();
    void OnRewardedSuccess_RefillKeys();
    void OnRewardedSuccess_EarningsMultiplier();
    void OnRewardedSuccess_ClaimProgress();
    void OnRewardedSuccess_ClaimGift();
    void HideGiftProgressAndContinue();
    /// The career's chests-screen action of a keys refill or of leaving, told apart by the refills before it (the
    /// first and the second; none after more, nor in the side modes).
    void LogChestsScreenAction(bool leaving) const;
    /// Spends an RV ticket (then success), else asks for a rewarded video of the placement.
    void RequestReward(Dromel::AdPlacement placement, bool* waitingFlag, void (MediatorGameFinish::*success)());
    void After(float seconds, std::function<void()> action);
    void Continue();
    /// After the finish window: the career's gift progress, or the side modes' commit.
    void AfterFinishScreen();
    /// The level-finish event's number and level type for this kind of run.
    void LogLevelFinish();
    int CoinsTarget() const;

    engine::EventToken adToken;
    std::vector<engine::Tween> pending;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// The challenge level's finish: the career flow without gifts, committing the next challenge level.
class MediatorGameFinishCL : public MediatorGameFinish {
public:
    static std::shared_ptr<MediatorGameFinishCL> Create(SharedData& shared, std::shared_ptr<FinishScreens> screens,
                                                        int runCollectedCoins, int runCollectedKeys,
                                                        std::function<void()> OnContinue);
    std::string GetName() const override { return "MediatorGameFinishCL"; }
};

/// The super bonus level's finish: the career flow without gifts, committing the next super bonus level.
class MediatorGameFinishSBL : public MediatorGameFinish {
public:
    static std::shared_ptr<MediatorGameFinishSBL> Create(SharedData& shared, std::shared_ptr<FinishScreens> screens,
                                                         int runCollectedCoins, int runCollectedKeys,
                                                         std::function<void()> OnContinue);
    std::string GetName() const override { return "MediatorGameFinishSBL"; }
};

/// The finish of the level won on the wheel of fortune: the career flow without gifts or a level unlock; completes
/// the wheel's pending spin.
class MediatorGameFinishSL : public MediatorGameFinish {
public:
    static std::shared_ptr<MediatorGameFinishSL> Create(SharedData& shared, std::shared_ptr<FinishScreens> screens,
                                                        int runCollectedCoins, int runCollectedKeys,
                                                        std::function<void()> OnContinue);
    std::string GetName() const override { return "MediatorGameFinishSL"; }
};

/// The race level's finish: pays by the player's place among the ghosts and raises the race counter.
class MediatorGameFinishRL : public MediatorGameFinish {
public:
    static std::shared_ptr<MediatorGameFinishRL> Create(SharedData& shared, std::shared_ptr<FinishScreens> screens,
                                                        int raceFinishPlace, std::function<void()> OnContinue);
    std::string GetName() const override { return "MediatorGameFinishRL"; }
};

/// The banana hunt's finish: pays by the bananas the player took.
class MediatorGameFinishBanana : public MediatorGameFinish {
public:
    static std::shared_ptr<MediatorGameFinishBanana> Create(SharedData& shared, std::shared_ptr<FinishScreens> screens,
                                                            int bananaCount, std::function<void()> OnContinue);
    std::string GetName() const override { return "MediatorGameFinishBanana"; }
};

/// The portal run's finish: pays by the portals reached, after the caller's delay (seconds).
class MediatorGameFinishPortals : public MediatorGameFinish {
public:
    static std::shared_ptr<MediatorGameFinishPortals> Create(SharedData& shared, std::shared_ptr<FinishScreens> screens,
                                                             int portalsFinish, int portalsTotal, float screenDelay,
                                                             std::function<void()> OnContinue);
    std::string GetName() const override { return "MediatorGameFinishPortals"; }
};

} // namespace Vexa
