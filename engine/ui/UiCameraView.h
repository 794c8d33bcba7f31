#pragma once
// UiCameraView: shows what a camera sees inside the UI (3D cards, tickets and balls over windows). It sits on an
// object with a RawImage; every frame it gives the camera a render texture of the image's size in screen pixels
// (remade when that size changes), clears it to transparent, and shows it in the image, so the 3D content sorts
// with the UI like any image. While the camera is switched off the image is hidden.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/serial/FieldListFwd.h"

#include <memory>

namespace engine {

class Camera;
class RenderTexture;

/// A camera's picture inside a canvas.
class UiCameraView : public Behaviour {
public:
    Camera* GetCamera() const { return camera.Get(); }
    void SetCamera(Camera* value);
    /// Extra resolution of the texture over the on-screen size (1 = one texel per pixel).
    float GetResolutionScale() const { return resolutionScale; }
    void SetResolutionScale(float value) { resolutionScale = value > 0.0f ? value : 1.0f; }
    /// The texture the camera draws into (null before the first frame).
    const std::shared_ptr<RenderTexture>& GetTexture() const { return texture; }

    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    static FieldList<UiCameraView> Fields();

private:
    Ref<Camera> camera;
    float resolutionScale = 1.0f;
    std::shared_ptr<RenderTexture> texture;
};

} // namespace engine
