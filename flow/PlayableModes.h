#pragma once
// The one answer to "can this game mode be played in this build". A mode whose state is not registered, or whose
// levels are not authored yet (BaseState::IsPlayable), cannot; every entry point that would spend something on a
// mode (race tickets, an RV ticket, a video, a wheel spin, a pick-a-game card) asks here first and tells the player
// instead.

#include "core/StateId.h"
#include "flow/GameModesManager.h"

#include <optional>

namespace Vexa {

class StateMachine;
class UI;

/// Shown when the player picks a mode this build does not have.
inline constexpr const char* MODE_COMING_SOON_TEXT = "COMING SOON";

/// The state that plays a pick-a-game mode; none for a mode that has none.
std::optional<StateId> StateForGameMode(GameMode mode);

/// True when the machine holds a state of this id that can be played now, with the content it would load (a side
/// level's template).
bool IsModePlayable(const StateMachine& machine, StateId state);
/// The same for a pick-a-game mode.
bool IsModePlayable(const StateMachine& machine, GameMode mode);

/// Tells the player the mode is not in this build yet: the short notification label, with one log line.
void TellModeComingSoon(UI* ui, const char* modeName);

} // namespace Vexa
