/*
 * Turns tagged text into a list of runs that each carry one size, colour and weight. Parse walks
 * the text once, asks ReadTag at each '<' whether a known tag begins there, and keeps the open
 * tags on a stack from which the current style is rebuilt. Characters gather in a pending run,
 * which must move to the result before a tag changes the style. StripTags goes through the same
 * parser, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

enum class TagKind { Bold, Size, Color };

struct Tag {
    TagKind kind = TagKind::Bold;
    bool closing = false;
    float size = 0.0f; // absolute size for opening size tags
    bool percent = false;
    float number = 0.0f;
    Color color;
    size_t length = 0; // characters of the tag
};

// The whole string must be a number: "12px" fails because parsing stops before the end. from_chars
// also accepts "inf" and "nan", which the finite check keeps out of font sizes. Zero passes,
// negative numbers do not.
std::optional<float> ParseNumber(std::string_view s) {
    if (s.empty()) {
        return std::nullopt;
    }
    float value = 0.0f;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value) || value < 0.0f) {
        return std::nullopt;
    }
    return value;
}

std::optional<Color> ParseHexColor(std::string_view s) {
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) {
        return std::nullopt;
    }
    unsigned int bytes[4] = {0, 0, 0, 255};
    // Two digits per channel: "#FF8000" runs i = 0, 2, 4 and gives 255, 128, 0 with alpha left at
    // 255. The nine-character form adds i = 6 for alpha.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        unsigned int v = 0;
        auto [end, ec] = std::from_chars(s.data() + 1 + i, s.data() + 3 + i, v, 16);
        // The end check matters because from_chars succeeds on "1G" by reading just the 1.
        if (ec != std::errc() || end != s.data() + 3 + i) {
            return std::nullopt;
        }
        bytes[i / 2] = v;
    }
    return Color(bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f);
}

/// Reads a tag starting at text[pos] == '<'.
std::optional<Tag> ReadTag(std::string_view text, size_t pos) {
    // The nearest '>' ends the tag, even across another '<'. In "<<b>" the first body is "<b",
    // which matches nothing, so Parse shows that '<' and finds the real tag at the next character.
    const size_t close = text.find('>', pos);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view body = text.substr(pos + 1, close - pos - 1);
    Tag tag;
    tag.kind = TagKind::Bold;
    tag.length = close - pos + 1;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
        if (body == "b") {
            tag.kind = TagKind::Bold;
        } else if (body == "size") {
            tag.kind = TagKind::Size;
        } else if (body == "color") {
            tag.kind = TagKind::Color;
        } else {
            return std::nullopt;
        }
        return tag;
    }
    if (body == "b") {
        return tag;
    }
    if (body.starts_with("size=")) {
        std::string_view value = body.substr(5);
        tag.kind = TagKind::Size;
        // Only flagged here, because the enclosing size is known to Parse and not to this
        // function.
        if (!value.empty() && value.back() == '%') {
            tag.percent = true;
            value.remove_suffix(1);
        }
        auto n = ParseNumber(value);
        if (!n) {
            return std::nullopt;
        }
        tag.number = *n;
        return tag;
    }
    if (body.starts_with("color=")) {
        std::string_view value = body.substr(6);
        // The length test stops a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        auto c = ParseHexColor(value);
        if (!c) {
            return std::nullopt;
        }
        tag.kind = TagKind::Color;
        tag.color = *c;
        return tag;
    }
    return std::nullopt;
}

// An open tag on Parse's stack. kind decides which value takes effect, and size is already
// absolute because percentages are resolved when the tag opens.
struct Style {
    TagKind kind;
    float size;
    Color color;
    bool bold;
};

} // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, float baseSize, Color baseColor, bool richText) {
    std::vector<TextRun> runs;
    if (!richText) {
        if (!text.empty()) {
            runs.push_back({std::string(text), baseSize, baseColor, false});
        }
        return runs;
    }
    std::vector<Style> stack; // open tags, innermost last
    TextRun current{{}, baseSize, baseColor, false};
    // Moves the pending text to the result, joining it to the last run when the style is equal:
    // "<b>a</b><b>b</b>" gives one run "ab". Empty text adds no run.
    auto flush = [&] {
        if (!current.text.empty()) {
            if (!runs.empty() && runs.back().size == current.size && runs.back().color == current.color &&
                runs.back().bold == current.bold) {
                runs.back().text += current.text;
            } else {
                runs.push_back(current);
            }
            current.text.clear();
        }
    };
    // Replays the stack from the base style, so the innermost tag of a kind wins. This lets tags
    // close out of order: in "<b><size=30>x</b>y" the y loses bold but keeps size 30.
    auto restyle = [&] {
        current.size = baseSize;
        current.color = baseColor;
        current.bold = false;
        for (const Style& s : stack) {
            switch (s.kind) {
            case TagKind::Bold:
                current.bold = true;
                break;
            case TagKind::Size:
                current.size = s.size;
                break;
            case TagKind::Color:
                current.color = s.color;
                break;
            }
        }
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (auto tag = ReadTag(text, i)) {
                if (!tag->closing) {
                    Style s{tag->kind, current.size, current.color, true};
                    if (tag->kind == TagKind::Size) {
                        // With a base of 20, <size=50%> gives 10, and <size=200%> inside it gives
                        // 20 again.
                        s.size = tag->percent ? current.size * tag->number / 100.0f : tag->number;
                    } else if (tag->kind == TagKind::Color) {
                        s.color = tag->color;
                    }
                    // The pending text belongs to the old style, so it has to go out before
                    // restyle changes current.
                    flush();
                    stack.push_back(s);
                    restyle();
                    i += tag->length;
                    continue;
                }
                // A closing tag ends the innermost open tag of its kind.
                auto it =
                    std::find_if(stack.rbegin(), stack.rend(), [&](const Style& s) { return s.kind == tag->kind; });
                if (it != stack.rend()) {
                    flush();
                    // base() of a reverse iterator points one element past it, so stepping on
                    // first yields the found tag itself.
                    stack.erase(std::next(it).base());
                    restyle();
                    i += tag->length;
                    continue;
                }
            }
        }
        // Copying byte by byte keeps UTF-8 whole, since '<' and '>' never occur inside a
        // multi-byte character.
        current.text += text[i];
        ++i;
    }
    flush();
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    // The size and colour are placeholders, as only the text of the runs is used.
    for (const TextRun& run : Parse(text, 1.0f, Color::White(), true)) {
        out += run.text;
    }
    return out;
}

} // namespace engine
