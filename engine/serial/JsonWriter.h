#pragma once
// A streaming JSON text writer with the engine's number forms: floats and doubles in their shortest text that
// reads back to the same value, so writing what was read gives the same bytes (integrity tags hash the text).
// Non-finite numbers are written as the strings "NaN", "Infinity" and "-Infinity" and read back as such;
// negative zero as -0.0. Text that is not valid UTF-8 is written with U+FFFD in place of the bad bytes, so the
// output always parses.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Compact (no whitespace) or indented (four spaces, one member per line) JSON text.
enum class JsonStyle { Compact, Indented };

/// Writes one JSON value as text; the caller pairs Begin and End calls and puts a Key before each member.
class JsonWriter {
public:
    explicit JsonWriter(JsonStyle style = JsonStyle::Compact);
    /// Marks a writer that builds the parsed document itself instead of text: the document is exactly what
    /// parsing the text would give (serialio::TakeDocument in JsonIO.h takes it), without writing or reading text.
    struct DocumentTag {};
    explicit JsonWriter(DocumentTag);
    ~JsonWriter();
    JsonWriter(JsonWriter&&) noexcept;
    JsonWriter& operator=(JsonWriter&&) noexcept;

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    /// Names the next member of the open object.
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    /// Shortest text that reads back (through a double) to exactly this float.
    void Float(float value);
    /// Shortest text that reads back to exactly this double.
    void Double(double value);
    void String(std::string_view value);

    /// The text written so far (empty for a document writer).
    const std::string& Text() const { return out; }
    std::string Take() { return std::move(out); }

    /// The text of one float as Float writes it (without the quotes of non-finite values).
    static std::string FloatText(float value);
    /// The text of one double as Double writes it (without the quotes of non-finite values).
    static std::string DoubleText(double value);

private:
    friend struct JsonWriterDocument;
    struct Document;

    struct Level {
        bool isObject;
        int count;
    };
    void BeforeValue();
    /// A finite number's text (FloatText, DoubleText).
    void Number(const std::string& text);
    void NewLine();
    void AppendQuoted(std::string_view value);

    JsonStyle style;
    std::string out;
    std::vector<Level> stack;
    bool afterKey = false;
    bool wroteTop = false;
    std::unique_ptr<Document> document; // set for a document writer
};

} // namespace engine
