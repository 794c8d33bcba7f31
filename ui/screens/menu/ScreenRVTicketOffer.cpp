/*
 * Offers a free ticket for watching a video and hands each click to a stored callback. Init has
 * the default layout built if neither button is set, binds both buttons and ends with the base
 * initialisation. ForgetLayout clears the button pointers, so that Init's test for missing buttons
 * holds again.
 */
#include "ui/screens/menu/ScreenRVTicketOffer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/serial/FieldList.h"
#include "ui/UIStyle.h"

namespace Vexa {

using engine::GameObject;

void ScreenRVTicketOffer::BuildContent() {
    GameObject* root = GetGameObject();
    DropCloseButton(*this);
    title = HeaderTitle(root);
    const Offer offer = BuildOffer(root, UIStyle::ICON_RVTICKET, "Watch a short video\nand get a free SKIP'IT!",
                                   ICON_AD_VIDEO, "CLAIM");
    buttonClaim = offer.claim;
    buttonClaimLabel = offer.claimLabel;
    buttonExit = offer.exit;
    buttonExitLabel = offer.exitLabel;
}

void ScreenRVTicketOffer::Init() {
    // Offered now and then: its picture and buttons go while it is shut.
    BuildDefaultLayout(buttonClaim == nullptr && buttonExit == nullptr, true, [this] { BuildContent(); });
    Bind(buttonExit, this, &ScreenRVTicketOffer::ButtonExit_OnClick);
    Bind(buttonClaim, this, &ScreenRVTicketOffer::ButtonClaim_OnClick);
    UIWindow::Init();
}

// The exit action comes first here, though OnClaim is declared first. Both have the same type, so
// swapped arguments would still compile.
void ScreenRVTicketOffer::SetActions(std::function<void()> onExit, std::function<void()> onClaim) {
    OnExit = std::move(onExit);
    OnClaim = std::move(onClaim);
}

// Both buttons must become null, as Init takes either one being set to mean that a layout exists.
// title keeps its value until BuildContent assigns it again.
void ScreenRVTicketOffer::ForgetLayout() {
    buttonClaim = buttonExit = nullptr;
    buttonClaimLabel = buttonExitLabel = nullptr;
}

engine::FieldList<ScreenRVTicketOffer> ScreenRVTicketOffer::Fields() {
    return engine::FieldList<ScreenRVTicketOffer>("ScreenRVTicketOffer")
        .Base<UIWindow>()
        .Add("title", &ScreenRVTicketOffer::title)
        .Add("buttonClaimLabel", &ScreenRVTicketOffer::buttonClaimLabel)
        .Add("buttonExitLabel", &ScreenRVTicketOffer::buttonExitLabel)
        .Add("buttonClaim", &ScreenRVTicketOffer::buttonClaim)
        .Add("buttonExit", &ScreenRVTicketOffer::buttonExit);
}

} // namespace Vexa
