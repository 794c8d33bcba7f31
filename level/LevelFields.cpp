// Field lists of the level runtime's components and records, and their registration. Only what a template must
// carry is listed: authored settings and references to the object's own parts. Run-time state (activation flags,
// noted initial poses, tweens, pools, subscriptions) is rebuilt by the life cycle and never stored.
//
// Materials, textures and sound clips are listed only once their engine types have field lists of their own
// (AddAsset below checks that at compile time), so templates start carrying them without a change here.
#include "level/LevelFields.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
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

template <class M> struct Storable : std::true_type {};
template <class E> struct Storable<std::shared_ptr<E>> : std::bool_constant<engine::SerialRecord<E>> {};
template <class E> struct Storable<std::vector<std::shared_ptr<E>>> : std::bool_constant<engine::SerialRecord<E>> {};

/// Lists a shared asset (or a list of them) when its type can be stored; otherwise leaves it out.
template <class T, class M> void AddAsset(engine::FieldList<T>& list, const char* key, M T::*member) {
    if constexpr (Storable<M>::value) {
        list.Add(key, member);
    }
}

/// The skin lock of a skinable obstacle, reached through the derived type.
template <class T> bool T::*SkinLock() {
    return static_cast<bool T::*>(&Skinable::skinLocked);
}

} // namespace

// --- Records ---

engine::FieldList<PointsPath> PointsPath::Fields() {
    return engine::FieldList<PointsPath>("PointsPath")
        .Add("points", &PointsPath::points)
        .Add("isOnGround", &PointsPath::isOnGround)
        .Add("length", &PointsPath::length)
        .Add("pointsStep", &PointsPath::pointsStep)
        .Add("calculationRadius", &PointsPath::calculationRadius);
}

engine::FieldList<ParticleSystemScale> ParticleSystemScale::Fields() {
    return engine::FieldList<ParticleSystemScale>("ParticleSystemScale")
        .Add("startSizeMultiplier", &ParticleSystemScale::startSizeMultiplier)
        .Add("startLifetimeMultiplier", &ParticleSystemScale::startLifetimeMultiplier);
}

engine::FieldList<SpawnerTimetable> SpawnerTimetable::Fields() {
    return engine::FieldList<SpawnerTimetable>("SpawnerTimetable")
        .Add("delay", &SpawnerTimetable::delay)
        .Add("interval", &SpawnerTimetable::interval)
        .Add("intervalVariation", &SpawnerTimetable::intervalVariation);
}

// --- Levels ---

engine::FieldList<LevelPart> LevelPart::Fields() {
    return engine::FieldList<LevelPart>("LevelPart").Add("level", &LevelPart::level);
}

engine::FieldList<Level> Level::Fields() {
    return engine::FieldList<Level>("Level")
        .Add("id", &Level::id)
        .Add("version", &Level::version)
        .Add("prefix", &Level::prefix)
        .Add("levelTheme", &Level::levelTheme)
        .Add("environmentID", &Level::environmentID)
        .Add("skinBoxes", &Level::skinBoxes)
        .Add("skinCrates", &Level::skinCrates)
        .Add("skinWalls", &Level::skinWalls)
        .Add("skinSpikes", &Level::skinSpikes)
        .Add("skinSliders", &Level::skinSliders)
        .Add("skinHammers", &Level::skinHammers)
        .Add("skinPropellers", &Level::skinPropellers)
        .Add("skinBarriers", &Level::skinBarriers)
        .Add("mainLight", &Level::mainLight)
        .Add("hasSpawnPointStart", &Level::hasSpawnPointStart)
        .Add("spawnPointStart", &Level::spawnPointStart)
        .Add("hasSpawnPointDebug", &Level::hasSpawnPointDebug)
        .Add("spawnPointDebug", &Level::spawnPointDebug)
        .Add("finishPlatform", &Level::finishPlatform)
        .Add("pointStart", &Level::pointStart)
        .Add("pointFinish", &Level::pointFinish)
        .Add("platformStart", &Level::platformStart)
        .Add("platformFinish", &Level::platformFinish)
        .Add("hasPortalLocation", &Level::hasPortalLocation)
        .Add("portalLocation", &Level::portalLocation)
        .Add("hasBonusLevelPortalLocation", &Level::hasBonusLevelPortalLocation)
        .Add("bonusLevelPortalLocation", &Level::bonusLevelPortalLocation)
        .Add("hasBonusLevelHardcorePortalLocation", &Level::hasBonusLevelHardcorePortalLocation)
        .Add("bonusLevelHardcorePortalLocation", &Level::bonusLevelHardcorePortalLocation)
        .Add("hasBonusLevelPortalGateLocation", &Level::hasBonusLevelPortalGateLocation)
        .Add("bonusLevelPortalGateLocation", &Level::bonusLevelPortalGateLocation)
        .Add("bonusLevelPortalPlatform", &Level::bonusLevelPortalPlatform)
        .Add("checkpoints", &Level::checkpoints)
        .Add("checkpointsV2", &Level::checkpointsV2)
        .Add("spawnpoints", &Level::spawnpoints)
        .Add("tutorialTargets", &Level::tutorialTargets)
        .Add("skipSkinablesSetupAtInit", &Level::skipSkinablesSetupAtInit)
        .Add("skinableBoxes", &Level::skinableBoxes)
        .Add("skinableCrates", &Level::skinableCrates)
        .Add("skinableWalls", &Level::skinableWalls)
        .Add("skinableSpikes", &Level::skinableSpikes)
        .Add("skinableSliders", &Level::skinableSliders)
        .Add("skinableHammers", &Level::skinableHammers)
        .Add("skinablePropellers", &Level::skinablePropellers)
        .Add("skinableBarriers", &Level::skinableBarriers)
        .Add("staticColliders", &Level::staticColliders)
        .Add("collectableKeys", &Level::collectableKeys)
        .Add("collectableContainers", &Level::collectableContainers)
        .Add("pipeRenderers", &Level::pipeRenderers)
        .Add("cameraPaths", &Level::cameraPaths)
        .Add("topologyPoints", &Level::topologyPoints);
}

engine::FieldList<CompositeLevel> CompositeLevel::Fields() {
    return engine::FieldList<CompositeLevel>("CompositeLevel")
        .Base<Level>()
        .Add("initPortals", &CompositeLevel::initPortals)
        .Add("initGates", &CompositeLevel::initGates)
        .Add("initSpawnpoints", &CompositeLevel::initSpawnpoints);
}

// --- Movers ---

engine::FieldList<MovingObject> MovingObject::Fields() {
    return engine::FieldList<MovingObject>("MovingObject")
        .Base<LevelPart>()
        .Add("startDelay", &MovingObject::startDelay)
        .Add("startDirection", &MovingObject::startDirection)
        .Add("startT", &MovingObject::startT)
        .Add("loopType", &MovingObject::loopType)
        .Add("forwardDuration", &MovingObject::forwardDuration)
        .Add("forwardCurve", &MovingObject::forwardCurve)
        .Add("forwardPause", &MovingObject::forwardPause)
        .Add("backwardsDuration", &MovingObject::backwardsDuration)
        .Add("backwardsCurve", &MovingObject::backwardsCurve)
        .Add("backwardsPause", &MovingObject::backwardsPause);
}

engine::FieldList<MovingPlatform> MovingPlatform::Fields() {
    return engine::FieldList<MovingPlatform>("MovingPlatform")
        .Base<MovingObject>()
        .Add("rigidbody", &MovingPlatform::rigidbody)
        .Add("theRenderer", &MovingPlatform::theRenderer)
        .Add("path", &MovingPlatform::path);
}

engine::FieldList<Hammer> Hammer::Fields() {
    return engine::FieldList<Hammer>("Hammer")
        .Base<MovingObject>()
        .Add("rigidbody", &Hammer::rigidbody)
        .Add("rotationAngle", &Hammer::rotationAngle)
        .Add("useCylinderCollider", &Hammer::useCylinderCollider)
        .Add("colliderCapsule", &Hammer::colliderCapsule)
        .Add("colliderCylinder", &Hammer::colliderCylinder)
        .Add("colliders", &Hammer::colliders)
        .Add("theRenderer", &Hammer::theRenderer);
}

engine::FieldList<BalancePlatform> BalancePlatform::Fields() {
    return engine::FieldList<BalancePlatform>("BalancePlatform")
        .Base<MovingObject>()
        .Add("rendererPlatfrom", &BalancePlatform::rendererPlatfrom)
        .Add("rendererNutMoving1", &BalancePlatform::rendererNutMoving1)
        .Add("rendererNutMoving2", &BalancePlatform::rendererNutMoving2)
        .Add("rendererNutStationary1", &BalancePlatform::rendererNutStationary1)
        .Add("rendererNutStationary2", &BalancePlatform::rendererNutStationary2)
        .Add("rigidbody", &BalancePlatform::rigidbody)
        .Add("platformHinge", &BalancePlatform::platformHinge)
        .Add("platformAngle", &BalancePlatform::platformAngle)
        .Add("automaticMovement", &BalancePlatform::automaticMovement)
        .Add("theCollider", &BalancePlatform::theCollider);
}

engine::FieldList<HingePlatform> HingePlatform::Fields() {
    return engine::FieldList<HingePlatform>("HingePlatform")
        .Base<LevelPart>()
        .Add("platformParent", &HingePlatform::platformParent)
        .Add("mount", &HingePlatform::mount)
        .Add("mountCollider", &HingePlatform::mountCollider)
        .Add("nut1", &HingePlatform::nut1)
        .Add("nut2", &HingePlatform::nut2)
        .Add("platform", &HingePlatform::platform)
        .Add("platformLenght", &HingePlatform::platformLenght)
        .Add("platformWidth", &HingePlatform::platformWidth)
        .Add("colliders", &HingePlatform::colliders);
}

engine::FieldList<Conveyor> Conveyor::Fields() {
    auto list = engine::FieldList<Conveyor>("Conveyor")
                    .Base<LevelPart>()
                    .Add("speed", &Conveyor::speed)
                    .Add("rigidBody", &Conveyor::rigidBody)
                    .Add("mainBody", &Conveyor::mainBody)
                    .Add("frontStep", &Conveyor::frontStep)
                    .Add("backStep", &Conveyor::backStep)
                    .Add("visualBelt", &Conveyor::visualBelt)
                    .Add("visualStepFront", &Conveyor::visualStepFront)
                    .Add("visualStepBack", &Conveyor::visualStepBack)
                    .Add("visualLidFrontLeft", &Conveyor::visualLidFrontLeft)
                    .Add("visualLidFrontRight", &Conveyor::visualLidFrontRight)
                    .Add("visualLidBackLeft", &Conveyor::visualLidBackLeft)
                    .Add("visualLidBackRight", &Conveyor::visualLidBackRight);
    AddAsset(list, "beltMaterials", &Conveyor::beltMaterials);
    return list;
}

// --- Skins ---

engine::FieldList<SkinHandler> SkinHandler::Fields() {
    return engine::FieldList<SkinHandler>("SkinHandler")
        .Add("skinName", &SkinHandler::skinName)
        .Add("loadedSkin", &SkinHandler::loadedSkin);
}

engine::FieldList<SkinableBox> SkinableBox::Fields() {
    return engine::FieldList<SkinableBox>("SkinableBox")
        .Base<LevelPart>()
        .Add("skinLocked", SkinLock<SkinableBox>())
        .Add("skin", &SkinableBox::skin)
        .Add("size", &SkinableBox::size);
}

engine::FieldList<SkinableCrate> SkinableCrate::Fields() {
    return engine::FieldList<SkinableCrate>("SkinableCrate")
        .Base<LevelPart>()
        .Add("skinLocked", SkinLock<SkinableCrate>())
        .Add("skin", &SkinableCrate::skin)
        .Add("size", &SkinableCrate::size);
}

engine::FieldList<SkinableWall> SkinableWall::Fields() {
    return engine::FieldList<SkinableWall>("SkinableWall")
        .Base<LevelPart>()
        .Add("skinLocked", SkinLock<SkinableWall>())
        .Add("skin", &SkinableWall::skin)
        .Add("size", &SkinableWall::size);
}

engine::FieldList<SkinableRotating> SkinableRotating::Fields() {
    return engine::FieldList<SkinableRotating>("SkinableRotating")
        .Base<MovingObject>()
        .Add("skinLocked", SkinLock<SkinableRotating>())
        .Add("rigidbody", &SkinableRotating::rigidbody)
        .Add("rotationAngle", &SkinableRotating::rotationAngle)
        .Add("colliders", &SkinableRotating::colliders);
}

engine::FieldList<SkinableBarrier> SkinableBarrier::Fields() {
    return engine::FieldList<SkinableBarrier>("SkinableBarrier")
        .Base<SkinableRotating>()
        .Add("skin", &SkinableBarrier::skin)
        .Add("length", &SkinableBarrier::length)
        .Add("scale", &SkinableBarrier::scale);
}

engine::FieldList<SkinableHammer> SkinableHammer::Fields() {
    return engine::FieldList<SkinableHammer>("SkinableHammer")
        .Base<SkinableRotating>()
        .Add("skin", &SkinableHammer::skin)
        .Add("lenght", &SkinableHammer::lenght)
        .Add("headSize", &SkinableHammer::headSize);
}

engine::FieldList<SkinablePropeller> SkinablePropeller::Fields() {
    return engine::FieldList<SkinablePropeller>("SkinablePropeller")
        .Base<SkinableRotating>()
        .Add("skin", &SkinablePropeller::skin)
        .Add("bladesCount", &SkinablePropeller::bladesCount)
        .Add("length", &SkinablePropeller::length)
        .Add("hubSize", &SkinablePropeller::hubSize);
}

engine::FieldList<SkinablePathMover> SkinablePathMover::Fields() {
    return engine::FieldList<SkinablePathMover>("SkinablePathMover")
        .Base<MovingObject>()
        .Add("skinLocked", SkinLock<SkinablePathMover>())
        .Add("rigidbody", &SkinablePathMover::rigidbody)
        .Add("path", &SkinablePathMover::path);
}

engine::FieldList<SkinableSlider> SkinableSlider::Fields() {
    return engine::FieldList<SkinableSlider>("SkinableSlider")
        .Base<SkinablePathMover>()
        .Add("skin", &SkinableSlider::skin)
        .Add("size", &SkinableSlider::size);
}

engine::FieldList<SkinableSpike> SkinableSpike::Fields() {
    return engine::FieldList<SkinableSpike>("SkinableSpike")
        .Base<SkinablePathMover>()
        .Add("skin", &SkinableSpike::skin)
        .Add("size", &SkinableSpike::size);
}

engine::FieldList<SkinBox> SkinBox::Fields() {
    return engine::FieldList<SkinBox>("SkinBox");
}

engine::FieldList<SkinSlider> SkinSlider::Fields() {
    return engine::FieldList<SkinSlider>("SkinSlider");
}

engine::FieldList<SkinSliderSawblade> SkinSliderSawblade::Fields() {
    return engine::FieldList<SkinSliderSawblade>("SkinSliderSawblade")
        .Add("blade", &SkinSliderSawblade::blade)
        .Add("speed", &SkinSliderSawblade::speed);
}

engine::FieldList<SkinSpike> SkinSpike::Fields() {
    auto list = engine::FieldList<SkinSpike>("SkinSpike").Add("clippingRenderer", &SkinSpike::clippingRenderer);
    AddAsset(list, "material", &SkinSpike::material);
    return list;
}

engine::FieldList<SkinCrate> SkinCrate::Fields() {
    return engine::FieldList<SkinCrate>("SkinCrate").Add("initialSize", &SkinCrate::initialSize);
}

engine::FieldList<SkinWall> SkinWall::Fields() {
    return engine::FieldList<SkinWall>("SkinWall").Add("initialSize", &SkinWall::initialSize);
}

engine::FieldList<SkinBarrier> SkinBarrier::Fields() {
    return engine::FieldList<SkinBarrier>("SkinBarrier").Add("barrier", &SkinBarrier::barrier);
}

engine::FieldList<SkinBarrierSpike> SkinBarrierSpike::Fields() {
    return engine::FieldList<SkinBarrierSpike>("SkinBarrierSpike")
        .Base<SkinBarrier>()
        .Add("theCollider", &SkinBarrierSpike::theCollider)
        .Add("hub", &SkinBarrierSpike::hub)
        .Add("spike0", &SkinBarrierSpike::spike0)
        .Add("spikes", &SkinBarrierSpike::spikes)
        .Add("spike0Pos", &SkinBarrierSpike::spike0Pos)
        .Add("spikeLength", &SkinBarrierSpike::spikeLength);
}

engine::FieldList<SkinHammer> SkinHammer::Fields() {
    return engine::FieldList<SkinHammer>("SkinHammer")
        .Add("handle", &SkinHammer::handle)
        .Add("head", &SkinHammer::head);
}

engine::FieldList<SkinPropeller> SkinPropeller::Fields() {
    return engine::FieldList<SkinPropeller>("SkinPropeller")
        .Add("blades", &SkinPropeller::blades)
        .Add("hub", &SkinPropeller::hub);
}

// --- Pickups ---

engine::FieldList<Collectable> Collectable::Fields() {
    return engine::FieldList<Collectable>("Collectable")
        .Base<LevelPart>()
        .Add("type", &Collectable::type)
        .Add("trigger", &Collectable::trigger)
        .Add("container", &Collectable::container)
        .Add("rotateSpeed", &Collectable::rotateSpeed)
        .Add("abovePos", &Collectable::abovePos)
        .Add("collectRotateSpeed", &Collectable::collectRotateSpeed);
}

engine::FieldList<CollectableCoin> CollectableCoin::Fields() {
    return engine::FieldList<CollectableCoin>("CollectableCoin")
        .Base<Collectable>()
        .Add("coinRendered", &CollectableCoin::coinRendered);
}

engine::FieldList<CollectableBanana> CollectableBanana::Fields() {
    return engine::FieldList<CollectableBanana>("CollectableBanana")
        .Base<Collectable>()
        .Add("respawnInterval", &CollectableBanana::respawnInterval)
        .Add("bananaObject", &CollectableBanana::bananaObject);
}

engine::FieldList<CollectableDummy> CollectableDummy::Fields() {
    return engine::FieldList<CollectableDummy>("CollectableDummy")
        .Base<Collectable>()
        .Add("renderer", &CollectableDummy::renderer);
}

engine::FieldList<CollectableEnergy> CollectableEnergy::Fields() {
    return engine::FieldList<CollectableEnergy>("CollectableEnergy").Base<Collectable>();
}

engine::FieldList<CollectableContainer> CollectableContainer::Fields() {
    auto list = engine::FieldList<CollectableContainer>("CollectableContainer")
                    .Add("level", &CollectableContainer::level)
                    .Add("collectableGroup", &CollectableContainer::collectableGroup)
                    .Add("collectable", &CollectableContainer::collectable);
    AddAsset(list, "collectableMaterials", &CollectableContainer::collectableMaterials);
    return list;
}

engine::FieldList<CollectableKey> CollectableKey::Fields() {
    return engine::FieldList<CollectableKey>("CollectableKey")
        .Base<LevelPart>()
        .Add("difficulty", &CollectableKey::difficulty)
        .Add("levelID", &CollectableKey::levelID)
        .Add("triggerCollider", &CollectableKey::triggerCollider)
        .Add("key", &CollectableKey::key)
        .Add("aniSpeedRotate", &CollectableKey::aniSpeedRotate);
}

// --- Effects and worlds ---

engine::FieldList<ParticleEffect> ParticleEffect::Fields() {
    return engine::FieldList<ParticleEffect>("ParticleEffect").Add("particleSystems", &ParticleEffect::particleSystems);
}
engine::FieldList<ParticleHit> ParticleHit::Fields() {
    return engine::FieldList<ParticleHit>("ParticleHit").Base<ParticleEffect>();
}
engine::FieldList<ParticlePuff> ParticlePuff::Fields() {
    return engine::FieldList<ParticlePuff>("ParticlePuff").Base<ParticleEffect>();
}
engine::FieldList<ParticlePickup> ParticlePickup::Fields() {
    return engine::FieldList<ParticlePickup>("ParticlePickup").Base<ParticleEffect>();
}
engine::FieldList<ParticleExplosion> ParticleExplosion::Fields() {
    return engine::FieldList<ParticleExplosion>("ParticleExplosion").Base<ParticleEffect>();
}
engine::FieldList<ParticleConfetti> ParticleConfetti::Fields() {
    return engine::FieldList<ParticleConfetti>("ParticleConfetti").Base<ParticleEffect>();
}

engine::FieldList<GameObjectRotator> GameObjectRotator::Fields() {
    return engine::FieldList<GameObjectRotator>("GameObjectRotator")
        .Add("speed", &GameObjectRotator::speed)
        .Add("useUnscaledTime", &GameObjectRotator::useUnscaledTime);
}

engine::FieldList<AlignForwardToWorldUp> AlignForwardToWorldUp::Fields() {
    return engine::FieldList<AlignForwardToWorldUp>("AlignForwardToWorldUp");
}

engine::FieldList<EnvironmentSetter> EnvironmentSetter::Fields() {
    return engine::FieldList<EnvironmentSetter>("EnvironmentSetter")
        .Add("skyboxColors", &EnvironmentSetter::skyboxColors);
}

engine::FieldList<FXSnowing> FXSnowing::Fields() {
    return engine::FieldList<FXSnowing>("FXSnowing");
}

// --- Gates and platforms ---

engine::FieldList<CoinChest> CoinChest::Fields() {
    return engine::FieldList<CoinChest>("CoinChest")
        .Add("shineParticles", &CoinChest::shineParticles)
        .Add("coinParticles", &CoinChest::coinParticles);
}

engine::FieldList<GateChristmassLightShow> GateChristmassLightShow::Fields() {
    auto list = engine::FieldList<GateChristmassLightShow>("GateChristmassLightShow")
                    .Add("changeInterval", &GateChristmassLightShow::changeInterval)
                    .Add("theRenderer", &GateChristmassLightShow::theRenderer);
    AddAsset(list, "defaultMaterial", &GateChristmassLightShow::defaultMaterial);
    AddAsset(list, "materials", &GateChristmassLightShow::materials);
    return list;
}

engine::FieldList<FinishGate> FinishGate::Fields() {
    auto list = engine::FieldList<FinishGate>("FinishGate")
                    .Add("blockCollider", &FinishGate::blockCollider)
                    .Add("triggerCollider", &FinishGate::triggerCollider)
                    .Add("line", &FinishGate::line)
                    .Add("finishParticles", &FinishGate::finishParticles)
                    .Add("normalGate", &FinishGate::normalGate)
                    .Add("portalGate", &FinishGate::portalGate)
                    .Add("portalRenderer", &FinishGate::portalRenderer)
                    .Add("portalCamera", &FinishGate::portalCamera)
                    .Add("ring1", &FinishGate::ring1)
                    .Add("ring2", &FinishGate::ring2)
                    .Add("ring3", &FinishGate::ring3)
                    .Add("audioSource", &FinishGate::audioSource)
                    .Add("terrainRenderers", &FinishGate::terrainRenderers)
                    .Add("coinChest", &FinishGate::coinChest)
                    .Add("gateChristmassLightsParent", &FinishGate::gateChristmassLightsParent)
                    .Add("gateChristmassLightShows", &FinishGate::gateChristmassLightShows);
    AddAsset(list, "portalMaterial", &FinishGate::portalMaterial);
    AddAsset(list, "portalOverlay", &FinishGate::portalOverlay);
    AddAsset(list, "soundOpen", &FinishGate::soundOpen);
    AddAsset(list, "soundClose", &FinishGate::soundClose);
    return list;
}

engine::FieldList<FinishGateHalloween> FinishGateHalloween::Fields() {
    return engine::FieldList<FinishGateHalloween>("FinishGateHalloween")
        .Base<FinishGate>()
        .Add("gate1", &FinishGateHalloween::gate1)
        .Add("gate2", &FinishGateHalloween::gate2);
}

engine::FieldList<FinishGateLock> FinishGateLock::Fields() {
    return engine::FieldList<FinishGateLock>("FinishGateLock");
}

engine::FieldList<FinishPlatform> FinishPlatform::Fields() {
    auto list = engine::FieldList<FinishPlatform>("FinishPlatform")
                    .Base<LevelPart>()
                    .Add("triggerCollider", &FinishPlatform::triggerCollider)
                    .Add("bobyMiddle", &FinishPlatform::bobyMiddle)
                    .Add("bobyEndLeft", &FinishPlatform::bobyEndLeft)
                    .Add("bobyEndRight", &FinishPlatform::bobyEndRight)
                    .Add("barrierLeft", &FinishPlatform::barrierLeft)
                    .Add("barrierRight", &FinishPlatform::barrierRight)
                    .Add("bowlingPinsParent", &FinishPlatform::bowlingPinsParent)
                    .Add("rendMiddle", &FinishPlatform::rendMiddle)
                    .Add("rendMarginLeft", &FinishPlatform::rendMarginLeft)
                    .Add("rendMarginRight", &FinishPlatform::rendMarginRight)
                    .Add("rendBarrierLeft", &FinishPlatform::rendBarrierLeft)
                    .Add("rendBarrierRight", &FinishPlatform::rendBarrierRight)
                    .Add("bowlingPins", &FinishPlatform::bowlingPins)
                    .Add("finishCamera", &FinishPlatform::finishCamera);
    AddAsset(list, "matLedOff", &FinishPlatform::matLedOff);
    AddAsset(list, "matLedOn", &FinishPlatform::matLedOn);
    AddAsset(list, "matMarginOff", &FinishPlatform::matMarginOff);
    AddAsset(list, "matMarginOn", &FinishPlatform::matMarginOn);
    AddAsset(list, "matMarginTileOff", &FinishPlatform::matMarginTileOff);
    AddAsset(list, "matMarginTileOn", &FinishPlatform::matMarginTileOn);
    AddAsset(list, "matMiddleTileOff", &FinishPlatform::matMiddleTileOff);
    AddAsset(list, "matMiddleTileOn", &FinishPlatform::matMiddleTileOn);
    AddAsset(list, "matBarrierLockClosed", &FinishPlatform::matBarrierLockClosed);
    AddAsset(list, "matBarrierLockOpened", &FinishPlatform::matBarrierLockOpened);
    return list;
}

engine::FieldList<FinishPlatformRaces> FinishPlatformRaces::Fields() {
    return engine::FieldList<FinishPlatformRaces>("FinishPlatformRaces")
        .Base<LevelPart>()
        .Add("triggerCollider", &FinishPlatformRaces::triggerCollider)
        .Add("finishParticles", &FinishPlatformRaces::finishParticles);
}

engine::FieldList<StartPlatform> StartPlatform::Fields() {
    auto list = engine::FieldList<StartPlatform>("StartPlatform")
                    .Add("platformRenderer", &StartPlatform::platformRenderer)
                    .Add("animationSpeed", &StartPlatform::animationSpeed);
    AddAsset(list, "animatedMaterial", &StartPlatform::animatedMaterial);
    return list;
}

// --- Portals ---

engine::FieldList<EnvironmentPortal> EnvironmentPortal::Fields() {
    auto list = engine::FieldList<EnvironmentPortal>("EnvironmentPortal")
                    .Add("portalRendererFront", &EnvironmentPortal::portalRendererFront)
                    .Add("portalRendererBack", &EnvironmentPortal::portalRendererBack)
                    .Add("cameraParent", &EnvironmentPortal::cameraParent)
                    .Add("camera0", &EnvironmentPortal::camera0)
                    .Add("camera1", &EnvironmentPortal::camera1)
                    .Add("cameraSkybox0", &EnvironmentPortal::cameraSkybox0)
                    .Add("cameraSkybox1", &EnvironmentPortal::cameraSkybox1);
    AddAsset(list, "portalMaterial", &EnvironmentPortal::portalMaterial);
    AddAsset(list, "portalOverlay", &EnvironmentPortal::portalOverlay);
    return list;
}

engine::FieldList<BonusLevelPortalController> BonusLevelPortalController::Fields() {
    auto list = engine::FieldList<BonusLevelPortalController>("BonusLevelPortalController")
                    .Add("WriteStencilTransform", &BonusLevelPortalController::WriteStencilTransform)
                    .Add("ReadStencilTransform", &BonusLevelPortalController::ReadStencilTransform)
                    .Add("DebugCube", &BonusLevelPortalController::DebugCube)
                    .Add("portalParticles", &BonusLevelPortalController::portalParticles)
                    .Add("offset", &BonusLevelPortalController::offset);
    AddAsset(list, "ReadStencilMat", &BonusLevelPortalController::ReadStencilMat);
    return list;
}

engine::FieldList<BonusLevelPortal> BonusLevelPortal::Fields() {
    auto list = engine::FieldList<BonusLevelPortal>("BonusLevelPortal")
                    .Base<LevelPart>()
                    .Add("portalType", &BonusLevelPortal::portalType)
                    .Add("theCollider", &BonusLevelPortal::theCollider)
                    .Add("debugArrows", &BonusLevelPortal::debugArrows)
                    .Add("portalController", &BonusLevelPortal::portalController)
                    .Add("rvIcon", &BonusLevelPortal::rvIcon)
                    .Add("noNetIcon", &BonusLevelPortal::noNetIcon)
                    .Add("skyboxPortalParent", &BonusLevelPortal::skyboxPortalParent)
                    .Add("cameraSky", &BonusLevelPortal::cameraSky);
    AddAsset(list, "image", &BonusLevelPortal::image);
    return list;
}

engine::FieldList<RotatePortalImage> RotatePortalImage::Fields() {
    return engine::FieldList<RotatePortalImage>("RotatePortalImage")
        .Add("WriteStencilTransform", &RotatePortalImage::WriteStencilTransform)
        .Add("DebugCube", &RotatePortalImage::DebugCube)
        .Add("offset", &RotatePortalImage::offset);
}

engine::FieldList<BonusPortalTester> BonusPortalTester::Fields() {
    auto list = engine::FieldList<BonusPortalTester>("BonusPortalTester")
                    .Add("bonusPortal", &BonusPortalTester::bonusPortal)
                    .Add("isActive", &BonusPortalTester::isActive);
    AddAsset(list, "portalTexture", &BonusPortalTester::portalTexture);
    return list;
}

engine::FieldList<MaskObject> MaskObject::Fields() {
    return engine::FieldList<MaskObject>("MaskObject").Add("ObjMasked", &MaskObject::ObjMasked);
}

engine::FieldList<PortalCamera> PortalCamera::Fields() {
    return engine::FieldList<PortalCamera>("PortalCamera")
        .Add("playerCamera", &PortalCamera::playerCamera)
        .Add("portal", &PortalCamera::portal)
        .Add("otherPortal", &PortalCamera::otherPortal);
}

engine::FieldList<PortalTeleporter> PortalTeleporter::Fields() {
    return engine::FieldList<PortalTeleporter>("PortalTeleporter")
        .Add("player", &PortalTeleporter::player)
        .Add("reciever", &PortalTeleporter::reciever);
}

engine::FieldList<PortalTextureSetup> PortalTextureSetup::Fields() {
    auto list = engine::FieldList<PortalTextureSetup>("PortalTextureSetup")
                    .Add("cameraA", &PortalTextureSetup::cameraA)
                    .Add("cameraB", &PortalTextureSetup::cameraB);
    AddAsset(list, "cameraMatA", &PortalTextureSetup::cameraMatA);
    AddAsset(list, "cameraMatB", &PortalTextureSetup::cameraMatB);
    return list;
}

// --- Power-ups, arena, pins ---

engine::FieldList<PowerupBehaviour> PowerupBehaviour::Fields() {
    return engine::FieldList<PowerupBehaviour>("PowerupBehaviour").Add("duration", &PowerupBehaviour::duration);
}

engine::FieldList<BouncePowerup> BouncePowerup::Fields() {
    return engine::FieldList<BouncePowerup>("BouncePowerup")
        .Base<PowerupBehaviour>()
        .Add("bounciness", &BouncePowerup::bounciness);
}

engine::FieldList<MagnetPowerup> MagnetPowerup::Fields() {
    return engine::FieldList<MagnetPowerup>("MagnetPowerup")
        .Base<PowerupBehaviour>()
        .Add("magnetForce", &MagnetPowerup::magnetForce)
        .Add("raycastRange", &MagnetPowerup::raycastRange);
}

engine::FieldList<PowerBomb> PowerBomb::Fields() {
    return engine::FieldList<PowerBomb>("PowerBomb")
        .Add("bomb", &PowerBomb::bomb)
        .Add("collider", &PowerBomb::collider);
}

engine::FieldList<GoalCollider> GoalCollider::Fields() {
    return engine::FieldList<GoalCollider>("GoalCollider");
}

engine::FieldList<BowlingPin> BowlingPin::Fields() {
    return engine::FieldList<BowlingPin>("BowlingPin").Add("checkpoint", &BowlingPin::checkpoint);
}

// --- Push objects, trampolines, roulette ---

engine::FieldList<PushObject> PushObject::Fields() {
    return engine::FieldList<PushObject>("PushObject")
        .Base<LevelPart>()
        .Add("rigidbody", &PushObject::rigidbody)
        .Add("renderer", &PushObject::renderer)
        .Add("collider", &PushObject::collider)
        .Add("drag", &PushObject::drag)
        .Add("angularDrag", &PushObject::angularDrag)
        .Add("isExplosive", &PushObject::isExplosive)
        .Add("explosionPower", &PushObject::explosionPower)
        .Add("explosionRadius", &PushObject::explosionRadius)
        .Add("explosionUpwardsModifier", &PushObject::explosionUpwardsModifier);
}

engine::FieldList<PushBall> PushBall::Fields() {
    return engine::FieldList<PushBall>("PushBall").Base<PushObject>().Add("theRenderer", &PushBall::theRenderer);
}

engine::FieldList<PushBox> PushBox::Fields() {
    return engine::FieldList<PushBox>("PushBox").Base<PushObject>().Add("theRenderer", &PushBox::theRenderer);
}

engine::FieldList<PushSmallBox> PushSmallBox::Fields() {
    return engine::FieldList<PushSmallBox>("PushSmallBox")
        .Base<PushObject>()
        .Add("theRenderer", &PushSmallBox::theRenderer);
}

engine::FieldList<TrampolineTrigger> TrampolineTrigger::Fields() {
    return engine::FieldList<TrampolineTrigger>("TrampolineTrigger").Add("target", &TrampolineTrigger::target);
}

engine::FieldList<Trampoline> Trampoline::Fields() {
    return engine::FieldList<Trampoline>("Trampoline")
        .Base<LevelPart>()
        .Add("triggerCollider", &Trampoline::triggerCollider)
        .Add("trampoline", &Trampoline::trampoline)
        .Add("soundEmitter", &Trampoline::soundEmitter)
        .Add("renderer1", &Trampoline::renderer1)
        .Add("renderer2", &Trampoline::renderer2)
        .Add("force", &Trampoline::force);
}

engine::FieldList<Roullete> Roullete::Fields() {
    auto list = engine::FieldList<Roullete>("Roullete")
                    .Base<LevelPart>()
                    .Add("wheel", &Roullete::wheel)
                    .Add("wheelRenderer", &Roullete::wheelRenderer)
                    .Add("rotateSpeed", &Roullete::rotateSpeed);
    AddAsset(list, "sharedMaterials", &Roullete::sharedMaterials);
    return list;
}

engine::FieldList<RoulleteCollider> RoulleteCollider::Fields() {
    auto list = engine::FieldList<RoulleteCollider>("RoulleteCollider")
                    .Add("value", &RoulleteCollider::value)
                    .Add("snapPoint", &RoulleteCollider::snapPoint)
                    .Add("roullete", &RoulleteCollider::roullete)
                    .Add("label", &RoulleteCollider::label)
                    .Add("materialIndex", &RoulleteCollider::materialIndex)
                    .Add("colorOff", &RoulleteCollider::colorOff)
                    .Add("colorOn", &RoulleteCollider::colorOn);
    AddAsset(list, "materialOff", &RoulleteCollider::materialOff);
    AddAsset(list, "materialOn", &RoulleteCollider::materialOn);
    return list;
}

// --- Sound emitters ---

engine::FieldList<SoundEmitter> SoundEmitter::Fields() {
    return engine::FieldList<SoundEmitter>("SoundEmitter")
        .Base<LevelPart>()
        .Add("type", &SoundEmitter::type)
        .Add("playOnCollision", &SoundEmitter::playOnCollision)
        .Add("playOnTriggerCollision", &SoundEmitter::playOnTriggerCollision)
        .Add("playOnAngularCollision", &SoundEmitter::playOnAngularCollision)
        .Add("playRoll", &SoundEmitter::playRoll)
        .Add("playHover", &SoundEmitter::playHover)
        .Add("needsToTrackVelocity", &SoundEmitter::needsToTrackVelocity)
        .Add("mass", &SoundEmitter::mass)
        .Add("collisionThreshold", &SoundEmitter::collisionThreshold)
        .Add("angularCollisionThreshold", &SoundEmitter::angularCollisionThreshold)
        .Add("ignoreFirstCollision", &SoundEmitter::ignoreFirstCollision);
}

engine::FieldList<GameObjectsPool> GameObjectsPool::Fields() {
    return engine::FieldList<GameObjectsPool>("GameObjectsPool").Add("originalName", &GameObjectsPool::originalName);
}

// --- Spawners ---

engine::FieldList<SpawnerObject> SpawnerObject::Fields() {
    return engine::FieldList<SpawnerObject>("SpawnerObject")
        .Base<LevelPart>()
        .Add("soundEmitter", &SpawnerObject::soundEmitter)
        .Add("rigidbody", &SpawnerObject::rigidbody)
        .Add("renderer", &SpawnerObject::renderer);
}

engine::FieldList<SpawnerFallingObject> SpawnerFallingObject::Fields() {
    return engine::FieldList<SpawnerFallingObject>("SpawnerFallingObject")
        .Base<SpawnerObject>()
        .Add("spawnDuration", &SpawnerFallingObject::spawnDuration);
}

engine::FieldList<SpawnerBall> SpawnerBall::Fields() {
    auto list =
        engine::FieldList<SpawnerBall>("SpawnerBall").Base<SpawnerFallingObject>().Add("size", &SpawnerBall::size);
    AddAsset(list, "material", &SpawnerBall::material);
    return list;
}

engine::FieldList<SpawnerBox> SpawnerBox::Fields() {
    auto list = engine::FieldList<SpawnerBox>("SpawnerBox").Base<SpawnerFallingObject>().Add("size", &SpawnerBox::size);
    AddAsset(list, "materials", &SpawnerBox::materials);
    return list;
}

engine::FieldList<ObjectSpawner> ObjectSpawner::Fields() {
    return engine::FieldList<ObjectSpawner>("ObjectSpawner")
        .Base<LevelPart>()
        .Add("portal", &ObjectSpawner::portal)
        .Add("timetable", &ObjectSpawner::timetable)
        .Add("spawningSpeed", &ObjectSpawner::spawningSpeed)
        .Add("objectType", &ObjectSpawner::objectType)
        .Add("objectSize", &ObjectSpawner::objectSize)
        .Add("objectRotation", &ObjectSpawner::objectRotation)
        .Add("objectOffset", &ObjectSpawner::objectOffset)
        .Add("spawningObject", &ObjectSpawner::spawningObject)
        .Add("colliders", &ObjectSpawner::colliders);
}

engine::FieldList<SpawnerProjectile> SpawnerProjectile::Fields() {
    auto list = engine::FieldList<SpawnerProjectile>("SpawnerProjectile")
                    .Base<LevelPart>()
                    .Add("rigidbody", &SpawnerProjectile::rigidbody)
                    .Add("renderer", &SpawnerProjectile::renderer)
                    .Add("soundEmitter", &SpawnerProjectile::soundEmitter)
                    .Add("size", &SpawnerProjectile::size)
                    .Add("speed", &SpawnerProjectile::speed);
    AddAsset(list, "materials", &SpawnerProjectile::materials);
    return list;
}

engine::FieldList<ProjectileSpawner> ProjectileSpawner::Fields() {
    return engine::FieldList<ProjectileSpawner>("ProjectileSpawner")
        .Base<LevelPart>()
        .Add("portalStart", &ProjectileSpawner::portalStart)
        .Add("portalEnd", &ProjectileSpawner::portalEnd)
        .Add("timetable", &ProjectileSpawner::timetable)
        .Add("projectileSpeed", &ProjectileSpawner::projectileSpeed)
        .Add("projectileSize", &ProjectileSpawner::projectileSize)
        .Add("projectileObject", &ProjectileSpawner::projectileObject)
        .Add("colliders", &ProjectileSpawner::colliders);
}

// --- Spawnpoints and checkpoints ---

engine::FieldList<Spawnpoint> Spawnpoint::Fields() {
    auto list = engine::FieldList<Spawnpoint>("Spawnpoint")
                    .Base<LevelPart>()
                    .Add("spawnpointNumber", &Spawnpoint::spawnpointNumber)
                    .Add("spawnPoint", &Spawnpoint::spawnPoint)
                    .Add("triggerCollider", &Spawnpoint::triggerCollider)
                    .Add("particlesOnRay", &Spawnpoint::particlesOnRay)
                    .Add("particlesOnSparkle", &Spawnpoint::particlesOnSparkle)
                    .Add("particlesOffSparkle", &Spawnpoint::particlesOffSparkle)
                    .Add("body", &Spawnpoint::body);
    AddAsset(list, "ledMaterial", &Spawnpoint::ledMaterial);
    return list;
}

engine::FieldList<SpawnpointNoNet> SpawnpointNoNet::Fields() {
    return engine::FieldList<SpawnpointNoNet>("SpawnpointNoNet")
        .Add("spawnpointPositionOffset", &SpawnpointNoNet::spawnpointPositionOffset);
}

engine::FieldList<Checkpoint> Checkpoint::Fields() {
    return engine::FieldList<Checkpoint>("Checkpoint")
        .Base<LevelPart>()
        .Add("checkpointNumber", &Checkpoint::checkpointNumber)
        .Add("triggerCollider", &Checkpoint::triggerCollider)
        .Add("body", &Checkpoint::body)
        .Add("partKey", &Checkpoint::partKey)
        .Add("partFrame", &Checkpoint::partFrame)
        .Add("partShineContainer", &Checkpoint::partShineContainer)
        .Add("partShine", &Checkpoint::partShine)
        .Add("aniSpeedRotateKey", &Checkpoint::aniSpeedRotateKey)
        .Add("aniSpeedRotateFrame", &Checkpoint::aniSpeedRotateFrame)
        .Add("aniSpeedRotateShine", &Checkpoint::aniSpeedRotateShine)
        .Add("bowlingPin", &Checkpoint::bowlingPin);
}

engine::FieldList<CheckpointV2> CheckpointV2::Fields() {
    auto list = engine::FieldList<CheckpointV2>("CheckpointV2")
                    .Base<LevelPart>()
                    .Add("checkpointNumber", &CheckpointV2::checkpointNumber)
                    .Add("isSpawnpoint", &CheckpointV2::isSpawnpoint)
                    .Add("spawnpoint", &CheckpointV2::spawnpoint)
                    .Add("triggerCollider", &CheckpointV2::triggerCollider)
                    .Add("bobyMiddle", &CheckpointV2::bobyMiddle)
                    .Add("bobyEndLeft", &CheckpointV2::bobyEndLeft)
                    .Add("bobyEndRight", &CheckpointV2::bobyEndRight)
                    .Add("bobySpawnpoint", &CheckpointV2::bobySpawnpoint)
                    .Add("bobyMiddleRenderer", &CheckpointV2::bobyMiddleRenderer)
                    .Add("bobyEndLeftRenderer", &CheckpointV2::bobyEndLeftRenderer)
                    .Add("bobyEndRightRenderer", &CheckpointV2::bobyEndRightRenderer)
                    .Add("bobySpawnpointRenderer", &CheckpointV2::bobySpawnpointRenderer);
    AddAsset(list, "materialLedActivated", &CheckpointV2::materialLedActivated);
    AddAsset(list, "materialLedNotActivated", &CheckpointV2::materialLedNotActivated);
    AddAsset(list, "materialBodyActivated", &CheckpointV2::materialBodyActivated);
    AddAsset(list, "materialBodyNotActivated", &CheckpointV2::materialBodyNotActivated);
    return list;
}

// --- Terrain pieces ---

engine::FieldList<Terrain> Terrain::Fields() {
    return engine::FieldList<Terrain>("Terrain")
        .Base<LevelPart>()
        .Add("appearance", &Terrain::appearance)
        .Add("theRenderer", &Terrain::theRenderer);
}

engine::FieldList<RampTerrain> RampTerrain::Fields() {
    return engine::FieldList<RampTerrain>("RampTerrain")
        .Add("renderer", &RampTerrain::renderer)
        .Add("speed", &RampTerrain::speed);
}

engine::FieldList<TemporaryTerrain> TemporaryTerrain::Fields() {
    return engine::FieldList<TemporaryTerrain>("TemporaryTerrain")
        .Base<LevelPart>()
        .Add("fadeTime", &TemporaryTerrain::fadeTime)
        .Add("theRenderer", &TemporaryTerrain::theRenderer)
        .Add("theCollider", &TemporaryTerrain::theCollider)
        .Add("finalColor", &TemporaryTerrain::finalColor);
}

engine::FieldList<Pipe> Pipe::Fields() {
    return engine::FieldList<Pipe>("Pipe").Base<LevelPart>().Add("theRenderer", &Pipe::theRenderer);
}

engine::FieldList<SpeedBump> SpeedBump::Fields() {
    return engine::FieldList<SpeedBump>("SpeedBump").Base<LevelPart>().Add("theRenderer", &SpeedBump::theRenderer);
}

engine::FieldList<TriggerRelay> TriggerRelay::Fields() {
    return engine::FieldList<TriggerRelay>("TriggerRelay");
}

// --- Tutorials and cameras ---

engine::FieldList<TutorialTarget> TutorialTarget::Fields() {
    return engine::FieldList<TutorialTarget>("TutorialTarget")
        .Base<LevelPart>()
        .Add("index", &TutorialTarget::index)
        .Add("group", &TutorialTarget::group)
        .Add("theRenderer", &TutorialTarget::theRenderer)
        .Add("triggerCollider", &TutorialTarget::triggerCollider);
}

engine::FieldList<TutorialHintTrigger> TutorialHintTrigger::Fields() {
    return engine::FieldList<TutorialHintTrigger>("TutorialHintTrigger");
}

engine::FieldList<CinematicCamera> CinematicCamera::Fields() {
    return engine::FieldList<CinematicCamera>("CinematicCamera")
        .Add("moveDuration", &CinematicCamera::moveDuration)
        .Add("moveEase", &CinematicCamera::moveEase)
        .Add("rotateDuration", &CinematicCamera::rotateDuration)
        .Add("rotateEase", &CinematicCamera::rotateEase)
        .Add("theRenderer", &CinematicCamera::theRenderer)
        .Add("theCollider", &CinematicCamera::theCollider)
        .Add("theCamera", &CinematicCamera::theCamera)
        .Add("camPosition", &CinematicCamera::camPosition)
        .Add("camRotation", &CinematicCamera::camRotation);
}

engine::FieldList<CameraPath> CameraPath::Fields() {
    return engine::FieldList<CameraPath>("CameraPath")
        .Base<LevelPart>()
        .Add("showPoints", &CameraPath::showPoints)
        .Add("curveResolution", &CameraPath::curveResolution)
        .Add("lengthResolution", &CameraPath::lengthResolution)
        .Add("pointsStep", &CameraPath::pointsStep)
        .Add("calculationRadius", &CameraPath::calculationRadius)
        .Add("length", &CameraPath::length)
        .Add("points", &CameraPath::points);
}

engine::FieldList<TicketView> TicketView::Fields() {
    return engine::FieldList<TicketView>("TicketView")
        .Add("shadowCaster", &TicketView::shadowCaster)
        .Add("ticketObject", &TicketView::ticketObject)
        .Add("particles", &TicketView::particles);
}

engine::FieldList<TicketSpawnpointController> TicketSpawnpointController::Fields() {
    return engine::FieldList<TicketSpawnpointController>("TicketSpawnpointController")
        .Add("rotating", &TicketSpawnpointController::rotating)
        .Add("rotationSpeed", &TicketSpawnpointController::rotationSpeed)
        .Add("ticketEndPosition", &TicketSpawnpointController::ticketEndPosition)
        .Add("ticketEndRotation", &TicketSpawnpointController::ticketEndRotation)
        .Add("ticketEndScale", &TicketSpawnpointController::ticketEndScale);
}

// --- Registration ---

namespace {
template <class... T> void RegisterAll() {
    (engine::ComponentRegistry::Register<T>("Vexa." + engine::RecordOf<T>().name), ...);
}
} // namespace

void RegisterLevelComponents() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    RegisterAll<Level, CompositeLevel, LevelPart, MovingObject, MovingPlatform, Hammer, BalancePlatform, HingePlatform,
                Conveyor, SkinHandler, SkinableBox, SkinableCrate, SkinableWall, SkinableRotating, SkinableBarrier,
                SkinableHammer, SkinablePropeller, SkinablePathMover, SkinableSlider, SkinableSpike, SkinBox,
                SkinSlider, SkinSliderSawblade, SkinSpike, SkinCrate, SkinWall, SkinBarrier, SkinBarrierSpike,
                SkinHammer, SkinPropeller>();
    RegisterAll<Collectable, CollectableCoin, CollectableBanana, CollectableDummy, CollectableEnergy,
                CollectableContainer, CollectableKey, ParticleEffect, ParticleHit, ParticlePuff, ParticlePickup,
                ParticleExplosion, ParticleConfetti, GameObjectRotator, AlignForwardToWorldUp, EnvironmentSetter,
                FXSnowing, CoinChest, GateChristmassLightShow, FinishGate, FinishGateHalloween, FinishGateLock,
                FinishPlatform, FinishPlatformRaces, StartPlatform, EnvironmentPortal, BonusLevelPortalController,
                BonusLevelPortal, RotatePortalImage, BonusPortalTester, MaskObject, PortalCamera, PortalTeleporter,
                PortalTextureSetup>();
    RegisterAll<BouncePowerup, MagnetPowerup, PowerBomb, GoalCollider, BowlingPin, PushObject, PushBall, PushBox,
                PushSmallBox, TrampolineTrigger, Trampoline, Roullete, RoulleteCollider, SoundEmitter, GameObjectsPool,
                SpawnerObject, SpawnerFallingObject, SpawnerBall, SpawnerBox, ObjectSpawner, SpawnerProjectile,
                ProjectileSpawner, Spawnpoint, SpawnpointNoNet, Checkpoint, CheckpointV2, Terrain, RampTerrain,
                TemporaryTerrain, Pipe, SpeedBump, TriggerRelay, TutorialTarget, TutorialHintTrigger, CinematicCamera,
                CameraPath, TicketView, TicketSpawnpointController>();
}

} // namespace Vexa
