/*
 * Runs two kinds of spawner from level start to reset. Level init prepares an inactive template
 * that holds the path, size and timing, and an empty pool whose factory builds clones carrying the
 * template's values. After level start each physics step asks the timetable whether an object is
 * due; if so, a pooled object is taken and launched. Launched objects then look after themselves:
 * they clip against the portal plane, move, and hand themselves back to the pool when they die.
 * Clones hold a bare pointer to the pool that their spawner owns.
 */
#include "level/Spawners.h"

#include "level/LevelFieldKit.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "level/PrefabLibrary.h"
#include "level/ResourceHandler.h"
#include "level/SoundEmitter.h"

#include <cmath>
#include <cstdio>

namespace Vexa {

using engine::Vector3;
using engine::Vector4;

namespace {
// Text for object names only. Two objects made within the same hundredth of a second get the same
// text, so it can't serve as a key.
std::string TimeText() {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", engine::Time::TimeSinceStart());
    return text;
}

// Switches clipping for one object. The renderer casts no shadow while clipping is on, and both
// the renderer and single material entries may be null. The plane is written even when clipping
// goes off, which is why callers pass a zero vector then.
void ApplyClip(const std::vector<MaterialRef>& materials, engine::Renderer* renderer, bool state, Vector4 plane) {
    if (renderer) {
        renderer->SetShadowCastingMode(state ? engine::ShadowCastingMode::Off : engine::ShadowCastingMode::On);
    }
    for (const MaterialRef& m : materials) {
        if (m) {
            m->SetVector("_ClipPlane", plane);
            m->SetInt("_Clip", state ? 1 : 0);
        }
    }
}
} // namespace

// Taking the dot product of a point with n and adding w gives its signed distance, positive on the
// side the marker faces. A marker at (0, 0, 5) facing +z gives (0, 0, 1, -5): a point at z = 7
// yields 2, one at z = 4 yields -1.
Vector4 PortalPlane(const engine::Transform& marker) {
    const Vector3 n = marker.Forward();
    return Vector4(n.x, n.y, n.z, -Vector3::Dot(n, marker.GetPosition()));
}

// --- Timetable ----------------------------------------------------------------------------------------------------

float SpawnerTimetable::Jitter() const {
    // A variation of zero or less means a strict rhythm, and no random number is drawn for it.
    if (intervalVariation <= 0.0f) {
        return 0.0f;
    }
    // Shifts a range of 0 to 2v down by v, so the result is centred on zero: a variation of 0.5
    // gives -0.5 to 0.5 seconds.
    return engine::Random::Range(0.0f, 2.0f * intervalVariation) - intervalVariation;
}

// Clearing the running flag makes Step wait out the delay again on every level start; the
// remaining run state is set by Step when the delay ends.
void SpawnerTimetable::Start(float now) {
    isActive = true;
    startTime = now;
    running = false;
}

// Gives at most one object per call. With start 0, delay 1, interval 2 and no jitter, it returns
// true at 1, 3, 5 and so on.
bool SpawnerTimetable::Step(float now, float step) {
    if (!isActive) {
        return false;
    }
    if (!running) {
        // Half a step of tolerance picks the physics step nearest to the due time. With a step of
        // 0.02 and a due time of 1.0, a clock reading 0.9999 counts as due instead of slipping to
        // the next step.
        if (now - startTime - delay >= -0.5f * step) {
            running = true;
            // Dating the last interval one interval back makes the first object due in this same
            // step, unless the jitter drawn below exceeds the interval by more than the tolerance.
            lastIntervalTime = now - interval;
            nextDuration = Jitter();
        } else {
            return false;
        }
    }
    if (now - lastIntervalTime - nextDuration >= -0.5f * step) {
        // Advances by the nominal interval, not to the current time, so lateness and jitter don't
        // build up. With interval 2 and a first object at 1, the next are due at 3 + jitter and 5
        // + jitter, each measured from the fixed grid.
        lastIntervalTime += interval;
        nextDuration = interval + Jitter();
        return true;
    }
    return false;
}

// --- Falling objects ----------------------------------------------------------------------------------------------

void SpawnerObject::Init(SpawnerPool<SpawnerObject>* owner) {
    // Keeps the pool for Die. The derived Init methods call this one first because they rely on
    // the renderer and rigidbody found here.
    pool = owner;
    renderer = GetComponentInChildren<engine::Renderer>(true);
    rigidbody = GetComponent<engine::Rigidbody>();
    if (rigidbody) {
        rigidbody->SetDrag(0.25f);
        rigidbody->SetAngularDrag(0.25f);
        // The body stays kinematic until OnSpawnFinish, so physics doesn't pull on it before or
        // during the crossing.
        rigidbody->SetKinematic(true);
    }
}

// Brings a recycled object back to a fresh state. Its last use may have left it shrunk, turned and
// moving, so scale, pose and both velocities are reset before the object is activated.
void SpawnerObject::Spawn() {
    isAlive = true;
    engine::Transform* t = GetTransform();
    t->SetLocalScale(Vector3::One());
    t->SetLocalRotation(spawnRotation);
    t->SetPosition(spawnPosition);
    if (rigidbody) {
        rigidbody->SetPosition(spawnPosition);
        rigidbody->SetVelocity(Vector3::Zero());
        rigidbody->SetAngularVelocity(Vector3::Zero());
    }
    GetGameObject()->SetActive(true);
}

void SpawnerObject::AfterFrameCheck() {
    // The limit is measured from the object's own spawn height, not from world zero.
    // SpawnerFallingObject replaces this check with one that also shrinks the object.
    if (isAlive && GetTransform()->GetPosition().y < spawnPosition.y - fallDistance) {
        Die();
    }
}

// Deactivates the object before its pool entry is freed, since a freed entry may be handed out by
// the next GetObject call.
void SpawnerObject::Die() {
    isAlive = false;
    GetGameObject()->SetActive(false);
    if (pool) {
        pool->ReleaseObject(this);
    }
}

void SpawnerObject::OnLevelReset() {
    // Dead objects have already given back their entry, so just the live ones need returning.
    if (isAlive) {
        Die();
    }
}

void SpawnerObject::OnLevelPause(bool state) {
    if (state) {
        Freeze();
    } else {
        Unfreeze();
    }
}

void SpawnerFallingObject::Init(SpawnerPool<SpawnerObject>* owner) {
    SpawnerObject::Init(owner);
    if (soundEmitter) {
        soundEmitter->Init(true, false);
    }
}

void SpawnerFallingObject::Spawn() {
    SpawnerObject::Spawn();
    // Has to follow the base Spawn and goes to the override of the ball or box, which writes the
    // plane to its materials.
    SetClipActive(true);
    if (rigidbody) {
        // A recycled body was made dynamic by its last OnSpawnFinish; it must be kinematic again
        // while the tween sets its position.
        rigidbody->SetKinematic(true);
    }
    // A recycled object may still hold the tween of its last use, which would drive the same
    // position as the new one.
    spawnTween.Kill();
    initialScale = GetTransform()->GetLocalScale();
    if (spawnDuration <= 0.0f) {
        // A spawner with no crossing time (speed 0) releases the object at once, at rest.
        SetTransitionValue(1.0f);
        OnSpawnFinish();
        return;
    }
    // The callbacks hold a Ref and test it on each call, so a tween that outlasts the object does
    // nothing.
    engine::Ref<SpawnerFallingObject> self(this);
    spawnTween = engine::Tweens::Value(0.0f, 1.0f, spawnDuration,
                                       [self](float v) {
                                           if (self) {
                                               self->SetTransitionValue(v);
                                           }
                                       })
                     .SetEase(engine::Ease::InSine)
                     .OnComplete([self] {
                         if (self) {
                             self->OnSpawnFinish();
                         }
                     });
}

// Places the object on the straight line between the two points. The spawner puts these at equal
// distances behind and in front of the portal, so 0.5 lies on the portal plane. Clamping keeps the
// object from passing either end.
void SpawnerFallingObject::SetTransitionValue(float value) {
    const Vector3 p = spawnPosition + (finalPosition - spawnPosition) * engine::Mathf::Clamp01(value);
    if (rigidbody) {
        rigidbody->SetPosition(p);
    } else {
        GetTransform()->SetPosition(p);
    }
}

// Hands the object from the tween to physics. The body must stop being kinematic before the push,
// because a kinematic body ignores forces.
void SpawnerFallingObject::OnSpawnFinish() {
    if (rigidbody) {
        rigidbody->SetKinematic(false);
        // The release velocity is the average velocity of the crossing: 1.2 m in 0.4 s gives 3 m/s
        // along the path. VelocityChange leaves mass out, so heavy and light objects leave equally
        // fast.
        const Vector3 release =
            spawnDuration > 0.0f ? (finalPosition - spawnPosition) / spawnDuration : Vector3::Zero();
        rigidbody->AddForce(release, engine::ForceMode::VelocityChange);
    }
    SetClipActive(false);
}

void SpawnerFallingObject::AfterFrameCheck() {
    if (!isAlive) {
        return;
    }
    const float drop = spawnPosition.y - GetTransform()->GetPosition().y;
    if (drop > fallDistance) {
        Die();
        return;
    }
    if (drop > 100.0f) {
        // Shrinks the object linearly over the last 100 m: full size at a drop of 100, half at
        // 150, nothing at 200. The figures are tied to fallDistance; if that were raised alone,
        // the scale would turn negative before the object dies.
        GetTransform()->SetLocalScale(initialScale * ((200.0f - drop) / 100.0f));
    }
}

void SpawnerBall::Init(SpawnerPool<SpawnerObject>* owner) {
    SpawnerFallingObject::Init(owner);
    GetTransform()->SetLocalScale(Vector3::One() * size);
    if (rigidbody) {
        const float r = size / 2.0f;
        // Sphere volume times density, with size as the diameter. Size 1 gives r = 0.5, a volume
        // of about 0.524 and a mass of about 4.19. The lower bound keeps a tiny or zero size from
        // giving a zero mass.
        rigidbody->SetMass(std::max(0.001f, r * r * r * 4.0f / 3.0f * engine::Mathf::PI * density));
        rigidbody->SetMaxAngularVelocity(20.0f);
    }
    if (renderer) {
        material = renderer->GetMaterial();
    }
}

void SpawnerBall::Spawn() {
    SpawnerFallingObject::Spawn();
    // The base Spawn resets the scale to one and records that as the initial scale. Both are set
    // again here, otherwise a ball of another size would appear, and later shrink, from the wrong
    // scale.
    GetTransform()->SetLocalScale(Vector3::One() * size);
    initialScale = GetTransform()->GetLocalScale();
}

void SpawnerBall::SetClipActive(bool state) {
    clipActive = state;
    ApplyClip({material}, renderer, state, state ? clipPlane : Vector4());
}

void SpawnerBox::Init(SpawnerPool<SpawnerObject>* owner) {
    SpawnerFallingObject::Init(owner);
    GetTransform()->SetLocalScale(Vector3::One());
    if (rigidbody) {
        // Box volume times density: 1 x 2 x 0.5 gives a mass of 3. The lower bound covers a size
        // with a zero side.
        rigidbody->SetMass(std::max(0.001f, size.x * size.y * size.z * density));
        rigidbody->SetMaxAngularVelocity(20.0f);
    }
    if (renderer) {
        materials = renderer->GetMaterials();
    }
}

void SpawnerBox::SetClipActive(bool state) {
    clipActive = state;
    ApplyClip(materials, renderer, state, state ? clipPlane : Vector4());
}

// --- ObjectSpawner ------------------------------------------------------------------------------------------------

void ObjectSpawner::SetSpawningObject(SpawnerFallingObject* object) {
    // The template is a source of values and isn't launched itself, so it is switched off. Null is
    // accepted and leaves the spawner without a template.
    spawningObject = object;
    if (object) {
        object->GetGameObject()->SetActive(false);
    }
}

void ObjectSpawner::OnLevelInit() {
    colliders.clear();
    if (portal) {
        if (auto* c = portal->GetComponentInChildren<engine::Collider>(true)) {
            colliders.push_back(c);
        }
    }
    // Starts with an empty pool; clones are built on demand when GetObject finds no free entry.
    // The factory captures this spawner, which owns the pool.
    spawnedObjectsPool = std::make_unique<SpawnerPool<SpawnerObject>>([this] { return CreateSpawningObject(); });
    if (objectType == ObjectType::ball && !spawningObject) {
        SetSpawningObject(ResourceHandler::LoadSpawnerBall());
        if (auto* ball = dynamic_cast<SpawnerBall*>(spawningObject)) {
            // A ball has one diameter, taken from the z component. This happens just for a
            // template loaded here; a ball template that was already set keeps its own size, while
            // a box template takes objectSize in either case.
            ball->size = objectSize.z;
        }
    } else if (objectType == ObjectType::box && !spawningObject) {
        engine::GameObject* box = PrefabLibrary::Instantiate("Prefabs/_Level/SpawnerBox");
        SetSpawningObject(box ? box->GetComponent<SpawnerBox>() : nullptr);
    }
    if (auto* box = dynamic_cast<SpawnerBox*>(spawningObject)) {
        box->size = objectSize;
    }
    if (!spawningObject) {
        return;
    }
    // A speed of zero or less gives no crossing time: the object is released at rest rather than at an endless
    // speed.
    spawningObject->spawnDuration = spawningSpeed > 0.0f ? objectOffset * 2.0f / spawningSpeed : 0.0f;
    spawningObject->spawnRotation = objectRotation;
    // The end points are turned into world positions here and copied by each clone, so moving the
    // spawner after init doesn't move the path. With offset 0.6 and speed 3 the path is 1.2 m long
    // and the duration above is 0.4 s.
    spawningObject->spawnPosition = GetTransform()->TransformPoint(Vector3(0.0f, 0.0f, -objectOffset));
    spawningObject->finalPosition = GetTransform()->TransformPoint(Vector3(0.0f, 0.0f, objectOffset));
    engine::GameObject* master = spawningObject->GetGameObject();
    master->SetActive(false);
    master->SetName("Original Object");
    master->GetTransform()->SetParent(GetTransform());
    master->GetTransform()->SetPosition(spawningObject->spawnPosition);
}

// Pool factory: loads a fresh object and copies the template's values into it. The casts rely on
// the template being of the class that objectType names. Null tells the pool that nothing was
// made, and no entry is added.
SpawnerObject* ObjectSpawner::CreateSpawningObject() {
    if (!spawningObject) {
        return nullptr;
    }
    SpawnerFallingObject* clone = nullptr;
    const char* typeName = objectType == ObjectType::ball ? "ball" : "box";
    if (objectType == ObjectType::ball) {
        clone = ResourceHandler::LoadSpawnerBall();
        if (auto* ball = dynamic_cast<SpawnerBall*>(clone)) {
            ball->size = static_cast<SpawnerBall*>(spawningObject)->size;
        }
    } else {
        engine::GameObject* box = PrefabLibrary::Instantiate("Prefabs/_Level/SpawnerBox");
        clone = box ? box->GetComponent<SpawnerBox>() : nullptr;
        if (auto* b = dynamic_cast<SpawnerBox*>(clone)) {
            b->size = static_cast<SpawnerBox*>(spawningObject)->size;
        }
    }
    if (!clone) {
        return nullptr;
    }
    clone->spawnDuration = spawningObject->spawnDuration;
    clone->spawnRotation = spawningObject->spawnRotation;
    clone->spawnPosition = spawningObject->spawnPosition;
    clone->finalPosition = spawningObject->finalPosition;
    engine::GameObject* object = clone->GetGameObject();
    object->SetActive(true);
    object->SetName(std::string(typeName) + " " + TimeText());
    object->GetTransform()->SetParent(GetTransform());
    clone->SetLevel(level);
    // Size must be set by now, because Init derives the mass from it, and the ball its scale too.
    // The clip plane is needed only when Spawn switches clipping on, so it may follow.
    clone->Init(spawnedObjectsPool.get());
    clone->SetClipPlane(GetClipPlane());
    return clone;
}

void ObjectSpawner::Spawn() {
    if (!spawningObject) {
        engine::Log::Error("[ObjectSpawner] cannot spawn object. (spawningObject is null)");
        return;
    }
    // When the pool yields nothing, this turn is skipped rather than retried, as the timetable has
    // already moved on to the next interval.
    if (SpawnerObject* object = spawnedObjectsPool ? spawnedObjectsPool->GetObject() : nullptr) {
        object->Spawn();
    }
}

void ObjectSpawner::OnLevelStart() {
    // Uses the physics clock because FixedUpdate passes the same clock to Step; another clock
    // would shift the delay.
    timetable.Start(engine::Time::FixedTime());
}

void ObjectSpawner::OnLevelEnablePhysics(bool state) {
    // Covers the portal's collider alone; objects already spawned are not affected.
    for (engine::Collider* c : colliders) {
        c->SetEnabled(state);
    }
}

void ObjectSpawner::FixedUpdate() {
    if (timetable.Step(engine::Time::FixedTime(), engine::Time::FixedDeltaTime())) {
        Spawn();
    }
}

// --- Projectiles --------------------------------------------------------------------------------------------------

void SpawnerProjectile::Init(SpawnerPool<SpawnerProjectile>* owner) {
    // Derives the flight data once per clone, so end points, size and clip planes must be set
    // before this call.
    pool = owner;
    rigidbody = GetComponent<engine::Rigidbody>();
    renderer = GetComponentInChildren<engine::Renderer>(true);
    const Vector3 line = finalPosition - spawnPosition;
    // A line of almost no length has no usable direction, so zero is used instead of normalising
    // it.
    direction = line.Magnitude() > 0.00001f ? line.Normalized() : Vector3::Zero();
    totalDistanceSqr = line.SqrMagnitude();
    // Thresholds are squared so that FrameCheck needs no square root. For a 10 m line and size 1
    // they are 1 at the start, 81 at the end and 100 in total. An unclipped stretch exists only
    // when the line is longer than twice the size.
    clipDistanceStartSqr = size * size;
    clipDistanceEndSqr = (finalPosition - size * direction - spawnPosition).SqrMagnitude();
    if (renderer) {
        materials = renderer->GetMaterials();
    }
    GetTransform()->SetLocalScale(Vector3::One() * size);
    GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    GetTransform()->SetPosition(spawnPosition);
    SetClipActive(true, clipPlaneStart);
    if (soundEmitter) {
        soundEmitter->Init(true, false);
    }
}

// Launches a new or recycled projectile. The linear velocity isn't set here, as FixedUpdate writes
// it on each physics step.
void SpawnerProjectile::Shot(float shotSpeed) {
    speed = shotSpeed;
    GetTransform()->SetLocalScale(Vector3::One() * size);
    GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    GetTransform()->SetPosition(spawnPosition);
    if (rigidbody) {
        rigidbody->SetPosition(spawnPosition);
        // Spins the projectile about its forward axis. The rotation was reset above, so this is
        // the parent's forward and not a direction left from the last flight.
        rigidbody->SetAngularVelocity(GetTransform()->Forward() * engine::Random::Range(3.0f, 6.0f));
    }
    isAlive = true;
    GetGameObject()->SetActive(true);
    SetClipActive(true, clipPlaneStart);
}

void SpawnerProjectile::SetClipActive(bool state, Vector4 plane) {
    clipActive = state;
    ApplyClip(materials, renderer, state, plane);
}

void SpawnerProjectile::Die() {
    isAlive = false;
    GetGameObject()->SetActive(false);
    if (pool) {
        pool->ReleaseObject(this);
    }
}

void SpawnerProjectile::FixedUpdate() {
    if (!isAlive || !rigidbody) {
        return;
    }
    // Rewriting the velocity on each step keeps the speed constant whatever gravity or collisions
    // did to it.
    rigidbody->SetVelocity(direction * speed);
    const Vector3 local = GetTransform()->GetLocalPosition();
    // The flight path is the parent's local z axis. A projectile pushed more than 1 cm sideways is
    // put back at the same depth: local (0.03, 0, 4) becomes (0, 0, 4).
    if (std::fabs(local.x) > 0.01f || std::fabs(local.y) > 0.01f) {
        engine::Transform* parent = GetTransform()->GetParent();
        const Vector3 onLine(0.0f, 0.0f, local.z);
        rigidbody->MovePosition(parent ? parent->TransformPoint(onLine) : onLine);
    }
}

// Materials are touched only when the clipping state changes. For a 10 m line and size 1, the
// start plane clips up to 1 m, nothing clips between 1 and 9 m, the end plane clips from 9 m, and
// beyond 10 m the projectile dies.
void SpawnerProjectile::FrameCheck() {
    if (!isAlive) {
        return;
    }
    currentDistanceSqr = (GetTransform()->GetPosition() - spawnPosition).SqrMagnitude();
    if (!clipActive) {
        if (currentDistanceSqr < clipDistanceStartSqr) {
            SetClipActive(true, clipPlaneStart);
        } else if (currentDistanceSqr > clipDistanceEndSqr) {
            SetClipActive(true, clipPlaneEnd);
        }
    } else if (currentDistanceSqr > clipDistanceStartSqr && currentDistanceSqr < clipDistanceEndSqr) {
        SetClipActive(false, Vector4());
    }
    if (currentDistanceSqr > totalDistanceSqr) {
        Die();
    }
}

void SpawnerProjectile::OnLevelReset() {
    if (isAlive) {
        Die();
    }
}

void ProjectileSpawner::OnLevelInit() {
    colliders.clear();
    for (engine::GameObject* portal : {portalStart, portalEnd}) {
        if (portal) {
            if (auto* c = portal->GetComponentInChildren<engine::Collider>(true)) {
                colliders.push_back(c);
            }
        }
    }
    projectilesPool = std::make_unique<SpawnerPool<SpawnerProjectile>>([this] { return CreateProjectile(); });
    if (!projectileObject) {
        projectileObject = ResourceHandler::LoadSpawnerProjectile();
    }
    if (!projectileObject || !portalStart || !portalEnd) {
        return;
    }
    // Both points lie half a unit behind their portal along its own forward axis, so a projectile
    // starts and ends behind a portal plane.
    projectileObject->spawnPosition = portalStart->GetTransform()->TransformPoint(Vector3(0.0f, 0.0f, -0.5f));
    projectileObject->finalPosition = portalEnd->GetTransform()->TransformPoint(Vector3(0.0f, 0.0f, -0.5f));
    projectileObject->size = projectileSize;
    projectileObject->clipPlaneStart = PortalPlane(*portalStart->GetTransform());
    projectileObject->clipPlaneEnd = PortalPlane(*portalEnd->GetTransform());
    engine::GameObject* master = projectileObject->GetGameObject();
    master->SetActive(false);
    master->SetName("Original Projectile Object");
    master->GetTransform()->SetParent(GetTransform());
}

SpawnerProjectile* ProjectileSpawner::CreateProjectile() {
    if (!projectileObject) {
        return nullptr;
    }
    SpawnerProjectile* clone = ResourceHandler::LoadSpawnerProjectile();
    if (!clone) {
        return nullptr;
    }
    // All five values go in before Init, which computes direction, distances, scale and the first
    // clip plane from them.
    clone->spawnPosition = projectileObject->spawnPosition;
    clone->finalPosition = projectileObject->finalPosition;
    clone->size = projectileObject->size;
    clone->clipPlaneStart = projectileObject->clipPlaneStart;
    clone->clipPlaneEnd = projectileObject->clipPlaneEnd;
    clone->GetGameObject()->SetName("Projectile " + TimeText());
    clone->GetTransform()->SetParent(GetTransform());
    clone->SetLevel(level);
    clone->Init(projectilesPool.get());
    return clone;
}

void ProjectileSpawner::Spawn() {
    if (!projectileObject) {
        engine::Log::Error("[ProjectileSpawner] cannot spawn object. (projectileObject is null)");
        return;
    }
    if (SpawnerProjectile* p = projectilesPool ? projectilesPool->GetObject() : nullptr) {
        // The speed is handed over at launch, so a changed projectileSpeed affects later shots but
        // not projectiles in flight.
        p->Shot(projectileSpeed);
    }
}

void ProjectileSpawner::OnLevelStart() {
    timetable.Start(engine::Time::FixedTime());
}

void ProjectileSpawner::OnLevelEnablePhysics(bool state) {
    for (engine::Collider* c : colliders) {
        c->SetEnabled(state);
    }
}

void ProjectileSpawner::FixedUpdate() {
    if (timetable.Step(engine::Time::FixedTime(), engine::Time::FixedDeltaTime())) {
        Spawn();
    }
}

// --- Stored fields ---

engine::FieldList<SpawnerTimetable> SpawnerTimetable::Fields() {
    // Holds just the three settings; the run state is left out because Start and Step set it anew.
    return engine::FieldList<SpawnerTimetable>("SpawnerTimetable")
        .Add("delay", &SpawnerTimetable::delay)
        .Add("interval", &SpawnerTimetable::interval)
        .Add("intervalVariation", &SpawnerTimetable::intervalVariation);
}

// Spawn pose, clip plane and pool are not listed, since the spawner assigns them to each clone.
engine::FieldList<SpawnerObject> SpawnerObject::Fields() {
    return engine::FieldList<SpawnerObject>("SpawnerObject")
        .Base<LevelPart>()
        .Add("soundEmitter", &SpawnerObject::soundEmitter)
        .Add("rigidbody", &SpawnerObject::rigidbody)
        .Add("renderer", &SpawnerObject::renderer);
}

engine::FieldList<SpawnerFallingObject> SpawnerFallingObject::Fields() {
    // The listed duration is only a starting value: the spawner computes its own at level init and
    // copies it to the clones.
    return engine::FieldList<SpawnerFallingObject>("SpawnerFallingObject")
        .Base<SpawnerObject>()
        .Add("spawnDuration", &SpawnerFallingObject::spawnDuration);
}

engine::FieldList<SpawnerBall> SpawnerBall::Fields() {
    auto list =
        engine::FieldList<SpawnerBall>("SpawnerBall").Base<SpawnerFallingObject>().Add("size", &SpawnerBall::size);
    levelfields::AddAsset(list, "material", &SpawnerBall::material);
    return list;
}

engine::FieldList<SpawnerBox> SpawnerBox::Fields() {
    auto list = engine::FieldList<SpawnerBox>("SpawnerBox").Base<SpawnerFallingObject>().Add("size", &SpawnerBox::size);
    levelfields::AddAsset(list, "materials", &SpawnerBox::materials);
    return list;
}

engine::FieldList<ObjectSpawner> ObjectSpawner::Fields() {
    // The pool is absent because OnLevelInit builds it. The colliders are listed, yet OnLevelInit
    // clears and refills them too.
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

// Direction, squared distances and clip planes are absent because they are worked out or copied
// when a clone is made. The listed speed is replaced on each Shot.
engine::FieldList<SpawnerProjectile> SpawnerProjectile::Fields() {
    auto list = engine::FieldList<SpawnerProjectile>("SpawnerProjectile")
                    .Base<LevelPart>()
                    .Add("rigidbody", &SpawnerProjectile::rigidbody)
                    .Add("renderer", &SpawnerProjectile::renderer)
                    .Add("soundEmitter", &SpawnerProjectile::soundEmitter)
                    .Add("size", &SpawnerProjectile::size)
                    .Add("speed", &SpawnerProjectile::speed);
    levelfields::AddAsset(list, "materials", &SpawnerProjectile::materials);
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

} // namespace Vexa
