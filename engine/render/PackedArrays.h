#pragma once
// Compact stored form of numeric arrays in templates and asset files: the values as little-endian 32-bit words
// (IEEE floats or unsigned integers), Base64-encoded (RFC 4648 "+/" alphabet with "=" padding). The same values
// always give the same text, so a re-baked asset is byte for byte the same, and floats come back bit-exact.
// Used by meshes (engine/render) and inline audio clips (engine/audio).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Base64 of the floats as little-endian IEEE words; empty text for no values.
std::string PackFloats(std::span<const float> values);
/// The floats of a packed text; none when the text is not canonical Base64 or its length is not whole words.
std::optional<std::vector<float>> UnpackFloats(std::string_view text);
/// Base64 of the integers as little-endian 32-bit words; empty text for no values.
std::string PackUInt32s(std::span<const std::uint32_t> values);
/// The integers of a packed text; none when the text is not canonical Base64 or not whole words.
std::optional<std::vector<std::uint32_t>> UnpackUInt32s(std::string_view text);
/// Base64 of raw bytes (colours); empty text for no bytes.
std::string PackBytes(std::span<const std::uint8_t> values);
/// The bytes of a packed text; none when the text is not canonical Base64.
std::optional<std::vector<std::uint8_t>> UnpackBytes(std::string_view text);

} // namespace engine
