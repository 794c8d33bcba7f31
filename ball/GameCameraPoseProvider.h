#pragma once
// The chase camera of play, and the base of every other situation camera: orbit values (distance, yaw, pitch,
// vertical offset) around a look-at point. Each pose it computes a destination set from the ball's motion, moves
// the current set toward it at capped per-value rates, and turns the current set into a pose.

#include "ball/ICameraPoseProvider.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Vexa {

class VexaTarget;
class PointsPath;

/// One set of orbit values.
struct GameCameraProps {
    engine::Vector3 targetPosition; ///< Look-at point, world metres.
    float distance = 0.0f;          ///< Behind the look-at point, metres.
    float angleHorizontal = 0.0f;   ///< Yaw about world up, degrees; 0 looks along +z.
    float angleVertical = 0.0f;     ///< Pitch, degrees; positive looks down.
    float verticalOffset = 0.0f;    ///< Extra height, metres.
};

/// Approach rates per second of the orbit values; a horizontal rate of 0 or less selects the constant turn.
struct GameCameraLerpFactors {
    float distance = 0.0f;
    float angleHorizontal = 0.0f;
    float angleVertical = 0.0f;
    float verticalOffset = 0.0f;
};

/// The chase camera.
class GameCameraPoseProvider : public DromelX::CameraPoseProviderComponent {
public:
    engine::Ref<VexaTarget> vexaTarget;                   ///< Read, never written.
    const std::vector<PointsPath>* cameraPaths = nullptr; ///< The level's camera paths (not owned).
    GameCameraProps current;
    GameCameraProps destination;
    GameCameraLerpFactors lerpFactors;
    bool inAirView = false;
    bool inAirViewAscending = false;
    static inline float cameraTurnSensitivity = 0.1f;

    OrientedPoint GetPose() override;
    void Reset() override;
    /// Copies current, destination, rates and air flags of another provider.
    virtual void SyncWithGamePoseProvider(const GameCameraPoseProvider& source);
    /// The destination and rates of this frame.
    virtual void CalculateDestinationAndLerpFactors();

    /// Zero rates and props, then Reset.
    void Init();
    void SetCurrentProps(const GameCameraProps& props) { current = props; }
    /// Destination, then approach, without the air-view update.
    void UpdateCurrentValues();
    /// Moves the current set toward the destination (frame time).
    void CalculateCurrent();
    engine::Vector3 GetPosition() const;
    engine::Vector3 GetForward() const;
    void UpdateViewMode();
    void SwitchToAirView();
    void EndAirView();
    bool HaveCameraPaths() const;
    /// The direction of the camera path nearest to the position; false when there is none.
    bool GetDirection(engine::Vector3 targetPosition, engine::Vector3& direction) const;

    /// Yaw of (x, z) from world forward in [0, 360); 0 for a zero vector.
    static float HorizontalAngle(float x, float z);
    /// Angle between world up and the vector, degrees; 0 for a zero vector.
    static float SlopeAngle(engine::Vector3 heading);
};

} // namespace Vexa
