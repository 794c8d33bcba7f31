/*
 * Runs the portals between worlds and the windows of bonus portals. An environment portal is armed
 * by Activate, builds its rendering on the first late update that finds a game camera, and from
 * then on compares that camera with three parallel planes to pick the visible sky and switch the
 * world. A bonus portal polls whether a rewarded video is available and opens or closes its
 * stencil window through its controller, which slides and scales the picture as the main camera
 * moves. Much of this depends on order: planes are fixed on activation, and the controller's start
 * pose is recorded before anything moves it.
 */
#include "level/Portals.h"

#include "level/LevelFieldKit.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "level/Environment.h"
#include "level/ResourceHandler.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Vector3;

// --- EnvironmentPortal --------------------------------------------------------------------------------------------

void EnvironmentPortal::Start() {
    // A portal that was activated before Start runs must keep its state, so only an inactive one
    // is hidden here.
    if (!isActive) {
        ShowFaces(false);
        if (camera0) {
            camera0->SetEnabled(false);
        }
        if (camera1) {
            camera1->SetEnabled(false);
        }
    }
}

void EnvironmentPortal::ShowFaces(bool show) {
    for (engine::Renderer* face : {portalRendererFront, portalRendererBack}) {
        if (face) {
            face->SetEnabled(show);
            // Before SetupRendering has made the material, the faces keep the one they have.
            if (show && portalMaterial) {
                face->SetSharedMaterial(portalMaterial);
            }
        }
    }
}

// Place the transform before calling this: the planes are computed here once and don't follow
// later movement. The sky cameras are not switched on here; UpdatePortal picks one of them.
void EnvironmentPortal::Activate(int id0, int id1) {
    environmentID0 = id0;
    environmentID1 = id1;
    environment0 = ResourceHandler::LoadEnvironment(id0);
    environment1 = ResourceHandler::LoadEnvironment(id1);
    // A skybox already set, by the template or an earlier activation, is reused, so the component
    // is looked up or added at most once per camera.
    if (camera0 && !cameraSkybox0) {
        cameraSkybox0 = camera0->GetGameObject()->GetOrAddComponent<engine::Skybox>();
    }
    if (camera1 && !cameraSkybox1) {
        cameraSkybox1 = camera1->GetGameObject()->GetOrAddComponent<engine::Skybox>();
    }
    if (cameraSkybox0 && environment0) {
        cameraSkybox0->SetMaterial(environment0->skybox);
    }
    if (cameraSkybox1 && environment1) {
        cameraSkybox1->SetMaterial(environment1->skybox);
    }
    const Vector3 f = GetTransform()->Forward();
    const Vector3 p = GetTransform()->GetPosition();
    // For a portal at z = 10 facing +z the planes lie at 10, 9.7 and 10.3. The middle one picks
    // the sky to show, the outer two bound the band where the world switches.
    portalPlane = engine::Plane(f, p);
    portalPlane0 = engine::Plane(f, p - f * 0.3f);
    portalPlane1 = engine::Plane(f, p + f * 0.3f);
    isActive = true;
    GetGameObject()->SetName(GetGameObject()->GetName() + " (" + std::to_string(id0) + " -> " + std::to_string(id1) +
                             ")");
}

// The texture, the material and the initialized flag stay, so a later activation goes on without
// repeating SetupRendering.
void EnvironmentPortal::Deactivate() {
    ShowFaces(false);
    if (camera0) {
        camera0->SetEnabled(false);
    }
    if (camera1) {
        camera1->SetEnabled(false);
    }
    isActive = false;
}

void EnvironmentPortal::SetupRendering(engine::Camera& gameCamera) {
    if (!portalTexture) {
        portalTexture = MakeScreenTexture();
    }
    if (!portalMaterial) {
        portalMaterial = MakeColorMaterial(engine::Color::White(), "Unlit/PortalShader", "Environment portal");
    }
    if (portalOverlay) {
        portalMaterial->SetTexture("_Overlay", portalOverlay);
    }
    portalMaterial->SetMainTexture(portalTexture);
    // Both cameras draw into the same texture, which works because UpdatePortal enables just one
    // of them at a time.
    for (engine::Camera* camera : {camera0, camera1}) {
        if (!camera) {
            continue;
        }
        // The copy must come first: the settings below replace values it brings over from the game
        // camera, such as the target texture and the clear flags.
        camera->CopyFrom(gameCamera);
        // Clears bit 1 of the mask and leaves the others, so 0b0111 becomes 0b0101.
        camera->SetCullingMask(camera->GetCullingMask() & ~2u);
        // With no local offset the camera takes exactly the pose of its parent, which UpdatePortal
        // moves with the game camera.
        camera->GetTransform()->SetLocalPositionAndRotation(Vector3::Zero(), engine::Quaternion::Identity());
        camera->GetTransform()->SetLocalScale(Vector3::One());
        camera->SetNearClipPlane(0.01f);
        camera->SetTargetTexture(portalTexture);
        camera->SetSampledAtScreenPlace(true); // only the portal faces read the picture, at their own pixels
        camera->SetClearFlags(engine::CameraClearFlags::Skybox);
    }
    ShowFaces(true);
    initialized = true;
}

void EnvironmentPortal::LateUpdate() {
    if (!isActive) {
        return;
    }
    engine::Camera* game = GameCameraLink::Get();
    if (!game) {
        return;
    }
    // The first frame with a game camera goes to the set-up, and the side checks begin on the next
    // one.
    if (!initialized) {
        SetupRendering(*game);
        return;
    }
    UpdatePortal(game->GetTransform()->GetPosition(), game);
}

void EnvironmentPortal::UpdatePortal(Vector3 c, engine::Camera* gameCamera) {
    if (!isActive) {
        return;
    }
    // Without a game camera the sky cameras stay where they are, but the side checks below still
    // work from the position alone.
    if (cameraParent && gameCamera) {
        cameraParent->SetPositionAndRotation(c, gameCamera->GetTransform()->GetRotation());
    }
    isOnSide = portalPlane.GetSide(c) ? 1 : 0;
    // The two flags mean clearly behind and clearly ahead. Inside the band both are false and
    // commingFrom keeps its last value, which tells the switch below from which side the camera
    // entered.
    isOnSide0 = portalPlane0.GetDistanceToPoint(c) < 0.0f;
    isOnSide1 = portalPlane1.GetSide(c);
    if (isOnSide0) {
        commingFrom = 0;
    }
    if (isOnSide1) {
        commingFrom = 1;
    }
    // The window shows the sky of the other side: ahead of the middle plane camera0 draws, behind
    // it camera1.
    if (camera0) {
        camera0->SetEnabled(isOnSide == 1);
    }
    if (camera1) {
        camera1->SetEnabled(isOnSide == 0);
    }
    ShowFaces(true);
    // With equal ids the tests below would match on frame after frame inside the band and keep
    // setting up the same world. Show-off mode leaves the window working but never switches the
    // world.
    if (showOffMode || environmentID0 == environmentID1) {
        return;
    }
    EnvironmentSetter* setter = EnvironmentSetter::instance();
    if (!setter) {
        return;
    }
    const int e = setter->environmentID;
    // With planes at 9.7 and 10.3, a camera going from 9.0 to 9.8 enters the band and switches to
    // environmentID1 at its near edge. Backing out to 9.6 matches the second test and switches
    // back, while going on to 10.4 changes nothing more. SetUpEnvironment has to leave the new id
    // in the setter, or the same test would match again next frame.
    if (commingFrom == 0) {
        if (e == environmentID0 && !isOnSide0) {
            setter->SetUpEnvironment(environmentID1);
            OnEnvironmentChanged.Invoke(this);
        } else if (e == environmentID1 && isOnSide0) {
            setter->SetUpEnvironment(environmentID0);
            OnEnvironmentChangedBack.Invoke(this);
        }
    } else {
        if (e == environmentID1 && !isOnSide1) {
            setter->SetUpEnvironment(environmentID0);
            OnEnvironmentChangedBack.Invoke(this);
        } else if (e == environmentID0 && isOnSide1) {
            // Catches a camera that jumps the whole band in one frame, say from 9.0 to 11.0:
            // commingFrom is already 1 while the old world is still set.
            setter->SetUpEnvironment(environmentID1);
            OnEnvironmentChanged.Invoke(this);
        }
    }
}

void EnvironmentPortal::OnDestroy() {
    if (portalTexture) {
        portalTexture->Release();
    }
}

// --- BonusLevelPortalController -----------------------------------------------------------------------------------

int BonusLevelPortalController::NextStencilId() {
    // The counter is shared by all controllers. After 255 it goes back to 1, so a reference
    // repeats once 255 more have been handed out.
    stencilCounter = stencilCounter >= MAX_STENCIL_ID ? 1 : stencilCounter + 1;
    return stencilCounter;
}

void BonusLevelPortalController::Awake() {
    if (ReadStencilTransform) {
        // Update places and scales the picture relative to these values, so they must be read
        // before its first run.
        initialPosition = ReadStencilTransform->GetLocalPosition();
        initialScale = ReadStencilTransform->GetLocalScale();
    }
    stencilId = NextStencilId();
    engine::Log::Info("[BonusLevelPortalController] stencilID:", stencilId);
    if (ReadStencilTransform) {
        if (auto* renderer = ReadStencilTransform->GetComponent<engine::Renderer>()) {
            ReadStencilMat = renderer->GetMaterial();
            if (ReadStencilMat) {
                // Both quads need the same reference, so that the picture is matched to its own
                // window and not to that of another portal.
                ReadStencilMat->SetInt("_StencilRef", stencilId);
            }
        }
    }
    if (WriteStencilTransform) {
        if (auto* renderer = WriteStencilTransform->GetComponent<engine::Renderer>()) {
            if (auto material = renderer->GetMaterial()) {
                material->SetInt("_StencilRef", stencilId);
            }
        }
    }
    // Comes last because it also clears the picture on the material fetched above. A window opened
    // before Awake is closed again here.
    SetActive(false, nullptr);
}

void BonusLevelPortalController::SetActive(bool active, std::shared_ptr<engine::Texture> texture) {
    isActive = active;
    for (engine::Transform* quad : {WriteStencilTransform, ReadStencilTransform}) {
        if (quad) {
            quad->GetGameObject()->SetActive(active);
        }
    }
    if (portalParticles) {
        portalParticles->SetActive(active);
    }
    if (ReadStencilMat) {
        // Closing drops the picture, so the caller has to pass the texture again on reopening;
        // opening with null shows the window without one.
        ReadStencilMat->SetMainTexture(active ? texture : nullptr);
    }
}

float BonusLevelPortalController::SideOf(Vector3 cameraPosition) const {
    // Update counts 0 as the positive side, so without the write quad the picture sits at +0.1.
    if (!WriteStencilTransform) {
        return 0.0f;
    }
    const Vector3 h = GetTransform()->InverseTransformPoint(WriteStencilTransform->Up());
    const Vector3 k = GetTransform()->InverseTransformPoint(cameraPosition);
    return Vector3::Dot(h, k - WriteStencilTransform->GetLocalPosition());
}

void BonusLevelPortalController::DebugPortal() {
    engine::Camera* camera = engine::Camera::Main();
    if (DebugCube && ReadStencilTransform) {
        DebugCube->SetLocalPosition(ReadStencilTransform->GetLocalPosition());
    }
    if (camera) {
        dotProduct = SideOf(camera->GetTransform()->GetPosition());
    }
}

void BonusLevelPortalController::Update() {
    engine::Camera* camera = engine::Camera::Main();
    if (!isActive || !camera || !ReadStencilTransform) {
        return;
    }
    const engine::Transform* cam = camera->GetTransform();
    const Vector3 look = cam->GetPosition() + cam->Forward() * 5.0f;
    const engine::Plane plane(ReadStencilTransform->Up(), ReadStencilTransform->GetPosition());
    const Vector3 q = GetTransform()->InverseTransformPoint(plane.ClosestPointOnPlane(look));
    if (DebugCube) {
        DebugCube->SetLocalPosition(q);
    }
    const float d = std::fabs(ReadStencilTransform->GetPosition().z - cam->GetPosition().z);
    // The scale grows with the distance along world z: 0.3 at 0, 0.65 at 7.5 and 1 from 15 on. It
    // never reaches 0, which the division by 22 * s below relies on.
    const float s = 0.3f + 0.7f * std::min(d, 15.0f) / 15.0f;
    const auto ease = [](float from, float to, float t) {
        return from + (to - from) * engine::EvaluateEase(engine::Ease::InOutSine, engine::Mathf::Clamp01(t));
    };
    // At a distance of 7.5, s is 0.65 and t is 0.375, which eases to about 0.31. That gives a dy
    // of about -0.9, so the picture sits 0.9 above its start.
    const float dy = ease(-2.0f * s, 0.0f, std::min(d, 20.0f) / 20.0f);
    // The sideways range shrinks with the scale: at s = 0.65 it is 7.15 either way. Looking at the
    // centre gives t = 0.5 and no shift.
    const float dx = ease(-11.0f * s, 11.0f * s, (11.0f * s + std::clamp(q.x, -11.0f * s, 11.0f * s)) / (22.0f * s));
    const float side = SideOf(cam->GetPosition());
    ReadStencilTransform->SetLocalPosition(
        Vector3(initialPosition.x - dx, initialPosition.y - dy, initialPosition.z + (side >= 0.0f ? 0.1f : -0.1f)));
    ReadStencilTransform->SetLocalScale(initialScale * s);
}

// --- BonusLevelPortal ---------------------------------------------------------------------------------------------

void BonusLevelPortal::ActivateCameraSky(const Environment* env) {
    if (!cameraSky) {
        return;
    }
    // The pointer does not own the environment. With null the skybox keeps its earlier material,
    // and the camera is switched on all the same.
    environment = env;
    if (env) {
        cameraSky->GetGameObject()->GetOrAddComponent<engine::Skybox>()->SetMaterial(env->skybox);
    }
    if (skyboxPortalParent) {
        skyboxPortalParent->SetActive(true);
    }
    isCameraSkyboxActive = true;
    cameraSky->SetEnabled(true);
}

void BonusLevelPortal::DeactivateCameraSky() {
    if (!cameraSky) {
        return;
    }
    if (skyboxPortalParent) {
        skyboxPortalParent->SetActive(false);
    }
    // Stops LateUpdate from moving the sky camera. The environment pointer and the skybox material
    // are left as they were.
    isCameraSkyboxActive = false;
    cameraSky->SetEnabled(false);
}

// On a rewarded-video portal the setting is temporary, because the poll in LateUpdate writes the
// icon's state again within 20 frames.
void BonusLevelPortal::SetRVActive(bool state) {
    if (rvIcon) {
        rvIcon->SetActive(state);
    }
}

void BonusLevelPortal::LateUpdate() {
    if (isCameraSkyboxActive && cameraSky) {
        if (engine::Camera* game = GameCameraLink::Get()) {
            // Copied in full each frame while the sky is active, so that the sky camera looks the
            // same way as the game camera.
            cameraSky->GetTransform()->SetPositionAndRotation(game->GetTransform()->GetPosition(),
                                                              game->GetTransform()->GetRotation());
        }
    }
    // The availability check runs on frames 0, 20, 40 and so on, and a change can take up to 20
    // frames to show.
    if (!isRVPortal || engine::Time::FrameCount() % 20 != 0) {
        return;
    }
    // Without an installed provider the video counts as unavailable, which closes the window and
    // disables the entry trigger.
    const bool available = rewardedAvailable && rewardedAvailable();
    if (rvIcon) {
        rvIcon->SetActive(available);
    }
    if (noNetIcon) {
        noNetIcon->SetActive(!available);
    }
    if (theCollider) {
        theCollider->SetEnabled(available);
    }
    if (portalController) {
        portalController->SetActive(available, available ? portalControllerTexture : nullptr);
    }
}

// --- Stored fields ---

engine::FieldList<EnvironmentPortal> EnvironmentPortal::Fields() {
    // The world ids and planes are not stored, so a copy made from a template does nothing until
    // Activate is called on it.
    auto list = engine::FieldList<EnvironmentPortal>("EnvironmentPortal")
                    .Add("portalRendererFront", &EnvironmentPortal::portalRendererFront)
                    .Add("portalRendererBack", &EnvironmentPortal::portalRendererBack)
                    .Add("cameraParent", &EnvironmentPortal::cameraParent)
                    .Add("camera0", &EnvironmentPortal::camera0)
                    .Add("camera1", &EnvironmentPortal::camera1)
                    .Add("cameraSkybox0", &EnvironmentPortal::cameraSkybox0)
                    .Add("cameraSkybox1", &EnvironmentPortal::cameraSkybox1);
    levelfields::AddAsset(list, "portalMaterial", &EnvironmentPortal::portalMaterial);
    levelfields::AddAsset(list, "portalOverlay", &EnvironmentPortal::portalOverlay);
    return list;
}

engine::FieldList<BonusLevelPortalController> BonusLevelPortalController::Fields() {
    auto list = engine::FieldList<BonusLevelPortalController>("BonusLevelPortalController")
                    .Add("WriteStencilTransform", &BonusLevelPortalController::WriteStencilTransform)
                    .Add("ReadStencilTransform", &BonusLevelPortalController::ReadStencilTransform)
                    .Add("DebugCube", &BonusLevelPortalController::DebugCube)
                    .Add("portalParticles", &BonusLevelPortalController::portalParticles)
                    .Add("offset", &BonusLevelPortalController::offset);
    levelfields::AddAsset(list, "ReadStencilMat", &BonusLevelPortalController::ReadStencilMat);
    return list;
}

engine::FieldList<BonusLevelPortal> BonusLevelPortal::Fields() {
    // isRVPortal and portalControllerTexture are not in the list, so code has to set them on each
    // new portal.
    auto list = engine::FieldList<BonusLevelPortal>("BonusLevelPortal")
                    .Base<LevelPart>()
                    .Add("portalType", &BonusLevelPortal::portalType)
                    .Add("theCollider", &BonusLevelPortal::theCollider)
                    .Add("debugArrows", &BonusLevelPortal::debugArrows)
                    .Add("portalController", &BonusLevelPortal::portalController)
                    .Add("rvIcon", &BonusLevelPortal::rvIcon)
                    .Add("noNetIcon", &BonusLevelPortal::noNetIcon)
                    .Add("skyboxPortalParent", &BonusLevelPortal::skyboxPortalParent)
                    .Add("cameraSky", &BonusLevelPortal::cameraSky);
    levelfields::AddAsset(list, "image", &BonusLevelPortal::image);
    return list;
}

} // namespace Vexa
