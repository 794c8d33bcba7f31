// The registration of every level component type; each type's field list is beside its class.
#include "level/LevelFields.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldList.h"
#include "level/Collectables.h"
#include "level/CompositeLevel.h"
#include "level/Effects.h"
#include "level/Environment.h"
#include "level/FinishGate.h"
#include "level/Level.h"
#include "level/LevelTheme.h"
#include "level/Movers.h"
#include "level/PortalAids.h"
#include "level/Portals.h"
#include "level/Powerups.h"
#include "level/PushObjects.h"
#include "level/Skins.h"
#include "level/SoundEmitter.h"
#include "level/SpawnerPool.h"
#include "level/Spawners.h"
#include "level/Spawnpoints.h"
#include "level/TerrainPieces.h"
#include "level/TicketView.h"
#include "level/TriggerRelay.h"
#include "level/TutorialTarget.h"

namespace Vexa {

namespace {
// Registers each type of the pack through a comma fold, so the calls run left to right in the
// order written. The registered name is "Vexa." plus the name in the type's record, not the C++
// identifier: a record named Level gives "Vexa.Level". Changing a record's name therefore changes
// the name its type is registered under.
template <class... T> void RegisterAll() {
    (engine::ComponentRegistry::Register<T>("Vexa." + engine::RecordOf<T>().name), ...);
}
} // namespace

// Registration happens only when this function is called; nothing in it runs through static
// initialisers. Repeat calls are harmless because the first one does all the work.
void RegisterLevelComponents() {
    static bool done = false;
    if (done) {
        return;
    }
    // Set before the registrations, so a call made while they are still running returns at once
    // instead of starting them again.
    done = true;
    // The three calls run in sequence, so the split only groups the names; one long list would
    // register the same types in the same order.
    RegisterAll<Level, CompositeLevel, LevelPart, MovingObject, MovingPlatform, Hammer, BalancePlatform, HingePlatform,
                Conveyor, SkinHandler, SkinableBox, SkinableCrate, SkinableWall, SkinableRotating, SkinableBarrier,
                SkinableHammer, SkinablePropeller, SkinablePathMover, SkinableSlider, SkinableSpike, SkinBox,
                SkinSlider, SkinSliderSawblade, SkinSpike, SkinCrate, SkinWall, SkinWallFitted, SkinWallWithEnds,
                SkinWallBrickwall, SkinWallFence, SkinWallWoodFence, SkinWallMetalFence, SkinWallRoadblock, SkinBarrier,
                SkinBarrierSpike, SkinHammer, SkinPropeller>();
    RegisterAll<Collectable, CollectableCoin, CollectableBanana, CollectableDummy, CollectableEnergy,
                CollectableContainer, CollectableKey, ParticleEffect, ParticleHit, ParticlePuff, ParticlePickup,
                ParticleExplosion, ParticleConfetti, GameObjectRotator, AlignForwardToWorldUp, EnvironmentSetter,
                FXSnowing, CoinChest, GateChristmassLightShow, FinishGate, FinishGateHalloween, FinishGateLock,
                FinishPlatform, FinishPlatformRaces, StartPlatform, EnvironmentPortal, BonusLevelPortalController,
                BonusLevelPortal, RotatePortalImage, BonusPortalTester, MaskObject, PortalCamera, PortalTeleporter,
                PortalTextureSetup>();
    // A new component needs its header included above and its name in exactly one of the lists.
    // The flag guards the whole function, not single types, so a name listed twice would be
    // registered twice.
    RegisterAll<BouncePowerup, MagnetPowerup, PowerBomb, GoalCollider, BowlingPin, PushObject, PushBall, PushBox,
                PushSmallBox, TrampolineTrigger, Trampoline, Roullete, RoulleteCollider, SoundEmitter, GameObjectsPool,
                SpawnerObject, SpawnerFallingObject, SpawnerBall, SpawnerBox, ObjectSpawner, SpawnerProjectile,
                ProjectileSpawner, Spawnpoint, SpawnpointNoNet, Checkpoint, CheckpointV2, Terrain, RampTerrain,
                TemporaryTerrain, Pipe, SpeedBump, TriggerRelay, TutorialTarget, TutorialHintTrigger, CinematicCamera,
                CameraPath, TicketView, TicketSpawnpointController>();
}

} // namespace Vexa
