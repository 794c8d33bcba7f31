/*
 * Turns elapsed real time into a number of audio frames and passes them, block by block, through
 * the filters on the driver's object.
 */
#include "devtools/scenes/AudioFilter.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Vexa {

int AudioFilterDriver::OutputSampleRate() {
    return engine::AudioMixer::Main().SampleRate();
}

void AudioFilterDriver::Update() {
    pendingFrames += engine::Time::UnscaledDeltaTime() * OutputSampleRate();
    const int frames = static_cast<int>(std::floor(pendingFrames));
    // The fraction is carried over so the clock does not drift: at 22050 Hz, steps of 0.01 s give
    // 220.5 frames, rendered as 220 and then 221.
    pendingFrames -= frames;
    Render(frames);
}

void AudioFilterDriver::Render(int frames) {
    const int rate = OutputSampleRate();
    const std::vector<IAudioFilter*> filters = GetGameObject()->GetComponents<IAudioFilter>();
    while (frames > 0) {
        const int n = std::min(frames, std::max(1, blockFrames));
        lastBlock.assign(static_cast<size_t>(n) * channels, 0.0f);
        for (IAudioFilter* filter : filters) {
            filter->OnAudioFilterRead(lastBlock.data(), static_cast<int>(lastBlock.size()), channels, dspTime);
        }
        // Advanced after the filters, so they all get the block's start time.
        dspTime += static_cast<double>(n) / rate;
        frames -= n;
    }
}

} // namespace Vexa
