#pragma once
// Whether two values of a storable type would be written as the same stored text, found by walking their field
// lists side by side instead of writing either: a per-frame "has the record changed?" check costs a pass over
// the fields, not a JSON text of the whole record.
//
// Before-write hooks run on both values first, as a write would run them (they refresh stored mirrors of live
// state). Floats compare by their bits (what the writer's shortest form tells apart: 0 and -0 differ), maps by
// their keys and values in order, references and shared assets by identity.

#include "engine/serial/FieldList.h"

namespace engine {

/// True when both values of the described type hold the same stored fields.
bool SerialEqual(const TypeDesc& type, const void* a, const void* b);

template <class T> bool SerialEqual(const T& a, const T& b) {
    return SerialEqual(TypeOf<T>(), &a, &b);
}

} // namespace engine
