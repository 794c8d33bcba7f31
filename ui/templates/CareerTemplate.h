#pragma once
// The career run's windows in the interface template: the finish screens of every level kind, the gifts, pause,
// no balls, revive and the offers at the gates of special levels, each an empty window until it builds its content.
// BuildUITemplate calls it.

namespace engine {
class GameObject;
}

namespace Vexa {

class UI;

namespace UITemplates {

/// The career windows on the screens layer, hidden.
void BuildCareerScreens(UI& ui, engine::GameObject* screens);

} // namespace UITemplates
} // namespace Vexa
