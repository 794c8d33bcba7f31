#include "obstacles/ObstacleTypes.h"

#include "obstacles/LevelBalancePlatform.h"
#include "obstacles/LevelMovingPlatform.h"
#include "obstacles/SelectParent.h"

#include "engine/serial/ComponentRegistry.h"

namespace Vexa {

void RegisterPlatformItems() {
    // The marker every obstacle family puts on its generated objects.
    engine::ComponentRegistry::Register<SelectParent>("Vexa.SelectParent");
    engine::ComponentRegistry::Register<LevelMovingPlatform>("Vexa.LevelMovingPlatform");
    engine::ComponentRegistry::Register<LevelBalancePlatform>("Vexa.LevelBalancePlatform");
    LevelBalancePlatform::RegisterTemplate();
}

} // namespace Vexa
