#pragma once
// Cryptographically strong random bytes from the operating system's generator (through OpenSSL), for salts and
// identifiers that must not be guessable. Game randomness (level layouts, effects) uses engine::Random instead.

#include "engine/crypto/Bytes.h"

namespace engine {

/// `count` random bytes; throws std::runtime_error when the system generator cannot be seeded (never expected).
Bytes RandomBytes(std::size_t count);

} // namespace engine
