/*
 * Keeps a camera drawing into a render texture shown by the RawImage on the same object.
 * LateUpdate does the work each frame: it shows or hides the image with the camera, matches the
 * texture to the rect's size, and connects camera, texture and image. SetCamera, OnDisable and
 * OnDestroy undo parts of that link.
 */
#include "engine/ui/UiCameraView.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UiCameraView::SetCamera(Camera* value) {
    // Lets go of the old camera just when it still draws into this view's texture, so a target set
    // elsewhere stays. The new one is connected at the next LateUpdate.
    if (Camera* old = camera.Get(); old != nullptr && old != value && old->GetTargetTexture() == texture) {
        old->SetTargetTexture(nullptr);
    }
    camera = Ref<Camera>(value);
}

void UiCameraView::LateUpdate() {
    RawImage* image = GetComponent<RawImage>();
    RectTransform* rt = GetComponent<RectTransform>();
    Camera* cam = camera.Get();
    if (image == nullptr || rt == nullptr) {
        return;
    }
    const bool on = cam != nullptr && cam->IsActiveAndEnabled();
    image->SetEnabled(on);
    if (!on) {
        return;
    }
    const Canvas* canvas = Canvas::Nearest(GetGameObject());
    const float scale = (canvas ? canvas->GetRootCanvas()->GetScaleFactor() : 1.0f) * resolutionScale;
    const Vector3 lossy = GetTransform()->GetLossyScale();
    const Rect r = rt->GetRect();
    const float unitToPixel =
        canvas && canvas->GetRootCanvas()->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? lossy.x : scale;
    // A rect with negative width counts by its absolute size, and an empty one still gets one
    // pixel.
    const int w =
        std::clamp(static_cast<int>(std::lround(std::fabs(r.width) * unitToPixel * resolutionScale)), 1, 4096);
    const int h =
        std::clamp(static_cast<int>(std::lround(std::fabs(r.height) * unitToPixel * resolutionScale)), 1, 4096);
    if (!texture || texture->Width() != w || texture->Height() != h) {
        texture = std::make_shared<RenderTexture>(w, h, 24);
    }
    cam->SetTargetTexture(texture);
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    Color background = cam->GetBackgroundColor();
    // Keeps the camera's colour and zeroes its alpha, so empty areas let the UI behind show.
    background.a = 0.0f;
    cam->SetBackgroundColor(background);
    if (image->GetTexture() != texture) {
        image->SetTexture(texture);
    }
}

void UiCameraView::OnDisable() {
    if (RawImage* image = GetComponent<RawImage>()) {
        // LateUpdate no longer runs to hide the image, so it is done here.
        image->SetEnabled(false);
    }
}

void UiCameraView::OnDestroy() {
    // Detached before the release below, so the camera isn't left drawing into a released texture.
    if (Camera* cam = camera.Get(); cam != nullptr && texture && cam->GetTargetTexture() == texture) {
        cam->SetTargetTexture(nullptr);
    }
    if (texture) {
        texture->Release();
    }
}

FieldList<UiCameraView> UiCameraView::Fields() {
    return FieldList<UiCameraView>("UiCameraView")
        .Add("camera", &UiCameraView::camera)
        .Add("resolutionScale", &UiCameraView::resolutionScale);
}

} // namespace engine
