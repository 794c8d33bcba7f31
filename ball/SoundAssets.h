#pragma once
// The sound sets the sound manager loads by path: the game's configuration ("Prefabs/_Sound/
// SoundConfigurationHolder_1": mixer groups, clips and volumes), the environments' music sets
// ("Prefabs/_Sound/EnvironmentsSounds_<n>"), the ball's set ("Prefabs/_Sound/SphereSounds_Marven2") and the level
// objects' sets ("Prefabs/_Sound/SoundEmitterSoundsHolder_<type>"). Their
// clips are the WAV files under assets/Sounds/, synthesised by content/sounds/generate_sounds.py.

#include "engine/math/AnimationCurve.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
} // namespace engine

namespace Vexa {

struct SoundEmitterSoundsHolder;

using ClipRef = std::shared_ptr<engine::AudioClip>;

/// An environment's music: the loop and the seconds into it at which it may start.
struct EnvironmentSoundsHolder {
    ClipRef MusicLoop;
    std::vector<float> MusicStartPoints; ///< Seconds; at least one.
};

/// The ball's sounds.
struct SphereSoundsHolder {
    std::string name;
    ClipRef RollingLoop;
    float RollingVolume = 0.5f;
    ClipRef RollingPipeLoop;
    float RollingPipeVolume = 0.5f;
    ClipRef GroundCollision;
    ClipRef PipeCollision;
    float MaxCollisionVolume = 0.5f;
    float CollisionPitch = 1.0f;
    ClipRef EngineLoop;
    float EngineVolume = 0.5f;
    float EngineBasePitch = 0.6f;
    float EnginePitchAmmount = 0.6f;
    ClipRef AccelerateLoop;
    float AccelerateVolume = 0.5f;
    float AcceleratePitchMultiplier = 1.0f;
    engine::AnimationCurve VelocityToPitch = engine::AnimationCurve::Linear(0, 0.8f, 1, 1.2f);
    engine::AnimationCurve VelocityToVolume = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve AccelerationToAccelerationVolume = engine::AnimationCurve::Linear(0, 0, 1, 1);
    ClipRef Jump;
    float LandingVolume = 0.5f;
    ClipRef LandShort1, LandShort2, LandLong;
};

/// The game's sound configuration: mixer groups, curve, clips and volumes.
struct SoundConfigurationHolder {
    engine::AudioMixerGroup* musicGroup = nullptr;
    engine::AudioMixerGroup* menuGroup = nullptr;
    engine::AudioMixerGroup* ballGroup = nullptr;
    engine::AudioMixerGroup* actorsGroup = nullptr;
    engine::AudioMixerGroup* pickupsGroup = nullptr;
    engine::AudioMixerGroup* revGroup = nullptr;
    engine::AudioMixerGroup* engineGroup = nullptr;
    engine::AnimationCurve VolumeMenuCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    ClipRef rollingFloorSound;
    ClipRef StartCountNo, StartCountGo, Checkpoint, Spawnpoint, ReSpawn, Finish, Key, PickupEnergy, PickupCoin,
        PickupBanana, EnvironmentPortal, Click, WindowOpen, WindowClose, ButtonHighlight, StarReward, WOFSpinClick,
        UpgradeSphere, CoinReward, TicketReward, GiftOpenNormal, GiftOpenSpecial, CardsShuffle, CardDeal, MapSoundLoop,
        MenuLoopSound;
    float StartCountNoVolume = 1, StartCountGoVolume = 1, CheckpointVolume = 1, SpawnpointVolume = 1, ReSpawnVolume = 1,
          FinishVolume = 1, PickupKeyVolume = 1, PickupEnergyVolume = 1, PickupCoinVolume = 1, PickupBananaVolume = 1,
          EnvironmentPortalVolume = 1, ClickVolume = 1, WindowOpenVolume = 1, WindowCloseVolume = 1,
          ButtonHighlightVolume = 1, StarRewardVolume = 1, WOFSpinClickVolume = 1, UpgradeSphereVolume = 1,
          CoinRewardVolume = 1, TicketRewardVolume = 1, GiftOpenNormalVolume = 1, GiftOpenSpecialVolume = 1,
          CardsShuffleVolume = 1, CardDealVolume = 1, MapSoundLoopVolume = 1, MenuLoopSoundVolume = 1;
};

/// Loads the sound sets by resource path.
class SoundAssets {
public:
    /// The configuration at the path; null with a log line for an unknown path.
    static std::shared_ptr<SoundConfigurationHolder> LoadConfiguration(const std::string& path);
    /// An environment music set; null with a log line for an unknown path.
    static std::shared_ptr<EnvironmentSoundsHolder> LoadEnvironment(const std::string& path);
    /// The ball's sound set; null with a log line for an unknown path.
    static std::shared_ptr<SphereSoundsHolder> LoadSphereSounds(const std::string& path);
    /// The sound set of a level object's emitter ("Prefabs/_Sound/SoundEmitterSoundsHolder_<type name>"), shared by
    /// every emitter of the type; null with a log line for an unknown path.
    static std::shared_ptr<SoundEmitterSoundsHolder> LoadEmitterSounds(const std::string& path);
    /// A clip of assets/Sounds/ by file name without extension (cached); null with a log line when missing.
    static ClipRef Clip(const std::string& name);
    /// The main mixer's groups of the game, made once, with "MusicVolume" and "SoundFXVolume" exposed.
    static void EnsureMixer(engine::AudioMixer& mixer);
};

} // namespace Vexa
