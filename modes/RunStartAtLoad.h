#pragma once
// The side modes whose run starts as soon as their level has loaded (the race level, the banana hunt, the portal
// run and the bonus-portal detour) call this from their Start, after the base's: the rolling sound starts and the
// economy's run timer is asked for at once instead of at the first push. A run already in progress, or one whose
// timer is already asked for, is left alone, so the first push that follows asks no second time.

namespace Vexa {

class StateGameBase;

/// Asks for the run start of state at once (see above).
void StartRunAtLoad(StateGameBase& state);

} // namespace Vexa
