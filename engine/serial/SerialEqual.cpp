/*
 * Compares two values of one described type by recursion over the type description. SerialEqual
 * switches on the kind, and records, lists, maps and filled optionals call back into it for their
 * parts, so the walk ends at the first difference found. Nothing is kept between calls, yet the
 * comparison is not read-only: RecordEqual runs hooks on both sides. Both pointers must address
 * values of the given type, since the casts are unchecked.
 */
#include "engine/serial/SerialEqual.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Unlike ==, this makes a NaN equal to a NaN with the same bits, so a field holding one does not
// look changed on each check.
template <class F> bool SameBits(const void* a, const void* b) {
    return std::memcmp(a, b, sizeof(F)) == 0;
}

bool RecordEqual(const RecordDesc& record, const void* a, const void* b) {
    // The hooks finish on both sides before the first field is read; a nested record's own hooks
    // run later, when the walk reaches it.
    for (const auto& hook : record.beforeWrite) {
        hook(const_cast<void*>(a));
        hook(const_cast<void*>(b));
    }
    for (const FieldDesc& field : record.fields) {
        if (!SerialEqual(*field.type, field.In(a), field.In(b))) {
            return false;
        }
    }
    return true;
}

// Holds the items' addresses, not copies, so the map must stay unchanged while the list is in use.
std::vector<std::pair<std::string, const void*>> MapEntries(const TypeDesc& type, const void* value) {
    std::vector<std::pair<std::string, const void*>> entries;
    type.forEach(value, [&](const std::string& key, const void* item) { entries.emplace_back(key, item); });
    return entries;
}

} // namespace

bool SerialEqual(const TypeDesc& type, const void* a, const void* b) {
    switch (type.kind) {
    case FieldKind::Bool:
        return *static_cast<const bool*>(a) == *static_cast<const bool*>(b);
    case FieldKind::Int:
    case FieldKind::Enum:
        return type.intSigned ? type.getSigned(a) == type.getSigned(b) : type.getUnsigned(a) == type.getUnsigned(b);
    case FieldKind::Float:
        return SameBits<float>(a, b);
    case FieldKind::Double:
        return SameBits<double>(a, b);
    case FieldKind::String:
        return *static_cast<const std::string*>(a) == *static_cast<const std::string*>(b);
    case FieldKind::Vector2:
    case FieldKind::Vector3:
    case FieldKind::Vector4:
    case FieldKind::Quaternion:
    case FieldKind::Color:
        for (int i = 0; i < type.componentCount; ++i) {
            if (!SameBits<float>(type.component(const_cast<void*>(a), i), type.component(const_cast<void*>(b), i))) {
                return false;
            }
        }
        return true;
    case FieldKind::Record:
        return RecordEqual(*type.record(), a, b);
    case FieldKind::List: {
        const std::size_t count = type.size(a);
        // Equal counts are needed before the loop, which indexes both lists by the first one's
        // count.
        if (count != type.size(b)) {
            return false;
        }
        const TypeDesc& element = *type.element();
        for (std::size_t i = 0; i < count; ++i) {
            if (!SerialEqual(element, type.at(const_cast<void*>(a), i), type.at(const_cast<void*>(b), i))) {
                return false;
            }
        }
        return true;
    }
    case FieldKind::Map: {
        const auto left = MapEntries(type, a);
        const auto right = MapEntries(type, b);
        if (left.size() != right.size()) {
            return false;
        }
        const TypeDesc& element = *type.element();
        for (std::size_t i = 0; i < left.size(); ++i) {
            if (left[i].first != right[i].first || !SerialEqual(element, left[i].second, right[i].second)) {
                return false;
            }
        }
        return true;
    }
    case FieldKind::Optional:
        if (type.has(a) != type.has(b)) {
            return false;
        }
        // Past the check above both sides are empty or both are filled; two empty ones are equal.
        return !type.has(a) ||
               SerialEqual(*type.element(), type.emplace(const_cast<void*>(a)), type.emplace(const_cast<void*>(b)));
    case FieldKind::ObjectRef:
        return type.getObject(a) == type.getObject(b);
    case FieldKind::Shared:
        return type.getShared(a) == type.getShared(b);
    }
    return false;
}

} // namespace engine
