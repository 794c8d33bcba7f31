#pragma once
// UTF-8 text <-> UTF-16 code units. The game counts characters and shifts character codes in UTF-16 code units
// (a character outside the basic plane is two units), so its text helpers convert through here.

#include <string>
#include <string_view>

namespace engine {

/// The replacement character written for every invalid sequence.
inline constexpr char16_t REPLACEMENT_CHARACTER = u'\uFFFD';

/// UTF-16 code units of UTF-8 text. Each maximal invalid subsequence (stray continuation byte, truncated or
/// overlong sequence, encoded surrogate, value above U+10FFFF) becomes one U+FFFD, as Unicode recommends.
std::u16string Utf8ToUtf16(std::string_view utf8);

/// UTF-8 text of UTF-16 code units; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

/// UTF-8 text with every invalid sequence replaced by U+FFFD (valid text comes back unchanged).
std::string SanitizeUtf8(std::string_view utf8);

} // namespace engine
