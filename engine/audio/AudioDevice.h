#pragma once
// The sound card: an SDL audio device whose callback renders a mixer (stereo float, the mixer's rate). Where SDL
// opens no device (no sound card, no driver), Open says so in one log line and returns none; the game then goes
// on without sound.

#include <cstdint>
#include <memory>

namespace engine {

class AudioMixer;

/// An open SDL playback device pulling from one mixer.
class AudioDevice {
public:
    /// Opens the default playback device rendering the mixer; none (and one log line) when SDL has no device.
    static std::unique_ptr<AudioDevice> Open(AudioMixer& mixer);
    /// Stops the callback and closes the device; the mixer may be mixed elsewhere afterwards.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Stops (true) or resumes (false) the callback; while stopped nothing is heard and no voice advances.
    void SetPaused(bool paused);
    /// Output frames the callback has rendered so far.
    std::int64_t FramesRendered() const;
    /// Name of SDL's audio driver in use ("pulseaudio", "alsa", "dummy" ...).
    const char* DriverName() const;

private:
    struct Impl;
    explicit AudioDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

} // namespace engine
