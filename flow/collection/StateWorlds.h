#pragma once
// The worlds screen: browse the worlds around the menu ball (each step sets the world up at once), unlock one
// for coins, select an owned one, or try one for an RV ticket or a rewarded video ("Try_Background"). A tried
// world stays in SharedData::tryEnvironmentID until the menu is next entered from anything but a collection
// screen. Entered from the home screen's worlds button; always returns to the menu.

#include "flow/collection/StateCollectionBase.h"

namespace Vexa {

/// The worlds state.
class StateWorlds : public StateCollectionBase {
public:
    StateWorlds(StateMachine& stateMachine, SharedData& shared);

    int initialSelectedWorld = -1;
    /// The world shown now; negative: none.
    int currentSelectedWorld = -1;
    bool waitingForTry = false;

    void Enter() override;
    void Exit() override;
    void AddOrRemoveListeners(bool add);
    void SetCurrentSelectedWorld(int world);
    void UpdateCurrentWorldDetails();
    void OnNext();
    void OnPrev();
    void OnSelect();
    void OnUnlock();
    void OnTry();
    void OnRewardedSuccess_Try();
    void OnExit() override;

protected:
    bool OnOwnRewardedResult(const Dromel::AdViewInfo& adViewInfo) override;
    void RefreshDetails() override { UpdateCurrentWorldDetails(); }

private:
    void ShowWorld(int world);
    engine::EventToken environmentToken;
    bool listenersBound = false;
};

} // namespace Vexa
