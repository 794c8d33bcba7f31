#pragma once
// The pickups of one run: the coins and keys the ball has taken, and, in a run that can be resumed after a detour,
// the lists in the shared context that say which pickups those were. It is the only writer of both, so the count
// and the lists cannot drift apart: every pickup, restart, roulette and resume goes through one of its operations.
//
//     RunCounters counters(shared.resumeCollectedCoins, shared.resumeCollectedKeys);
//     counters.TakeCoin(policy.resumable, containerIndex);
//     int shown = counters.runCollectedCoins * COIN_VALUE;

#include <vector>

namespace Vexa {

/// The run's coin and key counts and their resume lists.
class RunCounters {
public:
    /// resumeCoins and resumeKeys are the shared context's lists (child indices under the level's root of the coin
    /// containers and keys taken); they outlive the counters.
    RunCounters(std::vector<int>& resumeCoins, std::vector<int>& resumeKeys)
        : resumeCoins(resumeCoins), resumeKeys(resumeKeys) {}
    // The read-only views below refer to this object's own storage: a copy would read the original's.
    RunCounters(const RunCounters&) = delete;
    RunCounters& operator=(const RunCounters&) = delete;

    /// The run's coin count, one per coin taken (a roulette multiplies it); read-only, the finish flow pays it.
    const int& runCollectedCoins = coins;
    /// The run's key count, one per key taken; read-only.
    const int& runCollectedKeys = keys;

    /// A fresh count (the resume lists are left as they are: a run entered again after a detour reads them).
    void Clear();
    /// A restarted run: a fresh count, and in a resumable run empty lists too, because the restarted level puts its
    /// pickups back and a later detour must not take them again on the way back.
    void Restart(bool resumable);
    /// One coin taken; a resumable run also lists its container's index.
    void TakeCoin(bool resumable, int containerIndex);
    /// One key taken; a resumable run also lists its index.
    void TakeKey(bool resumable, int keyIndex);
    /// A roulette segment's multiplier applied to the coins.
    void Multiply(int factor);
    /// A run entered again after a detour counts what the lists hold, plus the coins the detour took.
    void ResumeDetour(int detourCoins);
    /// Puts the counts where a run carried over from elsewhere stands (the lists are not touched).
    void Restore(int coinCount, int keyCount);

private:
    std::vector<int>& resumeCoins;
    std::vector<int>& resumeKeys;
    int coins = 0;
    int keys = 0;
};

} // namespace Vexa
