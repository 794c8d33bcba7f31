#pragma once
// The arena's screens in the interface template: the in-match element on the menu layer, the start and finish
// windows and the help on the screens layer. BuildUITemplate calls it.

namespace engine {
class GameObject;
}

namespace Vexa {

class UI;

namespace UITemplates {

/// The arena's element and windows, hidden.
void BuildArenaScreens(UI& ui, engine::GameObject* menu, engine::GameObject* screens);

} // namespace UITemplates
} // namespace Vexa
