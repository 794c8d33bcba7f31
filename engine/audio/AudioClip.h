#pragma once
// Decoded sound: interleaved float samples in [-1, 1], one or two channels, at the clip's own sample rate.
// A clip never changes after it is made, so the audio callback reads its samples without locking; sources and
// the mixer share it through std::shared_ptr and the mixer keeps it alive while a voice plays it. A clip loaded
// from a file keeps only its shape until it is first played: the mixer has it decode its file again then (on the
// game's thread, before a voice holds it), so the sounds a session never plays cost no memory.
//
// Stored form: a clip loaded through Resources ("Sounds/Click" from Sounds/Click.wav or .ogg) is stored by its path;
// a clip made in code is stored inline as {"name","channels","frequency","samples"} with the samples packed as
// Base64 little-endian floats (engine/render/PackedArrays.h).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

template <class T> class FieldList;

/// An immutable decoded sound (WAV or Ogg Vorbis file, or procedural samples).
class AudioClip {
public:
    /// Loads a WAV or Ogg Vorbis file, told apart by its first bytes; logs and returns none on failure.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// Decodes a WAV or Ogg Vorbis file held in memory; the name is used in log lines and by Name().
    static std::shared_ptr<AudioClip> LoadFromMemory(const std::string& name, std::span<const std::uint8_t> bytes);
    /// Makes a clip from interleaved samples (frames x channels values); logs and returns none on bad arguments.
    static std::shared_ptr<AudioClip> Create(const std::string& name, std::vector<float> interleavedSamples,
                                             int channels, int sampleRate);

    /// Name of the clip (the file name without folders for loaded clips).
    const std::string& Name() const { return name; }
    /// Sample rate, frames per second.
    int Frequency() const { return sampleRate; }
    /// Channel count, 1 or 2.
    int Channels() const { return channels; }
    /// Length in sample frames (one frame holds one value per channel).
    std::int64_t Samples() const { return frameCount; }
    /// Length, seconds.
    double Length() const { return sampleRate > 0 ? static_cast<double>(frameCount) / sampleRate : 0.0; }
    /// Interleaved samples, Samples() x Channels() values; decodes a file clip's samples first when it holds none
    /// yet (see Prepare).
    const float* Data() const {
        Prepare();
        return samples.data();
    }
    /// Decodes the samples of a clip loaded from a file that holds none yet; call it on the game's thread before
    /// the samples are read elsewhere. A file that changed its shape since the clip was loaded, or is gone, gives
    /// silence of the clip's length (and one log line).
    void Prepare() const;
    /// True while the samples are in memory.
    bool IsDecoded() const { return !sourcePath.empty() ? decoded : true; }

    /// Made only through the factories above.
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);
    /// An empty clip, which a stored form is read into before it is shared.
    AudioClip() = default;

    /// The stored fields (see the top of this file).
    static FieldList<AudioClip> Fields();

private:
    void PackStored();
    void UnpackStored();
    std::string CheckStored();

    std::string storedSamples;
    std::string storedError;

    std::string name;
    // Set for a clip loaded from a file: its samples are made from there on first use.
    std::string sourcePath;
    mutable bool decoded = true;
    mutable std::vector<float> samples;
    int channels = 1;
    int sampleRate = 0;
    std::int64_t frameCount = 0;
};

} // namespace engine
