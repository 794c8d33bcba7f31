// The sound manager's stored volumes and mixer levels, the music start points, and the ball's rolling and
// impact sounds.

#include "tests/ball/BallFixture.h"

#include "ball/SoundController.h"
#include "ball/SphereSoundController.h"
#include "ball/VexaTarget.h"
#include "core/UserPrefs.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "level/SoundEmitter.h"
#include "ui/UIPublicEvents.h"

#include <gtest/gtest.h>

namespace {

// Reads a level back from the main mixer and fails the calling test if the parameter is unknown.
// It uses EXPECT because the ASSERT macros need a function that returns void.
float Level(const char* parameter) {
    float db = 0.0f;
    EXPECT_TRUE(engine::AudioMixer::Main().GetFloat(parameter, db));
    return db;
}

// Follows the volumes from the setters to the mixer, into the stored record, and back out through
// a second manager.
TEST(SoundVolumes, MixerLevelsStoredAndRestored) {
    balltest::BallFixture f;
    Vexa::SoundController* sound = Vexa::SoundController::Init();
    EXPECT_NEAR(Level("SoundFXVolume"), 5.0f, 1e-3f) << "volume 1: +5 dB";
    EXPECT_NEAR(Level("MusicVolume"), -14.0f, 1e-3f) << "volume 1: -14 dB";
    sound->SetMusicVolume(0.0f);
    sound->SetSoundVolume(0.5f);
    EXPECT_NEAR(Level("MusicVolume"), -80.0f, 1e-3f);
    // The effects level is linear in decibels, volume x 85 - 80: volume 1 gives 5 dB, 0.5 gives
    // -37.5 dB and 0 gives -80 dB. Music shares the -80 dB floor but tops out at -14 dB.
    EXPECT_NEAR(Level("SoundFXVolume"), 0.5f * 85.0f - 80.0f, 1e-3f);
    EXPECT_FALSE(Vexa::UserPrefs::HasKey("StoredSoundData")) << "only going to the background writes the record";

    // Pausing is what writes the record; the setters above changed only the mixer and the
    // manager's own values.
    sound->OnApplicationPause(true);
    ASSERT_TRUE(Vexa::UserPrefs::HasKey("StoredSoundData"));
    const std::string stored = Vexa::UserPrefs::GetString("StoredSoundData");
    EXPECT_NE(stored.find("\"musicVolume\""), std::string::npos);
    EXPECT_NE(stored.find('\n'), std::string::npos) << "pretty-printed";

    // A new manager replaces the old one and comes back with the stored volumes.
    Vexa::SoundController* again = Vexa::SoundController::Init();
    EXPECT_EQ(again->GetMusicVolume(), 0.0f);
    EXPECT_EQ(again->GetSoundVolume(), 0.5f);
    EXPECT_NEAR(Level("MusicVolume"), -80.0f, 1e-3f);
    // A lookup by name must find the new manager and not a leftover object of the replaced one.
    EXPECT_EQ(engine::GameObject::Find("SoundController")->GetComponent<Vexa::SoundController>(), again);
}

TEST(SoundVolumes, PartialRecordKeepsTheDefault) {
    balltest::BallFixture f;
    // The record lacks soundVolume, so Load may overwrite only what it finds: music becomes 0
    // while the sound volume stays at its default of 1.
    Vexa::UserPrefs::SetString("StoredSoundData", "{\"musicVolume\": 0}");
    Vexa::SoundStorableData data;
    data.Load();
    EXPECT_EQ(data.musicVolume, 0.0f);
    EXPECT_EQ(data.soundVolume, 1.0f);
}

TEST(SoundVolumes, AdSilencesThenRestoresAndMuteMusicToggles) {
    balltest::BallFixture f;
    Vexa::SoundController* sound = Vexa::SoundController::Init();
    // Muting effects beforehand shows that the end of an ad restores the player's settings and not
    // full volume: music returns to -14 dB while effects stay at -80 dB.
    sound->SetSoundVolume(0.0f);
    engine::Event<bool> adAudio;
    sound->SetupAdAudioHandler(adAudio);
    sound->SetupAdAudioHandler(adAudio);
    EXPECT_EQ(adAudio.Count(), 1) << "subscribed once per manager";
    adAudio.Invoke(true);
    EXPECT_NEAR(Level("MusicVolume"), -80.0f, 1e-3f);
    adAudio.Invoke(false);
    EXPECT_NEAR(Level("MusicVolume"), -14.0f, 1e-3f);
    EXPECT_NEAR(Level("SoundFXVolume"), -80.0f, 1e-3f);

    // The first call silences the music and the second brings it back to the level of the
    // unchanged volume setting.
    sound->MuteMusic();
    EXPECT_NEAR(Level("MusicVolume"), -80.0f, 1e-3f);
    sound->MuteMusic();
    EXPECT_NEAR(Level("MusicVolume"), -14.0f, 1e-3f);

    // The event belongs to the test and outlives the manager, so the manager has to remove its own
    // handler when it is destroyed; otherwise the next Invoke would call into a dead object.
    engine::Object::DestroyImmediate(sound->GetGameObject());
    EXPECT_EQ(adAudio.Count(), 0) << "a destroyed manager leaves no handler on the ad event";
}

TEST(Music, StartPointsRandomNeverLastSteppingWraps) {
    balltest::BallFixture f;
    Vexa::SoundController* sound = Vexa::SoundController::Init();
    auto set = std::make_shared<Vexa::EnvironmentSoundsHolder>();
    set->MusicLoop = Vexa::SoundAssets::Clip("MusicLoop0");
    // Four start points, so valid indices run from 0 to 3.
    set->MusicStartPoints = {0.0f, 1.0f, 2.0f, 3.0f};
    sound->ChangeEnvironment(set);
    // With true the index is drawn at random and the last one, 3, must never come up. If all four
    // were equally likely, fifty draws would miss it with a chance of 0.75 to the power 50, below
    // one in a million.
    for (int i = 0; i < 50; ++i) {
        sound->gameMusicSetPredefinedRandomStartTime(true);
        EXPECT_LT(sound->offsetIndex, 3);
    }
    // With false the index moves on by one. Stepping from the last index, 3, has to wrap to 0,
    // whose start point of 0 seconds puts the source at sample 0.
    sound->offsetIndex = 3;
    sound->gameMusicSetPredefinedRandomStartTime(false);
    EXPECT_EQ(sound->offsetIndex, 0);
    ASSERT_TRUE(sound->musicLoopSource->clip);
    EXPECT_EQ(sound->musicLoopSource->GetTimeSamples(), 0);
}

TEST(BallSounds, RollingFollowsRelativeSpeedAndPipes) {
    balltest::BallFixture f;
    Vexa::SoundController* sound = Vexa::SoundController::Init();
    auto* target = f.physics.World().CreateObject("Ball")->AddComponent<Vexa::VexaTarget>();
    sound->SetVexaTarget(target);
    // Must come before the next line, which takes the sound controller prepared for this ball.
    sound->PrepareForSphere(Vexa::VexaSphereModels::Melon);
    Vexa::SphereSoundController* ball = sound->currentSphereSoundController.Get();
    const float rolling = ball->currentSphereSoundsHolder->RollingVolume;
    ball->SphereStartRunning();
    // Speed, expected volume and expected pitch. The volume is not proportional to speed: 10 is 40
    // percent of 25 but gives only a quarter of the rolling volume. At rest the volume is 0 and
    // the pitch drops to 0.8.
    for (auto [speed, volume, pitch] :
         {std::tuple{10.0f, rolling * 0.25f, 1.0f}, std::tuple{25.0f, rolling, 1.0f}, std::tuple{0.0f, 0.0f, 0.8f}}) {
        // The vector and its magnitude are separate fields, so both are set by hand to keep them
        // in agreement.
        target->relativeVelocity = {speed, 0, 0};
        target->relativeVelocityMagnitude = speed;
        f.Step(1);
        // Checks the target values, which one frame is enough to update.
        EXPECT_NEAR(ball->rollingTargetVolume, volume, 1e-4f) << speed;
        EXPECT_NEAR(ball->rollingTargetPitch, pitch, 1e-4f) << speed;
    }
    // The speed is still 0 from the last round, so the switch to the pipe loop depends on the
    // ground type alone.
    target->groundType = Vexa::VexaTarget::GroundType::PIPE;
    f.Step(1);
    EXPECT_EQ(ball->rollingLoopSource->clip, ball->currentSphereSoundsHolder->RollingPipeLoop);

    // Pause keeps the rolling volume and music pitch that were current.
    ball->rollingLoopSource->volume = 0.3f;
    ball->musicLoopSource->pitch = 0.9f;
    sound->OnPause();
    EXPECT_EQ(ball->rollingLoopSource->volume, 0.0f);
    sound->OnResume();
    EXPECT_EQ(ball->rollingLoopSource->volume, 0.3f);
    EXPECT_EQ(ball->musicLoopSource->pitch, 0.9f);
}

TEST(BallSounds, ImpactIntensity) {
    balltest::BallFixture f;
    Vexa::SoundController* sound = Vexa::SoundController::Init();
    sound->PrepareForSphere(Vexa::VexaSphereModels::Melon);
    Vexa::SphereSoundController* ball = sound->currentSphereSoundController.Get();
    const float max = ball->currentSphereSoundsHolder->MaxCollisionVolume;
    engine::GameObject* wall = f.Floor({0, -5, 0}, {1, 1, 1});
    engine::Collision hit;
    // Only the object that was hit is filled in; the intensity is passed as a separate argument.
    hit.gameObject = wall;
    sound->OnSphereCollision(hit, 0.9f);
    // The factor applies before the clamp: 0.9 x 1.2 = 1.08, cut to 1, which gives the full
    // MaxCollisionVolume.
    EXPECT_NEAR(ball->groundCollisionSource->volume, max, 1e-5f) << "no emitter: 0.9 x 1.2, clamped to 1";
    engine::GameObject* box = f.Floor({0, -9, 0}, {1, 1, 1});
    // An object with a SoundEmitter does not get the 1.2 factor, so the volume is 0.9 of the
    // maximum.
    box->AddComponent<Vexa::SoundEmitter>();
    hit.gameObject = box;
    sound->OnSphereCollision(hit, 0.9f);
    EXPECT_NEAR(ball->groundCollisionSource->volume, 0.9f * max, 1e-5f) << "objects with their own sounds: as given";
    // A marker value that no computed volume here would produce; if it survives, the weak hit
    // never touched the source.
    ball->groundCollisionSource->volume = 0.123f;
    sound->OnSphereCollision(hit, 0.005f);
    EXPECT_EQ(ball->groundCollisionSource->volume, 0.123f) << "below 0.01 nothing plays";
}

} // namespace

namespace {

TEST(InterfaceSounds, HubEventsPlayUntilTheManagerIsGone) {
    balltest::BallFixture f;
    // The hub's events are static and may already hold handlers, so the click count is compared
    // with this starting value.
    const int before = Vexa::UIPublicEvents::OnUIButtonClicked.Count();
    Vexa::SoundController* sound = Vexa::SoundController::Init();
    EXPECT_EQ(Vexa::UIPublicEvents::OnUIButtonClicked.Count(), before + 1);
    // A replaced manager that kept its handler would bring the count to before + 2, and each click
    // would be handled twice.
    Vexa::SoundController::Init(); // replaces the manager: its handlers go with it
    EXPECT_EQ(Vexa::UIPublicEvents::OnUIButtonClicked.Count(), before + 1);
    // Fetched again because the pointer from the first Init belongs to the replaced manager.
    sound = engine::GameObject::Find("SoundController")->GetComponent<Vexa::SoundController>();
    // Confirms silence first, so that a playing source afterwards can only come from the event.
    ASSERT_FALSE(sound->clickSource->IsPlaying());
    Vexa::UIPublicEvents::FireOnUIButtonClicked();
    EXPECT_TRUE(sound->clickSource->IsPlaying());
    ASSERT_FALSE(sound->keyWindowOpenSource->IsPlaying());
    Vexa::UIPublicEvents::FireOnUIWindowOpen(Vexa::WindowType::Dialog);
    EXPECT_TRUE(sound->keyWindowOpenSource->IsPlaying()) << "window sounds play on the key source";
    engine::Object::DestroyImmediate(sound->GetGameObject());
    EXPECT_EQ(Vexa::UIPublicEvents::OnUIButtonClicked.Count(), before);
    EXPECT_EQ(Vexa::UIPublicEvents::OnUIWindowOpen.Count(), 0);
    EXPECT_EQ(Vexa::UIPublicEvents::OnUICardDeal.Count(), 0);
    // With the manager destroyed, firing the event must simply do nothing.
    Vexa::UIPublicEvents::FireOnUIButtonClicked(); // nothing dangling is called
}

// Creates one emitter per type, hands it to the manager and checks which playback flags, clips and
// mixer group it receives.
TEST(LevelObjectSounds, EachEmitterTypeGetsItsSoundsOnTheActorsGroup) {
    balltest::BallFixture f;
    Vexa::SoundController* sound = Vexa::SoundController::Init();
    struct Case {
        Vexa::SoundEmitterType type;
        bool collision, angular, trigger, roll, hover;
    };
    using T = Vexa::SoundEmitterType;
    // The flags follow the field order of Case. Only the two full-size box types react to angular
    // collisions, only the trampoline to triggers, and only the moving platform hovers.
    const Case cases[] = {
        {T::PushBox, true, true, false, true, false},
        {T::MovingPlatform, false, false, false, false, true},
        {T::PushBall, true, false, false, true, false},
        {T::Trampoline, false, false, true, false, false},
        {T::SpawnerBox, true, true, false, true, false},
        {T::SpawnerBall, true, false, false, true, false},
        {T::SpawnerProjectile, true, false, false, false, false},
        {T::PushSmallBox, true, false, false, false, false},
    };
    engine::AudioMixerGroup* actors = sound->DEBUG_GetSoundConfigurationHolder()->actorsGroup;
    ASSERT_NE(actors, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(Vexa::SoundEmitterTypeName(c.type));
        auto* emitter = f.physics.World().CreateObject("Emitter")->AddComponent<Vexa::SoundEmitter>();
        // The type has to be set before the manager is told about the emitter, because the setup
        // is chosen from it.
        emitter->type = c.type;
        sound->OnSoundEmitterCreated(emitter);
        EXPECT_EQ(emitter->playOnCollision, c.collision);
        EXPECT_EQ(emitter->playOnAngularCollision, c.angular);
        EXPECT_EQ(emitter->playOnTriggerCollision, c.trigger);
        EXPECT_EQ(emitter->playRoll, c.roll);
        EXPECT_EQ(emitter->playHover, c.hover);
        ASSERT_NE(emitter->emitterSoundsHolder, nullptr);
        for (engine::AudioSource* source : {emitter->sourceCollision, emitter->sourceRoll}) {
            // A type that does not use a sound may have no source for it, so empty ones are
            // skipped and the others must play through the actors group.
            if (source) {
                EXPECT_EQ(source->outputAudioMixerGroup, actors);
            }
        }
        // The moving platform has neither a collision nor a trigger sound, so no clip is demanded
        // of it.
        if (c.collision || c.trigger) {
            EXPECT_NE(emitter->soundCollision, nullptr) << "the set's clips are found";
        }
    }
    auto* unknown = f.physics.World().CreateObject("Unknown")->AddComponent<Vexa::SoundEmitter>();
    // A value outside the types in the table. The manager must accept it without switching on
    // collision, roll or hover sounds.
    unknown->type = static_cast<Vexa::SoundEmitterType>(42);
    sound->OnSoundEmitterCreated(unknown);
    EXPECT_FALSE(unknown->playOnCollision || unknown->playRoll || unknown->playHover) << "other types stay silent";
}

} // namespace
