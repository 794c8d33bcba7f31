/*
 * Creates the career windows one after another on the same parent and stores each in its slot of
 * the UI object, with its object name and title. Only the gifts window gets further work here, and
 * that work relies on its slot having been filled just before.
 */
#include "ui/templates/CareerTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/career/ScreenGateOffers.h"
#include "ui/screens/career/ScreenGiftProgress.h"
#include "ui/screens/career/ScreenGifts.h"
#include "ui/screens/career/ScreenNoSpheres.h"
#include "ui/screens/career/ScreenPause.h"
#include "ui/screens/career/ScreenRevive.h"
#include "ui/screens/races/ScreenFinishRaces.h"
#include "ui/UI.h"
#include "ui/UIKit.h"
#include "ui/templates/ScreenSlots.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenFinishModes.h"

namespace Vexa::UITemplates {

using engine::RectTransform;

void BuildCareerScreens(UI& ui, engine::GameObject* screens) {
    AddWindow(ui.screenFinishNormal, screens, "ScreenFinishNormal", "LEVEL COMPLETED!", WindowType::Screen, false);
    AddWindow(ui.screenFinishBonus, screens, "ScreenFinishBonus", "BONUS LEVEL", WindowType::Screen, false);
    AddWindow(ui.screenFinishSBL, screens, "ScreenFinishSBL", "SUPER BONUS LEVEL", WindowType::Screen, false);
    AddWindow(ui.screenFinishChallengeLevel, screens, "ScreenFinishChallengeLevel", "CHALLENGE", WindowType::Screen,
              false);
    AddWindow(ui.screenFinishRaceLevel, screens, "ScreenFinishRaceLevel", "RACE FINISHED!", WindowType::Screen, false);
    // Shares its title with the banana run's window below; only the slot and the object name tell
    // the two apart.
    AddWindow(ui.screenFinishPortalRunLevel, screens, "ScreenFinishPortalRunLevel", "RUN FINISHED!", WindowType::Screen,
              false);
    AddWindow(ui.screenFinishBananaLevel, screens, "ScreenFinishBananaLevel", "RUN FINISHED!", WindowType::Screen,
              false);
    AddWindow(ui.screenFinishRaces, screens, "ScreenFinishRaces", "RACE FINISHED!", WindowType::Screen, false);
    AddWindow(ui.screenGifts, screens, "ScreenGifts", "BEST PRIZE", WindowType::Screen, false);
    // Taller than the other windows: the best prize, three rows of chests and two buttons under them.
    RectTransform::Of(ui.screenGifts->GetGameObject())->SetSizeDelta({860, 1000});
    // Placed 295 units above the window's centre. With a height of 1000 the top edge is at 500, so
    // the 120-unit square spans 235 to 355 and leaves room above it for the title.
    ui.screenGifts->rewardSphere = RectTransform::Of(
        UIKit::Rect(ui.screenGifts->GetGameObject(), "RewardSphere", {0.5f, 0.5f}, {0, 295}, {120, 120}));
    AddWindow(ui.screenGiftProgress, screens, "ScreenGiftProgress", "GIFT", WindowType::Dialog, false);
    // This window and the three level offers below leave out the type and the last flag, so they
    // take the defaults declared with AddWindow; changing those defaults changes these four.
    AddWindow(ui.screenPause, screens, "ScreenPause", "PAUSE");
    AddWindow(ui.screenNoSpheres, screens, "ScreenNoSpheres", "NO BALLS!", WindowType::Dialog, false);
    AddWindow(ui.screenRevive, screens, "ScreenRevive", "CONTINUE?", WindowType::Dialog, false);
    AddWindow(ui.screenChallengeLevel, screens, "ScreenChallengeLevel", "CHALLENGE");
    AddWindow(ui.screenRaceLevel, screens, "ScreenRaceLevel", "RACE LEVEL");
    AddWindow(ui.screenSBL, screens, "ScreenSBL", "SUPER BONUS LEVEL");
}

} // namespace Vexa::UITemplates
