#pragma once
// Multicast events: handlers are added and removed by identity (an object with a member function, a free
// function, or the token returned for a lambda). Invoke is safe against handlers that add or remove handlers
// while it runs: a handler removed during an Invoke is not called afterwards in that Invoke, a handler added
// during an Invoke is first called by the next Invoke.
//
//     Event<int> onScore;
//     onScore += MakeDelegate(this, &Hud::OnScore);   // member: removed with -= and the same pair
//     EventToken t = onScore.Add([](int s) { ... });  // lambda: removed by its token
//     onScore.Invoke(10);

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Identifies a handler added as a lambda or other callable; 0 is no handler.
struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

/// A callable with an identity: an object plus a member function, or a free function.
template <typename... Args> class Delegate {
public:
    /// Binds a member function of an object; two delegates are equal when object and member are the same.
    template <typename T> Delegate(T* object, void (T::*method)(Args...)) : object(object) {
        static_assert(sizeof(method) <= sizeof(methodBytes), "member function pointer too large");
        std::memcpy(methodBytes, &method, sizeof(method));
        invoker = [](const Delegate& self, Args... args) {
            void (T::*m)(Args...);
            std::memcpy(&m, self.methodBytes, sizeof(m));
            (static_cast<T*>(self.object)->*m)(args...);
        };
    }
    /// Binds a const member function of an object.
    template <typename T> Delegate(const T* object, void (T::*method)(Args...) const) : object(const_cast<T*>(object)) {
        static_assert(sizeof(method) <= sizeof(methodBytes), "member function pointer too large");
        std::memcpy(methodBytes, &method, sizeof(method));
        invoker = [](const Delegate& self, Args... args) {
            void (T::*m)(Args...) const;
            std::memcpy(&m, self.methodBytes, sizeof(m));
            (static_cast<const T*>(self.object)->*m)(args...);
        };
    }
    /// Binds a free (or static member) function.
    Delegate(void (*function)(Args...)) : function(function) {
        invoker = [](const Delegate& self, Args... args) { self.function(args...); };
    }

    /// Calls the bound function.
    void operator()(Args... args) const { invoker(*this, args...); }
    /// Same object, same function, same kind of binding.
    bool operator==(const Delegate& other) const {
        return invoker == other.invoker && object == other.object && function == other.function &&
               std::memcmp(methodBytes, other.methodBytes, sizeof(methodBytes)) == 0;
    }
    /// The bound object, or null for a free function.
    const void* Target() const { return object; }

private:
    void* object = nullptr;
    void (*function)(Args...) = nullptr;
    void (*invoker)(const Delegate&, Args...) = nullptr;
    alignas(void*) unsigned char methodBytes[2 * sizeof(void*)] = {};
};

/// Binds a member function of an object: MakeDelegate(this, &Foo::OnBar).
template <typename T, typename... Args> Delegate<Args...> MakeDelegate(T* object, void (T::*method)(Args...)) {
    return Delegate<Args...>(object, method);
}
/// Binds a const member function of an object.
template <typename T, typename... Args>
Delegate<Args...> MakeDelegate(const T* object, void (T::*method)(Args...) const) {
    return Delegate<Args...>(object, method);
}

/// A multicast event; main thread only.
template <typename... Args> class Event {
public:
    using DelegateType = Delegate<Args...>;

    Event() = default;
    /// Copies the handlers (not an Invoke in progress).
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }

    /// Adds a handler with identity; the same delegate may be added more than once and is then called as often.
    void Add(const DelegateType& handler) { Append(std::make_unique<Entry>(Entry{0, handler, {}, false})); }
    /// Adds a member function of an object.
    template <typename T> void Add(T* object, void (T::*method)(Args...)) { Add(DelegateType(object, method)); }
    /// Adds a lambda or other callable and returns the token that removes it.
    template <typename F>
    requires(!std::is_convertible_v<F, DelegateType> && std::is_invocable_v<F&, Args...>) EventToken Add(F&& callable) {
        EventToken token{++lastToken};
        Append(std::make_unique<Entry>(
            Entry{token.id, std::nullopt, std::function<void(Args...)>(std::forward<F>(callable)), false}));
        return token;
    }

    /// Removes the most recently added handler equal to this one; false when there is none.
    bool Remove(const DelegateType& handler) {
        for (size_t i = entries.size(); i-- > 0;) {
            Entry& e = *entries[i];
            if (!e.removed && e.delegate && *e.delegate == handler) {
                Erase(i);
                return true;
            }
        }
        return false;
    }
    /// Removes a member function of an object.
    template <typename T> bool Remove(T* object, void (T::*method)(Args...)) {
        return Remove(DelegateType(object, method));
    }
    /// Removes the handler of a token; false when it is not (or no longer) added.
    bool Remove(EventToken token) {
        if (!token) {
            return false;
        }
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i]->removed && entries[i]->token == token.id) {
                Erase(i);
                return true;
            }
        }
        return false;
    }

    /// Same as Add(handler).
    Event& operator+=(const DelegateType& handler) {
        Add(handler);
        return *this;
    }
    /// Same as Remove(handler).
    Event& operator-=(const DelegateType& handler) {
        Remove(handler);
        return *this;
    }
    /// Same as Add(callable): returns the token that removes it.
    template <typename F>
    requires(!std::is_convertible_v<F, DelegateType> && std::is_invocable_v<F&, Args...>) EventToken
    operator+=(F&& callable) {
        return Add(std::forward<F>(callable));
    }
    /// Same as Remove(token).
    Event& operator-=(EventToken token) {
        Remove(token);
        return *this;
    }

    /// Calls every handler present when the call starts, in the order they were added.
    void Invoke(Args... args) {
        const size_t count = entries.size();
        ++invoking;
        struct Guard {
            Event* event;
            ~Guard() {
                if (--event->invoking == 0 && event->needsCompaction) {
                    event->Compact();
                }
            }
        } guard{this};
        for (size_t i = 0; i < count; ++i) {
            Entry* e = entries[i].get();
            if (e->removed) {
                continue;
            }
            if (e->delegate) {
                (*e->delegate)(args...);
            } else {
                e->callable(args...);
            }
        }
    }
    /// Same as Invoke.
    void operator()(Args... args) { Invoke(args...); }

    /// True when at least one handler is added.
    bool HasHandlers() const { return Count() > 0; }
    /// Number of handlers added.
    int Count() const {
        int n = 0;
        for (const auto& e : entries) {
            n += e->removed ? 0 : 1;
        }
        return n;
    }
    /// Removes every handler.
    void Clear() {
        for (size_t i = entries.size(); i-- > 0;) {
            if (!entries[i]->removed) {
                Erase(i);
            }
        }
    }

private:
    struct Entry {
        uint64_t token;
        std::optional<DelegateType> delegate;
        std::function<void(Args...)> callable;
        bool removed;
    };

    void Append(std::unique_ptr<Entry> entry) { entries.push_back(std::move(entry)); }
    void Erase(size_t i) {
        if (invoking > 0) {
            // The entry may be running right now: keep its storage until the outermost Invoke ends.
            entries[i]->removed = true;
            needsCompaction = true;
        } else {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    void Compact() {
        std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
        needsCompaction = false;
    }
    void CopyFrom(const Event& other) {
        for (const auto& e : other.entries) {
            if (!e->removed) {
                entries.push_back(std::make_unique<Entry>(*e));
            }
        }
        lastToken = other.lastToken;
    }

    std::vector<std::unique_ptr<Entry>> entries;
    uint64_t lastToken = 0;
    int invoking = 0;
    bool needsCompaction = false;
};

} // namespace engine
