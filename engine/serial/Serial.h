#pragma once
// The stored-record facade: JSON text from a type's field list and back, deep copy, and the inspector's visit.
//
//     UserLevelData data;
//     std::string text = engine::Serial::ToJson(data);                 // compact, keys in declared order
//     std::string pretty = engine::Serial::ToJson(data, engine::JsonStyle::Indented);
//     if (!engine::Serial::FromJson(text, data)) { ... }               // reads over the current values
//
// Reading over a value: keys absent from the text keep the value's fields, unknown keys are ignored, lists and
// maps present in the text replace the value's, and `null` clears an optional, a reference or a shared asset.
// A key of the wrong type, a number out of the field's range or text that does not parse makes the read fail
// with one log line naming the field path ("serializedLevelData[2].stars"). A copyable value is left exactly as
// it was when a read fails; a non-copyable one (a component) may have taken the fields read before the fault.
// Before-write hooks run on the value being written or copied from, after-read hooks on the value read or
// copied into, inner records before the records holding them for reading.

#include "engine/serial/FieldList.h"
#include "engine/serial/JsonWriter.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SerialContext;

/// Static entry points of the field-list serializer.
class Serial {
public:
    /// Receives one top-level field of a record and the address of its value inside the record.
    using FieldVisitor = std::function<void(const FieldDesc& field, void* value)>;
    /// Receives one object reference inside a value: its type and the address of the reference.
    using RefVisitor = std::function<void(const TypeDesc& type, void* ref)>;

    /// The value's JSON text.
    template <class T> static std::string ToJson(const T& value, JsonStyle style = JsonStyle::Compact) {
        return Write(TypeOf<T>(), &value, style);
    }

    /// Reads the text over the value; false (with one log line) when it does not fit the value's fields.
    template <class T> [[nodiscard]] static bool FromJson(std::string_view text, T& value) {
        if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
            T scratch = value;
            if (!Read(text, TypeOf<T>(), &scratch)) {
                return false;
            }
            value = std::move(scratch);
            return true;
        } else {
            return Read(text, TypeOf<T>(), &value);
        }
    }

    /// A value read from the text over a default-constructed one; none when the text does not fit.
    template <class T> static std::optional<T> Parse(std::string_view text) {
        std::optional<T> value{std::in_place};
        if (!Read(text, TypeOf<T>(), &*value)) {
            return std::nullopt;
        }
        return value;
    }

    /// Copies every listed field (deeply: lists, maps and nested records element by element) from one record
    /// into another, with the hooks run as for a write and a read; shared assets and references are shared.
    template <class T> static void Copy(const T& from, T& to) { CopyValue(TypeOf<T>(), &from, &to); }

    /// Calls the visitor for each top-level field of the record in declared order.
    template <SerialRecord T> static void VisitFields(T& record, const FieldVisitor& visitor) {
        VisitFields(RecordOf<T>(), &record, visitor);
    }

    // Untyped forms, for code that holds a type description (templates, the inspector).

    /// The JSON text of a value of the described type.
    static std::string Write(const TypeDesc& type, const void* value, JsonStyle style,
                             SerialContext* context = nullptr);
    /// Writes a value into an open writer.
    static void Write(JsonWriter& writer, const TypeDesc& type, const void* value, SerialContext* context = nullptr);
    /// Reads text over a value of the described type; false with one log line on any fault.
    [[nodiscard]] static bool Read(std::string_view text, const TypeDesc& type, void* value,
                                   SerialContext* context = nullptr);
    /// Deep copy of a value of the described type.
    static void CopyValue(const TypeDesc& type, const void* from, void* to);
    /// Calls the visitor for every object reference inside the value (not inside shared assets).
    static void ForEachRef(const TypeDesc& type, void* value, const RefVisitor& visitor);
    /// Calls the visitor for each top-level field of a record.
    static void VisitFields(const RecordDesc& record, void* value, const FieldVisitor& visitor);
    /// Writes a record (a component's fields) into an open writer.
    static void WriteRecord(JsonWriter& writer, const RecordDesc& record, const void* value,
                            SerialContext* context = nullptr);
    /// Deep copy of a record; the record's own after-read hooks run only when asked (callers that fix
    /// references after the copy run them afterwards with RunAfterRead).
    static void CopyRecord(const RecordDesc& record, const void* from, void* to, bool runAfterRead = true);
    /// Runs the record's own after-read hooks.
    static void RunAfterRead(const RecordDesc& record, void* value);
    /// Calls the visitor for every object reference inside a record.
    static void ForEachRefInRecord(const RecordDesc& record, void* value, const RefVisitor& visitor);
};

} // namespace engine
