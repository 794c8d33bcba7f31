/*
 * Converts numeric arrays to Base64 text and back. Floats are first turned into their bit patterns
 * and then share one word path with the integers, while raw bytes go straight to the encoder.
 * Unpacking gives an empty array for empty text and nullopt for text it cannot accept, so a caller
 * can tell an absent channel from a damaged one.
 */
#include "engine/render/PackedArrays.h"

#include "engine/crypto/Base64.h"

#include <bit>
#include <cstring>

namespace engine {

namespace {

std::string PackWords(std::span<const std::uint32_t> words) {
    std::vector<std::uint8_t> bytes(words.size() * 4);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Byte order written explicitly, so the stored form does not depend on the machine.
        bytes[4 * i + 0] = static_cast<std::uint8_t>(words[i]);
        // Lowest byte first: 1.0f has the bits 0x3F800000 and is stored as 00 00 80 3F.
        bytes[4 * i + 1] = static_cast<std::uint8_t>(words[i] >> 8);
        bytes[4 * i + 2] = static_cast<std::uint8_t>(words[i] >> 16);
        bytes[4 * i + 3] = static_cast<std::uint8_t>(words[i] >> 24);
    }
    return Base64Encode(bytes);
}

std::optional<std::vector<std::uint32_t>> UnpackWords(std::string_view text) {
    if (text.empty()) {
        return std::vector<std::uint32_t>();
    }
    auto bytes = Base64Decode(text);
    // Six decoded bytes would be one and a half words; the whole text is refused rather than its
    // tail dropped.
    if (!bytes || bytes->size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint32_t> words(bytes->size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::uint8_t* b = bytes->data() + 4 * i;
        // Each byte is widened to unsigned 32 bits before its shift, so the top byte never reaches
        // a sign bit.
        words[i] =
            std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    }
    return words;
}

} // namespace

std::string PackFloats(std::span<const float> values) {
    std::vector<std::uint32_t> words(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Copies the bits instead of converting the number, so 1.5f is not cut to 1 and -0.0f
        // keeps its sign.
        words[i] = std::bit_cast<std::uint32_t>(values[i]);
    }
    return PackWords(words);
}

std::optional<std::vector<float>> UnpackFloats(std::string_view text) {
    auto words = UnpackWords(text);
    if (!words) {
        return std::nullopt;
    }
    std::vector<float> values(words->size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = std::bit_cast<float>((*words)[i]);
    }
    return values;
}

std::string PackUInt32s(std::span<const std::uint32_t> values) {
    return PackWords(values);
}

std::optional<std::vector<std::uint32_t>> UnpackUInt32s(std::string_view text) {
    return UnpackWords(text);
}

std::string PackBytes(std::span<const std::uint8_t> values) {
    return values.empty() ? std::string() : Base64Encode(values);
}

std::optional<std::vector<std::uint8_t>> UnpackBytes(std::string_view text) {
    if (text.empty()) {
        return std::vector<std::uint8_t>();
    }
    auto bytes = Base64Decode(text);
    if (!bytes) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

} // namespace engine
