#pragma once
// Developer cameras driven by the mouse: a free-look fly camera (WASD, Shift for speed) and two orbit cameras,
// one around a transform and one around the ball's VexaTarget. The camera operator's debug cycle reaches the
// free-look and ball-orbit ones.

#include "ball/ICameraPoseProvider.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace Vexa {
class VexaTarget;
}

namespace DromelX {

/// Base of the mouse-driven providers.
class MousePoseProvider : public CameraPoseProviderComponent {
public:
    engine::Ref<engine::GameObject> cameraRig;
    float lookSensitivityX = 10.0f;
    float lookSensitivityY = 10.0f;
    bool allowDispatch = false;
    bool lockCursor = false;

    void Start() override;
    /// ("Mouse X", "Mouse Y", 0).
    virtual engine::Vector3 GetValueFromAxis() const;
    virtual engine::Vector3 GetPosition() = 0;
    virtual engine::Vector3 GetForward() = 0;
    /// The pose at GetPosition() facing GetForward() (position first).
    Vexa::OrientedPoint GetPose() override;
    void Reset() override {}
};

/// Fly camera: WASD moves (Shift faster), the mouse looks.
class FreeLookPoseProvider : public MousePoseProvider {
public:
    float normalPositionChangeSpeed = 10.0f; ///< Metres per second.
    float shiftPositionChangeSpeed = 30.0f;  ///< Metres per second.
    float xAngle = 0.0f;                     ///< Degrees.
    float yAngle = 0.0f;                     ///< Degrees.
    bool shiftIsDown = false;
    engine::Ref<engine::Transform> intialTarget;

    void Start() override;
    void OnEnable() override;
    engine::Vector3 GetPosition() override;
    engine::Vector3 GetForward() override;
};

/// Orbits a transform.
class MouseOrbitPoseProvider : public MousePoseProvider {
public:
    engine::Ref<engine::Transform> target;
    float distance = 5.0f; ///< Metres.
    engine::Ref<engine::GameObject> internalTransform;

    void Start() override;
    void OnEnable() override;
    void SetTarget(engine::Transform* newTarget);
    engine::Vector3 GetPosition() override;
    engine::Vector3 GetForward() override;
};

} // namespace DromelX

namespace Vexa {

/// Orbits the ball (developer camera of the "mouseorbit" mode).
class VexaMouseOrbitPoseProvider : public DromelX::MousePoseProvider {
public:
    engine::Ref<VexaTarget> vexaTarget;
    float distance = 5.0f; ///< Metres.
    float xAngle = 0.0f;   ///< Elevation, radians.
    float yAngle = 0.0f;   ///< Polar angle, radians.
    float adjustmentFactor = 0.1f;
    OrientedPoint orientedPoint;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void SetTarget(VexaTarget* newTarget);
    engine::Vector3 GetPosition() override;
    engine::Vector3 GetForward() override;

    /// (radius, elevation, polar) of a vector, both angles negated.
    static engine::Vector3 CartesianToSpherical(engine::Vector3 v);
    /// The inverse of CartesianToSpherical.
    static engine::Vector3 SphericalToCartesian(float radius, float elevation, float polar);
};

} // namespace Vexa
