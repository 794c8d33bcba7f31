#pragma once
// Kinds and groups of collectables; stored in level data and older saves, never renumbered.

#include <cstdint>

namespace Vexa {

/// What a collectable is.
enum class CollectableTypes : int32_t { unknown = -1, coin = 0, banana = 1 };
/// Group a collectable belongs to within a level.
enum class CollectableGroups : int32_t { Group0 = 0, Group1 = 1, Group2 = 2, Group3 = 3, Group4 = 4 };

} // namespace Vexa
