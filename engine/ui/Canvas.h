#pragma once
// Canvas: the root of a UI tree and how it reaches the screen.
// - ScreenSpaceOverlay: drawn over everything after the cameras; its world space is screen pixels (z = 0), its
//   rect covers the screen divided by the scale factor.
// - ScreenSpaceCamera: placed planeDistance metres in front of its camera, filling that camera's view, drawn with
//   the camera's view and projection after the scene's cameras.
// - WorldSpace: a rect placed in the world by its Transform, drawn with its event camera (or Camera::Main()).
// Root canvases are sized and placed by UiSystem every frame (before layout). A canvas below another draws with
// its parent unless overrideSorting is set, in which case it keeps its own sorting order.
// Draw order: canvases in ascending sorting order (ties in creation order), each back to front in hierarchy
// order; event raycasts look from the highest sorting order down.

#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/serial/FieldListFwd.h"

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

/// How a canvas reaches the screen.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// Root of a UI tree.
class Canvas : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    /// Every canvas alive, in creation order.
    static const std::vector<Canvas*>& All();
    /// Sizes every root canvas and runs the layouts changes marked, now (what the UI system does each frame).
    static void ForceUpdateCanvases();

    RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(RenderMode mode) { renderMode = mode; }
    /// Draw order among canvases: higher draws later (on top) and receives events first.
    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    /// A nested canvas with this set draws and raycasts at its own sorting order.
    bool GetOverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }
    /// The camera of ScreenSpaceCamera canvases and the event camera of world-space ones.
    Camera* GetWorldCamera() const { return worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera = Ref<Camera>(camera); }
    /// Distance of a ScreenSpaceCamera canvas in front of its camera, metres.
    float GetPlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float metres) { planeDistance = metres; }
    /// Screen pixels per UI unit of a screen-space root canvas (the CanvasScaler sets it).
    float GetScaleFactor() const { return scaleFactor; }
    /// Sets the scale factor; values <= 0 or non-finite are ignored.
    void SetScaleFactor(float factor);

    /// True when no enabled canvas is above this one.
    bool IsRootCanvas() const;
    /// The topmost enabled canvas of this tree (itself when root).
    Canvas* GetRootCanvas() const;
    /// The canvas whose draw list and sorting order this canvas's graphics go to.
    Canvas* GetSortingCanvas() const;
    /// The sorting order the canvas draws and raycasts at.
    int EffectiveSortingOrder() const;
    /// The camera used to turn screen points into this canvas's space; null for overlay canvases.
    Camera* EventCamera() const;
    /// The camera that draws the canvas; null for overlay canvases.
    Camera* RenderCamera() const;
    /// The canvas's rect transform.
    RectTransform* GetRectTransform() const;
    /// Size of the canvas rect, UI units.
    Vector2 Size() const;
    /// Places and sizes a root screen-space canvas for a screen of the given pixel size.
    void UpdateRootPlacement(int screenWidth, int screenHeight);
    /// Creation order, for stable sorting.
    uint64_t Serial() const { return serial; }

    /// The nearest enabled canvas at or above the object, or null.
    static Canvas* Nearest(const GameObject* object);

    static FieldList<Canvas> Fields();

private:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    float scaleFactor = 1.0f;
    uint64_t serial = 0;
};

} // namespace engine
