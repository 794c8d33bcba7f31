#pragma once
// Obstacles that keep producing moving objects while a level is played: the object spawner drops balls or boxes
// out of a portal (each slides out of the portal plane, hidden behind it by a clipping material, then falls as an
// ordinary body until it has fallen 200 m), and the projectile spawner shoots projectiles from a start portal to
// an end portal at constant speed. Both recycle their objects through a SpawnerPool and share one timetable: a
// start delay, then one object per interval with a random jitter that does not accumulate.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Tween.h"
#include "level/LevelPart.h"
#include "level/MaterialSets.h"
#include "level/SpawnerPool.h"
#include "engine/serial/FieldListFwd.h"

#include <memory>
#include <vector>
#include <cstdint>

namespace engine {
class Collider;
class Renderer;
class Rigidbody;
} // namespace engine

namespace Vexa {

class SoundEmitter;

/// The shared timetable of the two spawners.
struct SpawnerTimetable {
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SpawnerTimetable> Fields();
    /// Seconds after the level start before the first object.
    float delay = 0.0f;
    /// Nominal seconds between objects.
    float interval = 1.0f;
    /// Half-width of each interval's random jitter, seconds.
    float intervalVariation = 1.0f;
    bool isActive = false;
    float startTime = 0.0f;
    bool running = false;
    float lastIntervalTime = 0.0f;
    float nextDuration = 0.0f;

    float Jitter() const;
    /// The level started at physics time now.
    void Start(float now);
    /// One physics step; true when an object is due.
    bool Step(float now, float step);
};

/// The plane (n, -(n . p)) of a portal marker's forward axis n through its position p.
engine::Vector4 PortalPlane(const engine::Transform& marker);

/// Base of the spawned falling objects.
class SpawnerObject : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SpawnerObject> Fields();
    /// Metres below the spawn point after which the object dies.
    static constexpr float fallDistance = 200.0f;
    engine::Quaternion spawnRotation;
    engine::Vector3 spawnPosition, finalPosition;
    SoundEmitter* soundEmitter = nullptr;
    bool isAlive = false;
    engine::Rigidbody* rigidbody = nullptr;
    engine::Renderer* renderer = nullptr;
    engine::Vector4 clipPlane;
    bool clipActive = false;
    SpawnerPool<SpawnerObject>* pool = nullptr;

    virtual void AfterFrameCheck();
    virtual void Init(SpawnerPool<SpawnerObject>* owner);
    virtual void Spawn();
    virtual void SetClipPlane(engine::Vector4 plane) { clipPlane = plane; }
    virtual void SetClipActive(bool state) { clipActive = state; }
    virtual void Freeze() {}
    virtual void Unfreeze() {}
    void Die();

    void LateUpdate() override { AfterFrameCheck(); }
    void OnLevelReset() override;
    void OnLevelPause(bool state) override;
};

/// A spawned object that emerges from the portal under a tween.
class SpawnerFallingObject : public SpawnerObject {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SpawnerFallingObject> Fields();
    /// Seconds to cross the portal.
    float spawnDuration = 0.3f;
    engine::Vector3 initialScale{1.0f, 1.0f, 1.0f};
    engine::Tween spawnTween;

    void AfterFrameCheck() override;
    void Init(SpawnerPool<SpawnerObject>* owner) override;
    void Spawn() override;
    void SetTransitionValue(float value);
    void OnSpawnFinish();
};

/// A spawned ball.
class SpawnerBall : public SpawnerFallingObject {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SpawnerBall> Fields();
    /// Kilograms per cubic metre of the ball's volume.
    static constexpr float density = 8.0f;
    float size = 1.0f;
    MaterialRef material;
    void Init(SpawnerPool<SpawnerObject>* owner) override;
    void Spawn() override;
    void SetClipActive(bool state) override;
};

/// A spawned box.
class SpawnerBox : public SpawnerFallingObject {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SpawnerBox> Fields();
    static constexpr float density = 3.0f;
    engine::Vector3 size{1.0f, 1.0f, 1.0f};
    std::vector<MaterialRef> materials;
    void Init(SpawnerPool<SpawnerObject>* owner) override;
    void SetClipActive(bool state) override;
};

/// Drops balls or boxes out of a portal.
class ObjectSpawner : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<ObjectSpawner> Fields();
    enum class ObjectType : int32_t { ball = 0, box = 1 };
    /// Thickness of the portal model, metres.
    static constexpr float portalThickness = 0.04f;

    engine::GameObject* portal = nullptr;
    SpawnerTimetable timetable;
    /// Metres per second at which objects leave the portal.
    float spawningSpeed = 3.0f;
    ObjectType objectType = ObjectType::ball;
    engine::Vector3 objectSize{1.0f, 1.0f, 1.0f};
    engine::Quaternion objectRotation;
    /// Metres from the portal plane to the spawn point behind it and the release point in front of it.
    float objectOffset = 0.6f;
    SpawnerFallingObject* spawningObject = nullptr;
    std::unique_ptr<SpawnerPool<SpawnerObject>> spawnedObjectsPool;
    std::vector<engine::Collider*> colliders;

    void SetSpawningObject(SpawnerFallingObject* object);
    void Spawn();
    SpawnerObject* CreateSpawningObject();
    engine::Vector4 GetClipPlane() const { return PortalPlane(*GetTransform()); }

    void OnLevelInit() override;
    void OnLevelReset() override { timetable.isActive = false; }
    void OnLevelStart() override;
    void OnLevelEnablePhysics(bool state) override;
    void FixedUpdate() override;
};

/// A projectile flying between two portals.
class SpawnerProjectile : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SpawnerProjectile> Fields();
    engine::Rigidbody* rigidbody = nullptr;
    engine::Renderer* renderer = nullptr;
    SoundEmitter* soundEmitter = nullptr;
    float size = 1.0f;
    engine::Vector3 spawnPosition, finalPosition;
    engine::Vector4 clipPlaneStart, clipPlaneEnd;
    float currentDistanceSqr = 0.0f, totalDistanceSqr = 0.0f, clipDistanceStartSqr = 0.0f, clipDistanceEndSqr = 0.0f;
    engine::Vector3 direction;
    /// Metres per second.
    float speed = 3.0f;
    bool isAlive = false;
    bool clipActive = false;
    std::vector<MaterialRef> materials;
    SpawnerPool<SpawnerProjectile>* pool = nullptr;

    void Init(SpawnerPool<SpawnerProjectile>* owner);
    void Shot(float shotSpeed);
    void SetClipActive(bool state, engine::Vector4 plane);
    void Die();
    /// The per-frame clipping and end check (what Update runs).
    void FrameCheck();

    void FixedUpdate() override;
    void Update() override { FrameCheck(); }
    void OnLevelReset() override;
};

/// Shoots projectiles from a start portal to an end portal.
class ProjectileSpawner : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<ProjectileSpawner> Fields();
    static constexpr float portalThickness = 0.04f;
    engine::GameObject* portalStart = nullptr;
    engine::GameObject* portalEnd = nullptr;
    SpawnerTimetable timetable;
    float projectileSpeed = 3.0f;
    float projectileSize = 1.0f;
    SpawnerProjectile* projectileObject = nullptr;
    std::unique_ptr<SpawnerPool<SpawnerProjectile>> projectilesPool;
    std::vector<engine::Collider*> colliders;

    void Spawn();
    SpawnerProjectile* CreateProjectile();

    void OnLevelInit() override;
    void OnLevelReset() override { timetable.isActive = false; }
    void OnLevelStart() override;
    void OnLevelEnablePhysics(bool state) override;
    void FixedUpdate() override;
};

} // namespace Vexa
