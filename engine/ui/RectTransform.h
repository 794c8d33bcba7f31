#pragma once
// RectTransform: the rectangle of a UI object inside its parent's rectangle. It is a component beside the object's
// Transform and drives it: the Transform's local position holds the pivot's place in the parent's rect space
// (UI units, x right, y up, origin at the parent's pivot), so anchoredPosition is read from and written to the
// Transform, and game code may move a UI object through either. Local rotation (about z) and scale stay on the
// Transform.
//
// Geometry, all in the parent's rect space:
//   anchor box  = parent rect's min + parent size x anchorMin  ..  parent rect's min + parent size x anchorMax
//   size        = anchor box size + sizeDelta
//   pivot point = anchor box min + anchor box size x pivot + anchoredPosition  (= the Transform's local x, y)
//   rect        = (-pivot x size, size), relative to the pivot point
// An object whose parent has no RectTransform uses a zero parent rect at the parent's origin (canvas roots).
// Changing a rect keeps the anchored positions of the children and resizes stretched children.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/serial/FieldListFwd.h"

#include <array>
#include <cstdint>

namespace engine {

class Camera;
class Canvas;

/// Edges of a rect, for SetInsetAndSizeFromParentEdge.
enum class RectEdge { Left, Right, Top, Bottom };
/// Axes of a rect.
enum class RectAxis { Horizontal, Vertical };

/// The rectangle of a UI object, anchored in its parent's rectangle.
class RectTransform : public Component {
public:
    RectTransform();

    /// The RectTransform of the object, or null.
    static RectTransform* Of(const GameObject* object);

    /// Lower-left anchor as a fraction of the parent's rect.
    Vector2 GetAnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    /// Upper-right anchor as a fraction of the parent's rect.
    Vector2 GetAnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    /// Sets both anchors at once.
    void SetAnchors(Vector2 min, Vector2 max);
    /// Pivot as a fraction of the own rect: the point the object rotates and scales about.
    Vector2 GetPivot() const { return pivot; }
    void SetPivot(Vector2 value);
    /// Pivot relative to the anchor box's pivot-point, UI units (the Transform's local x, y minus the anchor offset).
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    /// Anchored position with z: the Transform's local z.
    Vector3 GetAnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    /// Size minus the anchor box's size, UI units.
    Vector2 GetSizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);
    /// Lower-left corner of the rect relative to the lower-left anchor, UI units.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 value);
    /// Upper-right corner of the rect relative to the upper-right anchor, UI units.
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 value);

    /// The rect in the object's own space: position relative to the pivot, size in UI units.
    Rect GetRect() const;
    /// Rect width, UI units.
    float Width() const { return GetRect().width; }
    /// Rect height, UI units.
    float Height() const { return GetRect().height; }
    /// Keeps the anchors and sets the size along one axis (through sizeDelta).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    /// Anchors to one edge of the parent at an inset and sets the size along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    /// Stretches to fill the parent: anchors (0,0)..(1,1), zero offsets.
    void StretchToParent();

    /// The rect's corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// World position of the rect's centre.
    Vector3 GetWorldCenter() const;

    /// The RectTransform of the parent object, or null.
    RectTransform* GetParentRect() const;

    /// True when the screen point (pixels from the bottom-left) falls inside the rect; cam is the canvas's
    /// camera (null for overlay canvases).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* cam);
    /// The screen point as a point of the rect's own space (relative to its pivot); false when the point's ray
    /// misses the rect's plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector2& localPoint);
    /// The screen point on the rect's plane in world space; false when the ray misses the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector3& worldPoint);
    /// Screen point (pixels from the bottom-left) of a world point; cam null for overlay canvases.
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 worldPoint);

    /// Grows with every geometry change of this rect (layout and meshes compare it).
    uint64_t GeometryVersion() const { return geometryVersion; }

    /// Applies an anchored position read from a template (its parent's rect is known by now).
    void Awake() override;

    static FieldList<RectTransform> Fields();

private:
    /// The anchor box in the parent's rect space.
    Rect AnchorBox() const;
    /// Applies a change of the own rect's numbers, then keeps the children's anchored positions.
    template <typename F> void ChangeRect(F&& change);
    /// Re-places this rect after the parent's rect changed from oldParentRect.
    void ParentRectChanged(const Rect& oldParentRect);
    void AfterRead();
    void BeforeWrite();
    /// Queues the layout this rect's change may alter.
    void MarkLayout();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    // Stored form of the anchored position: templates keep it rather than the Transform's position, so a copy
    // sits right against a parent of another size (a canvas sized for another screen).
    Vector2 storedAnchoredPosition;
    bool anchoredPending = false;
    uint64_t geometryVersion = 1;
};

} // namespace engine
