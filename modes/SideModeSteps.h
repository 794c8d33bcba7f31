#pragma once
// Two steps several side modes take alike, on any run state:
// - StartRunAtLoad: the modes whose run starts as soon as their level has loaded (the race level, the banana hunt,
//   the portal run and the bonus-portal detour) call it from their Start, after the base's: the rolling sound starts
//   and the economy's run timer is asked for at once instead of at the first push. A run already in progress, or
//   one whose timer is already asked for, is left alone, so the first push that follows asks no second time.
// - LeaveAfterFinish: the finish flow's continuation of the modes that return to the menu: a roulette's slow-down
//   still under way is ended, time runs again and the mode is left.

namespace Vexa {

class StateGameBase;

/// Asks for the run start of state at once (see above).
void StartRunAtLoad(StateGameBase& state);
/// Leaves state for the menu once its finish flow is done (see above).
void LeaveAfterFinish(StateGameBase& state);

} // namespace Vexa
