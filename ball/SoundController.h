#pragma once
// The game's one sound manager: the audio listener, the music with its background states and fades, the
// interface sounds, the one-shots of run events, the two player volumes with their stored record
// "StoredSoundData" (mixer levels in decibels), and the ball's sounds (SphereSoundController on the same object).

#include "ball/SoundAssets.h"
#include "core/CollectableTypes.h"
#include "core/Services.h"
#include "core/VexaSphere.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/serial/FieldListFwd.h"

#include <memory>
#include <functional>

namespace engine {
class AudioListener;
class AudioSource;
class Collision;
} // namespace engine

namespace Vexa {

class SoundEmitter;
class SphereSoundController;
class VexaTarget;
enum class WindowType;

/// A record that stores itself in the preferences.
class IStorable {
public:
    virtual ~IStorable() = default;
    virtual void Save() = 0;
    virtual void Load() = 0;
};

/// The two player volumes, stored as "StoredSoundData".
class SoundStorableData : public IStorable {
public:
    static constexpr const char* KEY = "StoredSoundData";

    float musicVolume = 1.0f;      ///< 0 .. 1.
    float soundVolume = 1.0f;      ///< 0 .. 1.
    bool someValueChanged = false; ///< Not stored.

    void markForSaving() { someValueChanged = true; }
    /// Reads the stored record over the fields it holds (missing keys keep their values); clears the flag.
    void Load() override;
    /// Writes the record (pretty JSON) when something changed; clears the flag.
    void Save() override;

    static engine::FieldList<SoundStorableData> Fields();
};

/// Background music states.
enum class BackgroundMusicState : int { Undefined = 0, Garage = 1, Map = 2, PVP = 3, Gameplay = 4 };

/// The sound manager, on the object "SoundController".
class SoundController : public engine::Behaviour {
public:
    engine::Ref<SphereSoundController> currentSphereSoundController;
    SoundStorableData persistentSoundData;
    BackgroundMusicState currentBackgroundMusicState = BackgroundMusicState::Undefined;
    bool AdAudioHandlerIsSet = false;
    engine::Ref<engine::AudioListener> audioListener;
    std::shared_ptr<SoundConfigurationHolder> soundConfigurationHolder;
    std::shared_ptr<EnvironmentSoundsHolder> currentEnvironmentSoundsHolder;
    int offsetIndex = 0;
    float menuBackgroundSoundfadeInOutDuration = 0.3f; ///< Seconds.
    float previousMusicVolume = -80.0f;                ///< Decibels.

    engine::Ref<engine::AudioSource> clickSource, musicLoopSource, mapBackgroundSource, menuBackgroundLoopSource,
        checkpointSource, spawnpointSource, keyWindowOpenSource, finishSource, pickupsWindowCloseSource;

    /// Replaces any "SoundController" object by a new, configured one.
    static SoundController* Init();

    float GetSoundVolume() const { return persistentSoundData.soundVolume; }
    void SetSoundVolume(float value);
    float GetMusicVolume() const { return persistentSoundData.musicVolume; }
    void SetMusicVolume(float value);

    /// Subscribes once to an ad wrapper's audio event (true while ad audio plays).
    void SetupAdAudioHandler(engine::Event<bool>& adAudioEvent);
    void OnAdAudioEvent(bool playing);
    void MuteMusic() { MuteMusicImplementation(); }
    void MuteMusicImplementation();
    SoundConfigurationHolder* DEBUG_GetSoundConfigurationHolder() const { return soundConfigurationHolder.get(); }
    void SetVexaTarget(VexaTarget* target);
    void SetTopSpeed(float topSpeed);
    void PrepareForSphere(const VexaSphereData& sphere);
    void PrepareForSphere(VexaSphereModels model);
    void PrepareForEnvironment(int environmentID);
    void ChangeEnvironment(int environmentID);
    void ChangeEnvironment(std::shared_ptr<EnvironmentSoundsHolder> holder);
    /// Picks a start point (random, never the last; or the next in turn) and moves the music there.
    void gameMusicSetPredefinedRandomStartTime(bool random);
    void SetBackgroundMusicState(BackgroundMusicState state);

    void EnterLevel();
    void ExitLevel();
    void OnSphereStartMoving();
    void OnSphereStopMoving();
    void OnPause();
    void OnResume();
    void OnSphereDeath();
    void OnRespawn();
    void OnSpawnPoint();
    void OnCheckpoint();
    void OnKey() { PlayKeySound(); }
    void PlayKeySound();
    void OnCollectable(CollectableTypes type) { PlayCollectableSound(type); }
    void PlayCollectableSound(CollectableTypes type);
    void OnEnvironmentPortal();
    void OnFinishReached();
    void OnSphereCollision(const engine::Collision& collision, float intensity);
    /// Loads the emitter type's sound set and enables its sounds on the actors' mixer group; other types stay
    /// silent. The level manager and the game states forward every emitter a level creates.
    void OnSoundEmitterCreated(SoundEmitter* emitter);
    /// Subscribes (or removes) the sixteen interface-sound handlers on the UI event hub; the manager subscribes
    /// when configured and removes them when destroyed.
    void SetUIEventListeners(bool listen);

    void PlayUIButtonClickedSound();
    void PlayUIStarAppearedSound();
    void PlayUIUpgradeSphereSound();
    void PlayUICoinsAddedSound();
    void PlayUITicketsAddedSound();
    void PlayUIWOFSpinClickSound();
    void PlayUISphereUnlocked();
    void PlayUIWindowOpenSound(int windowType);
    void PlayUIWindowCloseSound(int windowType);
    void PlayUIButtonHighlight();
    void PlayUIStarCountNo();
    void PlayUIStarCountGo();
    void UIPublicEvents_OnUIGiftOpenNormal();
    void UIPublicEvents_OnUIGiftOpenSpecial();
    void UIPublicEvents_OnUICardsShuffle();
    void UIPublicEvents_OnUICardDeal();

    /// Going to the background writes the stored volumes.
    void OnApplicationPause(bool paused) override;
    /// So does quitting: a window closed from the pause screen keeps what was switched there.
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void Configure();
    void ApplySoundLevel();
    void ApplyMusicLevel();
    void playMenuBackgroundLoopSource(bool play);
    void FadeTo(engine::AudioSource* source, float volume, std::function<void()> onComplete = {});
    void OneShot(engine::AudioSource* source, const ClipRef& clip, float scale);

    void OnUIWindowOpen(WindowType windowType);
    void OnUIWindowClose(WindowType windowType);

    engine::Event<bool>* adAudioEvent = nullptr;
    bool uiListening = false;
};

/// The sound manager as the loading sequence sees it.
class SoundControllerService : public ISoundController {
public:
    void Init() override;
    void PrepareForEnvironment(int environment) override;
    void PrepareForSphere(const VexaSphereData& sphere) override;
    void SetTopSpeed(float topSpeed) override;
    void SetBackgroundMusicState(int state) override;
    void EnterLevel() override;
    SoundController* Get() const { return controller.Get(); }

private:
    engine::Ref<SoundController> controller;
};

} // namespace Vexa
