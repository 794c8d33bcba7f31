#pragma once

#include "ui/screens/menu/MenuWindow.h"

#include <functional>
#include <string>

namespace engine {
class Text;
} // namespace engine

namespace Vexa {

/// The offer of one RV ticket for a rewarded ad.
class ScreenRVTicketOffer : public MenuWindow {
public:
    std::function<void()> OnClaim, OnExit;
    engine::Text* title = nullptr;
    engine::Text* buttonClaimLabel = nullptr;
    engine::Text* buttonExitLabel = nullptr;
    UIButton* buttonClaim = nullptr;
    UIButton* buttonExit = nullptr;

    void Init() override;
    void SetActions(std::function<void()> onExit, std::function<void()> onClaim);
    static engine::FieldList<ScreenRVTicketOffer> Fields();

protected:
    void ForgetLayout() override;

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonClaim_OnClick() { Invoke(OnClaim); }
    void ButtonExit_OnClick() { Invoke(OnExit); }
};

} // namespace Vexa
