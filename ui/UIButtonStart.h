#pragma once
// UIButtonStart: the touch-to-start element of the menu: a full-width button whose one action the run sets; a
// click calls the action only when one is set.

#include "ui/UIButton.h"

#include <functional>

namespace Vexa {

/// The menu's touch-to-start button.
class UIButtonStart : public UIButton {
public:
    /// What a click starts; empty when no owner holds the button.
    std::function<void()> action;

    void Init() override;
    static engine::FieldList<UIButtonStart> Fields();

private:
    void OnClick();
};

} // namespace Vexa
