#pragma once
// Small level objects that help the player see and learn the course: numbered tutorial targets, hint zones that
// announce the ball entering and leaving them, cinematic cameras that glide from the game camera's pose to an
// authored one when a ball enters their trigger, and camera paths sampled into the level's PointsPaths.
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "level/LevelPart.h"
#include "engine/serial/FieldListFwd.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class Collider;
class Renderer;
} // namespace engine

namespace Vexa {

class TriggerRelay;

/// A numbered, grouped trigger of a tutorial.
class TutorialTarget : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<TutorialTarget> Fields();
    int index = 0;
    int group = 0;
    engine::Renderer* theRenderer = nullptr;
    engine::Collider* triggerCollider = nullptr;
    bool isActivated = false;

    /// Stores the state; the trigger is on exactly while not activated.
    void SetActivated(bool state);
    /// 1 when other is null, else the comparison of the indices (ascending).
    virtual int CompareTo(const TutorialTarget* other) const;

    void OnLevelReset() override;
    void OnLevelEnablePhysics(bool state) override;
};

/// Announces the ball entering and leaving a hint zone.
class TutorialHintTrigger : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<TutorialHintTrigger> Fields();
    static inline engine::Event<> OnTutorialHintTriggerEnter;
    static inline engine::Event<> OnTutorialHintTriggerExit;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

/// A fixed camera pose with a trigger: a ball entering it makes this camera take over and glide into the pose.
class CinematicCamera : public engine::Behaviour {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<CinematicCamera> Fields();
    /// Seconds of the position glide.
    float moveDuration = 1.0f;
    engine::Ease moveEase = engine::Ease::InOutSine;
    /// Seconds of the rotation glide.
    float rotateDuration = 1.0f;
    engine::Ease rotateEase = engine::Ease::InOutSine;
    engine::Renderer* theRenderer = nullptr;
    TriggerRelay* theCollider = nullptr;
    engine::Camera* theCamera = nullptr;
    engine::Vector3 camPosition;
    engine::Quaternion camRotation;
    engine::Tween tweenMove, tweenRotate;

    /// The camera operator's camera, or null without a gameplay facade.
    engine::Camera* GetGameCamera() const;
    void Start() override;
    void OnEntered(engine::Collider& other);
};

/// An authored curve sampled into a PointsPath of its level.
class CameraPath : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<CameraPath> Fields();
    bool showPoints = true;
    int curveResolution = 100;
    int lengthResolution = 100;
    /// Spacing of the samples, metres.
    float pointsStep = 0.5f;
    float calculationRadius = 50.0f;
    /// The authored curve: a point at each normalised parameter in [0, 1], world space.
    std::function<engine::Vector3(float)> curve;
    /// Length of the curve, metres.
    float length = 0.0f;
    std::vector<engine::Vector3> points;

    /// Samples the curve every pointsStep into a path in the level's space with ground flags, appends it to the
    /// level's camera paths and removes the curve and the control points.
    void InitPointsPath();
};

} // namespace Vexa
