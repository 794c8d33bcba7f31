/*
 * Parses plain JSON in one forward pass and reports false for anything it does not handle, so that
 * a fuller parser can try. ReadPlainJson runs a PlainReader over the text: Document reads one
 * value, and Value picks a method by the next character, with Object and Array calling back into
 * Value for what they hold. The methods share the cursor p, which only moves forward, and a false
 * result travels straight up without putting p back. One reader therefore serves one text, once.
 */
#include "engine/serial/JsonIO.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::serialio {
namespace {

// Compares with fixed bounds, so the answer does not depend on the locale, and a negative char is
// simply not a digit.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Recursive descent over strict JSON. Every text it accepts is valid JSON and gives the value the library's parser
/// gives; anything outside its subset (a \u escape, an integer beyond 64 bits, a number that does not read back
/// finite, any syntax error) makes it give up, and the caller hands the whole text to the library's parser, which
/// then decides (and words the failure). It gives up, too, on nesting deeper than JSON_MAX_DEPTH, which the
/// caller then refuses.
class PlainReader {
public:
    // Keeps pointers into the text and no copy, so the text must outlive the reader.
    explicit PlainReader(std::string_view text) : p(text.data()), end(text.data() + text.size()) {}

    bool Document(JsonValue& out) {
        SkipSpace();
        if (!Value(out)) {
            return false;
        }
        // Only blanks may follow the value: "1 2" stops at the 2 and is refused.
        SkipSpace();
        return p == end;
    }

private:
    void SkipSpace() {
        while (p != end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) {
            ++p;
        }
    }

    // The length test comes first so that the view does not reach past end; a cut-off "tru" is
    // refused there. What follows the word is left to the caller: in "truex" the word matches, and
    // the x is refused one level up.
    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(end - p) < word.size() || std::string_view(p, word.size()) != word) {
            return false;
        }
        p += word.size();
        return true;
    }

    bool Value(JsonValue& out) {
        if (p == end) {
            return false;
        }
        switch (*p) {
        case '{':
        case '[': {
            // A container at exactly JSON_MAX_DEPTH is read; one deeper ends the read. That exit
            // leaves depth raised, which does not matter because the false result ends the whole
            // parse.
            if (++depth > JSON_MAX_DEPTH) {
                return false;
            }
            const bool read = *p == '{' ? Object(out) : Array(out);
            --depth;
            return read;
        }
        case '"': {
            std::string text;
            if (!String(text)) {
                return false;
            }
            out = std::move(text);
            return true;
        }
        case 't':
            // Set before the word is checked; on a mismatch the false result makes ReadPlainJson
            // drop everything read so far.
            out = true;
            return Literal("true");
        case 'f':
            out = false;
            return Literal("false");
        case 'n':
            out = nullptr;
            return Literal("null");
        default:
            return Number(out);
        }
    }

    bool Object(JsonValue& out) {
        ++p;
        SkipSpace();
        // Members are gathered in text order, repeated names included, and handed to MakeObject in
        // one go.
        std::vector<std::pair<std::string, JsonValue>> members;
        if (p != end && *p == '}') {
            ++p;
        } else {
            while (true) {
                // A comma brings the loop back here, where a quote must follow, so {"a":1,} is
                // refused.
                SkipSpace();
                if (p == end || *p != '"') {
                    return false;
                }
                std::string key;
                if (!String(key)) {
                    return false;
                }
                SkipSpace();
                if (p == end || *p != ':') {
                    return false;
                }
                ++p;
                SkipSpace();
                JsonValue value;
                if (!Value(value)) {
                    return false;
                }
                members.emplace_back(std::move(key), std::move(value));
                SkipSpace();
                if (p == end) {
                    return false;
                }
                if (*p == '}') {
                    ++p;
                    break;
                }
                if (*p != ',') {
                    return false;
                }
                ++p;
            }
        }
        out = MakeObject(members);
        return true;
    }

    bool Array(JsonValue& out) {
        ++p;
        SkipSpace();
        out = JsonValue(JsonValue::value_t::array);
        auto& items = out.get_ref<JsonValue::array_t&>();
        if (p != end && *p == ']') {
            ++p;
            return true;
        }
        while (true) {
            SkipSpace();
            // The element is added first and read in its place. The reference from back() stays
            // good because nested calls add only to their own arrays. After a trailing comma, as
            // in [1,], Value finds the bracket where a value should start and refuses the text.
            items.emplace_back();
            if (!Value(items.back())) {
                return false;
            }
            SkipSpace();
            if (p == end) {
                return false;
            }
            if (*p == ']') {
                ++p;
                return true;
            }
            if (*p != ',') {
                return false;
            }
            ++p;
        }
    }

    bool String(std::string& out) {
        ++p; // the opening quote
        // Marks the first byte not yet copied to out. Ordinary bytes are only stepped over, then
        // appended in one piece at the next escape or the closing quote.
        const char* run = p;
        while (p != end) {
            // Where char is signed, bytes from 0x80 up would be negative without this cast and be
            // taken for control characters below.
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"') {
                out.append(run, p);
                ++p;
                return true;
            }
            if (c < 0x20) {
                return false;
            }
            if (c >= 0x80) {
                const std::size_t length =
                    WellFormedUtf8Length(std::string_view(p, static_cast<std::size_t>(end - p)), 0);
                if (length == 0) {
                    return false;
                }
                p += length;
                continue;
            }
            if (c != '\\') {
                ++p;
                continue;
            }
            out.append(run, p);
            if (++p == end) {
                return false;
            }
            switch (*p) {
            case '"':
            case '\\':
            case '/':
                out += *p;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            default:
                return false; // \u escapes are left to the library's parser
            }
            run = ++p;
        }
        return false;
    }

    /// Skips one digit or more; false when there is none.
    bool Digits() {
        if (p == end || !IsDigit(*p)) {
            return false;
        }
        while (p != end && IsDigit(*p)) {
            ++p;
        }
        return true;
    }

    // Value has made sure there is a character to look at. The scan only finds where the token
    // ends by JSON's grammar; NumberFromText makes the value. A leading 0 ends the whole part, so
    // 01 gives 0 and leaves the 1 for the caller to refuse.
    bool Number(JsonValue& out) {
        const char* start = p;
        if (*p == '-') {
            ++p;
        }
        if (p == end) {
            return false;
        }
        if (*p == '0') {
            ++p;
        } else if (!Digits()) {
            return false;
        }
        if (p != end && *p == '.') {
            ++p;
            if (!Digits()) {
                return false;
            }
        }
        if (p != end && (*p == 'e' || *p == 'E')) {
            ++p;
            if (p != end && (*p == '+' || *p == '-')) {
                ++p;
            }
            if (!Digits()) {
                return false;
            }
        }
        return NumberFromText(std::string_view(start, static_cast<std::size_t>(p - start)), out);
    }

    const char* p;
    const char* end;
    int depth = 0;
};

} // namespace

bool ReadPlainJson(std::string_view text, JsonValue& out) {
    JsonValue read;
    if (!PlainReader(text).Document(read)) {
        return false; // out untouched
    }
    out = std::move(read);
    return true;
}

} // namespace engine::serialio
