// Known-answer tests of the digest, cipher and encodings, and their answers to damaged input.

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/crypto/Utf16.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Bytes;

// Turns each pair of hex digits into one byte, so "6bc1" gives 0x6b and 0xc1. A single digit left
// at the end is ignored, so the input needs an even length.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

TEST(Md5, MatchesPublishedDigests) {
    // RFC 1321, appendix A.5, plus texts with a NUL byte and multi-byte UTF-8 (the digest covers every byte).
    struct Case {
        // A std::string keeps its length, which the case with an embedded NUL needs; a plain C
        // string would end at that NUL.
        std::string text;
        const char* digest;
    };
    const std::vector<Case> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
        {"\xC3\xA9\xF0\x9F\x98\x80", "62b3afe3b01f6f80152b567d9b216cde"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Md5Hex(c.text), c.digest) << "text of " << c.text.size() << " bytes";
        // The text and byte overloads must agree on the same input.
        EXPECT_EQ(engine::Md5Hex(engine::ToBytes(c.text)), c.digest);
    }
}

// NIST SP 800-38A, F.1.5 (ECB-AES256.Encrypt).
const Bytes NIST_KEY = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
// Four blocks of 16 bytes, so the plain text ends exactly on a block boundary.
const Bytes NIST_PLAIN = FromHex("6bc1bee22e409f96e93d7e117393172a"
                                 "ae2d8a571e03ac9c9eb76fac45af8e51"
                                 "30c81c46a35ce411e5fbc1191a0a52ef"
                                 "f69f2445df4f9b17ad2b417be66c3710");
const Bytes NIST_CIPHER = FromHex("f3eed1bdb5d2a03c064b5a7e3db181f8"
                                  "591ccb10d410ed26dc5ba74a31362870"
                                  "b6ed21b99ca6f4f9f153e7b1beafed1d"
                                  "23304b7a39f9f3ff067d8d8f9e24ecc7");

TEST(Aes256Ecb, MatchesNistVectorsAndPadsWithAFullBlock) {
    Bytes cipher = engine::Aes256EcbEncrypt(NIST_KEY, NIST_PLAIN);
    // 64 bytes of plain text become 80: the length stays a multiple of 16, but padding is still
    // added, so that decryption can always find a pad length in the last byte.
    ASSERT_EQ(cipher.size(), NIST_PLAIN.size() + 16);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 64), NIST_CIPHER);

    // A whole-block input gets one block of sixteen 0x10 bytes: in ECB that block enciphers on its own to the
    // same bytes as the first block of enciphering those sixteen bytes.
    Bytes padBlock(16, 0x10);
    Bytes padCipher = engine::Aes256EcbEncrypt(NIST_KEY, padBlock);
    // Only the first 16 bytes are compared, because padBlock is itself a whole block and gets a
    // padding block of its own.
    EXPECT_EQ(Bytes(cipher.begin() + 64, cipher.end()), Bytes(padCipher.begin(), padCipher.begin() + 16));

    auto plain = engine::Aes256EcbDecrypt(NIST_KEY, cipher);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(*plain, NIST_PLAIN);
}

TEST(Aes256Ecb, RoundTripsEveryLengthAroundABlock) {
    // Lengths 0 to 33 cover empty input and both sides of one and two blocks: 15, 16, 17 and 31,
    // 32, 33.
    for (std::size_t length = 0; length <= 33; ++length) {
        Bytes data(length);
        for (std::size_t i = 0; i < length; ++i) {
            data[i] = static_cast<std::uint8_t>(i * 37 + 1);
        }
        Bytes cipher = engine::Aes256EcbEncrypt(NIST_KEY, data);
        // Integer division gives the next multiple of 16 strictly above the length: 15 gives 16,
        // 16 gives 32 and 33 gives 48.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16) << length;
        // Decryption returns an optional, and an empty one does not equal data, so a refused
        // message fails this check too.
        EXPECT_EQ(engine::Aes256EcbDecrypt(NIST_KEY, cipher), data) << length;
    }
}

TEST(Aes256Ecb, RejectsBadLengthsAndPadding) {
    // A 16-byte block whose plain text ends in ... 0x03 0x02: the padding claims two bytes that disagree.
    Bytes inconsistent(16, 0x41);
    inconsistent[14] = 0x03;
    inconsistent[15] = 0x02;
    Bytes inconsistentCipher = engine::Aes256EcbEncrypt(NIST_KEY, inconsistent);
    inconsistentCipher.resize(16); // drop the padding block: the first block alone is now the whole message
    // A pad length lies between 1 and 16, so a last byte of zero cannot come from correct padding.
    // As above, the cipher is cut to its first block to make that byte the end of the message.
    Bytes zeroPad(16, 0x41);
    zeroPad[15] = 0x00;
    Bytes zeroPadCipher = engine::Aes256EcbEncrypt(NIST_KEY, zeroPad);
    zeroPadCipher.resize(16);

    struct Case {
        const char* what;
        Bytes data;
    };
    // The empty message is refused because even empty plain text enciphers to one full block. The
    // other cases fail on the length or, once deciphered, on the padding.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"shorter than a block", Bytes(15, 1)},
        {"not whole blocks", Bytes(NIST_CIPHER.begin(), NIST_CIPHER.begin() + 17)},
        {"last byte 0x2a is no pad length", Bytes(NIST_CIPHER.begin(), NIST_CIPHER.begin() + 16)},
        {"pad bytes disagree", inconsistentCipher},
        {"pad length zero", zeroPadCipher},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(engine::Aes256EcbDecrypt(NIST_KEY, c.data).has_value()) << c.what;
    }
}

// Damaged data is an expected event and yields an empty result, but a key that is not 32 bytes
// long is the caller's mistake and throws. Both directions check it.
TEST(Aes256Ecb, KeyOfWrongLengthIsAProgrammingError) {
    Bytes shortKey(31, 7);
    EXPECT_THROW(engine::Aes256EcbEncrypt(shortKey, NIST_PLAIN), std::logic_error);
    EXPECT_THROW((void)engine::Aes256EcbDecrypt(shortKey, NIST_CIPHER), std::logic_error);
}

TEST(Base64, MatchesRfc4648Vectors) {
    // The lengths from 0 to 6 go twice through the possible remainders modulo 3, so endings with
    // two, one and no padding characters all occur.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(engine::Base64Encode(engine::AsBytes(plain)), encoded);
        auto decoded = engine::Base64Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(engine::ToText(*decoded), plain) << encoded; // padding must not leave zero bytes behind
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) {
        // Descending values put 255 first, so even the shortest inputs contain high bytes.
        all[i] = static_cast<std::uint8_t>(255 - i);
    }
    // 1, 2 and 3 bytes leave remainders 1, 2 and 0 modulo 3; 254, 255 and 256 leave 2, 0 and 1.
    // Each kind of padding is thus tried on a short and a long input.
    for (std::size_t length : {1u, 2u, 3u, 254u, 255u, 256u}) {
        Bytes data(all.begin(), all.begin() + length);
        std::string text = engine::Base64Encode(data);
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(engine::Base64Decode(text), data) << length;
    }
}

TEST(Base64, RejectsTextThatIsNotBase64) {
    // Decoding is strict. The list holds lengths that are not a multiple of 4, padding that comes
    // too early or is followed by more data, white space, and the characters - and _ from the
    // URL-safe alphabet. None of it is skipped or repaired.
    for (const char* bad :
         {"Zg=", "Zm9vY", "Zg==Zg==", "Z===", "====", "Zm9!", "Zm9v\n", " Zm9v", "Zm 9v", "Zm-_", "Zg=a"}) {
        EXPECT_FALSE(engine::Base64Decode(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(RandomBytes, GivesTheCountAskedForAndDiffersBetweenCalls) {
    EXPECT_TRUE(engine::RandomBytes(0).empty());
    Bytes first = engine::RandomBytes(32);
    Bytes second = engine::RandomBytes(32);
    // The size is checked first, because two results of the wrong length could differ without
    // showing anything about randomness.
    ASSERT_EQ(first.size(), 32u);
    EXPECT_NE(first, second); // equal with probability 2^-256
}

TEST(Utf16, RoundTripsAllPlanesWithSurrogatePairs) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"; // a é € 😀 U+10FFFF
    // Code points above U+FFFF become two units. For U+1F600, subtracting 0x10000 leaves 0xF600:
    // its upper ten bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00. U+10FFFF is the
    // highest code point and gives the last pair, 0xDBFF and 0xDFFF.
    const std::u16string units = {u'a', 0x00E9, 0x20AC, 0xD83D, 0xDE00, 0xDBFF, 0xDFFF};
    EXPECT_EQ(engine::Utf8ToUtf16(text), units);
    EXPECT_EQ(engine::Utf16ToUtf8(units), text);
    // The explicit lengths keep the NUL inside both strings, so the conversion must go by length
    // and not stop at a terminator.
    EXPECT_EQ(engine::Utf8ToUtf16(std::string("x\0y", 3)), std::u16string(u"x\0y", 3));
}

TEST(Utf16, ReplacesEachMaximalInvalidSubsequence) {
    const std::u16string R(1, engine::REPLACEMENT_CHARACTER);
    struct Case {
        const char* what;
        std::string utf8;
        std::u16string units;
    };
    // A cut-off but so far valid sequence becomes one replacement, as with E2 82 before "A", which
    // is itself kept. In ED A0 80 the second byte may not follow ED, so the three bytes are
    // replaced one by one. Some literals are split because a hex escape would otherwise take the
    // following "a" or "A" as another digit.
    const std::vector<Case> cases = {
        {"stray continuation", "\x80", R},
        {"invalid lead",
         "\xFF"
         "a",
         R + u"a"},
        {"truncated at end", "a\xC3", u"a" + R},
        {"truncated before ASCII keeps it",
         "\xE2\x82"
         "A",
         R + u"A"},
        {"truncated four-byte", "\xF0\x9F\x98", R},
        {"overlong two-byte", "\xC0\xAF", R + R},
        {"overlong three-byte", "\xE0\x80\xAF", R + R + R},
        {"encoded surrogate", "\xED\xA0\x80", R + R + R},
        {"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"valid after invalid", "\xC3\xC3\xA9", R + u"\u00E9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Utf8ToUtf16(c.utf8), c.units) << c.what;
        // Cleaning UTF-8 directly must give the same text as converting it to UTF-16 and back.
        EXPECT_EQ(engine::SanitizeUtf8(c.utf8), engine::Utf16ToUtf8(c.units)) << c.what;
    }
}

TEST(Utf16, UnpairedSurrogatesBecomeReplacementCharacters) {
    // These three bytes are U+FFFD in UTF-8.
    const std::string R = "\xEF\xBF\xBD";
    EXPECT_EQ(engine::Utf16ToUtf8(std::u16string{0xD800}), R);
    EXPECT_EQ(engine::Utf16ToUtf8(std::u16string{0xDC00, u'a'}), R + "a");
    // A high and a low surrogate form a pair only when adjacent. Here "b" stands between them, so
    // both are replaced and the letter survives.
    EXPECT_EQ(engine::Utf16ToUtf8(std::u16string{0xD83D, u'b', 0xDE00}), R + "b" + R);
}

} // namespace
