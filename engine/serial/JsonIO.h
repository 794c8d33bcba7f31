#pragma once
// Engine-internal JSON document access for the serial and assets modules (templates keep parsed documents).
// Includes nlohmann-json: include it only from .cpp files.

#include "engine/serial/FieldList.h"
#include "engine/serial/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class SerialContext;

/// A parsed JSON value; objects keep their members in text order.
using JsonValue = nlohmann::ordered_json;

/// Deepest nesting of arrays and objects a text may have before it is refused unread.
inline constexpr int JSON_MAX_DEPTH = 512;

namespace serialio {

/// Parses text; on failure false with a plain-English reason ("syntax error at byte 17", "nested too deeply").
bool Parse(std::string_view text, JsonValue& out, std::string& error);

/// Length of the UTF-8 sequence at text[i] when it is well formed (1 for a byte below 0x80; no overlong form, no
/// surrogate, nothing past U+10FFFF, as JSON readers demand), else 0.
std::size_t WellFormedUtf8Length(std::string_view text, std::size_t i);

/// An object of these members in this order; a repeated name keeps its first place and takes its last value, as
/// when a text is parsed. The members are moved out.
JsonValue MakeObject(std::vector<std::pair<std::string, JsonValue>>& members);

/// A number as parsing its text gives it: a text of digits an integer (unsigned unless negative), any other a
/// double. False when an integer does not fit 64 bits or a double does not read back finite.
bool NumberFromText(std::string_view text, JsonValue& out);

/// Builds one document from values and the opening and closing of objects and arrays, in text order. An object's
/// members are gathered and placed once when it closes (MakeObject): growing an object member by member copies
/// every member's subtree at each growth, since a member's key is const and members cannot move.
class DocumentBuilder {
public:
    void Value(JsonValue value);
    void BeginObject();
    /// Names the next member of the open object.
    void Key(std::string name);
    void EndObject();
    void BeginArray();
    void EndArray();
    /// The document, once every object and array is closed.
    JsonValue& Result() { return result; }

private:
    struct Open {
        bool isObject;
        std::string key;
        std::vector<std::pair<std::string, JsonValue>> members;
        JsonValue array;
    };
    std::vector<Open> open;
    JsonValue result;
};

/// The document a writer made with JsonWriter::DocumentTag built; null for a text writer.
JsonValue TakeDocument(JsonWriter& writer);

/// Reads the common subset of JSON quickly (no \u escapes, integers within 64 bits, finite numbers); false when
/// the text is outside it or not JSON, and Parse then asks the JSON library. What it reads is what the library
/// reads.
bool ReadPlainJson(std::string_view text, JsonValue& out);

/// Reads a parsed value over a value of the described type; on failure false with "<path>: <reason>".
bool ReadValue(const JsonValue& json, const TypeDesc& type, void* value, SerialContext* context, std::string& error);

/// Reads a parsed object over a record (a component's fields); on failure false with "<path>: <reason>".
bool ReadRecord(const JsonValue& json, const RecordDesc& record, void* value, SerialContext* context,
                std::string& error);

/// Checks, without reading, that every number field the object holds for the record (nested records, lists, maps
/// and inline assets included) is a finite number; on failure false with "<path>: expected a finite number".
bool CheckNumbers(const JsonValue& json, const RecordDesc& record, std::string& error);

/// JSON type name of a parsed value for messages ("string", "object" ...).
const char* JsonTypeName(const JsonValue& json);

} // namespace serialio
} // namespace engine
