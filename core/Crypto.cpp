#include "core/Crypto.h"

#include "core/JsonSettingsManager.h"
#include "engine/core/Log.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/crypto/Utf16.h"

#include <nlohmann/json.hpp>

#include <random>
#include <stdexcept>

namespace Vexa {

namespace {

struct CryptoSettings {
    uint16_t suffixStartA = 0;
    uint16_t suffixStartB = 0;
    uint16_t suffixOffset = 0;
    std::string saltIndicator;
    std::string prefixAlphabet;
    int obfuscateShift = 0;
};

// The settings are part of the build: missing or malformed settings are a packaging error, so this throws.
const CryptoSettings& Settings() {
    static const CryptoSettings settings = [] {
        auto text = JsonSettingsManager::Load("CryptoSettings");
        if (!text) {
            throw std::logic_error("Crypto: the resource Settings/CryptoSettings is missing");
        }
        auto json = nlohmann::json::parse(*text);
        CryptoSettings s;
        s.suffixStartA = json.at("tagSuffixStartA").get<uint16_t>();
        s.suffixStartB = json.at("tagSuffixStartB").get<uint16_t>();
        s.suffixOffset = json.at("tagSuffixOffset").get<uint16_t>();
        s.saltIndicator = json.at("saltIndicator").get<std::string>();
        std::string punctuation = json.at("prefixPunctuation").get<std::string>();
        s.obfuscateShift = json.at("obfuscateShift").get<int>();
        if (s.saltIndicator.size() != 24 || punctuation.size() != 14 || s.obfuscateShift <= 0) {
            throw std::logic_error("Crypto: Settings/CryptoSettings holds values of the wrong size");
        }
        for (char c = 'A'; c <= 'Z'; ++c) {
            s.prefixAlphabet += c;
        }
        for (char c = 'a'; c <= 'z'; ++c) {
            s.prefixAlphabet += c;
        }
        for (char c = '0'; c <= '9'; ++c) {
            s.prefixAlphabet += c;
        }
        s.prefixAlphabet += punctuation;
        return s;
    }();
    return settings;
}

size_t Utf16Length(std::string_view utf8) {
    return engine::Utf8ToUtf16(utf8).size();
}

} // namespace

std::string Crypto::GetTag(std::string_view text) {
    std::string hashed(text);
    hashed += GeneratePermaString();
    return engine::Md5Hex(std::string_view(hashed));
}

std::string Crypto::ConvertToSecuredText(std::string_view input) {
    std::string result(input);
    result += GetTag(input);
    return result;
}

bool Crypto::ConvertFromSecuredText(std::string_view input, std::string& output) {
    output.clear();
    if (input.size() < static_cast<size_t>(TAG_LENGTH)) {
        return false;
    }
    std::string_view text = input.substr(0, input.size() - TAG_LENGTH);
    std::string_view tag = input.substr(input.size() - TAG_LENGTH);
    if (GetTag(text) != tag) {
        return false;
    }
    output.assign(text);
    return true;
}

std::string Crypto::GeneratePermaString() {
    const CryptoSettings& s = Settings();
    std::u16string suffix;
    uint16_t a = s.suffixStartA;
    uint16_t b = s.suffixStartB;
    for (int i = 0; i < 10; ++i) {
        suffix += u' ';
        suffix += static_cast<char16_t>(static_cast<uint16_t>(a + b + s.suffixOffset));
        uint16_t next = static_cast<uint16_t>(a + b);
        a = b;
        b = next;
    }
    return engine::Utf16ToUtf8(suffix);
}

std::string Crypto::GetKey() {
    return engine::Md5Hex(std::string_view(GeneratePermaString()));
}

const std::string& Crypto::SaltIndicator() {
    return Settings().saltIndicator;
}

std::string Crypto::RandomString(int length) {
    const std::string& alphabet = Settings().prefixAlphabet;
    std::random_device seed;
    std::mt19937 generator(seed());
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string result;
    for (int i = 0; i < length; ++i) {
        result += alphabet[pick(generator)];
    }
    return result;
}

std::string Crypto::GetSalt(int max) {
    engine::Bytes bytes = engine::RandomBytes(static_cast<size_t>(max));
    for (auto& byte : bytes) {
        while (byte == 0) {
            byte = engine::RandomBytes(1)[0];
        }
    }
    return engine::SanitizeUtf8(engine::ToText(bytes));
}

std::string Crypto::Encrypt(std::string_view toEncrypt) {
    const std::string key = GetKey();
    const std::string prefix = RandomString(startSaltLength);
    const std::string salt = GetSalt(endSaltLength);
    std::string plain = prefix + SaltIndicator() + "{" + std::to_string(Utf16Length(salt)) + "}";
    plain += toEncrypt;
    plain += salt;
    engine::Bytes cipher = engine::Aes256EcbEncrypt(engine::AsBytes(key), engine::AsBytes(plain));
    return engine::Base64Encode(cipher);
}

std::optional<std::string> Crypto::Decrypt(std::string_view toDecrypt) {
    auto cipher = engine::Base64Decode(toDecrypt);
    if (!cipher) {
        engine::Log::Error("ERROR: could not decrypt properly");
        return std::nullopt;
    }
    const std::string key = GetKey();
    auto plainBytes = engine::Aes256EcbDecrypt(engine::AsBytes(key), *cipher);
    if (!plainBytes) {
        engine::Log::Error("ERROR: could not decrypt properly");
        return std::nullopt;
    }
    std::u16string plain = engine::Utf8ToUtf16(engine::ToText(*plainBytes));
    const std::u16string marker = engine::Utf8ToUtf16(SaltIndicator());
    if (plain.size() < static_cast<size_t>(startSaltLength) ||
        plain.compare(startSaltLength, marker.size(), marker) != 0) {
        engine::Log::Error("ERROR: could not decrypt properly");
        return std::nullopt;
    }
    std::u16string rest = plain.substr(startSaltLength + marker.size());
    size_t close = rest.find(u'}');
    if (rest.empty() || rest[0] != u'{' || close == std::u16string::npos) {
        engine::Log::Error("ERROR: could not decrypt properly");
        return std::nullopt;
    }
    std::string lengthText = engine::Utf16ToUtf8(rest.substr(1, close - 1));
    size_t saltLength = 0;
    try {
        size_t used = 0;
        long long parsed = std::stoll(lengthText, &used);
        if (used != lengthText.size() || parsed < 0) {
            throw std::invalid_argument("salt length");
        }
        saltLength = static_cast<size_t>(parsed);
    } catch (const std::exception&) {
        engine::Log::Error("ERROR: could not decrypt properly");
        return std::nullopt;
    }
    rest.erase(0, close + 1);
    if (saltLength > rest.size()) {
        engine::Log::Error("ERROR: could not decrypt properly");
        return std::nullopt;
    }
    rest.erase(rest.size() - saltLength);
    return engine::Utf16ToUtf8(rest);
}

std::u16string Crypto::Caesar(std::u16string_view source, int shift) {
    std::u16string result;
    result.reserve(source.size());
    for (char16_t unit : source) {
        int c = static_cast<int>(unit) + shift;
        if (c > 65535) {
            c -= 65535;
        } else if (c < 0) {
            c += 65535;
        }
        result += static_cast<char16_t>(c);
    }
    return result;
}

std::u16string Crypto::Obfuscate(std::u16string_view input) {
    return Caesar(input, Settings().obfuscateShift);
}

std::u16string Crypto::Deobfuscate(std::u16string_view input) {
    return Caesar(input, -Settings().obfuscateShift);
}

} // namespace Vexa
