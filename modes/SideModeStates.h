#pragma once
// The single-level side modes: the challenge level, the super bonus level and the level won on the wheel.

#include "modes/StateGameCL.h"
#include "modes/StateGameSBL.h"
#include "modes/StateGameSL.h"
