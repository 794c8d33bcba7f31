#pragma once
// A scene tool that renders every active camera at each of a list of resolutions and writes one PNG per camera and
// resolution into the persistent data folder, named "<sessionID>_<count> <width>x<height> <camera>.png". A capture
// starts on the space key, on `doCapture`, or for every enabled tool on the static ShotScreen().
//
// The engine draws cameras only in its render pass, so each resolution takes one frame: the cameras are pointed at
// render targets of that size in the routine phase, the render pass fills them, and the next frame reads them back
// and points the cameras at their old targets again. Without a GL context (headless) nothing can be read back: the
// count still advances and no file is written.

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
}

namespace Vexa {

/// The multi-resolution screenshot tool.
class ScreenShotMultiRes : public engine::Behaviour {
public:
    /// Raised by ShotScreen(); every enabled tool listens.
    static inline engine::Event<> ShotScreenEvent;

    bool automaticCameraDetection = true;
    std::vector<engine::Ref<engine::Camera>> cameras; ///< In render order.
    std::vector<engine::Vector2> resolutions;         ///< Output sizes, pixels (fractions are truncated).
    int numberOfShots = 1;
    int framesBetweenShots = 1;
    int antiAliasing = 4; ///< Kept for the scene's settings; the engine's targets have one sample.
    engine::FilterMode filterMode = engine::FilterMode::Trilinear;
    int anisoLevel = 16;      ///< Kept for the scene's settings; the engine has no anisotropic filtering.
    float mipMapBias = -0.1f; ///< Kept for the scene's settings; the captures have no mip maps.
    bool doCapture = false;   ///< Set to start a capture after the next frame.
    bool isCapturing = false; ///< A capture routine is running.
    std::string sessionID;    ///< First part of every file name.
    engine::Ref<engine::Camera> captureCamera; ///< Never detected.
    int captureCount = 0; ///< Calls of the per-resolution shot so far; second part of the file names.
    /// Removes the tool's object when it starts, so a tool left in a scene does nothing; the test scene clears it.
    bool destroyOnStart = true;

    /// Raises ShotScreenEvent when it has listeners.
    static void ShotScreen();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

    /// Starts one capture; nothing while one runs or without resolutions.
    void StartCapturing();
    /// Rebuilds `cameras`: active cameras other than the capture camera, by ascending depth.
    void DetectCameras();
    /// "<sessionID>_<count> <width>x<height> <camera object name>", without folder and extension.
    std::string GetFileName(int count, engine::Vector2 resolution, const engine::Camera& sourceCamera) const;
    /// A camera made on first request, on a new object "SceneViewCam"; no capture uses it.
    engine::Camera* sceneViewLikeCamera();
    /// Makes `captureCamera` (a disabled camera on a new object "Capture Camera") when it is missing.
    void InitCaptureCamera();
    /// Renders and writes every listed camera at one resolution (a routine: the render pass fills the targets).
    engine::Routine ShotScreen(engine::Vector2 resolution);

private:
    void OnShotScreenEvent() { StartCapturing(); }
    engine::Routine CaptureRoutine();

    engine::Ref<engine::Camera> _sceneViewLikeCamera;
};

} // namespace Vexa
