#pragma once
// The material sets that level themes and level objects colour their parts with, one field per material in the
// order the renderers' slots expect them. Shared, never copied: objects that animate a material take their own
// copy of it first.
#include "engine/render/Material.h"

#include <memory>

namespace Vexa {

using MaterialRef = std::shared_ptr<engine::Material>;

/// Terrain, edge, link pieces and gate terrain: slots [sides, topSides, top, bottom].
struct MaterialsTerrain {
    MaterialRef top, topSides, sides, bottom;
};
/// Balance platform: plank [sides, middle], nuts [nut].
struct MaterialsBalancePlatform {
    MaterialRef sides, middle, nut;
};
/// Moving platform: [details, bottom, top].
struct MaterialsMovingPlatform {
    MaterialRef details, bottom, top;
};
/// Hinge platform parts.
struct MaterialsHingePlatform {
    MaterialRef top, side, mount, foot;
};
/// Hammer parts.
struct MaterialsHammer {
    MaterialRef body, collar, face, handle, handleLink, hinge;
};
/// Pipe: [main].
struct MaterialsPipe {
    MaterialRef main;
};
/// Spawnpoint body: [main, led].
struct MaterialsSpawnpoint {
    MaterialRef main, led;
};
/// Coin: [main].
struct MaterialsCoin {
    MaterialRef main;
};

/// A new material of the shader (falling back to "Standard") with the colour as "_Color".
MaterialRef MakeColorMaterial(engine::Color color, const char* shader = "Standard", std::string name = {});

} // namespace Vexa
