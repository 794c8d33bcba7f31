#pragma once
// The tween library: values animated through setters over time, sequences of tweens and callbacks on one
// timeline, delayed calls and shakes. Everything runs on the main thread; the frame loop calls UpdateTweens once
// per frame, after routines and before the late hooks.
//
// Handles (Tween, Sequence) are weak: once the tween is killed or has completed with auto-kill on (the default),
// every call on the handle does nothing and the queries report an inactive tween. Callbacks may create, kill,
// complete or rewind tweens (their own included) while the library is updating; a tween created during an update
// first advances on the next one.
//
// Timeline of one tween: the start delay, then `duration` seconds per loop. onStart runs once when the delay is
// over (before the first onUpdate), onUpdate after every advance, onStepComplete after each finished loop,
// onComplete when the last loop ends, onKill when the tween goes away for any reason.

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {

/// How a tween with several loops goes from one loop to the next.
enum class LoopType {
    /// Each loop starts again from the start value.
    Restart,
    /// Odd loops play backwards (time mirrored, so the ease is mirrored too).
    Yoyo,
    /// Each loop continues from where the last ended, adding (to - from) again. Sequences treat it as Restart.
    Incremental,
};

/// Which clock advances a tween.
enum class UpdateType {
    /// Game time: stops while the time scale is 0.
    Scaled,
    /// Real time: runs at any time scale (menus, finish and revive flows, delayed calls during a pause).
    Unscaled,
};

/// Weak handle to a tween, a sequence or a delayed call; a default-constructed handle is inert.
class Tween {
public:
    Tween() = default;

    /// True while the tween exists (not killed, not auto-killed after completing).
    bool IsActive() const;
    /// True while active, not paused and not complete (also during the start delay).
    bool IsPlaying() const;
    /// True when active and all loops have played (only seen with auto-kill off).
    bool IsComplete() const;
    /// True when this tween lives inside a sequence (the sequence then controls it).
    bool IsNested() const;

    /// Sets the easing function (default DEFAULT_EASE).
    Tween& SetEase(Ease ease);
    /// Sets the easing function with Back overshoot or Elastic amplitude and Elastic period.
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    /// Eases by a curve: normalised time is mapped onto the curve's key range and the value read from it.
    Tween& SetEase(const AnimationCurve& curve);
    /// Seconds to wait before the tween starts; throws std::logic_error for a negative or non-finite delay or once
    /// the tween is nested.
    Tween& SetDelay(float seconds);
    /// Number of loops (-1 for infinite, 0 counts as 1) and how they chain; throws std::logic_error once nested.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Treats the end value as an offset from the start value (read when the tween starts).
    Tween& SetRelative(bool relative = true);
    /// Rounds every applied component to a whole number (halves to even).
    Tween& SetSnapping(bool snapping = true);
    /// Chooses the clock (default Scaled); nested tweens follow their sequence's clock.
    Tween& SetUpdate(UpdateType type);
    /// SetUpdate(Unscaled) when true, SetUpdate(Scaled) when false.
    Tween& SetUpdate(bool ignoreTimeScale) {
        return SetUpdate(ignoreTimeScale ? UpdateType::Unscaled : UpdateType::Scaled);
    }
    /// When true (the default) the tween is killed as soon as it completes; when false it stays for Rewind/Restart.
    Tween& SetAutoKill(bool autoKill);
    /// Tags the tween with an identity for Tweens::Kill(target) and friends (usually the animated object).
    Tween& SetTarget(const void* target);
    /// Multiplies the clock's delta for this tween (1 is normal speed; negative values count as 0).
    Tween& SetTimeScale(float scale);
    /// Kills the tween before an update in which alive() returns false, so a setter never touches a dead object.
    Tween& SetLink(std::function<bool()> alive);

    /// Called once when the delay is over, before the first onUpdate (again after Rewind or Restart).
    Tween& OnStart(std::function<void()> callback);
    /// Called after every advance of the value.
    Tween& OnUpdate(std::function<void()> callback);
    /// Called each time a loop ends (the last one included).
    Tween& OnStepComplete(std::function<void()> callback);
    /// Called when the last loop ends.
    Tween& OnComplete(std::function<void()> callback);
    /// Called when the tween is killed for any reason (auto-kill included).
    Tween& OnKill(std::function<void()> callback);

    /// Kills the tween; with complete = true it is first moved to its end (running onComplete). Nested: ignored.
    void Kill(bool complete = false);
    /// Moves to the end of the last loop (the end of the current loop when infinite), running the sequence
    /// callbacks passed on the way and onComplete. Nested: ignored.
    void Complete();
    /// Stops advancing until Play.
    void Pause();
    /// Resumes advancing (a complete tween stays complete: Rewind or Restart it first).
    void Play();
    /// Pause when playing, Play otherwise.
    void TogglePause();
    /// Back to the very start, start delay included, values restored to their start, and paused.
    void Rewind();
    /// Rewind, then Play.
    void Restart();
    /// Jumps to the time (seconds, loops included, delay excluded) and applies the values without running
    /// callbacks; stays paused unless andPlay.
    void Goto(float time, bool andPlay = false);

    /// Seconds played, loops included when includeLoops (delay excluded).
    float Elapsed(bool includeLoops = true) const;
    /// Seconds of one loop, or of all loops when includeLoops (infinite for infinite loops); 0 when inactive.
    float Duration(bool includeLoops = true) const;
    /// Elapsed / Duration in [0, 1].
    float ElapsedPercentage(bool includeLoops = true) const;
    /// Loops finished so far.
    int CompletedLoops() const;
    /// Loops set (-1 for infinite).
    int Loops() const;
    /// The start delay in seconds.
    float Delay() const;
    /// The identity set with SetTarget (nullptr when none or inactive).
    const void* Target() const;

    /// Same tween (an inert handle equals nothing but another inert handle).
    bool operator==(const Tween& other) const = default;
    /// IsActive().
    explicit operator bool() const { return IsActive(); }

protected:
    friend class Tweens;
    friend class Sequence;
    Tween(std::uint32_t slot, std::uint32_t generation) : slot(slot), generation(generation) {}

    std::uint32_t slot = 0;
    /// 0 never names a live tween.
    std::uint32_t generation = 0;
};

/// Weak handle to a sequence: tweens, intervals and callbacks placed on one timeline. Build it before it starts
/// (adding after the first update throws std::logic_error); the tweens put in it stop updating on their own.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// Places the tween at the end of the timeline.
    Sequence& Append(Tween tween);
    /// Places the tween at the start of the last placed tween (in parallel with it).
    Sequence& Join(Tween tween);
    /// Places the tween at an absolute time in seconds.
    Sequence& Insert(float atPosition, Tween tween);
    /// Places the tween at the start, moving everything else later by its length.
    Sequence& Prepend(Tween tween);
    /// Adds empty time at the end.
    Sequence& AppendInterval(float seconds);
    /// Adds empty time at the start, moving everything else later.
    Sequence& PrependInterval(float seconds);
    /// Runs the callback when the timeline reaches the current end.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Runs the callback when the timeline reaches the time in seconds.
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

private:
    friend class Tweens;
    Sequence(std::uint32_t slot, std::uint32_t generation) : Tween(slot, generation) {}
};

/// Creates tweens and controls them by target; all static.
class Tweens {
public:
    /// Tweens a float from from to to over duration seconds, calling setter with each value.
    static Tween Value(float from, float to, float duration, std::function<void(float)> setter);
    static Tween Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> setter);
    static Tween Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> setter);
    static Tween Value(Color from, Color to, float duration, std::function<void(Color)> setter);
    /// Tweens from the getter's value (read when the tween starts, after its delay) to endValue.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
    /// Tweens Euler angles (degrees) component by component, without taking the shortest way round (0 to 360
    /// turns a full circle), handing Quaternion::Euler of each value to the setter.
    static Tween Rotate(Vector3 fromEuler, Vector3 toEuler, float duration, std::function<void(Quaternion)> setter);
    /// Like Rotate, starting from the getter's rotation (its EulerAngles) read when the tween starts.
    static Tween RotateTo(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                          float duration);
    /// Shakes around the getter's value (read at start) and returns to it: strength per axis in units, vibrato
    /// = direction changes per second, randomness in degrees (0..180) of how far each change strays from a
    /// straight reversal, snapping to whole units, fadeOut shrinking the shake to zero. The ease defaults to Linear.
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       Vector3 strength, int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                       bool fadeOut = true);
    /// The same in the xy plane.
    static Tween Shake(std::function<Vector2()> getter, std::function<void(Vector2)> setter, float duration,
                       Vector2 strength, int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                       bool fadeOut = true);
    /// An empty sequence, playing.
    static Sequence CreateSequence();
    /// Calls callback after delay seconds of scaled time, or of real time when ignoreTimeScale; Kill cancels it.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    /// Kills every top-level tween with this target; returns how many.
    static int Kill(const void* target, bool complete = false);
    /// Completes every top-level tween with this target; returns how many.
    static int Complete(const void* target);
    /// Pauses every top-level tween with this target; returns how many.
    static int Pause(const void* target);
    /// Plays every top-level tween with this target; returns how many.
    static int Play(const void* target);
    /// True when some active top-level tween has this target.
    static bool IsTweening(const void* target);
    /// Kills every tween; returns how many top-level ones.
    static int KillAll(bool complete = false);
    /// Number of active top-level tweens.
    static int ActiveCount();
    /// Drops every tween without running any callback and reseeds the shake generator (tests, scene teardown).
    static void Reset(std::uint32_t shakeSeed = 1);
};

/// Advances every top-level tween by the frame's deltas in seconds; called once per frame by the frame loop.
/// Negative or non-finite deltas count as 0.
void UpdateTweens(float scaledDelta, float unscaledDelta);

} // namespace engine
