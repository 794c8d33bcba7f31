#pragma once
// The side modes: the challenge level, the super bonus level and the level won on the wheel, and the bonus-portal
// detour of the career run, and the portal run.

#include "modes/StateGameBonusPortal.h"
#include "modes/StateGameCL.h"
#include "modes/StateGamePortals.h"
#include "modes/StateGameSBL.h"
#include "modes/StateGameSL.h"
