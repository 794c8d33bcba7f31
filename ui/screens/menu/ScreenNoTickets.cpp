/*
 * Offers a rewarded race or a way back, with the way back held off for a moment. Init builds or
 * adopts the layout and binds both buttons; each Show then hides the back button and starts a
 * timer that reveals it. The timer belongs to the window, and Hide cancels it. Both clicks only
 * run the owner's callbacks, so closing is left to the owner.
 */
#include "ui/screens/menu/ScreenNoTickets.h"

#include "core/GameConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/CoinsDisplay.h"
#include "ui/UIStyle.h"
#include "ui/screens/menu/MenuScreenUtil.h"

#include <string>

namespace Vexa {

using engine::GameObject;
using MenuScreenUtil::ShowItem;

void ScreenNoTickets::BuildContent() {
    GameObject* root = GetGameObject();
    DropCloseButton(*this); // back comes in late on purpose; a close button would skip the wait
    Showcase(root, UIStyle::ICON_RACETICKET, {0, 165}, 200);
    ticketsDisplay = TicketsPill(root, "Tickets", {0, 10}, {260, 90}, "3B2A5C1F", Ink(), 48);
    noTicketsLabel =
        Body(root, "Label", "You need " + std::to_string(RACE_TICKETS) + " tickets to race.\nRace now with a SKIP'IT!",
             36, {0, -95}, {760, 110});
    buttonRace = IconCaptionButton(root, "ButtonRace", {0, -235}, {500, 130}, REWARDED, UIStyle::ICON_RVTICKET, "RACE",
                                   &buttonRaceLabel);
    buttonBack = TextButton(root, "ButtonBack", {0, -375}, "BACK", &buttonBackLabel);
}

void ScreenNoTickets::Init() {
    // A single field set by the template is enough to skip the default layout, and the other
    // fields then stay null.
    if (buttonRace == nullptr && buttonBack == nullptr && ticketsDisplay == nullptr && noTicketsLabel == nullptr) {
        BuildContent();
    }
    Bind(buttonRace, this, &ScreenNoTickets::ButtonRace_OnClick);
    Bind(buttonBack, this, &ScreenNoTickets::ButtonBack_OnClick);
    UIWindow::Init();
}

void ScreenNoTickets::Show(bool instant) {
    UIWindow::Show(instant);
    // Runs on every Show, because an earlier opening may have left the button visible.
    ShowItem(buttonBack, false, true);
    // Without this, a second Show within the delay would leave the first timer running, and the
    // button would come too early.
    tweenShowBack.Kill();
    tweenShowBack = engine::Tweens::DelayedCall(
        GameConfig::NOTHANKSDELAY, [this] { ShowButtonBack(); }, true);
}

void ScreenNoTickets::Hide(bool instant) {
    // Stopped first, so the timer can't reveal the button on a window that is closing.
    tweenShowBack.Kill();
    UIWindow::Hide(instant);
}

void ScreenNoTickets::SetActions(std::function<void()> onRace, std::function<void()> onBack) {
    OnRace = std::move(onRace);
    OnBack = std::move(onBack);
}

void ScreenNoTickets::ShowButtonBack() {
    ShowItem(buttonBack, true, false);
}

engine::FieldList<ScreenNoTickets> ScreenNoTickets::Fields() {
    return engine::FieldList<ScreenNoTickets>("ScreenNoTickets")
        .Base<UIWindow>()
        .Add("noTicketsLabel", &ScreenNoTickets::noTicketsLabel)
        .Add("ticketsDisplay", &ScreenNoTickets::ticketsDisplay)
        .Add("buttonRace", &ScreenNoTickets::buttonRace)
        .Add("buttonBack", &ScreenNoTickets::buttonBack)
        .Add("buttonRaceLabel", &ScreenNoTickets::buttonRaceLabel)
        .Add("buttonBackLabel", &ScreenNoTickets::buttonBackLabel);
}

} // namespace Vexa
