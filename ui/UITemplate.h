#pragma once
// The builder of the interface template "Prefabs/UI": the canvas with its scaler and event system, the window
// manager and its underlay, the transition screen, the input blocker, the counters, the HUD, the effects and
// every screen (an empty window with its title until a later screen gives it content), each referenced by the
// UI root's fields. Registered with Resources by UI::RegisterTypes. The screen groups build their own parts
// (ui/templates/: the HUD, the menu, the career run, the arena); this file lays the canvas, the layers, the reward
// effects and the blockers around them.

namespace engine {
class GameObject;
}

namespace Vexa {

/// Fills the template's root object with the whole interface.
void BuildUITemplate(engine::GameObject& root);

} // namespace Vexa
