/*
 * Turns a terrain appearance into text through a table whose order must match the enum values: 7
 * gives "RaceSimple", while 11, past the end, gives "11".
 */
#include "level/TerrainAppearance.h"

namespace Vexa {

std::string TerrainAppearanceName(TerrainAppearance appearance) {
    static const char* const NAMES[] = {"Normal",   "Ramp",       "Style1",      "Style2",   "Style3",    "Bonus",
                                        "BonusNew", "RaceSimple", "RaceStripes", "Checkers", "RaceCorner"};
    const int value = static_cast<int>(appearance);
    if (value >= 0 && value < static_cast<int>(sizeof(NAMES) / sizeof(NAMES[0]))) {
        return NAMES[value];
    }
    return std::to_string(value);
}

} // namespace Vexa
