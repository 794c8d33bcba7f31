/*
 * Turns resource paths into filled sound sets: a path is compared with the names known here, a
 * match builds a holder in code, and a miss logs a warning and returns null. The holders get their
 * sounds from Clip, whose cache makes fields that name the same file share one clip object.
 * Loading the configuration also sets up the mixer groups it hands out. Emitter sets are cached
 * per path, whereas the other three loaders build a new holder on each call.
 */
#include "ball/SoundAssets.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "level/SoundEmitter.h"

#include <filesystem>
#include <map>
#include <optional>

namespace Vexa {

namespace {

// Finds before it adds, which keeps repeated set-up from creating a second group of the same name.
// The parent counts only when the group is created; an existing group stays where it is.
engine::AudioMixerGroup* Group(engine::AudioMixer& mixer, const std::string& name, engine::AudioMixerGroup* parent) {
    if (engine::AudioMixerGroup* group = mixer.FindGroup(name)) {
        return group;
    }
    return mixer.AddGroup(name, parent);
}

} // namespace

void SoundAssets::EnsureMixer(engine::AudioMixer& mixer) {
    engine::AudioMixerGroup* music = Group(mixer, "Music", nullptr);
    engine::AudioMixerGroup* effects = Group(mixer, "SoundFX", nullptr);
    // These four hang under SoundFX, so the one parameter exposed on the parent governs them
    // together while music keeps its own. The parents have to be fetched first because their
    // pointers are needed here.
    Group(mixer, "Menu", effects);
    Group(mixer, "Ball", effects);
    Group(mixer, "Actors", effects);
    Group(mixer, "Pickups", effects);
    mixer.ExposeParameter("MusicVolume", music);
    mixer.ExposeParameter("SoundFXVolume", effects);
}

ClipRef SoundAssets::Clip(const std::string& name) {
    static std::map<std::string, ClipRef> cache;
    auto found = cache.find(name);
    if (found != cache.end()) {
        return found->second;
    }
    const std::filesystem::path path = engine::Resources::Root() / "Sounds" / (name + ".wav");
    ClipRef clip = engine::AudioClip::Load(path.string());
    // Stores whatever Load returned, a null included, so a missing file is not looked for again
    // while the program runs.
    cache[name] = clip;
    return clip;
}

std::shared_ptr<SoundConfigurationHolder> SoundAssets::LoadConfiguration(const std::string& path) {
    if (path != "Prefabs/_Sound/SoundConfigurationHolder_1") {
        engine::Log::Warning("[SoundController] Sound configuration not found: ", path);
        return nullptr;
    }
    engine::AudioMixer& mixer = engine::AudioMixer::Main();
    // Must run before the FindGroup calls below, which would find nothing on a fresh mixer. Fields
    // not assigned in this method keep the header's defaults, such as a volume of 1 or a null
    // PickupEnergy.
    EnsureMixer(mixer);
    auto holder = std::make_shared<SoundConfigurationHolder>();
    holder->musicGroup = mixer.FindGroup("Music");
    holder->menuGroup = mixer.FindGroup("Menu");
    holder->ballGroup = mixer.FindGroup("Ball");
    holder->actorsGroup = mixer.FindGroup("Actors");
    holder->pickupsGroup = mixer.FindGroup("Pickups");
    holder->StartCountNo = Clip("StartCountNo");
    holder->StartCountGo = Clip("StartCountGo");
    holder->Checkpoint = Clip("Checkpoint");
    holder->Spawnpoint = Clip("Spawnpoint");
    holder->ReSpawn = Clip("ReSpawn");
    holder->Finish = Clip("Finish");
    holder->Key = Clip("Key");
    holder->PickupCoin = Clip("PickupCoin");
    holder->PickupBanana = Clip("PickupBanana");
    holder->EnvironmentPortal = Clip("EnvironmentPortal");
    holder->Click = Clip("Click");
    holder->WindowOpen = Clip("WindowOpen");
    holder->WindowClose = Clip("WindowClose");
    holder->ButtonHighlight = Clip("Click");
    holder->StarReward = Clip("StarReward");
    holder->WOFSpinClick = Clip("Click");
    holder->UpgradeSphere = Clip("StarReward");
    holder->CoinReward = Clip("PickupCoin");
    holder->TicketReward = Clip("Key");
    holder->GiftOpenNormal = Clip("StarReward");
    holder->GiftOpenSpecial = Clip("Finish");
    holder->CardsShuffle = Clip("WindowOpen");
    holder->CardDeal = Clip("WindowClose");
    holder->MapSoundLoop = Clip("MapLoop");
    holder->MenuLoopSound = Clip("MenuLoop");
    // Authored levels: quieter interface ticks and a softer map ambience under the menu music.
    holder->ButtonHighlightVolume = 0.4f;
    holder->WOFSpinClickVolume = 0.6f;
    holder->MapSoundLoopVolume = 0.5f;
    holder->MenuLoopSoundVolume = 0.8f;
    holder->PickupCoinVolume = 0.7f;
    return holder;
}

std::shared_ptr<EnvironmentSoundsHolder> SoundAssets::LoadEnvironment(const std::string& path) {
    const std::string prefix = "Prefabs/_Sound/EnvironmentsSounds_";
    if (path.rfind(prefix, 0) != 0) {
        engine::Log::Warning("[SoundController] Environment sounds not found: ", path);
        return nullptr;
    }
    const std::string number = path.substr(prefix.size());
    // Only digits may follow the prefix, so std::stoi below never meets letters, a sign or an
    // empty text. A path ending in _3 passes and gets MusicLoop1, one ending in _4 gets
    // MusicLoop0, and _-1 is refused.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        engine::Log::Warning("[SoundController] Environment sounds not found: ", path);
        return nullptr;
    }
    // Two music loops serve the ten worlds: even worlds get the bright one, odd worlds the mellow one.
    auto holder = std::make_shared<EnvironmentSoundsHolder>();
    holder->MusicLoop = Clip(std::stoi(number) % 2 == 0 ? "MusicLoop0" : "MusicLoop1");
    holder->MusicStartPoints = {0.0f, 2.0f, 4.0f, 6.0f};
    return holder;
}

std::shared_ptr<SphereSoundsHolder> SoundAssets::LoadSphereSounds(const std::string& path) {
    if (path != "Prefabs/_Sound/SphereSounds_Marven2") {
        engine::Log::Warning("[SoundController] Sphere sounds not found: ", path);
        return nullptr;
    }
    auto holder = std::make_shared<SphereSoundsHolder>();
    holder->name = "SphereSounds_Marven2";
    holder->RollingLoop = Clip("RollingLoop");
    holder->RollingPipeLoop = Clip("RollingPipeLoop");
    holder->GroundCollision = Clip("GroundCollision");
    holder->PipeCollision = Clip("PipeCollision");
    holder->RollingVolume = 0.6f;
    holder->RollingPipeVolume = 0.6f;
    holder->MaxCollisionVolume = 0.7f;
    return holder;
}

std::shared_ptr<SoundEmitterSoundsHolder> SoundAssets::LoadEmitterSounds(const std::string& path) {
    static std::map<std::string, std::shared_ptr<SoundEmitterSoundsHolder>> cache;
    if (auto it = cache.find(path); it != cache.end()) {
        return it->second;
    }
    const std::string prefix = "Prefabs/_Sound/SoundEmitterSoundsHolder_";
    std::optional<SoundEmitterType> type;
    // Rebuilds the path of each type from number 0 to PushSmallBox and compares, so the names come
    // from SoundEmitterTypeName alone. A type numbered after PushSmallBox would not be found until
    // the loop's end is moved.
    for (int i = 0; i <= static_cast<int>(SoundEmitterType::PushSmallBox); ++i) {
        const auto candidate = static_cast<SoundEmitterType>(i);
        if (path == prefix + SoundEmitterTypeName(candidate)) {
            type = candidate;
        }
    }
    if (!type) {
        engine::Log::Warning("[SoundController] Sound emitter sounds not found: ", path);
        return nullptr;
    }
    // The set is filled for every use whatever the type; SoundController::OnSoundEmitterCreated
    // decides which of its clips an emitter switches on.
    auto holder = std::make_shared<SoundEmitterSoundsHolder>();
    const bool small = *type == SoundEmitterType::PushSmallBox || *type == SoundEmitterType::SpawnerProjectile;
    holder->CollisionClip = Clip(*type == SoundEmitterType::Trampoline ? "TrampolineBoing" : "EmitterHit");
    holder->CollisionVolume = small ? 0.35f : 0.6f;
    holder->AngularCollisionClip = Clip("EmitterHit");
    holder->AngularCollisionVolume = 0.4f;
    holder->RollingLoopClip = Clip("EmitterRollLoop");
    holder->RollingVolume = 0.5f;
    holder->PlatformLoopClip = Clip("PlatformHoverLoop");
    holder->PlatformLoopVolume = 0.45f;
    // Only a match is cached, so an unknown path logs again on each request. Later callers get
    // this same object, and a change to it would reach them all.
    cache[path] = holder;
    return holder;
}

} // namespace Vexa
