#include "ui/screens/ScreenTypes.h"

#include "engine/serial/ComponentRegistry.h"

namespace Vexa {

void RegisterMenuScreenTypes() {
    // The menu screens' own parts (tiles, wheel sectors ...) are registered here as they get field lists.
}

} // namespace Vexa
