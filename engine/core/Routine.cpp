/*
 * Runs coroutines across frames: a runner keeps one entry per started routine, and each tick
 * resumes those whose wait is over. A wait awaitable records its start frame and condition when
 * built, then moves them into the awaiting promise, where the tick reads them. Nested routines are
 * linked by child and parent handles, so control passes down at co_await and back up at the end
 * within the same resume. Stopping destroys a suspended routine at once but only flags a running
 * one, and entries leave the list only when no tick or resume is in progress.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// Clock sums of float frame deltas can land a hair short of an exact deadline (60 frames of 1/60 s reaching 1 s).
constexpr double DEADLINE_TOLERANCE = 1e-6;

// Follows the child links to the routine that is actually suspended on a wait. If A awaits B and B
// awaits WaitSeconds, A's handle leads to B; resuming A instead would run it on before B had
// finished.
Routine::Handle Innermost(Routine::Handle h) {
    while (h.promise().child) {
        h = h.promise().child;
    }
    return h;
}

bool WaitIsOver(const RoutineWait& wait) {
    const int frame = Time::FrameCount();
    if (frame <= wait.startFrame) {
        return false; // never in the frame in which the wait began
    }
    switch (wait.kind) {
    case RoutineWait::Kind::Frames:
        // A WaitFrames(3) begun in frame 10 is over in frame 13.
        return frame - wait.startFrame >= wait.frames;
    case RoutineWait::Kind::ScaledSeconds:
        return Time::TimeSinceStartAsDouble() >= wait.deadline - DEADLINE_TOLERANCE;
    case RoutineWait::Kind::RealSeconds:
        return Time::UnscaledTimeAsDouble() >= wait.deadline - DEADLINE_TOLERANCE;
    case RoutineWait::Kind::Until:
        // An empty predicate counts as met, since calling an empty std::function throws.
        return !wait.predicate || wait.predicate();
    }
    return true;
}

RoutineWait MakeWait(RoutineWait::Kind kind) {
    RoutineWait w;
    w.kind = kind;
    w.startFrame = Time::FrameCount();
    return w;
}

// A NaN or positive infinite deadline would never compare as reached, leaving the routine
// suspended for good. Negative times pass and end in the next frame.
float CheckedSeconds(float seconds, const char* who) {
    if (!std::isfinite(seconds)) {
        throw std::logic_error(std::string("[Routine] ") + who + " needs a finite time");
    }
    return seconds;
}

} // namespace

// The returned handle is resumed next: the awaiting routine for a nested one, or a no-op for a
// root, which hands control back to ResumeAt. The finished frame stays suspended here, so its
// exception can still be read.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (std::coroutine_handle<> parent = h.promise().parent) {
        return parent;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parentHandle) noexcept {
    // The awaiter keeps the parent as well, so that await_resume can undo the link.
    parent = parentHandle;
    child.promise().parent = parentHandle;
    parentHandle.promise().child = child;
    return child; // start the nested routine now; it hands control back at its first wait or at its end
}

// Also runs when the child was empty or already done, in which case parent was never set. The link
// must go before the child's frame is destroyed, or Innermost would follow a dead handle.
// Rethrowing here passes a nested failure up one level at a time.
void Routine::ChildAwaiter::await_resume() {
    if (parent) {
        parent.promise().child = {};
    }
    if (child && child.promise().exception) {
        std::rethrow_exception(child.promise().exception);
    }
}

// The awaiter owns the child's frame and lives in the parent's, so destroying a parent destroys
// the whole chain below it.
Routine::ChildAwaiter::~ChildAwaiter() {
    if (child) {
        child.destroy();
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    h.promise().wait = std::move(wait);
}

NextFrame::NextFrame() {
    wait = MakeWait(RoutineWait::Kind::Frames);
}

WaitFrames::WaitFrames(int frames) {
    wait = MakeWait(RoutineWait::Kind::Frames);
    wait.frames = std::max(frames, 1);
}

WaitSeconds::WaitSeconds(float seconds) {
    wait = MakeWait(RoutineWait::Kind::ScaledSeconds);
    wait.deadline = Time::TimeSinceStartAsDouble() + CheckedSeconds(seconds, "WaitSeconds");
}

WaitSecondsRealtime::WaitSecondsRealtime(float seconds) {
    wait = MakeWait(RoutineWait::Kind::RealSeconds);
    wait.deadline = Time::UnscaledTimeAsDouble() + CheckedSeconds(seconds, "WaitSecondsRealtime");
}

WaitUntil::WaitUntil(std::function<bool()> predicate) {
    wait = MakeWait(RoutineWait::Kind::Until);
    wait.predicate = std::move(predicate);
}

RoutineRunner::~RoutineRunner() {
    for (Entry& e : entries) {
        Kill(e);
    }
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    if (!routine) {
        return {};
    }
    entries.push_back(Entry{++lastId, owner, routine.Release()});
    // Read before resuming, because the routine may start others and move the vector, or finish
    // and have its entry erased.
    const uint64_t id = entries.back().id;
    ResumeAt(entries.size() - 1);
    return {id};
}

void RoutineRunner::ResumeAt(size_t index) {
    // A destructor lowers the count so that this also happens when the failure below is rethrown.
    struct Busy {
        RoutineRunner* runner;
        size_t index;
        ~Busy() {
            --runner->busy;
            if (runner->busy == 0) {
                runner->Compact();
            }
        }
    };
    ++busy;
    Busy guard{this, index};
    const Routine::Handle root = entries[index].root;
    entries[index].running = true;
    Innermost(root).resume();
    // The vector may have grown while the routine ran: index again.
    Entry& entry = entries[index];
    entry.running = false;
    // Copied out first, because Kill destroys the promise that holds the exception.
    std::exception_ptr failure = root.done() ? root.promise().exception : nullptr;
    if (root.done() || entry.stopRequested) {
        Kill(entry);
    }
    if (failure) {
        // The entry is already dead here. When this leaves through Tick, the entries after it are
        // not checked until the next tick.
        std::rethrow_exception(failure);
    }
}

void RoutineRunner::Kill(Entry& entry) {
    if (Routine::Handle root = entry.root) {
        // Cleared before destroying: destructors in the frame may call Stop, which must then find
        // nothing left to destroy.
        entry.root = {};
        root.destroy(); // destroys nested routines through the awaiters they sit in
    }
}

void RoutineRunner::Compact() {
    // Erasing shifts later entries, which would break the indexes held by Tick and ResumeAt, so
    // callers check that busy is 0.
    std::erase_if(entries, [](const Entry& e) { return !e.root; });
}

// A coroutine may be destroyed only while suspended. A routine that stops itself, directly or
// through code it calls, is therefore flagged, and ResumeAt kills it once it suspends.
void RoutineRunner::Stop(RoutineHandle handle) {
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        if (e.id == handle.id && e.root) {
            if (e.running) {
                e.stopRequested = true;
            } else {
                Kill(e);
            }
        }
    }
    if (busy == 0) {
        Compact();
    }
}

// The owner is only compared as a pointer and never dereferenced.
void RoutineRunner::StopAll(const Component* owner) {
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        if (e.owner == owner && e.root) {
            if (e.running) {
                e.stopRequested = true;
            } else {
                Kill(e);
            }
        }
    }
    if (busy == 0) {
        Compact();
    }
}

// When called from inside a routine, that routine keeps its entry until it next suspends.
void RoutineRunner::Clear() {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].running) {
            entries[i].stopRequested = true;
        } else {
            Kill(entries[i]);
        }
    }
    if (busy == 0) {
        Compact();
    }
}

void RoutineRunner::Tick() {
    // Holding busy up for the whole loop means a stop only empties an entry, so index i keeps its
    // meaning.
    ++busy;
    struct Guard {
        RoutineRunner* runner;
        ~Guard() {
            if (--runner->busy == 0) {
                runner->Compact();
            }
        }
    } guard{this};
    const size_t count = entries.size(); // routines started during the tick wait for the next one
    for (size_t i = 0; i < count; ++i) {
        // The running check covers a Tick called from inside a routine, as resuming a coroutine
        // that is not suspended is undefined.
        if (!entries[i].root || entries[i].stopRequested || entries[i].running) {
            continue;
        }
        if (WaitIsOver(Innermost(entries[i].root).promise().wait)) {
            ResumeAt(i);
        }
    }
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    // A routine flagged to stop already counts as ended, even while it is still executing towards
    // its next wait; Count follows the same rule.
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.id == handle.id && e.root && !e.stopRequested; });
}

int RoutineRunner::Count() const {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.root && !e.stopRequested; }));
}

} // namespace engine
