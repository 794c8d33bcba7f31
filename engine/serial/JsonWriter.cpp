/*
 * Turns a run of Key, value, Begin and End calls into JSON text gathered in `out` or, when built
 * with DocumentTag, into a JsonValue tree fed through serialio::DocumentBuilder. Each value goes
 * through BeforeValue, which checks its place against the stack of open levels and writes the
 * separator; Key does this for object members and sets afterKey so that the value after it adds
 * none. A misplaced call throws std::logic_error before it changes any state. TakeDocument
 * collects the finished tree.
 */
#include "engine/serial/JsonWriter.h"

#include "engine/serial/JsonIO.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

// Callers pass only NaN or an infinity; a finite value would come back named as one of the
// infinities.
const char* NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0 ? "Infinity" : "-Infinity";
}

/// Appends the character at value[i] (a byte below 0x80, or a well-formed UTF-8 sequence) or, for a byte that starts
/// none, U+FFFD; returns the index after it.
std::size_t AppendCharacter(std::string& out, std::string_view value, std::size_t i) {
    const std::size_t length = serialio::WellFormedUtf8Length(value, i);
    // Only the one bad byte is skipped, so reading resumes at the very next one: a three-byte
    // sequence cut off after E2 82 yields two U+FFFD, one for each byte.
    if (length == 0) {
        out += "\xEF\xBF\xBD";
        return i + 1;
    }
    out.append(value.substr(i, length));
    return i + length;
}

/// The text as AppendQuoted writes it, unquoted and unescaped: what reading the quoted text gives back.
std::string Sanitized(std::string_view value) {
    std::string clean;
    clean.reserve(value.size());
    for (std::size_t i = 0; i < value.size();) {
        i = AppendCharacter(clean, value, i);
    }
    return clean;
}

} // namespace

struct JsonWriter::Document {
    serialio::DocumentBuilder builder;
};

/// TakeDocument's way in to the writer's document.
struct JsonWriterDocument {
    static JsonValue Take(JsonWriter& writer) {
        // Taking the pointer leaves the writer without a document, so a second call yields null,
        // and from then on the writer's methods append text.
        const std::unique_ptr<JsonWriter::Document> document = std::move(writer.document);
        return document ? std::move(document->builder.Result()) : JsonValue(nullptr);
    }
};

JsonValue serialio::TakeDocument(JsonWriter& writer) {
    return JsonWriterDocument::Take(writer);
}

JsonWriter::JsonWriter(JsonStyle style) : style(style) {}
JsonWriter::JsonWriter(DocumentTag) : style(JsonStyle::Compact), document(std::make_unique<Document>()) {}
// Defaulted here rather than where the class is declared, because deleting or moving the owned
// Document needs its complete type.
JsonWriter::~JsonWriter() = default;
JsonWriter::JsonWriter(JsonWriter&&) noexcept = default;
JsonWriter& JsonWriter::operator=(JsonWriter&&) noexcept = default;

// A whole number comes out without a point, so 1.0f gives "1". Non-finite values give a bare name
// that is not valid JSON by itself, which is why Float sends them through String.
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
    // The shortest text of a double reads back as the same double, so the check that FloatText
    // makes is not needed here.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void JsonWriter::NewLine() {
    out += '\n';
    // Four spaces for each level open at the time of the call. Begin methods therefore push after
    // their own line is placed, and End methods pop before placing the closing bracket.
    out.append(stack.size() * 4, ' ');
}

void JsonWriter::BeforeValue() {
    // Key has already counted this member and written its comma and line break.
    if (afterKey) {
        afterKey = false;
        return;
    }
    if (stack.empty()) {
        // Opening a top-level object or array also sets wroteTop, so nothing can follow it once it
        // closes.
        if (wroteTop) {
            throw std::logic_error("JsonWriter: a second value at the top level");
        }
        wroteTop = true;
        return;
    }
    Level& level = stack.back();
    if (level.isObject) {
        throw std::logic_error("JsonWriter: a member value without a key");
    }
    // The increment stands first in the condition so that elements are counted in document mode
    // too.
    if (level.count++ > 0 && !document) {
        out += ',';
    }
    if (style == JsonStyle::Indented && !document) {
        NewLine();
    }
}

void JsonWriter::Key(std::string_view name) {
    // Testing afterKey refuses two keys in a row.
    if (stack.empty() || !stack.back().isObject || afterKey) {
        throw std::logic_error("JsonWriter: a key outside an object");
    }
    afterKey = true;
    if (document) {
        ++stack.back().count;
        document->builder.Key(Sanitized(name));
        return;
    }
    if (stack.back().count++ > 0) {
        out += ',';
    }
    if (style == JsonStyle::Indented) {
        NewLine();
    }
    AppendQuoted(name);
    out += style == JsonStyle::Indented ? ": " : ":";
}

void JsonWriter::BeginObject() {
    // Must run before the push: the new object is judged as a value of the level around it, not of
    // itself.
    BeforeValue();
    stack.push_back({true, 0});
    if (document) {
        document->builder.BeginObject();
        return;
    }
    out += '{';
}

void JsonWriter::BeginArray() {
    BeforeValue();
    stack.push_back({false, 0});
    if (document) {
        document->builder.BeginArray();
        return;
    }
    out += '[';
}

void JsonWriter::EndObject() {
    // A key still waiting for its value also stops the object from closing.
    if (stack.empty() || !stack.back().isObject || afterKey) {
        throw std::logic_error("JsonWriter: EndObject without a matching BeginObject");
    }
    // Read before the pop discards the level; an empty object stays on one line as "{}".
    const bool empty = stack.back().count == 0;
    stack.pop_back();
    if (document) {
        document->builder.EndObject();
        return;
    }
    if (style == JsonStyle::Indented && !empty) {
        NewLine();
    }
    out += '}';
}

void JsonWriter::EndArray() {
    // No afterKey test is needed: Key is refused while an array is innermost, and the value that
    // opened the array cleared the flag.
    if (stack.empty() || stack.back().isObject) {
        throw std::logic_error("JsonWriter: EndArray without a matching BeginArray");
    }
    const bool empty = stack.back().count == 0;
    stack.pop_back();
    if (document) {
        document->builder.EndArray();
        return;
    }
    if (style == JsonStyle::Indented && !empty) {
        NewLine();
    }
    out += ']';
}

void JsonWriter::Null() {
    BeforeValue();
    if (document) {
        document->builder.Value(nullptr);
        return;
    }
    out += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    if (document) {
        document->builder.Value(value);
        return;
    }
    out += value ? "true" : "false";
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    if (document) {
        // A parsed text of digits is unsigned unless negative.
        document->builder.Value(value < 0 ? JsonValue(value) : JsonValue(static_cast<std::uint64_t>(value)));
        return;
    }
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
    // always fits.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void JsonWriter::UInt(std::uint64_t value) {
    BeforeValue();
    if (document) {
        document->builder.Value(value);
        return;
    }
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void JsonWriter::Float(float value) {
    if (!std::isfinite(value)) {
        // String calls BeforeValue itself; calling it here as well would count the value twice.
        String(NonFiniteText(value));
        return;
    }
    Number(FloatText(value));
}

void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) {
        String(NonFiniteText(value));
        return;
    }
    Number(DoubleText(value));
}

// In document mode 2.0f arrives as "2" and is stored as an unsigned integer, while "-0.0" has a
// point and stays a double with its sign.
void JsonWriter::Number(const std::string& text) {
    BeforeValue();
    if (document) {
        // The value reading the text gives (a float's shortest text may read as an integer).
        JsonValue number;
        serialio::NumberFromText(text, number);
        document->builder.Value(std::move(number));
        return;
    }
    out += text;
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    if (document) {
        document->builder.Value(Sanitized(value));
        return;
    }
    AppendQuoted(value);
}

void JsonWriter::AppendQuoted(std::string_view value) {
    out += '"';
    for (std::size_t i = 0; i < value.size();) {
        // Unsigned, so that bytes from 0x80 up compare as large values even where char is signed.
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c >= 0x80) {
            i = AppendCharacter(out, value, i);
            // AppendCharacter has already moved i past the sequence, so the increment at the end
            // of the loop must be skipped.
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
