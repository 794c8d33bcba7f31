#pragma once
// ScrollCamera: moves the menu's map camera sideways (world x only) under a drag, glides on with inertia after
// release, is pulled back by a spring past either end and can come to rest on snapping points. The scene feeds
// the map's pointer down, drag and up as screen points to DragBegin, DragContinue and DragEnd. The UI root turns
// UI input off while a real drag runs (OnDragStarted / OnDragFinished); the window stack clears `interactable`
// while a window is open.

#include "engine/core/Event.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Vexa {

/// The map's sideways scrolling camera.
class ScrollCamera : public engine::Behaviour {
public:
    enum class MoveType { none = 0, velocity = 1, target = 2 };

    /// A drag has really begun (the camera moved past the threshold).
    static inline engine::Event<> OnDragStarted;
    /// Such a drag has ended.
    static inline engine::Event<> OnDragFinished;
    /// Snapping towards point i has begun.
    std::function<void(int)> OnStartSnappingToPointIndex;
    /// Snapping has arrived at point i.
    std::function<void(int)> OnSnappedToPointIndex;

    /// Speed of the easing in target mode, 1/s.
    float lerpFactor = 6.0f;
    /// Distance below which target mode stops, world units.
    float lerpStopTreshold = 1.0f;
    float scrollFactor = 1.0f;
    /// Velocity factor applied once per frame.
    float inertiaAcceleration = 0.8f;
    /// Speed below which gliding stops, world units per second.
    float inertiaStopTreshold = 1.0f;
    /// Speed below which a glide outside the limits turns into a return, world units per second.
    float inertialSwitchThreshold = 10.0f;
    /// Overshoot at which the spring factor reaches 0, world units.
    float springLengthX = 30.0f;
    float minX = 0.0f;
    float maxX = 120.0f;
    float targetX = 0.0f;
    /// Current speed along x, world units per second.
    float velocityX = 0.0f;
    bool haveInput = false;
    MoveType moveType = MoveType::none;
    /// Drags may begin only when true.
    bool interactable = false;
    bool enableSnapping = false;
    std::vector<float> snappingPointsX;
    int currentSnapPointIndex = 0;
    /// Object whose position and facing define the map plane, or null (plane z = 0).
    engine::GameObject* targetPlaneReference = nullptr;
    /// Squared camera travel that makes a drag count as begun, world units squared.
    float dragStartTreshold = 1.0f;

    void DragBegin(engine::Vector3 inputPoint);
    void DragContinue(engine::Vector3 inputPoint);
    void DragEnd(engine::Vector3 inputPoint);
    /// Stores the flag; switching it off ends a drag in progress.
    void SetInteractable(bool value);
    void SetLimits(float newMinX, float newMaxX);
    void AssureLimits(bool instant);
    void GoTo(float x, bool instant);
    int GetClosestSnappingPointIndex(float x) const;
    void SnapToClosestPoint();
    engine::Vector3 GetPosition() const;
    engine::Vector3 ProjectScreenPoint(engine::Vector3 point, const engine::Plane& plane) const;
    float GetViewWidthOnTargetPlane() const;
    float GetViewHeightOnTargetPlane() const;

    void Awake() override;
    void LateUpdate() override;
    /// Runs after the other per-frame work.
    int ExecutionOrder() const override { return 100; }

    static engine::FieldList<ScrollCamera> Fields();

private:
    float SpringFactor(float x) const;
    void SetX(float x);
    float GetX() const;

    engine::Camera* camera = nullptr;
    engine::Plane targetPlane;
    float previousTime = 0.0f;
    bool dragStartFired = false;
    engine::Vector3 dragBeginPosition;
    engine::Vector3 prevInputPoint;
};

} // namespace Vexa
