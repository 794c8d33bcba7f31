// The running of tweens: the record pool, advancing and rendering tweeners and sequences (loops, delays, easing,
// callbacks), the Tween handle's settings and control, delayed calls and the control of every tween by target.
// Building sequences is in TweenSequence.cpp, the value tweens in TweenSetters.cpp.

#include "engine/tween/Tween.h"

#include "engine/tween/TweenCore.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

namespace tweencore {

// An empty function becomes a null pointer, which Call skips. Shared ownership lets a running
// callback stay alive while its tween is given another one.
Callback MakeCallback(std::function<void()> f) {
    return f ? std::make_shared<const std::function<void()>>(std::move(f)) : nullptr;
}

Manager& M() {
    static Manager manager;
    return manager;
}

// A handle is a slot number plus the generation the slot had when the tween was made. Generation 0
// is never issued, so it marks an empty handle. A killed record resolves to null even while it is
// still allocated, so handles go dead at the kill and are already inactive inside onKill.
Core* Resolve(std::uint32_t slot, std::uint32_t generation) {
    Manager& m = M();
    if (generation == 0 || slot >= m.slots.size() || m.generations[slot] != generation) {
        return nullptr;
    }
    Core* c = m.slots[slot].get();
    return c && !c->killed ? c : nullptr;
}

// Takes the most recently freed slot or appends one. Records live behind unique_ptr, so the raw
// pointers in the root list and in callers stay valid when the slot vector grows.
Core& NewCore(Kind kind, std::uint32_t& generation) {
    Manager& m = M();
    std::uint32_t slot;
    if (!m.freeSlots.empty()) {
        slot = m.freeSlots.back();
        m.freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m.slots.size());
        m.slots.emplace_back();
        m.generations.push_back(1);
    }
    m.slots[slot] = std::make_unique<Core>();
    Core& c = *m.slots[slot];
    c.slot = slot;
    c.kind = kind;
    generation = m.generations[slot];
    m.roots.push_back(&c);
    return c;
}

void CheckDuration(float duration) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(duration >= 0.0f) || !std::isfinite(duration)) {
        throw std::logic_error("Tween duration must be a finite number of seconds, 0 or more");
    }
}

} // namespace tweencore

using namespace tweencore;

namespace {

// Loop passes a sequence replays inside one advance before it skips ahead (callbacks of skipped loops are lost).
constexpr int MAX_LOOP_PASSES = 64;
// Loops a single advance may jump; keeps the loop counter far from int overflow for tiny durations.
constexpr double MAX_LOOP_JUMP = 1 << 20;

void CollectGarbage();

// Keeps killed tweens allocated until no tween code is on the stack.
struct Guard {
    Guard() { ++M().depth; }
    ~Guard() {
        // A callback that kills or completes a tween opens a nested Guard. That one just lowers
        // the depth; the outermost Guard does the freeing, once no caller still holds a Core
        // reference.
        if (--M().depth == 0) {
            CollectGarbage();
        }
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

// A tween that has gained a parent leaves the list because its sequence drives it from then on.
// Left here it would advance twice.
void CompactRoots() {
    auto& roots = M().roots;
    roots.erase(std::remove_if(roots.begin(), roots.end(), [](Core* c) { return c->killed || c->parent; }),
                roots.end());
}

// Frees killed records in rounds. Destroying a record can kill further tweens, which land in
// pendingFree again; the raised depth stops their Guards from re-entering this function, and the
// loop picks them up in its next round.
void CollectGarbage() {
    Manager& m = M();
    while (!m.pendingFree.empty() && m.depth == 0) {
        // The root list holds raw pointers, so killed entries must be dropped before their records
        // are destroyed.
        CompactRoots();
        std::vector<Core*> list;
        list.swap(m.pendingFree);
        std::vector<std::unique_ptr<Core>> doomed;
        doomed.reserve(list.size());
        for (Core* c : list) {
            const std::uint32_t slot = c->slot;
            // Records move out first and are destroyed after the loop. A destructor that creates a
            // tween then finds the slots and generations already in order.
            doomed.push_back(std::move(m.slots[slot]));
            // The new generation invalidates old handles to the slot. On wrap-around 0 is skipped,
            // since it means an empty handle.
            if (++m.generations[slot] == 0) {
                m.generations[slot] = 1;
            }
            m.freeSlots.push_back(slot);
        }
        // Destroying captured state may call back into the library.
        ++m.depth;
        doomed.clear();
        --m.depth;
    }
}

/// The operation an advance belongs to; it stops as soon as a callback kills or re-controls the root.
struct Ctx {
    Core* root;
    std::uint32_t version;
    // Kill, Complete, Rewind, Restart and Goto all raise the version, so an operation further up
    // the stack notices and stops. Pausing does not, so the step in progress still finishes.
    bool Aborted() const { return root->killed || root->version != version; }
};

void Call(const Callback& callback) {
    if (callback) {
        const Callback keep = callback; // the callback may replace itself
        (*keep)();
    }
}

// The flag is set before anything else, so a callback that kills the same tween again returns at
// once. Children die first, so their onKill runs before the parent's. The record stays allocated
// in pendingFree until the outermost Guard ends.
void KillCore(Core& c) {
    if (c.killed) {
        return;
    }
    c.killed = true;
    ++c.version;
    M().pendingFree.push_back(&c);
    for (Item& item : c.items) {
        if (item.tween) {
            KillCore(*item.tween);
        }
    }
    Call(c.onKill);
}

float EaseAt(const Core& c, float t) {
    // A curve wins over the ease. Time is stretched over the span of its keys: with keys from 0 to
    // 2, t = 0.25 samples the curve at 0.5. A curve without keys acts as linear.
    if (c.curve) {
        const auto& keys = c.curve->Keys();
        if (keys.empty()) {
            return t;
        }
        return c.curve->Evaluate(keys.front().time + t * (keys.back().time - keys.front().time));
    }
    return c.easeParameters ? EvaluateEase(c.ease, t, c.overshoot, c.period) : EvaluateEase(c.ease, t);
}

/// Converts a time on the tween's own timeline (delay excluded, loops included) to loop and position.
void ToLoop(const Core& c, float time, int& k, float& p) {
    if (c.duration <= 0.0f) {
        k = c.loops > 0 ? c.loops - 1 : 0;
        p = 0.0f;
        return;
    }
    // The very end belongs to the last loop, at p == duration, and not to the start of one more
    // loop.
    if (c.loops > 0 && time >= c.Full()) {
        k = c.loops - 1;
        p = c.duration;
        return;
    }
    // For an endless tween of duration 2, time 5 gives n = 2, so loop 2 at position 1. The
    // division runs in double, and the clamp absorbs rounding that would leave p slightly outside
    // the loop.
    const double n = std::min(std::floor(static_cast<double>(time) / c.duration), MAX_LOOP_JUMP);
    k = static_cast<int>(n);
    p = std::clamp(static_cast<float>(time - n * c.duration), 0.0f, c.duration);
}

void MoveTo(Core& c, int k, float p, bool callbacks, const Ctx& ctx);

// Writes the value for the current k and p. Odd yoyo loops reverse the time before easing, so the
// way back retraces the way out: duration 2, p = 0.5 in loop 1 eases 0.75. Incremental tweens also
// hand the loop number to the plugin. Tweens without a plugin, such as delayed calls, write
// nothing.
void ApplyValue(Core& c) {
    if (!c.plugin) {
        return;
    }
    float normalized = c.duration > 0.0f ? c.p / c.duration : 1.0f;
    if (c.loopType == LoopType::Yoyo && (c.k & 1)) {
        normalized = 1.0f - normalized;
    }
    c.plugin->Apply(EaseAt(c, normalized), c.loopType == LoopType::Incremental ? c.k : 0, c.snapping);
}

void StartIfNeeded(Core& c, bool callbacks, const Ctx& ctx) {
    if (c.started) {
        return;
    }
    // Set before the capture and the callback, so moving the tween again from onStart cannot start
    // it twice.
    c.started = true;
    if (c.kind == Kind::Sequence) {
        // RenderLocal walks the items by index and relies on start order. The stable sort keeps
        // items with equal start times in the order they were added.
        std::stable_sort(c.items.begin(), c.items.end(),
                         [](const Item& a, const Item& b) { return a.start < b.start; });
    } else if (c.plugin) {
        // Capture waits for the first move, after any delay, so the tween starts from the value
        // the target has at that moment.
        c.plugin->Capture(c.relative);
    }
    if (callbacks) {
        Call(c.onStart);
    }
}

// Puts a started tween (and a sequence's children, latest first) back at its start without callbacks.
void ResetToStart(Core& c, const Ctx& ctx) {
    if (!c.started) {
        return;
    }
    if (c.kind == Kind::Sequence) {
        // When several children write the same property, the earliest one must write last so that
        // its starting value remains.
        for (auto it = c.items.rbegin(); it != c.items.rend(); ++it) {
            if (it->tween) {
                ResetToStart(*it->tween, ctx);
            }
        }
        // Any negative playhead lies before the first item. At -1, a callback placed at time 0
        // still satisfies from < start and fires on the next pass.
        c.local = -1.0f;
    } else {
        c.k = 0;
        c.p = 0.0f;
        ApplyValue(c);
    }
    c.k = 0;
    c.p = 0.0f;
    c.complete = false;
}

// Forgets that the tween ever started, so the next start captures and calls onStart again.
void Unstart(Core& c) {
    // Writes no values to the target. ResetToStart has to run first, because it skips tweens whose
    // started flag is already cleared.
    c.started = false;
    c.complete = false;
    c.k = 0;
    c.p = 0.0f;
    c.local = -1.0f;
    for (Item& item : c.items) {
        if (item.tween) {
            Unstart(*item.tween);
        }
    }
}

// Places a child at time t measured from its item's start. Before its delay is over, a child that
// has moved goes back to its start; one that never started is left alone, so it does not capture a
// value too early.
void RenderChild(Core& child, float t, bool callbacks, const Ctx& ctx) {
    float own = t - child.delay;
    if (own < 0.0f) {
        if (child.started && (child.k != 0 || child.p != 0.0f || child.complete)) {
            MoveTo(child, 0, 0.0f, callbacks, ctx);
        }
        return;
    }
    own = std::min(own, child.Full());
    int k;
    float p;
    ToLoop(child, own, k, p);
    // A child that has not moved since the last render is skipped, so a finished child neither
    // rewrites its value nor repeats onUpdate while the sequence plays on.
    if (child.started && k == child.k && p == child.p) {
        return;
    }
    MoveTo(child, k, p, callbacks, ctx);
}

// Moves a sequence's playhead inside the current loop, driving children and firing callbacks passed over.
void RenderLocal(Core& s, float to, bool callbacks, const Ctx& ctx) {
    const float from = s.local;
    s.local = to;
    if (to >= from) {
        for (size_t i = 0; i < s.items.size(); ++i) {
            Item& item = s.items[i];
            if (!item.tween) {
                // The range excludes the old playhead and includes the new one, so a callback on a
                // step boundary fires once. With one at 0.5, the step 0 to 0.5 fires it and the
                // step 0.5 to 1 does not. The backward branch mirrors this.
                if (callbacks && from < item.start && item.start <= to) {
                    const Callback keep = item.callback;
                    Call(keep);
                }
            } else {
                RenderChild(*item.tween, to - item.start, callbacks, ctx);
            }
            // The context belongs to the top-level tween, so a callback deep in a nested sequence
            // stops every level above it.
            if (ctx.Aborted()) {
                return;
            }
        }
    } else {
        // Backwards, items run latest first, so earlier children write last and their values
        // stand.
        for (size_t i = s.items.size(); i-- > 0;) {
            Item& item = s.items[i];
            if (!item.tween) {
                if (callbacks && to <= item.start && item.start < from) {
                    const Callback keep = item.callback;
                    Call(keep);
                }
            } else {
                RenderChild(*item.tween, to - item.start, callbacks, ctx);
            }
            if (ctx.Aborted()) {
                return;
            }
        }
    }
}

float LocalOf(const Core& s, int k, float p) {
    // Odd yoyo loops run backwards: with duration 3, position 1 of loop 1 is local time 2.
    return s.loopType == LoopType::Yoyo && (k & 1) ? s.duration - p : p;
}

// Forward moves play every crossed loop to its end so that callbacks fire in order, apart from
// loops skipped as too many. Backward moves go straight to the target position. Completion is
// worked out last and reported just on the change from incomplete to complete.
void SequenceMoveTo(Core& s, int k, float p, bool callbacks, const Ctx& ctx) {
    const bool wasComplete = s.complete;
    const bool forward = k > s.k || (k == s.k && p >= s.p);
    if (forward) {
        if (k - s.k > MAX_LOOP_PASSES) {
            // The skipped count is rounded down to an even number. Going from loop 0 to 101, 37
            // becomes 36, so 65 passes are replayed and odd loops still run backwards.
            s.k += (k - s.k - MAX_LOOP_PASSES) & ~1; // keep the yoyo direction
        }
        while (s.k < k) {
            RenderLocal(s, LocalOf(s, s.k, s.duration), callbacks, ctx);
            if (ctx.Aborted()) {
                return;
            }
            // Raised before onStepComplete, so CompletedLoops() read in that callback includes the
            // loop just finished.
            ++s.k;
            s.p = 0.0f;
            if (callbacks) {
                Call(s.onStepComplete);
                if (ctx.Aborted()) {
                    return;
                }
            }
            // Restarting loops put the children back at their start; the reset also clears k,
            // hence the saved copy. A yoyo loop continues from where the playhead stands and needs
            // no reset.
            if (s.loopType != LoopType::Yoyo) {
                const int keepK = s.k;
                ResetToStart(s, ctx);
                s.k = keepK;
            }
        }
        s.p = p;
        RenderLocal(s, LocalOf(s, k, p), callbacks, ctx);
    } else {
        const bool sameLoop = k == s.k;
        s.k = k;
        s.p = p;
        // When the move crosses into an earlier loop, the playhead's jump does not match time that
        // was played, so item callbacks stay silent.
        RenderLocal(s, LocalOf(s, k, p), callbacks && sameLoop, ctx);
    }
    if (ctx.Aborted()) {
        return;
    }
    s.complete = s.AtEnd();
    if (!callbacks) {
        return;
    }
    Call(s.onUpdate);
    if (ctx.Aborted()) {
        return;
    }
    // The last loop never passes through the while loop above, so its onStepComplete is fired
    // here, just before onComplete.
    if (s.complete && !wasComplete) {
        Call(s.onStepComplete);
        if (ctx.Aborted()) {
            return;
        }
        Call(s.onComplete);
    }
}

// A tweener jumps straight to its final loop and position and writes one value. Crossed loops show
// up just as onStepComplete calls, capped at MAX_LOOP_PASSES.
void TweenerMoveTo(Core& c, int k, float p, bool callbacks, const Ctx& ctx) {
    const int oldK = c.k;
    const bool wasComplete = c.complete;
    c.k = k;
    c.p = p;
    ApplyValue(c);
    c.complete = c.AtEnd();
    if (!callbacks) {
        return;
    }
    Call(c.onUpdate);
    if (ctx.Aborted()) {
        return;
    }
    if (c.onStepComplete) {
        for (int loop = oldK; loop < k && loop < oldK + MAX_LOOP_PASSES; ++loop) {
            Call(c.onStepComplete);
            if (ctx.Aborted()) {
                return;
            }
        }
    }
    if (c.complete && !wasComplete) {
        Call(c.onStepComplete);
        if (ctx.Aborted()) {
            return;
        }
        Call(c.onComplete);
    }
}

void MoveTo(Core& c, int k, float p, bool callbacks, const Ctx& ctx) {
    StartIfNeeded(c, callbacks, ctx);
    if (ctx.Aborted()) {
        return;
    }
    if (c.kind == Kind::Sequence) {
        SequenceMoveTo(c, k, p, callbacks, ctx);
    } else {
        TweenerMoveTo(c, k, p, callbacks, ctx);
    }
}

// New loop and position after dt seconds of play.
void Step(const Core& c, float dt, int& k, float& p) {
    if (c.duration <= 0.0f) {
        // Without a length there is no time to divide. A finite tween goes to its last loop at
        // once, and an endless one moves on one loop per update.
        k = c.loops > 0 ? c.loops - 1 : (c.started ? c.k + 1 : 0);
        p = 0.0f;
        return;
    }
    k = c.k;
    p = c.p + dt;
    if (p >= c.duration) {
        // Leftover time carries into the next loops: duration 2, p = 1.5 and dt = 3 make 4.5, so k
        // grows by 2 and p becomes 0.5.
        const double n = std::min(std::floor(static_cast<double>(p) / c.duration), MAX_LOOP_JUMP);
        k += static_cast<int>(n);
        p = std::clamp(static_cast<float>(p - n * c.duration), 0.0f, c.duration);
    }
    // Time beyond the last loop is dropped, and the tween rests at loop loops - 1 with p ==
    // duration.
    if (c.loops > 0 && (k > c.loops - 1 || (k == c.loops - 1 && p >= c.duration))) {
        k = c.loops - 1;
        p = c.duration;
    }
}

void Advance(Core& c, float dt) {
    if (c.killed || c.paused || c.complete) {
        return;
    }
    // Checked before the delay, so a tween whose linked object is gone ends without writing to it,
    // even while still waiting.
    if (c.link && !c.link()) {
        KillCore(c);
        return;
    }
    if (c.delayElapsed < c.delay) {
        c.delayElapsed += dt;
        if (c.delayElapsed < c.delay) {
            return;
        }
        // The part of the frame beyond the delay is played at once. With delay 1, 0.9 elapsed and
        // dt 0.3, the tween advances by 0.2.
        dt = c.delayElapsed - c.delay;
        c.delayElapsed = c.delay;
    }
    int k;
    float p;
    Step(c, dt, k, p);
    const Ctx ctx{&c, c.version};
    MoveTo(c, k, p, true, ctx);
    // onComplete may have restarted the tween; the version check then keeps it from being killed
    // here.
    if (!ctx.Aborted() && c.complete && c.autoKill) {
        KillCore(c);
    }
}

void CompleteCore(Core& c) {
    if (c.complete) {
        return;
    }
    ++c.version;
    const Ctx ctx{&c, c.version};
    c.delayElapsed = c.delay;
    // An endless tween has no last loop, so it is taken to the end of its current one.
    MoveTo(c, c.loops > 0 ? c.loops - 1 : c.k, c.duration, true, ctx);
    if (ctx.Aborted()) {
        return;
    }
    // Completion of an endless tween is set and reported here, because it has no final loop to
    // reach.
    if (c.loops < 0) {
        c.complete = true;
        Call(c.onComplete);
        if (ctx.Aborted()) {
            return;
        }
    }
    if (c.complete && c.autoKill) {
        KillCore(c);
    }
}

void RewindCore(Core& c) {
    ++c.version;
    const Ctx ctx{&c, c.version};
    // Order matters: the starting values are written while the tween still counts as started, and
    // the flag is cleared afterwards. The next start captures again, and the delay runs from zero.
    ResetToStart(c, ctx);
    Unstart(c);
    c.delayElapsed = 0.0f;
    c.paused = true;
}

bool WarnIfNested(const Core& c, const char* what) {
    if (c.parent) {
        Log::Warning("[Tween] ", what, " ignored: the tween is inside a sequence, control the sequence instead");
        return true;
    }
    return false;
}

} // namespace

// ---- Tween handle -------------------------------------------------------------------------------------------

#define VEXA_TWEEN_CORE_OR(result)                                                                                     \
    Core* c = Resolve(slot, generation);                                                                               \
    if (!c) {                                                                                                          \
        return result;                                                                                                 \
    }

bool Tween::IsActive() const {
    return Resolve(slot, generation) != nullptr;
}

bool Tween::IsPlaying() const {
    // The macro declares c for the lines below, or returns its argument when the handle is dead.
    VEXA_TWEEN_CORE_OR(false)
    return !c->paused && !c->complete;
}

bool Tween::IsComplete() const {
    VEXA_TWEEN_CORE_OR(false)
    return c->complete;
}

bool Tween::IsNested() const {
    VEXA_TWEEN_CORE_OR(false)
    return c->parent != nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    // On a dead handle the setters return *this, so a chained call does nothing.
    VEXA_TWEEN_CORE_OR(*this)
    c->ease = ease;
    c->easeParameters = false;
    // EaseAt prefers a curve, so an old one would hide the new ease.
    c->curve.reset();
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    VEXA_TWEEN_CORE_OR(*this)
    c->ease = ease;
    c->easeParameters = true;
    c->overshoot = overshootOrAmplitude;
    c->period = period;
    c->curve.reset();
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    VEXA_TWEEN_CORE_OR(*this)
    c->curve = std::make_unique<AnimationCurve>(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    VEXA_TWEEN_CORE_OR(*this)
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        throw std::logic_error("Tween delay must be a finite number of seconds, 0 or more");
    }
    if (c->parent) {
        throw std::logic_error("Tween delay cannot change once the tween is inside a sequence");
    }
    c->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    VEXA_TWEEN_CORE_OR(*this)
    if (c->parent) {
        throw std::logic_error("Tween loops cannot change once the tween is inside a sequence");
    }
    // Any negative count becomes -1, endless, and 0 counts as one loop.
    c->loops = loops < 0 ? -1 : std::max(loops, 1);
    c->loopType = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    VEXA_TWEEN_CORE_OR(*this)
    c->relative = relative;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    VEXA_TWEEN_CORE_OR(*this)
    c->snapping = snapping;
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type) {
    VEXA_TWEEN_CORE_OR(*this)
    c->update = type;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    VEXA_TWEEN_CORE_OR(*this)
    c->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    VEXA_TWEEN_CORE_OR(*this)
    c->target = target;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    // A negative, NaN or infinite scale becomes 0, which holds the tween in place.
    VEXA_TWEEN_CORE_OR(*this)
    c->timeScale = scale > 0.0f && std::isfinite(scale) ? scale : 0.0f;
    return *this;
}

Tween& Tween::SetLink(std::function<bool()> alive) {
    VEXA_TWEEN_CORE_OR(*this)
    c->link = std::move(alive);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    VEXA_TWEEN_CORE_OR(*this)
    c->onStart = MakeCallback(std::move(callback));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    VEXA_TWEEN_CORE_OR(*this)
    c->onUpdate = MakeCallback(std::move(callback));
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    VEXA_TWEEN_CORE_OR(*this)
    c->onStepComplete = MakeCallback(std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    VEXA_TWEEN_CORE_OR(*this)
    c->onComplete = MakeCallback(std::move(callback));
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    VEXA_TWEEN_CORE_OR(*this)
    c->onKill = MakeCallback(std::move(callback));
    return *this;
}

void Tween::Kill(bool complete) {
    VEXA_TWEEN_CORE_OR()
    if (WarnIfNested(*c, "Kill")) {
        return;
    }
    Guard guard;
    if (complete) {
        CompleteCore(*c);
    }
    // Completing may already have auto-killed the tween. The Guard keeps the record allocated, so
    // this second call just finds the flag set and returns.
    KillCore(*c);
}

void Tween::Complete() {
    VEXA_TWEEN_CORE_OR()
    if (WarnIfNested(*c, "Complete")) {
        return;
    }
    Guard guard;
    CompleteCore(*c);
}

void Tween::Pause() {
    VEXA_TWEEN_CORE_OR()
    if (!WarnIfNested(*c, "Pause")) {
        c->paused = true;
    }
}

void Tween::Play() {
    VEXA_TWEEN_CORE_OR()
    if (!WarnIfNested(*c, "Play")) {
        c->paused = false;
    }
}

void Tween::TogglePause() {
    // A completed tween is not playing, so this calls Play, which clears the pause but does not
    // start it over.
    if (IsPlaying()) {
        Pause();
    } else {
        Play();
    }
}

void Tween::Rewind() {
    VEXA_TWEEN_CORE_OR()
    if (WarnIfNested(*c, "Rewind")) {
        return;
    }
    Guard guard;
    RewindCore(*c);
}

void Tween::Restart() {
    VEXA_TWEEN_CORE_OR()
    if (WarnIfNested(*c, "Restart")) {
        return;
    }
    Guard guard;
    RewindCore(*c);
    // RewindCore leaves the tween paused, so the pause is lifted here. The delay runs again.
    c->paused = false;
}

void Tween::Goto(float time, bool andPlay) {
    VEXA_TWEEN_CORE_OR()
    if (WarnIfNested(*c, "Goto")) {
        return;
    }
    Guard guard;
    ++c->version;
    const Ctx ctx{c, c->version};
    int k;
    float p;
    // The time excludes the delay, which is then marked as elapsed. A NaN or infinite time goes to
    // the start. The move runs without callbacks.
    ToLoop(*c, std::clamp(std::isfinite(time) ? time : 0.0f, 0.0f, c->Full()), k, p);
    c->delayElapsed = c->delay;
    MoveTo(*c, k, p, false, ctx);
    c->paused = !andPlay;
}

float Tween::Elapsed(bool includeLoops) const {
    VEXA_TWEEN_CORE_OR(0.0f)
    return includeLoops ? static_cast<float>(c->k) * c->duration + c->p : c->p;
}

float Tween::Duration(bool includeLoops) const {
    VEXA_TWEEN_CORE_OR(0.0f)
    return includeLoops ? c->Full() : c->duration;
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    VEXA_TWEEN_CORE_OR(0.0f)
    if (c->duration <= 0.0f) {
        return c->complete ? 1.0f : 0.0f;
    }
    // Endless tweens have no total length, so they report progress within the current loop.
    if (!includeLoops || c->loops < 0) {
        return Mathf::Clamp01(c->p / c->duration);
    }
    return Mathf::Clamp01(Elapsed(true) / c->Full());
}

int Tween::CompletedLoops() const {
    // A finished tween rests on its last loop: with 3 loops k stays at 2, so the full count is
    // returned.
    VEXA_TWEEN_CORE_OR(0)
    return c->complete && c->loops > 0 ? c->loops : c->k;
}

int Tween::Loops() const {
    VEXA_TWEEN_CORE_OR(0)
    return c->loops;
}

float Tween::Delay() const {
    VEXA_TWEEN_CORE_OR(0.0f)
    return c->delay;
}

const void* Tween::Target() const {
    VEXA_TWEEN_CORE_OR(nullptr)
    return c->target;
}

// ---- Delayed calls and global control ----------------------------------------------------------------------

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    CheckDuration(delay);
    std::uint32_t g = 0;
    Core& c = NewCore(Kind::Tweener, g);
    // The wait is the tween's duration, not its delay setting. It is a tweener with no value to
    // write, and its completion makes the call.
    c.duration = delay;
    c.ease = Ease::Linear;
    c.update = ignoreTimeScale ? UpdateType::Unscaled : UpdateType::Scaled;
    c.onComplete = MakeCallback(std::move(callback));
    return Tween(c.slot, g);
}

namespace {

// Runs action on every live top-level tween with the target; returns how many.
template <typename Action> int ForTarget(const void* target, Action action) {
    Guard guard;
    Manager& m = M();
    int count = 0;
    // The count is taken first, so tweens created by callbacks of the action are not visited.
    // Indexing stays valid when the vector reallocates. A null target matches tweens whose target
    // is null.
    const size_t n = m.roots.size();
    for (size_t i = 0; i < n; ++i) {
        Core* c = m.roots[i];
        if (!c->killed && !c->parent && c->target == target) {
            ++count;
            action(*c);
        }
    }
    return count;
}

} // namespace

int Tweens::Kill(const void* target, bool complete) {
    return ForTarget(target, [complete](Core& c) {
        if (complete) {
            CompleteCore(c);
        }
        KillCore(c);
    });
}

int Tweens::Complete(const void* target) {
    return ForTarget(target, [](Core& c) { CompleteCore(c); });
}

int Tweens::Pause(const void* target) {
    // Leaves the version alone, so a tween paused from its own callback finishes its current step
    // first.
    return ForTarget(target, [](Core& c) { c.paused = true; });
}

int Tweens::Play(const void* target) {
    return ForTarget(target, [](Core& c) { c.paused = false; });
}

bool Tweens::IsTweening(const void* target) {
    for (Core* c : M().roots) {
        if (!c->killed && !c->parent && c->target == target) {
            return true;
        }
    }
    return false;
}

int Tweens::KillAll(bool complete) {
    Guard guard;
    Manager& m = M();
    int count = 0;
    // Tweens created by an onComplete or onKill during the loop lie beyond n and survive.
    const size_t n = m.roots.size();
    for (size_t i = 0; i < n; ++i) {
        Core* c = m.roots[i];
        if (!c->killed && !c->parent) {
            ++count;
            if (complete) {
                CompleteCore(*c);
            }
            KillCore(*c);
        }
    }
    return count;
}

int Tweens::ActiveCount() {
    int count = 0;
    for (Core* c : M().roots) {
        count += !c->killed && !c->parent ? 1 : 0;
    }
    return count;
}

void Tweens::Reset(std::uint32_t shakeSeed) {
    Manager& m = M();
    // A positive depth means some caller on the stack may still be using a record that this would
    // destroy.
    if (m.depth > 0) {
        throw std::logic_error("Tweens::Reset cannot run from inside a tween callback");
    }
    std::vector<std::unique_ptr<Core>> doomed;
    for (std::uint32_t slot = 0; slot < m.slots.size(); ++slot) {
        if (m.slots[slot]) {
            // Set directly instead of through KillCore, so no onKill callback runs.
            m.slots[slot]->killed = true;
            doomed.push_back(std::move(m.slots[slot]));
            if (++m.generations[slot] == 0) {
                m.generations[slot] = 1;
            }
        }
    }
    m.roots.clear();
    m.pendingFree.clear();
    m.freeSlots.clear();
    // Filled from the highest slot down, so slot 0 is handed out first after a reset.
    for (std::uint32_t slot = static_cast<std::uint32_t>(m.slots.size()); slot-- > 0;) {
        m.freeSlots.push_back(slot);
    }
    m.random.seed(shakeSeed);
    // Destructors of captured state may kill or create tweens. The raised depth postpones their
    // freeing to the CollectGarbage call below.
    ++m.depth;
    doomed.clear();
    --m.depth;
    CollectGarbage();
}

void UpdateTweens(float scaledDelta, float unscaledDelta) {
    Manager& m = M();
    if (m.updating) {
        Log::Warning("[Tween] UpdateTweens called from inside a tween callback was ignored");
        return;
    }
    // A negative, NaN or infinite delta counts as 0, so one bad frame time cannot corrupt a
    // tween's position.
    const float scaled = scaledDelta > 0.0f && std::isfinite(scaledDelta) ? scaledDelta : 0.0f;
    const float unscaled = unscaledDelta > 0.0f && std::isfinite(unscaledDelta) ? unscaledDelta : 0.0f;
    Guard guard;
    struct UpdatingFlag {
        bool& flag;
        explicit UpdatingFlag(bool& f) : flag(f) { flag = true; }
        // Clears the flag even when a callback throws; left set, it would make every later update
        // be ignored.
        ~UpdatingFlag() { flag = false; }
    } updatingFlag(m.updating);
    // Tweens created during this update are appended past n and first advance next frame.
    const size_t n = m.roots.size();
    for (size_t i = 0; i < n; ++i) {
        Core* c = m.roots[i];
        if (c->killed || c->parent) {
            continue;
        }
        const float dt = (c->update == UpdateType::Unscaled ? unscaled : scaled) * c->timeScale;
        Advance(*c, dt);
    }
    // Needed even when nothing was killed: CollectGarbage compacts just when records wait to be
    // freed, and tweens that joined a sequence must leave the list as well.
    CompactRoots();
}

} // namespace engine
