/*
 * Registers five level components under the names given here, then the templates of
 * HammerTemplates.
 */
#include "obstacles/ObstacleTypes.h"

#include "obstacles/HammerTemplates.h"
#include "obstacles/LevelConveyor.h"
#include "obstacles/LevelHammer.h"
#include "obstacles/LevelHingePlatform.h"
#include "obstacles/LevelRoadblock.h"
#include "obstacles/LevelSpeedBump.h"

#include "engine/serial/ComponentRegistry.h"

namespace Vexa {

void RegisterHammerItems() {
    engine::ComponentRegistry::Register<LevelHammer>("Vexa.LevelHammer");
    engine::ComponentRegistry::Register<LevelHingePlatform>("Vexa.LevelHingePlatform");
    engine::ComponentRegistry::Register<LevelConveyor>("Vexa.LevelConveyor");
    engine::ComponentRegistry::Register<LevelRoadblock>("Vexa.LevelRoadblock");
    engine::ComponentRegistry::Register<LevelSpeedBump>("Vexa.LevelSpeedBump");
    // May run again later: the registration sits behind a function-local static, and
    // HammerTemplates::InstantiateLevelObject calls it too.
    HammerTemplates::Register();
}

} // namespace Vexa
