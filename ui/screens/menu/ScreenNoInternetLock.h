#pragma once

#include "ui/screens/menu/MenuWindow.h"

#include <functional>
#include <string>

namespace Vexa {

/// A window without controls that blocks the screen while a connection is missing.
class ScreenNoInternetLock : public MenuWindow {
public:
    void Init() override;
    static engine::FieldList<ScreenNoInternetLock> Fields();

private:
    /// The default layout, built when the template gives the window nothing but its panel.
    void BuildContent();
};

} // namespace Vexa
