#pragma once

#include "ui/screens/menu/MenuWindow.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Vexa {

/// The offer to try a world for a rewarded ad.
class ScreenEnvironmentTry : public MenuWindow {
public:
    std::function<void()> OnTry, OnExit;
    engine::Text* title = nullptr;
    engine::Text* buttonTryLabel = nullptr;
    engine::Text* buttonExitLabel = nullptr;
    UIButton* buttonTry = nullptr;
    UIButton* buttonExit = nullptr;
    /// The offered world, numbered from 1.
    int environment = 0;
    engine::Image* preview = nullptr;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void SetEnvironment(int environment);
    void SetActions(std::function<void()> onExit, std::function<void()> onTry);
    static engine::FieldList<ScreenEnvironmentTry> Fields();

protected:
    void ForgetLayout() override;

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonTry_OnClick() { Invoke(OnTry); }
    void ButtonExit_OnClick() { Invoke(OnExit); }
};

} // namespace Vexa
