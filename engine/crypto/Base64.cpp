/*
 * Converts between bytes and Base64 text with OpenSSL's block calls, split into chunks because
 * those calls take int lengths. Encoding cannot be refused; decoding checks length and alphabet
 * itself before OpenSSL sees the text. Empty input gives an empty result both ways, not a failure.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// One EVP call handles at most an int's worth of input; chunks keep whole groups (3 bytes in, 4 characters out).
constexpr std::size_t ENCODE_CHUNK = 3 * (1u << 26);
constexpr std::size_t DECODE_CHUNK = 4 * (1u << 26);

} // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t start = 0; start < bytes.size(); start += ENCODE_CHUNK) {
        auto chunk = bytes.subspan(start, std::min(ENCODE_CHUNK, bytes.size() - start));
        // Whole groups round up: 5 bytes need (5 + 2) / 3 * 4 = 8 characters, plus the NUL that
        // the resize below cuts off.
        std::string part((chunk.size() + 2) / 3 * 4 + 1, '\0'); // EVP_EncodeBlock writes a terminating NUL
        int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(part.data()), chunk.data(),
                                      static_cast<int>(chunk.size()));
        part.resize(static_cast<std::size_t>(written));
        text += part;
    }
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    // For "TQ==" the padding is 2: the decoder yields 3 bytes and the final resize leaves 1.
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    // EVP_DecodeBlock skips whitespace around its input, so strictness has to come from here. In
    // "====" only the last two places count as padding, and the first "=" is rejected.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsAlphabet(text[i])) {
            return std::nullopt;
        }
    }
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t start = 0; start < text.size(); start += DECODE_CHUNK) {
        std::string_view chunk = text.substr(start, DECODE_CHUNK);
        std::size_t offset = bytes.size();
        bytes.resize(offset + chunk.size() / 4 * 3);
        int written = EVP_DecodeBlock(bytes.data() + offset, reinterpret_cast<const unsigned char*>(chunk.data()),
                                      static_cast<int>(chunk.size()));
        if (written < 0) {
            return std::nullopt;
        }
    }
    // EVP_DecodeBlock decodes "=" as zero bits and counts the bytes they stand for: drop them.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace engine
