#pragma once
// Protection of stored text against casual editing: an integrity tag (MD5 over the text and a suffix built at
// run time) appended to stored records, and the cipher of backend race files. The open constants (suffix
// seeds, marker word, prefix punctuation, obfuscation shift) are settings in "Settings/CryptoSettings", fixed
// once: every stored record depends on them.

#include <optional>
#include <string>
#include <string_view>

namespace Vexa {

/// Static integrity tag and cipher.
class Crypto {
public:
    /// Length of the random prefix of enciphered text, characters.
    static constexpr int startSaltLength = 32;
    /// Number of random bytes of the salt of enciphered text.
    static constexpr int endSaltLength = 32;
    /// Length of an integrity tag, characters.
    static constexpr int TAG_LENGTH = 32;

    /// Reads Settings/CryptoSettings.json; false with one log line when it is missing or damaged, and the
    /// values read before (if any) stay. The game calls it before anything touches a save and stops when it
    /// fails; every other operation of this class needs settings that loaded.
    static bool LoadSettings();

    /// The text followed by its 32-character lower-case tag.
    static std::string ConvertToSecuredText(std::string_view input);
    /// True and output = the text when the last 32 characters are its tag; false and output empty otherwise.
    static bool ConvertFromSecuredText(std::string_view input, std::string& output);
    /// The integrity tag of a text.
    static std::string GetTag(std::string_view text);

    /// Base64 of AES-256-ECB over prefix + marker + "{n}" + text + salt.
    static std::string Encrypt(std::string_view toEncrypt);
    /// The payload; empty (with an error line) when the text is not enciphered by Encrypt with these settings.
    static std::optional<std::string> Decrypt(std::string_view toDecrypt);

    /// The 20-character tag suffix (UTF-8).
    static std::string GeneratePermaString();
    /// The 32-character cipher key: lower-case hex MD5 of the suffix.
    static std::string GetKey();
    /// Random characters of the prefix alphabet.
    static std::string RandomString(int length);
    /// max random non-zero bytes read as UTF-8 text (invalid sequences become U+FFFD).
    static std::string GetSalt(int max);
    /// The marker word between the prefix and the salt length.
    static const std::string& SaltIndicator();

    /// Every 16-bit code c becomes c + shift, wrapped by 65535 at both ends.
    static std::u16string Caesar(std::u16string_view source, int shift);
    /// Caesar with the fixed positive shift.
    static std::u16string Obfuscate(std::u16string_view input);
    /// Caesar with the negated shift.
    static std::u16string Deobfuscate(std::u16string_view input);
};

} // namespace Vexa
