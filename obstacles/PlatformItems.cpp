#include "obstacles/ObstacleTypes.h"

#include "obstacles/SelectParent.h"

#include "engine/serial/ComponentRegistry.h"

namespace Vexa {

void RegisterPlatformItems() {
    // The marker every obstacle family puts on its generated objects.
    engine::ComponentRegistry::Register<SelectParent>("Vexa.SelectParent");
}

} // namespace Vexa
