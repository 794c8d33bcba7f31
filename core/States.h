#pragma once
// The top-level states besides loading. The menu, meta and game-mode states are built by their own
// subsystems (the side modes in modes/, the arena in races/arena/); until then each is a minimal placeholder.

#include "core/PlaceholderState.h"
#include "flow/StateBallsCollection.h"
#include "flow/StateMenu.h"
#include "flow/StateWorlds.h"
#include "flow/StateGame.h"
#include "modes/SideModeStates.h"
#include "races/arena/ArenaStates.h"

#include <string>

namespace Vexa {

VEXA_PLACEHOLDER_STATE(StateGameRL)
VEXA_PLACEHOLDER_STATE(StateGamePortals)
VEXA_PLACEHOLDER_STATE(StateGameBanana)
VEXA_PLACEHOLDER_STATE(StateGameRaces)

} // namespace Vexa
