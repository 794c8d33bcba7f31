#pragma once
// Registration of the obstacle authoring items with the component registry, so level sources can name them and the
// bake can turn them into their run-time parts. Each family of items registers its own types.

namespace Vexa {

/// Registers every obstacle item type (idempotent).
void RegisterObstacleItems();

void RegisterPlatformItems();
void RegisterHammerItems();
void RegisterPushItems();
void RegisterSkinableItems();

} // namespace Vexa
