#pragma once
// The rich-text tags texts understand: <b>...</b>, <size=N>...</size> (N in UI units), <size=N%>...</size>
// (a percentage of the enclosing size), <color=#RRGGBB>...</color> and <color=#RRGGBBAA>...</color>. Tags nest;
// a closing tag must match the innermost open tag of its kind to count. Anything that is not a well-formed tag
// (an unknown name, a bad number or colour, a stray closing tag) is shown as the text it is. Tags still open
// at the end apply to the end.

#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A piece of text with one style.
struct TextRun {
    std::string text;  ///< UTF-8.
    float size = 0.0f; ///< Font size, UI units.
    Color color;       ///< Text colour.
    bool bold = false; ///< Drawn bold.
    bool operator==(const TextRun&) const = default;
};

/// Parser of the rich-text tags.
class RichText {
public:
    /// Splits the text into styled runs, starting from the base size and colour; with richText false the whole
    /// text is one run.
    static std::vector<TextRun> Parse(std::string_view text, float baseSize, Color baseColor, bool richText = true);
    /// The text without its tags (what a plain text would show).
    static std::string StripTags(std::string_view text);
};

} // namespace engine
