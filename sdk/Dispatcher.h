#pragma once
// The main-thread delivery of every stand-in service's callbacks. A service posts a callback with a delay in
// real seconds; SdkSystem polls the queue at the start of each frame, so callbacks always run on the main thread,
// between frames' hooks, never inside the call that posted them.

#include "engine/core/FrameSystem.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace sdk {

/// Identifies a posted callback; 0 is none.
using DispatchId = std::uint64_t;

/// Static queue of delayed main-thread callbacks.
class Dispatcher {
public:
    /// Runs the callback from the first Poll at least delaySeconds of real time from now (0: the next Poll).
    static DispatchId Post(double delaySeconds, std::function<void()> callback);
    /// Drops a pending callback; false when it is not pending.
    static bool Cancel(DispatchId id);
    /// True while the callback waits.
    static bool IsPending(DispatchId id);
    /// Runs every callback that is due, in due order (ties in posting order); callbacks posted meanwhile wait for
    /// the next Poll.
    static void Poll();
    /// Drops every pending callback (tests, restarts).
    static void Clear();
    /// Number of pending callbacks.
    static std::size_t PendingCount();
    /// The clock of the queue: real seconds since the frame loop started (engine::Time::RealtimeSinceStartup).
    static double Now();
};

/// The frame-loop adapter that polls the Dispatcher; the application registers one.
class SdkSystem : public engine::FrameSystem {
public:
    void OnPollInput() override { Dispatcher::Poll(); }
    /// Right after the network poll (100), so HTTP answers and SDK callbacks arrive in the same phase.
    int SystemOrder() const override { return 110; }
};

} // namespace sdk
