#pragma once

#include "ui/screens/menu/MenuWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Vexa {

/// The help bubble that invites the player to change the ball; one page shows at a time.
class ScreenGarageHelp : public MenuWindow {
public:
    std::vector<engine::GameObject*> helpScreens;
    engine::Text* labelLetsChangeTheBall = nullptr;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    /// Activates page index and deactivates the others (all for an index outside).
    void ShowScreen(int index);
    static engine::FieldList<ScreenGarageHelp> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
};

} // namespace Vexa
