/*
 * Positions, turns, scales and fades a ball's view according to where it is shown. For a rolling
 * ball, the physics step turns the heading and spin containers, and the late update then places
 * the root and eases the tilt to the ground. The arrival flight and the garage slides write only
 * an offset that the per-frame placement adds to the ball's position, while the life slot's flight
 * writes its transform directly in a camera's local space. A view has to be set before the flights
 * and the camera placements, because they change its layer. Tween callbacks hold a Ref to their
 * controller and check it on each call, since the controller can be gone before the tween ends.
 */
#include "ball/VisualSphereControllers.h"

#include "ball/SphereAnimators.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereView.h"
#include "core/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Vexa {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

float GetScaleRatio() {
    const float aspect =
        static_cast<float>(engine::Input::ScreenWidth()) / static_cast<float>(engine::Input::ScreenHeight());
    // Half of the relative deviation from 9:16 goes into the scale. A 3:4 screen has an aspect of
    // 0.75, which is 1.333 times 0.5625, so the result is 1.167; a 1:2 screen is narrower and
    // gives 0.944.
    return (aspect / 0.5625f - 1.0f) * 0.5f + 1.0f;
}

Vector3 CameraLocalPointAt(const engine::Camera& camera, Vector2 screenPos) {
    const engine::Ray ray = camera.ScreenPointToRay(screenPos);
    // The result can be used as a local position only under this same camera, which is why callers
    // parent the view to the camera before applying it.
    return camera.GetTransform()->InverseTransformPoint(ray.GetPoint(10.0f));
}

// ---- base ----

void VisualSphereBaseController::Hide() {
    if (view) {
        view->SetActive(false);
    }
}

void VisualSphereBaseController::SetView(VisualSphereView* newView) {
    // Only the reference changes here: the previous view is neither hidden nor released, so that
    // is up to the caller.
    view = newView;
}

void VisualSphereBaseController::Show() {
    if (view) {
        view->SetActive(true);
    }
}

void VisualSphereBaseController::SetVisible(bool visible) {
    if (view) {
        view->SetVisible(visible);
    }
}

// ---- game ----

void VisualSphereGameController::SetVexaTarget(VexaTarget* target) {
    // Links both ways, so code that holds only the ball's state can reach its view controller.
    // Null clears the target and writes no back reference.
    vexaTarget = target;
    if (target) {
        target->visualSphereController = this;
    }
}

// Builds the tilt from the heading container's right axis and the ground normal. Their cross
// product lies in the ground plane, so the view stands on the slope while keeping its heading.
// With right (1, 0, 0) and normal (0, 1, 0) the forward is (0, 0, 1), which is no tilt at all.
Quaternion VisualSphereGameController::GroundRotation() const {
    const Vector3 n = vexaTarget ? vexaTarget->groundNormal : Vector3::Up();
    const engine::Transform* heading = view ? view->headingContainer.Get() : nullptr;
    const Vector3 right = heading ? heading->Right() : Vector3::Right();
    const Vector3 forward = Vector3::Cross(right, n);
    // With the right axis parallel to the normal, the cross product vanishes and LookRotation
    // would have no direction to work with.
    if (forward.SqrMagnitude() < 1e-12f) {
        return Quaternion::Identity();
    }
    return Quaternion::LookRotation(forward, n);
}

// Derives the facing from the ball's spin rather than its velocity, then rolls the spin container.
// Both changes are amounts per call, so an extra call turns the view further.
void VisualSphereGameController::UpdateVexa() {
    VexaTarget* target = vexaTarget.Get();
    VisualSphereView* v = view.Get();
    if (!target || !v) {
        return;
    }
    const float s = target->relativeVelocityMagnitude;
    const Vector3 w = target->angularVelocity;
    const float d = static_cast<float>(target->headingDirection);
    const float slope = target->heading.Magnitude() < 1e-15f ? 0.0f : Vector3::Angle(Vector3::Up(), target->heading);
    // Spin crossed with up gives the rolling direction: a ball rolling toward +z spins about +x,
    // and (1, 0, 0) x (0, 1, 0) = (0, 0, 1). With almost no spin the last direction is kept.
    if (w.SqrMagnitude() >= 1e-10f) {
        lookDirection = Vector3::Cross(w, Vector3::Up());
    }
    // Relative speed is used so that a ball resting on a moving platform counts as standing still
    // and takes its heading.
    if (s < 0.001f) {
        lookDirection = target->heading;
    }
    // Flattening leaves pure yaw, as the slope is handled by the tilt container. A vertical
    // direction becomes zero here, and the check below then keeps the container's present
    // rotation.
    lookDirection.y = 0.0f;
    lookDirection = lookDirection * d;
    if (engine::Transform* heading = v->headingContainer.Get()) {
        if (lookDirection.SqrMagnitude() > 0.0f) {
            // Slope is the angle between up and the heading, so 90 means level travel. Within one
            // degree of level the floor equals the cap and the blend is a constant 0.25 per step.
            // On a slope it follows the squared speed: 0.3 m/s gives 0.09, and the cap is reached
            // at 0.5 m/s. A ball creeping on a slope therefore hardly turns its view.
            const float floor = std::fabs(90.0f - slope) <= 1.0f ? 0.25f : 0.0f;
            const float blend = engine::Mathf::Clamp(s * s, floor, 0.25f);
            heading->SetLocalRotation(Quaternion::Lerp(heading->GetLocalRotation(),
                                                       Quaternion::LookRotation(lookDirection.Normalized()), blend));
        }
    }
    if (engine::Transform* spin = v->spinContainer.Get()) {
        // The length of the horizontal spin in rad/s is used directly as degrees per call: 10
        // rad/s turns the view 10 degrees each physics step. The visible roll thus depends on the
        // length of the fixed step. Spin about the vertical axis is left out, and reverse travel
        // rolls the container backwards.
        const float degrees = std::sqrt(w.x * w.x + w.z * w.z) * d;
        spin->SetLocalRotation(spin->GetLocalRotation() * Quaternion::AngleAxis(degrees, Vector3::Right()));
    }
}

void VisualSphereGameController::Sync() {
    // Refreshes lookDirection first; the blended heading it also writes is then overwritten with
    // the full one.
    UpdateVexa();
    VisualSphereView* v = view.Get();
    if (!v) {
        return;
    }
    if (engine::Transform* heading = v->headingContainer.Get()) {
        heading->SetLocalRotation(lookDirection.SqrMagnitude() > 0.0f
                                      ? Quaternion::LookRotation(lookDirection.Normalized())
                                      : Quaternion::Identity());
    }
    if (engine::Transform* tilt = v->tiltContainer.Get()) {
        // The heading must be set before this, because GroundRotation reads the heading
        // container's right axis.
        tilt->SetRotation(GroundRotation());
    }
    if (vexaTarget) {
        GetTransform()->SetPosition(vexaTarget->position + vexaTargetPositionOffset);
    }
}

void VisualSphereGameController::FixedUpdate() {
    // The call is virtual, so the ring ball's counter-rotation runs in the same step.
    UpdateVexa();
}

void VisualSphereGameController::LateUpdate() {
    VexaTarget* target = vexaTarget.Get();
    VisualSphereView* v = view.Get();
    if (!target || !v) {
        return;
    }
    // The offset is zero when no flight is running. Flights move the view through it and leave the
    // ball's own position alone.
    GetTransform()->SetPosition(target->position + vexaTargetPositionOffset);
    if (engine::Transform* tilt = v->tiltContainer.Get()) {
        const Quaternion q = GroundRotation();
        const Quaternion now = tilt->GetRotation();
        // A rotation and its negative are the same orientation, hence the absolute value. The dot
        // limit corresponds to about 0.16 degrees, below which the tilt snaps to its goal.
        if (std::fabs(Quaternion::Dot(now, q)) > 0.999999f || Quaternion::Angle(now, q) == 0.0f) {
            tilt->SetRotation(q);
        } else {
            // Tilt follows the ground at no more than 45 degrees per second, so a sudden 30 degree
            // change of slope takes two thirds of a second to show.
            tilt->SetRotation(Quaternion::RotateTowards(now, q, 45.0f * engine::Time::DeltaTime()));
        }
    }
    if (v->IsGhost()) {
        // The argument is a squared distance: a ghost 3 m from the player passes 9.
        v->SetTransparrent(target->sqrDistanceFromPlayer);
    }
}

void VisualSphereGameController::StopAnimations() {
    if (finishAnimator) {
        finishAnimator->Stop();
    }
    if (rewindAnimator) {
        rewindAnimator->Stop();
    }
    if (skipAnimator) {
        skipAnimator->Stop();
    }
    tweenArrive.Kill();
    // A flight stopped halfway leaves its last offset and scale behind. Without this reset the
    // view would keep following the ball displaced and at the wrong size.
    vexaTargetPositionOffset = Vector3::Zero();
    GetTransform()->SetLocalScale(Vector3::One());
}

void VisualSphereGameController::Hide() {
    StopAnimations();
    VisualSphereBaseController::Hide();
}

void VisualSphereGameController::OnDestroy() {
    tweenArrive.Kill();
}

// The animator component is reused if the object already has one. Its fields are filled before
// Play, and the stored reference is what lets StopAnimations reach it.
void VisualSphereGameController::StartRewindAnimation(const OrientedPoint& destination) {
    RewindAnimator* animator = GetGameObject()->GetOrAddComponent<RewindAnimator>();
    rewindAnimator = animator;
    animator->visualSphereGameController = this;
    animator->vexaTarget = vexaTarget;
    animator->destination = destination;
    animator->Play();
}

void VisualSphereGameController::StartSkipAnimation(const OrientedPoint& destination) {
    SkipAnimator* animator = GetGameObject()->GetOrAddComponent<SkipAnimator>();
    skipAnimator = animator;
    animator->visualSphereGameController = this;
    animator->vexaTarget = vexaTarget;
    animator->destination = destination;
    animator->Play();
}

void VisualSphereGameController::StartFinishAnimation(const OrientedPoint& finishPoint) {
    FinishAnimator* animator = GetGameObject()->GetOrAddComponent<FinishAnimator>();
    finishAnimator = animator;
    animator->vexaTarget = vexaTarget;
    animator->finishPoint = finishPoint;
    animator->Play();
}

void VisualSphereGameController::StartArriveFromAnimation(engine::Camera* camera, Vector2 fromScreenPosition) {
    cam = camera;
    fromScreenPos = fromScreenPosition;
    const float r = GetScaleRatio();
    fromScale = Vector3(0.35f * r, 0.35f * r, 0.35f * r);
    if (camera) {
        camera->SetEnabled(true);
    }
    if (view) {
        view->SetLayer(Layers::VexaSphereUITransition());
        // Hidden until the tween's first step, which sets the offset and scale before the next
        // placement; otherwise the view could show at its old pose.
        view->SetActive(false);
    }
    tweenArrive.Kill();
    engine::Ref<VisualSphereGameController> self(this);
    tweenArrive =
        engine::Tweens::Value(0.0f, 1.0f, 0.5f,
                              [self](float v) {
                                  VisualSphereGameController* c = self.Get();
                                  if (!c || !c->vexaTarget) {
                                      return;
                                  }
                                  if (c->view) {
                                      c->view->SetActive(true);
                                  }
                                  const Vector3 ball = c->vexaTarget->position;
                                  const Vector3 p =
                                      c->cam ? c->cam->ScreenPointToRay(c->fromScreenPos).GetPoint(10.0f) : ball;
                                  // Equals (p - ball) x (1 - v), so the view starts on the screen
                                  // point's ray and ends exactly on the ball. With p - ball = (0,
                                  // 4, -10) and v = 0.25 the offset is (0, 3, -7.5). Both ends are
                                  // read anew each step because the ball may be moving. Without a
                                  // camera p is the ball itself, and only the scale animates.
                                  c->vexaTargetPositionOffset = p + (ball - p) * v - ball;
                                  const float t = engine::Mathf::Clamp01(v);
                                  c->GetTransform()->SetLocalScale(c->fromScale + (Vector3::One() - c->fromScale) * t);
                              })
            .SetEase(engine::Ease::InSine)
            .OnComplete([self]() {
                VisualSphereGameController* c = self.Get();
                if (!c) {
                    return;
                }
                if (c->view) {
                    c->view->SetLayer(Layers::VexaSphere());
                }
                if (c->cam) {
                    c->cam->SetEnabled(false);
                }
            });
}

// ---- bling ----

void VisualSphereGameControllerBling::SetView(VisualSphereView* newView) {
    VisualSphereBaseController::SetView(newView);
    if (!newView) {
        return;
    }
    // The ring is taken to be the first child of the tire part, so the order of children in the
    // model matters. A ghost view has a second tire part with a ring of its own.
    if (engine::GameObject* tire = newView->tirePart.Get(); tire && tire->ChildCount() > 0) {
        spinPart = tire->GetChild(0);
    }
    if (newView->IsGhost()) {
        if (engine::GameObject* tire = newView->tirePartGhost.Get(); tire && tire->ChildCount() > 0) {
            spinPartGhost = tire->GetChild(0);
        }
    }
}

void VisualSphereGameControllerBling::UpdateVexa() {
    VisualSphereGameController::UpdateVexa();
    VexaTarget* target = vexaTarget.Get();
    if (!target) {
        return;
    }
    const Vector3 w = target->angularVelocity;
    // Minus half of the angle the base uses: at 10 rad/s the ring gets -5 degrees per step in its
    // own local space.
    const Quaternion counter = Quaternion::AngleAxis(-0.5f * std::sqrt(w.x * w.x + w.z * w.z), Vector3::Right());
    // The ghost entry is null for an ordinary ball, and the check in the loop skips it.
    for (engine::GameObject* part : {spinPart.Get(), view && view->IsGhost() ? spinPartGhost.Get() : nullptr}) {
        if (part) {
            part->GetTransform()->SetLocalRotation(part->GetTransform()->GetLocalRotation() * counter);
        }
    }
}

// ---- garage ----

void VisualSphereGarageController::SetVexaTarget(VexaTarget* target) {
    // Unlike the game controller, this leaves the target's visualSphereController untouched.
    vexaTarget = target;
}

void VisualSphereGarageController::SetView(VisualSphereView* newView) {
    VisualSphereBaseController::SetView(newView);
    rotation = 0.0f;
    const VexaSphereModels model = newView ? newView->GetSphereModel() : VexaSphereModels::none;
    // These two models get a half turn so that they start on the same side as the others; the life
    // controller applies the same rule.
    rotationOffset = model == VexaSphereModels::Halloween || model == VexaSphereModels::Pixel ? 180.0f : 0.0f;
    if (newView && newView->spinContainer) {
        // Clears roll left in the container by earlier use, which would otherwise tip the ball as
        // it turns.
        newView->spinContainer->SetLocalRotation(Quaternion::Identity());
    }
}

// Slides from the ball's place to the offset. MoveFrom shares the same tween, end points and
// callback slot, so starting either one replaces the slide under way.
void VisualSphereGarageController::MoveTo(Vector3 offset, float duration, engine::Ease ease,
                                          std::function<void()> onComplete) {
    OnMoveComplete = std::move(onComplete);
    tweenMoveFrom = Vector3::Zero();
    tweenMoveTo = offset;
    tweenMove.Kill();
    engine::Ref<VisualSphereGarageController> self(this);
    tweenMove = engine::Tweens::Value(0.0f, 1.0f, duration,
                                      [self](float v) {
                                          if (VisualSphereGarageController* c = self.Get()) {
                                              c->positionOffset =
                                                  c->tweenMoveFrom + (c->tweenMoveTo - c->tweenMoveFrom) * v;
                                          }
                                      })
                    .SetEase(ease)
                    .OnComplete([self]() {
                        VisualSphereGarageController* c = self.Get();
                        if (!c) {
                            return;
                        }
                        if (c->OnMoveComplete) {
                            // Runs while the view is still attached. The view released afterwards
                            // is whichever one the controller holds once the callback returns, so
                            // the callback must not assign a view that is meant to stay.
                            c->OnMoveComplete();
                        }
                        if (c->sphereManager && c->view) {
                            c->sphereManager->ReleaseSphereView(c->view.Get());
                        }
                    });
}

// The reverse of MoveTo: it ends at a zero offset and keeps the view instead of releasing it.
void VisualSphereGarageController::MoveFrom(Vector3 offset, float duration, engine::Ease ease,
                                            std::function<void()> onComplete) {
    OnMoveComplete = std::move(onComplete);
    tweenMoveFrom = offset;
    tweenMoveTo = Vector3::Zero();
    tweenMove.Kill();
    engine::Ref<VisualSphereGarageController> self(this);
    tweenMove = engine::Tweens::Value(0.0f, 1.0f, duration,
                                      [self](float v) {
                                          if (VisualSphereGarageController* c = self.Get()) {
                                              c->positionOffset =
                                                  c->tweenMoveFrom + (c->tweenMoveTo - c->tweenMoveFrom) * v;
                                          }
                                      })
                    .SetEase(ease)
                    .OnComplete([self]() {
                        if (VisualSphereGarageController* c = self.Get(); c && c->OnMoveComplete) {
                            c->OnMoveComplete();
                        }
                    });
}

void VisualSphereGarageController::Update() {
    const float t = engine::Time::TimeSinceStart();
    const Vector3 base = vexaTarget ? vexaTarget->position : Vector3::Zero();
    // The height swings between 0.05 and 0.15 above the target, once in about 6.3 seconds. The
    // position is rebuilt from the target each frame, so neither the bob nor the slide offset
    // accumulates.
    GetTransform()->SetPosition(base + Vector3(0.0f, 0.1f + 0.05f * std::sin(t), 0.0f) + positionOffset);
    rotation += rotationSpeed * engine::Time::DeltaTime();
    GetTransform()->SetLocalEulerAngles(Vector3(0.0f, FACING_YAW + rotation + rotationOffset, 0.0f));
}

void VisualSphereGarageController::OnDisable() {
    tweenMove.Kill();
}

// ---- life ----

void VisualSphereLifeController::SetView(VisualSphereView* newView) {
    VisualSphereBaseController::SetView(newView);
    const VexaSphereModels model = newView ? newView->GetSphereModel() : VexaSphereModels::none;
    rotationOffsetY = model == VexaSphereModels::Halloween || model == VexaSphereModels::Pixel ? 180.0f : 0.0f;
}

void VisualSphereLifeController::Hide() {
    tweenCollect.Kill();
    VisualSphereBaseController::Hide();
}

void VisualSphereLifeController::StopAnimations() {
    tweenCollect.Kill();
}

void VisualSphereLifeController::OnDisable() {
    tweenCollect.Kill();
}

void VisualSphereLifeController::OnDestroy() {
    tweenCollect.Kill();
}

void VisualSphereLifeController::Update() {
    const float t = engine::Time::TimeSinceStart();
    // The remainder keeps the dividend's sign; the ease extrapolates for the negative fractions of the first
    // second, which only swings the first slots a little further.
    const float fraction = std::fmod(t * rotationSpeed - static_cast<float>(slotIndex) * 30.0f, 360.0f) / 360.0f;
    // One cycle takes 3 seconds at 120 degrees per second, and each slot lags its neighbour by 30
    // degrees, or 0.25 s. The ease lingers near both ends and whips through the middle: in slot 0
    // the angle is about -156 degrees at 1 s and 0 at 1.5 s. The ends, -180 and 180, are the same
    // orientation, so the wrap is not seen.
    const float a = -180.0f + 360.0f * engine::EvaluateEase(engine::Ease::InOutQuint, fraction);
    GetTransform()->SetLocalEulerAngles(Vector3(0.0f, a + rotationOffsetY, 0.0f));
}

void VisualSphereLifeController::StartCollectAnimation(std::function<void()> onFinished) {
    OnCollecFinished = std::move(onFinished);
    engine::Camera* camera = camTransition.Get();
    if (!camera || !view) {
        // With nothing to fly, the view is parked if it can be, and the callback runs before this
        // method returns. Callers must be ready for it by then.
        SetCollected();
        if (OnCollecFinished) {
            OnCollecFinished();
        }
        return;
    }
    camera->SetEnabled(true);
    view->SetLayer(camera->GetGameObject()->GetLayer());
    // Keeps the world pose while changing the parent. The start position and scale are read after
    // this so that they share the camera's local space with finalPos; read earlier, the flight
    // would start from the wrong place.
    GetTransform()->SetParent(camera->GetTransform(), true);
    startPos = GetTransform()->GetLocalPosition();
    startScale = GetTransform()->GetLocalScale();
    startRot = GetTransform()->GetRotation();
    finalPos = CameraLocalPointAt(*camera, screenPos);
    const float r = GetScaleRatio();
    finalScale = Vector3(0.35f * r, 0.35f * r, 0.35f * r);
    tweenCollect.Kill();
    engine::Ref<VisualSphereLifeController> self(this);
    tweenCollect = engine::Tweens::Value(
                       0.0f, 1.0f, 0.666f,
                       [self](float v) {
                           VisualSphereLifeController* c = self.Get();
                           if (!c) {
                               return;
                           }
                           const float t = engine::Mathf::Clamp01(v);
                           c->GetTransform()->SetLocalPosition(Vector3::Lerp(c->startPos, c->finalPos, t));
                           c->GetTransform()->SetLocalScale(Vector3::Lerp(c->startScale, c->finalScale, t));
                           // Rotation is blended in world space, unlike the position and scale.
                           c->GetTransform()->SetRotation(Quaternion::Slerp(c->startRot, Quaternion::Identity(), t));
                       })
                       .SetEase(engine::Ease::InSine)
                       .OnComplete([self]() {
                           VisualSphereLifeController* c = self.Get();
                           if (!c) {
                               return;
                           }
                           if (c->camTransition) {
                               c->camTransition->SetEnabled(false);
                           }
                           // Moves the view from the transition camera to the final one before the
                           // callback, which therefore finds it already parked.
                           c->SetCollected();
                           if (c->OnCollecFinished) {
                               c->OnCollecFinished();
                           }
                       });
}

// Also usable without a flight. If the final camera or the view is missing, the present parent and
// pose stay as they are.
void VisualSphereLifeController::SetCollected() {
    engine::Camera* camera = camFinal.Get();
    if (!camera || !view) {
        return;
    }
    view->SetLayer(camera->GetGameObject()->GetLayer());
    GetTransform()->SetParent(camera->GetTransform(), true);
    GetTransform()->SetLocalPosition(CameraLocalPointAt(*camera, screenPos));
    // Smaller than the flight's end scale of 0.35 times the ratio; on a 3:4 screen the slot scale
    // is 0.245.
    const float s = 0.21f * GetScaleRatio();
    GetTransform()->SetLocalScale(Vector3(s, s, s));
    GetTransform()->SetLocalRotation(Quaternion::Identity());
}

// ---- spawn point and UI ----

void VisualSphereSpawnpointController::Update() {
    // Adds to the present rotation, one full turn in 4 seconds. The position is not touched, so
    // whoever shows the view has to place it.
    GetTransform()->Rotate(Vector3(0.0f, rotationSpeed * engine::Time::DeltaTime(), 0.0f));
}

void VisualSphereUIController::SetDetails(engine::Camera* camera, Vector2 screenPosition, float scale) {
    // Stored even when the method returns early, but the placement itself needs the view, so
    // SetView has to come first. Position and scale are worked out once per call and do not follow
    // a later change of screen size.
    cam = camera;
    screenPos = screenPosition;
    if (!camera || !view) {
        return;
    }
    view->SetLayer(camera->GetGameObject()->GetLayer());
    GetTransform()->SetParent(camera->GetTransform(), true);
    finalPos = CameraLocalPointAt(*camera, screenPosition);
    // A scale of 0.6 becomes 0.7 on a 3:4 screen.
    const float s = scale * GetScaleRatio();
    finalScale = Vector3(s, s, s);
    GetTransform()->SetLocalPosition(finalPos);
    GetTransform()->SetLocalScale(finalScale);
    GetTransform()->SetLocalRotation(Quaternion::Identity());
}

void VisualSphereUIController::Update() {
    // Turns on from the identity rotation set by SetDetails, taking 18 seconds for a full turn at
    // the default speed.
    GetTransform()->Rotate(Vector3(0.0f, rotationSpeed * engine::Time::DeltaTime(), 0.0f));
}

} // namespace Vexa
