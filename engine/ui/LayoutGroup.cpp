/*
 * Measures and places the children of row and column groups in two stages per axis. The calculate
 * calls collect the children and store min, preferred and flexible totals; the set calls read
 * those totals back and divide the actual rect among the same children. The horizontal calculation
 * must come first, because it fills the child list that the later calls reuse. Row and column
 * share all the arithmetic and differ only in the isVertical flag they pass.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// Throws std::logic_error when the object has no RectTransform, so callers can use the reference
// unchecked.
RectTransform& LayoutGroup::Rect() const {
    RectTransform* rt = GetGameObject()->GetComponent<RectTransform>();
    if (rt == nullptr) {
        throw std::logic_error("[LayoutGroup] the object has no RectTransform");
    }
    return *rt;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Rebuilt on each horizontal pass. The raw pointers are kept for the following passes, so
    // children must not be destroyed in between.
    rectChildren.clear();
    for (GameObject* child : GetGameObject()->Children()) {
        if (!child->ActiveInHierarchy()) {
            continue;
        }
        RectTransform* rt = RectTransform::Of(child);
        if (rt != nullptr && !LayoutUtility::IsIgnored(*rt)) {
            rectChildren.push_back(rt);
        }
    }
}

// Reads the anchor as a cell of a grid three wide: the remainder is the column, the integer
// quotient the row. Value 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment);
    return axis == 0 ? (anchor % 3) * 0.5f : (anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float available = axis == 0 ? Rect().GetRect().width : Rect().GetRect().height;
    // Width 200, content 100 and padding 10 on both sides leave a surplus of 80, so centred
    // content starts at 10 + 40 = 50. Content that is too large makes the surplus negative, and
    // centre or far alignment then starts it before the padding.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Stores the totals, padding included, that the size getters report to a parent and
// SetChildrenAlongAxis later reads.
void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, axis == 0 ? child.GetSizeDelta().x : child.GetSizeDelta().y);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
    // An uncontrolled child reports its size delta as both min and preferred, so its slot can't
    // shrink; its layout elements aren't asked.
    if (!ControlSize(axis)) {
        min = axis == 0 ? child.GetSizeDelta().x : child.GetSizeDelta().y;
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (ForceExpand(axis)) {
        // Raises a weight of 0 to 1 but keeps a larger one, so a child with 3 still gets three
        // times the share of a plain child.
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    float min = combinedPadding, preferred = combinedPadding, flexible = 0.0f;
    // True when the axis runs across the group: height in a row, width in a column. Across, the
    // largest child decides the totals; along, the children add up.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren) {
        float cMin, cPref, cFlex;
        GetChildSizes(*child, axis, cMin, cPref, cFlex);
        if (alongOtherAxis) {
            min = std::max(cMin + combinedPadding, min);
            preferred = std::max(cPref + combinedPadding, preferred);
            flexible = std::max(cFlex, flexible);
        } else {
            min += cMin + spacing;
            preferred += cPref + spacing;
            flexible += cFlex;
        }
    }
    // The loop adds one spacing per child, but gaps lie only between them: three children of 50
    // with spacing 10 give 180 - 10 = 170. An empty group has no spacing to take back and keeps
    // just its padding.
    if (!alongOtherAxis && !rectChildren.empty()) {
        min -= spacing;
        preferred -= spacing;
    }
    preferred = std::max(min, preferred);
    SetLayoutInputForAxis(min, preferred, flexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    // The type needs its full qualification because the member function Rect hides its name here.
    const ::engine::Rect own = Rect().GetRect();
    const float size = axis == 0 ? own.width : own.height;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    // Reverses a copy, since the stored list serves both axes and flipping it in place would undo
    // the order on the next pass.
    std::vector<RectTransform*> children = rectChildren;
    if (reverse) {
        std::reverse(children.begin(), children.end());
    }
    if (alongOtherAxis) {
        const float inner = size - static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (RectTransform* child : children) {
            float cMin, cPref, cFlex;
            GetChildSizes(*child, axis, cMin, cPref, cFlex);
            const float required = std::clamp(inner, cMin, cFlex > 0.0f ? size : std::max(cMin, cPref));
            // GetStartOffset adds the padding itself, so the size passed must not include it.
            const float start = GetStartOffset(axis, required);
            if (ControlSize(axis)) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float own = axis == 0 ? child->GetSizeDelta().x : child->GetSizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totalPreferred[axis];
    if (surplus > 0.0f) {
        // Nothing wants to grow, so the whole block is shifted by the alignment. The stored total
        // contains padding, which is taken out first because GetStartOffset adds it again.
        if (totalFlexible[axis] == 0.0f) {
            position =
                GetStartOffset(axis, totalPreferred[axis] - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        } else if (totalFlexible[axis] > 0.0f) {
            // Room left per unit of weight. With size 300, preferred sizes 50 and 100, spacing 10
            // and weight 1 each, the surplus is 140 and the multiplier 70; the children become 120
            // and 170 and fill the rect exactly.
            flexibleMultiplier = surplus / totalFlexible[axis];
        }
    }
    float minMaxLerp = 0.0f;
    // Avoids dividing by zero. When the totals match, each child's min equals its preferred, so a
    // factor of 0 gives the right size anyway. Otherwise, totals of 100 and 200 in a rect of 150
    // give 0.5, and every child lands halfway.
    if (totalMin[axis] != totalPreferred[axis]) {
        minMaxLerp = Mathf::Clamp01((size - totalMin[axis]) / (totalPreferred[axis] - totalMin[axis]));
    }
    for (RectTransform* child : children) {
        float cMin, cPref, cFlex;
        GetChildSizes(*child, axis, cMin, cPref, cFlex);
        const float childSize = Mathf::Lerp(cMin, cPref, minMaxLerp) + cFlex * flexibleMultiplier;
        if (ControlSize(axis)) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float own = axis == 0 ? child->GetSizeDelta().x : child->GetSizeDelta().y;
            // The child keeps its size and is aligned within its slot: 40 wide in a slot of 100,
            // centred, it moves in by 30.
            SetChildAlongAxis(*child, axis, position + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children still leave
        // their share of the room free.
        position += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must run before CalcAlongAxis, which would otherwise measure the children of the previous
    // pass.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

// For a column, width is the cross axis, so the widest child sets the totals and spacing plays no
// part.
void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

FieldList<LayoutGroup> LayoutGroup::Fields() {
    return FieldList<LayoutGroup>("LayoutGroup")
        .Add("padding", &LayoutGroup::padding)
        .Add("childAlignment", &LayoutGroup::childAlignment);
}

// The childForceExpand, childControl and reverseArrangement keys differ from their member names,
// so keep the two apart when renaming.
FieldList<HorizontalOrVerticalLayoutGroup> HorizontalOrVerticalLayoutGroup::Fields() {
    return FieldList<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>()
        .Add("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Add("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::forceExpandWidth)
        .Add("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::forceExpandHeight)
        .Add("childControlWidth", &HorizontalOrVerticalLayoutGroup::controlWidth)
        .Add("childControlHeight", &HorizontalOrVerticalLayoutGroup::controlHeight)
        .Add("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverse);
}

// The row adds no settings of its own and only names its base list; the column does the same.
FieldList<HorizontalLayoutGroup> HorizontalLayoutGroup::Fields() {
    return FieldList<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
}

FieldList<VerticalLayoutGroup> VerticalLayoutGroup::Fields() {
    return FieldList<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
}

} // namespace engine
