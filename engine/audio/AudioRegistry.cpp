// The field lists of the audio components and clips, and their registration.

#include "engine/audio/AudioRegistry.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/PackedArrays.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldList.h"

#include <cmath>
#include <utility>

namespace engine {

// The list carries storedSamples, the packed form, and not samples itself, so PackStored has to
// fill it before a write and UnpackStored has to turn it back after a read. The saved key
// "frequency" maps to sampleRate.
FieldList<AudioClip> AudioClip::Fields() {
    return FieldList<AudioClip>("AudioClip")
        .Add("name", &AudioClip::name)
        .Add("channels", &AudioClip::channels)
        .Add("frequency", &AudioClip::sampleRate)
        .Add("samples", &AudioClip::storedSamples)
        .BeforeWrite(&AudioClip::PackStored)
        .AfterRead(&AudioClip::UnpackStored)
        .Check(&AudioClip::CheckStored);
}

void AudioClip::PackStored() {
    storedSamples = PackFloats(samples);
}

// Checks run in a fixed order: the channel test comes before the modulo and the division, so
// neither can divide by zero. Failures are not thrown but left in storedError for CheckStored, and
// samples and frameCount then keep their earlier values. With 2 channels, 6 values give 3 frames,
// while 5 values are refused because one is left over.
void AudioClip::UnpackStored() {
    storedError.clear();
    auto values = UnpackFloats(storedSamples);
    // The packed copy is dropped whether or not unpacking succeeded, so the clip does not hold its
    // audio twice.
    storedSamples = {};
    if (channels != 1 && channels != 2) {
        storedError = "a clip has 1 or 2 channels";
    } else if (sampleRate <= 0) {
        storedError = "the frequency must be positive";
    } else if (!values || values->size() % static_cast<std::size_t>(channels) != 0) {
        storedError = "the samples are not packed whole frames";
    } else {
        samples = std::move(*values);
        frameCount = static_cast<std::int64_t>(samples.size()) / channels;
    }
}

// Hands the error over and leaves storedError empty, so a second call reports nothing; an empty
// string means that the read data passed.
std::string AudioClip::CheckStored() {
    return std::exchange(storedError, std::string());
}

// outputAudioMixerGroup is not among these fields, so this list does not carry a source's routing.
FieldList<AudioSource> AudioSource::Fields() {
    return FieldList<AudioSource>("AudioSource")
        .Add("clip", &AudioSource::clip)
        .Add("volume", &AudioSource::volume)
        .Add("pitch", &AudioSource::pitch)
        .Add("loop", &AudioSource::loop)
        .Add("playOnAwake", &AudioSource::playOnAwake)
        .Add("mute", &AudioSource::mute)
        .Add("panStereo", &AudioSource::panStereo)
        .Add("spatialBlend", &AudioSource::spatialBlend)
        .Add("rolloffMode", &AudioSource::rolloffMode)
        .Add("minDistance", &AudioSource::minDistance)
        .Add("maxDistance", &AudioSource::maxDistance)
        .Add("spread", &AudioSource::spread)
        .Add("dopplerLevel", &AudioSource::dopplerLevel)
        .Add("bypassEffects", &AudioSource::bypassEffects)
        .Add("bypassListenerEffects", &AudioSource::bypassListenerEffects)
        .Add("bypassReverbZones", &AudioSource::bypassReverbZones);
}

void RegisterAudioTypes() {
    static bool done = false;
    if (done) {
        return;
    }
    // Set before the registrations, so a call made while they run returns at once.
    done = true;
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<AudioListener>("AudioListener");
    Resources::RegisterLoader<AudioClip>({".wav", ".ogg"}, [](const ResourceFile& file) -> std::shared_ptr<AudioClip> {
        auto bytes = file.ReadBytes();
        if (!bytes) {
            return nullptr;
        }
        // Named after the file without folders, as AudioClip::Load names clips; logs why when it fails.
        const std::size_t slash = file.path.rfind('/');
        // "Sounds/Click.wav" has its last slash at 6, so the clip is named "Click.wav", extension
        // included; a path without a slash is used whole.
        return AudioClip::LoadFromMemory(slash == std::string::npos ? file.path : file.path.substr(slash + 1), *bytes);
    });
}

} // namespace engine
