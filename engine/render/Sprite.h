#pragma once
// Sprites are one type shared by sprite renderers in the world and images in the UI; it is declared with the UI
// module, which also loads sprites as resources.

#include "engine/ui/Sprite.h"
