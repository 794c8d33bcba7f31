#include "ui/screens/ScreenTypes.h"
#include "ui/screens/menu/ScreenPickGame.h"

#include "engine/serial/ComponentRegistry.h"

namespace Vexa {

void RegisterMenuScreenTypes() {
    engine::ComponentRegistry::Register<CardsEvents>();
}

} // namespace Vexa
