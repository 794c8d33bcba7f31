#pragma once
// What the worlds and ball screens share: the app background and resume handlers, the rewarded coins button
// (placement "store_shope_RV"), the binding of the ad wrapper's rewarded result (a result that ends the flow
// restores the screen's session status), the remote-configuration update that leaves the screen, and leaving
// into the menu at once or after a delay. Each screen adds its own buttons and its own rewarded placement.

#include "core/BaseState.h"
#include "services/AdPlacement.h"
#include "services/AdViewInfo.h"
#include "services/SessionManager.h"

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace Vexa {

class Economy;
class SphereManager;
class UI;
class VisualSphereGarageController;
class VisualSphereView;
enum class VexaSphereModels;

/// Base of StateWorlds, StateBallsCollection and StateGarage.
class StateCollectionBase : public BaseState {
public:
    /// Seconds of real time between sliding the selection back and the change to the menu.
    static constexpr float EXIT_DELAY = 0.2f;

    Dromel::AdPlacement currentAdPlacement = Dromel::AdPlacement::None;
    bool waitingForRewardedCoins = false;
    bool exiting = false;

    void SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus status);
    void SessionManager_OnApplicationResumed(Dromel::GameSessionStatus status);
    void OnButtonRewardedCoins();
    void OnRewardedSuccess_RewardedCoins();
    void OnRewardedAdResult(const Dromel::AdViewInfo& adViewInfo);
    /// Leaves the screen; always ends in the menu.
    virtual void OnExit() = 0;

protected:
    StateCollectionBase(StateMachine& stateMachine, SharedData& shared, Dromel::GameSessionStatus sessionStatus);

    /// Binds or unbinds the handlers every collection screen has.
    void AddOrRemoveCommonListeners(bool add);
    /// Shows the rewarded coins button when a video or an RV ticket can pay it (the amount is not redrawn).
    void ShowRewardedCoinsButton();
    void HideRewardedCoinsButton();
    /// The screen's own rewarded placement; true when the result was its success.
    virtual bool OnOwnRewardedResult(const Dromel::AdViewInfo& adViewInfo) = 0;
    /// The buttons after the coins changed.
    virtual void RefreshDetails() = 0;
    void ChangeToMenu();
    void ChangeToMenuAfter(float seconds);
    /// The coins display counts to the current coins.
    void CountCoins();

    UI* ui() const;
    Economy& economy() const;
    /// The pool of ball views, or null in a build without one.
    SphereManager* spheres() const;

    /// Gives the pool's current view a garage controller (at entry).
    void PrepareCurrentSphereView();
    /// Takes the model's view from the pool as the current one and slides it in from inSign x 5 m along the
    /// ball's heading while the shown one slides out to -inSign x 5 m (and returns to the pool).
    void SlideToSphere(VexaSphereModels model, float inSign, float outDuration, float inDuration);

    Dromel::GameSessionStatus sessionStatus;
    VisualSphereGarageController* currentController = nullptr;
    VisualSphereView* previousSphereView = nullptr;
    VisualSphereGarageController* previousController = nullptr;
    engine::Tween exitCall;

private:
    engine::EventToken backgroundToken, resumeToken, adToken, coinsToken, remoteToken;
    bool commonBound = false;
};

} // namespace Vexa
