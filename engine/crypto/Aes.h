#pragma once
// AES-256 in ECB mode with PKCS#7 padding, the cipher of the game's stored race files. ECB leaks repeated
// blocks; it is kept because existing files use it, and the plain text carries random salt at both ends.

#include "engine/crypto/Bytes.h"

#include <optional>

namespace engine {

/// Length of an AES-256 key, bytes.
inline constexpr std::size_t AES256_KEY_BYTES = 32;
/// Length of one AES block, bytes.
inline constexpr std::size_t AES_BLOCK_BYTES = 16;

/// Enciphers the data; the result is padded to whole blocks (a full block is added when the length is already
/// a multiple of 16). Throws std::logic_error when the key is not 32 bytes long.
Bytes Aes256EcbEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data);

/// Deciphers the data and strips the padding; empty when the length is not a positive multiple of 16 or the
/// padding is wrong (wrong key or damaged data). Throws std::logic_error when the key is not 32 bytes long.
std::optional<Bytes> Aes256EcbDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data);

} // namespace engine
