#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <atomic>

namespace engine {

namespace {

// About 21 ms at 48 kHz: short enough for game sounds, long enough for software mixing on a slow machine.
constexpr Uint16 CALLBACK_FRAMES = 1024;

/// After a failed open, the audio subsystem stays up until the process exits: shutting it down joins the driver's
/// device-watch thread, which sleeps in 100 ms steps, and that wait landed on the start's path on every machine
/// without a sound card. One reference is held; a later failure gives its own back at once (no join then).
void KeepAudioSubsystemUntilExit() {
    static bool held = false;
    if (held) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    held = true;
    static const struct Release {
        ~Release() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
    } release;
}

} // namespace

struct AudioDevice::Impl {
    AudioMixer* mixer = nullptr;
    SDL_AudioDeviceID device = 0;
    std::atomic<std::int64_t> framesRendered{0};

    static void Callback(void* user, Uint8* stream, int bytes) {
        auto* self = static_cast<Impl*>(user);
        const int frames = bytes / static_cast<int>(2 * sizeof(float));
        self->mixer->Mix(reinterpret_cast<float*>(stream), frames);
        self->framesRendered.fetch_add(frames, std::memory_order_relaxed);
    }
};

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioMixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("[AudioDevice] No audio driver, the game runs without sound: ", SDL_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->mixer = &mixer;
    SDL_AudioSpec want{};
    want.freq = mixer.SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = CALLBACK_FRAMES;
    want.callback = &Impl::Callback;
    want.userdata = impl.get();
    SDL_AudioSpec have{};
    // No "allow change" flags: SDL converts to what the card wants, so the mixer's format holds.
    impl->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (impl->device == 0) {
        Log::Warning("[AudioDevice] No sound device could be opened, the game runs without sound: ", SDL_GetError());
        KeepAudioSubsystemUntilExit();
        return nullptr;
    }
    Log::Info("[AudioDevice] Playing through ", SDL_GetCurrentAudioDriver(), " at ", have.freq, " Hz");
    SDL_PauseAudioDevice(impl->device, 0);
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(impl)));
}

AudioDevice::AudioDevice(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(impl->device); // waits for a running callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
    SDL_PauseAudioDevice(impl->device, paused ? 1 : 0);
}

std::int64_t AudioDevice::FramesRendered() const {
    return impl->framesRendered.load(std::memory_order_relaxed);
}

const char* AudioDevice::DriverName() const {
    const char* name = SDL_GetCurrentAudioDriver();
    return name != nullptr ? name : "";
}

} // namespace engine
