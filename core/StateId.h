#pragma once
// The ids of the game's top-level states. Code switches states by id, so a state can send the player to a state
// of a folder above its own (the menu to a side mode, the career run to the bonus-portal detour) without seeing
// its type; the composition root (app/GameStates.cpp) registers the one state of each id.

namespace Vexa {

/// One top-level state of the game.
enum class StateId {
    Loading,
    Menu,
    Worlds,
    BallsProgression,
    Game,
    GameSBL,
    GameCL,
    GameSL,
    GameRL,
    GamePortals,
    GameBanana,
    GamePVP,
    GameRaces,
    GameBonusPortal,
    /// The garage screen: dormant, no entry of the menu opens it and the game registers no state for it.
    Garage,
};

/// The name of the state class of an id ("StateMenu" for StateId::Menu).
const char* StateIdName(StateId id);

} // namespace Vexa
