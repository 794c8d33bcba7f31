/*
 * Holds the tutorial triggers, a camera that flies from the game view to a set pose, and the
 * sampling of a camera curve into points. The triggers and the cinematic camera react only to
 * colliders on the ball's layer. CinematicCamera records its target pose in Start, before any
 * entry moves the camera, and later entries tween back to that pose. CameraPath uses its curve
 * once, turns it into spaced points with a ground flag for each, and adds the result to the level.
 */
#include "level/TutorialTarget.h"

#include "level/LevelFieldKit.h"

#include "core/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "level/Level.h"
#include "level/Portals.h"
#include "level/TriggerRelay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace Vexa {

using engine::Vector3;

namespace {
// Shared filter for trigger contacts, so pushed boxes and other objects on different layers are
// ignored.
bool OnBallLayer(const engine::Collider& other) {
    return other.GetGameObject()->GetLayer() == Layers::VexaSphere();
}
} // namespace

// An activated target has its collider switched off, so it cannot be hit again until OnLevelReset
// calls this with false.
void TutorialTarget::SetActivated(bool state) {
    isActivated = state;
    if (triggerCollider) {
        triggerCollider->SetEnabled(!state);
    }
}

// Orders by index alone: 2 against 5 gives -1. Targets of different groups with the same index
// compare as equal, and a null target sorts before any real one.
int TutorialTarget::CompareTo(const TutorialTarget* other) const {
    if (!other) {
        return 1;
    }
    return index < other->index ? -1 : (index > other->index ? 1 : 0);
}

void TutorialTarget::OnLevelReset() {
    SetActivated(false);
    // Rebuilds the name from the current numbers, for example "Tutorial 1 Target 2".
    GetGameObject()->SetName("Tutorial " + std::to_string(group) + " Target " + std::to_string(index));
}

void TutorialTarget::OnLevelEnablePhysics(bool state) {
    if (triggerCollider) {
        triggerCollider->SetEnabled(state);
    }
}

void TutorialHintTrigger::OnTriggerEnter(engine::Collider& other) {
    if (OnBallLayer(other)) {
        OnTutorialHintTriggerEnter.Invoke();
    }
}

void TutorialHintTrigger::OnTriggerExit(engine::Collider& other) {
    if (OnBallLayer(other)) {
        OnTutorialHintTriggerExit.Invoke();
    }
}

// --- CinematicCamera ----------------------------------------------------------------------------------------------

engine::Camera* CinematicCamera::GetGameCamera() const {
    // Can be null, which OnEntered checks before it copies anything.
    return GameCameraLink::Get();
}

// References that are already set are kept; only empty ones are looked up among the children.
void CinematicCamera::Start() {
    if (!theCollider) {
        theCollider = GetComponentInChildren<TriggerRelay>(true);
    }
    if (!theCamera) {
        theCamera = GetComponentInChildren<engine::Camera>(true);
    }
    if (theRenderer) {
        theRenderer->SetEnabled(false);
    }
    if (theCollider) {
        // The relay forwards contacts unfiltered, so the layer test is left to OnEntered.
        theCollider->TriggerEnter = [this](engine::Collider& other) { OnEntered(other); };
    }
    if (theCamera) {
        theCamera->SetEnabled(false);
        // The authored world pose is the end of the flight. It has to be saved here because
        // OnEntered moves this same camera to the game camera's pose.
        camPosition = theCamera->GetTransform()->GetPosition();
        camRotation = theCamera->GetTransform()->GetRotation();
    }
}

void CinematicCamera::OnEntered(engine::Collider& other) {
    if (!OnBallLayer(other) || !theCamera) {
        return;
    }
    engine::Camera* game = GetGameCamera();
    if (!game) {
        return;
    }
    // Copied before the camera is switched on, and the pose is matched straight after, so the
    // change from the game camera does not show as a jump.
    theCamera->CopyFrom(*game);
    theCamera->SetEnabled(true);
    engine::Transform* t = theCamera->GetTransform();
    t->SetPositionAndRotation(game->GetTransform()->GetPosition(), game->GetTransform()->GetRotation());
    // A second entry during a flight restarts it; without these two calls the old and new tweens
    // would both write to the camera.
    tweenMove.Kill();
    tweenRotate.Kill();
    // The tweens can outlast the camera, so they hold a checked reference instead of the raw
    // pointer.
    engine::Ref<engine::Camera> camera(theCamera);
    tweenMove = engine::Tweens::Value(t->GetPosition(), camPosition, moveDuration, [camera](Vector3 p) {
                    if (camera) {
                        camera->GetTransform()->SetPosition(p);
                    }
                }).SetEase(moveEase);
    const engine::Quaternion from = t->GetRotation();
    const engine::Quaternion to = camRotation;
    // Rotation runs as a 0 to 1 value blended between two fixed poses, separate from the move, so
    // each can have its own duration and ease.
    tweenRotate = engine::Tweens::Value(0.0f, 1.0f, rotateDuration, [camera, from, to](float v) {
                      if (camera) {
                          camera->GetTransform()->SetRotation(engine::Quaternion::Slerp(from, to, v));
                      }
                  }).SetEase(rotateEase);
}

// --- CameraPath ---------------------------------------------------------------------------------------------------

void CameraPath::InitPointsPath() {
    const auto started = std::chrono::steady_clock::now();
    points.clear();
    // With no curve the method stops here, leaving points empty and adding no path. This is also
    // where a repeated call ends, since the curve is dropped after use.
    if (!curve) {
        return;
    }
    // Arc length by sampling the curve at its resolution.
    const int resolution = std::max(1, curveResolution);
    length = 0.0f;
    Vector3 previous = curve(0.0f);
    // Adds up straight pieces between samples, so the length comes slightly short on bends; a
    // higher resolution brings it closer.
    for (int i = 1; i <= resolution; ++i) {
        const Vector3 p = curve(static_cast<float>(i) / static_cast<float>(resolution));
        length += Vector3::Distance(previous, p);
        previous = p;
    }
    points.push_back(curve(0.0f));
    // A step of 0 would never end the loop, and a length of 0 would divide by zero. Either way
    // only the two end points remain.
    if (pointsStep > 0.0f && length > 0.0f) {
        // Stops a full step before the end, so no point crowds the last one. Length 10 with step 3
        // gives 0, 3, 6 and 10.
        for (float d = pointsStep; d <= length - pointsStep; d += pointsStep) {
            points.push_back(curve(d / length));
        }
    }
    points.push_back(curve(1.0f));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char elapsed[32];
    std::snprintf(elapsed, sizeof(elapsed), "%.2f", seconds);
    engine::Log::Info("[CameraPath] CameraPath points: ", points.size(), ". Generation took: ", elapsed, " s");
    curve = nullptr;
    // Needs immediate destruction: a delayed one would leave the child count unchanged and the
    // loop would not end.
    while (GetTransform()->ChildCount() > 0) {
        engine::Object::DestroyImmediate(GetTransform()->GetChild(0)->GetGameObject());
    }
    auto path = std::make_shared<PointsPath>();
    path->length = length;
    path->pointsStep = pointsStep;
    path->calculationRadius = calculationRadius;
    for (const Vector3& p : points) {
        // Stored points are relative to the level, while the ground tests below use the world
        // point p.
        const Vector3 local = level ? level->GetTransform()->InverseTransformPoint(p) : p;
        path->points.push_back(local);
        // Starts 0.5 higher, so a point lying exactly on the surface still finds it. The ray of 3
        // then reaches 2.5 below the point.
        const Vector3 origin = p + Vector3(0.0f, 0.5f, 0.0f);
        engine::RaycastHit hit;
        bool ground = engine::Physics::Raycast(origin, Vector3::Down(), hit, 3.0f);
        if (!ground) {
            // Second try with a radius of 1, which also finds ground beside the point, such as a
            // track edge or a narrow gap.
            ground = engine::Physics::SphereCast(origin, 1.0f, Vector3::Down(), hit, 3.0f);
        }
        // Pushed once per point, hit or not, to keep the flags and the points at matching indexes.
        path->isOnGround.push_back(ground);
    }
    if (level) {
        level->cameraPaths.push_back(path);
    }
}

// --- Stored fields ---

engine::FieldList<TutorialTarget> TutorialTarget::Fields() {
    // isActivated is not listed, as SetActivated sets it during play.
    return engine::FieldList<TutorialTarget>("TutorialTarget")
        .Base<LevelPart>()
        .Add("index", &TutorialTarget::index)
        .Add("group", &TutorialTarget::group)
        .Add("theRenderer", &TutorialTarget::theRenderer)
        .Add("triggerCollider", &TutorialTarget::triggerCollider);
}

engine::FieldList<TutorialHintTrigger> TutorialHintTrigger::Fields() {
    return engine::FieldList<TutorialHintTrigger>("TutorialHintTrigger");
}

engine::FieldList<CinematicCamera> CinematicCamera::Fields() {
    // The pose is listed too, but Start overwrites it whenever a camera is found.
    return engine::FieldList<CinematicCamera>("CinematicCamera")
        .Add("moveDuration", &CinematicCamera::moveDuration)
        .Add("moveEase", &CinematicCamera::moveEase)
        .Add("rotateDuration", &CinematicCamera::rotateDuration)
        .Add("rotateEase", &CinematicCamera::rotateEase)
        .Add("theRenderer", &CinematicCamera::theRenderer)
        .Add("theCollider", &CinematicCamera::theCollider)
        .Add("theCamera", &CinematicCamera::theCamera)
        .Add("camPosition", &CinematicCamera::camPosition)
        .Add("camRotation", &CinematicCamera::camRotation);
}

engine::FieldList<CameraPath> CameraPath::Fields() {
    // The curve itself is not listed; the length and the points worked out from it are.
    return engine::FieldList<CameraPath>("CameraPath")
        .Base<LevelPart>()
        .Add("showPoints", &CameraPath::showPoints)
        .Add("curveResolution", &CameraPath::curveResolution)
        .Add("lengthResolution", &CameraPath::lengthResolution)
        .Add("pointsStep", &CameraPath::pointsStep)
        .Add("calculationRadius", &CameraPath::calculationRadius)
        .Add("length", &CameraPath::length)
        .Add("points", &CameraPath::points);
}

} // namespace Vexa
