/*
 * Feeds source state to the mixer, then has either the device or this code render it. Sources
 * update before the mixer, so a block mixed here already reflects the frame's fields. Once the
 * device pointer is null, never opened or reset on quit, frames are mixed here.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSystem::AudioSystem(Output output) : AudioSystem(output, AudioMixer::Main()) {}

AudioSystem::AudioSystem(Output output, AudioMixer& mixer) : mixer(mixer) {
    if (output == Output::Device) {
        device = AudioDevice::Open(mixer);
    }
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::OnLateUpdateDone() {
    for (AudioSource* source : AudioSource::EnabledSources()) {
        source->UpdateVoices();
    }
    const float dt = Time::UnscaledDeltaTime();
    mixer.Update(dt);
    if (device != nullptr) {
        return;
    }
    if (std::isfinite(dt) && dt > 0.0f) {
        // At 48000 Hz, a 2 s stall is cut to 0.25 s and owes 12000 frames.
        owedFrames += static_cast<double>(std::min(dt, MAX_MIX_SECONDS)) * mixer.SampleRate();
    }
    const auto frames = static_cast<int>(owedFrames);
    // The fraction carries over: 306.25 owed mixes 306 and keeps 0.25, so sound doesn't drift
    // behind real time.
    owedFrames -= frames;
    block.resize(static_cast<std::size_t>(frames) * 2);
    if (frames > 0) {
        mixer.Mix(block.data(), frames);
        mixer.Update(0.0f); // free the voices that ended in this block
    }
    if (capture) {
        captured.insert(captured.end(), block.begin(), block.end());
    }
}

void AudioSystem::OnApplicationPause(bool paused) {
    if (device != nullptr) {
        device->SetPaused(paused);
    }
}

void AudioSystem::OnQuit() {
    device.reset();
}

} // namespace engine
