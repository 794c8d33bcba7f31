#include "engine/crypto/Md5.h"

// The one-call digest of OpenSSL's own MD5 code, not EVP: an EVP digest first sets up the default provider's
// algorithm tables (about 2 MB of the library paged in and kept), and the integrity tags are computed at every
// start, while nothing else in a session on this machine may need EVP. The call is marked deprecated in OpenSSL 3
// but stays in its API.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

namespace engine {

std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> bytes) {
    static_assert(MD5_DIGEST_LENGTH == 16);
    std::array<std::uint8_t, 16> digest{};
    MD5(bytes.data(), bytes.size(), digest.data());
    return digest;
}

std::string Md5Hex(std::span<const std::uint8_t> bytes) {
    return ToHex(Md5(bytes));
}

std::string Md5Hex(std::string_view text) {
    return Md5Hex(AsBytes(text));
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        hex.push_back(DIGITS[byte >> 4]);
        hex.push_back(DIGITS[byte & 0x0f]);
    }
    return hex;
}

} // namespace engine
