#pragma once
// A row of selector buttons with at most one selected: selecting an id deselects every other button, and an id
// that no button carries leaves none selected. The row's object is the buttons' parent.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Vexa {

class SelectorButton;

/// Single-selection row of numbered buttons.
class Selector : public engine::Behaviour {
public:
    std::vector<engine::Ref<SelectorButton>> buttons;
    /// Id of the selected button; -1 for none.
    int selectedIndex = -1;

    /// Appends the button and parents it to the row, keeping its local placement.
    void AddButton(SelectorButton* button);
    /// Deselects all, then selects the first button whose id is index; none when no button has it.
    void Select(int index);
    /// Nothing selected, every button deselected.
    void DeselectAll();
    int GetSelectedIndex() const { return selectedIndex; }
    /// Destroys every child object of the row at once and forgets the buttons.
    void DestroyButtons();
};

} // namespace Vexa
