#pragma once
// The end of a race. The races state creates it at the player's finish with the player's place (from the last
// frame's standings). It freezes the run, waits 1.8 s of real time while the opponents race on, stops the run
// timer and then computes the result once as a plain value (RacesFinishResult: the place's reward band, the nine
// racers ordered by time, the race score). The race score and the count of races played are saved at once; the
// races finish window shows the table and the reward, and the player takes the reward once, plain or doubled
// (after an RV ticket or a rewarded ad). Leaving the window adds the coins and race tickets, saves, and hands
// back to the races state exactly once.

#include "core/MediatorManager.h"
#include "core/VexaSphere.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "services/AdPlacement.h"
#include "services/AdViewInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vexa {

class SharedData;
class ScreenFinishRaces;
class VexaTarget;

/// One racer's row of the results table.
struct RacesResultRow {
    std::string name;
    VexaSphereModels sphere = VexaSphereModels::none;
    /// Seconds from the start; an opponent still racing gets a time drawn after the player's.
    float time = 0.0f;
    bool isPlayer = false;
};

/// What a finished race gives.
struct RacesFinishResult {
    int place = 9;
    int band = 2;
    int rewardCoins = 0;
    int rewardTickets = 0;
    int rewardMultiplier = 2;
    /// The race score recorded for the next race's opponents.
    float score = 0.0f;
    /// The nine racers: the opponents by ascending time, the player's row at index place - 1.
    std::vector<RacesResultRow> table;

    /// The result of a place: the band's coins and tickets, the score in scoreMinMax, and the table of the
    /// opponents (whose unfinished times the caller has already drawn) with the player's row at its place.
    static RacesFinishResult Compute(int place, engine::Vector2 scoreMinMax, RacesResultRow player,
                                     std::vector<RacesResultRow> opponents);
    /// The time given to an opponent still racing when the player's time is playerTime: uniform in [t + 1, t + 100].
    static float DrawUnfinishedTime(float playerTime);
};

/// The races finish flow.
class MediatorGameFinishRaces : public BaseMediator {
public:
    /// Real-time wait between the run's pause and its finish, seconds.
    static constexpr float FINISH_WAIT = 1.8f;

    std::function<void()> OnContinue;
    SharedData* shared = nullptr;
    int levelID = -1;
    int earnedCoinsRewarded = 0;
    int earnedCoinsCollect = 0;
    int earnedCoins = 0;
    int earnedTickets = 0;
    int earnedLives = 0;
    int raceFinishPlace = 9;
    engine::Vector2 opponentsScoreMinMax{0.0f, 1.0f};
    /// The opponents' balls in the order of the shared opponent names and balls.
    std::vector<engine::Ref<VexaTarget>> opponents;
    RacesFinishResult result;
    /// True once the result is computed and the window shows it.
    bool resultReady = false;
    /// True once the player chose (claim granted or continue): the reward is taken once.
    bool rewardTaken = false;
    Dromel::AdPlacement currentAdPlacement = Dromel::AdPlacement::None;
    bool waitingForEarningsMultiplier = false;
    engine::Sequence finishScreenSequence;

    /// Makes the mediator, registers it and starts closing the race.
    static std::shared_ptr<MediatorGameFinishRaces> Create(SharedData& shared, int raceFinishPlace,
                                                           engine::Vector2 opponentsScoreMinMax,
                                                           std::vector<engine::Ref<VexaTarget>> opponents,
                                                           std::function<void()> OnContinue);

    void ScreenFinish_OnClaim();
    void ScreenFinish_OnContinue();
    void OnRewardedAdResult(const Dromel::AdViewInfo& adViewInfo);
    /// The races are left while this flow runs (a deep link, the app closed): a reward already offered is taken
    /// plain and saved at once, without the window's animation and without the continuation; then the flow ends.
    void EndOnLeave();
    void OnDestroyMediator() override;
    std::string GetName() const override { return "MediatorGameFinishRaces"; }

private:
    void OnEconomyRunPaused();
    void ContinueFinish();
    void OnEconomyRunFinished();
    void OnRewardedSuccess_EarningsMultiplier();
    /// Takes the reward times multiplier and plays the coins' flight, then closes the window.
    void TakeReward(int multiplier, bool big);
    void ScreenFinishOver();
    void Continue();
    ScreenFinishRaces* Screen() const;

    engine::EventToken adToken;
    engine::Tween finishWait;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Vexa
