/*
 * Runs multi-resolution captures as routines spread over several frames. The space key,
 * `doCapture` and the static event all end in StartCapturing, which raises `isCapturing`, may
 * rebuild the camera list and starts CaptureRoutine. That routine goes through the resolutions
 * once per shot and waits for the per-resolution ShotScreen each time, so one size is finished
 * before the next begins. Cameras are only borrowed: each gets a temporary target for one frame
 * and then its former target back.
 */
#include "devtools/scenes/ScreenShotMultiRes.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Paths.h"

#include <algorithm>
#include <memory>

namespace Vexa {

void ScreenShotMultiRes::ShotScreen() {
    if (ShotScreenEvent.HasHandlers()) {
        ShotScreenEvent.Invoke();
    }
}

void ScreenShotMultiRes::OnEnable() {
    ShotScreenEvent.Add(this, &ScreenShotMultiRes::OnShotScreenEvent);
}

void ScreenShotMultiRes::OnDisable() {
    ShotScreenEvent.Remove(this, &ScreenShotMultiRes::OnShotScreenEvent);
}

void ScreenShotMultiRes::Start() {
    if (destroyOnStart) {
        engine::Object::Destroy(GetGameObject());
    }
}

void ScreenShotMultiRes::LateUpdate() {
    // The flag is cleared before the start is tried, so a request made while a capture runs is
    // dropped and not kept for later.
    if (engine::Input::GetKeyDown(engine::KeyCode::Space) || doCapture) {
        doCapture = false;
        StartCapturing();
    }
}

void ScreenShotMultiRes::StartCapturing() {
    if (isCapturing || resolutions.empty()) {
        return;
    }
    engine::Log::Info("[ScreenShotMultiRes] Starting Screen Capture ...");
    isCapturing = true;
    // Detection happens once per capture, so all its shots and resolutions share one list. With
    // detection off, `cameras` is used as it was set.
    if (automaticCameraDetection) {
        DetectCameras();
    }
    StartRoutine(CaptureRoutine());
}

void ScreenShotMultiRes::DetectCameras() {
    cameras.clear();
    std::vector<engine::Camera*> found;
    if (engine::Scene* scene = engine::Scene::Current()) {
        for (engine::Camera* camera : scene->FindObjectsOfType<engine::Camera>(true)) {
            // The test looks at the object's active state, not at the camera component's own
            // enabled flag.
            if (camera != captureCamera.Get() && camera->GetGameObject()->ActiveInHierarchy()) {
                found.push_back(camera);
            }
        }
    }
    // A stable sort keeps cameras of equal depth in the order they were found: depths 1, 0, 1
    // become 0, 1, 1 with the first 1 still ahead of the second.
    std::stable_sort(found.begin(), found.end(),
                     [](const engine::Camera* a, const engine::Camera* b) { return a->GetDepth() < b->GetDepth(); });
    cameras.assign(found.begin(), found.end());
}

std::string ScreenShotMultiRes::GetFileName(int count, engine::Vector2 resolution,
                                            const engine::Camera& sourceCamera) const {
    // The casts cut fractions as the target size does, so name and image agree: session "a", count
    // 3, 1920.7 x 1080 and camera "Main" give "a_3 1920x1080 Main".
    return sessionID + "_" + std::to_string(count) + " " + std::to_string(static_cast<int>(resolution.x)) + "x" +
           std::to_string(static_cast<int>(resolution.y)) + " " + sourceCamera.GetGameObject()->GetName();
}

engine::Camera* ScreenShotMultiRes::sceneViewLikeCamera() {
    if (_sceneViewLikeCamera.Get() == nullptr) {
        _sceneViewLikeCamera = engine::GameObject::Create("SceneViewCam")->AddComponent<engine::Camera>();
    }
    return _sceneViewLikeCamera.Get();
}

void ScreenShotMultiRes::InitCaptureCamera() {
    if (captureCamera.Get() == nullptr) {
        auto* camera = engine::GameObject::Create("Capture Camera")->AddComponent<engine::Camera>();
        camera->SetEnabled(false);
        captureCamera = camera;
    }
}

engine::Routine ScreenShotMultiRes::CaptureRoutine() {
    // Each shot takes one frame to begin, one per resolution drawn, and the pause. Two shots of
    // three resolutions with a pause of 1 take about 2 x (1 + 3 + 1) + 1 = 11 frames, as the pause
    // also follows the last shot.
    for (int shot = 0; shot < numberOfShots; ++shot) {
        co_await engine::NextFrame(); // the frame that asked has been drawn
        for (const engine::Vector2& resolution : resolutions) {
            co_await ShotScreen(resolution);
        }
        if (framesBetweenShots > 0) {
            co_await engine::WaitFrames(framesBetweenShots);
        }
    }
    co_await engine::NextFrame();
    // This is what lets StartCapturing accept a new request, so it has to stay behind every wait
    // of the routine.
    isCapturing = false;
}

engine::Routine ScreenShotMultiRes::ShotScreen(engine::Vector2 resolution) {
    // The count advances before the size is checked, so a skipped resolution uses up a number too.
    // The local copy keeps the file names of this call stable if another call advances the member
    // while this one is suspended.
    ++captureCount;
    const int count = captureCount;
    const int width = static_cast<int>(resolution.x);
    const int height = static_cast<int>(resolution.y);
    // The check uses the truncated sizes, so a width of 0.9 counts as 0 and is skipped.
    if (width < 1 || height < 1) {
        engine::Log::Warning("[ScreenShotMultiRes] Skipping the resolution ", width, "x", height);
        co_return;
    }
    // Holds what must outlive the suspension below: the target to read, the target to put back,
    // and a Ref to the camera, which may be destroyed in the meantime.
    struct Pending {
        engine::Ref<engine::Camera> camera;
        std::shared_ptr<engine::RenderTexture> target;
        std::shared_ptr<engine::RenderTexture> previous;
    };
    std::vector<Pending> pending;
    for (const engine::Ref<engine::Camera>& ref : cameras) {
        engine::Camera* camera = ref.Get();
        if (camera == nullptr) {
            continue;
        }
        auto target = std::make_shared<engine::RenderTexture>(width, height, 24);
        target->SetFilterMode(filterMode);
        // The camera's current target has to be recorded before the next line replaces it, or it
        // could not be restored.
        pending.push_back({ref, target, camera->GetTargetTexture()});
        camera->SetTargetTexture(target);
    }
    if (pending.empty()) {
        co_return;
    }
    co_await engine::NextFrame(); // the render pass has drawn each camera into its target
    const std::string folder = engine::Paths::PersistentDataPath();
    for (Pending& p : pending) {
        engine::Camera* camera = p.camera.Get();
        if (camera == nullptr) {
            continue;
        }
        std::shared_ptr<engine::Texture2D> image = p.target->ReadPixels();
        // Restoring comes before the check of the image, so a camera whose read-back failed still
        // returns to its old target.
        camera->SetTargetTexture(p.previous);
        if (image == nullptr) {
            engine::Log::Warning("[ScreenShotMultiRes] Nothing was drawn for ", camera->GetGameObject()->GetName());
            continue;
        }
        const std::string path = folder + "/" + GetFileName(count, resolution, *camera) + ".png";
        if (image->SavePNG(path)) {
            engine::Log::Info("Screenshot saved at: ", path);
        }
        p.target->Release();
    }
}

} // namespace Vexa
