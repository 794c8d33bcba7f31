#pragma once
// The ball screens: browse the collection (three tabs of twelve balls with tiles and a selection frame, and the
// seasonal ball at the ends of the ring), select an owned ball, unlock one for coins, or, when the coins fall a
// little short of the price, unlock it for all the coins held with an RV ticket or a rewarded video
// ("shop_discounted_RV"). Changing the ball slides the old view out and the new one in on the garage camera.
// StateBallsProgression is the registered form entered from the home screen; it differs only in its screen
// and camera mode. Leaving always ends in the menu with the selected ball shown.

#include "core/VexaSphere.h"
#include "flow/collection/StateCollectionBase.h"

#include <map>

namespace Vexa {

class BallsCollectionItem;
class ScreenBallsCollection;

/// The balls collection state.
class StateBallsCollection : public StateCollectionBase {
public:
    StateBallsCollection(StateMachine& stateMachine, SharedData& shared);

    VexaSphereModels initialSelectedSphere = VexaSphereModels::none;
    VexaSphereModels currentSelectedSphere = VexaSphereModels::none;
    int initialSelectedTab = 0;
    int currentSelectedTab = 0;
    bool waitingForUnlockBall = false;
    /// The ball the discounted unlock was asked for; the reward grants it even when the screen moved on meanwhile.
    VexaSphereModels offeredSphere = VexaSphereModels::none;
    std::map<VexaSphereModels, BallsCollectionItem*> sphereCollectionItems;
    ScreenBallsCollection* currentScreen = nullptr;
    int cameraMode = 6;

    void Enter() override;
    void Exit() override;
    /// Chooses the screen and the camera mode.
    virtual void SetupViews();
    void AddOrRemoveListeners(bool add);
    void SetCurrentSelectedTab(int tabIndex);
    void SetCurrentSelectedSphere(VexaSphereModels model);
    void BallsCollectionWindow_OnTabSelected(int tabIndex);
    void BallsCollectionItem_OnSelect(VexaSphereModels model);
    void UpdateCurrentTabBalls();
    void UpdateSelectedCursorState();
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
    void RefreshDetails() override {
        UpdateCurrentSphereDetails();
        UpdateCurrentTabBalls();
    }

private:
    /// Shows another ball; inSign as in SlideToSphere, changeTab for next and previous.
    void ChangeSphere(VexaSphereModels model, float inSign, bool changeTab);
    void Unlocked(VexaSphereModels model, int price, bool offer);
    engine::EventToken tabToken, itemToken;
    bool listenersBound = false;
    engine::Tween cursorCall;
};

/// The registered ball screen: the progression screen and camera.
class StateBallsProgression : public StateBallsCollection {
public:
    using StateBallsCollection::StateBallsCollection;
    void SetupViews() override;
};

/// Marks the garage help as seen (all three flags) unless the selection is still the first ball.
void MarkGarageHelpSeen(VexaSphereModels selected, bool includeFirstFlag);

} // namespace Vexa
