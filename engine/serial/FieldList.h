#pragma once
// One list of stored fields per serialisable type. Plain records and components alike declare it once, and
// JSON writing and reading, deep copy, template instantiation and the developer inspector all work from it.
//
// Declaring a type:
//
//     struct UserLevelData {
//         int levelID = -1;
//         float lastLeaderboardPercent = -1.0f;
//         std::vector<float> lastResults;
//         MissionTypes mission = MissionTypes::None; // enums are stored as integers
//
//         static engine::FieldList<UserLevelData> Fields() {
//             return engine::FieldList<UserLevelData>("UserLevelData")
//                 .Add("levelID", &UserLevelData::levelID)
//                 .Add("lastLeaderboardPercent", &UserLevelData::lastLeaderboardPercent)
//                 .Add("lastResults", &UserLevelData::lastResults)
//                 .Add("mission", &UserLevelData::mission);
//         }
//     };
//
// A derived type lists its base first with `.Base<Base>()` (base fields come first in the JSON, and the base's
// hooks run before its own). `.BeforeWrite(&T::OnBeforeSerialize)` and `.AfterRead(&T::OnAfterDeserialize)`
// name the hooks; `.Check(&T::Validate)` names a check that may reject what a read gave; `.ReadOnly()` marks the field
// added last as shown but not editable in the inspector.
//
// Types this header cannot see into (math types of other modules, library types) get a list by specialising
// `engine::ExternalFields<T>` with the same static `Fields()`.
//
// Value kinds: bool; signed and unsigned integers of 8 to 64 bits; float; double; std::string; enums (as
// integers); Vector2/3/4 and Quaternion ({x,y,z,w}), Color and Color32 ({r,g,b,a}), Rect, Bounds; records; std::vector
// of any value kind (not bool); std::map from std::string or an integer to any value kind; std::optional of any value
// kind; `Ref<T>` and raw pointers to scene objects (object references: written as {"$ref": id} inside templates, as
// null in plain records); std::shared_ptr<T> of a record (shared assets such as meshes: written by resource path when
// loaded from assets/, else stored with the template).

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Ref.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Object;
template <class T> class FieldList;

/// What a stored value is; decides its JSON form and its inspector widget.
enum class FieldKind : std::uint8_t {
    Bool,
    Int,
    Float,
    Double,
    String,
    Enum,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Record,
    List,
    Map,
    Optional,
    ObjectRef,
    Shared,
};

/// Name of a kind for log lines and the inspector ("int", "Vector3" ...).
const char* FieldKindName(FieldKind kind);

struct RecordDesc;

/// Run-time description of one storable C++ type; built once per type by `TypeOf<T>()`.
struct TypeDesc {
    FieldKind kind = FieldKind::Bool;
    /// Display name of the type ("int32", "float", "UserLevelData", "List<float>").
    std::string name;
    /// Copy-assigns a whole value of this type (used for scalars; containers are copied element by element).
    void (*assign)(void* dst, const void* src) = nullptr;

    // Int and Enum: the value's width in bytes and signedness; read and written through 64 bits.
    std::uint8_t intBytes = 0;
    bool intSigned = true;
    std::int64_t (*getSigned)(const void*) = nullptr;
    void (*setSigned)(void*, std::int64_t) = nullptr;
    std::uint64_t (*getUnsigned)(const void*) = nullptr;
    void (*setUnsigned)(void*, std::uint64_t) = nullptr;

    // Vector2/3/4, Quaternion, Color: float components in JSON key order.
    int componentCount = 0;
    const char* const* componentNames = nullptr;
    float* (*component)(void*, int index) = nullptr;

    // Record (also the target of Shared).
    const RecordDesc* (*record)() = nullptr;

    // List, Map, Optional, Shared: the element (or mapped) type, fetched lazily so types may nest themselves.
    const TypeDesc* (*element)() = nullptr;

    // List.
    std::size_t (*size)(const void*) = nullptr;
    void (*clear)(void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;
    void* (*at)(void*, std::size_t) = nullptr;

    // Map: keys are text or integers; integer keys are written as decimal text.
    void (*forEach)(const void*, const std::function<void(const std::string& key, const void* value)>&) = nullptr;
    /// Inserts a default value under the key and returns it; null when the key text is not a valid key.
    void* (*insert)(void*, const std::string& key) = nullptr;

    // Optional.
    bool (*has)(const void*) = nullptr;
    void* (*emplace)(void*) = nullptr;
    void (*reset)(void*) = nullptr;

    // ObjectRef.
    Object* (*getObject)(const void*) = nullptr;
    /// Stores the object; false (and stores nothing) when it is not of the referenced type.
    bool (*setObject)(void*, Object*) = nullptr;

    // Shared: the pointee's dynamic type key and untyped access to the pointer.
    std::type_index sharedType = typeid(void);
    std::shared_ptr<void> (*getShared)(const void*) = nullptr;
    void (*setShared)(void*, std::shared_ptr<void>) = nullptr;
    std::shared_ptr<void> (*makeShared)() = nullptr;
};

/// One stored field of a record: its key, its type and how to reach it inside an owner.
struct FieldDesc {
    std::string name;
    const TypeDesc* type = nullptr;
    /// Address of the field inside an owner of the record's type.
    std::function<void*(void*)> access;
    bool editable = true;

    FieldKind Kind() const { return type->kind; }
    /// Address of the field inside the owner.
    void* In(void* owner) const { return access(owner); }
    const void* In(const void* owner) const { return access(const_cast<void*>(owner)); }
};

/// The field list of one record type in untyped form, with its hooks.
struct RecordDesc {
    std::string name;
    std::vector<FieldDesc> fields;
    /// Run in order before the record's fields are written or copied from it (base hooks first).
    std::vector<std::function<void(void*)>> beforeWrite;
    /// Run in order after the record's fields were read or copied into it (base hooks first).
    std::vector<std::function<void(void*)>> afterRead;
    /// Run after the after-read hooks of a read (not of a copy): an empty text accepts what was read, any other
    /// text is the reason the read fails.
    std::vector<std::function<std::string(void*)>> checks;

    /// The field with this key, or null.
    const FieldDesc* Find(std::string_view key) const;
};

/// Specialise with `static FieldList<T> Fields()` to describe a type whose declaration cannot be changed.
template <class T> struct ExternalFields;

/// A type with its own field list.
template <class T>
concept HasOwnFields = requires {
    { T::Fields() } -> std::same_as<FieldList<T>>;
};
/// A type described from outside through ExternalFields.
template <class T>
concept HasExternalFields = requires {
    { ExternalFields<T>::Fields() } -> std::same_as<FieldList<T>>;
};
/// A record: a type whose stored fields are listed.
template <class T>
concept SerialRecord = HasOwnFields<T> || HasExternalFields<T>;

namespace serialdetail {
std::string DemangledName(const std::type_info& type);
/// The first component of a game object that the test accepts, or null (the object is not a game object, or
/// has none): references to a component type stored as their object (a Transform) resolve through it.
Object* FirstComponentOf(Object* object, bool (*accepts)(Object*));

template <class T> T* CastRefTarget(Object* object) {
    if (!object) {
        return nullptr;
    }
    if (T* direct = dynamic_cast<T*>(object)) {
        return direct;
    }
    return static_cast<T*>(
        FirstComponentOf(object, [](Object* candidate) { return dynamic_cast<T*>(candidate) != nullptr; }));
}
} // namespace serialdetail

/// Describes object-reference types: Ref<T> and raw pointers to scene objects.
template <class T> struct RefTraits { static constexpr bool IS_REF = false; };
template <class T> struct RefTraits<Ref<T>> {
    static constexpr bool IS_REF = true;
    static std::string Name() { return "Ref<" + serialdetail::DemangledName(typeid(T)) + ">"; }
    static Object* Get(const void* p) { return static_cast<const Ref<T>*>(p)->Get(); }
    static bool Set(void* p, Object* object) {
        T* target = serialdetail::CastRefTarget<T>(object);
        if (object && !target) {
            return false;
        }
        *static_cast<Ref<T>*>(p) = Ref<T>(target);
        return true;
    }
};
template <class T>
requires std::is_base_of_v<Object, T>
struct RefTraits<T*> {
    static constexpr bool IS_REF = true;
    static std::string Name() { return serialdetail::DemangledName(typeid(T)) + "*"; }
    static Object* Get(const void* p) { return *static_cast<T* const*>(p); }
    static bool Set(void* p, Object* object) {
        T* target = serialdetail::CastRefTarget<T>(object);
        if (object && !target) {
            return false;
        }
        *static_cast<T**>(p) = target;
        return true;
    }
};

template <class T> const TypeDesc& TypeOf();
template <SerialRecord T> const RecordDesc& RecordOf();

/// Fluent builder of a record's field list; see the example at the top of this file.
template <class T> class FieldList {
public:
    /// Starts a list; the name is the record's type name in log lines and templates (default: the C++ name).
    explicit FieldList(std::string typeName = {}) {
        desc.name = typeName.empty() ? serialdetail::DemangledName(typeid(T)) : std::move(typeName);
    }

    /// Adds a stored member under the key; keys are written in the order they are added.
    template <class M> FieldList&& Add(std::string key, M T::*member) && {
        AddField(std::move(key), member);
        return std::move(*this);
    }
    template <class M> FieldList& Add(std::string key, M T::*member) & {
        AddField(std::move(key), member);
        return *this;
    }

    /// Puts the fields and hooks of a base record first.
    template <SerialRecord B> FieldList&& Base() && {
        static_assert(std::is_base_of_v<B, T>, "Base<B>() needs B to be a base class of the record");
        const RecordDesc& base = RecordOf<B>();
        for (const FieldDesc& field : base.fields) {
            FieldDesc copy = field;
            copy.access = [inner = field.access](void* owner) -> void* {
                return inner(static_cast<B*>(static_cast<T*>(owner)));
            };
            desc.fields.push_back(std::move(copy));
        }
        for (const auto& hook : base.beforeWrite) {
            desc.beforeWrite.push_back([hook](void* owner) { hook(static_cast<B*>(static_cast<T*>(owner))); });
        }
        for (const auto& hook : base.afterRead) {
            desc.afterRead.push_back([hook](void* owner) { hook(static_cast<B*>(static_cast<T*>(owner))); });
        }
        for (const auto& check : base.checks) {
            desc.checks.push_back([check](void* owner) { return check(static_cast<B*>(static_cast<T*>(owner))); });
        }
        return std::move(*this);
    }

    /// Names the hook run before the record is written (or copied from): it may refresh stored mirrors of live
    /// state, so it gets a mutable record even when the writer was given a const one.
    FieldList&& BeforeWrite(void (T::*hook)()) && {
        desc.beforeWrite.push_back([hook](void* owner) { (static_cast<T*>(owner)->*hook)(); });
        return std::move(*this);
    }
    /// Names the hook run after the record was read (or copied into), to rebuild what is not stored.
    FieldList&& AfterRead(void (T::*hook)()) && {
        desc.afterRead.push_back([hook](void* owner) { (static_cast<T*>(owner)->*hook)(); });
        return std::move(*this);
    }
    /// Names a check run after the after-read hooks of a read: it returns an empty text when what was read is
    /// sound, else the reason, and the read then fails with that reason (out-of-range indices, unknown names).
    FieldList&& Check(std::string (T::*check)()) && {
        desc.checks.push_back([check](void* owner) { return (static_cast<T*>(owner)->*check)(); });
        return std::move(*this);
    }
    /// Marks the field added last as shown but not editable in the inspector.
    FieldList&& ReadOnly() && {
        if (desc.fields.empty()) {
            throw std::logic_error("FieldList::ReadOnly() needs a field before it");
        }
        desc.fields.back().editable = false;
        return std::move(*this);
    }

    /// The untyped description.
    const RecordDesc& Desc() const& { return desc; }
    RecordDesc TakeDesc() && { return std::move(desc); }

private:
    template <class M> void AddField(std::string key, M T::*member) {
        for (const FieldDesc& existing : desc.fields) {
            if (existing.name == key) {
                throw std::logic_error("FieldList: key '" + key + "' listed twice in " + desc.name);
            }
        }
        FieldDesc field;
        field.name = std::move(key);
        field.type = &TypeOf<M>();
        field.access = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
        desc.fields.push_back(std::move(field));
    }

    RecordDesc desc;
};

/// The field list of a record type, built once.
template <SerialRecord T> const RecordDesc& RecordOf() {
    static const RecordDesc desc = [] {
        if constexpr (HasOwnFields<T>) {
            return T::Fields().TakeDesc();
        } else {
            return ExternalFields<T>::Fields().TakeDesc();
        }
    }();
    return desc;
}

namespace serialdetail {

template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type { using Element = E; };
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {
    using Key = K;
    using Mapped = V;
};
template <class T> struct IsOptional : std::false_type {};
template <class E> struct IsOptional<std::optional<E>> : std::true_type { using Element = E; };
template <class T> struct IsShared : std::false_type {};
template <class E> struct IsShared<std::shared_ptr<E>> : std::true_type { using Element = E; };

template <class T> struct MathTraits { static constexpr bool IS_MATH = false; };
inline constexpr const char* XY[] = {"x", "y"};
inline constexpr const char* XYZ[] = {"x", "y", "z"};
inline constexpr const char* XYZW[] = {"x", "y", "z", "w"};
inline constexpr const char* RGBA[] = {"r", "g", "b", "a"};
template <> struct MathTraits<Vector2> {
    static constexpr bool IS_MATH = true;
    static constexpr FieldKind KIND = FieldKind::Vector2;
    static float* At(Vector2& v, int i) { return i == 0 ? &v.x : &v.y; }
    static constexpr const char* const* NAMES = XY;
    static constexpr int COUNT = 2;
};
template <> struct MathTraits<Vector3> {
    static constexpr bool IS_MATH = true;
    static constexpr FieldKind KIND = FieldKind::Vector3;
    static float* At(Vector3& v, int i) { return i == 0 ? &v.x : i == 1 ? &v.y : &v.z; }
    static constexpr const char* const* NAMES = XYZ;
    static constexpr int COUNT = 3;
};
template <> struct MathTraits<Vector4> {
    static constexpr bool IS_MATH = true;
    static constexpr FieldKind KIND = FieldKind::Vector4;
    static float* At(Vector4& v, int i) { return i == 0 ? &v.x : i == 1 ? &v.y : i == 2 ? &v.z : &v.w; }
    static constexpr const char* const* NAMES = XYZW;
    static constexpr int COUNT = 4;
};
template <> struct MathTraits<Quaternion> {
    static constexpr bool IS_MATH = true;
    static constexpr FieldKind KIND = FieldKind::Quaternion;
    static float* At(Quaternion& v, int i) { return i == 0 ? &v.x : i == 1 ? &v.y : i == 2 ? &v.z : &v.w; }
    static constexpr const char* const* NAMES = XYZW;
    static constexpr int COUNT = 4;
};
template <> struct MathTraits<Color> {
    static constexpr bool IS_MATH = true;
    static constexpr FieldKind KIND = FieldKind::Color;
    static float* At(Color& v, int i) { return i == 0 ? &v.r : i == 1 ? &v.g : i == 2 ? &v.b : &v.a; }
    static constexpr const char* const* NAMES = RGBA;
    static constexpr int COUNT = 4;
};

template <class T> void Assign(void* dst, const void* src) {
    *static_cast<T*>(dst) = *static_cast<const T*>(src);
}

template <class K> bool ParseKey(const std::string& text, K& out);
template <> inline bool ParseKey<std::string>(const std::string& text, std::string& out) {
    out = text;
    return true;
}
bool ParseSignedKey(const std::string& text, std::int64_t& out);
template <std::integral K> bool ParseKey(const std::string& text, K& out) {
    std::int64_t value = 0;
    if (!ParseSignedKey(text, value) || value < std::int64_t(std::numeric_limits<K>::min()) ||
        (value > 0 && std::uint64_t(value) > std::uint64_t(std::numeric_limits<K>::max()))) {
        return false;
    }
    out = static_cast<K>(value);
    return true;
}
template <class K> std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else {
        return std::to_string(key);
    }
}

template <class T> TypeDesc MakeTypeDesc() {
    using U = std::remove_cv_t<T>;
    TypeDesc d;
    if constexpr (std::is_same_v<U, bool>) {
        d.kind = FieldKind::Bool;
        d.name = "bool";
        d.assign = &Assign<U>;
    } else if constexpr (std::is_integral_v<U> || std::is_enum_v<U>) {
        using I = typename std::conditional_t<std::is_enum_v<U>, std::underlying_type<U>, std::type_identity<U>>::type;
        static_assert(!std::is_same_v<I, char> && !std::is_same_v<I, wchar_t>,
                      "store text as std::string, not as characters");
        d.kind = std::is_enum_v<U> ? FieldKind::Enum : FieldKind::Int;
        d.name = std::is_enum_v<U> ? DemangledName(typeid(U))
                                   : (std::is_signed_v<I> ? "int" : "uint") + std::to_string(8 * sizeof(I));
        d.assign = &Assign<U>;
        d.intBytes = sizeof(I);
        d.intSigned = std::is_signed_v<I>;
        d.getSigned = [](const void* p) { return static_cast<std::int64_t>(*static_cast<const U*>(p)); };
        d.setSigned = [](void* p, std::int64_t v) { *static_cast<U*>(p) = static_cast<U>(static_cast<I>(v)); };
        d.getUnsigned = [](const void* p) { return static_cast<std::uint64_t>(*static_cast<const U*>(p)); };
        d.setUnsigned = [](void* p, std::uint64_t v) { *static_cast<U*>(p) = static_cast<U>(static_cast<I>(v)); };
    } else if constexpr (std::is_same_v<U, float>) {
        d.kind = FieldKind::Float;
        d.name = "float";
        d.assign = &Assign<U>;
    } else if constexpr (std::is_same_v<U, double>) {
        d.kind = FieldKind::Double;
        d.name = "double";
        d.assign = &Assign<U>;
    } else if constexpr (std::is_same_v<U, std::string>) {
        d.kind = FieldKind::String;
        d.name = "string";
        d.assign = &Assign<U>;
    } else if constexpr (MathTraits<U>::IS_MATH) {
        d.kind = MathTraits<U>::KIND;
        d.name = FieldKindName(d.kind);
        d.assign = &Assign<U>;
        d.componentCount = MathTraits<U>::COUNT;
        d.componentNames = MathTraits<U>::NAMES;
        d.component = [](void* p, int i) { return MathTraits<U>::At(*static_cast<U*>(p), i); };
    } else if constexpr (SerialRecord<U>) {
        d.kind = FieldKind::Record;
        d.name = DemangledName(typeid(U));
        d.record = [] { return &RecordOf<U>(); };
    } else if constexpr (IsVector<U>::value) {
        using E = typename IsVector<U>::Element;
        static_assert(!std::is_same_v<E, bool>, "std::vector<bool> cannot be stored; use std::vector<std::uint8_t>");
        d.kind = FieldKind::List;
        d.name = "List";
        d.element = [] { return &TypeOf<E>(); };
        d.size = [](const void* p) { return static_cast<const U*>(p)->size(); };
        d.clear = [](void* p) { static_cast<U*>(p)->clear(); };
        d.resize = [](void* p, std::size_t n) { static_cast<U*>(p)->resize(n); };
        d.at = [](void* p, std::size_t i) -> void* { return &(*static_cast<U*>(p))[i]; };
    } else if constexpr (IsMap<U>::value) {
        using K = typename IsMap<U>::Key;
        using V = typename IsMap<U>::Mapped;
        static_assert(std::is_same_v<K, std::string> || std::is_integral_v<K>, "map keys must be text or integers");
        d.kind = FieldKind::Map;
        d.name = "Map";
        d.element = [] { return &TypeOf<V>(); };
        d.size = [](const void* p) { return static_cast<const U*>(p)->size(); };
        d.clear = [](void* p) { static_cast<U*>(p)->clear(); };
        d.forEach = [](const void* p, const std::function<void(const std::string&, const void*)>& fn) {
            for (const auto& [key, value] : *static_cast<const U*>(p)) {
                fn(KeyText(key), &value);
            }
        };
        d.insert = [](void* p, const std::string& keyText) -> void* {
            K key{};
            if (!ParseKey(keyText, key)) {
                return nullptr;
            }
            auto& map = *static_cast<U*>(p);
            auto [it, inserted] = map.insert_or_assign(std::move(key), V{});
            return &it->second;
        };
    } else if constexpr (IsOptional<U>::value) {
        using E = typename IsOptional<U>::Element;
        d.kind = FieldKind::Optional;
        d.name = "Optional";
        d.element = [] { return &TypeOf<E>(); };
        d.has = [](const void* p) { return static_cast<const U*>(p)->has_value(); };
        d.emplace = [](void* p) -> void* {
            auto& o = *static_cast<U*>(p);
            if (!o) {
                o.emplace();
            }
            return &*o;
        };
        d.reset = [](void* p) { static_cast<U*>(p)->reset(); };
    } else if constexpr (IsShared<U>::value) {
        using E = typename IsShared<U>::Element;
        static_assert(SerialRecord<E>, "shared pointers can be stored only to records (types with a field list)");
        d.kind = FieldKind::Shared;
        d.name = "Shared";
        d.assign = &Assign<U>;
        d.record = [] { return &RecordOf<E>(); };
        d.element = [] { return &TypeOf<E>(); };
        d.sharedType = typeid(E);
        d.getShared = [](const void* p) { return std::static_pointer_cast<void>(*static_cast<const U*>(p)); };
        d.setShared = [](void* p, std::shared_ptr<void> v) { *static_cast<U*>(p) = std::static_pointer_cast<E>(v); };
        d.makeShared = [] { return std::static_pointer_cast<void>(std::make_shared<E>()); };
    } else if constexpr (RefTraits<U>::IS_REF) {
        d.kind = FieldKind::ObjectRef;
        d.name = RefTraits<U>::Name();
        d.assign = &Assign<U>;
        d.getObject = &RefTraits<U>::Get;
        d.setObject = &RefTraits<U>::Set;
    } else {
        static_assert(sizeof(U) == 0, "this type cannot be stored: give it a static Fields() list");
    }
    if (d.kind == FieldKind::List || d.kind == FieldKind::Map || d.kind == FieldKind::Optional) {
        d.name += "<" + d.element()->name + ">";
    }
    return d;
}

} // namespace serialdetail

/// 8-bit colours as {r,g,b,a} integers.
template <> struct ExternalFields<Color32> {
    static FieldList<Color32> Fields() {
        return FieldList<Color32>("Color32")
            .Add("r", &Color32::r)
            .Add("g", &Color32::g)
            .Add("b", &Color32::b)
            .Add("a", &Color32::a);
    }
};
/// Rectangles as {x,y,width,height}.
template <> struct ExternalFields<Rect> {
    static FieldList<Rect> Fields() {
        return FieldList<Rect>("Rect")
            .Add("x", &Rect::x)
            .Add("y", &Rect::y)
            .Add("width", &Rect::width)
            .Add("height", &Rect::height);
    }
};
/// Boxes as {center,extents}.
template <> struct ExternalFields<Bounds> {
    static FieldList<Bounds> Fields() {
        return FieldList<Bounds>("Bounds").Add("center", &Bounds::center).Add("extents", &Bounds::extents);
    }
};

/// The description of a storable type, built once.
template <class T> const TypeDesc& TypeOf() {
    static const TypeDesc desc = serialdetail::MakeTypeDesc<T>();
    return desc;
}

} // namespace engine
