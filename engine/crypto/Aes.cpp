#include "engine/crypto/Aes.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

void CheckKey(std::span<const std::uint8_t> key) {
    if (key.size() != AES256_KEY_BYTES) {
        throw std::logic_error("[Aes] an AES-256 key must be 32 bytes long, got " + std::to_string(key.size()));
    }
}

void CheckLength(std::span<const std::uint8_t> data) {
    // EVP takes int lengths; the game's records are far smaller.
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - AES_BLOCK_BYTES) {
        throw std::logic_error("[Aes] data too large for one cipher call");
    }
}

// Runs one whole cipher pass; false when OpenSSL reports a failure (for decryption: bad padding).
bool Run(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> data, Bytes& out) {
    ContextPtr context(EVP_CIPHER_CTX_new());
    if (!context) {
        throw std::bad_alloc();
    }
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1) {
        throw std::logic_error("[Aes] OpenSSL refused to set up AES-256-ECB");
    }
    // Padding is on by default (PKCS#7); set it anyway so the contract does not hang on a default.
    EVP_CIPHER_CTX_set_padding(context.get(), 1);
    out.assign(data.size() + AES_BLOCK_BYTES, 0);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1) {
        return false;
    }
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1) {
        return false;
    }
    out.resize(static_cast<std::size_t>(written + last));
    return true;
}

} // namespace

Bytes Aes256EcbEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data) {
    CheckKey(key);
    CheckLength(data);
    Bytes out;
    if (!Run(true, key, data, out)) {
        throw std::logic_error("[Aes] OpenSSL failed to encipher");
    }
    return out;
}

std::optional<Bytes> Aes256EcbDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data) {
    CheckKey(key);
    CheckLength(data);
    if (data.empty() || data.size() % AES_BLOCK_BYTES != 0) {
        return std::nullopt;
    }
    Bytes out;
    if (!Run(false, key, data, out)) {
        return std::nullopt;
    }
    return out;
}

} // namespace engine
