#pragma once
// The side modes that pick-a-game offers, read by the mode weights (flow/GameModesManager), the pick-a-game
// screen (ui/) and the states that play them.

namespace Vexa {

/// The side modes of pick-a-game; stored as integers.
enum class GameMode : int {
    none = 0,
    SuperBonus = 1,
    Challenge = 2,
    Race = 3,
    BananaFrenzy = 4,
    PortalRun = 5,
    Football = 6
};

} // namespace Vexa
