#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

constexpr float INF = std::numeric_limits<float>::infinity();
// Loop passes a sequence replays inside one advance before it skips ahead (callbacks of skipped loops are lost).
constexpr int MAX_LOOP_PASSES = 64;
// Loops a single advance may jump; keeps the loop counter far from int overflow for tiny durations.
constexpr double MAX_LOOP_JUMP = 1 << 20;

using Callback = std::shared_ptr<const std::function<void()>>;

Callback MakeCallback(std::function<void()> f) {
    return f ? std::make_shared<const std::function<void()>>(std::move(f)) : nullptr;
}

// Component-wise rounding for snapping.
float Snap(float v) {
    return Mathf::RoundHalfToEven(v);
}
Vector2 Snap(Vector2 v) {
    return {Snap(v.x), Snap(v.y)};
}
Vector3 Snap(Vector3 v) {
    return {Snap(v.x), Snap(v.y), Snap(v.z)};
}
Color Snap(Color c) {
    return c;
}

/// The value side of a tween: reads its start, writes eased values.
struct ValuePlugin {
    virtual ~ValuePlugin() = default;
    /// Called when the tween starts (after its delay).
    virtual void Capture(bool relative) = 0;
    /// Writes the value at eased progress; loopOffset counts finished loops for incremental loops.
    virtual void Apply(float eased, int loopOffset, bool snapping) = 0;
};

template <typename T> struct LerpPlugin final : ValuePlugin {
    std::function<T()> getter;
    std::function<void(T)> setter;
    T from{};
    T end{};
    T to{};

    void Capture(bool relative) override {
        if (getter) {
            from = getter();
        }
        to = relative ? from + end : end;
    }
    void Apply(float eased, int loopOffset, bool snapping) override {
        const T change = to - from;
        T value = from + change * (eased + static_cast<float>(loopOffset));
        setter(snapping ? Snap(value) : value);
    }
};

struct ShakePlugin final : ValuePlugin {
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    float duration = 0.0f;
    Vector3 strength;
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
    bool planar = false;
    std::minstd_rand* random = nullptr;
    Vector3 origin;
    std::vector<Vector3> points;

    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(*random); }

    void Capture(bool) override {
        origin = getter();
        const int segments = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
        points.assign(static_cast<size_t>(segments) + 1, Vector3::Zero());
        const float spread = Mathf::Clamp(randomness, 0.0f, 180.0f);
        float angle = Uniform(0.0f, 360.0f);
        Vector3 direction = Quaternion::Euler(Uniform(-90.0f, 90.0f), angle, 0.0f) * Vector3::Forward();
        for (int i = 1; i < segments; ++i) {
            // Each change roughly reverses the last one, straying by up to the randomness.
            if (planar) {
                if (i > 1) {
                    angle += 180.0f + Uniform(-spread, spread);
                }
                direction = Vector3(std::cos(angle * Mathf::DEG2RAD), std::sin(angle * Mathf::DEG2RAD), 0.0f);
            } else if (i > 1) {
                Vector3 axis = Vector3::Cross(direction, Vector3(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)));
                if (axis.SqrMagnitude() < 1e-8f) {
                    axis = Vector3::Cross(direction, std::fabs(direction.y) < 0.9f ? Vector3::Up() : Vector3::Right());
                }
                direction = Quaternion::AngleAxis(Uniform(-spread, spread), axis) * -direction;
            }
            const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
            points[static_cast<size_t>(i)] = Vector3::Scale(direction, strength) * fade;
        }
    }
    void Apply(float eased, int, bool snapping) override {
        const int segments = static_cast<int>(points.size()) - 1;
        const float u = Mathf::Clamp01(eased) * static_cast<float>(segments);
        const int segment = std::min(static_cast<int>(u), segments - 1);
        const Vector3 offset = Vector3::LerpUnclamped(points[static_cast<size_t>(segment)],
                                                      points[static_cast<size_t>(segment) + 1], u - segment);
        const Vector3 value = origin + offset;
        setter(snapping ? Snap(value) : value);
    }
};

enum class Kind : std::uint8_t { Tweener, Sequence };

struct Core;

/// One entry of a sequence's timeline: a nested tween or a callback.
struct Item {
    float start = 0.0f;
    Core* tween = nullptr;
    Callback callback;
};

struct Core {
    std::uint32_t slot = 0;
    Kind kind = Kind::Tweener;

    // Settings.
    float duration = 0.0f; // seconds per loop
    int loops = 1;         // -1 infinite
    LoopType loopType = LoopType::Restart;
    float delay = 0.0f; // seconds
    Ease ease = DEFAULT_EASE;
    bool easeParameters = false; // overshoot and period set explicitly
    float overshoot = DEFAULT_EASE_OVERSHOOT;
    float period = 0.0f;
    std::unique_ptr<AnimationCurve> curve;
    bool autoKill = true;
    bool relative = false;
    bool snapping = false;
    UpdateType update = UpdateType::Scaled;
    float timeScale = 1.0f;
    const void* target = nullptr;
    std::function<bool()> link;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::unique_ptr<ValuePlugin> plugin;

    // Sequence layout and playhead.
    std::vector<Item> items;
    float lastStart = 0.0f;
    float local = -1.0f; // position inside the current loop; -1 before anything played

    // State.
    Core* parent = nullptr;
    bool killed = false;
    bool paused = false;
    bool started = false;
    bool complete = false;
    float delayElapsed = 0.0f;
    int k = 0;                 // current loop
    float p = 0.0f;            // seconds into the current loop
    std::uint32_t version = 0; // bumped by control calls so an interrupted advance stops

    float Full() const { return loops < 0 ? INF : duration * static_cast<float>(loops); }
    float Span() const { return delay + Full(); }
    bool AtEnd() const { return loops > 0 && k == loops - 1 && p >= duration; }
    Core* Root() {
        Core* c = this;
        while (c->parent) {
            c = c->parent;
        }
        return c;
    }
};

struct Manager {
    std::vector<std::unique_ptr<Core>> slots;
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
    std::vector<Core*> roots;
    std::vector<Core*> pendingFree;
    int depth = 0;
    bool updating = false;
    std::minstd_rand random{1};
};

Manager& M() {
    static Manager manager;
    return manager;
}

void CollectGarbage();

// Keeps killed tweens allocated until no tween code is on the stack.
struct Guard {
    Guard() { ++M().depth; }
    ~Guard() {
        if (--M().depth == 0) {
            CollectGarbage();
        }
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

void CompactRoots() {
    auto& roots = M().roots;
    roots.erase(std::remove_if(roots.begin(), roots.end(), [](Core* c) { return c->killed || c->parent; }),
                roots.end());
}

void CollectGarbage() {
    Manager& m = M();
    while (!m.pendingFree.empty() && m.depth == 0) {
        CompactRoots();
        std::vector<Core*> list;
        list.swap(m.pendingFree);
        std::vector<std::unique_ptr<Core>> doomed;
        doomed.reserve(list.size());
        for (Core* c : list) {
            const std::uint32_t slot = c->slot;
            doomed.push_back(std::move(m.slots[slot]));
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
    bool Aborted() const { return root->killed || root->version != version; }
};

void Call(const Callback& callback) {
    if (callback) {
        const Callback keep = callback; // the callback may replace itself
        (*keep)();
    }
}

Core* Resolve(std::uint32_t slot, std::uint32_t generation) {
    Manager& m = M();
    if (generation == 0 || slot >= m.slots.size() || m.generations[slot] != generation) {
        return nullptr;
    }
    Core* c = m.slots[slot].get();
    return c && !c->killed ? c : nullptr;
}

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
    if (c.loops > 0 && time >= c.Full()) {
        k = c.loops - 1;
        p = c.duration;
        return;
    }
    const double n = std::min(std::floor(static_cast<double>(time) / c.duration), MAX_LOOP_JUMP);
    k = static_cast<int>(n);
    p = std::clamp(static_cast<float>(time - n * c.duration), 0.0f, c.duration);
}

void MoveTo(Core& c, int k, float p, bool callbacks, const Ctx& ctx);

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
    c.started = true;
    if (c.kind == Kind::Sequence) {
        std::stable_sort(c.items.begin(), c.items.end(),
                         [](const Item& a, const Item& b) { return a.start < b.start; });
    } else if (c.plugin) {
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
        for (auto it = c.items.rbegin(); it != c.items.rend(); ++it) {
            if (it->tween) {
                ResetToStart(*it->tween, ctx);
            }
        }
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
                if (callbacks && from < item.start && item.start <= to) {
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
    } else {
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
    return s.loopType == LoopType::Yoyo && (k & 1) ? s.duration - p : p;
}

void SequenceMoveTo(Core& s, int k, float p, bool callbacks, const Ctx& ctx) {
    const bool wasComplete = s.complete;
    const bool forward = k > s.k || (k == s.k && p >= s.p);
    if (forward) {
        if (k - s.k > MAX_LOOP_PASSES) {
            s.k += (k - s.k - MAX_LOOP_PASSES) & ~1; // keep the yoyo direction
        }
        while (s.k < k) {
            RenderLocal(s, LocalOf(s, s.k, s.duration), callbacks, ctx);
            if (ctx.Aborted()) {
                return;
            }
            ++s.k;
            s.p = 0.0f;
            if (callbacks) {
                Call(s.onStepComplete);
                if (ctx.Aborted()) {
                    return;
                }
            }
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
    if (s.complete && !wasComplete) {
        Call(s.onStepComplete);
        if (ctx.Aborted()) {
            return;
        }
        Call(s.onComplete);
    }
}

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
        k = c.loops > 0 ? c.loops - 1 : (c.started ? c.k + 1 : 0);
        p = 0.0f;
        return;
    }
    k = c.k;
    p = c.p + dt;
    if (p >= c.duration) {
        const double n = std::min(std::floor(static_cast<double>(p) / c.duration), MAX_LOOP_JUMP);
        k += static_cast<int>(n);
        p = std::clamp(static_cast<float>(p - n * c.duration), 0.0f, c.duration);
    }
    if (c.loops > 0 && (k > c.loops - 1 || (k == c.loops - 1 && p >= c.duration))) {
        k = c.loops - 1;
        p = c.duration;
    }
}

void Advance(Core& c, float dt) {
    if (c.killed || c.paused || c.complete) {
        return;
    }
    if (c.link && !c.link()) {
        KillCore(c);
        return;
    }
    if (c.delayElapsed < c.delay) {
        c.delayElapsed += dt;
        if (c.delayElapsed < c.delay) {
            return;
        }
        dt = c.delayElapsed - c.delay;
        c.delayElapsed = c.delay;
    }
    int k;
    float p;
    Step(c, dt, k, p);
    const Ctx ctx{&c, c.version};
    MoveTo(c, k, p, true, ctx);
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
    MoveTo(c, c.loops > 0 ? c.loops - 1 : c.k, c.duration, true, ctx);
    if (ctx.Aborted()) {
        return;
    }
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

void CheckDuration(float duration) {
    if (!(duration >= 0.0f) || !std::isfinite(duration)) {
        throw std::logic_error("Tween duration must be a finite number of seconds, 0 or more");
    }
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
    VEXA_TWEEN_CORE_OR(*this)
    c->ease = ease;
    c->easeParameters = false;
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
    if (!includeLoops || c->loops < 0) {
        return Mathf::Clamp01(c->p / c->duration);
    }
    return Mathf::Clamp01(Elapsed(true) / c->Full());
}

int Tween::CompletedLoops() const {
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

// ---- Sequence -----------------------------------------------------------------------------------------------

namespace {

Core* EditableSequence(std::uint32_t slot, std::uint32_t generation) {
    Core* s = Resolve(slot, generation);
    if (!s) {
        return nullptr;
    }
    if (s->started) {
        throw std::logic_error("A sequence cannot change once it has started");
    }
    if (s->parent) {
        throw std::logic_error("Build a sequence completely before putting it inside another one");
    }
    return s;
}

void CheckPosition(float seconds) {
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        throw std::logic_error("Sequence positions and intervals must be finite seconds, 0 or more");
    }
}

// Validates the tween and takes it out of the top-level update; nullptr when the handle is inert.
Core* Adopt(Core& s, std::uint32_t slot, std::uint32_t generation) {
    Core* child = Resolve(slot, generation);
    if (!child) {
        Log::Warning("[Sequence] A tween that no longer exists was not added");
        return nullptr;
    }
    for (Core* a = &s; a; a = a->parent) {
        if (a == child) {
            throw std::logic_error("A sequence cannot contain itself");
        }
    }
    if (child->parent) {
        throw std::logic_error("The tween is already inside a sequence");
    }
    if (child->started) {
        throw std::logic_error("A tween that has started cannot be added to a sequence");
    }
    if (child->loops < 0) {
        throw std::logic_error("A tween with infinite loops cannot be added to a sequence");
    }
    child->parent = &s;
    return child;
}

void Place(Core& s, Core& child, float start) {
    s.items.push_back({start, &child, nullptr});
    s.lastStart = start;
    s.duration = std::max(s.duration, start + child.Span());
}

void Shift(Core& s, float seconds) {
    for (Item& item : s.items) {
        item.start += seconds;
    }
    s.lastStart += seconds;
    s.duration += seconds;
}

} // namespace

Sequence& Sequence::Append(Tween tween) {
    Core* s = EditableSequence(slot, generation);
    if (s) {
        if (Core* child = Adopt(*s, tween.slot, tween.generation)) {
            Place(*s, *child, s->duration);
        }
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    Core* s = EditableSequence(slot, generation);
    if (s) {
        if (Core* child = Adopt(*s, tween.slot, tween.generation)) {
            Place(*s, *child, s->lastStart);
        }
    }
    return *this;
}

Sequence& Sequence::Insert(float atPosition, Tween tween) {
    CheckPosition(atPosition);
    Core* s = EditableSequence(slot, generation);
    if (s) {
        if (Core* child = Adopt(*s, tween.slot, tween.generation)) {
            Place(*s, *child, atPosition);
        }
    }
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    Core* s = EditableSequence(slot, generation);
    if (s) {
        if (Core* child = Adopt(*s, tween.slot, tween.generation)) {
            Shift(*s, child->Span());
            Place(*s, *child, 0.0f);
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckPosition(seconds);
    if (Core* s = EditableSequence(slot, generation)) {
        s->duration += seconds;
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    CheckPosition(seconds);
    if (Core* s = EditableSequence(slot, generation)) {
        Shift(*s, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (Core* s = EditableSequence(slot, generation)) {
        s->items.push_back({s->duration, nullptr, MakeCallback(std::move(callback))});
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    CheckPosition(atPosition);
    if (Core* s = EditableSequence(slot, generation)) {
        s->items.push_back({atPosition, nullptr, MakeCallback(std::move(callback))});
        s->duration = std::max(s->duration, atPosition);
    }
    return *this;
}

// ---- Factories and global control ---------------------------------------------------------------------------

namespace {

template <typename T>
Core& LerpCore(std::function<T()> getter, std::function<void(T)> setter, T from, T end, float duration,
               std::uint32_t& generation) {
    CheckDuration(duration);
    if (!setter) {
        throw std::logic_error("Tween needs a setter");
    }
    auto plugin = std::make_unique<LerpPlugin<T>>();
    plugin->getter = std::move(getter);
    plugin->setter = std::move(setter);
    plugin->from = from;
    plugin->end = end;
    Core& c = NewCore(Kind::Tweener, generation);
    c.duration = duration;
    c.plugin = std::move(plugin);
    return c;
}

template <typename T> std::function<T()> CheckedGetter(std::function<T()> getter) {
    if (!getter) {
        throw std::logic_error("Tween needs a getter");
    }
    return getter;
}

Core& ShakeCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, Vector3 strength,
                int vibrato, float randomness, bool snapping, bool fadeOut, bool planar, std::uint32_t& generation) {
    CheckDuration(duration);
    if (!getter || !setter) {
        throw std::logic_error("A shake needs a getter and a setter");
    }
    auto plugin = std::make_unique<ShakePlugin>();
    plugin->getter = std::move(getter);
    plugin->setter = std::move(setter);
    plugin->duration = duration;
    plugin->strength = strength;
    plugin->vibrato = std::max(vibrato, 1);
    plugin->randomness = randomness;
    plugin->fadeOut = fadeOut;
    plugin->planar = planar;
    plugin->random = &M().random;
    Core& c = NewCore(Kind::Tweener, generation);
    c.duration = duration;
    c.ease = Ease::Linear;
    c.snapping = snapping;
    c.plugin = std::move(plugin);
    return c;
}

} // namespace

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> setter) {
    std::uint32_t g = 0;
    Core& c = LerpCore<float>(nullptr, std::move(setter), from, to, duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> setter) {
    std::uint32_t g = 0;
    Core& c = LerpCore<Vector2>(nullptr, std::move(setter), from, to, duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> setter) {
    std::uint32_t g = 0;
    Core& c = LerpCore<Vector3>(nullptr, std::move(setter), from, to, duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::Value(Color from, Color to, float duration, std::function<void(Color)> setter) {
    std::uint32_t g = 0;
    Core& c = LerpCore<Color>(nullptr, std::move(setter), from, to, duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    std::uint32_t g = 0;
    Core& c = LerpCore<float>(CheckedGetter(std::move(getter)), std::move(setter), 0.0f, endValue, duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                 float duration) {
    std::uint32_t g = 0;
    Core& c = LerpCore<Vector2>(CheckedGetter(std::move(getter)), std::move(setter), {}, endValue, duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                 float duration) {
    std::uint32_t g = 0;
    Core& c = LerpCore<Vector3>(CheckedGetter(std::move(getter)), std::move(setter), {}, endValue, duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
    std::uint32_t g = 0;
    Core& c = LerpCore<Color>(CheckedGetter(std::move(getter)), std::move(setter), {}, endValue, duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::Rotate(Vector3 fromEuler, Vector3 toEuler, float duration, std::function<void(Quaternion)> setter) {
    if (!setter) {
        throw std::logic_error("Tween needs a setter");
    }
    std::uint32_t g = 0;
    Core& c = LerpCore<Vector3>(
        nullptr, [setter = std::move(setter)](Vector3 euler) { setter(Quaternion::Euler(euler)); }, fromEuler, toEuler,
        duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::RotateTo(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                       float duration) {
    if (!getter || !setter) {
        throw std::logic_error("A rotation tween needs a getter and a setter");
    }
    std::uint32_t g = 0;
    Core& c = LerpCore<Vector3>([getter = std::move(getter)] { return getter().EulerAngles(); },
                                [setter = std::move(setter)](Vector3 euler) { setter(Quaternion::Euler(euler)); }, {},
                                endEuler, duration, g);
    return Tween(c.slot, g);
}

Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                    Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    std::uint32_t g = 0;
    Core& c = ShakeCore(std::move(getter), std::move(setter), duration, strength, vibrato, randomness, snapping,
                        fadeOut, false, g);
    return Tween(c.slot, g);
}

Tween Tweens::Shake(std::function<Vector2()> getter, std::function<void(Vector2)> setter, float duration,
                    Vector2 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    if (!getter || !setter) {
        throw std::logic_error("A shake needs a getter and a setter");
    }
    std::uint32_t g = 0;
    Core& c = ShakeCore([getter = std::move(getter)] { return Vector3(getter()); },
                        [setter = std::move(setter)](Vector3 v) { setter(static_cast<Vector2>(v)); }, duration,
                        Vector3(strength), vibrato, randomness, snapping, fadeOut, true, g);
    return Tween(c.slot, g);
}

Sequence Tweens::CreateSequence() {
    std::uint32_t g = 0;
    Core& c = NewCore(Kind::Sequence, g);
    return Sequence(c.slot, g);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    CheckDuration(delay);
    std::uint32_t g = 0;
    Core& c = NewCore(Kind::Tweener, g);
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
    if (m.depth > 0) {
        throw std::logic_error("Tweens::Reset cannot run from inside a tween callback");
    }
    std::vector<std::unique_ptr<Core>> doomed;
    for (std::uint32_t slot = 0; slot < m.slots.size(); ++slot) {
        if (m.slots[slot]) {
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
    for (std::uint32_t slot = static_cast<std::uint32_t>(m.slots.size()); slot-- > 0;) {
        m.freeSlots.push_back(slot);
    }
    m.random.seed(shakeSeed);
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
    const float scaled = scaledDelta > 0.0f && std::isfinite(scaledDelta) ? scaledDelta : 0.0f;
    const float unscaled = unscaledDelta > 0.0f && std::isfinite(unscaledDelta) ? unscaledDelta : 0.0f;
    Guard guard;
    struct UpdatingFlag {
        bool& flag;
        explicit UpdatingFlag(bool& f) : flag(f) { flag = true; }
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
    CompactRoots();
}

} // namespace engine
