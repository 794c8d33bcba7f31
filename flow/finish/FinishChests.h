#pragma once
// The chests screen's arithmetic: nine chests, one key each, the best prize at the opening the offer drew, up to
// three special chests among the rest, and what each pays. Open spends a key of the offer, adds the chest's coins
// (or its ball) to the commit and says what to show; the screen shows it. The draws come from engine::Random, so a
// seeded run opens the same chests.

#include "core/VexaSphere.h"

#include <vector>

namespace Vexa {

struct FinishCommit;
struct FinishRewards;

/// What one opened chest held.
struct ChestOpening {
    /// The opening that held the best prize: the offer's ball, or its best coins when there is none.
    bool bestPrize = false;
    VexaSphereModels sphere = VexaSphereModels::none;
    int coins = 0;
    /// A special chest: richer coins and a longer opening.
    bool special = false;
    /// Seconds the opening plays before the screen's next step.
    float stepDelay = 1.0f;
};

/// The chests opened so far on one chests screen.
struct FinishChests {
    static constexpr int CHESTS_COUNT = 9;
    /// Special chests one screen may hold.
    static constexpr int MAX_SPECIAL = 3;
    /// Chance that a chest other than the best prize is special while fewer than MAX_SPECIAL were, 0..1.
    static constexpr float SPECIAL_CHANCE = 0.3f;
    /// Seconds a normal chest's opening plays; the best prize and special chests play LONG_STEP.
    static constexpr float SHORT_STEP = 1.0f;
    static constexpr float LONG_STEP = 2.0f;

    int chestsOpenedCount = 0;
    int chestsOpenedCountSpecial = 0;

    /// True while a key is left and a chest is closed.
    bool CanOpen(const FinishRewards& offer) const;
    /// Opens the next chest with one of the offer's keys and adds what it holds to the commit; call only when
    /// CanOpen. Every chest but the best prize draws whether it is special, then its coins from its table.
    ChestOpening Open(FinishRewards& offer, FinishCommit& commit);
    bool AllOpen() const { return chestsOpenedCount >= CHESTS_COUNT; }

    /// A uniform draw of one entry of a balance table (0 for an empty one).
    static int Draw(const std::vector<int>& table);
};

} // namespace Vexa
