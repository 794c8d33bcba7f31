#pragma once
// The menu in the interface template: the home's own controls under the "Menu" layer, and the empty places of the
// menu's screens (elements on the menu layer) and windows (on the screens layer). BuildUITemplate calls them.

namespace engine {
class GameObject;
}

namespace Vexa {

class UI;

namespace UITemplates {

/// PLAY, the level group, the rewarded-coins button and the hidden developer button.
void BuildMenu(UI& ui, engine::GameObject* menu);
/// The home, worlds, garage and collection elements; the shop, settings, races lobby and the menu's other windows.
void BuildMenuScreens(UI& ui, engine::GameObject* menu, engine::GameObject* screens);

} // namespace UITemplates
} // namespace Vexa
