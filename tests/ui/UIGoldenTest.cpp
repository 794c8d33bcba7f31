// The HUD over a scene, rendered in software GL and compared with a golden image.
#include "tests/ui/UIFixture.h"
