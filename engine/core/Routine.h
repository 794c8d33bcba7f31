#pragma once
// Routines: work spread over frames as C++20 coroutines, owned by a component.
//
//     engine::Routine Door::Open() {
//         co_await engine::WaitSeconds(0.5f);       // scaled time: stops while the time scale is 0
//         co_await engine::NextFrame();
//         co_await Slide();                        // a nested routine: resumes here when it has finished
//     }
//     handle = StartRoutine(Open());
//
// A routine runs at once up to its first wait. Waits are checked in the routine phase of the frame loop (after the
// per-frame hooks) and never in the frame in which they began: NextFrame() resumes in the next frame's routine
// phase, WaitFrames(n) n frames later, WaitSeconds(s) in the first frame whose scaled time is at least s past the
// wait's start, WaitSecondsRealtime(s) the same in unscaled time (it keeps running at time scale 0),
// WaitUntil(pred) in the first frame where pred() is true. A routine stops when it returns, when it is stopped,
// when its owner is destroyed and when its owner's object is deactivated (disabling the component does not stop
// it). An exception thrown by a routine ends it and propagates out of the frame loop.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Frames, ScaledSeconds, RealSeconds, Until };
    Kind kind = Kind::Frames;
    int frames = 1;                  ///< Frames to wait (Kind::Frames).
    double deadline = 0.0;           ///< Clock value to reach, seconds (the two Seconds kinds).
    std::function<bool()> predicate; ///< Condition to wait for (Kind::Until).
    int startFrame = 0;              ///< Time::FrameCount() when the wait began.
};

/// A coroutine that can run as a routine; move-only, owns its frame.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    /// The coroutine's promise: its wait, its nested routine and the routine waiting for it.
    struct promise_type {
        RoutineWait wait;
        Handle child;
        std::coroutine_handle<> parent;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    /// Awaiting a routine runs it as a nested routine of the awaiting one.
    struct ChildAwaiter {
        Handle child;
        Handle parent;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
        ~ChildAwaiter();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// True when the coroutine has run to its end.
    bool Done() const { return !handle || handle.done(); }
    /// True when it holds a coroutine.
    explicit operator bool() const { return static_cast<bool>(handle); }
    /// Releases the frame to the caller (the scheduler); the Routine is empty afterwards.
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

    friend ChildAwaiter operator co_await(Routine&& routine) noexcept { return ChildAwaiter{routine.Release(), {}}; }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

/// Identifies a started routine for StopRoutine; 0 is none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
/// Shared suspend step of the wait awaitables: stores the wait in the awaiting routine's promise.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
} // namespace detail

/// Waits until the routine phase of the next frame.
struct NextFrame : detail::WaitAwaiter {
    NextFrame();
};

/// Waits n frames (n of 1 or less is NextFrame).
struct WaitFrames : detail::WaitAwaiter {
    explicit WaitFrames(int frames);
};

/// Waits seconds of scaled time; throws std::logic_error for a non-finite time.
struct WaitSeconds : detail::WaitAwaiter {
    explicit WaitSeconds(float seconds);
};

/// Waits seconds of unscaled time, so it keeps counting at time scale 0; throws for a non-finite time.
struct WaitSecondsRealtime : detail::WaitAwaiter {
    explicit WaitSecondsRealtime(float seconds);
};

/// Waits until the predicate returns true, checked once per frame from the next frame on.
struct WaitUntil : detail::WaitAwaiter {
    explicit WaitUntil(std::function<bool()> predicate);
};

/// The routines of one scene; the scene's components start and stop them, the frame loop ticks them.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    /// Runs the routine up to its first wait and keeps it unless it already finished; the handle stays unique.
    RoutineHandle Start(Component* owner, Routine routine);
    /// Stops one routine (a no-op for an unknown or finished one); a running routine stops at its next wait.
    void Stop(RoutineHandle handle);
    /// Stops every routine of the owner.
    void StopAll(const Component* owner);
    /// Stops every routine.
    void Clear();
    /// Resumes every routine whose wait is over; routines started during the tick wait for the next one.
    void Tick();
    /// True when the routine exists and has not finished.
    bool IsRunning(RoutineHandle handle) const;
    /// Number of routines that have not finished.
    int Count() const;

private:
    struct Entry {
        uint64_t id;
        const Component* owner;
        Routine::Handle root;
        bool running = false;
        bool stopRequested = false;
    };
    /// Resumes the innermost routine of an entry, then drops the entry when it finished or was stopped.
    void ResumeAt(size_t index);
    void Kill(Entry& entry);
    void Compact();

    std::vector<Entry> entries;
    uint64_t lastId = 0;
    int busy = 0; // ticks and resumes in progress: entries are only erased when none is
};

} // namespace engine
