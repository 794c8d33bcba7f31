#pragma once
// The early prototype's rolling ball on the object "TheBall": its life cycle (parked, placed, released, stopped),
// the per-step tracking of ground, air and heading, the body settings from the tuning values, the down-force, the
// fall that kills it, the contact bookkeeping that drives the orbit camera, and the swipe steering
// (BallBehaviourSteering.cpp). The prototype's controller, camera and shell read its public state.

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "prototype/UtilsOld.h"

#include <cstdint>
#include <vector>

namespace engine {
class Collider;
class Rigidbody;
class SphereCollider;
} // namespace engine

namespace Vexa::Prototype {

/// The prototype ball.
class BallBehaviour : public engine::Behaviour {
public:
    /// Name of the ball's object.
    static constexpr const char* OBJECT_NAME = "TheBall";
    /// Where a ball is parked while no level is loaded, metres.
    static constexpr engine::Vector3 NEUTRAL_POSITION{10000.0f, 10000.0f, 10000.0f};

    /// Ball events take no arguments.
    using BallEventHandler = engine::Event<>;
    static inline BallEventHandler BallResetEvent;       ///< At the start of Reset.
    static inline BallEventHandler BallResumedEvent;     ///< At the end of ResumeMovement.
    static inline BallEventHandler BallFirstMoveEvent;   ///< First accepted touch begin after a reset.
    static inline BallEventHandler BallWillDieEvent;     ///< The fall limit was passed.
    static inline BallEventHandler BallLiftOffEvent;     ///< The ball became airborne.
    static inline BallEventHandler BallInAirPeakedEvent; ///< An airborne ball started to descend.
    static inline BallEventHandler BallLandedEvent;      ///< An airborne ball found ground again.
    static void FireBallResetEvent() { BallResetEvent.Invoke(); }
    static void FireBallResumedEvent() { BallResumedEvent.Invoke(); }
    static void FireBallFirstMoveEvent() { BallFirstMoveEvent.Invoke(); }
    static void FireBallWillDieEvent() { BallWillDieEvent.Invoke(); }
    static void FireBallLiftOffEvent() { BallLiftOffEvent.Invoke(); }
    static void FireBallInAirPeakedEvent() { BallInAirPeakedEvent.Invoke(); }
    static void FireBallLandedEvent() { BallLandedEvent.Invoke(); }

    /// The ball of the object "TheBall", found once and remembered; null without one.
    static BallBehaviour* GetInstance();

    int32_t obstaclesLayers = 0;        ///< Layer mask of ground for the ground test.
    int32_t terrainLayers = 0;          ///< Further ground layers.
    int32_t noVerticalCameraLayers = 0; ///< Contacts on these layers lock the camera's pitch.
    std::vector<engine::Ref<engine::GameObject>> noVerticalContacts;
    std::vector<engine::Ref<engine::Collider>> currentContacts;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::SphereCollider> theCollider;
    bool initState = true; ///< Not moved since the last reset.
    bool isActive = true;  ///< Released and simulated.
    engine::Vector3 heading{0.0f, 0.0f, 1.0f};
    float velocityMagnitude = 0.0f; ///< m/s.
    engine::Vector3 velocity;       ///< m/s, read in the last physics step.
    float angularVelocityMagnitude = 0.0f;
    engine::Vector3 angularVelocity; ///< rad/s, read in the last physics step.
    float freeFallStartY = -9999.0f; ///< Height where the current flight began, metres.
    bool freeFallStarted = false;
    bool dying = false;
    float fps = 60.0f;
    float fpsUpdateInterval = 0.5f; ///< Seconds.
    float fpsAccum = 0.0f;
    int fpsFrames = 0;
    float fpsTimeleft = 0.5f; ///< Seconds.
    int inAir = 0;            ///< Consecutive physics steps without ground.
    bool isGrounded = false;
    bool isOnSlippery = false;
    bool isAirborne = false;
    int airborneDirection = 0; ///< +1 rising, -1 falling.
    int airborneFrameLimit = 5;
    engine::Vector3 previousPosition;
    engine::Ref<engine::GameObject> auxGO;
    float screenTouchMultiplier = 1.0f;
    float screenTouchLimit = 1000.0f; ///< Reference pixels per physics step.
    bool autoBraking = false;
    float autoBrakeLerp = 0.0f;
    float autoBrakeSpeedTarget = 0.0f; ///< m/s.
    bool processTouch = false;
    bool fingerOnScreen = false;
    bool haveCurrentValues = false;
    engine::Vector3 currentTouchStartPosition; ///< Screen pixels.
    engine::Vector3 currentTouchPosition;      ///< Screen pixels.
    bool havePrevValues = false;
    engine::Vector3 prevTouchPosition; ///< Screen pixels.
    bool touchBegan = false;
    bool recordTouch = false;
    engine::Vector3 recordTouchPosition;
    UtilsOld::TouchState recordTouchState = UtilsOld::TouchState::touchNone;

    /// Stops simulating: kinematic, no touches, stored velocities zero.
    void StopMovement();
    /// Releases the ball: simulated, touches accepted, velocities zero.
    void ResumeMovement();
    /// Places the ball on the spawn point and releases it after resumeDelay seconds of game time.
    void Reset(float resumeDelay);
    /// Moves the ball to the spawn point and takes its forward as heading.
    void SetToSpawnPoint();
    /// Parks the ball far away.
    void SetToNeutralPosition();
    /// Zero velocities, then kinematic on and off again.
    void Freeze();
    /// Starts braking the horizontal motion down to 0.1 m/s.
    void AutoBrake();
    /// The body's pose, the stored velocities and the last touch begin or end (cleared by this call).
    void GetRecordData(engine::Vector3& recPosition, engine::Quaternion& recRotation, engine::Vector3& recVelocity,
                       engine::Vector3& recAngularVelocity, bool& recTouch, engine::Vector3& recTouchPosition,
                       UtilsOld::TouchState& recTouchState);
    /// Drives the ball from outside (playback).
    void SetManualData(engine::Vector3 position_, engine::Quaternion rotation_, engine::Vector3 velocity_,
                       engine::Vector3 angularVelocity_);
    /// End hook of the level-end animation: the controller's finish event.
    void LevelEndAnimationFinished();
    void OnGameFreeze() { processTouch = false; }
    void OnGameUnfreeze() { processTouch = true; }

    // Steering (BallBehaviourSteering.cpp).
    void OneTouchBegin(engine::Vector3 touchPosition);
    void OneTouchMove(engine::Vector3 touchPosition);
    void OneTouchEnd(engine::Vector3 touchPosition);
    /// Applies this step's swipe as force and torque.
    void HandleTouch();
    /// The world offset of a screen offset from the screen centre, seen from the orbit camera.
    engine::Vector3 getDirectionForTouchOffset(engine::Vector3 touchOffset);

    /// The ground test: a sphere 5 % larger than the collider overlaps ground layers.
    bool GroundTest() const;
    /// A touched collider is tagged "slippery".
    bool SlipperyTest() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    void FallCheck();
    void MeasureFrameRate();
    engine::Routine ResumeAfter(float seconds);
    void UpdateCameraLock();

    static inline engine::Ref<BallBehaviour> instance;
    static inline engine::Ref<engine::GameObject> parentObject;
    engine::RoutineHandle resumeRoutine;
};

} // namespace Vexa::Prototype
