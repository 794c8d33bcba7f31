/*
 * Moves values between memory, JSON text and other values of the same type, steered by type
 * descriptions. Reading goes from Parse to a JSON tree and then through Reader, which fills the
 * value in place; WriteAny, CopyAny and ForEachRefIn walk the same descriptions to write, copy or
 * visit references. Each walk switches on the kind and recurses into records, lists, maps and
 * optionals. Record hooks frame the work: beforeWrite hooks run before fields are taken out,
 * afterRead hooks once they are filled in. A SerialContext, which may be null, links references
 * and assets to stored ids.
 */
#include "engine/serial/Serial.h"

#include "engine/core/Log.h"
#include "engine/serial/AssetPaths.h"
#include "engine/serial/JsonIO.h"
#include "engine/serial/SerialContext.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace engine {

// This base version fills in the path alone and ignores the type. WriteAny uses it when it has no
// context; with an empty path it goes on to the form's index and, if that is negative, writes the
// asset's fields in place.
AssetWriteForm SerialContext::DescribeAsset(const std::shared_ptr<void>& asset, const TypeDesc& type) {
    AssetWriteForm form;
    form.path = AssetPathOf(asset.get());
    return form;
}

namespace serialio {

// The phrases carry their article because they are set straight after "found" in messages such as
// "expected a string, found an integer".
const char* JsonTypeName(const JsonValue& json) {
    switch (json.type()) {
    case JsonValue::value_t::null:
        return "null";
    case JsonValue::value_t::boolean:
        return "a boolean";
    case JsonValue::value_t::number_integer:
    case JsonValue::value_t::number_unsigned:
        return "an integer";
    case JsonValue::value_t::number_float:
        return "a number";
    case JsonValue::value_t::string:
        return "a string";
    case JsonValue::value_t::array:
        return "an array";
    case JsonValue::value_t::object:
        return "an object";
    default:
        return "an unsupported value";
    }
}

namespace {

// Refuses texts nested deeper than the limit before the parser sees them, so nothing downstream recurses
// without bound.
bool DepthWithinLimit(std::string_view text) {
    // A flat scan that needs no recursion itself. It does not check that brackets match: a stray
    // closer can take the count below zero, but the parser stops with a syntax error at that
    // closer, so nothing after it is descended into.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so that the quote in \" does not end the
                // string and brackets after it are not counted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > JSON_MAX_DEPTH) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

/// The JSON library's parser events, fed to a DocumentBuilder (the library's own builder copies each object's
/// members every time the object grows).
class ParserEvents {
public:
    using Number = JsonValue::number_integer_t;
    using Unsigned = JsonValue::number_unsigned_t;
    using Float = JsonValue::number_float_t;

    // Every event returns true, which tells the parser to go on; the only way a parse stops early
    // is an exception.
    bool null() { return Add(JsonValue(nullptr)); }
    bool boolean(bool value) { return Add(JsonValue(value)); }
    bool number_integer(Number value) { return Add(JsonValue(value)); }
    bool number_unsigned(Unsigned value) { return Add(JsonValue(value)); }
    // The second argument is the number's source text, which is not needed once the value is
    // known.
    bool number_float(Float value, const std::string&) { return Add(JsonValue(value)); }
    bool string(std::string& value) { return Add(JsonValue(std::move(value))); }
    bool binary(JsonValue::binary_t& value) { return Add(JsonValue(std::move(value))); }
    bool start_object(std::size_t) {
        builder.BeginObject();
        return true;
    }
    bool key(std::string& name) {
        builder.Key(std::move(name));
        return true;
    }
    bool end_object() {
        builder.EndObject();
        return true;
    }
    bool start_array(std::size_t) {
        builder.BeginArray();
        return true;
    }
    bool end_array() {
        builder.EndArray();
        return true;
    }
    // Taking the exception by its own type keeps that type when it is thrown, and Parse relies on
    // this to tell a syntax error from a number out of range. As it always throws, it needs no
    // return value.
    template <class Exception> bool parse_error(std::size_t, const std::string&, const Exception& exception) {
        throw exception; // the same exception the library's own builder throws
    }

    DocumentBuilder builder;

private:
    bool Add(JsonValue value) {
        builder.Value(std::move(value));
        return true;
    }
};

} // namespace

bool Parse(std::string_view text, JsonValue& out, std::string& error) {
    if (ReadPlainJson(text, out)) {
        return true; // it reads no deeper than the limit
    }
    if (!DepthWithinLimit(text)) {
        error = "nested more than " + std::to_string(JSON_MAX_DEPTH) + " levels deep";
        return false;
    }
    try {
        ParserEvents events;
        JsonValue::sax_parse(text.begin(), text.end(), &events);
        out = std::move(events.builder.Result());
        return true;
    } catch (const JsonValue::parse_error& e) {
        // The parser counts bytes from 1 and counts the end of input as one more. For "[1", two
        // bytes long, the error stands at byte 3, past the size, so it is reported as a text that
        // ends early. The parse_error handler must come before the one for its base class, which
        // would otherwise catch it.
        error = e.byte > text.size() ? "the text ends early (truncated or empty)"
                                     : "syntax error at byte " + std::to_string(e.byte);
    } catch (const JsonValue::exception& e) {
        error = "a number too large to read";
    }
    return false;
}

namespace {

// The type test must come first, as get<double> throws on a value that is not a number or boolean.
// Integers pass too, through their conversion to double.
bool IsFiniteNumber(const JsonValue& json) {
    return json.is_number() && std::isfinite(json.get<double>());
}

// Walks a parsed value along its type without storing anything, for the one fault a stored template must not
// carry into a copy: a number field whose value is not a finite number. Everything else is the read's to judge.
struct NumberCheck {
    std::string path;
    std::string found; // what stood where the number belongs

    // Adds the name to path for the time of the check. On a fault the path is left as it stands,
    // so that it still names the faulty place when CheckNumbers builds its message; only a good
    // result cuts it back. Field x inside field pos gives "pos.x".
    bool Field(const std::string& name, const JsonValue& json, const TypeDesc& type) {
        const std::size_t mark = path.size();
        path += path.empty() ? name : "." + name;
        const bool ok = Any(json, type);
        if (ok) {
            path.resize(mark);
        }
        return ok;
    }
    bool Record(const JsonValue& json, const RecordDesc& record) {
        // A value of the wrong shape passes, as does a missing field: this walk looks for bad
        // numbers only.
        if (!json.is_object()) {
            return true;
        }
        for (const FieldDesc& field : record.fields) {
            if (auto it = json.find(field.name); it != json.end() && !Field(field.name, *it, *field.type)) {
                return false;
            }
        }
        return true;
    }
    // Works like Field, but index comes with its own brackets, so no dot is put before it: the
    // third item of points gives "points[2]".
    bool Element(const std::string& index, const JsonValue& json, const TypeDesc& type) {
        const std::size_t mark = path.size();
        path += index;
        const bool ok = Any(json, type);
        if (ok) {
            path.resize(mark);
        }
        return ok;
    }
    bool Any(const JsonValue& json, const TypeDesc& type) {
        switch (type.kind) {
        case FieldKind::Float:
        case FieldKind::Double:
            // Overwritten at each number visited. The walk stops at the first fault, so what
            // remains then is the faulty one. A string is shown with its quotes and text, such as
            // "NaN"; other values only by their type.
            found = json.is_string() ? json.dump() : JsonTypeName(json);
            return IsFiniteNumber(json);
        case FieldKind::Vector2:
        case FieldKind::Vector3:
        case FieldKind::Vector4:
        case FieldKind::Quaternion:
        case FieldKind::Color:
            // The shape test sits in the loop condition, so a value that is not an object has no
            // components to check and passes. The same form is used for lists and maps below.
            for (int i = 0; json.is_object() && i < type.componentCount; ++i) {
                auto it = json.find(type.componentNames[i]);
                if (it != json.end() && !Field(type.componentNames[i], *it, TypeOf<float>())) {
                    return false;
                }
            }
            return true;
        case FieldKind::Record:
            return Record(json, *type.record());
        case FieldKind::Shared:
            // An inline asset holds fields; a path or a table index is read, and judged, where it points.
            return !json.is_object() || json.contains("$path") || json.contains("$asset") ||
                   Record(json, *type.record());
        case FieldKind::List:
            for (std::size_t i = 0; json.is_array() && i < json.size(); ++i) {
                if (!Element("[" + std::to_string(i) + "]", json[i], *type.element())) {
                    return false;
                }
            }
            return true;
        case FieldKind::Map:
            for (auto it = json.begin(); json.is_object() && it != json.end(); ++it) {
                if (!Element("[\"" + it.key() + "\"]", it.value(), *type.element())) {
                    return false;
                }
            }
            return true;
        case FieldKind::Optional:
            // Null means an empty optional here, although the same null is a fault for a plain
            // number field.
            return json.is_null() || Any(json, *type.element());
        default:
            return true;
        }
    }
};

// Fills a value in place from a JSON tree. path names the spot being read: each method adds its
// part before going down and cuts it off after success, while a failure leaves it. Fields read
// before a failure keep their new values, so a caller that needs all or nothing must read into a
// spare value.
struct Reader {
    SerialContext* context;
    std::string path;
    std::string error;

    // Must be called while path still points at the faulty spot. Returning false lets callers
    // report and leave in one statement.
    bool Fail(const std::string& reason) {
        error = (path.empty() ? std::string("top level") : path) + ": " + reason;
        return false;
    }
    bool Expected(const char* what, const JsonValue& json) {
        return Fail(std::string("expected ") + what + ", found " + JsonTypeName(json));
    }

    // Accepts an integer of any stored form if it fits the type's width and sign, including a
    // whole double such as 3.0. The stored form decides the branch, because each needs its own
    // range test before the value is converted.
    bool ReadInt(const JsonValue& json, const TypeDesc& type, void* value) {
        const int bits = type.intBytes * 8;
        if (json.is_number_float()) {
            const double d = json.get<double>();
            // The finite test is needed as well: trunc leaves infinity unchanged, so it would pass
            // as whole.
            if (!std::isfinite(d) || d != std::trunc(d)) {
                return Expected("a whole number", json);
            }
            // Whole doubles within range convert exactly; 2^63 and 2^64 are the first values past each range.
            if (type.intSigned) {
                // Range comes before the cast, since casting a double that the integer type cannot
                // hold is undefined. For 8 signed bits the limit is 128: -128 passes, 128 is
                // refused. The unsigned case below refuses from 256 up.
                const double limit = std::ldexp(1.0, bits - 1);
                if (d < -limit || d >= limit) {
                    return Fail("the number is out of range for " + type.name);
                }
                type.setSigned(value, static_cast<std::int64_t>(d));
            } else {
                if (d < 0 || d >= std::ldexp(1.0, bits)) {
                    return Fail("the number is out of range for " + type.name);
                }
                type.setUnsigned(value, static_cast<std::uint64_t>(d));
            }
            return true;
        }
        if (!json.is_number_integer()) {
            return Expected(type.kind == FieldKind::Enum ? "an integer (enum)" : "an integer", json);
        }
        if (json.is_number_unsigned()) {
            const std::uint64_t u = json.get<std::uint64_t>();
            // The largest value the type holds: 32767 for 16 signed bits, 65535 for 16 unsigned.
            // The full 64 unsigned bits need their own case because shifting a 64-bit value by 64
            // is undefined.
            const std::uint64_t max = type.intSigned ? (std::uint64_t(1) << (bits - 1)) - 1
                                      : bits == 64   ? std::numeric_limits<std::uint64_t>::max()
                                                     : (std::uint64_t(1) << bits) - 1;
            if (u > max) {
                return Fail("the number is out of range for " + type.name);
            }
            if (type.intSigned) {
                type.setSigned(value, static_cast<std::int64_t>(u));
            } else {
                type.setUnsigned(value, u);
            }
            return true;
        }
        const std::int64_t s = json.get<std::int64_t>();
        if (type.intSigned) {
            // For 8 bits this gives -128 and 127. The 64-bit limits come from numeric_limits
            // because working them out by shift and negation would overflow.
            const std::int64_t min =
                bits == 64 ? std::numeric_limits<std::int64_t>::min() : -(std::int64_t(1) << (bits - 1));
            const std::int64_t max =
                bits == 64 ? std::numeric_limits<std::int64_t>::max() : (std::int64_t(1) << (bits - 1)) - 1;
            if (s < min || s > max) {
                return Fail("the number is out of range for " + type.name);
            }
            type.setSigned(value, s);
        } else {
            if (s < 0) {
                return Fail("the number is out of range for " + type.name);
            }
            type.setUnsigned(value, static_cast<std::uint64_t>(s));
        }
        return true;
    }

    // A stored number must be finite: null (how other writers store NaN), "NaN" and "Infinity" are refused here,
    // at the read, rather than reaching a transform or the physics that would reject them later.
    bool ReadNumber(const JsonValue& json, double& out) {
        if (!IsFiniteNumber(json)) {
            return Expected("a finite number", json);
        }
        out = json.get<double>();
        return true;
    }

    // Goes through double so that the range can be tested before narrowing: 3.4028235e+38 is taken
    // and becomes the largest float, 3.5e+38 is refused. out is written only on success.
    bool ReadFloat(const JsonValue& json, float& out) {
        double d = 0;
        if (!ReadNumber(json, d)) {
            return false;
        }
        // Past the largest float by half a step a value would round to infinity; below that it rounds to the
        // largest float (whose shortest text, 3.4028235e+38, is itself slightly above it).
        if (std::isfinite(d) && std::fabs(d) >= 0x1.ffffffp+127) {
            return Fail("the number is out of range for float");
        }
        out = static_cast<float>(d);
        return true;
    }

    // Components missing from the object keep the value they had, and names the type does not know
    // are ignored. Reading {"y": 2} over (1, 1, 1) gives (1, 2, 1). A component that is present
    // but null is still an error.
    bool ReadMath(const JsonValue& json, const TypeDesc& type, void* value) {
        if (!json.is_object()) {
            return Expected("an object", json);
        }
        for (int i = 0; i < type.componentCount; ++i) {
            auto it = json.find(type.componentNames[i]);
            if (it == json.end()) {
                continue;
            }
            const std::size_t mark = path.size();
            path += '.';
            path += type.componentNames[i];
            if (!ReadFloat(*it, *type.component(value, i))) {
                return false;
            }
            path.resize(mark);
        }
        return true;
    }

    // Reads the fields that are present and leaves the others as they were, so a caller wanting
    // defaults must pass a value that already holds them. Fields are read in the record's order,
    // not the text's, and stored names the record lacks are ignored.
    bool ReadRecord(const JsonValue& json, const RecordDesc& record, void* value) {
        if (!json.is_object()) {
            return Expected("an object", json);
        }
        for (const FieldDesc& field : record.fields) {
            auto it = json.find(field.name);
            if (it == json.end()) {
                continue;
            }
            const std::size_t mark = path.size();
            if (!path.empty()) {
                path += '.';
            }
            path += field.name;
            if (!ReadAny(*it, *field.type, field.In(value))) {
                return false;
            }
            path.resize(mark);
        }
        // Hooks run once all fields are in, and before the checks, so the checks judge the value
        // as the hooks leave it. Records nested in fields have already run their own hooks and
        // checks by now.
        for (const auto& hook : record.afterRead) {
            hook(value);
        }
        for (const auto& check : record.checks) {
            // The first reason given ends the read. path has been cut back to the record itself,
            // so the message names the record and not one of its fields. The value has been
            // changed by then.
            if (std::string reason = check(value); !reason.empty()) {
                return Fail(reason);
            }
        }
        return true;
    }

    // Takes the forms WriteAny writes: null, a "$path" object, a "$asset" object, or the asset's
    // fields in place. "$path" is looked for first and wins when both keys are there. The pointer
    // is set only when an asset was found or fully read, so a failure keeps the old one.
    bool ReadShared(const JsonValue& json, const TypeDesc& type, void* value) {
        if (json.is_null()) {
            type.setShared(value, nullptr);
            return true;
        }
        if (!json.is_object()) {
            return Expected("an object", json);
        }
        if (auto it = json.find("$path"); it != json.end()) {
            if (!it->is_string()) {
                return Expected("a resource path", *it);
            }
            const std::string& resourcePath = it->get_ref<const std::string&>();
            std::shared_ptr<void> asset = LoadAssetAtPath(type, resourcePath);
            if (!asset) {
                return Fail("the asset '" + resourcePath + "' cannot be loaded");
            }
            type.setShared(value, std::move(asset));
            return true;
        }
        if (auto it = json.find("$asset"); it != json.end()) {
            if (!it->is_number_integer()) {
                return Expected("an asset index", *it);
            }
            // Without a context there is nothing to look the index up in, so a stored index is
            // then an error, unlike a reference in ReadRef, which becomes null.
            std::shared_ptr<void> asset = context ? context->ResolveAsset(it->get<std::int64_t>(), type) : nullptr;
            if (!asset) {
                return Fail("the stored asset " + std::to_string(it->get<std::int64_t>()) +
                            " is missing or unreadable");
            }
            type.setShared(value, std::move(asset));
            return true;
        }
        // A new asset is made for each place that stores fields inline, so two fields that shared
        // one asset written this way come back with two.
        std::shared_ptr<void> asset = type.makeShared();
        if (!ReadRecord(json, *type.record(), asset.get())) {
            return false;
        }
        type.setShared(value, std::move(asset));
        return true;
    }

    bool ReadRef(const JsonValue& json, const TypeDesc& type, void* value) {
        if (json.is_null()) {
            type.setObject(value, nullptr);
            return true;
        }
        // For a value that is not an object, end() stands in for "not found", so one test covers a
        // wrong shape and a missing key.
        auto it = json.is_object() ? json.find("$ref") : json.end();
        if (it == json.end() || !it->is_number_integer()) {
            return Expected("an object reference", json);
        }
        // A reference that cannot be resolved, or any reference without a context, is not an
        // error: the field is set to null and the read goes on. Only a target that was found but
        // has the wrong type fails.
        Object* target = context ? context->ResolveRef(it->get<std::int64_t>()) : nullptr;
        if (target && !type.setObject(value, target)) {
            return Fail("the referenced object is not a " + type.name);
        }
        if (!target) {
            type.setObject(value, nullptr);
        }
        return true;
    }

    // The hub of the read: picks the reader for the kind. value must point at storage of exactly
    // the type described, because the casts below are not checked.
    bool ReadAny(const JsonValue& json, const TypeDesc& type, void* value) {
        switch (type.kind) {
        case FieldKind::Bool:
            if (!json.is_boolean()) {
                return Expected("true or false", json);
            }
            *static_cast<bool*>(value) = json.get<bool>();
            return true;
        case FieldKind::Int:
        case FieldKind::Enum:
            return ReadInt(json, type, value);
        case FieldKind::Float:
            return ReadFloat(json, *static_cast<float*>(value));
        case FieldKind::Double:
            return ReadNumber(json, *static_cast<double*>(value));
        case FieldKind::String:
            if (!json.is_string()) {
                return Expected("a string", json);
            }
            *static_cast<std::string*>(value) = json.get<std::string>();
            return true;
        case FieldKind::Vector2:
        case FieldKind::Vector3:
        case FieldKind::Vector4:
        case FieldKind::Quaternion:
        case FieldKind::Color:
            return ReadMath(json, type, value);
        case FieldKind::Record:
            return ReadRecord(json, *type.record(), value);
        case FieldKind::List: {
            if (!json.is_array()) {
                return Expected("an array", json);
            }
            const TypeDesc& element = *type.element();
            // Cleared before resizing so that no old element stays behind to supply members the
            // JSON leaves out. The size is set once, before any element is read, so the elements
            // are not moved while their addresses are in use.
            type.clear(value);
            type.resize(value, json.size());
            for (std::size_t i = 0; i < json.size(); ++i) {
                const std::size_t mark = path.size();
                path += '[' + std::to_string(i) + ']';
                if (!ReadAny(json[i], element, type.at(value, i))) {
                    return false;
                }
                path.resize(mark);
            }
            return true;
        }
        case FieldKind::Map: {
            if (!json.is_object()) {
                return Expected("an object", json);
            }
            const TypeDesc& element = *type.element();
            type.clear(value);
            for (auto it = json.begin(); it != json.end(); ++it) {
                const std::size_t mark = path.size();
                // The key joins the path before insert is tried, so a refused key is named in the
                // message, as in counts["abc"].
                path += "[\"" + it.key() + "\"]";
                void* slot = type.insert(value, it.key());
                if (!slot) {
                    return Fail("the key is not a valid integer key");
                }
                if (!ReadAny(it.value(), element, slot)) {
                    return false;
                }
                path.resize(mark);
            }
            return true;
        }
        case FieldKind::Optional:
            if (json.is_null()) {
                type.reset(value);
                return true;
            }
            // Unlike null, which empties it, any other value first gives the optional something to
            // hold and then reads into that. If the read fails, the optional stays filled.
            return ReadAny(json, *type.element(), type.emplace(value));
        case FieldKind::ObjectRef:
            return ReadRef(json, type, value);
        case FieldKind::Shared:
            return ReadShared(json, type, value);
        }
        // Reached only for a kind that has no case above.
        return Fail("unsupported field kind");
    }
};

} // namespace

// error is written only on failure and otherwise keeps what it held. context may be null:
// references then become null and stored asset indexes fail.
bool ReadValue(const JsonValue& json, const TypeDesc& type, void* value, SerialContext* context, std::string& error) {
    Reader reader{context, {}, {}};
    if (!reader.ReadAny(json, type, value)) {
        error = std::move(reader.error);
        return false;
    }
    return true;
}

bool ReadRecord(const JsonValue& json, const RecordDesc& record, void* value, SerialContext* context,
                std::string& error) {
    Reader reader{context, {}, {}};
    if (!reader.ReadRecord(json, record, value)) {
        error = std::move(reader.error);
        return false;
    }
    return true;
}

// Looks at the JSON alone and needs no value to read into. A bad x inside pos gives "pos.x:
// expected a finite number, found null".
bool CheckNumbers(const JsonValue& json, const RecordDesc& record, std::string& error) {
    NumberCheck check;
    if (check.Record(json, record)) {
        return true;
    }
    error = check.path + ": expected a finite number, found " + check.found;
    return false;
}

} // namespace serialio

namespace {

// Declared ahead because WriteAny and WriteRecord call each other.
void WriteRecord(JsonWriter& writer, const RecordDesc& record, const void* value, SerialContext* context);

// Writes exactly one JSON value for any kind, in the form Reader::ReadAny expects, so a change to
// a shape here needs the same change there. The caller must have placed the key if the value is an
// object's member.
void WriteAny(JsonWriter& writer, const TypeDesc& type, const void* value, SerialContext* context) {
    switch (type.kind) {
    case FieldKind::Bool:
        writer.Bool(*static_cast<const bool*>(value));
        return;
    case FieldKind::Int:
    case FieldKind::Enum:
        if (type.intSigned) {
            writer.Int(type.getSigned(value));
        } else {
            writer.UInt(type.getUnsigned(value));
        }
        return;
    case FieldKind::Float:
        writer.Float(*static_cast<const float*>(value));
        return;
    case FieldKind::Double:
        writer.Double(*static_cast<const double*>(value));
        return;
    case FieldKind::String:
        writer.String(*static_cast<const std::string*>(value));
        return;
    case FieldKind::Vector2:
    case FieldKind::Vector3:
    case FieldKind::Vector4:
    case FieldKind::Quaternion:
    case FieldKind::Color:
        writer.BeginObject();
        for (int i = 0; i < type.componentCount; ++i) {
            writer.Key(type.componentNames[i]);
            // component takes a mutable pointer, hence the cast; the value is only read.
            writer.Float(*type.component(const_cast<void*>(value), i));
        }
        writer.EndObject();
        return;
    case FieldKind::Record:
        WriteRecord(writer, *type.record(), value, context);
        return;
    case FieldKind::List: {
        const TypeDesc& element = *type.element();
        writer.BeginArray();
        const std::size_t count = type.size(value);
        for (std::size_t i = 0; i < count; ++i) {
            WriteAny(writer, element, type.at(const_cast<void*>(value), i), context);
        }
        writer.EndArray();
        return;
    }
    case FieldKind::Map: {
        const TypeDesc& element = *type.element();
        writer.BeginObject();
        type.forEach(value, [&](const std::string& key, const void* item) {
            writer.Key(key);
            WriteAny(writer, element, item, context);
        });
        writer.EndObject();
        return;
    }
    case FieldKind::Optional:
        if (type.has(value)) {
            // Relies on emplace returning the value already held, which has() has just confirmed;
            // were it to build a new one, the content would be lost before being written.
            WriteAny(writer, *type.element(), type.emplace(const_cast<void*>(value)), context);
        } else {
            writer.Null();
        }
        return;
    case FieldKind::ObjectRef: {
        const Object* target = type.getObject(value);
        // Id 0 stands for no reference: a null target, a missing context and an object the context
        // gives 0 all end up as null in the text. A context must therefore not use 0 as the id of
        // a real object.
        const std::int64_t id = target && context ? context->RefId(target) : 0;
        if (id == 0) {
            writer.Null();
        } else {
            writer.BeginObject();
            writer.Key("$ref");
            writer.Int(id);
            writer.EndObject();
        }
        return;
    }
    case FieldKind::Shared: {
        // Holding a shared pointer of its own keeps the asset alive until it has been written.
        std::shared_ptr<void> asset = type.getShared(value);
        if (!asset) {
            writer.Null();
            return;
        }
        SerialContext fallback;
        // Picks the shortest form that identifies the asset: its path, else an index of 0 or more,
        // else its fields in place. The fallback only stands in for this question; the inline
        // write below still gets the caller's context, null or not.
        const AssetWriteForm form = (context ? context : &fallback)->DescribeAsset(asset, type);
        if (!form.path.empty()) {
            writer.BeginObject();
            writer.Key("$path");
            writer.String(form.path);
            writer.EndObject();
        } else if (form.index >= 0) {
            writer.BeginObject();
            writer.Key("$asset");
            writer.Int(form.index);
            writer.EndObject();
        } else {
            WriteRecord(writer, *type.record(), asset.get(), context);
        }
        return;
    }
    }
}

// Writes every field in the record's order, whether or not it holds a default. Since the hooks may
// change the record despite the const pointer, it must not be an object that was defined const.
void WriteRecord(JsonWriter& writer, const RecordDesc& record, const void* value, SerialContext* context) {
    // Hooks refresh stored mirrors of live state, so they run on the record itself (see FieldList::BeforeWrite).
    for (const auto& hook : record.beforeWrite) {
        hook(const_cast<void*>(value));
    }
    writer.BeginObject();
    for (const FieldDesc& field : record.fields) {
        writer.Key(field.name);
        WriteAny(writer, *field.type, field.In(value), context);
    }
    writer.EndObject();
}

// Declared ahead because records copy their fields through CopyAny, which copies nested records
// through CopyRecordFields.
void CopyAny(const TypeDesc& type, const void* from, void* to);

// Gives much the same result as writing the record and reading it back, without the JSON: hooks
// refresh the source first, then the fields are copied, then hooks settle the target. The record's
// checks are not run. runAfterRead governs this record alone, as nested records run theirs in any
// case.
void CopyRecordFields(const RecordDesc& record, const void* from, void* to, bool runAfterRead) {
    for (const auto& hook : record.beforeWrite) {
        hook(const_cast<void*>(from));
    }
    for (const FieldDesc& field : record.fields) {
        CopyAny(*field.type, field.In(from), field.In(to));
    }
    if (runAfterRead) {
        for (const auto& hook : record.afterRead) {
            hook(to);
        }
    }
}

// Copies containers item by item so that the hooks of records inside them run; a plain assignment
// would skip those. from and to must be different values, because lists and maps clear the target
// before copying.
void CopyAny(const TypeDesc& type, const void* from, void* to) {
    switch (type.kind) {
    case FieldKind::Record:
        CopyRecordFields(*type.record(), from, to, true);
        return;
    case FieldKind::List: {
        const TypeDesc& element = *type.element();
        const std::size_t count = type.size(from);
        type.clear(to);
        type.resize(to, count);
        for (std::size_t i = 0; i < count; ++i) {
            CopyAny(element, type.at(const_cast<void*>(from), i), type.at(to, i));
        }
        return;
    }
    case FieldKind::Map: {
        const TypeDesc& element = *type.element();
        type.clear(to);
        type.forEach(from,
                     [&](const std::string& key, const void* item) { CopyAny(element, item, type.insert(to, key)); });
        return;
    }
    case FieldKind::Optional:
        if (type.has(from)) {
            CopyAny(*type.element(), type.emplace(const_cast<void*>(from)), type.emplace(to));
        } else {
            type.reset(to);
        }
        return;
    // All other kinds are assigned whole. For references and shared assets this means that the
    // object they point at is not walked, and no hooks of its record run.
    default:
        type.assign(to, from);
        return;
    }
}

void ForEachRefIn(const TypeDesc& type, void* value, const Serial::RefVisitor& visitor);

void ForEachRefInFields(const RecordDesc& record, void* value, const Serial::RefVisitor& visitor) {
    for (const FieldDesc& field : record.fields) {
        ForEachRefIn(*field.type, field.In(value), visitor);
    }
}

// Finds the object references held in a value and hands each one's type and address to the
// visitor, null references included, so that the visitor can replace them. It runs no hooks.
void ForEachRefIn(const TypeDesc& type, void* value, const Serial::RefVisitor& visitor) {
    switch (type.kind) {
    case FieldKind::Record:
        ForEachRefInFields(*type.record(), value, visitor);
        return;
    case FieldKind::List: {
        const TypeDesc& element = *type.element();
        // The count is taken once, so a visitor must not change the size of a list that is being
        // walked.
        const std::size_t count = type.size(value);
        for (std::size_t i = 0; i < count; ++i) {
            ForEachRefIn(element, type.at(value, i), visitor);
        }
        return;
    }
    case FieldKind::Map: {
        const TypeDesc& element = *type.element();
        type.forEach(value, [&](const std::string&, const void* item) {
            // forEach gives items as const, but the visitor may write to a reference. Only the
            // item is changed, not the key, so the map's order is not disturbed.
            ForEachRefIn(element, const_cast<void*>(item), visitor);
        });
        return;
    }
    case FieldKind::Optional:
        if (type.has(value)) {
            ForEachRefIn(*type.element(), type.emplace(value), visitor);
        }
        return;
    case FieldKind::ObjectRef:
        visitor(type, value);
        return;
    // Shared assets end here as well: references inside an asset's own fields are not visited.
    default:
        return;
    }
}

} // namespace

std::string Serial::Write(const TypeDesc& type, const void* value, JsonStyle style, SerialContext* context) {
    JsonWriter writer(style);
    WriteAny(writer, type, value, context);
    return writer.Take();
}

// Adds the value to a text already under way, for instance as a member of an object the caller has
// opened and will close.
void Serial::Write(JsonWriter& writer, const TypeDesc& type, const void* value, SerialContext* context) {
    WriteAny(writer, type, value, context);
}

// A text that does not parse leaves value untouched, but a failure while reading may leave it
// partly filled. Either failure is logged as a warning here, with the type's name, so callers get
// just the bool.
bool Serial::Read(std::string_view text, const TypeDesc& type, void* value, SerialContext* context) {
    // Records are named by their own description, other kinds by the type's name; this is used in
    // the log only.
    const std::string& typeName = type.kind == FieldKind::Record ? type.record()->name : type.name;
    JsonValue json;
    std::string error;
    if (!serialio::Parse(text, json, error)) {
        Log::Warning("[Serial] Cannot read ", typeName, ": ", error);
        return false;
    }
    if (!serialio::ReadValue(json, type, value, context, error)) {
        Log::Warning("[Serial] Cannot read ", typeName, ": ", error);
        return false;
    }
    return true;
}

void Serial::CopyValue(const TypeDesc& type, const void* from, void* to) {
    CopyAny(type, from, to);
}

void Serial::ForEachRef(const TypeDesc& type, void* value, const RefVisitor& visitor) {
    ForEachRefIn(type, value, visitor);
}

void Serial::WriteRecord(JsonWriter& writer, const RecordDesc& record, const void* value, SerialContext* context) {
    // The qualifier is needed: a bare WriteRecord would find this member first and call itself
    // without end.
    engine::WriteRecord(writer, record, value, context);
}

// With runAfterRead false the record's own hooks are held back, and the caller can run them later
// through RunAfterRead, once the rest of the target is ready.
void Serial::CopyRecord(const RecordDesc& record, const void* from, void* to, bool runAfterRead) {
    CopyRecordFields(record, from, to, runAfterRead);
}

// Runs the hooks of this record only, in their stored order. It does not go into nested records,
// whose hooks CopyRecord has already run, and it makes no checks.
void Serial::RunAfterRead(const RecordDesc& record, void* value) {
    for (const auto& hook : record.afterRead) {
        hook(value);
    }
}

void Serial::ForEachRefInRecord(const RecordDesc& record, void* value, const RefVisitor& visitor) {
    ForEachRefInFields(record, value, visitor);
}

// Visits the direct fields only, in the record's order; a nested record comes as one field. The
// address points into the value itself, so the visitor can change it, and no hooks run afterwards.
void Serial::VisitFields(const RecordDesc& record, void* value, const FieldVisitor& visitor) {
    for (const FieldDesc& field : record.fields) {
        visitor(field, field.In(value));
    }
}

} // namespace engine
