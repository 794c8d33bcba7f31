#pragma once
// Color32 lives beside Color in engine/math/Color.h; this header exists for callers that include it by name.

#include "engine/math/Color.h"
