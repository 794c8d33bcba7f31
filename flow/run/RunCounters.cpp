/*
 * Counts pickups and, for resumable runs, records their indices in the shared lists, from which
 * ResumeDetour later rebuilds the counts.
 */
#include "flow/run/RunCounters.h"

namespace Vexa {

void RunCounters::Clear() {
    coins = keys = 0;
}

void RunCounters::Restart(bool resumable) {
    Clear();
    if (resumable) {
        resumeCoins.clear();
        resumeKeys.clear();
    }
}

void RunCounters::TakeCoin(bool resumable, int containerIndex) {
    ++coins;
    if (resumable) {
        resumeCoins.push_back(containerIndex);
    }
}

void RunCounters::TakeKey(bool resumable, int keyIndex) {
    ++keys;
    if (resumable) {
        resumeKeys.push_back(keyIndex);
    }
}

void RunCounters::Multiply(int factor) {
    coins *= factor;
}

void RunCounters::ResumeDetour(int detourCoins) {
    // Overwrites the counts instead of adding to them: three listed coins, one listed key and two
    // detour coins give 5 and 1.
    Restore(static_cast<int>(resumeCoins.size()) + detourCoins, static_cast<int>(resumeKeys.size()));
}

void RunCounters::Restore(int coinCount, int keyCount) {
    coins = coinCount;
    keys = keyCount;
}

} // namespace Vexa
