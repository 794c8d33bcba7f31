/*
 * Drives the helper behaviours around portals from per-frame updates and trigger events. The
 * parallax picture and the see-through camera recompute their pose from a camera's pose, while the
 * teleporter waits for a trigger flag before it tests which side the player is on. The texture
 * set-up runs once at start and links each portal camera to a material through a render texture.
 * The key-driven tester hands its work to the bonus portal's controller. Missing references are
 * skipped, so a partly wired object does less rather than stopping.
 */
#include "level/PortalAids.h"

#include "level/LevelFieldKit.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "level/Portals.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Quaternion;
using engine::Vector3;

namespace {
// The clamp on t keeps the result between from and to, whatever ratio the caller computes.
float EaseInOutSine(float from, float to, float t) {
    return from + (to - from) * engine::EvaluateEase(engine::Ease::InOutSine, engine::Mathf::Clamp01(t));
}
} // namespace

// --- RotatePortalImage --------------------------------------------------------------------------------------------

void RotatePortalImage::Start() {
    initialRotation = GetTransform()->GetRotation();
    // Update offsets the picture from this local position rather than from the current one, so the
    // shifts don't add up from frame to frame.
    initialPosition = GetTransform()->GetLocalPosition();
}

void RotatePortalImage::Update() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        return;
    }
    engine::Transform* self = GetTransform();
    engine::Transform* parent = self->GetParent();
    const Vector3 eye = camera->GetTransform()->GetPosition();
    // The gaze is taken as a point 5 units ahead of the eye, dropped onto the picture's plane and
    // converted to the parent's space, where q.x tells how far sideways the viewer looks.
    const Vector3 look = eye + camera->GetTransform()->Forward() * 5.0f;
    const engine::Plane plane(self->Up(), self->GetPosition());
    const Vector3 projected = plane.ClosestPointOnPlane(look);
    const Vector3 q = parent ? parent->InverseTransformPoint(projected) : projected;
    if (DebugCube) {
        DebugCube->SetLocalPosition(q);
    }
    // q.x = 0 gives t = 0.5 and no shift. q.x = 5.5 gives t = 0.75, which eases to about 0.85 and
    // a dx of about 7.8, and the picture moves that far the opposite way. Beyond 11 either way the
    // shift stays at its limit.
    const float dx = EaseInOutSine(-11.0f, 11.0f, (std::clamp(q.x, -11.0f, 11.0f) + 11.0f) / 22.0f);
    // The distance counts world z alone. At 0 dy is -2, which lifts the picture by 2; at 10 the
    // lift is 1, and from 20 on it is gone.
    const float d = std::fabs(self->GetPosition().z - eye.z);
    const float dy = EaseInOutSine(-2.0f, 0.0f, std::min(d, 20.0f) / 20.0f);
    const Vector3 up = parent ? parent->TransformDirection(self->Up()) : self->Up();
    const float side = Vector3::Dot(up, eye - self->GetPosition());
    const Vector3 placed(initialPosition.x - dx, initialPosition.y - dy,
                         initialPosition.z + (side > 0.0f ? 0.1f : -0.1f));
    self->SetLocalPosition(placed);
    if (DebugCube) {
        DebugCube->SetLocalPosition(placed);
    }
}

// --- BonusPortalTester --------------------------------------------------------------------------------------------

void BonusPortalTester::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::A)) {
        return;
    }
    // The flag flips even without a portal assigned. It starts from the stored value, so a tester
    // stored as active closes the window on the first release.
    isActive = !isActive;
    if (bonusPortal) {
        bonusPortal->SetActive(isActive, portalTexture);
    }
}

// --- MaskObject ---------------------------------------------------------------------------------------------------

void MaskObject::Start() {
    // The queue is set once, so objects added to the list after Start keep the queue they had.
    for (engine::GameObject* object : ObjMasked) {
        if (!object) {
            continue;
        }
        if (auto* renderer = object->GetComponent<engine::Renderer>()) {
            if (auto material = renderer->GetMaterial()) {
                material->SetRenderQueue(MASKED_RENDER_QUEUE);
            }
        }
    }
}

void MaskObject::Update() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        return;
    }
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    engine::RaycastHit hit;
    // When the ray hits nothing the object stays at its last hit point.
    if (engine::Physics::Raycast(ray.origin, ray.direction, hit)) {
        GetTransform()->SetPosition(hit.point);
    }
}

// --- PortalCamera -------------------------------------------------------------------------------------------------

void PortalCamera::Update() {
    if (!playerCamera || !portal || !otherPortal) {
        return;
    }
    // The player's offset from otherPortal is repeated at portal: a player 3 units from the one
    // puts this camera 3 units from the other.
    GetTransform()->SetPosition(portal->GetPosition() + (playerCamera->GetPosition() - otherPortal->GetPosition()));
    const float turn = Quaternion::Angle(portal->GetRotation(), otherPortal->GetRotation());
    const Vector3 forward = Quaternion::AngleAxis(turn, Vector3::Up()) * playerCamera->Forward();
    // The rotation is rebuilt from the forward vector and world up, so a roll of the player's
    // camera is not carried over.
    GetTransform()->SetRotation(Quaternion::LookRotation(forward, Vector3::Up()));
}

// --- PortalTeleporter ---------------------------------------------------------------------------------------------

void PortalTeleporter::OnTriggerEnter(engine::Collider& other) {
    // The tag decides whether the flag changes, but the transform that Update moves is the
    // assigned player, so both should belong to the same object.
    if (other.CompareTag("Player")) {
        playerIsOverlapping = true;
    }
}

void PortalTeleporter::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("Player")) {
        playerIsOverlapping = false;
    }
}

void PortalTeleporter::Update() {
    if (!playerIsOverlapping || !player || !reciever) {
        return;
    }
    // The offset must be taken before the player is rotated and moved, because the new position is
    // built from it.
    const Vector3 offset = player->GetPosition() - GetTransform()->GetPosition();
    if (Vector3::Dot(GetTransform()->Up(), offset) >= 0.0f) {
        return; // still in front of the portal
    }
    // Portals facing the same way have an angle of 0 and turn the player by 180 degrees; portals
    // facing each other have 180 and need no turn.
    const float turn = 180.0f - Quaternion::Angle(GetTransform()->GetRotation(), reciever->GetRotation());
    player->Rotate(Vector3::Up(), turn);
    player->SetPosition(reciever->GetPosition() + Quaternion::AngleAxis(turn, Vector3::Up()) * offset);
    // Cleared here without waiting for the exit event; otherwise the next Update could test the
    // moved player against this portal again and move it a second time.
    playerIsOverlapping = false;
}

// --- PortalTextureSetup -------------------------------------------------------------------------------------------

void PortalTextureSetup::Start() {
    // The materials are held by pointer, so the loop works on the members themselves. A missing
    // camera leaves its material untouched.
    const std::pair<engine::Camera*, MaterialRef*> pairs[] = {{cameraA, &cameraMatA}, {cameraB, &cameraMatB}};
    for (const auto& [camera, material] : pairs) {
        if (!camera) {
            continue;
        }
        // The old target is released before it is replaced, while the camera still refers to it.
        if (const auto& old = camera->GetTargetTexture()) {
            old->Release();
        }
        auto texture = MakeScreenTexture();
        camera->SetTargetTexture(texture);
        if (*material) {
            (*material)->SetMainTexture(texture);
        }
    }
}

// --- Stored fields ---

engine::FieldList<RotatePortalImage> RotatePortalImage::Fields() {
    return engine::FieldList<RotatePortalImage>("RotatePortalImage")
        .Add("WriteStencilTransform", &RotatePortalImage::WriteStencilTransform)
        .Add("DebugCube", &RotatePortalImage::DebugCube)
        .Add("offset", &RotatePortalImage::offset);
}

engine::FieldList<BonusPortalTester> BonusPortalTester::Fields() {
    auto list = engine::FieldList<BonusPortalTester>("BonusPortalTester")
                    .Add("bonusPortal", &BonusPortalTester::bonusPortal)
                    .Add("isActive", &BonusPortalTester::isActive);
    levelfields::AddAsset(list, "portalTexture", &BonusPortalTester::portalTexture);
    return list;
}

engine::FieldList<MaskObject> MaskObject::Fields() {
    return engine::FieldList<MaskObject>("MaskObject").Add("ObjMasked", &MaskObject::ObjMasked);
}

engine::FieldList<PortalCamera> PortalCamera::Fields() {
    return engine::FieldList<PortalCamera>("PortalCamera")
        .Add("playerCamera", &PortalCamera::playerCamera)
        .Add("portal", &PortalCamera::portal)
        .Add("otherPortal", &PortalCamera::otherPortal);
}

engine::FieldList<PortalTeleporter> PortalTeleporter::Fields() {
    // playerIsOverlapping is left out of the stored fields because the trigger events set it at
    // run time.
    return engine::FieldList<PortalTeleporter>("PortalTeleporter")
        .Add("player", &PortalTeleporter::player)
        .Add("reciever", &PortalTeleporter::reciever);
}

engine::FieldList<PortalTextureSetup> PortalTextureSetup::Fields() {
    auto list = engine::FieldList<PortalTextureSetup>("PortalTextureSetup")
                    .Add("cameraA", &PortalTextureSetup::cameraA)
                    .Add("cameraB", &PortalTextureSetup::cameraB);
    levelfields::AddAsset(list, "cameraMatA", &PortalTextureSetup::cameraMatA);
    levelfields::AddAsset(list, "cameraMatB", &PortalTextureSetup::cameraMatB);
    return list;
}

} // namespace Vexa
