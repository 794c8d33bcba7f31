#pragma once
// Ref<T>: a weak handle to an Object that reads null once the object is destroyed. Hold objects you do not own
// through it and check it before use.

#include "engine/scene/Object.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

/// Weak handle to an Object of type T; compares equal to nullptr once the object is destroyed.
template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Refers to the object (or to nothing for null).
    Ref(T* object) : ptr(object) {
        if (object) {
            link = static_cast<const Object*>(object)->Link();
        }
    }
    /// Converts from a handle to a derived type.
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    /// The object, or null when empty or destroyed.
    T* Get() const { return link && link->alive ? ptr : nullptr; }
    /// The object; throws std::logic_error when empty or destroyed.
    T* operator->() const { return Checked(); }
    /// The object; throws std::logic_error when empty or destroyed.
    T& operator*() const { return *Checked(); }
    /// True while the object exists.
    explicit operator bool() const { return Get() != nullptr; }
    /// Forgets the object.
    void Reset() {
        ptr = nullptr;
        link.reset();
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    template <typename U> bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* Checked() const {
        T* p = Get();
        if (!p) {
            throw std::logic_error("[Ref] access to an empty or destroyed object");
        }
        return p;
    }

    T* ptr = nullptr;
    std::shared_ptr<detail::ObjectLink> link;
};

} // namespace engine
