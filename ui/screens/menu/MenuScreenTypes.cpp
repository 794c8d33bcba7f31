/*
 * Registers the component types of the menu screens with the engine's registry in one call; a new
 * component type of these screens needs its own line here.
 */
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/menu/ScreenPickGame.h"
#include "ui/screens/menu/ScreenTimedChest.h"
#include "ui/screens/menu/ScreenWOF.h"

#include "engine/serial/ComponentRegistry.h"

namespace Vexa {

void RegisterMenuScreenTypes() {
    engine::ComponentRegistry::Register<CardsEvents>();
    engine::ComponentRegistry::Register<WheelOfFortune>();
    engine::ComponentRegistry::Register<TimedChestRays>();
    engine::ComponentRegistry::Register<TimedChestShine>();
    engine::ComponentRegistry::Register<SackMotion>();
}

} // namespace Vexa
