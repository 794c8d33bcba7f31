// The mixer rendered into plain buffers: group levels, exposed parameters, snapshots, voices and the hand-over.

#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <vector>

using engine::AudioClip;
using engine::AudioMixer;
using engine::VoiceHandle;
using engine::VoiceParams;

namespace {

// Drives the mixer without a sound device: each test sets up groups and voices, renders frames by
// hand and checks the samples against gains worked out beforehand. Control calls such as playing,
// stopping or setting a level are made first, and the next Mix call carries them into the sound.
// Update moves snapshot transitions on and passes along commands that are still waiting. Constant
// and ramp clips make the output readable as a gain or as a clip position. The last test runs
// rendering and control on two threads at once.
constexpr int RATE = AudioMixer::DEFAULT_SAMPLE_RATE;

// A constant mono signal: every output sample is then just the gain applied to it.
std::shared_ptr<AudioClip> Dc(float value, int frames = RATE, int rate = RATE) {
    return AudioClip::Create("dc", std::vector<float>(static_cast<std::size_t>(frames), value), 1, rate);
}

// A mono ramp 0, 1/n, 2/n ...: the output value tells which clip frame was played.
std::shared_ptr<AudioClip> Ramp(int frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // With 100 frames, frame 10 holds 0.10 and frame 60 holds 0.60.
        samples[static_cast<std::size_t>(i)] = static_cast<float>(i) / frames;
    }
    return AudioClip::Create("ramp", samples, 1, RATE);
}

std::vector<float> Render(AudioMixer& mixer, int frames) {
    // Two floats per frame, left then right. The 99 filler would stand out in the checks if Mix
    // left a sample unwritten or added to the buffer instead of overwriting it.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

// Largest absolute sample from an index on. The index counts floats, not frames, so frame n starts
// at 2 * n. An empty range gives 0.
float PeakOf(const std::vector<float>& buffer, std::size_t from = 0) {
    float peak = 0.0f;
    for (std::size_t i = from; i < buffer.size(); ++i) {
        peak = std::max(peak, std::fabs(buffer[i]));
    }
    return peak;
}

// Voices loop by default so that they outlast the rendered block. With a null group these tests
// expect the clip at its own level.
VoiceParams Into(const engine::AudioMixerGroup* group, bool loop = true) {
    VoiceParams params;
    params.group = group;
    params.loop = loop;
    return params;
}

} // namespace

struct LevelCase {
    float parentDb;
    float childDb;
    // Linear factor, rounded: -6 dB is really 0.501 and 6 dB is 1.995, which is why the checks
    // allow 1 percent.
    float expectedGain;
};

class MixerLevels : public ::testing::TestWithParam<LevelCase> {};

// Exposed volumes in decibels multiply along the chain; -80 is exact silence, -6 halves, +6 doubles.
TEST_P(MixerLevels, ExposedVolumesMultiplyAlongTheChain) {
    const LevelCase c = GetParam();
    AudioMixer mixer;
    auto* effects = mixer.AddGroup("Effects");
    auto* ball = mixer.AddGroup("Ball", effects);
    mixer.ExposeParameter("SoundFXVolume", effects);
    mixer.ExposeParameter("BallVolume", ball);
    ASSERT_TRUE(mixer.SetFloat("SoundFXVolume", c.parentDb));
    ASSERT_TRUE(mixer.SetFloat("BallVolume", c.childDb));

    // The levels are set before the voice starts, so even the first frame must have the final
    // gain, with no ramp leading up to it.
    mixer.PlayVoice(Dc(0.25f), Into(ball));
    const std::vector<float> out = Render(mixer, 1024);

    // For an expected gain of 0 the tolerance is 0 as well, so silence has to be exact.
    EXPECT_NEAR(mixer.GroupGain(ball), c.expectedGain, c.expectedGain * 0.01f);
    for (float sample : out) {
        if (c.expectedGain == 0.0f) {
            ASSERT_EQ(sample, 0.0f);
        } else {
            ASSERT_NEAR(sample, 0.25f * c.expectedGain, 0.25f * c.expectedGain * 0.01f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, MixerLevels,
                         ::testing::Values(LevelCase{-80.0f, 0.0f, 0.0f}, LevelCase{0.0f, -80.0f, 0.0f},
                                           LevelCase{-6.0f, 0.0f, 0.5f}, LevelCase{0.0f, -6.0f, 0.5f},
                                           LevelCase{-6.0f, -6.0f, 0.25f}, LevelCase{6.0f, 0.0f, 2.0f},
                                           LevelCase{0.0f, 0.0f, 1.0f}));

TEST(AudioMixer, ALevelChangeWhilePlayingIsRampedNotJumped) {
    AudioMixer mixer;
    auto* music = mixer.AddGroup("Music");
    mixer.ExposeParameter("MusicVolume", music);
    mixer.PlayVoice(Dc(0.5f), Into(music));
    // Gets the voice sounding at the old level first, so that the change below has a level to ramp
    // from.
    Render(mixer, 64);

    mixer.SetFloat("MusicVolume", -80.0f);
    const std::vector<float> out = Render(mixer, AudioMixer::RAMP_FRAMES * 2);

    EXPECT_GT(out[0], 0.45f) << "the first frame after the change is still near the old level";
    // The index counts floats, so RAMP_FRAMES is frame RAMP_FRAMES / 2, where the gain has fallen
    // to about a half: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(out[AudioMixer::RAMP_FRAMES], 0.25f, 0.01f) << "halfway through the ramp";
    EXPECT_EQ(out[(AudioMixer::RAMP_FRAMES - 1) * 2], 0.0f) << "silent once the ramp is over";
    // Starts at frame RAMP_FRAMES, the second half of the buffer, which must be silent in both
    // channels.
    EXPECT_EQ(PeakOf(out, AudioMixer::RAMP_FRAMES * 2), 0.0f);
}

TEST(AudioMixer, ParameterErrorsAreReportedAndClamped) {
    AudioMixer mixer;
    auto* music = mixer.AddGroup("Music");
    mixer.ExposeParameter("MusicVolume", music);
    engine::LogCapture log;

    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0.0f));
    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0.0f));
    EXPECT_EQ(log.Count("NoSuchVolume"), 1) << "one line per unknown name, not one per frame";
    // A marker value, which shows that a failed GetFloat leaves its output argument untouched.
    float value = 123.0f;
    EXPECT_FALSE(mixer.GetFloat("NoSuchVolume", value));
    EXPECT_EQ(value, 123.0f);

    // Levels outside the range are accepted and limited to the nearest end, so reading them back
    // gives the limit and not the value passed in.
    mixer.SetFloat("MusicVolume", 40.0f);
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, AudioMixer::MAX_DB);
    mixer.SetFloat("MusicVolume", -500.0f);
    mixer.GetFloat("MusicVolume", value);
    EXPECT_EQ(value, AudioMixer::SILENT_DB);

    // Unlike an unknown name, which only returns false, these throw: a level that is not a number,
    // a duplicate group name and a parent that belongs to another mixer.
    EXPECT_THROW(mixer.SetFloat("MusicVolume", std::nanf("")), std::logic_error);
    EXPECT_THROW(mixer.AddGroup("Music"), std::logic_error);
    AudioMixer other;
    EXPECT_THROW(other.AddGroup("Child", music), std::logic_error);
}

TEST(AudioMixer, SnapshotTransitionReachesItsValuesOverItsTime) {
    AudioMixer mixer;
    auto* music = mixer.AddGroup("Music");
    auto* effects = mixer.AddGroup("Effects", nullptr, -10.0f);
    mixer.ExposeParameter("MusicVolume", music);
    auto* start = mixer.CurrentSnapshot();
    auto* paused = mixer.AddSnapshot("Paused");
    // Changes the stored snapshot only. The live level stays at 0 dB until the transition moves
    // it.
    paused->SetVolume(music, -40.0f);
    EXPECT_EQ(paused->GetVolume(effects), -10.0f) << "a new snapshot starts from the current one";
    mixer.PlayVoice(Dc(0.5f), Into(music));

    paused->TransitionTo(2.0f);
    float value = 0.0f;
    mixer.GetFloat("MusicVolume", value);
    EXPECT_EQ(value, 0.0f) << "nothing moves before time passes";
    // Two steps of 0.5 s make 1 s of the 2 s transition, so the level is 0 + 0.5 * -40 = -20 dB.
    // Effects has -10 dB at both ends and must not move.
    mixer.Update(0.5f);
    mixer.Update(0.5f);
    mixer.GetFloat("MusicVolume", value);
    EXPECT_NEAR(value, -20.0f, 1e-4f) << "halfway in time is halfway in decibels";
    EXPECT_EQ(mixer.GroupVolumeDb(effects), -10.0f);
    // Brings the total to 2.25 s, past the end, so the level must stop at the target instead of
    // running beyond it.
    mixer.Update(1.25f);
    mixer.GetFloat("MusicVolume", value);
    EXPECT_EQ(value, -40.0f) << "the transition ends exactly on the snapshot's value";
    // Two ramp lengths, so the last sample lies well past the gain ramp: 0.5 * 0.01 = 0.005.
    const std::vector<float> out = Render(mixer, AudioMixer::RAMP_FRAMES * 2);
    EXPECT_NEAR(out.back(), 0.5f * AudioMixer::DbToGain(-40.0f), 1e-5f);

    // A value set by the game holds over snapshots until it is cleared.
    mixer.SetFloat("MusicVolume", -3.0f);
    // A zero duration applies at once, without an Update. The start snapshot holds 0 dB for Music,
    // which shows through only after ClearFloat.
    start->TransitionTo(0.0f);
    mixer.GetFloat("MusicVolume", value);
    EXPECT_EQ(value, -3.0f);
    mixer.ClearFloat("MusicVolume");
    mixer.GetFloat("MusicVolume", value);
    EXPECT_EQ(value, 0.0f);
}

TEST(AudioMixer, OneShotEndsAndLoopWraps) {
    AudioMixer mixer;
    const auto clip = Ramp(100);
    const VoiceHandle once = mixer.PlayVoice(clip, Into(nullptr, false));
    const VoiceHandle looped = mixer.PlayVoice(clip, Into(nullptr, true), 50);
    EXPECT_TRUE(mixer.IsVoicePlaying(once)) << "playing before the render side has seen it";
    EXPECT_EQ(mixer.VoicePosition(looped), 50);

    // One voice covers frames 0 to 63, the other 50 to 99 and then 0 to 13.
    std::vector<float> out = Render(mixer, 64);
    EXPECT_TRUE(mixer.IsVoicePlaying(once));
    EXPECT_EQ(mixer.VoicePosition(once), 64);
    EXPECT_EQ(mixer.VoicePosition(looped), 14) << "50 + 64 wraps past 100";
    EXPECT_NEAR(out[10 * 2], 0.10f + 0.60f, 1e-5f) << "frame 10 of one, frame 60 of the other";

    // The one-shot has 36 frames left and ends inside this block, after which its position reads
    // 0. At output frame 40 only the loop sounds, at clip frame 54.
    out = Render(mixer, 64);
    EXPECT_FALSE(mixer.IsVoicePlaying(once));
    EXPECT_EQ(mixer.VoicePosition(once), 0);
    EXPECT_TRUE(mixer.IsVoicePlaying(looped));
    EXPECT_NEAR(out[40 * 2], (14 + 40) / 100.0f, 1e-5f) << "the one-shot adds nothing after its end";
    EXPECT_EQ(mixer.PlayingVoiceCount(), 1);

    mixer.StopVoice(looped);
    EXPECT_FALSE(mixer.IsVoicePlaying(looped)) << "a stop shows at once";
    out = Render(mixer, 64);
    EXPECT_EQ(PeakOf(out), 0.0f);
}

struct PitchCase {
    int clipRate;
    float pitch;
    // Frames rendered times pitch times clip rate over output rate: 4800 * 1.5 * 24000 / 48000 =
    // 3600. The case with pitch 10 expects 14400, which is three times 4800, so pitch is limited
    // to 3.
    std::int64_t expectedPosition; // after 4800 output frames
};

class MixerPitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(MixerPitch, PositionAdvancesByPitchAndRateRatio) {
    const PitchCase c = GetParam();
    AudioMixer mixer;
    VoiceParams params = Into(nullptr, false);
    params.pitch = c.pitch;
    // 20000 frames are more than the furthest expected position, 14400, so the one-shot cannot end
    // and have its position reset to 0.
    const VoiceHandle voice = mixer.PlayVoice(Dc(0.5f, 20000, c.clipRate), params);
    const std::vector<float> out = Render(mixer, 4800);
    EXPECT_EQ(mixer.VoicePosition(voice), c.expectedPosition);
    EXPECT_EQ(PeakOf(out), c.pitch > 0.0f ? 0.5f : 0.0f) << "a voice at pitch 0 holds silent";
}

INSTANTIATE_TEST_SUITE_P(Pitch, MixerPitch,
                         ::testing::Values(PitchCase{RATE, 1.0f, 4800}, PitchCase{RATE, 2.0f, 9600},
                                           PitchCase{24000, 1.0f, 2400}, PitchCase{24000, 1.5f, 3600},
                                           PitchCase{RATE, 0.0f, 0}, PitchCase{RATE, 10.0f, 14400}));

TEST(AudioMixer, StereoClipsKeepOrFoldTheirChannels) {
    AudioMixer mixer;
    std::vector<float> leftOnly(2000);
    // Steps over whole stereo frames, filling the left values and leaving the right ones at 0.
    for (std::size_t i = 0; i < leftOnly.size(); i += 2) {
        leftOnly[i] = 0.5f;
    }
    const auto clip = AudioClip::Create("left", leftOnly, 2, RATE);
    VoiceParams params = Into(nullptr);
    mixer.PlayVoice(clip, params);
    std::vector<float> out = Render(mixer, 16);
    EXPECT_EQ(out[0], 0.5f);
    EXPECT_EQ(out[1], 0.0f);

    // Clears the first voice, which loops and would otherwise add to the next block.
    mixer.StopAllVoices();
    params.monoMix = 1.0f;
    params.gainRight = 0.5f;
    mixer.PlayVoice(clip, params);
    out = Render(mixer, 16);
    // A full mono mix averages the channels, (0.5 + 0) / 2 = 0.25 on both sides, and the right
    // gain then halves its side to 0.125.
    EXPECT_EQ(out[0], 0.25f);
    EXPECT_EQ(out[1], 0.125f);
}

TEST(AudioMixer, StaleHandlesNeverReachANewerVoiceInTheSameSlot) {
    AudioMixer mixer;
    const auto clip = Dc(0.1f);
    std::vector<VoiceHandle> voices;
    // Fills every slot with looping voices, so none frees itself during the test.
    for (int i = 0; i < AudioMixer::MAX_VOICES; ++i) {
        voices.push_back(mixer.PlayVoice(clip, Into(nullptr)));
        ASSERT_TRUE(voices.back().Valid());
    }
    engine::LogCapture log;
    EXPECT_FALSE(mixer.PlayVoice(clip, Into(nullptr)).Valid()) << "no voice is stolen";
    EXPECT_TRUE(log.Contains("busy"));

    mixer.StopVoice(voices[0]);
    EXPECT_FALSE(mixer.PlayVoice(clip, Into(nullptr)).Valid()) << "the slot frees once the render side agrees";
    // Rendering carries out the stop, and only then can the slot be handed out again.
    Render(mixer, 16);
    const VoiceHandle newer = mixer.PlayVoice(clip, Into(nullptr));
    ASSERT_TRUE(newer.Valid());
    // The same slot number means the slot alone cannot tell the two handles apart.
    EXPECT_EQ(newer.slot, voices[0].slot);

    mixer.StopVoice(voices[0]);
    mixer.SetVoicePaused(voices[0], true);
    EXPECT_FALSE(mixer.IsVoicePlaying(voices[0]));
    EXPECT_TRUE(mixer.IsVoicePlaying(newer));
    // Renders once more so that a stop or pause wrongly queued by the old handle would take effect
    // and show here.
    Render(mixer, 16);
    EXPECT_TRUE(mixer.IsVoicePlaying(newer));
    EXPECT_EQ(mixer.VoicePosition(newer), 16) << "not paused by the stale handle";
}

TEST(AudioMixer, CommandsBeyondTheQueueWaitInOrder) {
    AudioMixer mixer;
    const VoiceHandle voice = mixer.PlayVoice(Dc(1.0f), Into(nullptr));
    VoiceParams params = Into(nullptr);
    // Sends many more changes than are rendered in between, which is none, so the commands pile up
    // and have to wait.
    for (int i = 0; i < 10000; ++i) {
        params.gainLeft = params.gainRight = static_cast<float>(i % 7) / 10.0f;
        mixer.SetVoiceParams(voice, params);
    }
    params.gainLeft = params.gainRight = 0.3f;
    mixer.SetVoiceParams(voice, params);
    std::vector<float> out;
    for (int i = 0; i < 4; ++i) { // the backlog drains a queue-full at a time
        // Zero time moves no transition but lets waiting commands go on to the render side, where
        // the next Mix takes them up. Each block is one ramp long, so the gain can settle before
        // the final check.
        mixer.Update(0.0f);
        out = Render(mixer, AudioMixer::RAMP_FRAMES);
    }
    EXPECT_NEAR(out.back(), 0.3f, 1e-6f) << "the last change wins, none is dropped or reordered";
}

TEST(AudioMixer, RenderThreadAndMainThreadRunTogether) {
    AudioMixer mixer;
    // 480 frames last 10 ms at the default rate, so one-shots end by themselves while the main
    // thread is still starting and stopping others.
    const auto clip = Dc(0.01f, 480);
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<float> block(256 * 2);
        // This thread calls nothing but Mix. All other mixer calls come from the main thread,
        // which is the division of work being tested.
        while (!done.load()) {
            mixer.Mix(block.data(), 256);
        }
    });
    std::vector<VoiceHandle> voices;
    for (int i = 0; i < 20000; ++i) {
        voices.push_back(mixer.PlayVoice(clip, Into(nullptr, i % 3 == 0)));
        // Keeps at most 40 handles. Every third voice loops and ends only when stopped, so without
        // this the loops would gradually take up the slots. Some of these handles may be stale by
        // now, because their one-shots have already ended.
        if (voices.size() > 40) {
            mixer.StopVoice(voices.front());
            voices.erase(voices.begin());
        }
        if (i % 50 == 0) {
            mixer.Update(0.001f);
        }
    }
    mixer.StopAllVoices();
    // Zero-time updates keep passing on commands that still wait. The render thread must still be
    // running here, so the flag is set only after the loop.
    while (mixer.PlayingVoiceCount() > 0) {
        mixer.Update(0.0f);
        std::this_thread::yield();
    }
    done = true;
    // The thread refers to the mixer and the flag by reference, so it has to finish before they go
    // out of scope.
    audio.join();
    EXPECT_EQ(mixer.PlayingVoiceCount(), 0);
}
