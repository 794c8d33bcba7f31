#pragma once
// What the layout system asks of components. Layout elements report sizes (UI units; -1 means "no opinion" for
// LayoutElement overrides, and flexible sizes are relative weights); layout controllers set the rects of their
// children (groups) or their own (fitters). LayoutRebuilder runs them: sizes bottom-up, then rects top-down,
// first for widths, then for heights (so texts know their width before they report their height).

#include "engine/math/Vector2.h"

namespace engine {

class Component;
class GameObject;

namespace detail {
/// Queues the layout of the component's object (LayoutRebuilder::MarkLayoutForRebuild).
void MarkLayoutOf(const Component& owner);
inline bool SameSetting(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
template <typename T> bool SameSetting(const T& a, const T& b) {
    return a == b;
}
} // namespace detail

/// Sets a layout setting of a component and queues its object's layout when the value changed.
template <typename T, typename V> void SetLayoutSetting(const Component& owner, T& field, const V& value) {
    const T next = static_cast<T>(value);
    if (!detail::SameSetting(field, next)) {
        field = next;
        detail::MarkLayoutOf(owner);
    }
}

/// A component with sizes for layouts.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Gathers what the horizontal sizes need (groups read their children here).
    virtual void CalculateLayoutInputHorizontal() {}
    /// Gathers what the vertical sizes need.
    virtual void CalculateLayoutInputVertical() {}
    virtual float GetMinWidth() { return 0.0f; }
    virtual float GetPreferredWidth() { return 0.0f; }
    virtual float GetFlexibleWidth() { return -1.0f; }
    virtual float GetMinHeight() { return 0.0f; }
    virtual float GetPreferredHeight() { return 0.0f; }
    virtual float GetFlexibleHeight() { return -1.0f; }
    /// Elements of higher priority win over lower ones on the same object.
    virtual int GetLayoutPriority() { return 0; }
};

/// A component that sets rects.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// True for controllers of their own rect (fitters): they run before the groups of their object.
    virtual bool ControlsSelf() const { return false; }
};

/// A component whose object layouts skip.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

} // namespace engine
