/*
 * Keeps a list of constructed canvases and answers hierarchy questions by walking parent objects,
 * so a changed parent or enabled flag shows in the next call with no cache to refresh. Cameras
 * come from the root canvas, while the sorting order comes from the nearest canvas that sorts for
 * itself. UpdateRootPlacement turns the screen size, scale factor and camera into a rect size,
 * scale and pose.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Display.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/serial/FieldList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A function-local static exists from its first use, so a canvas built during static
// initialisation can already register.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
uint64_t nextSerial = 1;
} // namespace

// Serials rise in the order of registration and are not reused, and std::erase in the destructor
// keeps the remaining order.
Canvas::Canvas() : serial(nextSerial++) {
    Registry().push_back(this);
}

Canvas::~Canvas() {
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

void Canvas::ForceUpdateCanvases() {
    UiSystem::UpdateCanvasesAndLayout();
}

void Canvas::SetScaleFactor(float factor) {
    // Zero would break the divisions in UpdateRootPlacement. Skipping an equal value matters
    // because CanvasScaler writes its factor repeatedly, and each write would mark the layout
    // again.
    if (std::isfinite(factor) && factor > 0.0f && factor != scaleFactor) {
        scaleFactor = factor;
        LayoutRebuilder::MarkLayoutForRebuild(GetGameObject()); // text sizes follow the pixel scale
    }
}

// The search includes the object itself and passes over disabled canvases; a null object gives
// null.
Canvas* Canvas::Nearest(const GameObject* object) {
    for (const GameObject* o = object; o != nullptr; o = o->GetParent()) {
        if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->IsEnabled()) {
            return c;
        }
    }
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = GetGameObject()->GetParent();
    return parent == nullptr || Nearest(parent) == nullptr;
}

Canvas* Canvas::GetRootCanvas() const {
    // Each enabled canvas higher up replaces the result, so the last one found is the topmost.
    Canvas* root = const_cast<Canvas*>(this);
    for (const GameObject* o = GetGameObject()->GetParent(); o != nullptr; o = o->GetParent()) {
        if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->IsEnabled()) {
            root = c;
        }
    }
    return root;
}

Canvas* Canvas::GetSortingCanvas() const {
    if (overrideSorting || IsRootCanvas()) {
        return const_cast<Canvas*>(this);
    }
    // Nearest cannot be null here, as the root case has returned. With root A, B below it
    // overriding at order 5 and a plain C below B, C resolves to B and draws at 5.
    return Nearest(GetGameObject()->GetParent())->GetSortingCanvas();
}

int Canvas::EffectiveSortingOrder() const {
    return GetSortingCanvas()->sortingOrder;
}

Camera* Canvas::RenderCamera() const {
    const Canvas* root = GetRootCanvas();
    // Mode and camera are the root's, so a nested canvas's own settings have no effect here.
    switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root->worldCamera.Get();
    case RenderMode::WorldSpace:
        return root->worldCamera ? root->worldCamera.Get() : Camera::Main();
    }
    return nullptr;
}

Camera* Canvas::EventCamera() const {
    return RenderCamera();
}

RectTransform* Canvas::GetRectTransform() const {
    return GetGameObject()->GetComponent<RectTransform>();
}

Vector2 Canvas::Size() const {
    const RectTransform* rt = GetRectTransform();
    return rt ? rt->GetRect().Size() : Vector2();
}

// Meant for root canvases only, as it detaches the object from its parent. A world-space canvas
// gets a RectTransform if it had none and is otherwise left alone.
void Canvas::UpdateRootPlacement(int screenWidth, int screenHeight) {
    RectTransform* rt = GetGameObject()->GetOrAddComponent<RectTransform>();
    Transform* t = GetTransform();
    const RenderMode mode = renderMode == RenderMode::ScreenSpaceCamera && !worldCamera
                                ? RenderMode::ScreenSpaceOverlay // a camera canvas without camera acts as overlay
                                : renderMode;
    if (mode == RenderMode::WorldSpace) {
        return;
    }
    float pixelW = static_cast<float>(screenWidth), pixelH = static_cast<float>(screenHeight);
    Vector3 position{pixelW * 0.5f, pixelH * 0.5f, 0.0f};
    Quaternion rotation = Quaternion::Identity();
    float unit = scaleFactor; // world units per UI unit
    if (mode == RenderMode::ScreenSpaceCamera) {
        const Camera* cam = worldCamera.Get();
        const Rect pixels = cam->GetPixelRect();
        pixelW = std::max(1.0f, pixels.width);
        pixelH = std::max(1.0f, pixels.height);
        const Transform* ct = cam->GetTransform();
        position = ct->GetPosition() + ct->Forward() * planeDistance;
        rotation = ct->GetRotation();
        // Height of the camera's view at the canvas plane. A 60 degree view at distance 100 is
        // about 115.5 units high, so 1000 pixels at scale 1 make a unit of about 0.1155.
        const float worldHeight = cam->IsOrthographic()
                                      ? 2.0f * cam->GetOrthographicSize()
                                      : 2.0f * planeDistance * std::tan(cam->GetFieldOfView() * 0.5f * Mathf::DEG2RAD);
        unit = worldHeight / pixelH * scaleFactor;
    }
    // A root canvas may still sit below plain objects. Detaching it first makes the local scale
    // set below its world scale.
    if (t->GetParent() != nullptr) {
        t->SetParent(nullptr, true);
    }
    rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt->SetPivot({0.5f, 0.5f});
    // Size and scale cancel out: 1080 pixels at factor 2 become 540 units, each drawn 2 pixels
    // wide.
    rt->SetSizeDelta({pixelW / scaleFactor, pixelH / scaleFactor});
    const Vector3 scale{unit, unit, unit};
    if (!(t->GetLocalScale() == scale)) {
        t->SetLocalScale(scale);
    }
    if (!(t->GetPosition() == position) || !(t->GetRotation() == rotation)) {
        t->SetPositionAndRotation(position, rotation);
    }
}

FieldList<Canvas> Canvas::Fields() {
    return FieldList<Canvas>("Canvas")
        .Add("renderMode", &Canvas::renderMode)
        .Add("sortingOrder", &Canvas::sortingOrder)
        .Add("overrideSorting", &Canvas::overrideSorting)
        .Add("worldCamera", &Canvas::worldCamera)
        .Add("planeDistance", &Canvas::planeDistance)
        .Add("scaleFactor", &Canvas::scaleFactor);
}

} // namespace engine
