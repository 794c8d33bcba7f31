#pragma once
// MD5 digests (RFC 1321). Used for integrity tags and key derivation of stored records, not for security.

#include "engine/crypto/Bytes.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {

/// The 16-byte MD5 digest of the bytes.
std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> bytes);

/// The MD5 digest of the bytes as 32 lower-case hexadecimal characters.
std::string Md5Hex(std::span<const std::uint8_t> bytes);

/// The MD5 digest of a text's bytes (UTF-8 as stored) as 32 lower-case hexadecimal characters.
std::string Md5Hex(std::string_view text);

/// Lower-case hexadecimal form of the bytes, two characters per byte.
std::string ToHex(std::span<const std::uint8_t> bytes);

} // namespace engine
