#pragma once
// Plausible player names for computer-controlled opponents (race opponents, ghost opponents, the arena opponent,
// play-test opponents, training agents): mostly a handle from a fixed table, sometimes a numbered "Player" name
// in the form the game gives a player without a name of their own. Nothing is stored or persisted.

#include <array>
#include <string>

namespace Dromel {

/// Random opponent names.
class NameGenerator {
public:
    /// Number of handles in the table.
    static constexpr int NAMES_COUNT = 189;
    /// Share of draws at or below which a numbered "Player" name is given instead of a handle.
    static constexpr float NUMBERED_NAME_SHARE = 0.1f;

    /// The handles, in their fixed order.
    static const std::array<std::string, NAMES_COUNT>& names();

    /// A handle (9 draws in 10) or "Player" followed by five digits from 11111 to 99998.
    static std::string GetRandomName();
    /// The name for a first draw u in [0, 1]: a random handle above the numbered share, else a numbered name.
    static std::string GetNameForDraw(float u);
};

} // namespace Dromel
