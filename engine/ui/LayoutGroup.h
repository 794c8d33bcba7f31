#pragma once
// Layout groups place the active children of their object (those without ignoreLayout) inside its rect, less the
// padding, and report the size they need as a layout element (so groups nest and fitters can size them).
// Horizontal and vertical groups put the children in a row or column with spacing between; along the row each
// child gets its preferred size, shrunk towards its minimum when the rect is too small, and grown by its share of
// flexible size (force expand counts every child as flexible 1) when there is room. With childControl off a child
// keeps its own size and is only moved. childAlignment places the children when they do not fill the rect.

#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldList.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine {

class RectTransform;

/// Space kept inside a rect's edges, UI units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
    static FieldList<RectOffset> Fields() {
        return FieldList<RectOffset>("RectOffset")
            .Add("left", &RectOffset::left)
            .Add("right", &RectOffset::right)
            .Add("top", &RectOffset::top)
            .Add("bottom", &RectOffset::bottom);
    }
};

/// Base of the layout groups.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset GetPadding() const { return padding; }
    void SetPadding(RectOffset value) { SetLayoutSetting(*this, padding, value); }
    TextAnchor GetChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value) { SetLayoutSetting(*this, childAlignment, value); }

    void CalculateLayoutInputHorizontal() override;
    float GetMinWidth() override { return totalMin[0]; }
    float GetPreferredWidth() override { return totalPreferred[0]; }
    float GetFlexibleWidth() override { return totalFlexible[0]; }
    float GetMinHeight() override { return totalMin[1]; }
    float GetPreferredHeight() override { return totalPreferred[1]; }
    float GetFlexibleHeight() override { return totalFlexible[1]; }

    static FieldList<LayoutGroup> Fields();

protected:
    RectTransform& Rect() const;
    /// Where the children start along an axis for content of the required size (padding excluded).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// 0, 0.5 or 1: where the children sit along an axis (for y, 0 is the top).
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    /// Places a child at a distance from the left (axis 0) or top (axis 1) edge, with a size or keeping its own.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren;
    float totalMin[2] = {0, 0};
    float totalPreferred[2] = {0, 0};
    float totalFlexible[2] = {0, 0};
};

/// Shared code of the horizontal and vertical groups.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return spacing; }
    void SetSpacing(float value) { SetLayoutSetting(*this, spacing, value); }
    bool GetChildForceExpandWidth() const { return forceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetLayoutSetting(*this, forceExpandWidth, value); }
    bool GetChildForceExpandHeight() const { return forceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetLayoutSetting(*this, forceExpandHeight, value); }
    bool GetChildControlWidth() const { return controlWidth; }
    void SetChildControlWidth(bool value) { SetLayoutSetting(*this, controlWidth, value); }
    bool GetChildControlHeight() const { return controlHeight; }
    void SetChildControlHeight(bool value) { SetLayoutSetting(*this, controlHeight, value); }
    /// Lays the children out in reverse order.
    bool GetReverseArrangement() const { return reverse; }
    void SetReverseArrangement(bool value) { SetLayoutSetting(*this, reverse, value); }

    static FieldList<HorizontalOrVerticalLayoutGroup> Fields();

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    float spacing = 0.0f;
    bool ForceExpand(int axis) const { return axis == 0 ? forceExpandWidth : forceExpandHeight; }
    bool ControlSize(int axis) const { return axis == 0 ? controlWidth : controlHeight; }
    bool forceExpandWidth = true;
    bool forceExpandHeight = true;
    bool controlWidth = true;
    bool controlHeight = true;
    bool reverse = false;
};

/// A row of children, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    static FieldList<HorizontalLayoutGroup> Fields();
};

/// A column of children, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    static FieldList<VerticalLayoutGroup> Fields();
};

} // namespace engine
