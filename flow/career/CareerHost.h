#pragma once
// What every career part reads through its host besides its own concern: the economy, the run's state word, and
// how a reward is paid for: an RV ticket when the player holds one (its animation plays, then the reward), else a
// rewarded video whose granted result the run dispatches to the reward while the request's flag is set. Each
// part's Host extends it; CareerScene answers it once for all of them over the economy and the ads.

#include "flow/StateGameBase.h"
#include "services/AdPlacement.h"

#include <functional>

namespace Vexa {

class Economy;

/// The common half of a career part's host.
class CareerHost {
public:
    virtual ~CareerHost() = default;
    /// The economy of the run, or null.
    virtual Economy* RunEconomy() const = 0;
    /// The run's state word.
    virtual StateGameBase::GameState& RunState() = 0;
    /// Spends an RV ticket when one is held: its animation plays and reward follows. False when none was spent.
    virtual bool SpendRVTicket(std::function<void()> reward) = 0;
    /// Asks for the rewarded video of placement; waitingFlag is set only when a video is shown.
    virtual void RequestAd(Dromel::AdPlacement placement, bool& waitingFlag) = 0;
};

} // namespace Vexa
