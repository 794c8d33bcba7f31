/*
 * Keeps the buttons' look and selectedIndex in step, with DeselectAll as the common starting point
 * of every selection.
 */
#include "devtools/playtest/Selector.h"

#include "devtools/playtest/SelectorButton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vexa {

void Selector::AddButton(SelectorButton* button) {
    if (button == nullptr) {
        return;
    }
    buttons.emplace_back(button);
    button->GetTransform()->SetParent(GetTransform(), false);
}

void Selector::DeselectAll() {
    selectedIndex = -1;
    for (const engine::Ref<SelectorButton>& ref : buttons) {
        if (SelectorButton* b = ref.Get()) {
            b->Deselect();
        }
    }
}

void Selector::Select(int index) {
    DeselectAll();
    for (const engine::Ref<SelectorButton>& ref : buttons) {
        if (SelectorButton* b = ref.Get(); b != nullptr && b->id == index) {
            b->Select();
            // The id is stored, not the position: with ids 3, 5 and 7, Select(5) picks the second
            // button and stores 5.
            selectedIndex = index;
            return;
        }
    }
}

void Selector::DestroyButtons() {
    // The loop walks a local copy, since destroying a child at once changes the row's own child
    // list.
    const std::vector<engine::GameObject*> children = GetGameObject()->Children();
    for (engine::GameObject* child : children) {
        engine::Object::DestroyImmediate(child);
    }
    buttons.clear();
    selectedIndex = -1;
}

} // namespace Vexa
