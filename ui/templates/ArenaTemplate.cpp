/*
 * Fills the interface's four arena slots: the first three through the shared slot helpers, the
 * help by stretching an object over the screens layer and adding its component directly.
 */
#include "ui/templates/ArenaTemplate.h"

#include "engine/scene/GameObject.h"
#include "ui/ScreenGameplayHelp.h"
#include "ui/screens/arena/ArenaScreens.h"
#include "ui/UI.h"
#include "ui/UIKit.h"
#include "ui/templates/ScreenSlots.h"

namespace Vexa::UITemplates {

void BuildArenaScreens(UI& ui, engine::GameObject* menu, engine::GameObject* screens) {
    AddElement(ui.screenPVPIngame, menu, "ScreenPVPIngame");
    AddWindow(ui.screenPVPStart, screens, "ScreenPVPStart", "GOAL BALL", WindowType::Screen, false);
    AddWindow(ui.screenFinishPVP, screens, "ScreenFinishPVP", "YOU WIN !", WindowType::Screen, false);
    engine::GameObject* pvpHelp = UIKit::Stretch(screens, "ScreenPVPHelp");
    auto* p = pvpHelp->AddComponent<ScreenPVPHelp>();
    // The object's state and the flag are set together, so both say hidden.
    pvpHelp->SetActive(false);
    p->isVisible = false;
    ui.screenPVPHelp = p;
}

} // namespace Vexa::UITemplates
