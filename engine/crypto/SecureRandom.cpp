/*
 * Fills a buffer from OpenSSL's generator in pieces, since RAND_bytes takes an int length. A
 * failed piece is logged and thrown, so a partly filled buffer is never returned; a count of 0
 * gives an empty one.
 */
#include "engine/crypto/SecureRandom.h"

#include "engine/core/Log.h"

#include <openssl/rand.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    constexpr std::size_t CHUNK = static_cast<std::size_t>(std::numeric_limits<int>::max());
    for (std::size_t start = 0; start < count; start += CHUNK) {
        int length = static_cast<int>(std::min(CHUNK, count - start));
        if (RAND_bytes(bytes.data() + start, length) != 1) {
            Log::Error("[SecureRandom] the system random generator failed");
            throw std::runtime_error("[SecureRandom] the system random generator failed");
        }
    }
    return bytes;
}

} // namespace engine
