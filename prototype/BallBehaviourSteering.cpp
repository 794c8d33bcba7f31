// The swipe steering of the prototype ball: the touch intake and the per-step push.

#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "prototype/BallBehaviour.h"
#include "prototype/BallConfigParams.h"
#include "prototype/OrbitCamera.h"

#include <algorithm>
#include <cmath>

namespace Vexa::Prototype {

using engine::Vector3;

namespace {
/// Speed at which a push along the motion gains nothing, m/s: tan(23.187023 / 15) is 40.
constexpr float PUSH_FADE_SPEED = 23.187023f;
} // namespace

// A begin alone gives no push: clearing havePrevValues leaves HandleTouch without a start for its
// difference, so a new finger is not measured from where the last one left the screen.
void BallBehaviour::OneTouchBegin(Vector3 touchPosition) {
    if (!processTouch || autoBraking) {
        return;
    }
    fingerOnScreen = true;
    touchBegan = true;
    // The event fires before initState is cleared, so its listeners still see a ball that has not
    // moved.
    if (initState) {
        FireBallFirstMoveEvent();
    }
    initState = false;
    currentTouchPosition = touchPosition;
    currentTouchStartPosition = touchPosition;
    haveCurrentValues = true;
    havePrevValues = false;
    recordTouch = true;
    recordTouchPosition = touchPosition;
    recordTouchState = UtilsOld::TouchState::touchBegin;
}

void BallBehaviour::OneTouchMove(Vector3 touchPosition) {
    if (!processTouch) {
        OneTouchEnd(touchPosition);
        return;
    }
    if (!touchBegan) {
        return;
    }
    // Covers a move that arrives before HandleTouch has seen the begin: a start at 100 and a move
    // to 130 in the same step give a difference of 30.
    if (!havePrevValues) {
        havePrevValues = true;
        prevTouchPosition = currentTouchStartPosition;
    }
    currentTouchPosition = touchPosition;
    haveCurrentValues = true;
}

void BallBehaviour::OneTouchEnd(Vector3 touchPosition) {
    if (!touchBegan) {
        return;
    }
    touchBegan = false;
    fingerOnScreen = false;
    currentTouchPosition = touchPosition;
    // The lift position is one more sample, so the next HandleTouch still applies the last stretch
    // of the swipe.
    haveCurrentValues = true;
    recordTouch = true;
    recordTouchPosition = touchPosition;
    recordTouchState = UtilsOld::TouchState::touchEnd;
}

// The screen centre and the offset point are both projected onto a tilted plane through the far
// end of the view axis. HandleTouch takes only the horizontal direction of the result, not its
// length.
Vector3 BallBehaviour::getDirectionForTouchOffset(Vector3 touchOffset) {
    OrbitCamera* orbit = OrbitCamera::GetInstance();
    engine::Camera* camera = orbit ? orbit->camera.Get() : nullptr;
    if (!camera) {
        return Vector3::Zero();
    }
    engine::Transform* t = camera->GetTransform();
    const Vector3 p0 = t->GetPosition() + t->Forward() * camera->GetFarClipPlane();
    // The camera's up tilted back by 20 degrees about its right axis: a ground plane for a camera looking down.
    const Vector3 n = t->TransformDirection(Vector3(0.0f, 0.9396926f, -0.3420201f));
    const int halfWidth = engine::Input::ScreenWidth() / 2;
    const int halfHeight = engine::Input::ScreenHeight() / 2;
    const engine::Ray ray = camera->ScreenPointToRay(
        Vector3(touchOffset.x + static_cast<float>(halfWidth), touchOffset.y + static_cast<float>(halfHeight), 0.0f));
    const engine::Plane plane(n, p0);
    float distance = 0.0f;
    plane.Raycast(ray, distance);
    Vector3 direction = ray.GetPoint(distance) - p0;
    // A ray more than 20 degrees above the view axis meets the plane behind the camera, at a point
    // opposite to the swipe; the flip keeps an upward swipe pointing away from the camera.
    if (distance < 0.0f) {
        direction = -direction;
    }
    return direction;
}

void BallBehaviour::HandleTouch() {
    bool haveDelta = false;
    Vector3 delta;
    if (haveCurrentValues && havePrevValues) {
        delta = (currentTouchPosition - prevTouchPosition) * screenTouchMultiplier;
        haveDelta = true;
    }
    // Each sample is used once, so a finger held still adds no force. It is consumed even when no
    // force follows, which keeps old movement out of a later step.
    if (haveCurrentValues) {
        prevTouchPosition = currentTouchPosition;
        havePrevValues = true;
        haveCurrentValues = false;
    }
    engine::Rigidbody* body = rigidbody.Get();
    if (!haveDelta || !body) {
        return;
    }
    const float c = delta.Magnitude();
    const float m = std::min(c, screenTouchLimit) * BallConfigParams::touchSensitivity;
    const Vector3 direction = getDirectionForTouchOffset(delta);
    const Vector3 u = Vector3(direction.x, 0.0f, direction.z).Normalized();
    const Vector3 f0 = u * m;
    if (isGrounded && !isOnSlippery) {
        Vector3 force = f0 * BallConfigParams::forcePower;
        const Vector3 along = velocity.Normalized();
        const float component = Vector3::Dot(force, along);
        // Only the part of the push along the motion fades; sideways and braking parts keep full
        // strength. The factor k is 1 at rest, about 0.96 at 15 m/s and 0 at the fade speed.
        // Without the cap on speed k would turn negative, and past 23.56 m/s the tangent changes
        // sign.
        if (component > 0.0f) {
            const float speed = std::min(std::max(velocityMagnitude, 0.0f), PUSH_FADE_SPEED);
            const float k = 1.0f - std::tan(speed / 15.0f) / 40.0f;
            force += along * (component * k - component);
        }
        // A twitch of a finger at rest barely nudges the ball.
        if (velocityMagnitude < 0.2f && c < 4.0f * screenTouchMultiplier) {
            // At a standstill 2 % of the force remains, at 0.1 m/s 12 %.
            force *= velocityMagnitude + 0.02f;
        }
        body->AddForce(force, engine::ForceMode::Force);
    } else if (isGrounded) {
        body->AddForce(f0 * BallConfigParams::forcePowerSlippery, engine::ForceMode::Force);
        // Up crossed with the push gives the axis that rolls the ball the way it is pushed: a push
        // along +z turns it about +x.
        body->AddTorque(Vector3::Cross(Vector3::Up(), f0 * BallConfigParams::torquePowerSlippery),
                        engine::ForceMode::Force);
    } else if (isAirborne) {
        // A ball off the ground but not yet flagged airborne gets no push, though its swipe is
        // used up.
        body->AddForce(f0 * BallConfigParams::forcePowerAir, engine::ForceMode::Force);
        body->AddTorque(Vector3::Cross(Vector3::Up(), f0 * BallConfigParams::torquePowerAir), engine::ForceMode::Force);
    }
}

} // namespace Vexa::Prototype
