#include "flow/career/CareerLives.h"

#include "core/Economy.h"
#include "services/IdleLoggerManager.h"
#include "ui/UIPublicEvents.h"

namespace Vexa {

using NoSpheresAction = AnalyticsController::NoSpheresAction;

void CareerLives::CheckLives() {
    Economy* e = host.RunEconomy();
    const int n = e != nullptr ? e->GetLives() : 0;
    if (host.LifeBallCount() != n || !host.LifeBallsShowPlayerModel()) {
        ClearLives();
        for (int i = 0; i < n; ++i) {
            host.AddLifeBall(false);
        }
    }
    host.ShowOccupiedSlots(n);
    host.ShowLifeBalls();
}

void CareerLives::ClearLives() {
    host.ClearLifeBalls();
}

void CareerLives::ReturnLastLife(float cameraOffset, bool activate) {
    host.RespawnFromLastSlot(cameraOffset, activate);
    host.ReleaseLastLifeBall();
    host.ShowOccupiedSlots(host.LifeBallCount());
}

void CareerLives::OnFall() {
    Economy* e = host.RunEconomy();
    if (e == nullptr) {
        return;
    }
    if (e->ConsumeLife()) {
        ReturnLastLife(FALL_CAMERA_OFFSET, false);
        host.BallBack();
        return;
    }
    GameState& state = host.RunState();
    suspendedFrom = state;
    state = GameState::runSuspended;
    host.SuspendBall();
    IdleLoggerManager::SetActive(false, IdleLoggerManager::Source::unknown);
    host.ShowNoBalls([this] { NoSpheres_OnRefill(); }, [this] { NoSpheres_OnRestart(); });
    host.LogNoSpheres(NoSpheresAction::Open);
}

void CareerLives::NoSpheres_OnRestart() {
    IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
    host.RefillWaiting() = false;
    host.HideNoBalls();
    host.RestartAfterDeath();
    host.LogNoSpheres(NoSpheresAction::Restart);
}

void CareerLives::NoSpheres_OnRefill() {
    if (host.RunEconomy() == nullptr) {
        return;
    }
    if (host.SpendRVTicket([this] { OnRewardedSuccess_RefillBalls(); })) {
        return;
    }
    host.LogNoSpheres(NoSpheresAction::Refill);
    host.RequestAd(Dromel::AdPlacement::lvl_fail_RV, host.RefillWaiting());
}

void CareerLives::OnRewardedSuccess_RefillBalls() {
    IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
    host.HideNoBalls();
    Economy* e = host.RunEconomy();
    if (e == nullptr) {
        return;
    }
    if (e->RefillLives()) {
        refillSequence.Kill();
        engine::Sequence s = engine::Tweens::CreateSequence();
        s.AppendCallback([this] { NoSpheres_BeforeLivesAdded(); });
        s.AppendInterval(REFILL_STEP);
        for (int i = 0; i < MAX_LIVES; ++i) {
            s.AppendCallback([this] { NoSpheres_AddLife(); });
            s.AppendInterval(REFILL_STEP);
        }
        s.AppendCallback([this] { NoSpheres_AfterLivesAdded(); });
        // The world is still paused when the refill starts; the sequence runs in real time so it never stalls.
        s.SetUpdate(engine::UpdateType::Unscaled);
        refillSequence = s;
    } else if (host.RunState() == GameState::runSuspended) {
        // Lives already full (a refill granted elsewhere): give the ball back instead of leaving the player stuck.
        NoSpheres_BeforeLivesAdded();
        NoSpheres_AfterLivesAdded();
    }
    host.LogNoSpheres(NoSpheresAction::RefillSuccess);
}

void CareerLives::NoSpheres_BeforeLivesAdded() {
    host.ResumePlay();
    host.SetBallInteractable(false);
}

void CareerLives::NoSpheres_AddLife() {
    if (host.LifeBallCount() >= MAX_LIVES) {
        return;
    }
    host.AddLifeBall(true);
    host.ShowOccupiedSlots(host.LifeBallCount());
    UIPublicEvents::FireUISphereUnlocked();
}

void CareerLives::NoSpheres_AfterLivesAdded() {
    Economy* e = host.RunEconomy();
    if (e == nullptr || !e->ConsumeLife()) {
        return;
    }
    host.MarkRespawn();
    // A fall while the balls were counted in stopped the ball: it is woken as it comes back.
    ReturnLastLife(0.0f, true);
    host.SetBallInteractable(true);
    // The ball is back in play: a fall from here on costs a ball and respawns it, also before the next drag.
    GameState& state = host.RunState();
    if (state == GameState::runSuspended) {
        state = suspendedFrom;
        if (state == GameState::runInProgress) {
            e->PauseRun(false, nullptr); // the run timer was never stopped; this only confirms it runs
        }
    }
    host.BallBack();
}

} // namespace Vexa
