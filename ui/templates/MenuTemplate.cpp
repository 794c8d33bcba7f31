/*
 * Builds the menu's object tree in code and stores each finished part in the UI root's fields,
 * which is how the rest of the program reaches it. BuildMenu makes controls with their content,
 * set to a first look that holds until the menu supplies real data. BuildMenuScreens makes hidden
 * shells through AddElement and AddWindow, which take the component type from the field passed in,
 * so that screen's header has to be included here.
 */
#include "ui/templates/MenuTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/LevelsGroupDisplay.h"
#include "ui/screens/menu/ScreenCollections.h"
#include "ui/screens/menu/ScreenEnvironmentTry.h"
#include "ui/screens/menu/ScreenGarageHelp.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenNoInternet.h"
#include "ui/screens/menu/ScreenNoInternetLock.h"
#include "ui/screens/menu/ScreenNoTickets.h"
#include "ui/screens/menu/ScreenOEConsent.h"
#include "ui/screens/menu/ScreenOEReward.h"
#include "ui/screens/menu/ScreenPickGame.h"
#include "ui/screens/menu/ScreenRVTicketOffer.h"
#include "ui/screens/menu/ScreenRaceLevelOffer.h"
#include "ui/screens/menu/ScreenRateUs.h"
#include "ui/screens/menu/ScreenSettings.h"
#include "ui/screens/menu/ScreenShop.h"
#include "ui/screens/menu/ScreenStartRaces.h"
#include "ui/screens/menu/ScreenTimedChest.h"
#include "ui/screens/menu/ScreenWOF.h"
#include "ui/SmallUIComponents.h"
#include "ui/UI.h"
#include "ui/UIButtonStart.h"
#include "ui/UIKit.h"
#include "ui/UIStyle.h"
#include "ui/templates/ScreenSlots.h"

#include <string>

namespace Vexa::UITemplates {

namespace Kit = UIKit;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using UIKit::Hex;

void BuildMenu(UI& ui, GameObject* menu) {
    {
        auto* start = Kit::Button<UIButtonStart>(menu, "ButtonStart", {0.5f, 0}, {0, 380}, {620, 170}, UIStyle::GREEN);
        // The label hangs on the button's moveTarget rather than on the button object, so it goes
        // along with whatever moves that target. The rewarded-coins button below does the same
        // with its icon and amount.
        Kit::Label(start->moveTarget->GetGameObject(), "Label", "PLAY", 84, Color::White(), {0, 0}, {600, 150},
                   {.outline = true});
        // The menu's ball rests with its lowest point about 0.22 of the screen's height above the bottom: the
        // button's top stays at least 20 units under it.
        auto* clearance = start->GetGameObject()->AddComponent<HeightFractionPosition>();
        clearance->fraction = 0.21f;
        // Half the button's 170 height plus the 20 units of gap: 85 + 20 = 105. At a height of
        // 1920, 0.21 * 1920 - 105 puts the centre at 298 and the top at 383, under the ball's 422.
        // Changing the button's height means changing this too.
        clearance->offset = -105.0f;
        // The same 380 the button is created with, so keep the two equal. The fraction and offset
        // reach it at a height of about 2310.
        clearance->maxY = 380.0f;
        ui.buttonStart = start;

        // Hangs from the top: the menu moves it between two heights by the RV-ticket switch.
        GameObject* group = Kit::Rect(menu, "LevelsGroupDisplay", {0.5f, 1}, {0, -227}, {640, 140});
        auto* display = group->AddComponent<LevelsGroupDisplay>();
        // Spans 70 to 150 above the group's centre, so it starts where the 140-high group ends and
        // clears the discs, which reach only 60.
        display->label =
            Kit::Label(group, "Caption", "LEVEL 1", 60, Color::White(), {0, 110}, {640, 80}, {.outline = true});
        // The slot centres fall at -225, -75, 75 and 225, symmetrical about the group, with 30
        // units between the 120-wide discs.
        for (int i = 0; i < 4; ++i) {
            GameObject* slot =
                Kit::Rect(group, "Level" + std::to_string(i), {0.5f, 0.5f}, {-225.0f + 150.0f * i, 0}, {120, 120});
            auto* level = slot->AddComponent<LevelsGroupLevel>();
            GameObject* container = Kit::Rect(slot, "Container", {0.5f, 0.5f}, {0, 0}, {120, 120});
            // All the slot's visuals are children of the container, so a change to it carries them
            // together while the slot keeps its place in the row.
            level->bgContainer = RectTransform::Of(container);
            level->bgDone =
                Kit::Image(Kit::Stretch(container, "Done"), UIStyle::SPRITE_ROUND, Hex(UIStyle::GREEN), Kit::WHOLE);
            level->bgCurrent =
                Kit::Image(Kit::Stretch(container, "Current"), UIStyle::SPRITE_ROUND, Hex(UIStyle::ORANGE), Kit::WHOLE);
            // A dark disc, as the counters' backgrounds: the white number and outline read over bright worlds
            // (the winter one is nearly white) as well as dark ones.
            level->bgNext =
                Kit::Image(Kit::Stretch(container, "Next"), UIStyle::SPRITE_ROUND, Hex("1E2A4A99"), Kit::WHOLE);
            level->bgCoin = Kit::Image(Kit::Stretch(container, "Coin"), UIStyle::ICON_COIN, Color::White(), Kit::WHOLE);
            // The check and the number are created after the four backgrounds so that they are
            // layered over them.
            level->iconCheck = Kit::Image(Kit::Rect(container, "Check", {0.5f, 0.5f}, {0, 0}, {70, 70}),
                                          UIStyle::ICON_CHECK, Color::White(), Kit::WHOLE);
            level->labelNumber = Kit::Label(container, "Number", std::to_string(i + 1), 52, Color::White(), {0, 0},
                                            {120, 80}, {.outline = true});
            // Placed as the first group with level 1 current, until the menu sets the level.
            for (engine::Image* bg : {level->bgDone, level->bgNext, level->bgCoin, level->iconCheck}) {
                // bgCurrent is left out of this list, so after the loop a slot shows just the
                // current disc and its number, which is already right for slot 0.
                bg->GetGameObject()->SetActive(false);
            }
            // The other slots trade the current disc for another: slots 1 and 2 get the next disc,
            // slot 3 the coin. The number stays on in all four.
            if (i > 0) {
                level->bgCurrent->GetGameObject()->SetActive(false);
                (i == 3 ? level->bgCoin : level->bgNext)->GetGameObject()->SetActive(true);
            }
            display->levels[static_cast<size_t>(i)] = level;
        }
        ui.levelsGroupDisplay = display;

        auto* rewarded =
            Kit::Button<UIButton>(menu, "ButtonRewardedCoins", {1, 0.5f}, {-120, -60}, {200, 200}, UIStyle::ORANGE);
        GameObject* rc = rewarded->moveTarget->GetGameObject();
        Kit::Image(Kit::Rect(rc, "Icon", {0.5f, 0.5f}, {0, 25}, {100, 100}), UIStyle::ICON_COIN, Color::White(),
                   Kit::WHOLE);
        ui.buttonRewardedCoins = rewarded;
        // The amount has its own field, so it can be rewritten without searching the button's
        // children.
        ui.buttonRewardedCoinsLabel =
            Kit::Label(rc, "Label", "+100", 40, Color::White(), {0, -55}, {200, 50}, {.outline = true});

        ui.buttonDebug =
            Kit::Button<UIButton>(menu, "ButtonDebug", {0, 0}, {60, 60}, {80, 80}, "00000033", UIStyle::SPRITE_ROUND);
        ui.buttonDebug->GetGameObject()->SetActive(false);
    }
}

void BuildMenuScreens(UI& ui, GameObject* menu, GameObject* screens) {
    AddElement(ui.screenHome, menu, "ScreenHome");
    AddElement(ui.screenWorlds, menu, "ScreenWorlds");
    AddElement(ui.screenGarage, menu, "ScreenGarage");
    AddElement(ui.screenBallsCollection, menu, "ScreenBallsCollection");
    AddElement(ui.screenBallsProgression, menu, "ScreenBallsProgression");
    // The window type is only stored on the window: WindowShell builds the same 860 x 900 panel
    // for a Screen as for a Dialog, the default.
    AddWindow(ui.screenShop, screens, "ScreenShop", "SHOP", WindowType::Screen);
    AddWindow(ui.screenSettings, screens, "ScreenSettings", "SETTINGS");
    AddWindow(ui.screenWOF, screens, "ScreenWOF", "LUCKY WHEEL", WindowType::Screen);
    AddWindow(ui.screenStartRaces, screens, "ScreenStartRaces", "RACES", WindowType::Screen);
    AddWindow(ui.screenNoTickets, screens, "ScreenNoTickets", "NO TICKETS");
    AddWindow(ui.screenRVTicketOffer, screens, "ScreenRVTicketOffer", "FREE TICKET");
    AddWindow(ui.screenRaceLevelOffer, screens, "ScreenRaceLevelOffer", "RACE LEVEL");
    AddWindow(ui.screenRateUs, screens, "ScreenRateUs", "RATE US");
    AddWindow(ui.screenEnvironmentTry, screens, "ScreenEnvironmentTry", "NEW WORLD");
    AddWindow(ui.screenGarageHelp, screens, "ScreenGarageHelp", "GARAGE", WindowType::Info, false, true);
    // The garage help is a hint beside the balls button, not a window of the stack: no underlay takes the touches
    // meant for PLAY or the other home buttons, which hide it themselves.
    ui.screenGarageHelp->registeredWindow = false;
    // These two assignments have to follow AddWindow, which sets registeredWindow to true and
    // fills this field from its last argument.
    ui.screenGarageHelp->closeWithClickOutside = false;
    AddWindow(ui.screenTimedChest, screens, "ScreenTimedChest", "CHEST");
    AddWindow(ui.screenPickGame, screens, "ScreenPickGame", "PICK A GAME", WindowType::Screen);
    // With withClose false no close button is built and closeButton is not assigned, so this
    // window, like the reward one below, depends on its own content or other code to be dismissed.
    AddWindow(ui.screenOEConsent, screens, "ScreenOEConsent", "OFFLINE EARNINGS", WindowType::Dialog, false);
    AddWindow(ui.screenOEReward, screens, "ScreenOEReward", "WELCOME BACK", WindowType::Dialog, false);
    AddWindow(ui.screenNoInternet, screens, "ScreenNoInternet", "NO INTERNET");
    // Shares its title with the window above but is a Screen without a close button, where that
    // one is a Dialog the player can close.
    AddWindow(ui.screenNoInternetLock, screens, "ScreenNoInternetLock", "NO INTERNET", WindowType::Screen, false);
}

} // namespace Vexa::UITemplates
