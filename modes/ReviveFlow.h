#pragma once
// The falls of a side mode that offers a revive (the bonus-portal detour and the portal run), as a part the mode
// owns. A fall suspends the run (the run timer keeps its time, play and the level are paused) behind the revive
// screen. Its revive spends a ticket or shows a rewarded video; the reward respawns the ball at the respawn point and
// play goes on. Declining (or the screen's drain running out) switches the course's portals off and ends the run the
// mode's way. Every step checks that the run is still suspended: a late click or a late reward after the run ended
// does nothing.

#include "services/AdViewInfo.h"

#include <functional>

namespace Vexa {

class CompositeRun;
class SharedData;
class StateGameBase;

/// The revive screen's flow after a fall.
class ReviveFlow {
public:
    /// What the mode adds.
    struct Hooks {
        /// The mode's analytics for an action (a BonusPortalLevelAction value); none: nothing is logged.
        std::function<void(int action)> log;
        /// A declined revive ends the run.
        std::function<void()> finish;
    };

    ReviveFlow(StateGameBase& state, SharedData& shared, CompositeRun& course, Hooks hooks);

    /// A rewarded video for the revive is being shown.
    bool waitingForRevive = false;

    /// A fall: suspended behind the revive screen.
    void OnFall();
    /// The screen's revive: a ticket, or else a rewarded video.
    void ScreenRevive_OnRevive();
    /// The screen's decline: the portals off and the run ended.
    void ScreenRevive_OnContinue();
    /// The reward (a ticket spent or a video watched): the screen hidden, play resumed, the ball respawned.
    void OnRewardedSuccess_Revive();
    /// A rewarded result reaching the state: the revive's reward when it is the one waited for.
    void OnRewardedResult(const Dromel::AdViewInfo& info);
    /// The state's handlers come off: the screen's actions too.
    void Unbind();
    /// A way out has begun: nothing is waited for and the screen goes (a deep link can end the run behind it).
    void OnLeaving();

private:
    bool Suspended() const;
    void Log(int action) const;

    StateGameBase& state;
    SharedData& shared;
    CompositeRun& course;
    Hooks hooks;
};

} // namespace Vexa
