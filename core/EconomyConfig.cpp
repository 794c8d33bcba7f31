/*
 * Derives ball tiers, arena numbers and arena level ids from two small tables, each built on first
 * call and handed out by reference. The arena rules other than challenge grouping read
 * levelsPerArena, so a new entry there extends them together.
 */
#include "core/EconomyConfig.h"

#include <numeric>
#include <stdexcept>

namespace Vexa {

const std::vector<int>& EconomyConfig::levelsPerArena() {
    static const std::vector<int> table = {8};
    return table;
}

int EconomyConfig::arenasCount() {
    return static_cast<int>(levelsPerArena().size());
}

int EconomyConfig::levelsCount_obsolete() {
    return std::accumulate(levelsPerArena().begin(), levelsPerArena().end(), 0);
}

const std::vector<int>& EconomyConfig::sphereLevelsAccess() {
    static const std::vector<int> table = {6, 14, 22, 40, 0};
    return table;
}

// Level 7 passes 6 and stops at 14, giving tier 2. The closing 0 matches no level above 40, so
// tier 5 comes from the fallback return.
int EconomyConfig::GetSphereTierNeededForLevel(int levelID) {
    const auto& access = sphereLevelsAccess();
    for (int i = 0; i < static_cast<int>(access.size()); ++i) {
        if (access[i] >= levelID) {
            return i + 1;
        }
    }
    return 5;
}

// Challenge levels 1 to 4 give 0 and 5 to 8 give 1, with no upper limit; otherwise level 8 gives 0
// and level 9 gives -1.
int EconomyConfig::GetArenaIndexForLevel(int levelID, bool isChallengeLevel) {
    if (isChallengeLevel) {
        return (levelID - 1) / 4; // C++ division truncates toward zero, as the rule asks
    }
    int total = 0;
    const auto& arenas = levelsPerArena();
    for (int i = 0; i < static_cast<int>(arenas.size()); ++i) {
        total += arenas[i];
        if (total >= levelID) {
            return i;
        }
    }
    return -1;
}

std::vector<int> EconomyConfig::GetLevelIDsForArena(int arenaIndex) {
    const auto& arenas = levelsPerArena();
    if (arenaIndex < 0 || arenaIndex >= static_cast<int>(arenas.size())) {
        throw std::logic_error("EconomyConfig::GetLevelIDsForArena: no arena " + std::to_string(arenaIndex));
    }
    int first = 1;
    for (int i = 0; i < arenaIndex; ++i) {
        first += arenas[i];
    }
    std::vector<int> ids;
    for (int i = 0; i < arenas[arenaIndex]; ++i) {
        ids.push_back(first + i);
    }
    return ids;
}

} // namespace Vexa
