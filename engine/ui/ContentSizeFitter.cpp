/*
 * Turns each axis's fit mode into a size taken from LayoutUtility and writes it to the object's
 * own RectTransform, one axis per layout call.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = GetGameObject()->GetComponent<RectTransform>();
    // Unconstrained leaves the axis as it is, and an object without a RectTransform has nothing to
    // size.
    if (mode == FitMode::Unconstrained || rt == nullptr) {
        return;
    }
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

FieldList<ContentSizeFitter> ContentSizeFitter::Fields() {
    return FieldList<ContentSizeFitter>("ContentSizeFitter")
        .Add("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Add("verticalFit", &ContentSizeFitter::verticalFit);
}

} // namespace engine
