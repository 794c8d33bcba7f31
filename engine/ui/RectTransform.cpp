/*
 * Computes a UI rect from anchors, pivot and size delta, and leaves the pivot's place in the
 * Transform, so anchored positions are worked out on each read. Setters for anchors, pivot and
 * size go through ChangeRect, which restores the own anchored position and then descends through
 * ParentRectChanged for as long as rects change. A position read through the field list waits in a
 * stored copy until Awake. The screen-point tests build on each other: ray to plane, plane to
 * local space, local point against the rect.
 */
#include "engine/ui/RectTransform.h"

#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/FieldList.h"
#include "engine/ui/LayoutRebuilder.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Called before a setter touches anything, so a throw leaves the rect as it was.
void CheckFinite(Vector2 v, const char* what) {
    if (!v.IsFinite()) {
        throw std::logic_error(std::string("[RectTransform] non-finite ") + what);
    }
}

/// Anchored position of a child in a given parent rect (the child's anchors, its Transform's local position).
Vector2 AnchoredIn(Vector2 localXY, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, const Rect& parent) {
    // For a parent rect from x = -100 with width 200, anchors at 1 give a box of zero width at x =
    // 100, so local x 80 is anchored x -20.
    const Vector2 boxMin{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    const Vector2 boxSize{parent.width * (anchorMax.x - anchorMin.x), parent.height * (anchorMax.y - anchorMin.y)};
    return {localXY.x - (boxMin.x + boxSize.x * pivot.x), localXY.y - (boxMin.y + boxSize.y * pivot.y)};
}

} // namespace

RectTransform* RectTransform::Of(const GameObject* object) {
    return object == nullptr ? nullptr : object->GetComponent<RectTransform>();
}

// Looks one level up only: a plain object between two UI objects ends the chain, and the lower one
// gets no parent rect.
RectTransform* RectTransform::GetParentRect() const {
    const GameObject* parent = GetGameObject() ? GetGameObject()->GetParent() : nullptr;
    return Of(parent);
}

Rect RectTransform::AnchorBox() const {
    const RectTransform* parent = GetParentRect();
    const Rect p = parent ? parent->GetRect() : Rect();
    const Vector2 boxMin{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
    const Vector2 boxMax{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
    return {boxMin.x, boxMin.y, boxMax.x - boxMin.x, boxMax.y - boxMin.y};
}

Rect RectTransform::GetRect() const {
    float w = sizeDelta.x, h = sizeDelta.y;
    // Without a stretch the parent's size does not enter: no walk up the chain.
    const bool stretched = anchorMax.x != anchorMin.x || anchorMax.y != anchorMin.y;
    // Recurses upwards while each rect is stretched. Parent width 200, anchors 0 to 1 and size
    // delta -20 give width 180, and x = -90 with pivot 0.5.
    if (const RectTransform* parent = stretched ? GetParentRect() : nullptr; parent != nullptr) {
        const Rect p = parent->GetRect();
        w += p.width * (anchorMax.x - anchorMin.x);
        h += p.height * (anchorMax.y - anchorMin.y);
    }
    return {-pivot.x * w, -pivot.y * h, w, h};
}

RectTransform::RectTransform() {
    LayoutRebuilder::ListenToHierarchy();
}

Vector2 RectTransform::GetAnchoredPosition() const {
    const Rect box = AnchorBox();
    const Vector3 local = GetTransform()->GetLocalPosition();
    return {local.x - (box.x + box.width * pivot.x), local.y - (box.y + box.height * pivot.y)};
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    CheckFinite(value, "anchored position");
    anchoredPending = false; // a position set before the copy wakes replaces the stored one
    const Rect box = AnchorBox();
    Transform* t = GetTransform();
    const Vector3 local = t->GetLocalPosition();
    const Vector3 next{box.x + box.width * pivot.x + value.x, box.y + box.height * pivot.y + value.y, local.z};
    // An unchanged position writes nothing and marks no layout. A move leaves geometryVersion
    // alone, because the rect is relative to the pivot.
    if (!(next.x == local.x && next.y == local.y)) {
        t->SetLocalPosition(next);
        MarkLayout();
    }
}

Vector3 RectTransform::GetAnchoredPosition3D() const {
    const Vector2 a = GetAnchoredPosition();
    return {a.x, a.y, GetTransform()->GetLocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    SetAnchoredPosition({value.x, value.y});
    Transform* t = GetTransform();
    Vector3 local = t->GetLocalPosition();
    if (local.z != value.z) {
        local.z = value.z;
        t->SetLocalPosition(local);
    }
}

// The old rect and the anchored position must be read before the change runs, since both depend on
// the numbers it replaces. Writing the anchored position back afterwards moves the Transform to
// the new anchor box.
template <typename F> void RectTransform::ChangeRect(F&& change) {
    const Rect oldRect = GetRect();
    // Children keep their anchored positions: they are re-placed against the old rect below.
    std::vector<RectTransform*> children;
    if (GameObject* object = GetGameObject()) {
        for (GameObject* child : object->Children()) {
            if (RectTransform* rt = Of(child)) {
                children.push_back(rt);
            }
        }
    }
    const Vector2 anchored = GetAnchoredPosition();
    change();
    ++geometryVersion;
    MarkLayout();
    SetAnchoredPosition(anchored);
    const Rect newRect = GetRect();
    // Shifting both anchors equally moves the object but keeps its rect, so the children stay
    // valid. A new pivot alters the rect's x and y even at the same size, and the children must
    // then move.
    if (newRect == oldRect) {
        return;
    }
    for (RectTransform* child : children) {
        child->ParentRectChanged(oldRect);
    }
}

// Runs when the parent already has its new numbers, so the old state is rebuilt from
// oldParentRect; the local position is still the old one. With anchors 0 to 1 and size delta -20,
// a parent going from width 200 to 300 takes this rect from 180 to 280.
void RectTransform::ParentRectChanged(const Rect& oldParentRect) {
    const Vector3 local = GetTransform()->GetLocalPosition();
    const Vector2 anchored = AnchoredIn({local.x, local.y}, anchorMin, anchorMax, pivot, oldParentRect);
    // Own old size: the anchor span over the old parent rect plus sizeDelta.
    const float oldW = sizeDelta.x + oldParentRect.width * (anchorMax.x - anchorMin.x);
    const float oldH = sizeDelta.y + oldParentRect.height * (anchorMax.y - anchorMin.y);
    const Rect oldRect{-pivot.x * oldW, -pivot.y * oldH, oldW, oldH};
    SetAnchoredPosition(anchored);
    const Rect newRect = GetRect();
    // A child of fixed size may have moved, but its own children are placed relative to it, so the
    // walk stops here.
    if (newRect == oldRect) {
        return;
    }
    ++geometryVersion;
    MarkLayout();
    for (GameObject* child : GetGameObject()->Children()) {
        if (RectTransform* rt = Of(child)) {
            rt->ParentRectChanged(oldRect);
        }
    }
}

// The size delta stays, so the size follows the anchors: with parent width 200, size delta 100 and
// both anchors at 0.5, moving the minimum to 0 widens the rect from 100 to 200.
void RectTransform::SetAnchorMin(Vector2 value) {
    CheckFinite(value, "anchor");
    if (value.x == anchorMin.x && value.y == anchorMin.y) {
        return;
    }
    ChangeRect([&] { anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    CheckFinite(value, "anchor");
    if (value.x == anchorMax.x && value.y == anchorMax.y) {
        return;
    }
    ChangeRect([&] { anchorMax = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    CheckFinite(min, "anchor");
    CheckFinite(max, "anchor");
    if (min.x == anchorMin.x && min.y == anchorMin.y && max.x == anchorMax.x && max.y == anchorMax.y) {
        return;
    }
    // One change for both anchors, so the children are never placed against a half-updated box.
    ChangeRect([&] {
        anchorMin = min;
        anchorMax = max;
    });
}

// Keeps the anchored position, so the rect shifts around its pivot point: at width 100, going from
// 0.5 to 0 moves the left edge from -50 to 0 relative to that point.
void RectTransform::SetPivot(Vector2 value) {
    CheckFinite(value, "pivot");
    if (value.x == pivot.x && value.y == pivot.y) {
        return;
    }
    ChangeRect([&] { pivot = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    CheckFinite(value, "size");
    if (value.x == sizeDelta.x && value.y == sizeDelta.y) {
        return;
    }
    ChangeRect([&] { sizeDelta = value; });
}

// The anchor box's size cancels out, so the parent is needed only for the anchored position.
// Anchored x 10, size delta 100 and pivot 0.5 give offsets -40 and 60.
Vector2 RectTransform::GetOffsetMin() const {
    const Vector2 a = GetAnchoredPosition();
    return {a.x - sizeDelta.x * pivot.x, a.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::GetOffsetMax() const {
    const Vector2 a = GetAnchoredPosition();
    return {a.x + sizeDelta.x * (1.0f - pivot.x), a.y + sizeDelta.y * (1.0f - pivot.y)};
}

// Keeps the upper-right corner in place. From offsets -40 and 60 with pivot 0.5, a new minimum of
// -30 gives size delta 90 and anchored x 15, so the maximum is still 60.
void RectTransform::SetOffsetMin(Vector2 value) {
    CheckFinite(value, "offset");
    const Vector2 offset = value - GetOffsetMin();
    SetSizeDelta(sizeDelta - offset);
    SetAnchoredPosition(GetAnchoredPosition() + Vector2(offset.x * (1.0f - pivot.x), offset.y * (1.0f - pivot.y)));
}

// The mirror case: the size grows by the offset and the pivot moves by its share, which holds the
// lower-left corner.
void RectTransform::SetOffsetMax(Vector2 value) {
    CheckFinite(value, "offset");
    const Vector2 offset = value - GetOffsetMax();
    SetSizeDelta(sizeDelta + offset);
    SetAnchoredPosition(GetAnchoredPosition() + Vector2(offset.x * pivot.x, offset.y * pivot.y));
}

// The size holds for the parent's present size only; a stretched rect resizes again with its
// parent. Size 150 in a parent of 200 with anchors 0 to 1 stores -50.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const RectTransform* parent = GetParentRect();
    const Rect p = parent ? parent->GetRect() : Rect();
    Vector2 d = sizeDelta;
    if (axis == RectAxis::Horizontal) {
        d.x = size - p.width * (anchorMax.x - anchorMin.x);
    } else {
        d.y = size - p.height * (anchorMax.y - anchorMin.y);
    }
    SetSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const bool horizontal = edge == RectEdge::Left || edge == RectEdge::Right;
    const bool end = edge == RectEdge::Right || edge == RectEdge::Top;
    const float anchor = end ? 1.0f : 0.0f;
    Vector2 min = anchorMin, max = anchorMax, d = sizeDelta;
    if (horizontal) {
        min.x = max.x = anchor;
        d.x = size;
    } else {
        min.y = max.y = anchor;
        d.y = size;
    }
    // With both anchors on the edge the span is zero, so the size delta is the size itself.
    SetAnchors(min, max);
    SetSizeDelta(d);
    Vector2 a = GetAnchoredPosition();
    const float p = horizontal ? pivot.x : pivot.y;
    // Right edge, inset 10, size 40, pivot 0.5: -10 - 20 = -30, which puts the rect's right side
    // at -10.
    const float value = end ? -inset - size * (1.0f - p) : inset + size * p;
    (horizontal ? a.x : a.y) = value;
    SetAnchoredPosition(a);
}

void RectTransform::StretchToParent() {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetSizeDelta({0.0f, 0.0f});
    SetAnchoredPosition({0.0f, 0.0f});
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    const Transform* t = GetTransform();
    return {t->TransformPoint({r.x, r.y, 0.0f}), t->TransformPoint({r.x, r.y + r.height, 0.0f}),
            t->TransformPoint({r.x + r.width, r.y + r.height, 0.0f}), t->TransformPoint({r.x + r.width, r.y, 0.0f})};
}

Vector3 RectTransform::GetWorldCenter() const {
    const Rect r = GetRect();
    return GetTransform()->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f});
}

bool RectTransform::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                       const Camera* cam, Vector3& worldPoint) {
    const Transform* t = rect.GetTransform();
    Ray ray;
    if (cam == nullptr) {
        // Overlay canvases live in screen pixels at z = 0: look straight down +z.
        ray = Ray(Vector3(screenPoint.x, screenPoint.y, -1000.0f), Vector3::Forward());
    } else {
        ray = cam->ScreenPointToRay(screenPoint);
    }
    const Vector3 normal = t->GetRotation() * Vector3::Back();
    const Vector3 origin = t->GetPosition();
    const float denom = Vector3::Dot(normal, ray.direction);
    // A ray parallel to the plane has no single hit, and the division below would blow up.
    if (std::fabs(denom) < 1e-8f) {
        return false;
    }
    // The normal's sign cancels in the quotient, so a rect seen from behind is hit too. A plane
    // behind the ray's start gives a negative distance and leaves worldPoint untouched.
    const float distance = Vector3::Dot(origin - ray.origin, normal) / denom;
    if (distance < 0.0f) {
        return false;
    }
    worldPoint = ray.origin + ray.direction * distance;
    return true;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                       const Camera* cam, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) {
        return false;
    }
    const Vector3 local = rect.GetTransform()->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) {
        return false;
    }
    const Rect r = rect.GetRect();
    // Tested in local space, so the object's rotation and scale are accounted for; points on the
    // edges count as inside.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 RectTransform::WorldToScreenPoint(const Camera* cam, Vector3 worldPoint) {
    if (cam == nullptr) {
        return {worldPoint.x, worldPoint.y};
    }
    const Vector3 s = cam->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

void RectTransform::MarkLayout() {
    LayoutRebuilder::MarkLayoutForRebuild(GetGameObject());
}

// The fields were filled without the setters, so the version and the layout mark are brought up to
// date here. The position waits for Awake unless the object is already live.
void RectTransform::AfterRead() {
    ++geometryVersion;
    MarkLayout();
    anchoredPending = true;
    if (GetGameObject() != nullptr && IsLive()) {
        Awake();
    }
}

// Setters don't update the stored copy, so it is refreshed from the Transform before writing.
void RectTransform::BeforeWrite() {
    if (GetGameObject() != nullptr) {
        storedAnchoredPosition = GetAnchoredPosition();
    }
}

void RectTransform::Awake() {
    // The flag applies a read position once; an object built in code keeps its Transform's
    // position.
    if (anchoredPending) {
        anchoredPending = false;
        SetAnchoredPosition(storedAnchoredPosition);
    }
}

// The anchored position is bound to its stored copy, which is why the two hooks are needed; the
// other fields are the working values.
FieldList<RectTransform> RectTransform::Fields() {
    return FieldList<RectTransform>("RectTransform")
        .Add("anchorMin", &RectTransform::anchorMin)
        .Add("anchorMax", &RectTransform::anchorMax)
        .Add("pivot", &RectTransform::pivot)
        .Add("sizeDelta", &RectTransform::sizeDelta)
        .Add("anchoredPosition", &RectTransform::storedAnchoredPosition)
        .BeforeWrite(&RectTransform::BeforeWrite)
        .AfterRead(&RectTransform::AfterRead);
}

} // namespace engine
