#pragma once
// The visual style of a terrain-family piece (terrain, edge, link, pipe). The level theme maps each value to four
// materials (sides, top sides, top, bottom); baked terrain objects are named after the value ("Terrain Normal").
// Values are stored in level data and never renumbered.

#include <cstdint>
#include <string>

namespace Vexa {

/// Style of a terrain-family piece.
enum class TerrainAppearance : int32_t {
    Normal = 0,
    Ramp = 1,
    Style1 = 2,
    Style2 = 3,
    Style3 = 4,
    Bonus = 5,
    BonusNew = 6,
    RaceSimple = 7,
    RaceStripes = 8,
    Checkers = 9,
    RaceCorner = 10
};

/// The value's name ("Normal" ... "RaceCorner"); the decimal value for one outside the list.
std::string TerrainAppearanceName(TerrainAppearance appearance);

/// The ramp appearances (Ramp, Style1, Style2, Style3), whose baked terrain scrolls an overlay texture.
inline bool IsRampAppearance(TerrainAppearance appearance) {
    return appearance >= TerrainAppearance::Ramp && appearance <= TerrainAppearance::Style3;
}

} // namespace Vexa
