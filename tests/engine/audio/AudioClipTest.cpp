// Decoding clips: WAV files made here byte by byte, a small committed Ogg Vorbis tone, and bad input.

#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using engine::AudioClip;

namespace {

// Builds small sound files in memory and on disk, decodes them through AudioClip and compares the
// resulting clip's format, length and float samples with values worked out by hand. The byte
// writers append to a growing vector, and the WAV builder puts header and sample bytes together
// from them. Parameterized cases cover the integer, float and channel-folding formats, while the
// separate tests cover loading from disk, Ogg Vorbis and rejected input. Multi-byte integers go in
// low byte first, as RIFF requires.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// A canonical RIFF/WAVE file: format tag 1 (integer PCM) or 3 (IEEE float) and the raw data bytes.
std::vector<std::uint8_t> Wav(int formatTag, int channels, int rate, int bits, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header: 4 bytes of WAVE, 24 of the fmt chunk and 8
    // of the data header make 36, plus the samples.
    Put32(out, static_cast<std::uint32_t>(36 + data.size()));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, static_cast<std::uint16_t>(formatTag));
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: 22050 Hz stereo at 16 bits gives 88200 and 4. Both
    // must agree with the other header fields.
    Put32(out, static_cast<std::uint32_t>(rate * channels * bits / 8));
    Put16(out, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(out, static_cast<std::uint16_t>(bits));
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<std::uint8_t> Pcm16(const std::vector<std::int16_t>& values) {
    std::vector<std::uint8_t> out;
    for (std::int16_t v : values) {
        // The cast keeps the two's complement bits, so -16384 becomes 0xC000 and is stored as 00
        // C0.
        Put16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

std::vector<std::uint8_t> Float32(const std::vector<float>& values) {
    std::vector<std::uint8_t> out(values.size() * 4);
    // Copies the floats in the host's own byte order, which matches the WAV layout on a
    // little-endian machine.
    std::memcpy(out.data(), values.data(), out.size());
    return out;
}

} // namespace

struct WavCase {
    const char* label;
    std::vector<std::uint8_t> file;
    // Channel count of the decoded clip, which can differ from the file's: the four-channel case
    // expects 2.
    int channels;
    int rate;
    std::vector<float> expected; // interleaved
    // The default leaves room for integer scaling, where 32767 / 32768 falls just short of 1.0.
    float tolerance = 1e-2f;
};

class WavDecoding : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavDecoding, SamplesArriveAsFloat) {
    const WavCase& c = GetParam();
    const auto clip = AudioClip::LoadFromMemory(c.label, c.file);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->Frequency(), c.rate);
    // Samples() counts frames, not single values: four interleaved stereo values are 2. The
    // assertion also keeps the loop below from indexing past the decoded data.
    ASSERT_EQ(clip->Samples(), static_cast<std::int64_t>(c.expected.size()) / c.channels);
    EXPECT_DOUBLE_EQ(clip->Length(), static_cast<double>(clip->Samples()) / c.rate);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_NEAR(clip->Data()[i], c.expected[i], c.tolerance) << "value " << i;
    }
}

// 16-bit values are divided by 32768, so 16384 gives 0.5. 8-bit WAV is unsigned around 128, so 192
// gives (192 - 128) / 128 = 0.5 and 64 gives -0.5.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavDecoding,
    ::testing::Values(
        WavCase{"pcm16_stereo",
                Wav(1, 2, 22050, 16, Pcm16({16384, -16384, 0, 32767})),
                2,
                22050,
                {0.5f, -0.5f, 0.0f, 1.0f}},
        WavCase{"pcm8_mono", Wav(1, 1, 8000, 8, {128, 192, 64}), 1, 8000, {0.0f, 0.5f, -0.5f}},
        WavCase{"float_mono", Wav(3, 1, 44100, 32, Float32({0.25f, -0.75f})), 1, 44100, {0.25f, -0.75f}},
        // Four channels fold to stereo with SDL's own weights: the front pair reaches both sides.
        WavCase{"pcm16_quad", Wav(1, 4, 48000, 16, Pcm16({8192, 8192, 0, 0})), 2, 48000, {0.125f, 0.125f}, 0.1f}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AudioClip, LoadsFilesByContentAndNamesThemAfterTheFile) {
    vexatest::TempDir dir;
    const auto bytes = Wav(1, 1, 16000, 16, Pcm16(std::vector<std::int16_t>(1600, 8192)));
    // The extension says nothing about the format, so only the bytes can identify it. The
    // temporary stream closes at the end of this statement, which gets the data onto disk before
    // Load reads it.
    std::ofstream((dir / "Jump.sound").string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto clip = AudioClip::Load((dir / "Jump.sound").string());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Jump");
    // 1600 frames at 16000 Hz last 0.1 s.
    EXPECT_DOUBLE_EQ(clip->Length(), 0.1);
}

TEST(AudioClip, DecodesOggVorbis) {
    // tone441.ogg: 0.1 s of a 441 Hz sine at 22050 Hz, left at amplitude 0.49, right at 0.24 (made with oggenc).
    const auto clip = AudioClip::Load(std::string(AUDIO_TEST_DATA) + "/tone441.ogg");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_EQ(clip->Samples(), 2205);
    // Compares energy over the whole tone rather than single samples, since Vorbis is lossy and
    // does not return exact values.
    double left = 0.0, right = 0.0;
    for (std::int64_t i = 0; i < clip->Samples(); ++i) {
        left += clip->Data()[i * 2] * clip->Data()[i * 2];
        right += clip->Data()[i * 2 + 1] * clip->Data()[i * 2 + 1];
    }
    const double leftRms = std::sqrt(left / clip->Samples());
    const double rightRms = std::sqrt(right / clip->Samples());
    // A sine's RMS is its amplitude divided by the square root of 2, here about 0.345.
    EXPECT_NEAR(leftRms, 0.488 / std::sqrt(2.0), 0.02);
    EXPECT_NEAR(rightRms / leftRms, 0.5, 0.03);
}

TEST(AudioClip, BadInputIsReportedNotDecoded) {
    const auto good = Wav(1, 1, 8000, 16, Pcm16({1, 2, 3, 4}));
    // 30 bytes end inside the fmt chunk, whose body spans bytes 20 to 35.
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + 30);
    std::vector<std::uint8_t> zeroChannels = good;
    // Byte 22 is the low byte of the channel count. The high byte is already 0, so the file now
    // declares no channels.
    zeroChannels[22] = 0;
    std::vector<std::uint8_t> fakeOgg = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3};
    const std::string text = "just some text";
    const std::vector<std::vector<std::uint8_t>> inputs = {
        {}, truncated, zeroChannels, fakeOgg, std::vector<std::uint8_t>(text.begin(), text.end())};
    for (const auto& bytes : inputs) {
        // A fresh capture for each input, so the count below proves one log line per failure
        // rather than a total.
        engine::LogCapture log;
        EXPECT_EQ(AudioClip::LoadFromMemory("bad", bytes), nullptr);
        EXPECT_EQ(log.Count("[AudioClip]"), 1);
    }
    engine::LogCapture log;
    EXPECT_EQ(AudioClip::Load("/nonexistent/folder/clip.wav"), nullptr);
    EXPECT_TRUE(log.Contains("Cannot open"));

    // Each call breaks one rule: more than two channels, a value count that does not divide into
    // whole frames, a zero rate, and a sample that is not a number.
    EXPECT_EQ(AudioClip::Create("three", std::vector<float>(9, 0.0f), 3, 48000), nullptr);
    EXPECT_EQ(AudioClip::Create("odd", std::vector<float>(3, 0.0f), 2, 48000), nullptr);
    EXPECT_EQ(AudioClip::Create("rate", std::vector<float>(4, 0.0f), 1, 0), nullptr);
    EXPECT_EQ(AudioClip::Create("nan", {0.0f, std::nanf("")}, 1, 48000), nullptr);
}
