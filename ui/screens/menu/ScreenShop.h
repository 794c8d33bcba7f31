#pragma once

#include "ui/screens/menu/MenuWindow.h"

#include <functional>
#include <string>

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine

namespace Vexa {

/// The shop: one RV ticket for a rewarded ad, coins for an RV ticket (or an ad).
class ScreenShop : public MenuWindow {
public:
    std::function<void()> OnExit, OnRewardedAdTicket, OnUseTicket;
    /// The scrolling body of the window and its content rectangle.
    engine::ScrollRect* scrollRect = nullptr;
    engine::RectTransform* scrollRectContent = nullptr;
    UIButton* buttonExit = nullptr;
    UIButton* buttonRewardedAdTicket = nullptr;
    UIButton* buttonUseTicket = nullptr;
    engine::Text* buttonUseTicketLabel = nullptr;

    void Init() override;
    void SetActions(std::function<void()> onExit, std::function<void()> onRewardedAdTicket,
                    std::function<void()> onUseTicket);
    /// "Use a SKIP'IT for " and the formatted amount.
    void SetUseTicketCoinsDetails(int amount);
    static engine::FieldList<ScreenShop> Fields();

private:
    /// The default layout, built when the template gives none.
    void BuildContent();
    void ButtonExit_OnClick() { Invoke(OnExit); }
    void ButtonRewardedAdTicket_OnClick() { Invoke(OnRewardedAdTicket); }
    void ButtonUseTicket_OnClick() { Invoke(OnUseTicket); }
};

} // namespace Vexa
