#pragma once
// The older ball screen: one carousel over the collection order by position, without tabs, tiles or seasonal
// balls, on its own screen and the garage camera. Not registered at start-up (no path of the game enters it);
// the menu still counts it among the ball screens. Unlocking, the discounted unlock, the rewarded coins, the
// slides and leaving behave as on the balls collection screen.

#include "flow/collection/StateCollectionBase.h"

namespace Vexa {

/// The garage state.
class StateGarage : public StateCollectionBase {
public:
    StateGarage(StateMachine& stateMachine, SharedData& shared);

    /// Position of the selected ball in the collection order at entry.
    int initialSelectedSphere = -1;
    /// Position shown now; negative: none.
    int currentSelectedSphereIndex = -1;
    /// The ball the discounted unlock was asked for; the reward grants it even when the screen moved on meanwhile.
    int offeredSphereIndex = -1;
    bool waitingForUnlockBall = false;

    void Enter() override;
    void Exit() override;
    void AddOrRemoveListeners(bool add);
    void SetCurrentSelectedSphere(int sphereIndex);
    void UpdateCurrentSphereDetails();
    void OnNext();
    void OnPrev();
    void OnSelect();
    void OnUnlock();
    void OnUnlockOffer();
    void OnRewardedSuccess_UnlockBall();
    void OnExit() override;

protected:
    bool OnOwnRewardedResult(const Dromel::AdViewInfo& adViewInfo) override;
    void RefreshDetails() override { UpdateCurrentSphereDetails(); }

private:
    void ChangeSphere(int sphereIndex, float inSign);
    void Unlocked(int sphereIndex, int price, bool offer);
    bool listenersBound = false;
};

} // namespace Vexa
