#pragma once
// What stops a run from outside the course, and how play comes back: the pause button and the pause screen's
// resume, a pause (through the economy's run timer while the run is in progress, at once otherwise), its second
// half once the timer has answered, the app going to
// the background (the pause screen at once during a run, and always a save), the no-internet lock, a rewarded
// ad's result and a deep link. The rules live here; the run state hands in the run as an interface, so the modes'
// overrides of Pause and PauseContinue are what these rules call.

#include "services/AdViewInfo.h"
#include "services/SessionManager.h"

#include <functional>

namespace Vexa {

/// The interruptions of a run.
class RunInterruptions {
public:
    /// The run as its interruptions reach it.
    class Run {
    public:
        virtual ~Run() = default;
        /// The ball waits on the start or rolls: the run can be interrupted.
        virtual bool Live() const = 0;
        /// The economy's run timer counts: the run is in progress.
        virtual bool TimerCounts() const = 0;
        /// A way out has begun.
        virtual bool Leaving() const = 0;
        /// The mode's pause, through its own override.
        virtual void Pause(bool state) = 0;
        /// The mode's second half of a pause, through its own override.
        virtual void PauseContinue(bool state) = 0;
        /// The mode's way out, through its own override.
        virtual void Quit() = 0;
        /// Stops (true) or restarts (false) the economy's run timer and calls then once it has; false without an
        /// economy (then is not called).
        virtual bool PauseTimer(bool state, std::function<void(bool)> then) = 0;
        /// Play paused or resumed: the game's time and the run's level.
        virtual void PausePlay(bool state) = 0;
        /// Whether the pause screen is up.
        virtual bool PauseScreenVisible() const = 0;
        /// The pause button hidden and the pause screen shown, both at once.
        virtual void ShowPauseScreenAtOnce() = 0;
        /// Logs the pause screen as opened by the app going to the background.
        virtual void LogBackgroundPause() = 0;
        /// Logs the pause screen as opened by the pause button.
        virtual void LogPauseButton() = 0;
        /// The pause screen opened by the player: the sounds paused, the run's buttons and balls hidden, the screen
        /// shown with its switches.
        virtual void OpenPauseScreen() = 0;
        /// The pause button back on the run's interface.
        virtual void ShowPauseButton() = 0;
        /// The mode's own step as the pause screen closes, before play resumes.
        virtual void OnPauseClosed() = 0;
        /// The pause screen hidden and the sounds resumed.
        virtual void ClosePauseScreen() = 0;
        /// Saves the inventory.
        virtual void Save() = 0;
        /// A rewarded-ad result for the mode, after the play status was restored.
        virtual void OnRewardedResult(const Dromel::AdViewInfo& info) = 0;
    };

    /// run outlives the interruptions (it is their owner).
    explicit RunInterruptions(Run& run) : run(run) {}
    RunInterruptions(const RunInterruptions&) = delete;
    RunInterruptions& operator=(const RunInterruptions&) = delete;

    /// The pause button: logged, the pause screen opened, play paused.
    void PauseButton();
    /// The pause screen's resume: the pause button back, the mode's step, the screen closed, play resumed.
    void ResumeButton();
    /// Pauses (true) or resumes play: through the run timer while it counts, so that the second half runs once the
    /// timer has stopped or started; at once otherwise.
    void Pause(bool state);
    /// The second half of a pause. A late answer of the run timer to a pause is dropped once a way out has begun
    /// (the way out set time running again and must not freeze).
    void PauseContinue(bool state);
    /// The app went to the background while the session stood at status: during a level's play or finish with the
    /// run live, the pause screen is logged (unless it is up already), play paused and the screen shown at once;
    /// always a save.
    void EnteredBackground(Dromel::GameSessionStatus status);
    /// The no-internet lock: play paused behind the pause screen at once.
    void NoInternetLock();
    /// A rewarded ad's result: a closing one (also the finish flow's) restores the play status; then the mode's.
    void RewardedResult(const Dromel::AdViewInfo& info);
    /// A deep link opened during the mode ends it, whatever it asks for.
    void DeepLink() { run.Quit(); }

private:
    Run& run;
};

} // namespace Vexa
