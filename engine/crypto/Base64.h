#pragma once
// Standard Base64 (RFC 4648, section 4: the "+/" alphabet with "=" padding), as stored race files use it.

#include "engine/crypto/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The Base64 text of the bytes, padded with "=" to a multiple of four characters, without line breaks.
std::string Base64Encode(std::span<const std::uint8_t> bytes);

/// The bytes of a Base64 text; empty when the text is not canonical Base64 (length not a multiple of four,
/// characters outside the alphabet, whitespace, or "=" anywhere but the last one or two places).
std::optional<Bytes> Base64Decode(std::string_view text);

} // namespace engine
