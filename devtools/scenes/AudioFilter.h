#pragma once
// Procedural sound for the sound test scenes. A component that fills audio output blocks implements IAudioFilter;
// AudioFilterDriver renders, on the main thread, the frame's worth of output blocks through the filters on its
// object at the mixer's sample rate, with an audio clock of its own (seconds of output rendered so far). Tests call
// a filter directly with a block and a clock value.

#include "engine/scene/Behaviour.h"

#include <vector>

namespace Vexa {

/// Something that reads and writes blocks of interleaved float output samples.
class IAudioFilter {
public:
    virtual ~IAudioFilter() = default;
    /// Processes one block: `length` interleaved samples of `channels` channels, at audio clock `dspTime` seconds
    /// (the time of the block's first frame).
    virtual void OnAudioFilterRead(float* data, int length, int channels, double dspTime) = 0;
};

/// Feeds output blocks through the filters of its object once per frame.
class AudioFilterDriver : public engine::Behaviour {
public:
    /// Output channels of the blocks.
    int channels = 2;
    /// Frames of one block, at most; a frame's output is cut into blocks of this size.
    int blockFrames = 1024;

    /// The audio clock of the running driver: seconds of output rendered so far.
    static double DspTime() { return dspTime; }
    /// Output sample rate, frames per second (the main mixer's).
    static int OutputSampleRate();

    void Update() override;
    /// Renders the given number of frames through the filters, in blocks, advancing the clock.
    void Render(int frames);
    /// The last block rendered (interleaved).
    const std::vector<float>& LastBlock() const { return lastBlock; }

private:
    static inline double dspTime = 0.0;
    double pendingFrames = 0.0;
    std::vector<float> lastBlock;
};

} // namespace Vexa
