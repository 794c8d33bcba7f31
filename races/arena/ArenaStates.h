#pragma once
// The arena match state.

#include "core/PlaceholderState.h"

namespace Vexa {

VEXA_PLACEHOLDER_STATE(StateGamePVP)

} // namespace Vexa
