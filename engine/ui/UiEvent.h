#pragma once
// The listener list of UI controls (a button's onClick, a toggle's onValueChanged ...): Event with the names the
// game's UI code uses. Listeners are removed by identity (object plus member) or by the token a lambda got.

#include "engine/core/Event.h"

#include <utility>

namespace engine {

/// Listeners of a control.
template <typename... Args> class UiEvent : public Event<Args...> {
public:
    /// Adds a member function of an object.
    template <typename T> void AddListener(T* object, void (T::*method)(Args...)) { this->Add(object, method); }
    /// Adds a delegate.
    void AddListener(const Delegate<Args...>& handler) { this->Add(handler); }
    /// Adds a lambda; the token removes it.
    template <typename F>
    requires(!std::is_convertible_v<F, Delegate<Args...>> && std::is_invocable_v<F&, Args...>) EventToken
        AddListener(F&& callable) {
        return this->Add(std::forward<F>(callable));
    }
    template <typename T> bool RemoveListener(T* object, void (T::*method)(Args...)) {
        return this->Remove(object, method);
    }
    bool RemoveListener(const Delegate<Args...>& handler) { return this->Remove(handler); }
    bool RemoveListener(EventToken token) { return this->Remove(token); }
    /// Removes every listener.
    void RemoveAllListeners() { this->Clear(); }
};

} // namespace engine
