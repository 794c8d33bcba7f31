/*
 * Registers the push, spawner, trampoline and roulette components by name, then the templates
 * their level objects are copied from. The template step carries its own run-once guard; the
 * component registrations have none here and depend on the one in RegisterObstacleItems.
 */
#include "obstacles/ObstacleTypes.h"

#include "obstacles/LevelPushObjects.h"
#include "obstacles/LevelSpawnerItems.h"
#include "obstacles/LevelTrampolineItems.h"
#include "obstacles/PushTemplates.h"

#include "engine/serial/ComponentRegistry.h"

namespace Vexa {

void RegisterPushItems() {
    engine::ComponentRegistry::Register<LevelPushBox>("Vexa.LevelPushBox");
    engine::ComponentRegistry::Register<LevelPushBall>("Vexa.LevelPushBall");
    engine::ComponentRegistry::Register<LevelPushSmallBoxes>("Vexa.LevelPushSmallBoxes");
    engine::ComponentRegistry::Register<LevelObjectSpawner>("Vexa.LevelObjectSpawner");
    engine::ComponentRegistry::Register<LevelProjectileSpawner>("Vexa.LevelProjectileSpawner");
    engine::ComponentRegistry::Register<LevelTrampoline>("Vexa.LevelTrampoline");
    engine::ComponentRegistry::Register<LevelRoullete>("Vexa.LevelRoullete");
    PushTemplates::Register();
}

} // namespace Vexa
