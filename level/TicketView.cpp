/*
 * Lends out ticket views from one shared pool and drives them on spawnpoints and in the collect
 * flight. A controller is given a view, parks its own object on a spawnpoint and turns it each
 * frame. On collect it moves only the view's ticket part under a camera and tweens it to a screen
 * point. The view then goes back to the pool, which first requires the ticket part to be put back
 * under it, so views should be returned through ReleaseTicketView.
 */
#include "level/TicketView.h"

#include "level/LevelFieldKit.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/PrefabLibrary.h"
#include "level/SpawnerPool.h"

namespace Vexa {

namespace {
// Shared by all users of ticket views. It is tested before use, since it is empty until the first
// request.
engine::Ref<GameObjectsPool> sharedPool;

// Visits the object first and then its whole subtree, so nested parts end up on the same layer.
void SetLayerRecursively(engine::GameObject* object, int layer) {
    object->SetLayer(layer);
    engine::Transform* t = object->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        SetLayerRecursively(t->GetChild(i)->GetGameObject(), layer);
    }
}
} // namespace

// --- TicketView ---------------------------------------------------------------------------------------------------

GameObjectsPool* TicketView::Pool() {
    return sharedPool.Get();
}

// Returns null both when the template cannot be made and when it lacks a TicketView, so callers
// must check the result.
TicketView* TicketView::GetTicketView() {
    if (!sharedPool) {
        sharedPool = engine::Ref<GameObjectsPool>(GameObjectsPool::Create(
            "TicketView", [] { return PrefabLibrary::Instantiate(TEMPLATE_PATH); }, 0));
    }
    engine::GameObject* object = sharedPool->Get();
    if (!object) {
        engine::Log::Error("[TicketView] Ticket view template missing: ", TEMPLATE_PATH);
        return nullptr;
    }
    TicketView* view = object->GetComponent<TicketView>();
    if (!view) {
        engine::Log::Error("[TicketView] Template ", TEMPLATE_PATH, " has no ticket view");
        // The object goes back to the pool even though it is unusable, so it is not left behind in
        // the scene.
        sharedPool->Release(object);
    }
    return view;
}

void TicketView::ReleaseTicketView(TicketView* view) {
    if (!view) {
        return;
    }
    // Must come before the release: after a flight the ticket part is still a child of the camera,
    // and the view would otherwise enter the pool without it.
    view->ResetTicketLocation();
    if (sharedPool) {
        sharedPool->Release(view->GetGameObject());
    } else {
        // With no pool left to take the view, it is destroyed instead.
        engine::Object::Destroy(view->GetGameObject());
    }
}

void TicketView::Awake() {
    TakeInitialPose();
}

// Records the pose once. Without a ticket part the flag stays false, so a later call can still
// record it; once it is set, a moved ticket cannot overwrite the original pose.
void TicketView::TakeInitialPose() {
    if (initialPoseTaken || !ticketObject) {
        return;
    }
    engine::Transform* t = ticketObject->GetTransform();
    initialLocalPosition = t->GetLocalPosition();
    initialLocalRotation = t->GetLocalRotation();
    initialLocalScale = t->GetLocalScale();
    initialPoseTaken = true;
}

void TicketView::SetLayer(int layer) {
    SetLayerRecursively(GetGameObject(), layer);
}

void TicketView::SetActive(bool state) {
    GetGameObject()->SetActive(state);
}

void TicketView::ResetTicketLocation() {
    if (!ticketObject) {
        return;
    }
    // Covers a reset that comes before Awake. Without it the ticket would be given the default
    // pose, at zero position, instead of its own.
    TakeInitialPose();
    engine::Transform* t = ticketObject->GetTransform();
    t->SetParent(GetTransform(), false);
    t->SetLocalPosition(initialLocalPosition);
    t->SetLocalRotation(initialLocalRotation);
    t->SetLocalScale(initialLocalScale);
}

// --- TicketSpawnpointController -----------------------------------------------------------------------------------

void TicketSpawnpointController::SetView(TicketView* ticketView) {
    view = engine::Ref<TicketView>(ticketView);
}

void TicketSpawnpointController::Show() {
    if (view) {
        view->SetActive(true);
    }
}

void TicketSpawnpointController::Hide() {
    if (view) {
        view->SetActive(false);
    }
}

// Ends a running flight first, so its steps and its final release do not act on a ticket that has
// just been parked.
void TicketSpawnpointController::SetOnSpawnpoint(engine::Transform* spawnpointTransform) {
    tween.Kill();
    engine::Transform* t = GetTransform();
    t->SetParent(spawnpointTransform, false);
    t->SetLocalPosition(engine::Vector3::Zero());
    t->SetLocalRotation(engine::Quaternion::Identity());
    t->SetLocalScale(engine::Vector3::One());
    rotating = true;
}

void TicketSpawnpointController::Update() {
    if (rotating) {
        // Scaled by frame time to keep the speed independent of frame rate: at 90 degrees per
        // second, a 0.02 s frame turns it by 1.8 degrees.
        GetTransform()->Rotate(engine::Vector3(0.0f, 0.0f, rotationSpeed * engine::Time::DeltaTime()));
    }
}

void TicketSpawnpointController::StartCollectAnimation(engine::Camera* camera, engine::Vector3 screenPos) {
    // Cleared before the check below, so the spin stops even if there is nothing to fly.
    rotating = false;
    if (!view || !view->ticketObject || !camera) {
        engine::Log::Warning(
            "[TicketSpawnpointController] Nothing to fly: the view, its ticket or the camera is missing");
        return;
    }
    tween.Kill();
    parentCamera = engine::Ref<engine::Camera>(camera);
    camera->SetEnabled(true);
    // The whole view takes the layer of the camera's object, so that this camera draws it.
    view->SetLayer(camera->GetGameObject()->GetLayer());
    engine::Transform* ticket = view->ticketObject->GetTransform();
    // Keeps the world pose, so the ticket does not jump. The start pose is read after this step
    // because the flight runs in the camera's local space.
    ticket->SetParent(camera->GetTransform(), true);
    ticketStartPosition = ticket->GetLocalPosition();
    ticketStartRotation = ticket->GetLocalRotation();
    ticketStartScale = ticket->GetLocalScale();
    const engine::Ray ray = camera->ScreenPointToRay(screenPos);
    // Takes the world point 1.5 units along the ray and turns it into camera space, so the target
    // stays at the same screen spot if the camera moves during the flight.
    ticketEndPosition = camera->GetTransform()->InverseTransformPoint(ray.origin + ray.direction * END_DISTANCE);

    // The callbacks hold this reference rather than a bare pointer, so they can tell when the
    // controller has been destroyed.
    engine::Ref<TicketSpawnpointController> self(this);
    tween = engine::Tweens::CreateSequence();
    // One sequence, so the release runs only after the flight has finished. The OutSine ease
    // starts fast and settles: half way through the 0.4 s the value is already about 0.71.
    tween
        .Append(engine::Tweens::Value(0.0f, 1.0f, COLLECT_DURATION,
                                      [self](float value) {
                                          if (self) {
                                              self->SetToFrontTransition(value);
                                          }
                                      })
                    .SetEase(engine::Ease::OutSine))
        .AppendCallback([self] {
            if (!self) {
                return;
            }
            TicketView::ReleaseTicketView(self->view.Get());
            // The camera was switched on for the flight alone and may have been destroyed since,
            // hence the check.
            if (self->parentCamera) {
                self->parentCamera->SetEnabled(false);
            }
        });
}

// Works from the stored start pose and not the current one, so steps do not add up errors. From
// scale 1 to the default 0.08, a value of 0.5 gives 0.54.
void TicketSpawnpointController::SetToFrontTransition(float value) {
    if (!view || !view->ticketObject) {
        return;
    }
    const float t = engine::Mathf::Clamp01(value);
    engine::Transform* ticket = view->ticketObject->GetTransform();
    ticket->SetLocalPosition(engine::Vector3::Lerp(ticketStartPosition, ticketEndPosition, t));
    ticket->SetLocalRotation(engine::Quaternion::Slerp(ticketStartRotation, ticketEndRotation, t));
    ticket->SetLocalScale(engine::Vector3::Lerp(ticketStartScale, ticketEndScale, t));
}

void TicketSpawnpointController::OnDestroy() {
    tween.Kill();
}

// --- Stored fields ---

engine::FieldList<TicketView> TicketView::Fields() {
    // The initial pose and its flag are left out because TakeInitialPose reads them from the
    // ticket part.
    return engine::FieldList<TicketView>("TicketView")
        .Add("shadowCaster", &TicketView::shadowCaster)
        .Add("ticketObject", &TicketView::ticketObject)
        .Add("particles", &TicketView::particles);
}

engine::FieldList<TicketSpawnpointController> TicketSpawnpointController::Fields() {
    // Lists the settings only; the view, the tween, the start pose and the camera are set while
    // running.
    return engine::FieldList<TicketSpawnpointController>("TicketSpawnpointController")
        .Add("rotating", &TicketSpawnpointController::rotating)
        .Add("rotationSpeed", &TicketSpawnpointController::rotationSpeed)
        .Add("ticketEndPosition", &TicketSpawnpointController::ticketEndPosition)
        .Add("ticketEndRotation", &TicketSpawnpointController::ticketEndRotation)
        .Add("ticketEndScale", &TicketSpawnpointController::ticketEndScale);
}

} // namespace Vexa
