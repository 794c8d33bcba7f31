#pragma once
// The audio frame system: after the late hooks of every frame it hands each enabled source's fields and position
// (relative to the listener) to the mixer, advances snapshot transitions, and, when no device renders the
// mixer, mixes the frame's worth of sound itself into a buffer, so that voices advance and end in real time
// and tests can measure what would be heard.
//
// Output::Device opens the sound card and falls back to the buffer when there is none (one log line);
// Output::Buffer (--headless, tests) never touches SDL audio.

#include "engine/core/FrameSystem.h"

#include <memory>
#include <vector>

namespace engine {

class AudioDevice;
class AudioMixer;

/// Drives the sources and the mixer once per frame.
class AudioSystem : public FrameSystem {
public:
    /// Where the mixed sound goes.
    enum class Output { Device, Buffer };
    /// Runs after UI layout and events in the late phase.
    static constexpr int SYSTEM_ORDER = 200;
    /// Longest stretch of real time one frame mixes in buffer mode, seconds (a stall is not caught up beyond it).
    static constexpr float MAX_MIX_SECONDS = 0.25f;

    /// Drives the process's mixer (AudioMixer::Main()).
    explicit AudioSystem(Output output = Output::Device);
    /// Drives the given mixer, which must outlive the system.
    AudioSystem(Output output, AudioMixer& mixer);
    ~AudioSystem() override;

    void OnLateUpdateDone() override;
    /// In the background the device stops; back in front it resumes.
    void OnApplicationPause(bool paused) override;
    /// Closes the device.
    void OnQuit() override;
    int SystemOrder() const override { return SYSTEM_ORDER; }

    /// True while a sound card renders the mixer.
    bool DeviceOpen() const { return device != nullptr; }
    AudioMixer& Mixer() const { return mixer; }
    /// In buffer mode, keeps every mixed frame (stereo interleaved) for Captured(); off by default.
    void SetCaptureEnabled(bool enabled) { capture = enabled; }
    /// Everything mixed in buffer mode since capture was enabled or cleared.
    const std::vector<float>& Captured() const { return captured; }
    void ClearCaptured() { captured.clear(); }
    /// What the last frame mixed in buffer mode (stereo interleaved).
    const std::vector<float>& LastBlock() const { return block; }

private:
    AudioMixer& mixer;
    std::unique_ptr<AudioDevice> device;
    double owedFrames = 0.0;
    bool capture = false;
    std::vector<float> block;
    std::vector<float> captured;
};

} // namespace engine
