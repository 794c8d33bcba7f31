/*
 * Resolves group settings on demand by walking from an object up through its ancestors. The three
 * queries share one walk and differ in their visitor: alpha multiplies through the whole chain,
 * while the flags stop at the first false.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldList.h"

#include <cmath>

namespace engine {

namespace {
/// Walks the groups from the object up; the visitor returns false to stop.
template <typename F> void ForEachGroup(const GameObject* object, F&& visit) {
    for (const GameObject* o = object; o != nullptr; o = o->GetParent()) {
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) {
                continue;
            }
            // The visit comes first, so a group that ignores its parents still counts itself
            // before ending the walk: 0.5 below a parent of 0.5 stays 0.5.
            if (!visit(*group) || group->GetIgnoreParentGroups()) {
                return;
            }
        }
    }
}
} // namespace

void CanvasGroup::SetAlpha(float value) {
    // NaN and infinities keep the previous alpha; finite values are clamped, so 1.5 becomes 1.
    alpha = std::isfinite(value) ? Mathf::Clamp01(value) : alpha;
}

float CanvasGroup::AlphaOf(const GameObject* object) {
    float a = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        on = on && g.interactable;
        return on;
    });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        on = on && g.blocksRaycasts;
        return on;
    });
    return on;
}

FieldList<CanvasGroup> CanvasGroup::Fields() {
    return FieldList<CanvasGroup>("CanvasGroup")
        .Add("alpha", &CanvasGroup::alpha)
        .Add("interactable", &CanvasGroup::interactable)
        .Add("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Add("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

} // namespace engine
