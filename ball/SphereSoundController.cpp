/*
 * Drives the ball's rolling, impact, landing and acceleration sounds and bends the music to match
 * the ball's motion. A sound set is loaded into shared state, and starting the run lets LateUpdate
 * work. Each frame it reads the target's speed and air state, lets the ground or air step choose
 * rolling targets and count airborne frames, then eases the rolling source towards those targets.
 * The acceleration handlers reuse the speed figures LateUpdate stored, so they work from its
 * latest pass. Missing sources or sounds are mostly skipped silently.
 */
#include "ball/SphereSoundController.h"

#include "ball/CameraOperator.h"
#include "ball/Gameplay.h"
#include "ball/VexaTarget.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "level/SoundEmitter.h"

#include <cmath>

namespace Vexa {

using engine::Mathf;

namespace {

// Moves value by a fraction of the remaining gap: from 1 to 0 with 0.25 gives 0.75. Callers keep
// the fraction within 0 to 1, since a larger one would overshoot the target.
float Toward(float value, float target, float fraction) {
    return value + (target - value) * fraction;
}

engine::AudioSource* MakeSource(engine::GameObject* object, engine::AudioMixerGroup* group, bool loop) {
    engine::AudioSource* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    source->spatialBlend = 0.0f;
    source->panStereo = 0.0f;
    source->outputAudioMixerGroup = group;
    return source;
}

} // namespace

void SphereSoundController::ConfigureSphereSoundSources(const SoundConfigurationHolder& configuration) {
    rollingLoopSource = MakeSource(GetGameObject(), configuration.ballGroup, true);
    // Starts silent so that the loop is heard only once LateUpdate raises the volume.
    rollingLoopSource->volume = 0.0f;
    groundCollisionSource = MakeSource(GetGameObject(), configuration.ballGroup, false);
    trampolineSource = MakeSource(GetGameObject(), configuration.ballGroup, false);
}

void SphereSoundController::LoadSphereSounds(const VexaSphereData& sphere) {
    currentSphere = sphere;
    LoadSphereSounds(sphere.model);
}

// Stores the model, but the resource path is the same for every model.
void SphereSoundController::LoadSphereSounds(VexaSphereModels model) {
    currentSphereModel = model;
    LoadSphereSounds(SoundAssets::LoadSphereSounds("Prefabs/_Sound/SphereSounds_Marven2"));
}

void SphereSoundController::LoadSphereSounds(std::shared_ptr<SphereSoundsHolder> holder) {
    // A null holder leaves the previous sound set and clips in place.
    if (!holder) {
        return;
    }
    currentSphereSoundsHolder = std::move(holder);
    if (rollingLoopSource) {
        rollingLoopSource->clip = currentSphereSoundsHolder->RollingLoop;
    }
    if (groundCollisionSource) {
        groundCollisionSource->clip = currentSphereSoundsHolder->GroundCollision;
    }
    // Mid-run, the rolling loop has to be started again on the new clip. This also resets the
    // music volume to 1.
    if (isRunning) {
        SphereStartRunning();
    }
}

void SphereSoundController::SetVexaTarget(VexaTarget* target) {
    vexaTarget = target;
}

void SphereSoundController::SetMusicLoopSource(engine::AudioSource* source) {
    musicLoopSource = source;
}

void SphereSoundController::SphereStartRunning() {
    soundTestData = std::make_shared<SoundTestData>();
    isRunning = true;
    if (engine::AudioSource* music = musicLoopSource.Get()) {
        // Ends a fade left over from SphereStopRunning, which would otherwise keep writing the
        // volume after it is set here.
        engine::Tweens::Kill(music);
        music->volume = 1.0f;
    }
    if (rollingLoopSource) {
        rollingLoopSource->Play();
    }
}

// Once isRunning is false LateUpdate no longer eases the music, so the pitch is put back at once
// and a three-second tween brings the volume back to 1.
void SphereSoundController::SphereStopRunning() {
    isRunning = false;
    if (engine::AudioSource* music = musicLoopSource.Get()) {
        music->pitch = pitchScale;
        engine::Tweens::Kill(music);
        // The tween can outlive the source, so both callbacks hold a Ref and test it on each call.
        // Tagging the tween with the source is what lets Kill find it later.
        engine::Ref<engine::AudioSource> ref(music);
        engine::Tweens::To([ref]() { return ref ? ref->volume : 1.0f; },
                           [ref](float v) {
                               if (ref) {
                                   ref->volume = v;
                               }
                           },
                           1.0f, 3.0f)
            .SetTarget(music);
    }
    if (rollingLoopSource) {
        rollingLoopSource->Stop();
    }
}

void SphereSoundController::MuteSphereSounds(bool mute) {
    if (mute) {
        // Stops LateUpdate from running, which would otherwise raise the volume again on the next
        // frame. The rolling source keeps playing at zero volume, so unmuting needs only the saved
        // volume and pitch.
        isRunning = false;
        rollingLoopSourceVolume = rollingLoopSource ? rollingLoopSource->volume : 0.0f;
        musicPitch = musicLoopSource ? musicLoopSource->pitch : 1.0f;
        if (rollingLoopSource) {
            rollingLoopSource->volume = 0.0f;
        }
        if (musicLoopSource) {
            musicLoopSource->pitch = pitchScale;
        }
    } else {
        isRunning = true;
        if (rollingLoopSource) {
            rollingLoopSource->volume = rollingLoopSourceVolume;
        }
        if (musicLoopSource) {
            musicLoopSource->pitch = musicPitch;
        }
    }
}

void SphereSoundController::HandleSphereCollision(const engine::Collision& collision, float intensity) {
    // The threshold applies to the raw intensity, before the boost below.
    if (intensity < minCollisionIntensity || !currentSphereSoundsHolder || !groundCollisionSource) {
        return;
    }
    const engine::GameObject* other = collision.gameObject;
    const bool pipe = other != nullptr && other->CompareTag("Pipe");
    groundCollisionSource->clip =
        pipe ? currentSphereSoundsHolder->PipeCollision : currentSphereSoundsHolder->GroundCollision;
    const bool emitter = other != nullptr && other->GetComponent<SoundEmitter>() != nullptr;
    // Objects without their own SoundEmitter get a louder hit: 0.5 becomes 0.6, while 0.9 becomes
    // 1.08 and is clamped to 1.
    if (!emitter) {
        intensity *= 1.2f;
    }
    PlayGroundCollisionSound(Mathf::Clamp01(intensity));
}

void SphereSoundController::PlayGroundCollisionSound(float intensity) {
    engine::AudioSource* source = groundCollisionSource.Get();
    if (!source || !currentSphereSoundsHolder) {
        return;
    }
    // A new impact cuts off the one still sounding, as both share one source.
    if (source->IsPlaying()) {
        source->Stop();
    }
    source->volume = currentSphereSoundsHolder->MaxCollisionVolume * intensity;
    source->pitch = currentSphereSoundsHolder->CollisionPitch;
    source->Play();
}

// Sets targets only; LateUpdate does the easing afterwards. It reads vexaTarget unchecked, so the
// caller must have tested it first, as LateUpdate does.
void SphereSoundController::GroundStep() {
    const SphereSoundsHolder* set = currentSphereSoundsHolder.get();
    engine::AudioSource* rolling = rollingLoopSource.Get();
    if (!set || !rolling) {
        return;
    }
    const bool pipe = vexaTarget->groundType == VexaTarget::GroundType::PIPE;
    const ClipRef& clip = pipe ? set->RollingPipeLoop : set->RollingLoop;
    const float volume = pipe ? set->RollingPipeVolume : set->RollingVolume;
    // Swaps and restarts only when the surface changes, so the loop is not restarted on every
    // frame.
    if (rolling->clip != clip) {
        rolling->clip = clip;
        rolling->Play();
    }
    if (!rolling->IsPlaying()) {
        rolling->Play();
    }
    // Volume grows with the square of speed and is full at 20; pitch rises linearly from 0.8 to 1
    // at 10. A speed of 10 gives a quarter of the volume at pitch 1.
    const float r = vexaTarget->relativeVelocity.Magnitude();
    rollingTargetVolume = volume * std::min(r * r / 400.0f, 1.0f);
    rollingTargetPitch = 0.8f + 0.2f * std::min(r / 10.0f, 1.0f);
    isInAir = false;
    framesSinceJump = 0;
}

// Cuts the rolling sound at once instead of easing it out. The first airborne frame only sets the
// flag, so counting begins on the next, or immediately if Jump has already set it.
void SphereSoundController::AirStep() {
    if (rollingLoopSource) {
        rollingLoopSource->volume = 0.0f;
    }
    if (!isInAir) {
        isInAir = true;
    } else {
        framesSinceJump += 1;
    }
}

void SphereSoundController::Jump() {
    if (!isInAir) {
        isInAir = true;
    } else {
        framesSinceJump += 1;
    }
}

void SphereSoundController::Land() {
    isInAir = false;
    framesSinceJump = 0;
}

void SphereSoundController::LateUpdate() {
    VexaTarget* target = vexaTarget.Get();
    if (!isRunning || !target) {
        return;
    }
    const float u = engine::Time::UnscaledDeltaTime();
    const float d = engine::Time::DeltaTime();
    const float v = target->relativeVelocityMagnitude;
    // A fraction of top speed, not capped at 1; only its square below is. Half of top speed gives
    // 0.5 and 0.25.
    currentVelocityPercent = v / sphereTopSpeed;
    squaredVelocityClamped = std::min(currentVelocityPercent * currentVelocityPercent, 1.0f);
    // The change in speed since the last frame, not divided by time, so braking counts as much as
    // speeding up. It must be computed before lastVelocityMagnitude is overwritten.
    acceleration = std::fabs(v - lastVelocityMagnitude);
    fixedDeltaTime = u;
    lastVelocityMagnitude = v;
    velocityMagnitude = v;
    const Gameplay* gameplay = Gameplay::Instance();
    const CameraOperator* rig = gameplay ? gameplay->GetCameraOperator() : nullptr;
    GetTransform()->SetPositionAndRotation(target->position,
                                           rig ? rig->GetTransform()->GetRotation() : engine::Quaternion::Identity());
    engine::AudioSource* music = musicLoopSource.Get();
    switch (target->stateAir) {
    case VexaTarget::StatesAir::GROUND:
        if (music) {
            music->volume = Toward(music->volume, 1.0f, Mathf::Clamp01(u));
            // Pitch recovers eleven times faster than volume: a frame of 0.02 s closes 22% of the
            // pitch gap but 2% of the volume gap.
            music->pitch = Toward(music->pitch, pitchScale, Mathf::Clamp01(11.0f * u));
        }
        GroundStep();
        break;
    case VexaTarget::StatesAir::AIR_ASCENDING:
        if (music) {
            music->volume = Toward(music->volume, 1.0f, Mathf::Clamp01(u));
        }
        rollingTargetVolume = 0.0f;
        AirStep();
        break;
    case VexaTarget::StatesAir::AIR_DESCENDING:
        rollingTargetVolume = 0.0f;
        // Runs before the music checks so that they see this frame's count, which also includes
        // frames spent ascending.
        AirStep();
        if (music) {
            if (framesSinceJump > musicPitchDownDelay) {
                music->pitch = Toward(music->pitch, 0.0f, Mathf::Clamp01(1.5f * u));
            }
            // With a delay of 30, the pitch starts sinking at frame 31, and the volume goal drops
            // from 0.15 to silence at frame 61.
            const float goal = framesSinceJump > 2 * musicPitchDownDelay ? 0.0f : 0.15f;
            music->volume = Toward(music->volume, goal, Mathf::Clamp01(u));
        }
        break;
    }
    if (engine::AudioSource* rolling = rollingLoopSource.Get()) {
        // Rolling eases on scaled time while the music uses unscaled time, so slowed game time
        // slows only the rolling changes.
        rolling->volume = Toward(rolling->volume, rollingTargetVolume, Mathf::Clamp01(10.0f * d));
        rolling->pitch = Toward(rolling->pitch, rollingTargetPitch, Mathf::Clamp01(d));
    }
}

void SphereSoundController::HandleLandingSounds() {
    for (engine::AudioSource* s : {landingSource1.Get(), landingSource2.Get(), landingSource3.Get()}) {
        if (s) {
            s->Stop();
        }
    }
    if (landingSource1) {
        landingSource1->Play();
    }
    if (landingSource3) {
        landingSource3->Play();
    }
    if (landingSource2) {
        engine::Ref<engine::AudioSource> second = landingSource2;
        // The second sound trails the other two by 0.1 s plus a random part; a random value of 0.5
        // gives 0.2 s. The Ref is tested again because the source may be gone by then.
        engine::Tweens::DelayedCall(0.1f + 0.2f * engine::Random::Value(), [second]() {
            if (second) {
                second->Play();
            }
        });
    }
}

void SphereSoundController::AccelerationHandleStart() {
    if (engine::AudioSource* s = accelerateLoopSource.Get()) {
        // Starts silent, leaving the per-frame handlers to fade the loop in.
        s->volume = 0.0f;
        s->pitch = 0.7f;
        s->Play();
    }
}

void SphereSoundController::AccelerationHandleStop() {
    if (engine::AudioSource* s = accelerateLoopSource.Get()) {
        s->Stop();
    }
}

void SphereSoundController::AccelerationHandleGround() {
    engine::AudioSource* s = accelerateLoopSource.Get();
    if (!s || !currentSphereSoundsHolder) {
        return;
    }
    const float u = engine::Time::UnscaledDeltaTime();
    s->pitch = Toward(s->pitch,
                      currentSphereSoundsHolder->VelocityToPitch.Evaluate(currentVelocityPercent) *
                          currentSphereSoundsHolder->AcceleratePitchMultiplier,
                      Mathf::Clamp01(u));
    singlePointUpdateAccelerationVolume();
}

void SphereSoundController::AccelerationHandleAirUp() {
    AccelerationHandleGround();
}

void SphereSoundController::AccelerationHandleAirDown() {
    engine::AudioSource* s = accelerateLoopSource.Get();
    if (!s || !currentSphereSoundsHolder) {
        return;
    }
    const float u = engine::Time::UnscaledDeltaTime();
    // Reads the pitch curve at a third of the speed fraction, so 0.9 is looked up as 0.3, while
    // the volume fades slowly to zero.
    s->pitch = Toward(s->pitch,
                      currentSphereSoundsHolder->VelocityToPitch.Evaluate(currentVelocityPercent / 3.0f) *
                          currentSphereSoundsHolder->AcceleratePitchMultiplier,
                      Mathf::Clamp01(u));
    s->volume = Toward(s->volume, 0.0f, Mathf::Clamp01(u / 3.0f));
}

void SphereSoundController::singlePointUpdateAccelerationVolume() {
    engine::AudioSource* s = accelerateLoopSource.Get();
    if (!s || !currentSphereSoundsHolder) {
        return;
    }
    const float u = engine::Time::UnscaledDeltaTime();
    // The boost decays a little on each call. While it lasts it enlarges the curve input: an
    // acceleration of 2 with a boost of 0.5 is looked up as 3.
    landingAccelerationVolumeBoost = Toward(landingAccelerationVolumeBoost, 0.0f, Mathf::Clamp01(u / 3.0f));
    const float a = acceleration;
    const float goal =
        currentSphereSoundsHolder->AccelerationToAccelerationVolume.Evaluate(a + a * landingAccelerationVolumeBoost) *
        currentSphereSoundsHolder->AccelerateVolume * squaredVelocityClamped;
    // Closes a fixed 5% of the gap per call, whatever the frame time. The squared speed factor in
    // the goal keeps the loop quiet when the ball is slow.
    s->volume = Toward(s->volume, goal, 0.05f);
}

} // namespace Vexa
