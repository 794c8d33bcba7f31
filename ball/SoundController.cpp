/*
 * Plays the game's music, ball, pickup and interface sounds through one engine object that holds
 * the listener and a set of sources. Configure loads the sound configuration and the stored
 * volumes, creates the sources and subscribes to the interface events; game code and events then
 * start, stop and fade what is there. Volume changes go into a record written on pause or quit,
 * and through a curve to two mixer parameters. Menu and map loops follow the background state,
 * while level music follows the environment and the run events. SoundControllerService creates the
 * controller and forwards calls to it.
 */
#include "ball/SoundController.h"

#include "ball/Gameplay.h"
#include "ball/SphereSoundController.h"
#include "ball/VexaTarget.h"
#include "core/UserPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/Serial.h"
#include "engine/tween/Tween.h"
#include "engine/serial/FieldList.h"
#include "level/SoundEmitter.h"
#include "services/AdController.h"
#include "ui/UIPublicEvents.h"

namespace Vexa {

// ---- stored record ----
// "StoredSoundData" layout history: 1.0 {"musicVolume", "soundVolume"} (pretty JSON). Unchanged since.

engine::FieldList<SoundStorableData> SoundStorableData::Fields() {
    // These strings are the keys in the stored JSON; renaming one would cut players off from the
    // volume they had stored under the old key.
    return engine::FieldList<SoundStorableData>("SoundStorableData")
        .Add("musicVolume", &SoundStorableData::musicVolume)
        .Add("soundVolume", &SoundStorableData::soundVolume);
}

void SoundStorableData::Load() {
    if (UserPrefs::HasKey(KEY)) {
        // Parsing goes into a copy, so a record that fails halfway leaves both current volumes as
        // they were.
        SoundStorableData read = *this;
        if (engine::Serial::FromJson(UserPrefs::GetString(KEY), read)) {
            musicVolume = read.musicVolume;
            soundVolume = read.soundVolume;
        } else {
            engine::Log::Warning("[SoundController] StoredSoundData is not readable; the volumes stay as they are");
        }
    }
    // Loading is not a change for Save to write, whether or not a record was found.
    someValueChanged = false;
}

void SoundStorableData::Save() {
    if (!someValueChanged) {
        return;
    }
    someValueChanged = false;
    UserPrefs::SetString(KEY, engine::Serial::ToJson(*this, engine::JsonStyle::Indented));
}

// ---- set-up ----

namespace {

// The source stays silent until code starts it, since playOnAwake is off, and plays without
// position or panning. One flag sets both looping and the bypass of reverb zones, so only the
// loops skip reverb.
engine::AudioSource* MakeSource(engine::GameObject* object, engine::AudioMixerGroup* group, bool loop, float volume,
                                const ClipRef& clip) {
    engine::AudioSource* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    source->bypassReverbZones = loop;
    source->spatialBlend = 0.0f;
    source->panStereo = 0.0f;
    source->volume = volume;
    source->clip = clip;
    source->outputAudioMixerGroup = group;
    return source;
}

// Without a usable configuration this falls back to the main mixer, the same one on which
// LoadConfiguration sets up the groups, so volume calls have a target either way.
engine::AudioMixer& MixerOf(const SoundConfigurationHolder* holder) {
    if (holder && holder->musicGroup && holder->musicGroup->GetAudioMixer()) {
        return *holder->musicGroup->GetAudioMixer();
    }
    return engine::AudioMixer::Main();
}

} // namespace

SoundController* SoundController::Init() {
    // Clears out earlier controllers before making the new one; two of them would both answer the
    // interface events and each play the sound. The destruction has to be immediate, because the
    // loop ends only once Find no longer returns an object.
    while (engine::GameObject* existing = engine::GameObject::Find("SoundController")) {
        engine::Object::DestroyImmediate(existing);
    }
    engine::GameObject* object = engine::GameObject::Create("SoundController");
    SoundController* controller = object->AddComponent<SoundController>();
    controller->Configure();
    return controller;
}

void SoundController::Configure() {
    persistentSoundData = SoundStorableData();
    audioListener = GetGameObject()->AddComponent<engine::AudioListener>();
    // The configuration comes before the volume setters, because they need its curve and the mixer
    // parameters exposed during its load. The stored volumes are read in between so that the
    // setters apply the player's values and not the defaults.
    soundConfigurationHolder = SoundAssets::LoadConfiguration("Prefabs/_Sound/SoundConfigurationHolder_1");
    persistentSoundData.Load();
    SetSoundVolume(persistentSoundData.soundVolume);
    SetMusicVolume(persistentSoundData.musicVolume);
    // Used when the configuration failed to load: the sources are still created, with null clips
    // and groups, so the members are set either way.
    const SoundConfigurationHolder empty;
    const SoundConfigurationHolder& c = soundConfigurationHolder ? *soundConfigurationHolder : empty;
    engine::GameObject* object = GetGameObject();
    clickSource = MakeSource(object, c.menuGroup, false, 0.5f, c.Click);
    SphereSoundController* ball = object->AddComponent<SphereSoundController>();
    ball->ConfigureSphereSoundSources(c);
    currentSphereSoundController = ball;
    musicLoopSource = MakeSource(object, c.musicGroup, true, 1.0f, nullptr);
    ball->SetMusicLoopSource(musicLoopSource.Get());
    mapBackgroundSource = MakeSource(object, c.musicGroup, true, 0.0f, c.MapSoundLoop);
    menuBackgroundLoopSource = MakeSource(object, c.musicGroup, true, 1.0f, c.MenuLoopSound);
    checkpointSource = MakeSource(object, c.pickupsGroup, false, c.CheckpointVolume, c.Checkpoint);
    spawnpointSource = MakeSource(object, c.pickupsGroup, false, c.SpawnpointVolume, c.Spawnpoint);
    keyWindowOpenSource = MakeSource(object, c.pickupsGroup, false, c.PickupKeyVolume, c.Key);
    finishSource = MakeSource(object, c.pickupsGroup, false, c.FinishVolume, c.Finish);
    pickupsWindowCloseSource = MakeSource(object, c.pickupsGroup, false, c.PickupCoinVolume, nullptr);
    SetUIEventListeners(true);
}

void SoundController::SetUIEventListeners(bool listen) {
    // Guards against subscribing twice, which would play each interface sound twice, and against
    // removing handlers that were not added.
    if (listen == uiListening) {
        return;
    }
    uiListening = listen;
    // One table serves both directions: the same pairs are added or removed depending on listen,
    // so a new event needs a single line here and cannot be left subscribed after OnDestroy.
    auto bind = [this, listen](auto& event, auto method) {
        if (listen) {
            event.Add(this, method);
        } else {
            event.Remove(this, method);
        }
    };
    bind(UIPublicEvents::OnUIButtonClicked, &SoundController::PlayUIButtonClickedSound);
    bind(UIPublicEvents::OnUIStarAppeared, &SoundController::PlayUIStarAppearedSound);
    bind(UIPublicEvents::OnUIUpgradeSphere, &SoundController::PlayUIUpgradeSphereSound);
    bind(UIPublicEvents::OnUICoinsAdded, &SoundController::PlayUICoinsAddedSound);
    bind(UIPublicEvents::OnUITicketsAdded, &SoundController::PlayUITicketsAddedSound);
    bind(UIPublicEvents::OnUIWOFSpinClick, &SoundController::PlayUIWOFSpinClickSound);
    bind(UIPublicEvents::OnUISphereUnlocked, &SoundController::PlayUISphereUnlocked);
    bind(UIPublicEvents::OnUIWindowOpen, &SoundController::OnUIWindowOpen);
    bind(UIPublicEvents::OnUIWindowClose, &SoundController::OnUIWindowClose);
    bind(UIPublicEvents::OnUIButtonHighlight, &SoundController::PlayUIButtonHighlight);
    bind(UIPublicEvents::OnUIStarCountNo, &SoundController::PlayUIStarCountNo);
    bind(UIPublicEvents::OnUIStarCountGo, &SoundController::PlayUIStarCountGo);
    bind(UIPublicEvents::OnUIGiftOpenNormal, &SoundController::UIPublicEvents_OnUIGiftOpenNormal);
    bind(UIPublicEvents::OnUIGiftOpenSpecial, &SoundController::UIPublicEvents_OnUIGiftOpenSpecial);
    bind(UIPublicEvents::OnUICardsShuffle, &SoundController::UIPublicEvents_OnUICardsShuffle);
    bind(UIPublicEvents::OnUICardDeal, &SoundController::UIPublicEvents_OnUICardDeal);
}

// The window type travels on as a number, but the handler generated further down ignores it, so
// every window opens with the same sound. Closing works the same way.
void SoundController::OnUIWindowOpen(WindowType windowType) {
    PlayUIWindowOpenSound(static_cast<int>(windowType));
}

void SoundController::OnUIWindowClose(WindowType windowType) {
    PlayUIWindowCloseSound(static_cast<int>(windowType));
}

void SoundController::OnSoundEmitterCreated(SoundEmitter* emitter) {
    if (emitter == nullptr) {
        return;
    }
    const SoundEmitterType type = emitter->type;
    // Builds the path from the same type name that LoadEmitterSounds compares with, so the two
    // must keep one prefix. Without a set the emitter is left as it is.
    const std::string path = std::string("Prefabs/_Sound/SoundEmitterSoundsHolder_") + SoundEmitterTypeName(type);
    std::shared_ptr<SoundEmitterSoundsHolder> holder = SoundAssets::LoadEmitterSounds(path);
    if (!holder) {
        return;
    }
    // The set offers clips for each use, and the type picks which are switched on. Boxes get an
    // angular collision sound on top of hit and roll, balls do not, and a moving platform has only
    // its hover loop.
    switch (type) {
    case SoundEmitterType::PushBox:
    case SoundEmitterType::SpawnerBox:
        emitter->EnableCollisionSound(holder);
        emitter->EnableAngularCollisionSound(holder);
        emitter->EnableRollSound(holder);
        break;
    case SoundEmitterType::PushBall:
    case SoundEmitterType::SpawnerBall:
        emitter->EnableCollisionSound(holder);
        emitter->EnableRollSound(holder);
        break;
    case SoundEmitterType::MovingPlatform:
        emitter->EnableHoverSound(holder);
        break;
    case SoundEmitterType::Trampoline:
        emitter->EnableOnTriggerCollisionSound(holder);
        break;
    case SoundEmitterType::SpawnerProjectile:
    case SoundEmitterType::PushSmallBox:
        emitter->EnableCollisionSound(holder);
        break;
    default:
        return; // a type outside the table stays silent
    }
    engine::AudioMixerGroup* actors = soundConfigurationHolder ? soundConfigurationHolder->actorsGroup : nullptr;
    for (engine::AudioSource* source : {emitter->sourceCollision, emitter->sourceRoll}) {
        if (source) {
            source->outputAudioMixerGroup = actors;
        }
    }
}

void SoundController::OnDestroy() {
    SetUIEventListeners(false);
    // The ad event belongs to another object that may outlive this controller, so its handler is
    // withdrawn here; otherwise the event would call into a destroyed object.
    if (adAudioEvent) {
        adAudioEvent->Remove(this, &SoundController::OnAdAudioEvent);
        adAudioEvent = nullptr;
    }
    // FadeTo registers its tweens under the source as target, so killing by source ends fades
    // still running on these three loops.
    for (engine::AudioSource* source :
         {menuBackgroundLoopSource.Get(), mapBackgroundSource.Get(), musicLoopSource.Get()}) {
        if (source) {
            engine::Tweens::Kill(source);
        }
    }
}

void SoundController::OnApplicationPause(bool paused) {
    // Only entering the pause saves. An app that is ended while paused may get no quit call, so
    // waiting for OnApplicationQuit alone could lose a volume change.
    if (paused) {
        persistentSoundData.Save();
    }
}

void SoundController::OnApplicationQuit() {
    persistentSoundData.Save();
}

// ---- volumes ----

void SoundController::SetSoundVolume(float value) {
    // Stores the value as given; the limit to 1 is applied only on the way to the mixer. The
    // record is written at the next pause or quit, not on each change.
    persistentSoundData.soundVolume = value;
    persistentSoundData.markForSaving();
    ApplySoundLevel();
}

void SoundController::SetMusicVolume(float value) {
    persistentSoundData.musicVolume = value;
    persistentSoundData.markForSaving();
    ApplyMusicLevel();
}

void SoundController::ApplySoundLevel() {
    const float c = soundConfigurationHolder
                        ? soundConfigurationHolder->VolumeMenuCurve.Evaluate(persistentSoundData.soundVolume)
                        : persistentSoundData.soundVolume;
    // Maps 0 to 1 onto -80 to 5, with anything above 1 cut to 1 and anything below 0 set to -80.
    // With the default straight curve a setting of 0.5 gives 0.5 x 85 - 80 = -37.5.
    MixerOf(soundConfigurationHolder.get())
        .SetFloat("SoundFXVolume", c < 0.0f ? -80.0f : std::min(c, 1.0f) * 85.0f - 80.0f);
}

void SoundController::ApplyMusicLevel() {
    const float c = soundConfigurationHolder
                        ? soundConfigurationHolder->VolumeMenuCurve.Evaluate(persistentSoundData.musicVolume)
                        : persistentSoundData.musicVolume;
    // The music range is narrower, -80 to -14, so full music stays 19 below full effects. On the
    // straight curve a setting of 0.5 gives 0.5 x 66 - 80 = -47.
    MixerOf(soundConfigurationHolder.get())
        .SetFloat("MusicVolume", c < 0.0f ? -80.0f : std::min(c, 1.0f) * 66.0f - 80.0f);
}

void SoundController::SetupAdAudioHandler(engine::Event<bool>& event) {
    // Only the first event handed in is used. Its address is kept for OnDestroy, so the event has
    // to live at least as long as this controller.
    if (AdAudioHandlerIsSet) {
        return;
    }
    AdAudioHandlerIsSet = true;
    adAudioEvent = &event;
    event.Add(this, &SoundController::OnAdAudioEvent);
}

void SoundController::OnAdAudioEvent(bool playing) {
    engine::AudioMixer& mixer = MixerOf(soundConfigurationHolder.get());
    // Muting goes straight to the mixer and leaves the stored volumes alone, which is how the
    // player's settings can be put back from the record when the ad ends.
    if (playing) {
        mixer.SetFloat("SoundFXVolume", -80.0f);
        mixer.SetFloat("MusicVolume", -80.0f);
    } else {
        SetSoundVolume(persistentSoundData.soundVolume);
        SetMusicVolume(persistentSoundData.musicVolume);
    }
}

// Swaps the mixer's music level with the held one, so a second call undoes the first. With -80
// held and -14 in the mixer, one call leaves -80 in the mixer and -14 held. The stored volume is
// not touched.
void SoundController::MuteMusicImplementation() {
    engine::AudioMixer& mixer = MixerOf(soundConfigurationHolder.get());
    float now = 0.0f;
    mixer.GetFloat("MusicVolume", now);
    mixer.SetFloat("MusicVolume", previousMusicVolume);
    previousMusicVolume = now;
}

// ---- ball and environment ----

void SoundController::SetVexaTarget(VexaTarget* target) {
    if (currentSphereSoundController) {
        currentSphereSoundController->SetVexaTarget(target);
    }
}

void SoundController::SetTopSpeed(float topSpeed) {
    if (currentSphereSoundController) {
        currentSphereSoundController->setTopSpeed(topSpeed);
    }
}

void SoundController::PrepareForSphere(const VexaSphereData& sphere) {
    if (currentSphereSoundController) {
        currentSphereSoundController->LoadSphereSounds(sphere);
    }
}

void SoundController::PrepareForSphere(VexaSphereModels model) {
    if (currentSphereSoundController) {
        currentSphereSoundController->LoadSphereSounds(model);
    }
}

void SoundController::PrepareForEnvironment(int) {
    ChangeEnvironment(0);
}

void SoundController::ChangeEnvironment(int environmentID) {
    ChangeEnvironment(
        SoundAssets::LoadEnvironment("Prefabs/_Sound/EnvironmentsSounds_" + std::to_string(environmentID)));
}

void SoundController::ChangeEnvironment(std::shared_ptr<EnvironmentSoundsHolder> holder) {
    if (!holder) {
        return;
    }
    currentEnvironmentSoundsHolder = std::move(holder);
    if (engine::AudioSource* music = musicLoopSource.Get()) {
        // The loop is stopped before its clip is swapped and is not started again here; EnterLevel
        // does that. The start position is set last because it is computed from the new clip's
        // sample rate.
        music->Stop();
        music->clip = currentEnvironmentSoundsHolder->MusicLoop;
    }
    gameMusicSetPredefinedRandomStartTime(true);
}

void SoundController::gameMusicSetPredefinedRandomStartTime(bool random) {
    const EnvironmentSoundsHolder* set = currentEnvironmentSoundsHolder.get();
    if (!set || set->MusicStartPoints.empty()) {
        return;
    }
    const int count = static_cast<int>(set->MusicStartPoints.size());
    if (random) {
        offsetIndex = count > 1 ? engine::Random::Range(0, count - 1) : 0;
    } else {
        // Steps to the next start point and wraps: with four points, index 2 goes to 3 and index 3
        // back to 0.
        offsetIndex = offsetIndex + 1 >= count ? 0 : offsetIndex + 1;
    }
    engine::AudioSource* music = musicLoopSource.Get();
    if (music && music->clip) {
        // Seconds become sample frames at the clip's own rate: a start point of 2.0 s in a 44100
        // Hz clip is frame 88200.
        const double frames =
            static_cast<double>(set->MusicStartPoints[static_cast<size_t>(offsetIndex)]) * music->clip->Frequency();
        music->SetTimeSamples(static_cast<int64_t>(frames));
    }
}

// ---- music states ----

void SoundController::FadeTo(engine::AudioSource* source, float volume, std::function<void()> onComplete) {
    // The tween's callbacks hold a Ref and test it on each call, because the source can be
    // destroyed while the fade runs. Setting the source as target lets Tweens::Kill find the fade
    // later.
    engine::Ref<engine::AudioSource> ref(source);
    engine::Tween tween = engine::Tweens::To([ref]() { return ref ? ref->volume : 0.0f; },
                                             [ref](float v) {
                                                 if (ref) {
                                                     ref->volume = v;
                                                 }
                                             },
                                             volume, menuBackgroundSoundfadeInOutDuration)
                              .SetTarget(source);
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
}

void SoundController::playMenuBackgroundLoopSource(bool play) {
    engine::AudioSource* menu = menuBackgroundLoopSource.Get();
    if (!menu) {
        engine::Log::Warning("menuBackgroundLoopSource is null");
        return;
    }
    const float target = soundConfigurationHolder ? soundConfigurationHolder->MenuLoopSoundVolume : 1.0f;
    if (play) {
        if (menu->IsPlaying()) {
            return;
        }
        engine::Tweens::Kill(menu);
        menu->volume = 0.0f;
        menu->Play();
        // The map loop is started together with the menu loop but at volume 0;
        // SetBackgroundMusicState only changes its volume and relies on this start.
        if (engine::AudioSource* map = mapBackgroundSource.Get()) {
            map->volume = 0.0f;
            map->Play();
        }
        FadeTo(menu, target);
    } else if (menu->IsPlaying()) {
        // The fade-out does not restart the loop: it fades from where it is.
        engine::Tweens::Kill(menu);
        // Stopping waits for the end of the fade so the loop does not break off. The callback
        // holds a Ref, since the controller may be gone by then, and stops both loops because they
        // were started as a pair.
        engine::Ref<SoundController> self(this);
        FadeTo(menu, 0.0f, [self]() {
            if (SoundController* s = self.Get()) {
                if (s->menuBackgroundLoopSource) {
                    s->menuBackgroundLoopSource->Stop();
                }
                if (s->mapBackgroundSource) {
                    s->mapBackgroundSource->Stop();
                }
            }
        });
    }
}

void SoundController::SetBackgroundMusicState(BackgroundMusicState state) {
    if (state == currentBackgroundMusicState) {
        return;
    }
    if (state == BackgroundMusicState::Map) {
        playMenuBackgroundLoopSource(true);
        if (engine::AudioSource* map = mapBackgroundSource.Get()) {
            engine::Tweens::Kill(map);
            map->volume = 0.0f;
            FadeTo(map, soundConfigurationHolder ? soundConfigurationHolder->MapSoundLoopVolume : 1.0f);
        }
    } else if (state == BackgroundMusicState::Gameplay) {
        playMenuBackgroundLoopSource(false);
    }
    // Tests the state being left, which is why the member is overwritten only at the end. Going
    // from Map to Gameplay fades both loops to 0 over the same duration, and the end of the menu
    // fade then stops both.
    if (currentBackgroundMusicState == BackgroundMusicState::Map) {
        if (engine::AudioSource* map = mapBackgroundSource.Get()) {
            engine::Tweens::Kill(map);
            FadeTo(map, 0.0f);
        }
    }
    currentBackgroundMusicState = state;
}

// ---- run events ----

void SoundController::OneShot(engine::AudioSource* source, const ClipRef& clip, float scale) {
    // A null clip, as for a missing sound file, or a null source is skipped without a log line.
    if (source && clip) {
        source->PlayOneShot(clip, scale);
    }
}

void SoundController::EnterLevel() {
    // The check lets the ball's start and stop handlers call this repeatedly without restarting
    // music that is already running.
    if (musicLoopSource && !musicLoopSource->IsPlaying()) {
        musicLoopSource->Play();
    }
}

void SoundController::ExitLevel() {
    if (musicLoopSource) {
        musicLoopSource->Stop();
    }
    if (currentSphereSoundController) {
        currentSphereSoundController->SphereStopRunning();
    }
}

void SoundController::OnSphereStartMoving() {
    EnterLevel();
    if (currentSphereSoundController) {
        currentSphereSoundController->SphereStartRunning();
    }
}

void SoundController::OnSphereStopMoving() {
    EnterLevel();
    if (currentSphereSoundController) {
        currentSphereSoundController->SphereStopRunning();
    }
}

void SoundController::OnPause() {
    if (currentSphereSoundController) {
        currentSphereSoundController->MuteSphereSounds(true);
    }
}

void SoundController::OnResume() {
    if (currentSphereSoundController) {
        currentSphereSoundController->MuteSphereSounds(false);
    }
}

void SoundController::OnSphereDeath() {
    if (currentSphereSoundController) {
        currentSphereSoundController->SphereStopRunning();
    }
    OnRespawn();
}

void SoundController::OnRespawn() {
    if (soundConfigurationHolder) {
        OneShot(spawnpointSource.Get(), soundConfigurationHolder->ReSpawn, soundConfigurationHolder->ReSpawnVolume);
    }
}

void SoundController::OnSpawnPoint() {
    if (soundConfigurationHolder) {
        OneShot(spawnpointSource.Get(), soundConfigurationHolder->Spawnpoint,
                soundConfigurationHolder->SpawnpointVolume);
    }
}

void SoundController::OnCheckpoint() {
    if (checkpointSource) {
        checkpointSource->Play();
    }
}

void SoundController::PlayKeySound() {
    if (keyWindowOpenSource) {
        keyWindowOpenSource->Play();
    }
}

void SoundController::PlayCollectableSound(CollectableTypes type) {
    engine::AudioSource* source = pickupsWindowCloseSource.Get();
    const SoundConfigurationHolder* c = soundConfigurationHolder.get();
    if (!source || !c) {
        return;
    }
    if (type == CollectableTypes::coin) {
        // The source is shared by coins, bananas and the environment portal, so its volume is set
        // before each use and the one-shot scale stays 1. Types other than coin and banana make no
        // sound.
        source->volume = c->PickupCoinVolume;
        OneShot(source, c->PickupCoin, 1.0f);
    } else if (type == CollectableTypes::banana) {
        source->volume = c->PickupBananaVolume;
        OneShot(source, c->PickupBanana, 1.0f);
    }
}

void SoundController::OnEnvironmentPortal() {
    engine::AudioSource* source = pickupsWindowCloseSource.Get();
    if (source && soundConfigurationHolder) {
        source->volume = soundConfigurationHolder->EnvironmentPortalVolume;
        OneShot(source, soundConfigurationHolder->EnvironmentPortal, 1.0f);
    }
}

void SoundController::OnFinishReached() {
    if (finishSource) {
        finishSource->Play();
    }
    if (currentSphereSoundController) {
        currentSphereSoundController->SphereStopRunning();
    }
}

void SoundController::OnSphereCollision(const engine::Collision& collision, float intensity) {
    if (currentSphereSoundController) {
        currentSphereSoundController->HandleSphereCollision(collision, intensity);
    }
}

// Handler carries its own parameter list, and Clip and Scale are field names of the configuration,
// so one line yields a whole member function. PlayUIButtonHighlight, for example, plays the
// ButtonHighlight clip through clickSource at scale 0.4. Without a configuration the handler does
// nothing.
#define VEXA_UI_SOUND(Handler, Source, Clip, Scale)                                                                    \
    void SoundController::Handler {                                                                                    \
        if (soundConfigurationHolder) {                                                                                \
            OneShot(Source.Get(), soundConfigurationHolder->Clip, soundConfigurationHolder->Scale);                    \
        }                                                                                                              \
    }
// Window sounds go through the source that also plays the key sound; the rest use clickSource. To
// react to an event, a handler also needs its bind entry in SetUIEventListeners.
VEXA_UI_SOUND(PlayUIButtonClickedSound(), clickSource, Click, ClickVolume)
VEXA_UI_SOUND(PlayUIStarAppearedSound(), clickSource, StarReward, StarRewardVolume)
VEXA_UI_SOUND(PlayUIUpgradeSphereSound(), clickSource, UpgradeSphere, UpgradeSphereVolume)
VEXA_UI_SOUND(PlayUICoinsAddedSound(), clickSource, CoinReward, CoinRewardVolume)
VEXA_UI_SOUND(PlayUITicketsAddedSound(), clickSource, TicketReward, TicketRewardVolume)
VEXA_UI_SOUND(PlayUIWOFSpinClickSound(), clickSource, WOFSpinClick, WOFSpinClickVolume)
VEXA_UI_SOUND(PlayUISphereUnlocked(), clickSource, Key, PickupKeyVolume)
VEXA_UI_SOUND(PlayUIWindowOpenSound(int), keyWindowOpenSource, WindowOpen, WindowOpenVolume)
VEXA_UI_SOUND(PlayUIWindowCloseSound(int), keyWindowOpenSource, WindowClose, WindowCloseVolume)
VEXA_UI_SOUND(PlayUIButtonHighlight(), clickSource, ButtonHighlight, ButtonHighlightVolume)
VEXA_UI_SOUND(PlayUIStarCountNo(), clickSource, StartCountNo, StartCountNoVolume)
VEXA_UI_SOUND(PlayUIStarCountGo(), clickSource, StartCountGo, StartCountGoVolume)
VEXA_UI_SOUND(UIPublicEvents_OnUIGiftOpenNormal(), clickSource, GiftOpenNormal, GiftOpenNormalVolume)
VEXA_UI_SOUND(UIPublicEvents_OnUIGiftOpenSpecial(), clickSource, GiftOpenSpecial, GiftOpenSpecialVolume)
VEXA_UI_SOUND(UIPublicEvents_OnUICardsShuffle(), clickSource, CardsShuffle, CardsShuffleVolume)
VEXA_UI_SOUND(UIPublicEvents_OnUICardDeal(), clickSource, CardDeal, CardDealVolume)
#undef VEXA_UI_SOUND

// ---- loading-sequence adapter ----

void SoundControllerService::Init() {
    controller = SoundController::Init();
    // The loading builds the ball rig and starts the ads before the sounds: the new manager hears the player's
    // ball and falls silent while a rewarded video plays.
    if (Gameplay* gameplay = Gameplay::Instance()) {
        controller->SetVexaTarget(gameplay->mainVexaTarget.Get());
    }
    controller->SetupAdAudioHandler(Dromel::AdController::Instance()->AdAudioEvent);
}

void SoundControllerService::PrepareForEnvironment(int environment) {
    // Calls that arrive before Init are dropped and not replayed, so Init has to run first for the
    // environment, ball and top speed to take effect.
    if (controller) {
        controller->PrepareForEnvironment(environment);
    }
}

void SoundControllerService::PrepareForSphere(const VexaSphereData& sphere) {
    if (controller) {
        controller->PrepareForSphere(sphere);
    }
}

void SoundControllerService::SetTopSpeed(float topSpeed) {
    if (controller) {
        controller->SetTopSpeed(topSpeed);
    }
}

void SoundControllerService::SetBackgroundMusicState(int state) {
    if (controller) {
        controller->SetBackgroundMusicState(static_cast<BackgroundMusicState>(state));
    }
}

void SoundControllerService::EnterLevel() {
    if (controller) {
        controller->EnterLevel();
    }
}

} // namespace Vexa
