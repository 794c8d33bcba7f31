/*
 * Answers what size an object wants on an axis by polling its components through the layout
 * interfaces, so a group can size a child without knowing which component supplied the number. The
 * min, preferred and flexible queries share one priority search and differ only in the getter
 * passed in. Each property is resolved separately, so an object's min width and preferred width
 * may come from different components.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace {

// A component that is not a Behaviour has no enabled state to ask about, so it counts as live.
bool Live(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return b == nullptr || b->IsActiveAndEnabled();
}

/// The value of the highest-priority element that has one (>= 0); the largest among equals.
float Property(const RectTransform& rect, const std::function<float(ILayoutElement&)>& get, float fallback) {
    const GameObject* object = rect.GetGameObject();
    float value = fallback;
    int priority = -1000000;
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->GetComponentAt(i);
        // Casts sideways from Component to an interface it does not derive from, so null just
        // means this component reports no sizes.
        auto* element = dynamic_cast<ILayoutElement*>(c);
        if (element == nullptr || !Live(c)) {
            continue;
        }
        const int p = element->GetLayoutPriority();
        if (p < priority) {
            continue;
        }
        const float v = get(*element);
        // Skipped before the priority is raised, so an element without an opinion doesn't hide
        // lower ones. With preferred widths of 80 at priority 0 and -1 at priority 1, the result
        // is 80; had the second been 50, it would be 50.
        if (v < 0.0f) {
            continue;
        }
        if (p > priority) {
            priority = p;
            value = v;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](ILayoutElement& e) { return e.GetMinWidth(); }, 0.0f)
                     : Property(
                           rect, [](ILayoutElement& e) { return e.GetMinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0 ? Property(
                                            rect, [](ILayoutElement& e) { return e.GetPreferredWidth(); }, 0.0f)
                                      : Property(
                                            rect, [](ILayoutElement& e) { return e.GetPreferredHeight(); }, 0.0f);
    // Keeps preferred from falling below min, which the groups rely on when they interpolate from
    // one to the other.
    return std::max(GetMinSize(rect, axis), preferred);
}

// Elements reporting -1 are passed over and the fallback is 0, so the weight returned is never
// negative.
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](ILayoutElement& e) { return e.GetFlexibleWidth(); }, 0.0f)
                     : Property(
                           rect, [](ILayoutElement& e) { return e.GetFlexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IsIgnored(const RectTransform& rect) {
    const GameObject* object = rect.GetGameObject();
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->GetComponentAt(i);
        // One live ignorer is enough; a disabled one has no say.
        if (auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c);
            ignorer != nullptr && Live(c) && ignorer->IgnoreLayout()) {
            return true;
        }
    }
    return false;
}

// The quoted keys are separate from the member names, so renaming a member leaves its key as it
// was.
FieldList<LayoutElement> LayoutElement::Fields() {
    return FieldList<LayoutElement>("LayoutElement")
        .Add("ignoreLayout", &LayoutElement::ignoreLayout)
        .Add("minWidth", &LayoutElement::minWidth)
        .Add("minHeight", &LayoutElement::minHeight)
        .Add("preferredWidth", &LayoutElement::preferredWidth)
        .Add("preferredHeight", &LayoutElement::preferredHeight)
        .Add("flexibleWidth", &LayoutElement::flexibleWidth)
        .Add("flexibleHeight", &LayoutElement::flexibleHeight)
        .Add("layoutPriority", &LayoutElement::layoutPriority);
}

} // namespace engine
