#pragma once
// ContentSizeFitter: sizes its own rect to the minimum or preferred size its layout elements report (a text's
// preferred size, a layout group's total), along each axis it is asked to.

#include "engine/scene/Behaviour.h"
#include "engine/serial/FieldListFwd.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

/// Sizes a rect to its content.
class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode GetHorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode mode) { SetLayoutSetting(*this, horizontalFit, mode); }
    FitMode GetVerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode mode) { SetLayoutSetting(*this, verticalFit, mode); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsSelf() const override { return true; }

    static FieldList<ContentSizeFitter> Fields();

private:
    void Fit(int axis);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

} // namespace engine
