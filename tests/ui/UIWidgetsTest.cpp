// HUD widgets and effects.
#include "tests/ui/UIFixture.h"
