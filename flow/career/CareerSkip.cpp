/*
 * Decides when the skip button shows, takes payment for a press and moves the ball on. A press
 * switches idle logging off, and whichever way it is paid (free, by ticket or by video) ends in
 * OnRewardedSuccess_SkipForward, which switches it back on. The run's place is read through the
 * host on each call.
 */
#include "flow/career/CareerSkip.h"

#include "flow/StateGameBase.h"
#include "services/IdleLoggerManager.h"

namespace Vexa {

bool CareerSkip::Wanted() {
    const int n = host.SpawnpointNumber();
    const std::optional<int> last = host.LastAvailableSpawnpoint();
    return last && host.SpawnpointDeaths() > 0 &&
           (host.SpawnpointAvailable(n + 1) || host.SpawnpointAvailable(n + 2) || n == *last);
}

bool CareerSkip::RefreshSkipForwardButton(bool instant) {
    const bool wanted = Wanted();
    const bool free = StateGameBase::GetUserSkipsCount() == 0;
    host.ShowSkipButton(wanted, instant, free);
    const bool help = wanted && free && host.SpawnpointDeaths() >= HELP_FALLS;
    host.ShowSkipHelp(help);
    return help;
}

void CareerSkip::OnSkipForward() {
    IdleLoggerManager::SetActive(false, IdleLoggerManager::Source::unknown);
    const int k = StateGameBase::GetUserSkipsCount();
    host.LogSkipForward(host.RunLevelID(), host.SpawnpointNumber(), k);
    host.ShowSkipHelp(false);
    if (k == 0) {
        OnRewardedSuccess_SkipForward();
        return;
    }
    if (host.SpendRVTicket([this] { OnRewardedSuccess_SkipForward(); })) {
        return;
    }
    host.RequestAd(Dromel::AdPlacement::skip_RV, host.SkipWaiting());
}

void CareerSkip::OnRewardedSuccess_SkipForward() {
    IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
    // A reference into the run's state: writing n below moves the run itself. With n = 4 and
    // spawnpoint 5 unavailable, the ball goes to 6; n changes here only for the finish landing.
    int& n = host.SpawnpointNumber();
    OrientedPoint target = OrientedPoint::none();
    const std::optional<int> last = host.LastAvailableSpawnpoint();
    if (host.SpawnpointAvailable(n + 1)) {
        target = host.SpawnpointPose(n + 1);
    } else if (host.SpawnpointAvailable(n + 2)) {
        target = host.SpawnpointPose(n + 2);
    } else if (last && n == *last) {
        target = host.BeforeFinishPose();
        if (!target.isNone()) {
            n = StateGameBase::FINISH_SPAWNPOINT;
            host.SpawnpointDeaths() = 0;
            IdleLoggerManager::SetCheckpoint(StateGameBase::FINISH_SPAWNPOINT);
        }
    }
    if (!target.isNone()) {
        host.SkipBallTo(target);
    }
    // Counted before the refresh, which reads the count again: after the first skip (0 to 1) the
    // button no longer shows as free.
    StateGameBase::IncreaseUserSkipsCount();
    RefreshSkipForwardButton(false);
}

} // namespace Vexa
