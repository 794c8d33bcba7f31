#pragma once
// Pick a game, offered by the career run after levels 1, 6, 11 ...: deals two side modes as cards, lets the
// player pick one (the super bonus level only for an RV ticket or a rewarded ad), deal again (for an RV ticket
// or a rewarded ad) or go on without playing, keeps the mode weights informed, and hands the result back. The
// caller's continuation runs after the mediator has left the manager.

#include "core/MediatorManager.h"
#include "flow/GameModesManager.h"
#include "services/AdPlacement.h"
#include "services/AdViewInfo.h"

#include "engine/core/Event.h"

#include <functional>

namespace Vexa {

class SharedData;

/// Runs the pick-a-game window.
class MediatorPickGame : public BaseMediator {
public:
    /// Deals only modes for which isPlayable holds (every mode when it is empty).
    static MediatorPickGame* Create(SharedData& shared, std::function<void(GameMode)> OnPlay,
                                    std::function<void()> OnContinue,
                                    std::function<bool(GameMode)> isPlayable = nullptr);

    SharedData* shared = nullptr;
    std::function<void()> OnContinue;
    std::function<void(GameMode)> OnPlay;
    GameModesManager* gameModesManager = nullptr;
    bool isHardcodedOptions = false;
    GameModesManager::Options currentOptions{GameMode::none, GameMode::none};
    GameMode selectedOption = GameMode::none;
    Dromel::AdPlacement currentAdPlacement = Dromel::AdPlacement::None;
    bool waitingForDealAgain = false;
    bool waitingForSuperBonus = false;
    /// Whether a mode can be played in this build: only such modes are dealt, and a pick of one that cannot (a deal
    /// with fewer than two playable modes) only tells the player so and leaves the window up. Empty: every mode is
    /// taken as playable.
    std::function<bool(GameMode)> isPlayable;

    void Init(SharedData& shared, std::function<void(GameMode)> OnPlay, std::function<void()> OnContinue);
    void ScreenPickGame_OnSelect(GameMode gameMode);
    void ScreenPickGame_OnContinue();
    void ScreenPickGame_OnRefresh();
    void OnRewardedSuccess_SelectSuperBonus();
    void OnRewardedSuccess_DealAgain();
    void ContinueSelect();
    void OnRewardedAdResult(const Dromel::AdViewInfo& adViewInfo);
    void OnDestroyMediator() override;

private:
    engine::EventToken adToken;
    bool adBound = false;
    /// Set once the player picked or passed: later clicks and ad results change nothing.
    bool finished = false;
};

} // namespace Vexa
