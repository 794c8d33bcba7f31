#pragma once
// LayoutElement: sizes given by hand for the layout of the object it sits on, winning over the sizes its graphic
// reports (priority 1). A value of -1 leaves that size to the others; ignoreLayout takes the object out of its
// parent's layout group.

#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class RectTransform;

/// Hand-set layout sizes.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool IgnoreLayout() const override { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { SetLayoutSetting(*this, ignoreLayout, value); }
    float GetMinWidth() override { return minWidth; }
    void SetMinWidth(float value) { SetLayoutSetting(*this, minWidth, value); }
    float GetMinHeight() override { return minHeight; }
    void SetMinHeight(float value) { SetLayoutSetting(*this, minHeight, value); }
    float GetPreferredWidth() override { return preferredWidth; }
    void SetPreferredWidth(float value) { SetLayoutSetting(*this, preferredWidth, value); }
    float GetPreferredHeight() override { return preferredHeight; }
    void SetPreferredHeight(float value) { SetLayoutSetting(*this, preferredHeight, value); }
    float GetFlexibleWidth() override { return flexibleWidth; }
    void SetFlexibleWidth(float value) { SetLayoutSetting(*this, flexibleWidth, value); }
    float GetFlexibleHeight() override { return flexibleHeight; }
    void SetFlexibleHeight(float value) { SetLayoutSetting(*this, flexibleHeight, value); }
    int GetLayoutPriority() override { return layoutPriority; }
    void SetLayoutPriority(int value) { SetLayoutSetting(*this, layoutPriority, value); }

    static FieldList<LayoutElement> Fields();

private:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    int layoutPriority = 1;
};

/// Sizes of a rect as its layout elements report them.
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
inline float GetMinWidth(const RectTransform& rect) {
    return GetMinSize(rect, 0);
}
inline float GetPreferredWidth(const RectTransform& rect) {
    return GetPreferredSize(rect, 0);
}
inline float GetMinHeight(const RectTransform& rect) {
    return GetMinSize(rect, 1);
}
inline float GetPreferredHeight(const RectTransform& rect) {
    return GetPreferredSize(rect, 1);
}
/// True when a live ILayoutIgnorer on the object says so.
bool IsIgnored(const RectTransform& rect);
} // namespace LayoutUtility

} // namespace engine
