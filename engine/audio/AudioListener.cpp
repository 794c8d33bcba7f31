/*
 * Keeps enabled listeners in enabling order, so the front one is active and the next takes over
 * when it is disabled.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

AudioListener* AudioListener::Active() {
    return enabled.empty() ? nullptr : enabled.front();
}

void AudioListener::SetVolume(float value) {
    // Clamping would let a NaN through, since its comparisons are all false.
    if (std::isnan(value)) {
        throw std::logic_error("AudioListener: volume is NaN");
    }
    volume = std::clamp(value, 0.0f, 1.0f);
}

void AudioListener::OnEnable() {
    if (std::find(enabled.begin(), enabled.end(), this) == enabled.end()) {
        enabled.push_back(this);
    }
}

void AudioListener::OnDisable() {
    enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
}

} // namespace engine
