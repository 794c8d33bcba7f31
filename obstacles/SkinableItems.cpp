/*
 * Registers the eight skinable components, each under "Vexa." followed by its class name, with no
 * templates added here. Level sources refer to components by these strings, so a changed string
 * stops matching sources that still hold the old one; keep it when renaming a class.
 */
#include "obstacles/ObstacleTypes.h"

#include "obstacles/LevelSkinablePathMovers.h"
#include "obstacles/LevelSkinableProps.h"

#include "engine/serial/ComponentRegistry.h"

namespace Vexa {

void RegisterSkinableItems() {
    engine::ComponentRegistry::Register<LevelSkinableBox>("Vexa.LevelSkinableBox");
    engine::ComponentRegistry::Register<LevelSkinableCrate>("Vexa.LevelSkinableCrate");
    engine::ComponentRegistry::Register<LevelSkinableWall>("Vexa.LevelSkinableWall");
    engine::ComponentRegistry::Register<LevelSkinableBarrier>("Vexa.LevelSkinableBarrier");
    engine::ComponentRegistry::Register<LevelSkinableHammer>("Vexa.LevelSkinableHammer");
    engine::ComponentRegistry::Register<LevelSkinablePropeller>("Vexa.LevelSkinablePropeller");
    engine::ComponentRegistry::Register<LevelSkinableSlider>("Vexa.LevelSkinableSlider");
    engine::ComponentRegistry::Register<LevelSkinableSpike>("Vexa.LevelSkinableSpike");
}

} // namespace Vexa
