/*
 * Runs the shop window, which offers a ticket for a video and coins for a ticket, and reports
 * presses without granting anything itself. Init builds the default layout if no template supplied
 * one, then binds the three buttons to private handlers that invoke the callbacks stored by
 * SetActions. The coin amount in the trade button's caption is filled in separately, once the
 * label exists.
 */
#include "ui/screens/menu/ScreenShop.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UI.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"
#include "ui/screens/menu/MenuScreenUtil.h"

#include <string>

namespace Vexa {

namespace {
namespace Kit = UIKit;
} // namespace

using engine::GameObject;
using MenuScreenUtil::SetText;

void ScreenShop::BuildContent() {
    GameObject* root = GetGameObject();
    buttonExit = closeButton; // the shop's exit is its close button: the owner puts the home screen back

    GameObject* view = Kit::Rect(root, "ScrollView", {0.5f, 0.5f}, {0, -75}, {800, 690});
    Kit::Image(view, nullptr, engine::Color::White())->SetRaycastTarget(true); // drags anywhere in the view
    // The white image gives the mask its shape and catches the drags; it is not drawn itself.
    view->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    GameObject* content = Kit::Rect(view, "Content", {0.5f, 1.0f}, {0, 0}, {800, 690});
    scrollRectContent = engine::RectTransform::Of(content);
    // Anchor and pivot both sit on the top edge, so position 0 lines the content's top up with the
    // view's top.
    scrollRectContent->SetPivot({0.5f, 1.0f});
    scrollRect = view->AddComponent<engine::ScrollRect>();
    scrollRect->SetContent(scrollRectContent);
    scrollRect->SetHorizontal(false);
    scrollRect->SetMovementType(engine::ScrollRect::MovementType::Elastic);

    // Two offer cards, top to bottom; the content's top is y 0.
    const auto card = [&](const std::string& name, float y, const char* picture, const std::string& title,
                          const std::string& text) {
        GameObject* go = Kit::Rect(content, name, {0.5f, 1.0f}, {0, y}, {780, 330});
        Kit::Image(go, UIStyle::SPRITE_PANEL, engine::Color::White());
        Showcase(go, picture, {-275, 75}, 124);
        Kit::Label(go, "Title", title, 50, Ink(), {95, 90}, {540, 70});
        Kit::Label(go, "Text", text, 32, Ink(), {95, 25}, {540, 60});
        return go;
    };
    // With centred cards 330 high, this one spans y -5 to -335 and the next -350 to -680, which
    // just fits the content's 690. A third card needs a taller content rectangle.
    GameObject* ticket =
        card("OfferRVTicket", -170, UIStyle::ICON_RVTICKET, "FREE SKIP'IT", "Watch a video to get one");
    buttonRewardedAdTicket = IconCaptionButton(ticket, "ButtonRewardedAdTicket", {0, -95}, {700, 110}, REWARDED,
                                               ICON_AD_VIDEO, "WATCH", nullptr, 48);
    GameObject* coins = card("OfferCoins", -515, UIStyle::ICON_COIN, "COINS", "Trade a SKIP'IT for coins");
    // The 0 stands until SetUseTicketCoinsDetails writes the real amount, which is why this label
    // is kept and the other button's is not.
    buttonUseTicket = IconCaptionButton(coins, "ButtonUseTicket", {0, -95}, {700, 110}, UIStyle::ORANGE,
                                        UIStyle::ICON_RVTICKET, "Use a SKIP'IT for 0", &buttonUseTicketLabel, 40);
}

void ScreenShop::Init() {
    // One of these fields set by a template is enough to skip the build; whatever else that
    // template leaves out stays null.
    if (buttonExit == nullptr && buttonRewardedAdTicket == nullptr && buttonUseTicket == nullptr &&
        scrollRect == nullptr) {
        BuildContent();
    }
    Bind(buttonExit, this, &ScreenShop::ButtonExit_OnClick);
    Bind(buttonRewardedAdTicket, this, &ScreenShop::ButtonRewardedAdTicket_OnClick);
    Bind(buttonUseTicket, this, &ScreenShop::ButtonUseTicket_OnClick);
    UIWindow::Init();
}

void ScreenShop::SetActions(std::function<void()> onExit, std::function<void()> onRewardedAdTicket,
                            std::function<void()> onUseTicket) {
    // The click handlers read these members at press time, so the callbacks can be set before or
    // after Init, and a later call replaces all three.
    OnExit = std::move(onExit);
    OnRewardedAdTicket = std::move(onRewardedAdTicket);
    OnUseTicket = std::move(onUseTicket);
}

// In the default layout this has to follow Init, because the label does not exist before then.
void ScreenShop::SetUseTicketCoinsDetails(int amount) {
    SetText(buttonUseTicketLabel, "Use a SKIP'IT for " + UI::FormatHighAmount(amount));
}

engine::FieldList<ScreenShop> ScreenShop::Fields() {
    return engine::FieldList<ScreenShop>("ScreenShop")
        .Base<UIWindow>()
        .Add("scrollRect", &ScreenShop::scrollRect)
        .Add("scrollRectContent", &ScreenShop::scrollRectContent)
        .Add("buttonExit", &ScreenShop::buttonExit)
        .Add("buttonRewardedAdTicket", &ScreenShop::buttonRewardedAdTicket)
        .Add("buttonUseTicket", &ScreenShop::buttonUseTicket)
        .Add("buttonUseTicketLabel", &ScreenShop::buttonUseTicketLabel);
}

} // namespace Vexa
