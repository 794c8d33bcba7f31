#pragma once
// Delayed calls counted in unscaled real time (independent of the time scale): the app-activated event 15 s
// after activation, the 0.5 s end of the consent mediator. One component on the scene object
// "Realtime Calls", created on first use; a call runs in the component's per-frame step once it is due.

#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <functional>

namespace Vexa {

/// Handle of a pending call; 0 is none.
using RealtimeCallId = uint64_t;

/// Scheduler of real-time delayed calls.
class RealtimeCalls : public engine::Behaviour {
public:
    /// Runs the callback once, seconds of real time from now.
    static RealtimeCallId DelayedCall(float seconds, std::function<void()> callback);
    /// Drops a pending call without running it; false when it is not pending.
    static bool Kill(RealtimeCallId id);
    /// True while the call waits.
    static bool IsPending(RealtimeCallId id);

    void Update() override;
    void OnDestroy() override;

private:
    struct Call {
        RealtimeCallId id;
        double due; ///< Unscaled seconds since start.
        std::function<void()> callback;
    };
    static RealtimeCalls* Instance();
    std::vector<Call> calls;
};

} // namespace Vexa
