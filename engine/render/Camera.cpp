/*
 * Keeps a process-wide list of cameras, picks the active ones from it, and converts points between
 * world, viewport and screen space. Screen conversions pass through viewport space by way of
 * GetPixelRect; viewport conversions use the projection settings, the aspect and the transform's
 * pose. Matrices, aspect and pixel rectangle are worked out anew on each call, so a changed
 * setting, pose or target size shows in the next result and there is no cache to invalidate.
 */
#include "engine/render/Camera.h"

#include "engine/math/Mathf.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The function-local static is built on first use, so a camera constructed during static
// initialisation still finds a ready list. The pointers don't own their cameras; the constructor
// and destructor keep the list in step with what is alive.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}
} // namespace

Camera::Camera() {
    Registry().push_back(this);
}

Camera::~Camera() {
    // Erasing keeps the order of the remaining entries, and Main and AllCameras depend on that
    // creation order.
    std::erase(Registry(), this);
}

Camera* Camera::Main() {
    for (Camera* camera : Registry()) {
        if (camera->IsActiveAndEnabled() && camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> result;
    for (Camera* camera : Registry()) {
        if (camera->IsActiveAndEnabled()) {
            result.push_back(camera);
        }
    }
    // Stability is what keeps ties in creation order: A, B and C made in that order with depths 1,
    // 0 and 0 come out as B, C, A.
    std::stable_sort(result.begin(), result.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return result;
}

void Camera::SetFieldOfView(float degrees) {
    fieldOfView = std::clamp(degrees, 0.01f, 179.0f);
}

float Camera::GetHorizontalFieldOfView() const {
    const float halfVertical = fieldOfView * 0.5f * Mathf::DEG2RAD;
    // The aspect scales the tangent of the half angle, not the angle itself: 60 degrees vertical
    // at 16:9 gives about 91.5 degrees, not 106.7.
    return 2.0f * std::atan(std::tan(halfVertical) * GetAspect()) * Mathf::RAD2DEG;
}

Rect Camera::GetPixelRect() const {
    const float targetWidth = targetTexture ? static_cast<float>(targetTexture->Width()) : Display::Width();
    const float targetHeight = targetTexture ? static_cast<float>(targetTexture->Height()) : Display::Height();
    // Both edges are clamped rather than the size, so a rectangle hanging off the target loses
    // just the outside part: x = -0.25 with width 0.5 leaves 0 to 0.25, a quarter of the target.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f);
    const float y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
    const float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return Rect(x0 * targetWidth, y0 * targetHeight, (x1 - x0) * targetWidth, (y1 - y0) * targetHeight);
}

float Camera::GetAspect() const {
    if (aspect > 0.0f) {
        return aspect;
    }
    const Rect pixels = GetPixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::CopyFrom(const Camera& other) {
    fieldOfView = other.fieldOfView;
    nearClip = other.nearClip;
    farClip = other.farClip;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    aspect = other.aspect;
    clearFlags = other.clearFlags;
    backgroundColor = other.backgroundColor;
    cullingMask = other.cullingMask;
    depth = other.depth;
    rect = other.rect;
    targetTexture = other.targetTexture;
    sampledAtScreenPlace = other.sampledAtScreenPlace;
    drawnOverInterface = other.drawnOverInterface;
    GetTransform()->SetPositionAndRotation(other.GetTransform()->GetPosition(), other.GetTransform()->GetRotation());
    GetGameObject()->SetLayer(other.GetGameObject()->GetLayer());
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform* t = GetTransform();
    // Scale is fixed at one so that scaling the camera's object doesn't stretch the view.
    return Matrix4x4::TRS(t->GetPosition(), t->GetRotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    const float a = GetAspect();
    if (orthographic) {
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                                nearClip, farClip);
    }
    return Matrix4x4::Perspective(fieldOfView, a, nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = ProjectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    // Under perspective, w reaches zero in the plane through the camera, so a tiny value stands in
    // to avoid dividing by zero. A negative w is kept, which mirrors x and y for points behind the
    // camera; callers should test the sign of z.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return Vector3((clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    const float z = viewport.z;
    Vector3 view;
    if (orthographic) {
        view = Vector3(ndcX * orthographicSize * GetAspect(), ndcY * orthographicSize, z);
    } else {
        // Half the view's height at depth z is z times this tangent. At 90 degrees and aspect 2,
        // viewport (1, 1) at depth 3 becomes view position (6, 3, 3).
        const float halfHeight = std::tan(fieldOfView * 0.5f * Mathf::DEG2RAD);
        view = Vector3(ndcX * halfHeight * GetAspect() * z, ndcY * halfHeight * z, z);
    }
    const Transform* t = GetTransform();
    return Matrix4x4::TRS(t->GetPosition(), t->GetRotation(), Vector3::One()).MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClip));
    // One metre past the near plane is enough for a direction and keeps the ray independent of the
    // far clip distance.
    const Vector3 farPoint = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClip + 1.0f));
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = GetPixelRect();
    // An empty pixel rectangle would divide by zero, so a size of one pixel is used instead.
    const float w = pixels.width > 0.0f ? pixels.width : 1.0f;
    const float h = pixels.height > 0.0f ? pixels.height : 1.0f;
    return Vector3((screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = GetPixelRect();
    return Vector3(pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z);
}

} // namespace engine
