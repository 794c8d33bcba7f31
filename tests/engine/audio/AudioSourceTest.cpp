// Sources, the listener and the audio system in a headless world, heard through the system's mix buffer.

#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioMixer;
using engine::AudioSource;
using engine::AudioSystem;
using engine::Vector3;

namespace {

constexpr int RATE = AudioMixer::DEFAULT_SAMPLE_RATE;
constexpr float DC = 0.5f;

std::shared_ptr<AudioClip> Dc(float seconds) {
    return AudioClip::Create("dc", std::vector<float>(static_cast<std::size_t>(seconds * RATE), DC), 1, RATE);
}

// A headless world whose audio system mixes a mixer of its own into a buffer; a listener at the origin facing +z.
struct AudioWorld {
    AudioMixer mixer;
    vexatest::HeadlessWorld world;
    AudioSystem system{AudioSystem::Output::Buffer, mixer};
    engine::AudioMixerGroup* effects = mixer.AddGroup("Effects");
    AudioListener* listener = nullptr;

    AudioWorld() {
        world.AddSystem(&system);
        listener = world.CreateObject("Ear")->AddComponent<AudioListener>();
    }
    ~AudioWorld() { world.DestroyScene(); }

    AudioSource* Source(Vector3 position, std::shared_ptr<AudioClip> clip, bool loop = true) {
        engine::GameObject* object = world.CreateObject("Speaker");
        object->GetTransform()->SetPosition(position);
        auto* source = object->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->outputAudioMixerGroup = effects;
        source->clip = std::move(clip);
        source->loop = loop;
        return source;
    }

    // Output of the last frame's final sample frame, once gain ramps have settled.
    std::pair<float, float> Heard() {
        world.Step(2);
        const auto& block = system.LastBlock();
        return {block[block.size() - 2], block[block.size() - 1]};
    }
};

using vexatest::ScopedEnv;

} // namespace

TEST(AudioSource, LinearRolloffFallsFromMinToMaxDistance) {
    AudioWorld w;
    AudioSource* source = w.Source({0, 0, 1}, Dc(1.0f));
    source->spatialBlend = 1.0f;
    source->rolloffMode = engine::AudioRolloffMode::Linear;
    source->minDistance = 1.0f;
    source->maxDistance = 21.0f;
    source->Play();

    const float centre = DC * std::cos(engine::Mathf::PI / 4); // straight ahead: equal power on both sides
    const std::vector<std::pair<float, float>> cases = {{0.5f, 1.0f},  {1.0f, 1.0f},  {6.0f, 0.75f},
                                                        {11.0f, 0.5f}, {21.0f, 0.0f}, {40.0f, 0.0f}};
    for (const auto& [distance, gain] : cases) {
        source->GetTransform()->SetPosition({0, 0, distance});
        const auto [left, right] = w.Heard();
        EXPECT_NEAR(left, centre * gain, 1e-4f) << "distance " << distance;
        EXPECT_NEAR(right, centre * gain, 1e-4f) << "distance " << distance;
        if (gain == 0.0f) {
            EXPECT_EQ(left, 0.0f) << "silent at and beyond the max distance";
        }
    }
    EXPECT_TRUE(source->IsPlaying()) << "a silent source keeps playing";
}

TEST(AudioSource, PanIsEqualPowerFromTheListenersRightAxis) {
    AudioWorld w;
    // The listener turned to face +x: its right is -z.
    w.listener->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    AudioSource* source = w.Source({}, Dc(1.0f));
    source->spatialBlend = 1.0f;
    source->minDistance = 2.0f; // every case inside it: no attenuation
    source->Play();

    struct Case {
        Vector3 position;
        float left, right;
    };
    const float s = std::sqrt(0.5f);
    const float frontRight = (1.0f + s) * engine::Mathf::PI / 4; // 45 degrees to the right
    const std::vector<Case> cases = {{{0, 0, -1}, 0.0f, 1.0f},
                                     {{0, 0, 1}, 1.0f, 0.0f},
                                     {{1, 0, 0}, s, s},
                                     {{0, 0, 0}, s, s},
                                     {{1, 0, -1}, std::cos(frontRight), std::sin(frontRight)}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        source->GetTransform()->SetPosition(cases[i].position);
        const auto [left, right] = w.Heard();
        EXPECT_NEAR(left * left + right * right, DC * DC, 1e-4f) << "case " << i << ": constant power";
        EXPECT_NEAR(left, DC * cases[i].left, 1e-4f) << "case " << i;
        EXPECT_NEAR(right, DC * cases[i].right, 1e-4f) << "case " << i;
    }

    // A 2D source ignores where it is; its balance comes from panStereo.
    source->spatialBlend = 0.0f;
    source->panStereo = 0.5f;
    const auto [left, right] = w.Heard();
    EXPECT_NEAR(left, DC * 0.5f, 1e-5f);
    EXPECT_NEAR(right, DC, 1e-5f);
}

TEST(AudioSource, PlayStopPauseLoopAndPlayPosition) {
    AudioWorld w;
    AudioSource* once = w.Source({}, Dc(0.1f), false);
    AudioSource* music = w.Source({}, Dc(1.0f), true);

    once->Play();
    music->SetTimeSamples(24000); // set while stopped: the next Play starts there
    music->Play();
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_EQ(music->GetTimeSamples(), 24000);
    w.world.Step(3);
    EXPECT_EQ(music->GetTimeSamples(), 24000 + 3 * 800);
    EXPECT_NEAR(music->GetTime(), 0.55f, 1e-4f);
    w.world.Step(4);
    EXPECT_FALSE(once->IsPlaying()) << "0.1 s clip over after 7 frames of 1/60 s";
    EXPECT_EQ(once->GetTimeSamples(), 0);
    w.world.Step(30);
    EXPECT_TRUE(music->IsPlaying()) << "a loop goes on past its end";

    const std::int64_t before = music->GetTimeSamples();
    music->Pause();
    w.world.Step(2);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->GetTimeSamples(), before);
    EXPECT_EQ(w.system.LastBlock().back(), 0.0f) << "nothing heard while paused";
    music->UnPause();
    w.world.Step(1);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->GetTimeSamples(), before + 800);

    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->GetTimeSamples(), 0);
    music->Play();
    music->GetGameObject()->SetActive(false);
    EXPECT_FALSE(music->IsPlaying()) << "deactivating the object stops its sources";
    engine::LogCapture log;
    music->Play();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(log.Contains("cannot play"));
}

TEST(AudioSource, PlayOnAwakeStartsWhenTheSourceIsEnabled) {
    AudioWorld w;
    engine::GameObject* object = w.world.CreateObject("Jingle");
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = Dc(1.0f);
    EXPECT_FALSE(source->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST(AudioSource, OneShotsOverlapAtTheirScaleAndFollowTheSource) {
    AudioWorld w;
    AudioSource* pickups = w.Source({}, nullptr, false);
    pickups->volume = 0.5f;
    const auto clip = Dc(0.2f);
    pickups->PlayOneShot(clip, 0.5f);
    pickups->PlayOneShot(clip, 1.0f);
    EXPECT_TRUE(pickups->IsPlaying());
    auto [left, right] = w.Heard();
    EXPECT_NEAR(left, DC * 0.5f * (0.5f + 1.0f), 1e-5f);

    pickups->volume = 0.0f;
    std::tie(left, right) = w.Heard();
    EXPECT_EQ(left, 0.0f) << "one-shots follow the source's volume";
    pickups->volume = 1.0f;
    w.world.Step(12);
    EXPECT_FALSE(pickups->IsPlaying()) << "0.2 s one-shots end";

    pickups->PlayOneShot(clip);
    pickups->Stop();
    EXPECT_FALSE(pickups->IsPlaying()) << "Stop ends one-shots too";
    std::tie(left, right) = w.Heard();
    EXPECT_EQ(left, 0.0f);
}

TEST(AudioDevice, RendersInTheCallbackOrFallsBackToTheBuffer) {
    // With SDL's dummy driver a device opens and pulls the mixer in real time, as a sound card would.
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
        AudioMixer mixer;
        auto device = engine::AudioDevice::Open(mixer);
        if (device == nullptr) {
            GTEST_SKIP() << "SDL offers no dummy audio driver here";
        }
        const auto voice = mixer.PlayVoice(Dc(0.05f), {});
        // The clip lasts 50 ms, but the device's thread may start late: on a loaded machine, or where SDL asks the
        // system's real-time service for the thread's priority and waits for its answer. The wait ends as soon as
        // the clip does, so the generous bound costs nothing when the device runs.
        const auto start = std::chrono::steady_clock::now();
        while (mixer.IsVoicePlaying(voice) && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
            mixer.Update(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        EXPECT_FALSE(mixer.IsVoicePlaying(voice))
            << "the callback played the clip to its end; after " << waited.count() << " ms through "
            << device->DriverName() << " it had rendered " << device->FramesRendered() << " frames";
        EXPECT_GE(device->FramesRendered(), RATE / 20);
    }

    // A driver that does not exist: no device, one log line, and the system mixes into its buffer instead.
    AudioMixer mixer;
    engine::LogCapture log;
    std::unique_ptr<AudioSystem> opened;
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        opened = std::make_unique<AudioSystem>(AudioSystem::Output::Device, mixer);
    }
    AudioSystem& system = *opened;
    EXPECT_FALSE(system.DeviceOpen());
    EXPECT_EQ(log.Count("[AudioDevice]"), 1);
    vexatest::HeadlessWorld world;
    world.AddSystem(&system);
    const auto voice = mixer.PlayVoice(Dc(0.05f), {});
    world.Step(4);
    EXPECT_FALSE(mixer.IsVoicePlaying(voice)) << "voices still advance without a sound card";
    world.RemoveSystem(&system);
}
