/*
 * Turns WAV and Ogg Vorbis bytes, or samples made in code, into clips of interleaved floats. Load
 * and Prepare both read a file and hand its bytes to LoadFromMemory, which picks a decoder by the
 * first four bytes; both decoders end in Create, where shape and values are checked. Load then
 * drops the samples and keeps the shape, and Prepare decodes the file again on first use. Prepare
 * fills mutable members without a lock, so it has to finish before another thread reads the
 * samples.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cmath>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

// Rates outside this range are not sound files anyone ships; the bounds keep pitch arithmetic sane.
constexpr int MIN_SAMPLE_RATE = 1000;
constexpr int MAX_SAMPLE_RATE = 384000;

// The size is compared first, so input shorter than the magic gives false and memcmp never reads
// past its end.
bool StartsWith(std::span<const std::uint8_t> bytes, const char* magic) {
    const std::size_t length = std::strlen(magic);
    return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
}

std::shared_ptr<AudioClip> DecodeWav(const std::string& name, std::span<const std::uint8_t> bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        Log::Warning("[AudioClip] Cannot read ", name, ": ", SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 hands the stream over to SDL, which closes it on failure too, so no path here frees
    // it.
    if (SDL_LoadWAV_RW(stream, 1, &spec, &buffer, &length) == nullptr) {
        Log::Warning("[AudioClip] ", name, " is not a readable WAV file: ", SDL_GetError());
        return nullptr;
    }
    const int outChannels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    // Source and target rate are both spec.freq: only sample format and channel count change, and
    // resampling is left to the mixer.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, outChannels, spec.freq) < 0) {
        Log::Warning("[AudioClip] ", name, " has a sample format that cannot be converted: ", SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
    // the input. For 1000 bytes of 16-bit mono, the result is 500 floats in 2000 bytes.
    std::vector<std::uint8_t> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Warning("[AudioClip] ", name, " could not be converted to float: ", SDL_GetError());
        return nullptr;
    }
    // len_cvt is filled in by SDL_ConvertAudio, which is skipped when the file already has the
    // wanted format; the input length counts then.
    const std::size_t convertedBytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(convertedBytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return AudioClip::Create(name, std::move(samples), outChannels, spec.freq);
}

std::shared_ptr<AudioClip> DecodeOgg(const std::string& name, std::span<const std::uint8_t> bytes) {
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
    if (vorbis == nullptr) {
        Log::Warning("[AudioClip] ", name, " is not a readable Ogg Vorbis file (decoder error ", error, ")");
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    // More than two channels are cut to the first two (front left and right in Vorbis channel order).
    const int outChannels = info.channels >= 2 ? 2 : 1;
    std::vector<float> samples;
    samples.reserve(static_cast<std::size_t>(stb_vorbis_stream_length_in_samples(vorbis)) * outChannels);
    constexpr int CHUNK_FRAMES = 4096;
    std::vector<float> chunk(static_cast<std::size_t>(CHUNK_FRAMES) * outChannels);
    for (;;) {
        // The size passed in counts floats, but the result counts frames per channel: a stereo
        // chunk has room for 8192 floats, and a return of 1000 frames means 2000 values to append.
        // Zero marks the end of the stream.
        const int frames =
            stb_vorbis_get_samples_float_interleaved(vorbis, outChannels, chunk.data(), static_cast<int>(chunk.size()));
        if (frames <= 0) {
            break;
        }
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(frames) * outChannels);
    }
    stb_vorbis_close(vorbis);
    if (samples.empty()) {
        Log::Warning("[AudioClip] ", name, " holds no decodable audio");
        return nullptr;
    }
    return AudioClip::Create(name, std::move(samples), outChannels, static_cast<int>(info.sample_rate));
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name(std::move(name)), samples(std::move(samples)), channels(channels), sampleRate(sampleRate) {
    // Reads the member, as the parameter of the same name has been moved from. Six stereo values
    // make 3 frames.
    frameCount = static_cast<std::int64_t>(this->samples.size()) / channels;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        Log::Warning("[AudioClip] Cannot open ", path);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip = LoadFromMemory(std::filesystem::path(path).stem().string(), *bytes);
    if (clip != nullptr) {
        // The shape is known now; the samples come back from the file when the clip is first played.
        clip->sourcePath = path;
        clip->decoded = false;
        // Swapping with an empty vector releases the memory; clear() would keep the capacity.
        std::vector<float>().swap(clip->samples);
    }
    return clip;
}

void AudioClip::Prepare() const {
    if (decoded) {
        return;
    }
    // Set before decoding, so a file that fails is not read and logged again on each call.
    decoded = true;
    const auto bytes = ReadFileBytes(sourcePath);
    std::shared_ptr<AudioClip> again = bytes ? LoadFromMemory(name, *bytes) : nullptr;
    // Shape values may have been handed out since Load, so new samples are taken only if they
    // match all three; otherwise silence of the old size keeps reads through Data() in range.
    if (again != nullptr && again->channels == channels && again->sampleRate == sampleRate &&
        again->frameCount == frameCount) {
        samples = std::move(again->samples);
        return;
    }
    Log::Warning("[AudioClip] ", sourcePath, " changed or went since it was loaded; ", name, " plays silence");
    samples.assign(static_cast<std::size_t>(frameCount) * static_cast<std::size_t>(channels), 0.0f);
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(const std::string& name, std::span<const std::uint8_t> bytes) {
    // Both decoders take the size as an int.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        Log::Warning("[AudioClip] ", name, " is too large to decode");
        return nullptr;
    }
    if (StartsWith(bytes, "RIFF")) {
        return DecodeWav(name, bytes);
    }
    if (StartsWith(bytes, "OggS")) {
        return DecodeOgg(name, bytes);
    }
    Log::Warning("[AudioClip] ", name, " is neither a WAV nor an Ogg Vorbis file");
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, std::vector<float> interleavedSamples,
                                             int channels, int sampleRate) {
    // Checked before the modulo below and the constructor's division, which a channel count of 0
    // would break.
    if (channels != 1 && channels != 2) {
        Log::Warning("[AudioClip] ", name, " has ", channels, " channels; only 1 or 2 are supported");
        return nullptr;
    }
    if (sampleRate < MIN_SAMPLE_RATE || sampleRate > MAX_SAMPLE_RATE) {
        Log::Warning("[AudioClip] ", name, " has an unsupported sample rate of ", sampleRate, " Hz");
        return nullptr;
    }
    if (interleavedSamples.empty() || interleavedSamples.size() % static_cast<std::size_t>(channels) != 0) {
        Log::Warning("[AudioClip] ", name, " has no whole sample frames");
        return nullptr;
    }
    for (float& value : interleavedSamples) {
        // One NaN or infinity would spread through interpolation and summing into the mixed
        // output.
        if (!std::isfinite(value)) {
            Log::Warning("[AudioClip] ", name, " holds samples that are not finite numbers");
            return nullptr;
        }
    }
    return std::make_shared<AudioClip>(name, std::move(interleavedSamples), channels, sampleRate);
}

} // namespace engine
