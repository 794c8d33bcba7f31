#pragma once
// The economy's side of a run: the session a restart opens afresh on the same level and objective, and the run
// timer started with the level's collectables. Without an economy (a mode driven alone) the timer "starts" at once.

#include <functional>

namespace Vexa {

class Economy;
class Level;

/// The run's session and run timer.
class RunSession {
public:
    /// Ends the economy's session and opens a new one on its level with a fresh copy of its objective (mission and
    /// data); false, with a warning, when the economy refuses it.
    static bool Renew(Economy& economy);
    /// Starts the economy's run timer with the collectables of level (none without one) and calls started once it
    /// runs; without an economy started is called at once.
    static void StartTimer(Economy* economy, const Level* level, std::function<void()> started);
};

} // namespace Vexa
