#pragma once
// Sound test components that generate tone into the audio output: a metronome (a decaying click at a tempo and time
// signature, accented on the first beat of each bar, mixed into the block) and a sine tone whose phase step
// wobbles with the audio clock (written over the block). Both run in the audio filter callback and touch only
// their own fields; the metronome does nothing until its start has set `running`.

#include "devtools/scenes/AudioFilter.h"
#include "engine/scene/Behaviour.h"

#include <atomic>

namespace Vexa {

/// The metronome.
class AudioTest : public engine::Behaviour, public IAudioFilter {
public:
    double bpm = 140.0;    ///< Beats per minute.
    float gain = 0.5f;     ///< Output gain, linear.
    int signatureHi = 4;   ///< Beats per bar.
    int signatureLo = 4;   ///< Note value of one beat.
    double nextTick = 0;   ///< Sample position of the next beat.
    float amp = 0.0f;      ///< Current click amplitude.
    float phase = 0.0f;    ///< Oscillator phase, radians.
    double sampleRate = 0; ///< Output sample rate, frames per second.
    int accent = 0;        ///< Beat number within the bar, 1 .. signatureHi.
    std::atomic<bool> running{false};

    void Start() override;
    /// Sets up the clock at `dspTime` and `outputSampleRate` and starts ticking.
    void Begin(double dspTime, double outputSampleRate);
    void OnAudioFilterRead(float* data, int length, int channels, double dspTime) override;
    /// Samples between two beats at the current tempo and signature.
    double SamplesPerTick() const { return sampleRate * 60.0 / bpm * 4.0 / signatureLo; }
};

/// The wobbling sine tone.
class SinSoundGenerator : public engine::Behaviour, public IAudioFilter {
public:
    double startFrequency = 440.0; ///< Hz, used by the frequency form.
    double gain = 0.05;            ///< Output gain, linear.
    float fVariationSpeed = 1.0f;  ///< Radians per second of the wobble.
    float fVariationAmplitude = 0.0f;
    double increment = 0.0; ///< Phase step of the frequency form, radians per frame.
    double phase = 0.0;     ///< Radians.
    double sampling_frequency = 48000.0;

    /// The form the output calls: the wobble steps the phase directly.
    void OnAudioFilterRead(float* data, int length, int channels, double dspTime) override;
    /// The frequency form: the wobble moves the frequency around startFrequency (Hz).
    void OnAudioFilterReadFrequency(float* data, int length, int channels, double dspTime);
};

} // namespace Vexa
