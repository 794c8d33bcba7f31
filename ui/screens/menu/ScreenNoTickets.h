#pragma once

#include "engine/tween/Tween.h"
#include "ui/screens/menu/MenuWindow.h"

#include <functional>
#include <string>

namespace engine {
class Text;
} // namespace engine

namespace Vexa {

class TicketsDisplay;

/// Offered over the lobby when the race tickets fall short.
class ScreenNoTickets : public MenuWindow {
public:
    std::function<void()> OnRace, OnBack;
    engine::Text* noTicketsLabel = nullptr;
    TicketsDisplay* ticketsDisplay = nullptr;
    UIButton* buttonRace = nullptr;
    UIButton* buttonBack = nullptr;
    engine::Text* buttonRaceLabel = nullptr;
    engine::Text* buttonBackLabel = nullptr;

    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    void SetActions(std::function<void()> onRace, std::function<void()> onBack);
    void ShowButtonBack();
    static engine::FieldList<ScreenNoTickets> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonRace_OnClick() { Invoke(OnRace); }
    void ButtonBack_OnClick() { Invoke(OnBack); }
    engine::Tween tweenShowBack;
};

} // namespace Vexa
