#pragma once
// Byte buffers shared by the digest, cipher and encoding helpers, and the two conversions between them and text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An owned run of bytes.
using Bytes = std::vector<std::uint8_t>;

/// The bytes of a text as they are stored (UTF-8 text stays UTF-8).
inline Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

/// The bytes as a text, unchanged (no validation of UTF-8).
inline std::string ToText(std::span<const std::uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

/// A view of a text's bytes without copying.
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace engine
