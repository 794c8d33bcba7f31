/*
 * Supplies the non-template helpers behind the field lists: key lookup, type names, map key
 * parsing and component search. The header's templates call them while building type descriptions
 * or when a stored key or reference is resolved.
 */
#include "engine/serial/FieldList.h"

#include "engine/scene/GameObject.h"

#include <charconv>
#include <cxxabi.h>

namespace engine {

const char* FieldKindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::Bool:
        return "bool";
    case FieldKind::Int:
        return "int";
    case FieldKind::Float:
        return "float";
    case FieldKind::Double:
        return "double";
    case FieldKind::String:
        return "string";
    case FieldKind::Enum:
        return "enum";
    case FieldKind::Vector2:
        return "Vector2";
    case FieldKind::Vector3:
        return "Vector3";
    case FieldKind::Vector4:
        return "Vector4";
    case FieldKind::Quaternion:
        return "Quaternion";
    case FieldKind::Color:
        return "Color";
    case FieldKind::Record:
        return "record";
    case FieldKind::List:
        return "list";
    case FieldKind::Map:
        return "map";
    case FieldKind::Optional:
        return "optional";
    case FieldKind::ObjectRef:
        return "object reference";
    case FieldKind::Shared:
        return "shared asset";
    }
    // Reached only by a value outside the enumerators; having no default label lets compilers warn
    // about an unhandled kind.
    return "unknown";
}

const FieldDesc* RecordDesc::Find(std::string_view key) const {
    for (const FieldDesc& field : fields) {
        if (field.name == key) {
            return &field;
        }
    }
    return nullptr;
}

namespace serialdetail {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : type.name();
    // __cxa_demangle allocates its result with malloc, so it is freed once copied; free accepts
    // the null left by a failure.
    std::free(raw);
    // Namespaces are dropped: stored names are the plain class names ("UserLevelData", not "Vexa::UserLevelData").
    int angle = 0;
    // Only a "::" outside angle brackets moves the start, so "A::List<B::C>" becomes "List<B::C>"
    // and template arguments keep their namespaces.
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            ++angle;
        } else if (name[i] == '>') {
            --angle;
        } else if (angle == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            start = i + 2;
        }
    }
    return name.substr(start);
}

bool ParseSignedKey(const std::string& text, std::int64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be consumed: "12" gives 12, while "12x", "+5" and values beyond 64 bits
    // are refused.
    return ec == std::errc() && ptr == end && !text.empty();
}

Object* FirstComponentOf(Object* object, bool (*accepts)(Object*)) {
    auto* gameObject = dynamic_cast<GameObject*>(object);
    if (!gameObject) {
        return nullptr;
    }
    for (int i = 0; i < gameObject->ComponentCount(); ++i) {
        Component* component = gameObject->GetComponentAt(i);
        // CastRefTarget static_casts the result to the type its test accepted, so only a component
        // that passed may be returned. With several matches the lowest index wins.
        if (accepts(component)) {
            return component;
        }
    }
    return nullptr;
}

} // namespace serialdetail
} // namespace engine
