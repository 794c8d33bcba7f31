#pragma once
// The behaviours a ball view is given by whoever shows it, exactly one at a time: follow a rolling ball (game),
// turn and bob on the ball screens (garage), fly into and stand in a HUD life slot (life), turn above a spawn
// point (spawn point), or stand turning in front of a UI camera (UI). The pool's preparation operations attach
// them and strip the previous one first.

#include "core/OrientedPoint.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Vexa {

class VexaTarget;
class VisualSphereView;
class SphereManager;
class FinishAnimator;
class RewindAnimator;
class SkipAnimator;

/// ((width / height) / 0.5625 - 1) x 0.5 + 1: 1 on a 9:16 portrait screen, more on wider ones.
float GetScaleRatio();
/// The point 10 units along the camera's ray through a screen point, in the camera's local space.
engine::Vector3 CameraLocalPointAt(const engine::Camera& camera, engine::Vector2 screenPos);

/// Base of the view controllers.
class VisualSphereBaseController : public engine::Behaviour {
public:
    engine::Ref<VisualSphereView> view;

    virtual void Hide();
    virtual void SetView(VisualSphereView* newView);
    void Show();
    void SetVisible(bool visible);
};

/// Makes the view follow a rolling ball and plays its flights.
class VisualSphereGameController : public VisualSphereBaseController {
public:
    engine::Ref<VexaTarget> vexaTarget;
    engine::Vector3 lookDirection = engine::Vector3::Forward();
    engine::Vector3 vexaTargetPositionOffset;
    engine::Ref<RewindAnimator> rewindAnimator;
    engine::Ref<SkipAnimator> skipAnimator;
    engine::Ref<FinishAnimator> finishAnimator;
    engine::Tween tweenArrive;
    engine::Ref<engine::Camera> cam;
    engine::Vector3 fromScale;
    engine::Vector2 fromScreenPos;

    float GetScaleRatio() const { return Vexa::GetScaleRatio(); }
    void SetVexaTarget(VexaTarget* target);
    /// Snaps heading and tilt to the ball at once.
    void Sync();
    void StopAnimations();
    void Hide() override;
    void StartRewindAnimation(const OrientedPoint& destination);
    void StartSkipAnimation(const OrientedPoint& destination);
    void StartFinishAnimation(const OrientedPoint& finishPoint);
    /// Flies the view from a screen point of a UI camera to the ball over 0.5 s.
    void StartArriveFromAnimation(engine::Camera* camera, engine::Vector2 fromScreenPosition);
    /// Heading and spin, once per physics step.
    virtual void UpdateVexa();

    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    engine::Quaternion GroundRotation() const;
};

/// The ring ball: the ring turns half as fast as the ball, the other way.
class VisualSphereGameControllerBling : public VisualSphereGameController {
public:
    engine::Ref<engine::GameObject> spinPart;
    engine::Ref<engine::GameObject> spinPartGhost;

    void SetView(VisualSphereView* newView) override;
    void UpdateVexa() override;
};

/// Turning, bobbing ball of the ball screens, slid in and out.
class VisualSphereGarageController : public VisualSphereBaseController {
public:
    /// World yaw, degrees, that turns a ball's front (its model's +z) toward the ball screens' cameras, which look
    /// from a fixed horizontal angle of 104-110 degrees: each shown ball starts its turn facing the player.
    static constexpr float FACING_YAW = 287.0f;

    engine::Ref<VexaTarget> vexaTarget;
    SphereManager* sphereManager = nullptr;
    engine::Vector3 positionOffset;
    float rotation = 0.0f;        ///< Degrees.
    float rotationSpeed = -20.0f; ///< Degrees per second.
    float rotationOffset = 0.0f;  ///< Degrees.
    engine::Tween tweenMove;
    engine::Vector3 tweenMoveFrom;
    engine::Vector3 tweenMoveTo;
    std::function<void()> OnMoveComplete;

    void SetView(VisualSphereView* newView) override;
    void SetVexaTarget(VexaTarget* target);
    void SetSphereManager(SphereManager* manager) { sphereManager = manager; }
    /// Slides out to the offset, then calls back and returns the view to the pool.
    void MoveTo(engine::Vector3 offset, float duration, engine::Ease ease, std::function<void()> onComplete);
    /// Slides in from the offset, then calls back.
    void MoveFrom(engine::Vector3 offset, float duration, engine::Ease ease, std::function<void()> onComplete);

    void Update() override;
    void OnDisable() override;
};

/// A spare ball in a HUD life slot.
class VisualSphereLifeController : public VisualSphereBaseController {
public:
    engine::Ref<engine::Camera> camTransition;
    engine::Ref<engine::Camera> camFinal;
    engine::Vector2 screenPos;
    float rotationSpeed = 120.0f; ///< Degrees per second.
    int slotIndex = 0;
    float rotationOffsetY = 0.0f;
    engine::Tween tweenCollect;
    engine::Vector3 startPos, finalPos;
    engine::Quaternion startRot;
    engine::Vector3 startScale, finalScale;
    std::function<void()> OnCollecFinished;

    float GetScaleRatio() const { return Vexa::GetScaleRatio(); }
    void SetView(VisualSphereView* newView) override;
    void Hide() override;
    void StopAnimations();
    /// Flies the view into its slot over 0.666 s, then parks it and calls back.
    void StartCollectAnimation(std::function<void()> onFinished);
    /// Parks the view in its slot at once.
    void SetCollected();

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/// A spare ball turning above a spawn point.
class VisualSphereSpawnpointController : public VisualSphereBaseController {
public:
    float rotationSpeed = 90.0f; ///< Degrees per second.
    void Update() override;
};

/// A ball turning in front of a UI camera.
class VisualSphereUIController : public VisualSphereBaseController {
public:
    engine::Ref<engine::Camera> cam;
    engine::Vector2 screenPos;
    float rotationSpeed = -20.0f; ///< Degrees per second.
    engine::Vector3 finalPos;
    engine::Vector3 finalScale;

    float GetScaleRatio() const { return Vexa::GetScaleRatio(); }
    void SetDetails(engine::Camera* camera, engine::Vector2 screenPosition, float scale);
    void Update() override;
};

} // namespace Vexa
