#pragma once
// Makes the player's ball audible: a rolling loop whose volume and pitch follow the speed relative to what the
// ball rolls on (a separate loop in pipes), impact sounds, and the ball's effect on the music (pitch and volume
// drop during a long fall and recover on the ground). It also carries the audio listener along with the ball.

#include "ball/SoundAssets.h"
#include "core/VexaSphere.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class AudioSource;
class Collision;
} // namespace engine

namespace Vexa {

class VexaTarget;

/// A sound test's record of one run.
struct SoundTestData {
    std::vector<float> accelerationSamples;
};

/// The ball's sounds, on the sound manager's object.
class SphereSoundController : public engine::Behaviour {
public:
    static inline float pitchScale = 1.0f; ///< The music's base pitch (1.2 on bonus-type levels).

    engine::Ref<engine::AudioSource> rollingLoopSource, groundCollisionSource, trampolineSource;
    engine::Ref<engine::AudioSource> musicLoopSource;
    engine::Ref<engine::AudioSource> engineLoopSource, accelerateLoopSource, jumpSource;
    engine::Ref<engine::AudioSource> landingSource1, landingSource2, landingSource3;
    VexaSphereData currentSphere;
    VexaSphereModels currentSphereModel = VexaSphereModels::none;
    engine::Ref<VexaTarget> vexaTarget;
    std::shared_ptr<SphereSoundsHolder> currentSphereSoundsHolder;
    float sphereTopSpeed = 22.0f; ///< m/s.
    std::shared_ptr<SoundTestData> soundTestData;

    float velocityMagnitude = 0.0f;
    float lastVelocityMagnitude = 0.0f;
    float acceleration = 0.0f;
    float fixedDeltaTime = 0.0f;
    float currentVelocityPercent = 0.0f;
    float squaredVelocityClamped = 0.0f;

    bool isRunning = false;
    bool isInAir = false;
    int framesSinceJump = 0;
    int musicPitchDownDelay = 100; ///< Frames.
    float rollingTargetVolume = 0.0f;
    float rollingTargetPitch = 0.8f;
    float rollingLoopSourceVolume = 0.0f;
    float musicPitch = 1.0f;
    float landingAccelerationVolumeBoost = 0.0f;
    float minCollisionIntensity = 0.01f;

    void ConfigureSphereSoundSources(const SoundConfigurationHolder& configuration);
    void LoadSphereSounds(const VexaSphereData& sphere);
    void LoadSphereSounds(VexaSphereModels model);
    void LoadSphereSounds(std::shared_ptr<SphereSoundsHolder> holder);
    void SetVexaTarget(VexaTarget* target);
    void SetMusicLoopSource(engine::AudioSource* source);
    void setTopSpeed(float topSpeed) { sphereTopSpeed = topSpeed; }
    void SphereStartRunning();
    void SphereStopRunning();
    void MuteSphereSounds(bool mute);
    /// Other object's tag "Pipe" picks the pipe clip; objects without a sound emitter hit 1.2 times harder.
    void HandleSphereCollision(const engine::Collision& collision, float intensity);
    void PlayGroundCollisionSound(float intensity);
    void SphereStartEngine() {}
    void SphereStopEngine() {}
    void onePointUpdateEnginePitch() {}
    void Jump();
    void Land();
    void HandleLandingSounds();
    void AccelerationHandleStart();
    void AccelerationHandleStop();
    void AccelerationHandleGround();
    void AccelerationHandleAirUp();
    void AccelerationHandleAirDown();
    void AccelerationHandleJump() { landingAccelerationVolumeBoost = 0.0f; }
    void AccelerationHandleLand() { landingAccelerationVolumeBoost = 1.0f; }
    void singlePointUpdateAccelerationVolume();

    void LateUpdate() override;

private:
    void GroundStep();
    void AirStep();
};

} // namespace Vexa
