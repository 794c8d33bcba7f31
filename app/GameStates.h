#pragma once
// The top-level states of the game, one per state id: the composition root registers their makers once, so the
// entry component (flow/MainController) builds its machine without naming the states of the folders above it.

namespace Vexa {

/// Registers the maker of every top-level state with the StateRegistry; more calls register the same makers.
void RegisterGameStates();

} // namespace Vexa
