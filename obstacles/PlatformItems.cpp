/*
 * Registers the two platform components by name, then the balance platform's template; the
 * run-once guard sits in RegisterObstacleItems, not here.
 */
#include "obstacles/ObstacleTypes.h"

#include "obstacles/LevelBalancePlatform.h"
#include "obstacles/LevelMovingPlatform.h"

#include "engine/serial/ComponentRegistry.h"

namespace Vexa {

void RegisterPlatformItems() {
    engine::ComponentRegistry::Register<LevelMovingPlatform>("Vexa.LevelMovingPlatform");
    engine::ComponentRegistry::Register<LevelBalancePlatform>("Vexa.LevelBalancePlatform");
    LevelBalancePlatform::RegisterTemplate();
}

} // namespace Vexa
