/*
 * Tags text with an MD5 digest and enciphers payloads with AES, using values read from one JSON
 * file and kept in a static that the whole class shares. Settings() hands these values out,
 * loading them on first need and throwing when that fails. GeneratePermaString expands three of
 * them into a suffix; GetTag hashes a text together with that suffix, and GetKey hashes the suffix
 * alone to make the cipher key. Encrypt surrounds a payload with random text and records how much
 * to cut off the end; Decrypt undoes those layers in turn and stops at the first that does not
 * fit.
 */
#include "core/Crypto.h"

#include "core/JsonSettingsManager.h"
#include "engine/core/Log.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/crypto/Utf16.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>

namespace Vexa {

namespace {

constexpr const char* SETTINGS_NAME = "CryptoSettings";

struct CryptoSettings {
    uint16_t suffixStartA = 0;
    uint16_t suffixStartB = 0;
    uint16_t suffixOffset = 0;
    std::string saltIndicator;
    std::string prefixAlphabet;
    int obfuscateShift = 0;
};

// Holds the settings in a function-local static, built on first use. It stays empty until
// LoadSettings has read a valid file.
std::optional<CryptoSettings>& Loaded() {
    static std::optional<CryptoSettings> settings;
    return settings;
}

// Reads and checks the settings file; none (with the reason) when it is missing or does not hold the six values.
std::optional<CryptoSettings> ReadSettings(std::string& problem) {
    auto text = JsonSettingsManager::Load(SETTINGS_NAME);
    if (!text) {
        problem = "it is missing";
        return std::nullopt;
    }
    // With exceptions turned off, malformed text gives a discarded value, which then fails the
    // object test below instead of throwing.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        problem = "it is not a JSON object";
        return std::nullopt;
    }
    // Reads the number at 64 bits before narrowing it, so 70000 is refused rather than cut down to
    // 4464. Negative numbers and fractions fail the unsigned test.
    auto seed = [&](const char* key, uint16_t& into) {
        auto it = json.find(key);
        if (it == json.end() || !it->is_number_unsigned() || it->get<std::uint64_t>() > 0xFFFF) {
            problem = std::string("\"") + key + "\" is not a whole number from 0 to 65535";
            return false;
        }
        into = static_cast<uint16_t>(it->get<std::uint64_t>());
        return true;
    };
    // The length is counted in bytes of UTF-8, so a character outside ASCII uses up more than one
    // of them.
    auto word = [&](const char* key, std::size_t length, std::string& into) {
        auto it = json.find(key);
        if (it == json.end() || !it->is_string() || it->get_ref<const std::string&>().size() != length) {
            problem = std::string("\"") + key + "\" is not a text of " + std::to_string(length) + " characters";
            return false;
        }
        into = it->get<std::string>();
        return true;
    };
    CryptoSettings s;
    std::string punctuation;
    // The chain stops at the first value that fails, so the reported problem belongs to that
    // value.
    if (!seed("tagSuffixStartA", s.suffixStartA) || !seed("tagSuffixStartB", s.suffixStartB) ||
        !seed("tagSuffixOffset", s.suffixOffset) || !word("saltIndicator", 24, s.saltIndicator) ||
        !word("prefixPunctuation", 14, punctuation)) {
        return std::nullopt;
    }
    auto shift = json.find("obfuscateShift");
    // The type is tested before the value is read. Zero is refused because a shift of zero would
    // leave text unchanged.
    if (shift == json.end() || !shift->is_number_integer() || shift->get<std::int64_t>() <= 0 ||
        shift->get<std::int64_t>() > 0xFFFF) {
        problem = "\"obfuscateShift\" is not a positive whole number up to 65535";
        return std::nullopt;
    }
    s.obfuscateShift = static_cast<int>(shift->get<std::int64_t>());
    // The alphabet becomes 26 + 26 + 10 + 14 = 76 bytes. Decrypt skips the prefix by length and
    // does not look at its characters.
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
}

// Every stored record is tagged with these values, so none can be made up: the entry point loads them before
// anything is read or written (Crypto::LoadSettings), and a use without them is a programming error.
const CryptoSettings& Settings() {
    // The file is read here only while nothing is loaded. A failed load stores nothing, so the
    // next use tries again.
    if (!Loaded() && !Crypto::LoadSettings()) {
        throw std::logic_error("Crypto: used without valid Settings/CryptoSettings (see Crypto::LoadSettings)");
    }
    return *Loaded();
}

size_t Utf16Length(std::string_view utf8) {
    return engine::Utf8ToUtf16(utf8).size();
}

} // namespace

bool Crypto::LoadSettings() {
    std::string problem;
    auto settings = ReadSettings(problem);
    if (!settings) {
        engine::Log::Error("[Crypto] Settings/", SETTINGS_NAME, ".json is damaged (", problem,
                           "): saves cannot be checked or written");
        return false;
    }
    Loaded() = std::move(settings);
    return true;
}

// The suffix goes into the hash but not into the result, so a tag can be recomputed only with the
// same three seed settings.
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

// The input must not be a view of output, which is cleared before the input is read.
bool Crypto::ConvertFromSecuredText(std::string_view input, std::string& output) {
    output.clear();
    // Besides refusing text too short for a tag, this keeps the unsigned subtraction below from
    // wrapping around. Exactly 32 characters are accepted as the tag of an empty text.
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

// Builds ten pairs of a space and a code unit from a Fibonacci-like sequence in 16-bit arithmetic,
// which wraps at 65536. With starts 1 and 2 and offset 10 the codes would be 13, 15, 18, 23 and so
// on; the offset is added to the output but not carried into the next step.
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

// The 32 hex characters are themselves the 32 key bytes that AES-256 needs; they are not decoded
// to 16 bytes.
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
    // Both bounds are inclusive, hence the - 1. The alphabet cannot be empty, since ReadSettings
    // puts letters and digits in it.
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string result;
    for (int i = 0; i < length; ++i) {
        result += alphabet[pick(generator)];
    }
    return result;
}

// Zero bytes are redrawn one at a time until they differ from zero. Replacing invalid sequences
// can change the length, so the result need not have max characters.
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
    // The salt length is measured after sanitizing and in UTF-16 units, the unit in which Decrypt
    // cuts it off. A salt of 30 units is announced as "{30}".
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
    // The size test must come first, because compare throws when its start position lies beyond
    // the end of the string.
    if (plain.size() < static_cast<size_t>(startSaltLength) ||
        plain.compare(startSaltLength, marker.size(), marker) != 0) {
        engine::Log::Error("ERROR: could not decrypt properly");
        return std::nullopt;
    }
    std::u16string rest = plain.substr(startSaltLength + marker.size());
    // The first closing brace ends the salt length, as the length stands before the payload;
    // braces inside the payload do no harm.
    size_t close = rest.find(u'}');
    if (rest.empty() || rest[0] != u'{' || close == std::u16string::npos) {
        engine::Log::Error("ERROR: could not decrypt properly");
        return std::nullopt;
    }
    std::string lengthText = engine::Utf16ToUtf8(rest.substr(1, close - 1));
    size_t saltLength = 0;
    try {
        size_t used = 0;
        // An empty or non-numeric length makes stoll throw, and the count of used characters
        // catches trailing text such as "30x". Both end in the same refusal.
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
    // A length greater than what remains would make the subtraction below wrap around. When the
    // two are equal, the payload is an empty text, which is a valid result.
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
