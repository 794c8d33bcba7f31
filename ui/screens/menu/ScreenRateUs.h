#pragma once

#include "ui/screens/menu/MenuWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Text;
} // namespace engine

namespace Vexa {

class UIButtonToggle;

/// Rate us: a row of star toggles, submit and close report the stars.
class ScreenRateUs : public MenuWindow {
public:
    std::function<void(int)> OnSubmit;
    UIButton* buttonClose = nullptr;
    UIButton* buttonSubmit = nullptr;
    std::vector<UIButtonToggle*> buttonStars;
    engine::Text* labelTitle = nullptr;
    engine::Text* labelDescription = nullptr;
    engine::Text* labelThankYou = nullptr;
    engine::Text* labelContinue = nullptr;
    int ratedStars = 0;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void SetActions(std::function<void(int)> onSubmit) { OnSubmit = std::move(onSubmit); }
    void SetRatedStars(int count);
    /// A star toggle was tapped (star counted from 1).
    void OnButtonStar(int star);
    static engine::FieldList<ScreenRateUs> Fields();

protected:
    void ForgetLayout() override;

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void Submit();
};

} // namespace Vexa
