#include "engine/serial/JsonIO.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::serialio {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsContinuation(unsigned char c) {
    return c >= 0x80 && c <= 0xBF;
}

/// Recursive descent over strict JSON. Every text it accepts is valid JSON and gives the value the library's parser
/// gives; anything outside its subset (a \u escape, an integer beyond 64 bits, a number that does not read back
/// finite, any syntax error) makes it give up, and the caller hands the whole text to the library's parser, which
/// then decides (and words the failure). It gives up, too, on nesting deeper than JSON_MAX_DEPTH, which the
/// caller then refuses.
class PlainReader {
public:
    explicit PlainReader(std::string_view text) : p(text.data()), end(text.data() + text.size()) {}

    bool Document(JsonValue& out) {
        SkipSpace();
        if (!Value(out)) {
            return false;
        }
        SkipSpace();
        return p == end;
    }

private:
    void SkipSpace() {
        while (p != end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) {
            ++p;
        }
    }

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

    /// Members are gathered, then placed once into an object of the right size: growing the object member by member
    /// would copy every member's subtree at each growth (a member's key is const, so members cannot move). A
    /// repeated key keeps its first place and takes its last value, as with the library's parser.
    bool Object(JsonValue& out) {
        ++p;
        SkipSpace();
        std::vector<std::pair<std::string, JsonValue>> members;
        if (p != end && *p == '}') {
            ++p;
        } else {
            while (true) {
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
        out = JsonValue(JsonValue::value_t::object);
        auto& object = out.get_ref<JsonValue::object_t&>();
        object.reserve(members.size());
        for (auto& [name, value] : members) {
            object[name] = std::move(value);
        }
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

    /// Length of the well-formed UTF-8 sequence at p (Unicode's table of well-formed byte sequences: no overlong
    /// forms, no surrogates, nothing past U+10FFFF), or 0.
    std::size_t Utf8Length() const {
        const auto at = [this](std::size_t i) { return static_cast<unsigned char>(p[i]); };
        const std::size_t left = static_cast<std::size_t>(end - p);
        const unsigned char c = at(0);
        if (c >= 0xC2 && c <= 0xDF) {
            return left >= 2 && IsContinuation(at(1)) ? 2 : 0;
        }
        if (c >= 0xE0 && c <= 0xEF) {
            if (left < 3 || !IsContinuation(at(2))) {
                return 0;
            }
            const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = c == 0xED ? 0x9F : 0xBF;
            return at(1) >= low && at(1) <= high ? 3 : 0;
        }
        if (c >= 0xF0 && c <= 0xF4) {
            if (left < 4 || !IsContinuation(at(2)) || !IsContinuation(at(3))) {
                return 0;
            }
            const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
            return at(1) >= low && at(1) <= high ? 4 : 0;
        }
        return 0;
    }

    bool String(std::string& out) {
        ++p; // the opening quote
        const char* run = p;
        while (p != end) {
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
                const std::size_t length = Utf8Length();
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
        bool integer = true;
        if (p != end && *p == '.') {
            ++p;
            if (!Digits()) {
                return false;
            }
            integer = false;
        }
        if (p != end && (*p == 'e' || *p == 'E')) {
            ++p;
            if (p != end && (*p == '+' || *p == '-')) {
                ++p;
            }
            if (!Digits()) {
                return false;
            }
            integer = false;
        }
        if (integer && *start == '-') {
            std::int64_t value = 0;
            const auto [last, fault] = std::from_chars(start, p, value);
            out = value;
            return fault == std::errc() && last == p;
        }
        if (integer) {
            std::uint64_t value = 0;
            const auto [last, fault] = std::from_chars(start, p, value);
            out = value;
            return fault == std::errc() && last == p;
        }
        double value = 0.0;
        const auto [last, fault] = std::from_chars(start, p, value);
        out = value;
        return fault == std::errc() && last == p && std::isfinite(value);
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
