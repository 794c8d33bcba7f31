/*
 * Takes a career run out through its bonus portal in two steps: arrival stops the ball and settles
 * the payment, then the success step ends the session, stores the resume point and leaves. A free
 * portal calls the second step directly, a spent RV ticket calls it back, and a video is tracked
 * through the waiting flag.
 */
#include "flow/career/CareerBonusPortal.h"

#include "core/Economy.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "services/IdleLoggerManager.h"

namespace Vexa {

void CareerBonusPortal::Gameplay_OnBonusLevelReached() {
    engine::Log::Info("Gameplay_OnBonusLevelReached ", engine::Time::TimeSinceStart());
    // Only a run in progress reacts, so an arrival after the success step has set preparing is
    // ignored.
    if (!host.HasRunLevel() || host.RunState() != GameState::runInProgress) {
        return;
    }
    OrientedPoint stop = OrientedPoint::zero();
    for (const engine::Vector3& portal : host.TakeBonusPortals()) {
        stop = OrientedPoint(portal, engine::Quaternion::Identity()); // the gate, listed last, wins
    }
    stop.position = stop.position + engine::Vector3::Up() * STOP_HEIGHT;
    host.StopBall(stop);
    if (!host.PortalAsksReward()) {
        OnRewardedSuccess_BonusPortalLevel();
        return;
    }
    if (host.SpendRVTicket([this] { OnRewardedSuccess_BonusPortalLevel(); })) {
        return;
    }
    host.RequestAd(Dromel::AdPlacement::Bonus_Portal_Level, waitingForBonusPortalLevel);
}

void CareerBonusPortal::OnRewardedSuccess_BonusPortalLevel() {
    IdleLoggerManager::SetActive(false, IdleLoggerManager::Source::unknown);
    host.RunState() = GameState::preparing;
    if (Economy* e = host.RunEconomy()) {
        e->FinishSession();
    }
    const std::optional<engine::Vector3> ball = host.BallPosition();
    host.StoreResume(ball ? NearestSpawnpoint(*ball, host.StartPosition(), host.SpawnpointPositions()) : 0);
    host.LeaveForDetour(DETOUR_FADE);
}

// Squared distances are enough for comparing. With the start at 9 and points 1 and 2 both at 4,
// number 1 is returned, because a tie keeps the earlier one.
int CareerBonusPortal::NearestSpawnpoint(engine::Vector3 ball, engine::Vector3 start,
                                         const std::vector<NumberedPoint>& points) {
    int best = 0;
    float bestDistance = (start - ball).SqrMagnitude();
    for (const auto& [number, position] : points) {
        const float d = (position - ball).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = number;
        }
    }
    return best;
}

} // namespace Vexa
