#pragma once
// The career run's balls. The economy holds the lives (five at most); the HUD shows one life ball per life in its
// slots. A fall spends a life and the ball comes back from the last slot; with none left the run is suspended
// behind the no-balls window, which offers a refill (an RV ticket or the lvl_fail_RV video: five balls counted
// into the slots REFILL_STEP apart in real time, then the last one flies back into play) or a restart of the level
// from its start with no ball. StateGame owns one and forwards its lives operations here; CareerScene hosts it.

#include "engine/tween/Tween.h"
#include "flow/StateGameBase.h"
#include "flow/career/CareerHost.h"
#include "services/AnalyticsController.h"

#include <functional>

namespace Vexa {

/// Lives, the life balls and the no-balls flow of the career run.
class CareerLives {
public:
    using GameState = StateGameBase::GameState;
    /// Most lives a player holds (the economy's limit).
    static constexpr int MAX_LIVES = 5;
    /// Real seconds between the steps of a refill's count-in.
    static constexpr float REFILL_STEP = 0.2f;
    /// Camera start distance offset of a respawn after a fall (the ball's own unit, passed unchanged).
    static constexpr float FALL_CAMERA_OFFSET = 5.0f;

    /// What the lives drive: the economy, the run's state word, the HUD's life balls, the ball and the window.
    class Host : public CareerHost {
    public:
        /// Life balls standing in the HUD's slots.
        virtual int LifeBallCount() const = 0;
        /// Whether every life ball shows the player's current ball model.
        virtual bool LifeBallsShowPlayerModel() const = 0;
        /// A life ball of the current model placed at once in the next slot; with activateAfter its view is set
        /// active only after it is placed.
        virtual void AddLifeBall(bool activateAfter) = 0;
        /// The life ball of the highest slot back to the pool.
        virtual void ReleaseLastLifeBall() = 0;
        /// Every life ball back to the pool.
        virtual void ClearLifeBalls() = 0;
        /// The in-game balls button marks count slots occupied.
        virtual void ShowOccupiedSlots(int count) = 0;
        /// The life balls drawn.
        virtual void ShowLifeBalls() = 0;
        /// The ball back at the respawn point, flying from the highest life slot; activate wakes a stopped ball.
        virtual void RespawnFromLastSlot(float cameraOffset, bool activate) = 0;
        /// The last ball lost: the ball at the respawn point with its view hidden, and play paused.
        virtual void SuspendBall() = 0;
        /// The world runs again (the refill's count-in) while the ball cannot be dragged.
        virtual void ResumePlay() = 0;
        virtual void SetBallInteractable(bool interactable) = 0;
        /// The level restarted from its start after a fall: the ball drawn again, play resumed, the run reset.
        virtual void RestartAfterDeath() = 0;
        /// A respawn's bookkeeping: respawn time now, no spawnpoint logged since.
        virtual void MarkRespawn() = 0;
        /// After the ball came back: the skip button and the spawnpoint pickups follow the new lives.
        virtual void BallBack() = 0;
        virtual void ShowNoBalls(std::function<void()> refill, std::function<void()> restart) = 0;
        virtual void HideNoBalls() = 0;
        /// The refill's rewarded video is being waited on.
        virtual bool& RefillWaiting() = 0;
        virtual void LogNoSpheres(AnalyticsController::NoSpheresAction action) = 0;
    };

    explicit CareerLives(Host& host) : host(host) {}
    ~CareerLives() { refillSequence.Kill(); }
    CareerLives(const CareerLives&) = delete;
    CareerLives& operator=(const CareerLives&) = delete;

    /// The life balls rebuilt unless they already match the economy's lives and the player's model.
    void CheckLives();
    void ClearLives();
    /// A fall while the run is live, after its bookkeeping: a life spent and the ball back, or the run suspended.
    void OnFall();
    void NoSpheres_OnRefill();
    void NoSpheres_OnRestart();
    void OnRewardedSuccess_RefillBalls();
    void NoSpheres_BeforeLivesAdded();
    void NoSpheres_AddLife();
    void NoSpheres_AfterLivesAdded();
    /// Ends a refill's count-in (the state is left).
    void Stop() { refillSequence.Kill(); }

private:
    /// The highest life ball comes back as the ball.
    void ReturnLastLife(float cameraOffset, bool activate);

    Host& host;
    engine::Tween refillSequence;
    /// Where the run stood when its last ball was lost (not started, or in progress); the refill goes back there.
    GameState suspendedFrom = GameState::runInProgress;
};

} // namespace Vexa
