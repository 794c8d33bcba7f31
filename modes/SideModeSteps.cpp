/*
 * Gives the side modes a common way into a run without a push and a common way out of it, both
 * working only through the state passed in.
 */
#include "modes/SideModeSteps.h"

#include "ball/SoundController.h"
#include "core/utils/TimeUtils.h"
#include "flow/StateGameBase.h"

namespace Vexa {

void StartRunAtLoad(StateGameBase& state) {
    if (SoundController* sound = state.soundController()) {
        sound->OnSphereStartMoving();
    }
    // Tested after the sound call, so the sound is started even when no new run start is asked
    // for.
    if (state.gameState == StateGameBase::GameState::runInProgress || state.runStartPending) {
        return;
    }
    state.runStartPending = true; // the first touch must not ask a second time
    state.StartRun();
}

void LeaveAfterFinish(StateGameBase& state) {
    state.finish.StopSlowDown();
    // The time scale is global and would carry over into the menu if it were not reset before
    // Quit.
    DromelX::TimeUtils::SetTimeScale(1.0f);
    state.Quit();
}

} // namespace Vexa
