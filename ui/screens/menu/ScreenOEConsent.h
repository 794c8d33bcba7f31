#pragma once

#include "ui/screens/menu/MenuWindow.h"

#include <functional>
#include <string>

namespace engine {
class Text;
} // namespace engine

namespace Vexa {

/// Asks once whether the player wants to earn coins while not playing.
class ScreenOEConsent : public MenuWindow {
public:
    std::function<void()> OnContinue;
    UIButton* buttonContinue = nullptr;
    engine::Text* labelTitle = nullptr;
    engine::Text* labelContinue = nullptr;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void SetActions(std::function<void()> onContinue) { OnContinue = std::move(onContinue); }
    static engine::FieldList<ScreenOEConsent> Fields();

protected:
    void ForgetLayout() override;

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonContinue_OnClick() { Invoke(OnContinue); }
};

} // namespace Vexa
