#include "flow/run/ListenerBinder.h"

#include "ui/UIButton.h"

namespace Vexa {

bool ListenerBinder::Switch(bool active) {
    if (active == bound) {
        return false;
    }
    bound = active;
    return true;
}

void ListenerBinder::BindClick(UIButton* button, std::function<void()> action) {
    if (button == nullptr) {
        return;
    }
    engine::EventToken token = button->AddListener(std::move(action));
    engine::Ref<UIButton> ref(button);
    unbind.push_back([ref, token] {
        if (ref) {
            ref.Get()->RemoveListener(token);
        }
    });
}

void ListenerBinder::UnbindAll() {
    // Swapped out first, so that a removal cannot disturb the list it runs from.
    std::vector<std::function<void()>> pending;
    pending.swap(unbind);
    for (auto& undo : pending) {
        undo();
    }
}

} // namespace Vexa
