#pragma once
// Rules left from the game's earlier economy of arenas and ball tiers: the ball tier a level asks for and the
// arena grouping the oldest save layout uses to give each level a world.

#include <vector>

namespace Vexa {

/// Static arena and tier rules.
class EconomyConfig {
public:
    static constexpr int starsCount = 3;
    static constexpr int sphereTiersCount_obsolete = 5;

    /// Levels in each arena: one arena of 8.
    static const std::vector<int>& levelsPerArena();
    /// Number of arenas.
    static int arenasCount();
    /// Sum of levelsPerArena.
    static int levelsCount_obsolete();
    /// Highest level each ball tier 1..5 reaches.
    static const std::vector<int>& sphereLevelsAccess();

    /// Tier 1..5 that a level needs: i + 1 for the first tier whose access reaches the level, else 5.
    static int GetSphereTierNeededForLevel(int levelID);
    /// Arena of a level; -1 beyond the last arena. Challenge levels group by four.
    static int GetArenaIndexForLevel(int levelID, bool isChallengeLevel);
    /// The consecutive level ids of one arena, from 1.
    static std::vector<int> GetLevelIDsForArena(int arenaIndex);
};

} // namespace Vexa
