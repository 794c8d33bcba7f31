#pragma once
// The arena match state.

#include "races/arena/StateGamePVP.h"
