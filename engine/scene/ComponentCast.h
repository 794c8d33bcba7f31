#pragma once
// ComponentCast<T>: the cast behind GameObject::GetComponent<T> and its relatives, without a dynamic_cast per
// component looked at. Every component carries the dense index of its dynamic type, given when it joins an object;
// for each type T asked for, a table remembers per dynamic type whether it is a T, filled by one dynamic_cast the
// first time that pair meets. A failed dynamic_cast walks the class hierarchy and ends in type-name compares, so a
// look-up over an object of a dozen components cost microseconds; now a miss is one byte read.
// The answer of a dynamic_cast depends only on the dynamic type, which is fixed once a component is added (the
// scene adds only fully constructed components), so the table is exact. Main thread only, like the scene.

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

namespace detail {

/// The dense index of a component's dynamic type, handed out the first time the type is seen.
int ComponentTypeIndex(const std::type_info& dynamicType);

/// Per type asked for: for each dynamic type index, -1 not known yet, 0 not a T, 1 a T.
template <typename T> std::vector<signed char>& IsATable() {
    static std::vector<signed char> table;
    return table;
}

/// True when a Component* can be turned into a T* by static_cast (T derives from Component, not virtually).
template <typename T>
concept StaticFromComponent = requires(Component* c) {
    static_cast<T*>(c);
};

} // namespace detail

/// The component as a T, or null; the same answer as dynamic_cast<T*>(component).
template <typename T> T* ComponentCast(Component* component, int typeIndex) {
    if (component == nullptr) {
        return nullptr;
    }
    if (typeIndex < 0) {
        return dynamic_cast<T*>(component);
    }
    std::vector<signed char>& table = detail::IsATable<T>();
    if (static_cast<std::size_t>(typeIndex) >= table.size()) {
        table.resize(static_cast<std::size_t>(typeIndex) + 1, -1);
    }
    signed char& known = table[static_cast<std::size_t>(typeIndex)];
    if (known == 0) {
        return nullptr;
    }
    if (known > 0) {
        if constexpr (detail::StaticFromComponent<T>) {
            return static_cast<T*>(component);
        } else {
            return dynamic_cast<T*>(component); // an interface beside Component: a cross-cast, known to succeed
        }
    }
    T* result = dynamic_cast<T*>(component);
    known = result != nullptr ? 1 : 0;
    return result;
}

} // namespace engine
