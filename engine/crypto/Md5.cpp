#include "engine/crypto/Md5.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine {

std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, 16> digest{};
    unsigned int length = 0;
    // EVP_Digest with the default provider: MD5 stays available in OpenSSL 3 outside FIPS mode.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size()) {
        throw std::logic_error("[Md5] OpenSSL refused to compute an MD5 digest");
    }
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
