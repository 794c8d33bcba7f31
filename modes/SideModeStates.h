#pragma once
// The single-level side modes: the challenge level, the super bonus level and the level won on the wheel.

#include "core/PlaceholderState.h"

namespace Vexa {

VEXA_PLACEHOLDER_STATE(StateGameSBL)
VEXA_PLACEHOLDER_STATE(StateGameCL)
VEXA_PLACEHOLDER_STATE(StateGameSL)

} // namespace Vexa
