#pragma once
// Binds a run's handlers and remembers how to take each one off again, so that one call removes them all on the
// way out, even from buttons and objects destroyed meanwhile (their removal is skipped). A state binds everything
// between Switch(true) and the end of its listener set-up and calls UnbindAll when it switches them off.
//
//     if (!binder.Switch(active)) return;          // binding twice would deliver every event twice
//     binder.BindEvent(gameplay, gameplay->OnSphereDeath, [this] { OnDeath(); });
//     ...
//     binder.UnbindAll();

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <utility>
#include <vector>

namespace Vexa {

class UIButton;

/// The bound handlers of a state and their removals.
class ListenerBinder {
public:
    /// Marks the handlers bound (true) or not; false when they already are in that state.
    bool Switch(bool active);
    /// Whether the handlers are bound.
    bool Bound() const { return bound; }

    /// Binds a click action to a button that may be destroyed before the binder lets go of it.
    void BindClick(UIButton* button, std::function<void()> action);
    /// Binds action to an event of owner, which may be destroyed first; UnbindAll removes it while owner lives.
    template <typename Owner, typename EventT, typename Action>
    void BindEvent(Owner* owner, EventT& event, Action action) {
        engine::EventToken token = event.Add(std::move(action));
        engine::Ref<Owner> ref(owner);
        EventT* e = &event;
        unbind.push_back([ref, e, token] {
            if (ref) {
                e->Remove(token);
            }
        });
    }
    /// Binds action to a static event (it outlives every state).
    template <typename EventT, typename Action> void BindStatic(EventT& event, Action action) {
        engine::EventToken token = event.Add(std::move(action));
        EventT* e = &event;
        unbind.push_back([e, token] { e->Remove(token); });
    }
    /// Runs every stored removal, oldest first, and forgets them.
    void UnbindAll();
    /// Removals waiting for UnbindAll.
    size_t Count() const { return unbind.size(); }

private:
    bool bound = false;
    std::vector<std::function<void()>> unbind;
};

} // namespace Vexa
