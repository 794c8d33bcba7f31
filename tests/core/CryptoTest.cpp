/*
 * Checks the secured-text tag, the salted cipher, the character shift and the loading of the
 * settings that GetTag works from. Crypto is used through static calls, so its settings are shared
 * by the tests in this file. The first test points the resource root at a temporary folder and
 * must put the shipped root back and reload before it ends. The tag tests go from text to text
 * plus tag and back, and the cipher tests compare decrypted text because two encryptions of one
 * text differ.
 */
#include "core/Crypto.h"

#include "core/JsonSettingsManager.h"

#include "engine/core/Log.h"
#include "engine/crypto/Utf16.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using Vexa::Crypto;

// A damaged settings file is refused with one line, without an exception, and the values in use stay.
TEST(CryptoTest, DamagedSettingsAreRefusedWithOneLine) {
    // Serves as a fingerprint of the settings in use: if a refused load had already stored a value
    // that the tag depends on, the comparison after the load would fail.
    const std::string tagBefore = Crypto::GetTag("record");
    vexatest::TempDir dir;
    std::filesystem::create_directories(dir / "Settings");
    const std::string shipped = Vexa::JsonSettingsManager::ResourceRoot();
    Vexa::JsonSettingsManager::SetResourceRoot(dir.Path().string());
    const std::string good = R"("tagSuffixStartA": 2, "tagSuffixStartB": 3, "tagSuffixOffset": 19968,
        "saltIndicator": "QuorvelMantisGlydeFenwar", "prefixPunctuation": "!#$%&()*+-.:;?")";
    // The other cases are a cut-off object, an array in place of an object, a suffix start of
    // 70000, which is above the 16-bit maximum of 65535, and a salt indicator of five characters.
    for (const std::string& text : std::vector<std::string>{
             "{\"tagSuffixStartA\": 2,", "[1, 2]", "{" + good + "}", "{" + good + R"(, "obfuscateShift": "7"})",
             "{" + good + R"(, "obfuscateShift": -7})",
             R"({"tagSuffixStartA": 70000, "tagSuffixStartB": 3, "tagSuffixOffset": 19968, "obfuscateShift": 7,
              "saltIndicator": "QuorvelMantisGlydeFenwar", "prefixPunctuation": "!#$%&()*+-.:;?"})",
             R"({"tagSuffixStartA": 2, "tagSuffixStartB": 3, "tagSuffixOffset": 19968, "obfuscateShift": 7,
              "saltIndicator": "Short", "prefixPunctuation": "!#$%&()*+-.:;?"})"}) {
        SCOPED_TRACE(text);
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before LoadSettings opens the file. Truncating removes what the case before it wrote.
        std::ofstream(dir / "Settings" / "CryptoSettings.json", std::ios::trunc) << text;
        // A new capture for each case keeps the count of one line from adding up over the loop.
        engine::LogCapture log;
        // Starts as true so that the check below also fails when LoadSettings throws before it
        // returns a value.
        bool loaded = true;
        EXPECT_NO_THROW(loaded = Crypto::LoadSettings());
        EXPECT_FALSE(loaded);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("CryptoSettings.json is damaged"));
        EXPECT_EQ(Crypto::GetTag("record"), tagBefore);
    }
    std::filesystem::remove(dir / "Settings" / "CryptoSettings.json");
    EXPECT_FALSE(Crypto::LoadSettings()); // missing
    // The root has to be restored before the reload, or LoadSettings would look in the temporary
    // folder again and the tests that follow would lose the shipped file.
    Vexa::JsonSettingsManager::SetResourceRoot(shipped);
    EXPECT_TRUE(Crypto::LoadSettings());
    EXPECT_EQ(Crypto::GetTag("record"), tagBefore);
}

TEST(CryptoTest, TagRoundTripAndEveryChangedCharacterFails) {
    const std::string text = R"({"version":666,"coins":10})";
    const std::string secured = Crypto::ConvertToSecuredText(text);
    // The tag is appended to the text: 26 characters become 58. The size is asserted because the
    // loop below cuts the string at the end of the text.
    ASSERT_EQ(secured.size(), text.size() + 32);
    for (char c : secured.substr(text.size())) {
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << "tag must be lower-case hex";
    }
    std::string out;
    ASSERT_TRUE(Crypto::ConvertFromSecuredText(secured, out));
    EXPECT_EQ(out, text);

    for (size_t i = 0; i < secured.size(); ++i) {
        std::string tampered = secured;
        // A '1' becomes '2' and any other character becomes '1', so each position really changes,
        // in the text as well as in the tag.
        tampered[i] = tampered[i] == '1' ? '2' : '1';
        // A failed check must clear the output, so that a caller who ignores the result does not
        // go on with old text.
        out = "stale";
        EXPECT_FALSE(Crypto::ConvertFromSecuredText(tampered, out)) << "changed at " << i;
        EXPECT_EQ(out, "");
    }
    // An upper-case tag is not the tag.
    std::string upper = secured;
    for (size_t i = text.size(); i < upper.size(); ++i) {
        upper[i] = static_cast<char>(std::toupper(upper[i]));
    }
    // Upper-casing leaves digits alone, so a tag without letters would still be the right tag and
    // there would be nothing to refuse.
    if (upper != secured) {
        EXPECT_FALSE(Crypto::ConvertFromSecuredText(upper, out));
    }
}

TEST(CryptoTest, ShortInputsAndTheEmptyText) {
    std::string out;
    EXPECT_FALSE(Crypto::ConvertFromSecuredText(std::string(31, 'a'), out));
    EXPECT_EQ(out, "");
    // Exactly 32 characters: the tag of the empty text.
    EXPECT_TRUE(Crypto::ConvertFromSecuredText(Crypto::ConvertToSecuredText(""), out));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(Crypto::ConvertFromSecuredText(std::string(32, '0'), out));
}

TEST(CryptoTest, SuffixAndKeyAreFixed) {
    const std::string suffix = Crypto::GeneratePermaString();
    // The suffix is UTF-8, where a character can take several bytes, so its length is counted in
    // UTF-16 units.
    EXPECT_EQ(engine::Utf8ToUtf16(suffix).size(), 20u);
    EXPECT_EQ(suffix, Crypto::GeneratePermaString());
    EXPECT_EQ(Crypto::GetKey().size(), 32u);
    EXPECT_EQ(Crypto::SaltIndicator().size(), 24u);
}

TEST(CryptoTest, CipherRoundTripsAnyTextAndIsSalted) {
    const std::string marker = Crypto::SaltIndicator();
    // The marker alone and the marker around a braced number look like the cipher's own salt
    // marking and must still come back as plain text. The last entry adds characters of two and
    // four UTF-8 bytes.
    for (const std::string& text : {std::string(""), std::string("{\"a\":1}"), std::string("}{}{"), marker,
                                    marker + "{12}" + marker, std::string("gr\xC3\xBC\xC3\x9F \xF0\x9F\x8E\xB1")}) {
        SCOPED_TRACE(text);
        auto back = Crypto::Decrypt(Crypto::Encrypt(text));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, text);
    }
    // The salt makes each result different, so encrypted texts cannot be compared to find out
    // whether their contents are equal.
    EXPECT_NE(Crypto::Encrypt("same"), Crypto::Encrypt("same"));
}

TEST(CryptoTest, DecryptOfForeignTextFailsWithItsMessage) {
    engine::LogCapture capture;
    EXPECT_FALSE(Crypto::Decrypt("not base64!").has_value());
    EXPECT_FALSE(Crypto::Decrypt("QUJDRA==").has_value()); // Base64, but not a whole cipher block
    EXPECT_TRUE(capture.Contains("ERROR: could not decrypt properly"));
}

TEST(CryptoTest, ObfuscationWrapsAndRoundTrips) {
    const std::u16string text = u"Player \u00e9 \uFFF0\u0001";
    EXPECT_EQ(Crypto::Deobfuscate(Crypto::Obfuscate(text)), text);
    EXPECT_NE(Crypto::Obfuscate(text), text);
    // The shift wraps by 65535, not 65536: 65535 + 1 - 65535 is 1, and 0 - 1 + 65535 is 65534, or
    // U+FFFE.
    EXPECT_EQ(Crypto::Caesar(u"\uFFFF", 1), std::u16string(1, char16_t(1)));
    // The zero character is built with a count because a string made from a literal would end at
    // it and be empty.
    EXPECT_EQ(Crypto::Caesar(std::u16string(1, char16_t(0)), -1), u"\uFFFE");
}

} // namespace
