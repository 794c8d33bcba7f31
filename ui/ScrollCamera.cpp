/*
 * Scrolls the camera along world x as a small state machine. The drag calls only measure a
 * velocity on the map plane and keep the input flags; LateUpdate does the moving, either by
 * velocity (drag and glide) or by easing towards targetX. GoTo and SnapToClosestPoint set that
 * target, and a new drag takes over from it on the next LateUpdate. DragBegin must have accepted a
 * drag before DragContinue or DragEnd has an effect.
 */
#include "ui/ScrollCamera.h"

#include "core/GameConfig.h"
#include "core/utils/CameraUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/serial/FieldList.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Mathf;
using engine::Vector3;

void ScrollCamera::Awake() {
    camera = GetComponent<engine::Camera>();
    if (targetPlaneReference != nullptr) {
        engine::Transform* t = targetPlaneReference->GetTransform();
        // The plane's normal faces against the reference object's forward direction; the fallback
        // is the plane z = 0 facing -z.
        targetPlane = engine::Plane(-t->Forward(), t->GetPosition());
    } else {
        targetPlane = engine::Plane(Vector3(0.0f, 0.0f, -1.0f), Vector3::Zero());
    }
}

float ScrollCamera::GetX() const {
    return GetTransform()->GetPosition().x;
}

void ScrollCamera::SetX(float x) {
    Vector3 p = GetTransform()->GetPosition();
    p.x = x;
    GetTransform()->SetPosition(p);
}

Vector3 ScrollCamera::GetPosition() const {
    return GetTransform()->GetPosition();
}

Vector3 ScrollCamera::ProjectScreenPoint(Vector3 point, const engine::Plane& plane) const {
    if (camera == nullptr) {
        // Without a camera the screen point comes back unchanged, so a drag then works in pixels.
        return point;
    }
    engine::Ray ray = camera->ScreenPointToRay(point);
    float enter = 0.0f;
    plane.Raycast(ray, enter);
    return ray.origin + ray.direction * enter;
}

void ScrollCamera::DragBegin(Vector3 inputPoint) {
    if (!interactable) {
        return;
    }
    // A selected UI object outside the map's own layer keeps the drag from starting. As haveInput
    // then stays false, the rest of that gesture is ignored too.
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        if (engine::GameObject* selected = events->GetCurrentSelectedGameObject()) {
            if (selected->GetLayer() != Layers::UIMap()) {
                return;
            }
        }
    }
    prevInputPoint = inputPoint;
    previousTime = 0.0f;
    // Touching the map stops a glide at once.
    velocityX = 0.0f;
    haveInput = true;
    dragStartFired = false;
    dragBeginPosition = GetPosition();
}

void ScrollCamera::DragContinue(Vector3 inputPoint) {
    if (!haveInput) {
        return;
    }
    // Both points are projected with the camera where it stands now. A world point kept from the
    // previous call would mix the camera's own travel into the finger's.
    const float p0 = ProjectScreenPoint(prevInputPoint, targetPlane).x;
    const float p1 = ProjectScreenPoint(inputPoint, targetPlane).x;
    const float now = engine::Time::TimeSinceStart();
    const float dt = now - previousTime;
    // The difference is old minus new, so the map follows the finger: a finger moving right sends
    // the camera left. Two calls at practically the same time give 0 instead of a division by
    // almost zero.
    velocityX = dt < 0.00001f ? 0.0f : (p0 - p1) / dt;
    prevInputPoint = inputPoint;
    previousTime = now;
}

void ScrollCamera::DragEnd(Vector3 inputPoint) {
    if (!haveInput) {
        return;
    }
    prevInputPoint = inputPoint;
    previousTime = engine::Time::TimeSinceStart();
    // Cleared before the event, so a listener that calls SetInteractable(false) does not end the
    // drag a second time.
    haveInput = false;
    // Fires only if OnDragStarted did, which keeps the two events paired; a mere tap raises
    // neither.
    if (dragStartFired) {
        OnDragFinished.Invoke();
    }
    if (enableSnapping) {
        SnapToClosestPoint();
    }
}

void ScrollCamera::SetInteractable(bool value) {
    interactable = value;
    // Ends the drag at its last known point, so that listeners waiting for OnDragFinished are not
    // left hanging.
    if (!value && haveInput) {
        DragEnd(prevInputPoint);
    }
}

void ScrollCamera::SetLimits(float newMinX, float newMaxX) {
    minX = newMinX;
    maxX = newMaxX;
    AssureLimits(true);
}

void ScrollCamera::AssureLimits(bool instant) {
    const float x = GetX();
    if (x < minX || x > maxX) {
        // Passing the current x is enough, since GoTo clamps it to the limits or, with snapping,
        // picks the nearest point.
        GoTo(x, instant);
    }
}

void ScrollCamera::GoTo(float x, bool instant) {
    float goal = 0.0f;
    // With snapping the goal is the nearest point itself, not clamped to minX and maxX; otherwise
    // x is clamped.
    if (enableSnapping && !snappingPointsX.empty()) {
        currentSnapPointIndex = GetClosestSnappingPointIndex(x);
        goal = snappingPointsX[static_cast<size_t>(currentSnapPointIndex)];
    } else {
        goal = Mathf::Clamp(x, minX, maxX);
    }
    targetX = goal;
    if (instant) {
        SetX(goal);
        if (enableSnapping && OnSnappedToPointIndex) {
            engine::Log::Info("Camera snapped to: ", currentSnapPointIndex);
            OnSnappedToPointIndex(currentSnapPointIndex);
        }
    } else {
        moveType = MoveType::target;
    }
}

int ScrollCamera::GetClosestSnappingPointIndex(float x) const {
    int best = 0;
    float bestDistance = Mathf::INFINITY_F;
    for (size_t i = 0; i < snappingPointsX.size(); ++i) {
        const float d = std::fabs(x - snappingPointsX[i]);
        // The strict comparison gives a tie to the lower index: for points 0 and 10, x = 5 returns
        // 0. An empty list also returns 0, so callers check for that before indexing.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void ScrollCamera::SnapToClosestPoint() {
    if (snappingPointsX.empty()) {
        return;
    }
    int i = GetClosestSnappingPointIndex(GetX());
    const float fling = camera != nullptr ? 2.0f * camera->GetOrthographicSize() : 0.0f;
    // A fast release moves on one point even if the camera is still nearest to the current one.
    // With points 0, 40 and 80, index 1, orthographic size 10 and release at x = 45 with velocity
    // 25, the threshold is 20 and the target becomes 80. If the drag already reached another
    // point, no extra step is added.
    if (std::fabs(velocityX) > fling && i == currentSnapPointIndex) {
        i += velocityX >= 0.0f ? 1 : -1;
    }
    // A fling past the first or last point stays on it.
    i = std::clamp(i, 0, static_cast<int>(snappingPointsX.size()) - 1);
    currentSnapPointIndex = i;
    moveType = MoveType::target;
    targetX = Mathf::Clamp(snappingPointsX[static_cast<size_t>(i)], minX, maxX);
    if (OnStartSnappingToPointIndex) {
        OnStartSnappingToPointIndex(i);
    }
}

float ScrollCamera::SpringFactor(float x) const {
    // With maxX 120 and a spring length of 30, x = 135 gives 0.5 and x = 150 gives 0; further out
    // the factor turns negative and reverses the velocity. springLengthX must not be 0.
    if (x > maxX) {
        return 1.0f - (x - maxX) / springLengthX;
    }
    if (x < minX) {
        return 1.0f - (minX - x) / springLengthX;
    }
    return 1.0f;
}

void ScrollCamera::LateUpdate() {
    const float dt = engine::Time::DeltaTime();
    if (haveInput) {
        // Set on each frame of a drag, so an easing in progress gives way to the finger.
        moveType = MoveType::velocity;
        // The threshold is squared, like the distance, which saves a square root.
        if (!dragStartFired && (GetPosition() - dragBeginPosition).SqrMagnitude() > dragStartTreshold) {
            dragStartFired = true;
            OnDragStarted.Invoke();
        }
    } else if (moveType == MoveType::velocity && std::fabs(velocityX) < inertialSwitchThreshold) {
        // Does nothing inside the limits, where the glide runs on. Outside, it switches to target
        // mode, and the easing below starts in this same frame.
        AssureLimits(false);
    }
    if (moveType == MoveType::velocity) {
        float x = GetX();
        velocityX *= SpringFactor(x);
        x += velocityX * dt * scrollFactor;
        SetX(x);
        velocityX *= inertiaAcceleration;
        if (!haveInput && std::fabs(velocityX) < inertiaStopTreshold) {
            moveType = MoveType::none;
        }
    } else if (moveType == MoveType::target) {
        float x = GetX();
        // Covers a share of the remaining way: at 60 frames per second and lerpFactor 6 a tenth
        // per frame, so 40 units shrink to 36, then 32.4. The clamp prevents overshooting on a
        // long frame.
        x += (targetX - x) * Mathf::Clamp(dt * lerpFactor, 0.0f, 1.0f);
        SetX(x);
        // The camera stops within lerpStopTreshold of targetX and is not moved onto it exactly.
        if (std::fabs(x - targetX) < lerpStopTreshold) {
            moveType = MoveType::none;
            if (enableSnapping && OnSnappedToPointIndex) {
                OnSnappedToPointIndex(currentSnapPointIndex);
            }
        }
    }
}

float ScrollCamera::GetViewWidthOnTargetPlane() const {
    if (camera == nullptr) {
        return 0.0f;
    }
    const float fov = DromelX::CameraUtils::GetHorizontalFieldOfView(*camera, false);
    // Uses the camera's distance from z = 0, so it holds for a camera looking straight at that
    // plane; targetPlaneReference plays no part.
    return std::fabs(GetPosition().z) * std::tan(fov / 2.0f) * 2.0f;
}

float ScrollCamera::GetViewHeightOnTargetPlane() const {
    if (camera == nullptr) {
        return 0.0f;
    }
    // Half the vertical angle, turned into radians, gives half the height: at z = -10 and 60
    // degrees, 10 x 0.577 x 2 is about 11.5 units.
    return std::fabs(GetPosition().z) * std::tan(camera->GetFieldOfView() * 0.5f * 0.017453292f) * 2.0f;
}

engine::FieldList<ScrollCamera> ScrollCamera::Fields() {
    return engine::FieldList<ScrollCamera>("ScrollCamera")
        .Add("lerpFactor", &ScrollCamera::lerpFactor)
        .Add("lerpStopTreshold", &ScrollCamera::lerpStopTreshold)
        .Add("scrollFactor", &ScrollCamera::scrollFactor)
        .Add("inertiaAcceleration", &ScrollCamera::inertiaAcceleration)
        .Add("inertiaStopTreshold", &ScrollCamera::inertiaStopTreshold)
        .Add("inertialSwitchThreshold", &ScrollCamera::inertialSwitchThreshold)
        .Add("springLengthX", &ScrollCamera::springLengthX)
        .Add("minX", &ScrollCamera::minX)
        .Add("maxX", &ScrollCamera::maxX)
        .Add("interactable", &ScrollCamera::interactable)
        .Add("enableSnapping", &ScrollCamera::enableSnapping)
        .Add("snappingPointsX", &ScrollCamera::snappingPointsX)
        .Add("currentSnapPointIndex", &ScrollCamera::currentSnapPointIndex)
        .Add("targetPlaneReference", &ScrollCamera::targetPlaneReference)
        .Add("dragStartTreshold", &ScrollCamera::dragStartTreshold);
}

} // namespace Vexa
