/*
 * Routes the pause button, the background switch and the no-internet lock through run.Pause, so
 * that a mode's override comes first. Pause then waits for the run timer or goes straight on. Both
 * ways meet in run.PauseContinue, and PauseContinue here is what reaches PausePlay.
 */
#include "flow/run/RunInterruptions.h"

#include "services/AdController.h"

namespace Vexa {

void RunInterruptions::PauseButton() {
    run.LogPauseButton();
    run.OpenPauseScreen();
    run.Pause(true);
}

void RunInterruptions::ResumeButton() {
    run.ShowPauseButton();
    run.OnPauseClosed();
    run.ClosePauseScreen();
    run.Pause(false);
}

void RunInterruptions::Pause(bool state) {
    // PauseTimer returning false means its callback will not come, so the direct call below must
    // do the second half.
    if (run.TimerCounts() && run.PauseTimer(state, [this](bool paused) { run.PauseContinue(paused); })) {
        return;
    }
    run.PauseContinue(state);
}

void RunInterruptions::PauseContinue(bool state) {
    if (state && run.Leaving()) {
        return;
    }
    run.PausePlay(state);
}

void RunInterruptions::EnteredBackground(Dromel::GameSessionStatus status) {
    const bool playing =
        status == Dromel::GameSessionStatus::LevelPlay || status == Dromel::GameSessionStatus::LevelFinish;
    if (playing && run.Live()) {
        // Asked before ShowPauseScreenAtOnce below, which would otherwise make the screen count as
        // already up.
        if (!run.PauseScreenVisible()) {
            run.LogBackgroundPause();
        }
        run.Pause(true);
        run.ShowPauseScreenAtOnce();
    }
    run.Save();
}

void RunInterruptions::NoInternetLock() {
    run.Pause(true);
    run.ShowPauseScreenAtOnce();
}

void RunInterruptions::RewardedResult(const Dromel::AdViewInfo& info) {
    // The finish flow's own handler, bound after the run's, sets its status after this one.
    if (Dromel::AdController::RewardedAdResultClosed(info.result)) {
        Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelPlay);
    }
    run.OnRewardedResult(info);
}

} // namespace Vexa
