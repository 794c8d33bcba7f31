#include "engine/serial/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

const char* NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0 ? "Infinity" : "-Infinity";
}

// Appends the UTF-8 sequence starting at text[i] when it is well formed and returns its length, else 0.
std::size_t ValidUtf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are refused by JSON readers.
    static constexpr std::uint32_t MIN_FOR_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < MIN_FOR_LENGTH[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

} // namespace

std::string JsonWriter::FloatText(float value) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    if (value == 0.0f && std::signbit(value)) {
        return "-0.0"; // "-0" would read back as the integer 0 and lose the sign
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Readers parse numbers as doubles; for a few floats the shortest text rounds twice to a neighbour
    // (7.038531e-26 is one), and nine significant digits always identify a float.
    double back = 0.0;
    std::from_chars(buffer, result.ptr, back);
    if (static_cast<float>(back) != value) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 9);
    }
    return std::string(buffer, result.ptr);
}

std::string JsonWriter::DoubleText(double value) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    if (value == 0.0 && std::signbit(value)) {
        return "-0.0";
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void JsonWriter::NewLine() {
    out += '\n';
    out.append(stack.size() * 4, ' ');
}

void JsonWriter::BeforeValue() {
    if (afterKey) {
        afterKey = false;
        return;
    }
    if (stack.empty()) {
        if (!out.empty()) {
            throw std::logic_error("JsonWriter: a second value at the top level");
        }
        return;
    }
    Level& level = stack.back();
    if (level.isObject) {
        throw std::logic_error("JsonWriter: a member value without a key");
    }
    if (level.count++ > 0) {
        out += ',';
    }
    if (style == JsonStyle::Indented) {
        NewLine();
    }
}

void JsonWriter::Key(std::string_view name) {
    if (stack.empty() || !stack.back().isObject || afterKey) {
        throw std::logic_error("JsonWriter: a key outside an object");
    }
    if (stack.back().count++ > 0) {
        out += ',';
    }
    if (style == JsonStyle::Indented) {
        NewLine();
    }
    AppendQuoted(name);
    out += style == JsonStyle::Indented ? ": " : ":";
    afterKey = true;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out += '{';
    stack.push_back({true, 0});
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out += '[';
    stack.push_back({false, 0});
}

void JsonWriter::EndObject() {
    if (stack.empty() || !stack.back().isObject || afterKey) {
        throw std::logic_error("JsonWriter: EndObject without a matching BeginObject");
    }
    const bool empty = stack.back().count == 0;
    stack.pop_back();
    if (style == JsonStyle::Indented && !empty) {
        NewLine();
    }
    out += '}';
}

void JsonWriter::EndArray() {
    if (stack.empty() || stack.back().isObject) {
        throw std::logic_error("JsonWriter: EndArray without a matching BeginArray");
    }
    const bool empty = stack.back().count == 0;
    stack.pop_back();
    if (style == JsonStyle::Indented && !empty) {
        NewLine();
    }
    out += ']';
}

void JsonWriter::Null() {
    BeforeValue();
    out += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out += value ? "true" : "false";
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void JsonWriter::UInt(std::uint64_t value) {
    BeforeValue();
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void JsonWriter::Float(float value) {
    if (!std::isfinite(value)) {
        String(NonFiniteText(value));
        return;
    }
    BeforeValue();
    out += FloatText(value);
}

void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) {
        String(NonFiniteText(value));
        return;
    }
    BeforeValue();
    out += DoubleText(value);
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendQuoted(value);
}

void JsonWriter::AppendQuoted(std::string_view value) {
    out += '"';
    for (std::size_t i = 0; i < value.size();) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c >= 0x80) {
            const std::size_t length = ValidUtf8Length(value, i);
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(value.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c < 0x20) {
                static constexpr char HEX[] = "0123456789abcdef";
                out += "\\u00";
                out += HEX[c >> 4];
                out += HEX[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
}

} // namespace engine
