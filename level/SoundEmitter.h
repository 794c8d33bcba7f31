#pragma once
// Gives a moving level object its own 3D sounds: impacts when its velocity jumps, spin impacts when its spin
// jumps, a trigger sound (trampolines), a rolling loop following its speed while it touches something, and a
// hover loop for kinematic platforms. Every emitter announces itself through a class-wide event when initialised;
// levels forward the announcement to the sound manager, which loads the emitter type's sound set and enables its
// sounds.
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "level/LevelPart.h"
#include "engine/serial/FieldListFwd.h"

#include <memory>
#include <cstdint>

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
} // namespace engine

namespace Vexa {

/// Which sound set an emitter gets; stored on emitters, never renumbered.
enum class SoundEmitterType : int32_t {
    PushBox = 0,
    MovingPlatform = 1,
    PushBall = 2,
    Trampoline = 3,
    SpawnerBox = 4,
    SpawnerBall = 5,
    SpawnerProjectile = 6,
    PushSmallBox = 7,
};

/// The name of a type ("PushBox" ...).
const char* SoundEmitterTypeName(SoundEmitterType type);

/// A sound set asset.
struct SoundEmitterSoundsHolder {
    std::shared_ptr<engine::AudioClip> CollisionClip;
    float CollisionVolume = 0.5f;
    float CollisionSpeedToVolumeFactor = 0.02f;
    std::shared_ptr<engine::AudioClip> AngularCollisionClip;
    float AngularCollisionVolume = 0.5f;
    float AngularCollisionSpeedToVolumeFactor = 0.02f;
    std::shared_ptr<engine::AudioClip> RollingLoopClip;
    float RollingVolume = 0.5f;
    std::shared_ptr<engine::AudioClip> PlatformLoopClip;
    float PlatformLoopVolume = 0.5f;
};

/// A level object's collision sounds.
class SoundEmitter : public LevelPart {
public:
    /// Stored fields (templates, copies, the inspector).
    static engine::FieldList<SoundEmitter> Fields();
    static inline engine::Event<SoundEmitter*> SoundEmitterCreated;

    bool emitterEnabled = false;
    SoundEmitterType type = SoundEmitterType::PushBox;
    std::shared_ptr<SoundEmitterSoundsHolder> emitterSoundsHolder;
    std::shared_ptr<engine::AudioClip> soundCollision, soundAngularCollision;
    bool playOnCollision = false, playOnTriggerCollision = false, playOnAngularCollision = false, playRoll = false,
         playHover = false;
    bool needsToTrackVelocity = false;
    /// Kilograms, at initialisation.
    float mass = 1.0f;
    float currentCollisionVolume = 0.0f;
    engine::AudioSource* sourceCollision = nullptr;
    engine::AudioSource* sourceRoll = nullptr;
    float soundRollVolume = 0.0f;
    float soundRollPitch = 1.0f;
    int contactsCount = 0;
    engine::Vector3 prevVelocity, prevAngularVelocity;
    /// Metres per second.
    float collisionThreshold = 0.1f;
    /// Compared with the squared change of spin, (rad/s)^2.
    float angularCollisionThreshold = 4.0f;
    bool ignoreFirstCollision = true;
    bool firstCollision = true;
    bool firstAngularCollision = true;
    bool physicsEnabled = true;
    /// Volume of the last one-shot started, for tests and the mixer (0..1).
    float lastPlayedVolume = -1.0f;

    engine::Rigidbody* theRigidbody();
    void Init(bool enable, bool ignoreFirst);
    void EnableCollisionSound(std::shared_ptr<SoundEmitterSoundsHolder> holder);
    void EnableAngularCollisionSound(std::shared_ptr<SoundEmitterSoundsHolder> holder);
    void EnableOnTriggerCollisionSound(std::shared_ptr<SoundEmitterSoundsHolder> holder);
    void EnableRollSound(std::shared_ptr<SoundEmitterSoundsHolder> holder);
    void EnableHoverSound(std::shared_ptr<SoundEmitterSoundsHolder> holder);
    void HandleTrigger();
    /// The impact rule for a velocity change, m/s: plays (or stays silent for the first) when above the threshold.
    void HandleImpact(float deltaVelocity);

    void OnLevelInit() override { Init(false, true); }
    void OnLevelReset() override;
    void OnLevelEnablePhysics(bool state) override { physicsEnabled = state; }
    void OnLevelStart() override { emitterEnabled = true; }

    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    engine::Rigidbody* _rigidbody = nullptr;
    bool rigidbodyLooked = false;
    void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool& first);
    engine::AudioSource* MakeSource(bool loop);
};

} // namespace Vexa
