/*
 * Turns an object's motion into sound: jumps in velocity or spin become one-shots on one source,
 * while speed steers the volume and pitch of a looping one. Init sets the starting state and
 * raises the created event; the Enable calls supply a sound set, make the sources and set the
 * flags tested by the physics callbacks. FixedUpdate computes loop targets and records the
 * velocities that later impacts are measured against. Update then eases the looping source towards
 * those targets.
 */
#include "level/SoundEmitter.h"

#include "level/LevelFieldKit.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

using engine::Mathf;

const char* SoundEmitterTypeName(SoundEmitterType type) {
    switch (type) {
    case SoundEmitterType::PushBox:
        return "PushBox";
    case SoundEmitterType::MovingPlatform:
        return "MovingPlatform";
    case SoundEmitterType::PushBall:
        return "PushBall";
    case SoundEmitterType::Trampoline:
        return "Trampoline";
    case SoundEmitterType::SpawnerBox:
        return "SpawnerBox";
    case SoundEmitterType::SpawnerBall:
        return "SpawnerBall";
    case SoundEmitterType::SpawnerProjectile:
        return "SpawnerProjectile";
    case SoundEmitterType::PushSmallBox:
        return "PushSmallBox";
    }
    // Reached for a number outside the enum, such as 9, which is treated as a push box.
    return "PushBox";
}

engine::Rigidbody* SoundEmitter::theRigidbody() {
    // A failed lookup is remembered too, so an object without a body is searched once, and a body
    // added after the first call is not noticed.
    if (!rigidbodyLooked) {
        _rigidbody = GetComponent<engine::Rigidbody>();
        rigidbodyLooked = true;
    }
    return _rigidbody;
}

void SoundEmitter::Init(bool enable, bool ignoreFirst) {
    emitterEnabled = false;
    // Without a body, mass keeps the value it already had.
    if (engine::Rigidbody* body = theRigidbody()) {
        mass = body->GetMass();
    }
    ignoreFirstCollision = ignoreFirst;
    emitterEnabled = enable;
    firstCollision = firstAngularCollision = ignoreFirstCollision;
    // Raised last, so listeners receive the emitter with its mass and flags settled.
    SoundEmitterCreated.Invoke(this);
}

void SoundEmitter::OnLevelReset() {
    emitterEnabled = false;
    // Rearms the skipped first impact if Init asked for it. Sounds stay off until OnLevelStart.
    firstCollision = firstAngularCollision = ignoreFirstCollision;
}

engine::AudioSource* SoundEmitter::MakeSource(bool loop) {
    auto* source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->rolloffMode = engine::AudioRolloffMode::Linear;
    source->spatialBlend = 1.0f;
    source->spread = 0.0f;
    source->dopplerLevel = 0.0f;
    source->loop = loop;
    source->maxDistance = loop ? 17.0f : 20.0f;
    source->bypassReverbZones = !loop;
    return source;
}

void SoundEmitter::EnableCollisionSound(std::shared_ptr<SoundEmitterSoundsHolder> holder) {
    // The holder is shared by all sounds of the emitter: the last Enable call decides the volumes
    // and factors, while clips assigned by earlier calls stay.
    emitterSoundsHolder = std::move(holder);
    if (!sourceCollision) {
        sourceCollision = MakeSource(false);
    }
    soundCollision = emitterSoundsHolder ? emitterSoundsHolder->CollisionClip : nullptr;
    playOnCollision = needsToTrackVelocity = true;
}

void SoundEmitter::EnableAngularCollisionSound(std::shared_ptr<SoundEmitterSoundsHolder> holder) {
    emitterSoundsHolder = std::move(holder);
    if (!sourceCollision) {
        sourceCollision = MakeSource(false);
    }
    soundAngularCollision = emitterSoundsHolder ? emitterSoundsHolder->AngularCollisionClip : nullptr;
    playOnAngularCollision = needsToTrackVelocity = true;
}

void SoundEmitter::EnableOnTriggerCollisionSound(std::shared_ptr<SoundEmitterSoundsHolder> holder) {
    emitterSoundsHolder = std::move(holder);
    if (!sourceCollision) {
        sourceCollision = MakeSource(false);
    }
    soundCollision = emitterSoundsHolder ? emitterSoundsHolder->CollisionClip : nullptr;
    playOnTriggerCollision = true;
}

void SoundEmitter::EnableRollSound(std::shared_ptr<SoundEmitterSoundsHolder> holder) {
    emitterSoundsHolder = std::move(holder);
    if (!sourceRoll) {
        sourceRoll = MakeSource(true);
    }
    sourceRoll->clip = emitterSoundsHolder ? emitterSoundsHolder->RollingLoopClip : nullptr;
    // The loop starts silent and keeps running; Update only changes its volume and pitch.
    sourceRoll->volume = 0.0f;
    if (sourceRoll->clip) {
        sourceRoll->Play();
    }
    playRoll = needsToTrackVelocity = true;
}

void SoundEmitter::EnableHoverSound(std::shared_ptr<SoundEmitterSoundsHolder> holder) {
    emitterSoundsHolder = std::move(holder);
    // Rolling and hovering share this source, so whichever is enabled last sets the clip.
    if (!sourceRoll) {
        sourceRoll = MakeSource(true);
    }
    sourceRoll->clip = emitterSoundsHolder ? emitterSoundsHolder->PlatformLoopClip : nullptr;
    sourceRoll->volume = 0.0f;
    if (sourceRoll->clip) {
        sourceRoll->Play();
    }
    playHover = needsToTrackVelocity = true;
}

void SoundEmitter::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool& first) {
    // With a 0.3 sound still playing, 0.2 is dropped and 0.4 starts. This test comes before the
    // first-impact skip, so a dropped sound does not use up the skip.
    if (sourceCollision && sourceCollision->IsPlaying() && volume <= currentCollisionVolume) {
        return; // only a louder sound may start over one still playing
    }
    // Refers to the caller's flag; linear and spin impacts each skip their own first sound.
    if (first) {
        first = false;
        return;
    }
    currentCollisionVolume = volume;
    lastPlayedVolume = volume;
    if (sourceCollision && clip) {
        sourceCollision->PlayOneShot(clip, volume);
    }
}

void SoundEmitter::HandleImpact(float delta) {
    if (!emitterEnabled || !playOnCollision || delta <= collisionThreshold) {
        return;
    }
    const float factor = emitterSoundsHolder ? emitterSoundsHolder->CollisionSpeedToVolumeFactor : 0.02f;
    const float base = emitterSoundsHolder ? emitterSoundsHolder->CollisionVolume : 0.5f;
    // The clamp makes base the loudest result. With delta 5, factor 0.02, mass 10 and base 0.5,
    // the clamped part is 1 / 3 and the volume about 0.17.
    PlayOneShot(soundCollision, base * Mathf::Clamp01(delta * factor * mass / 3.0f), firstCollision);
}

void SoundEmitter::HandleTrigger() {
    if (emitterEnabled && playOnTriggerCollision) {
        const float volume = emitterSoundsHolder ? emitterSoundsHolder->CollisionVolume : 0.5f;
        lastPlayedVolume = volume;
        // Bypasses PlayOneShot, so neither the louder-sound rule nor the first-impact skip applies
        // to triggers.
        if (sourceCollision && soundCollision) {
            sourceCollision->PlayOneShot(soundCollision, volume);
        }
    }
}

void SoundEmitter::OnCollisionEnter(const engine::Collision&) {
    engine::Rigidbody* body = theRigidbody();
    if (!body || body->IsKinematic()) {
        return;
    }
    ++contactsCount;
    // prevVelocity dates from the last FixedUpdate that tracked velocity, so the difference is the
    // jump since then, not the current speed.
    HandleImpact((body->GetVelocity() - prevVelocity).Magnitude());
}

void SoundEmitter::OnCollisionExit(const engine::Collision&) {
    engine::Rigidbody* body = theRigidbody();
    if (!body || body->IsKinematic()) {
        return;
    }
    // Contacts begun while kinematic were not counted, so their exits must not push the count
    // below zero.
    contactsCount = std::max(0, contactsCount - 1);
}

void SoundEmitter::FixedUpdate() {
    engine::Rigidbody* body = theRigidbody();
    if (!physicsEnabled || !needsToTrackVelocity || !body) {
        return;
    }
    const engine::Vector3 v = body->GetVelocity();
    const float speed = v.Magnitude();
    if (body->IsKinematic()) {
        if (playHover) {
            const float volume = emitterSoundsHolder ? emitterSoundsHolder->PlatformLoopVolume : 0.5f;
            // At volume 0.5, speed 1 gives 0.5 and speed 2 already reaches the limit of 1.
            soundRollVolume = Mathf::Clamp01(v.SqrMagnitude() * volume);
            soundRollPitch = 0.8f + (1.0f - 0.8f) * std::min(speed / 5.0f, 1.0f);
        }
    } else {
        if (emitterEnabled && playOnAngularCollision) {
            const engine::Vector3 dw = body->GetAngularVelocity() - prevAngularVelocity;
            // The threshold is squared: 4 means a change of more than 2 rad/s. The volume below
            // uses the plain magnitude.
            if (dw.SqrMagnitude() > angularCollisionThreshold) {
                const float factor =
                    emitterSoundsHolder ? emitterSoundsHolder->AngularCollisionSpeedToVolumeFactor : 0.02f;
                const float base = emitterSoundsHolder ? emitterSoundsHolder->AngularCollisionVolume : 0.5f;
                PlayOneShot(soundAngularCollision, base * Mathf::Clamp01(dw.Magnitude() * factor * mass / 3.0f),
                            firstAngularCollision);
            }
        }
        if (playRoll) {
            // Off the ground only the volume target drops; the pitch target keeps its last value.
            if (contactsCount <= 0) {
                soundRollVolume = 0.0f;
            } else {
                const float volume = emitterSoundsHolder ? emitterSoundsHolder->RollingVolume : 0.5f;
                // At volume 0.5, speed 4 gives 16 / 40 * 0.5 = 0.2.
                soundRollVolume = Mathf::Clamp01(v.SqrMagnitude() / 40.0f * volume);
                soundRollPitch = 0.8f + (1.0f - 0.8f) * std::min(speed / 10.0f, 1.0f);
            }
        }
    }
    // Stored last, because the spin comparison above needs the previous step's value.
    prevVelocity = v;
    prevAngularVelocity = body->GetAngularVelocity();
}

void SoundEmitter::Update() {
    if (!physicsEnabled || !sourceRoll || !(playRoll || playHover)) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    if (emitterEnabled) {
        // Closes a share of the gap each frame: 20% at dt 0.02, all of it from dt 0.1. The clamp
        // prevents overshoot on long frames.
        sourceRoll->volume += (soundRollVolume - sourceRoll->volume) * Mathf::Clamp01(10.0f * dt);
    } else {
        // Disabling mutes at once instead of fading.
        sourceRoll->volume = 0.0f;
    }
    // Pitch follows ten times more slowly than volume, 2% of the gap at dt 0.02, and goes on
    // easing while muted.
    sourceRoll->pitch += (soundRollPitch - sourceRoll->pitch) * Mathf::Clamp01(dt);
}

// --- Stored fields ---

engine::FieldList<SoundEmitter> SoundEmitter::Fields() {
    // Sources, clips and the sound set are not listed, so stored flags alone make no sound; the
    // Enable calls must still run.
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

} // namespace Vexa
