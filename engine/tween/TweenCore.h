#pragma once
// Internals of the tweens, shared by the sources of engine/tween only: the record behind every handle (Core), the
// pool that owns the records (Manager, with slots reused under a new generation so stale handles go inert), and
// the few steps that making tweens and building sequences need. Tween.cpp runs them; TweenSequence.cpp lays out
// sequences; TweenSetters.cpp makes the tweens that drive values through setters.

#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace engine::tweencore {

constexpr float INF = std::numeric_limits<float>::infinity();

using Callback = std::shared_ptr<const std::function<void()>>;

/// A shared callback (none for an empty function): copies of a tween's callbacks stay valid while they run.
Callback MakeCallback(std::function<void()> f);

/// The value side of a tween: reads its start, writes eased values.
struct ValuePlugin {
    virtual ~ValuePlugin() = default;
    /// Called when the tween starts (after its delay).
    virtual void Capture(bool relative) = 0;
    /// Writes the value at eased progress; loopOffset counts finished loops for incremental loops.
    virtual void Apply(float eased, int loopOffset, bool snapping) = 0;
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

/// The pool of every tween record.
Manager& M();
/// The live record of a handle, or null when the handle is inert (killed, or its slot reused).
Core* Resolve(std::uint32_t slot, std::uint32_t generation);
/// A new top-level record of the kind; generation receives the handle's generation.
Core& NewCore(Kind kind, std::uint32_t& generation);
/// Throws std::logic_error unless duration is a finite number of seconds, 0 or more.
void CheckDuration(float duration);

} // namespace engine::tweencore
