#pragma once
// Engine-internal JSON document access for the serial and assets modules (templates keep parsed documents).
// Includes nlohmann-json: include it only from .cpp files.

#include "engine/serial/FieldList.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

class SerialContext;

/// A parsed JSON value; objects keep their members in text order.
using JsonValue = nlohmann::ordered_json;

/// Deepest nesting of arrays and objects a text may have before it is refused unread.
inline constexpr int JSON_MAX_DEPTH = 512;

namespace serialio {

/// Parses text; on failure false with a plain-English reason ("syntax error at byte 17", "nested too deeply").
bool Parse(std::string_view text, JsonValue& out, std::string& error);

/// Reads the common subset of JSON quickly (no \u escapes, integers within 64 bits, finite numbers); false when
/// the text is outside it or not JSON, and Parse then asks the JSON library. What it reads is what the library
/// reads.
bool ReadPlainJson(std::string_view text, JsonValue& out);

/// Reads a parsed value over a value of the described type; on failure false with "<path>: <reason>".
bool ReadValue(const JsonValue& json, const TypeDesc& type, void* value, SerialContext* context, std::string& error);

/// Reads a parsed object over a record (a component's fields); on failure false with "<path>: <reason>".
bool ReadRecord(const JsonValue& json, const RecordDesc& record, void* value, SerialContext* context,
                std::string& error);

/// JSON type name of a parsed value for messages ("string", "object" ...).
const char* JsonTypeName(const JsonValue& json);

} // namespace serialio
} // namespace engine
