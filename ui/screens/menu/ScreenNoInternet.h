#pragma once

#include "ui/screens/menu/MenuWindow.h"

#include <functional>
#include <string>

namespace Vexa {

/// A message that the arena needs a connection; continue closes it.
class ScreenNoInternet : public MenuWindow {
public:
    std::function<void()> OnContinue;
    UIButton* buttonContinue = nullptr;

    void Init() override;
    void SetActions(std::function<void()> onContinue) { OnContinue = std::move(onContinue); }
    static engine::FieldList<ScreenNoInternet> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonContinue_OnClick();
};

} // namespace Vexa
