/*
 * Fills audio blocks frame by frame, with a decaying metronome click or a sine tone. Phase,
 * amplitude and next beat live in the objects' fields, so the sound runs on unbroken from one
 * block to the next. Begin must set the clock before the metronome makes a sound; the sine
 * generator needs no start.
 */
#include "devtools/scenes/AudioTest.h"

#include "engine/core/Log.h"

#include <cmath>
#include <numbers>

namespace Vexa {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr float CLICK_PHASE_STEP = 0.3f; ///< Radians per frame at amplitude 1: the click's pitch.
// At 0.993 per frame the click halves in about 99 frames, some 2 ms at 48000 Hz.
constexpr float CLICK_DECAY = 0.993f;    ///< Amplitude kept per frame.

/// Writes s to the frame's first sample and, for stereo, to its second.
void WriteFrame(float* data, int index, int channels, float s) {
    data[index] = s;
    if (channels == 2) {
        data[index + 1] = s;
    }
}

} // namespace

void AudioTest::Start() {
    Begin(AudioFilterDriver::DspTime(), AudioFilterDriver::OutputSampleRate());
}

void AudioTest::Begin(double dspTime, double outputSampleRate) {
    // Starting on a full bar makes the first tick wrap: with signatureHi 4 the count goes 4, 5,
    // then 1, so playback opens on the accent.
    accent = signatureHi;
    sampleRate = outputSampleRate;
    nextTick = dspTime * sampleRate;
    running = true; // last, so the callback sees the other fields set
}

void AudioTest::OnAudioFilterRead(float* data, int length, int channels, double dspTime) {
    if (!running || channels < 1) {
        return;
    }
    const double samplesPerTick = SamplesPerTick();
    const double position = dspTime * sampleRate;
    const int frames = length / channels;
    for (int n = 0; n < frames; ++n) {
        const float x = gain * amp * std::sin(phase);
        for (int c = 0; c < channels; ++c) {
            data[n * channels + c] += x;
        }
        // Beats are rarely whole samples apart (48000 Hz, 140 bpm, 4/4: about 20571.43); nextTick
        // keeps the fraction, so the tempo does not drift.
        while (nextTick <= position + n) {
            nextTick += samplesPerTick;
            amp = 1.0f;
            if (++accent > signatureHi) {
                accent = 1;
                amp = 2.0f;
            }
            engine::Log::Info("Tick: ", accent, "/", signatureHi);
        }
        // The step shrinks with the amplitude, so the pitch falls as the click fades.
        phase += amp * CLICK_PHASE_STEP;
        amp *= CLICK_DECAY;
    }
}

void SinSoundGenerator::OnAudioFilterRead(float* data, int length, int channels, double dspTime) {
    if (channels < 1) {
        return;
    }
    // Taken once per block, so the wobble changes between blocks and not within one.
    const double v = std::sin(dspTime * fVariationSpeed);
    for (int i = 0; i + channels <= length; i += channels) {
        phase += v * fVariationAmplitude;
        WriteFrame(data, i, channels, static_cast<float>(gain * std::sin(phase)));
        if (phase > TWO_PI) {
            phase = 0.0;
        }
    }
}

void SinSoundGenerator::OnAudioFilterReadFrequency(float* data, int length, int channels, double dspTime) {
    if (channels < 1) {
        return;
    }
    increment =
        (startFrequency + std::sin(dspTime * fVariationSpeed) * fVariationAmplitude) * TWO_PI / sampling_frequency;
    for (int i = 0; i + channels <= length; i += channels) {
        phase += increment;
        WriteFrame(data, i, channels, static_cast<float>(gain * std::sin(phase)));
        if (phase > TWO_PI) {
            phase = 0.0;
        }
    }
}

} // namespace Vexa
