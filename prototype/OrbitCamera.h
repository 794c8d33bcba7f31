#pragma once
// The early prototype's chase camera on the object "Z Camera". After each frame it derives wanted yaw, pitch,
// distance and height from the prototype ball (or from a custom framing's target), moves its current values toward
// them with per-value rates, and places its rig and the directional light. It has an air view for jumps, a lateral
// slow-motion view, spawn-point, ball-reset and gate framings, a fixed-direction follow mode and a shake.

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Camera;
class Light;
} // namespace engine

namespace Vexa::Prototype {

/// How the camera's yaw follows.
enum class CameraHorizontalFollowMode : int32_t {
    normal = 0, ///< Follows the ball's heading.
    fix = 1,    ///< Follows customTargetDirection.
    slow = 2,   ///< Follows the heading with a yaw rate of at least 0.2.
};

/// The prototype's orbit camera.
class OrbitCamera : public engine::Behaviour {
public:
    /// Name of the camera rig's object.
    static constexpr const char* OBJECT_NAME = "Z Camera";
    /// When set, the next update jumps to the wanted values.
    static inline bool instantToTarget = false;

    /// The camera of "Z Camera", found once; logs and gives null while the object is missing.
    static OrbitCamera* GetInstance();
    /// Yaw of a direction about world up, degrees in [0, 360): 0 along +z, 90 along +x.
    static float Yaw(engine::Vector3 direction);
    /// The shake's amplitude at a moment of the shake: full for three quarters, then fading to 0.
    static float ShakeAmplitude(float elapsed, float duration, float magnitude);
    /// Wraps by 360 once outside [-360, 360], then clamps.
    static float ClampAngle(float angle, float min, float max);
    /// The angle brought into [0, 360).
    static float NormalizeAngle(float angle);

    engine::Ref<engine::Camera> camera;     ///< The rendering camera, a child of the rig.
    engine::Ref<engine::Light> light;       ///< Turned with the camera's yaw.
    engine::Ref<engine::GameObject> target; ///< The ball; the camera acts only while it is set.
    engine::Vector3 targetPosition;
    float angleHorizontal = 0.0f; ///< Wanted yaw, degrees.
    float angleVertical = 25.0f;  ///< Wanted pitch, degrees.
    float distance = 50.0f;       ///< Wanted distance, metres.
    float height = 1.0f;          ///< Wanted extra height, metres.
    engine::Vector3 currentTargetPosition;
    float currentAngleHorizontal = 0.0f;
    float currentAngleVertical = 0.0f;
    float currentDistance = 0.0f;
    float currentHeight = 0.0f;
    bool lerpUpdate = true;
    float lerpFactorTargetPosition = 6.0f;
    float lerpFactorAngleHorizontal = 6.0f; ///< 0 or less selects the constant-rate turn.
    float lerpFactorAngleVertical = 6.0f;
    float lerpFactorDistance = 6.0f;
    float lerpFactorHeight = 1.0f;
    float acceleration = 1.0f; ///< Common rate multiplier, grows by the frame time up to 1.
    bool lateralView = false;
    bool inAirView = false;
    bool inAirViewAscending = true;
    bool lockVertical = false;
    bool freezed = false;
    float timeStart = 0.0f; ///< Real seconds.
    float timeLimit = 0.0f; ///< Real seconds.
    CameraHorizontalFollowMode horizontalFollow = CameraHorizontalFollowMode::normal;
    engine::Vector3 targetDirection{0.0f, 0.0f, 1.0f};
    std::string customBehaviour; ///< "", "watchspawnpoint", "gateopen", "ballreset" (the step knows "fly").
    engine::Vector3 customTargetDirection{0.0f, 0.0f, 1.0f};
    engine::Ref<engine::GameObject> customTarget;
    float customAngleHorizontal = 0.0f;
    float customAngleVertical = 0.0f;
    float customDistance = 0.0f;
    float customHeight = 0.0f;
    engine::Vector3 customBallInitPos;
    bool shaking = false;

    /// Enables or disables the camera component.
    void Enable(bool enable);
    void OnBallLiftOff();
    void OnBallLanded();
    void OnBallInAirPeaked();
    void OnBallReset();
    void SwitchToAirView();
    void EndAirView();
    void SwitchToLateralView();
    void EndLateralView();
    void CustomBehaviourWatchSpawnPoint();
    void CustomBehaviourGateOpenStart(engine::GameObject* gate);
    void CustomBehaviourGateOpenEnd();
    void CustomBehaviourOnBallResetStart();
    void CustomBehaviourOnBallResetEnd();
    void CustomBehaviourOnBallResetStartDelayed(float delay);
    void CustomBehaviourOnBallResetEndDelayed(float delay);
    void CustomBehaviourEndAll(float useAcceleration);
    void ResetCustomValues();
    void ApplyCustomValues();
    void OnCameraViewTriggerEnter(CameraHorizontalFollowMode viewType, engine::GameObject* trigger);
    void OnCameraViewTriggerExit(CameraHorizontalFollowMode viewType, engine::GameObject* trigger);
    void OnGameFreeze();
    void OnGameUnfreeze() { freezed = false; }
    /// Shakes the camera for the duration (seconds) by up to the magnitude (metres); ignored while one runs.
    void Shake(float shakeDuration, float shakeMagnitude);
    void SetForGameStart();
    void SetDefaultLerpFactors();
    /// Current values = wanted values.
    void UpdateCurrentValues();
    /// Current values = wanted values.
    void ApplyTargetValues() { UpdateCurrentValues(); }
    void RenderOnce();
    /// Places the rig and the light from the current values.
    void PlaceCamera();

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void StepCurrentValues();
    engine::Routine ShakeRoutine(float duration, float magnitude);
    engine::Routine Delayed(float delay, void (OrbitCamera::*call)());
    engine::Routine RenderAtFrameEnd();

    static inline engine::Ref<OrbitCamera> instance;
    static inline engine::Ref<engine::GameObject> parentObject;
    bool subscribed = false;
};

} // namespace Vexa::Prototype
